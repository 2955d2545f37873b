#include "printing/list_print_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/page_list_rows.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/stamp_dialogs.h"
#include "libs/listmakers/data_list_makers.h"
#include "libs/pageoutput/printer_settings.h"
#include "printing/list_print_run.h"
#include "printing/list_print_selection.h"
#include "records/plan_state_record.h"
#include "settings/data_lists_dialog.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listora {

namespace {

constexpr int kPrintPropertyButton = 4103;
constexpr int kPrintChooseMakerButton = 4105;
constexpr int kListPrintHelpTopic = 109;
constexpr int kPrintPageListTitles = 301;  // the list kind names title the page list of a kind

struct ListPrintDialogBlock {
  HBITMAP states = nullptr;  // "TervLap": one square cell per selection state
  int side = 16;
  ToolTipSet tips{};
  int pageListKind = 0;
  ListControlDesc desc{};
  HWND list = nullptr;
  char pageWord[8] = "lap";
  char noPages[24] = "Nincsenek tervlapok...";
};

ListPrintDialogBlock& PrintDialogBlock() {
  static ListPrintDialogBlock state;
  static bool made = false;
  if (!made) {
    static const int32_t kWidths[2] = {110, 300};
    state.desc = common::MakeListControlDesc("SetPageList", 2, 20991, kPageListControl, kWidths);
    made = true;
  }
  return state;
}

void SetPrintDialogNumber(HWND dialog, int id, int value) {
  char text[16];
  snprintf(text, sizeof text, "%i", value);
  SetDlgItemTextA(dialog, id, text);
}

void EnablePrintDialogControl(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }

// The control's cell of the state strip at its left edge, centred as a full cell would be.
void PaintPrintStateCell(HWND control, int state) {
  ListPrintDialogBlock& d = PrintDialogBlock();
  if (!control || !d.states) return;
  RECT client;
  GetClientRect(control, &client);
  HDC dc = GetDC(control);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ kept = SelectObject(memory, d.states);
  const int height = client.bottom - client.top;
  const int top = (height - d.side) / 2;
  BitBlt(dc, 0, top < 0 ? 0 : top, d.side, height < d.side ? height : d.side, memory, state * d.side,
         top < 0 ? -top : 0, SRCCOPY);
  SelectObject(memory, kept);
  DeleteDC(memory);
  ReleaseDC(control, dc);
}

int PrintKindOfBlockControl(int id, int* offset) {
  for (int kind = 1; kind <= kListKinds; ++kind) {
    const int b = KindBlock(kind);
    if (id >= b && id <= b + 7) {
      *offset = id - b;
      return kind;
    }
  }
  return 0;
}

// The module's own list kind the page source again, with its counts and stamp data, after the stamp
// data or the titles of other kinds were read.
void RestoreOwnListKind() {
  const int kind = State().listKind;
  if (PlanStateRecord* p = common::Module().planState) {
    p->plan_kind = kListPlanKind;
    p->technical_plan_number = static_cast<int16_t>(kind);
  }
  LoadPlanPageCounts_Listora();
  LoadPlanStampData();
}

void DrawAllPrintStates(HWND dialog) {
  for (int kind = 1; kind <= kListKinds; ++kind) DrawSelectionState(dialog, KindBlock(kind) + 4);
  DrawSelectionState(dialog, kOverallStateImage);
}

void ShowListPrintChecks(HWND dialog) {
  CheckDlgButton(dialog, kShowPagesBox, State().printOption ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOneDocumentBox, State().printOption2 ? BST_CHECKED : BST_UNCHECKED);
}

// After the store of another scope or maker was opened.
void ReloadListPrintSelections(HWND dialog) {
  LoadListPrintSelections();
  ShowListStampNames(dialog);
  ShowListPrintChecks(dialog);
  DrawAllPrintStates(dialog);
}

void SaveListPrintSelectionsBeforeScopeChange() { SaveListPrintSelections(); }

void ToggleListPrintOption(HWND dialog, int id, int32_t& option) {
  option = option ? 0 : 1;
  State().marker = kStateChanged;
  CheckDlgButton(dialog, id, option ? BST_CHECKED : BST_UNCHECKED);
}

void ListKindStamp(HWND dialog, int kind) {
  common::SetPageSource(ListPageSource(kind), 0);
  if (PlanStateRecord* plan = common::Module().planState) plan->technical_plan_number = static_cast<int16_t>(kind);
  LoadPlanStampData();
  if (ShowPecsetDialogBox(dialog, kind == State().listKind ? 1 : 0) == IDOK) ShowListStampNames(dialog);
  RestoreOwnListKind();
}

void InitListPrintDialog(HWND dialog) {
  ListPrintDialogBlock& d = PrintDialogBlock();
  ListPrintRun().owner = dialog;
  FillDataListScopeCombo(dialog);
  ShowListStampNames(dialog);
  ShowListPrintChecks(dialog);
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&d.tips, dialog, kSelectAllKinds, 4505, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&d.tips, dialog, kSelectNoKind, 4506, TOOLTIP_SOURCE_MODULE);
  for (int kind = 1; kind <= kListKinds; ++kind) {
    const int b = KindBlock(kind);
    SetToolTipWindow(&d.tips, dialog, b + 1, 4504, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&d.tips, dialog, b + 7, 4502, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&d.tips, dialog, b + 6, 4501, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&d.tips, dialog, b + 5, 4503, TOOLTIP_SOURCE_MODULE);
  }
  SetToolTipWindow(&d.tips, dialog, kPrintPropertyButton, 1673, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&d.tips, dialog, kPrintChooseMakerButton, 1674, TOOLTIP_SOURCE_HUBRIX);
  ShowDataScopeText(dialog);
  DrawAllPrintStates(dialog);
}

void ListPrintCommand(HWND dialog, WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kScopeComboId) {
    if (code == CBN_SELCHANGE) ChangeDataListScope(dialog, ReloadListPrintSelections, SaveListPrintSelectionsBeforeScopeChange);
    return;
  }
  if (code != BN_CLICKED && code != STN_CLICKED) return;
  int offset = 0;
  if (const int kind = PrintKindOfBlockControl(id, &offset)) {
    ListPrintSelection& record = *SelectionOf(kind);
    switch (offset) {
      case 1: ListKindStamp(dialog, kind); return;
      case 4:
      case 6: ShowListPageSelection(id, dialog, kind); return;
      case 5: SetListSelectionState(pageoutput::kSelectionNone, record); break;
      case 7: SetListSelectionState(pageoutput::kSelectionAll, record); break;
      default: return;
    }
    DrawSelectionState(dialog, KindBlock(kind) + 4);
    DrawSelectionState(dialog, kOverallStateImage);
    return;
  }
  switch (id) {
    case kSelectAllKinds:
    case kSelectNoKind:
      for (ListPrintSelection& record : PrintSelections().kinds)
        SetListSelectionState(id == kSelectAllKinds ? pageoutput::kSelectionAll : pageoutput::kSelectionNone, record);
      DrawAllPrintStates(dialog);
      return;
    case kShowPagesBox: ToggleListPrintOption(dialog, id, State().printOption); return;
    case kOneDocumentBox: ToggleListPrintOption(dialog, id, State().printOption2); return;
    case kPrintSettingsButton: ShowListPrintSettings(dialog); return;
    case kPrinterSetupButton: pageoutput::PrinterSetup(); return;
    case kPrintPropertyButton:
      if (CurrentScope() == 3) ShowDataListManufacturerProperty(dialog);
      return;
    case kPrintChooseMakerButton:
      if (ChooseDataListManufacturer(dialog)) ReloadListPrintSelections(dialog);
      ShowDataScopeText(dialog);
      InvalidateRect(GetDlgItem(dialog, kLogoButton), nullptr, TRUE);
      return;
    case kPrintHelpButton: HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, kListPrintHelpTopic); return;
    case IDOK: StartListPrint(dialog); return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    default: return;
  }
}

// ---- The page list of one kind ----

void LoadListPageListTexts() {
  ListPrintDialogBlock& d = PrintDialogBlock();
  char text[32] = {0};
  if (VrSysString(101, text, sizeof d.pageWord) > 0 && text[0]) snprintf(d.pageWord, sizeof d.pageWord, "%s", text);
  text[0] = 0;
  if (VrSysString(240, text, sizeof d.noPages) > 0 && text[0]) snprintf(d.noPages, sizeof d.noPages, "%s", text);
}

void FillListPageList(HWND dialog) {
  ListPrintDialogBlock& d = PrintDialogBlock();
  const ListPrintSelection& work = PrintSelections().work;
  SetPrintDialogNumber(dialog, kPrintTotalPages, work.head.pageCount);
  SetPrintDialogNumber(dialog, kPrintTotalSelected, work.head.selectedCount);
  ListControlResetItems(d.list, &d.desc, work.head.pageCount, -1);
  ListControlShowSelected(d.list, &d.desc);
}

void ListPageRowSelected(HWND dialog, LPARAM itemData) {
  ListPrintSelection& work = PrintSelections().work;
  if (itemData < 0 || itemData >= work.head.pageCount) {
    MessageBeep(0);
    return;
  }
  const int index = static_cast<int>(itemData);
  pageoutput::SetPageSelected(index, !pageoutput::IsPageSelected(index, work), work);
  SetPrintDialogNumber(dialog, kPrintTotalSelected, work.head.selectedCount);
  RedrawListVisibleItems(PrintDialogBlock().list);
  DrawSelectionState(dialog, kPageListStateImage);
}

void DrawListPageCell(HDC dc, const std::string& text, RECT cell) {
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  cell.left += 2;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawListPageRow(const DRAWITEMSTRUCT* item) {
  ListPrintDialogBlock& d = PrintDialogBlock();
  if (!item || static_cast<int>(item->CtlID) != kPageListControl) return;
  ReadListColumnWidths(item, &d.desc);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  const int index = static_cast<int>(item->itemData);
  const bool selected = !placeholder && pageoutput::IsPageSelected(index, PrintSelections().work);
  const COLORREF back = selected ? RGB(0, 0, 127) : placeholder ? RGB(192, 192, 192) : GetSysColor(COLOR_WINDOW);
  const COLORREF fore = selected ? RGB(255, 255, 255) : placeholder ? RGB(255, 0, 0) : RGB(0, 0, 0);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkColor(dc, back);
  SetTextColor(dc, fore);
  RECT cell = item->rcItem;
  if (placeholder) {
    DrawListPageCell(dc, d.noPages, cell);
    return;
  }
  char first[48];
  snprintf(first, sizeof first, "%3i. %s", index + 1, d.pageWord);
  cell.right = cell.left + d.desc.current_widths[0];
  DrawListPageCell(dc, first, cell);
  cell.left = cell.right;
  cell.right = cell.left + d.desc.current_widths[1];
  DrawListPageCell(dc, common::TitleLine(index + 1), cell);
}

void InitListPageList(HWND dialog) {
  ListPrintDialogBlock& d = PrintDialogBlock();
  char title[32] = {0};
  if (Resources()) LoadStringA(Resources(), kPrintPageListTitles + d.pageListKind - 1, title, sizeof title);
  SetWindowTextA(dialog, title);
  LoadListPageListTexts();
  d.desc.current_item = -1;
  d.list = InitListControlColumns(dialog, Resources(), &d.desc, kUserListIni);
  FillListPageList(dialog);
  DrawSelectionState(dialog, kPageListStateImage);
}

void ListPageListCommand(HWND dialog, int id) {
  ListPrintSelection& work = PrintSelections().work;
  switch (id) {
    case kInvertPagesButton: pageoutput::InvertPageSelection(work); break;
    case kSelectAllKinds: SetListSelectionState(pageoutput::kSelectionAll, work); break;
    case kSelectNoKind: SetListSelectionState(pageoutput::kSelectionNone, work); break;
    case IDOK:
    case IDCANCEL:
      CloseListControl(&PrintDialogBlock().list, &PrintDialogBlock().desc, kUserListIni);
      EndDialog(dialog, id == IDOK ? 1 : 0);
      return;
    default: return;
  }
  FillListPageList(dialog);
  DrawSelectionState(dialog, kPageListStateImage);
}

}  // namespace

void ShowListStampNames(HWND dialog) {
  for (int kind = 1; kind <= kListKinds; ++kind) {
    const ListPrintSelection& record = *SelectionOf(kind);
    std::string name = "-";
    if (record.head.pageCount > 0) {
      common::SetPageSource(ListPageSource(kind), 0);
      if (PlanStateRecord* plan = common::Module().planState) plan->technical_plan_number = static_cast<int16_t>(kind);
      LoadPlanStampData();
      const PlanStampData& stamp = common::PlanStamp();
      name.assign(stamp.plan_name, strnlen(stamp.plan_name, sizeof stamp.plan_name));
    }
    SetDlgItemTextA(dialog, KindBlock(kind), name.c_str());
  }
  RestoreOwnListKind();
}

void DrawSelectionState(HWND dialog, int control) {
  if (control == kPageListStateImage) {
    const int state = PrintSelections().work.head.state;
    PaintPrintStateCell(GetDlgItem(dialog, control), state >= 1 && state <= 3 ? state : 0);
    return;
  }
  UpdateListPrintTotals();
  const ListState& s = State();
  if (control == kOverallStateImage) {
    PaintPrintStateCell(GetDlgItem(dialog, control), s.printTotalState <= 3 ? s.printTotalState : 0);
    SetPrintDialogNumber(dialog, kPrintTotalPages, s.printPageTotal);
    SetPrintDialogNumber(dialog, kPrintTotalSelected, s.printSelectedTotal);
    EnablePrintDialogControl(dialog, kSelectAllKinds, s.printPageTotal > 0);
    EnablePrintDialogControl(dialog, kSelectNoKind, s.printPageTotal > 0);
    return;
  }
  int offset = 0;
  const int kind = PrintKindOfBlockControl(control, &offset);
  if (!kind || offset != 4) return;
  const ListPrintSelection& record = *SelectionOf(kind);
  const int b = KindBlock(kind);
  PaintPrintStateCell(GetDlgItem(dialog, control), record.head.state <= 3 ? record.head.state : 0);
  SetPrintDialogNumber(dialog, b + 2, record.head.pageCount);
  SetPrintDialogNumber(dialog, b + 3, record.head.selectedCount);
  for (int i : {1, 5, 6, 7}) EnablePrintDialogControl(dialog, b + i, record.head.pageCount > 0);
}

INT_PTR ShowListPageSelection(int control, HWND dialog, int kind) {
  (void)control;
  if (kind < 1 || kind > kListKinds) return 0;
  LoadGraphicListPageTitles(kind);
  ListPrintSelections& s = PrintSelections();
  s.work = s.kinds[kind - 1];
  s.work.head.changed = 0;
  PrintDialogBlock().pageListKind = kind;
  const INT_PTR result = DialogBoxParamA(Resources(), "LapListKijelolBox", dialog, ListPageSelectionDlgProc, 0);
  LoadGraphicListPageTitles(State().listKind);
  if (result == 1 && s.work.head.changed) {
    s.kinds[kind - 1] = s.work;
    DrawSelectionState(dialog, KindBlock(kind) + 4);
    DrawSelectionState(dialog, kOverallStateImage);
  }
  return result;
}

void ShowListPrintDialog(HWND owner) {
  const PlanStateRecord* plan = common::Module().planState;
  SavePlanPageWithProgress(plan && plan->current_page >= 1 ? plan->current_page : 1, 1);
  LoadListPrintSelections();
  ListPrintDialogBlock& d = PrintDialogBlock();
  d.states = Resources() ? LoadBitmapA(Resources(), "TervLap") : nullptr;
  BITMAP info{};
  if (d.states && GetObjectA(d.states, sizeof info, &info) && info.bmHeight > 0) d.side = info.bmHeight;
  DialogBoxParamA(Resources(), "ListaNyomtatSet", owner, ListPrintDlgProc, 0);
  if (d.states) DeleteObject(d.states);
  d.states = nullptr;
  SaveListPrintSelections();
  RestoreOwnListKind();
}

}  // namespace listora

using namespace listora;

INT_PTR CALLBACK ListPrintDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitListPrintDialog(dialog); return TRUE;
    case WM_COMMAND: ListPrintCommand(dialog, wParam); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) != kLogoButton) {
        DrawSelectionState(dialog, static_cast<int>(item->CtlID));
        return TRUE;
      }
      break;
    }
    case WM_HELP: HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, 109); return TRUE;
    default: break;
  }
  const INT_PTR handled = ScopePanelMessage(dialog, message, wParam, lParam, PrintDialogBlock().tips);
  return handled < 0 ? FALSE : handled;
}

INT_PTR CALLBACK ListPageSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitListPageList(dialog); return TRUE;
    case WM_COMMAND: ListPageListCommand(dialog, LOWORD(wParam)); return TRUE;
    case WM_NOTIFY:
      ListControlNotifySimple(dialog, kPageListControl, reinterpret_cast<const NMHDR*>(lParam), &PrintDialogBlock().desc,
                              ListPageRowSelected, 1);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kPageListStateImage) DrawSelectionState(dialog, kPageListStateImage);
      else DrawListPageRow(item);
      return TRUE;
    }
    default: return FALSE;
  }
}
