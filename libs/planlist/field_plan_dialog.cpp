// The field plan list dialog "ExternalListingBox": its procedure, the page rows, the tree's
// selection, the choice of a page, and the window state of the profile's section.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/lists/tab_tree_tools.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/base/dialog_placement.h"
#include "libs/planlist/field_plan_list.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace planlist {

namespace {

constexpr int kMarkDisplayFlag = 0x10000;
constexpr int kCommunicationFlag = 0x400;

std::string ListText(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

std::string ListSlot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

using common::Host;
using common::Resources;

bool MarkerDisplay() {
  const ApplDllVezMu* host = Host();
  return host && (host->page_state_flags & kMarkDisplayFlag);
}

void InitDescriptor(ListControlDesc& d, int columns) {
  if (!d.section[0]) {
    snprintf(d.section, sizeof d.section, "%s", PlanList().profile.section);
    static const int32_t widths[7] = {70, 90, 76, 96, 70, 200, 80};
    for (int c = 0; c < 7; ++c) d.saved_widths[c] = widths[c];
    d.first_title_id = 20621;
    d.control_id = kPlanListPages;
  }
  d.column_count = columns;
  d.item_count = 0;
  d.current_item = -1;
}

void LoadKindNames(FieldPlanListState& p) {
  for (int k = 0; k < common::kExternalListKindCount; ++k) {
    memset(p.kindNames[k], 0, sizeof p.kindNames[k]);
    if (Resources()) LoadStringA(Resources(), common::kExternalListKinds[k].labelString, p.kindNames[k], 33);
  }
  char name[34] = {0};
  if (VrSysString(1526, name, sizeof name) > 0 && name[0]) memcpy(p.communicationName, name, sizeof name);
}

// The host's language text is "Rus".
bool RussianHost() {
  const ApplDllVezMu* host = Host();
  return host && strncmp(host->language_code, "Rus", 3) == 0;
}

void Layout(HWND dialog) {
  FieldPlanListState& p = PlanList();
  const FieldPlanListSettings& s = p.settings;
  if (p.profile.layoutOnlyWhenPlaced && (s.x == kUnsetWindowPosition || s.y == kUnsetWindowPosition ||
                                         s.width == kUnsetWindowPosition || s.height == kUnsetWindowPosition))
    return;
  RECT client;
  if (!GetClientRect(dialog, &client)) return;
  const int fw = GetSystemMetrics(SM_CXDLGFRAME) > 0 ? GetSystemMetrics(SM_CXDLGFRAME) : 4;
  RECT ok = {0, 0, 0, 0};
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  const int bw = ok.right - ok.left > 0 ? ok.right - ok.left : 75;
  const int bh = ok.bottom - ok.top > 0 ? ok.bottom - ok.top : 23;
  const int width = client.right - client.left, height = client.bottom - client.top;
  const int buttonsTop = height - fw - bh;
  auto move = [&](int id, int x, int y, int w, int h) {
    if (HWND c = GetDlgItem(dialog, id)) MoveWindow(c, x, y, w, h, FALSE);
  };
  move(IDOK, width - fw - bw, buttonsTop, bw, bh);
  move(IDCANCEL, width - fw - bw, buttonsTop - bh - fw, bw, bh);
  const int chooseWidth = p.profile.widerGoToInRussian && RussianHost() ? 2 * bw - 8 * fw : bw;
  move(kPlanListChoose, width - fw - bw - fw - chooseWidth, buttonsTop, chooseWidth, bh);
  move(kPlanListDifferences, width - 2 * (fw + bw), buttonsTop - bh - fw, bw, bh);
  move(kPlanListHelp, fw, buttonsTop, bw, bh);
  move(kPlanListStatus, 2 * fw + bw, buttonsTop, width - 5 * fw - 3 * bw, bh);
  if (p.animation) MoveWindow(p.animation, (width - 80) / 2, buttonsTop - 2 * bh - 2 * fw, 80, 2 * bh, FALSE);
  const int paneTop = 2 * fw, paneHeight = buttonsTop - 2 * bh - 4 * fw > 20 ? buttonsTop - 2 * bh - 4 * fw : 20;
  move(kPlanListTitle, fw, 0, width - 2 * fw, paneHeight + 3 * fw);
  const int inner = width - 5 * fw;
  const int treeWidth = static_cast<int>(static_cast<long long>(inner) * p.settings.split / 100000);
  move(kPlanListTree, 2 * fw, paneTop + fw, treeWidth, paneHeight);
  if (p.sizing.window) MoveWindow(p.sizing.window, 2 * fw + treeWidth, paneTop + fw, fw, paneHeight, FALSE);
  move(kPlanListPages, 3 * fw + treeWidth, paneTop + fw, inner - treeWidth, paneHeight);
  InvalidateRect(dialog, nullptr, TRUE);
}

void ShowHelp(HWND dialog) {
  if (PlanList().profile.showHelp) PlanList().profile.showHelp(dialog);
}


void OnRowSelected(HWND dialog, LPARAM data) {
  FieldPlanListState& p = PlanList();
  p.selectedRow = static_cast<int>(data);
  EnableWindow(GetDlgItem(dialog, kPlanListChoose), data != kListPlaceholderItem ? TRUE : FALSE);
}

void OnRowDoubleClick(HWND dialog) { TakeFieldPlanListChoice(dialog); }

void InitDialog(HWND dialog) {
  FieldPlanListState& p = PlanList();
  p.dialog = dialog;
  p.open = 1;
  p.running = 0;
  p.windowBits = 0;
  p.selectedRow = -1;
  p.shownKey = -1;
  p.rows = p.differing = 0;
  p.anyDifference = 0;
  p.communicationPlan = p.communicationPage = -1;
  SetNewHwnd(dialog);
  const std::string title = ListText(475);
  const bool differenceColumn = IsDiffrent(0x10004) != 0;
  if (p.profile.titleAlways || !differenceColumn) SetWindowTextA(dialog, title.c_str());
  if (differenceColumn) {
    if (MarkerDisplay() && !IsDiffrent(4)) ShowWindow(GetDlgItem(dialog, kPlanListDifferences), SW_HIDE);
  } else {
    ShowWindow(GetDlgItem(dialog, kPlanListDifferences), SW_HIDE);
    SetDlgItemTextA(dialog, kPlanListTitle, title.c_str());
  }
  EnableWindow(GetDlgItem(dialog, kPlanListDifferences), FALSE);
  EnableWindow(GetDlgItem(dialog, kPlanListChoose), FALSE);
  LoadKindNames(p);
  static const TreeViewImageDesc images = {kPlanListTree, 25, common::kPageTreeImageNames};
  TreeViewInitImageList(dialog, Resources(), &images);
  p.tree = GetDlgItem(dialog, kPlanListTree);
  InitDescriptor(p.desc, differenceColumn ? 7 : 6);
  HWND list = InitListControlColumns(dialog, Resources(), &p.desc, kUserListIni);
  p.list = list ? list : GetDlgItem(dialog, kPlanListPages);
  ListControlShowSelected(p.list, &p.desc);
  LoadFieldPlanListSettings();
  const FieldPlanListSettings& s = p.settings;
  if (s.width != kUnsetWindowPosition && s.height != kUnsetWindowPosition)
    PlaceDialogAtRememberedRect(dialog, s.x, s.y, s.width, s.height);
  MeasureControlInDialog(dialog, IDOK, &p.okLayout[0], &p.okLayout[1], &p.okLayout[2], &p.okLayout[3]);
  common::CreateSizeingWindow(dialog, common::Module().instance, &p.sizing);
  p.animation = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | ACS_CENTER | ACS_TRANSPARENT, 0, 0, 0, 0, dialog,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlanListAnimation)), Resources(),
                                nullptr);
  Layout(dialog);
  // The window has its place and size now: the first paint and row drawing start the filling.
  p.windowBits = 1 | 4;
  GetWindowTopLeft(dialog, &p.settings.x, &p.settings.y);
  SetFocus(GetDlgItem(dialog, IDOK));
}

void Destroy(HWND dialog) {
  FieldPlanListState& p = PlanList();
  p.open = 0;
  if (p.sizing.window) DestroyWindow(p.sizing.window);
  p.sizing.window = nullptr;
  CloseListControl(&p.list, &p.desc, kUserListIni);
  SaveFieldPlanListSettings();
  if (p.animation) {
    SendMessageA(p.animation, ACM_STOP, 0, 0);
    SendMessageA(p.animation, ACM_OPENA, 0, 0);
    DestroyWindow(p.animation);
  }
  p.animation = nullptr;
  common::ResetExternalPageEntries();
  p.tree = nullptr;
  p.dialog = nullptr;
  (void)dialog;
}

void CloseRequest(HWND dialog) {
  FieldPlanListState& p = PlanList();
  p.open = 0;
  if (!p.running) EndDialog(dialog, 0);
}

void ListRows(HWND dialog, int key) {
  FieldPlanListState& p = PlanList();
  if (p.list) SendMessageA(p.list, LVM_DELETEALLITEMS, 0, 0);
  p.rows = p.differing = 0;
  ExternalListPageEntry e;
  const int count = common::RewindExternalPageEntries();
  for (int index = 0; index < count && common::GetExternalPageEntry(index, &e); ++index) {
    if (!common::EntryMatchesNodeKey(e, key & ~kUnfilledNode & 0x001FFFFF)) continue;
    char text[16];
    snprintf(text, sizeof text, "(%i)", index);
    LVITEMA row;
    memset(&row, 0, sizeof row);
    row.mask = LVIF_TEXT | LVIF_PARAM;
    row.iItem = p.rows;
    row.pszText = text;
    row.lParam = index;
    if (p.list) SendMessageA(p.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
    ++p.rows;
    if (e.differs) ++p.differing;
  }
  p.desc.item_count = p.rows;
  p.desc.current_item = -1;
  ListControlShowSelected(p.list, &p.desc);
  ShowFieldPlanListStatus(dialog);
}

}  // namespace

void ShowFieldPlanListStatus(HWND dialog) {
  FieldPlanListState& p = PlanList();
  char text[512] = {0};
  if (p.rows > 0) {
    snprintf(text, sizeof text, ListText(282).c_str(), p.rows);
    if (IsDiffrent(4)) {
      char more[256] = {0};
      if (p.differing > 0) snprintf(more, sizeof more, ListText(283).c_str(), p.differing);
      else snprintf(more, sizeof more, "%s", ListText(284).c_str());
      strncat(text, "   ---   ", sizeof text - strlen(text) - 1);
      strncat(text, more, sizeof text - strlen(text) - 1);
    }
  } else {
    snprintf(text, sizeof text, "%s", ListText(281).c_str());
  }
  SetDlgItemTextA(dialog, kPlanListStatus, text);
}

bool IsCommunicationPage(const ExternalListPageEntry& e) {
  const FieldPlanListState& p = PlanList();
  return e.list_kind == 8 && e.field_index == kCommonPlansIndex && e.number == p.communicationPlan &&
         e.page == p.communicationPage;
}

int FieldPlanCommand(const ExternalListPageEntry& e) {
  if (e.list_kind >= common::kExternalListKindCount) return 0;
  const ApplDllVezMu* host = Host();
  if (host && (host->system_flags & kCommunicationFlag) && IsCommunicationPage(e))
    return common::kCommunicationPageCommand;
  return common::kExternalListKinds[e.list_kind].command;
}

void LoadFieldPlanListSettings() {
  FieldPlanListState& p = PlanList();
  if (p.settingsLoaded) return;
  p.settingsLoaded = true;
  const int32_t maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  FieldPlanListSettings d;
  ReadUserIniInt(p.profile.section, "Point.X", &p.settings.x, &d.x, GetSystemMetrics(SM_XVIRTUALSCREEN), maxX);
  ReadUserIniInt(p.profile.section, "Point.Y", &p.settings.y, &d.y, GetSystemMetrics(SM_YVIRTUALSCREEN), maxY);
  ReadUserIniInt(p.profile.section, "Size.X", &p.settings.width, &d.width, 100, maxX);
  ReadUserIniInt(p.profile.section, "Size.Y", &p.settings.height, &d.height, 100, maxY);
  ReadUserIniInt(p.profile.section, "Size", &p.settings.split, &d.split, 10000, 90000);
  p.stored = p.settings;
}

void SaveFieldPlanListSettings() {
  FieldPlanListState& p = PlanList();
  if (!p.settingsLoaded) return;
  WriteUserIniInt(p.profile.section, "Point.X", p.stored.x, p.settings.x);
  WriteUserIniInt(p.profile.section, "Point.Y", p.stored.y, p.settings.y);
  WriteUserIniInt(p.profile.section, "Size.X", p.stored.width, p.settings.width);
  WriteUserIniInt(p.profile.section, "Size.Y", p.stored.height, p.settings.height);
  WriteUserIniInt(p.profile.section, "Size", p.stored.split, p.settings.split);
  p.stored = p.settings;
}

void OnFieldPlanTreeSelect(HWND dialog, LPARAM value, HTREEITEM item) {
  FieldPlanListState& p = PlanList();
  const int key = static_cast<int>(value);
  if (key == p.shownKey || p.running) return;
  p.selectedRow = -1;
  EnableWindow(GetDlgItem(dialog, kPlanListChoose), FALSE);
  if (key & kUnfilledNode) {
    p.shownKey = key;
    SetListField(key & 0xFF);
    if (p.list) SendMessageA(p.list, LVM_DELETEALLITEMS, 0, 0);
    p.rows = p.differing = 0;
    p.desc.item_count = 0;
    StartFieldPlanListThread(item);
    return;
  }
  p.shownKey = key;
  ListRows(dialog, key);
}

void DrawFieldPlanListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const FieldPlanListState& p = PlanList();
  const int number = static_cast<int>(item->itemData);
  ExternalListPageEntry e;
  memset(&e, 0, sizeof e);
  common::PageEntryRowLook look;
  look.placeholder = number == kListPlaceholderItem;
  if (!look.placeholder && (number > 31999 || number < 0 || !common::GetExternalPageEntry(number, &e)))
    memset(&e, 0, sizeof e);
  look.selected = (item->itemState & ODS_SELECTED) != 0;
  look.focused = (item->itemState & ODS_FOCUS) != 0;
  look.differs = e.differs != 0;
  look.markerFlags = e.marker_flags;
  look.differenceDisplay = IsDiffrent(4) != 0;
  look.markerDisplay = MarkerDisplay();
  std::string cells[6];
  if (!look.placeholder && e.page > 0 && e.field_index >= 0 && e.field_index < 255) {
    char sign[64] = {0};
    AppendFieldSign(sign);
    const common::ProjectStoreState& stores = common::Stores();
    cells[0] = sign + ListSlot(stores.fieldTable.field_ids[e.field_index], sizeof stores.fieldTable.field_ids[0]);
    cells[1] = ListSlot(e.name, sizeof e.name);
    char pages[32];
    snprintf(pages, sizeof pages, "%i./%i.", e.page + e.page_offset, e.page_total);
    cells[2] = pages;
    const bool communication = IsCommunicationPage(e);
    cells[3] = communication ? ListSlot(p.communicationName, sizeof p.communicationName)
                             : e.list_kind < 11 ? ListSlot(p.kindNames[e.list_kind], 33) : std::string();
    if (e.list_kind == 5 || e.list_kind == 6) cells[4] = ListSlot(e.place_designation, sizeof e.place_designation);
    cells[5] = ListSlot(e.difference_entry, sizeof e.difference_entry);
  }
  common::DrawPageEntryRow(item, *desc, look, cells, ListText(280).c_str());
}

void TakeFieldPlanListChoice(HWND dialog) {
  FieldPlanListState& p = PlanList();
  if (p.running) return;
  if (p.selectedRow < 0 || p.selectedRow == kListPlaceholderItem) {
    MessageBeep(MB_OK);
    return;
  }
  ExternalListPageEntry chosen;
  memset(&chosen, 0, sizeof chosen);
  if (p.selectedRow < 32000 && p.selectedRow < common::RewindExternalPageEntries())
    common::GetExternalPageEntry(p.selectedRow, &chosen);
  if (p.profile.mayOpen && !p.profile.mayOpen(chosen)) {
    MessageBeep(MB_OK);
    return;
  }
  SaveFieldPlanListSettings();
  p.chosen = chosen;
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK FieldPlanListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FieldPlanListState& p = PlanList();
  if (p.profile.watchMessage) p.profile.watchMessage(dialog, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return FALSE;
    case WM_DRAWITEM:
      if ((p.windowBits & 0x0F) == (1 | 2 | 4)) {
        p.windowBits |= 8;
        StartFirstFieldPlanFill();
      }
      DrawFieldPlanListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &p.desc);
      return TRUE;
    case WM_PAINT:
      p.windowBits |= 2;
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          CloseRequest(dialog);
          return TRUE;
        case kPlanListChoose:
          TakeFieldPlanListChoice(dialog);
          return TRUE;
        case kPlanListHelp:
          ShowHelp(dialog);
          return TRUE;
      }
      return FALSE;
    case WM_HELP:
      ShowHelp(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (!header) return FALSE;
      if (static_cast<int>(header->idFrom) == kPlanListPages)
        ListControlNotify(dialog, kPlanListPages, header, &p.desc, OnRowSelected, nullptr, nullptr, OnRowDoubleClick,
                          p.profile.rowMenu, 0);
      else if (static_cast<int>(header->idFrom) == kPlanListTree)
        TreeViewOnSelChanged(dialog, kPlanListTree, header, OnFieldPlanTreeSelect);
      return FALSE;
    }
    case WM_SIZE: {
      RECT r;
      GetWindowRect(dialog, &r);
      POINT size = {r.right - r.left, r.bottom - r.top};
      GetDialogMinTrackSize(dialog, &p.okLayout[2], 1, &p.okLayout[3], 1, &size);
      p.settings.width = size.x;
      p.settings.height = size.y;
      p.windowBits |= 4;
      Layout(dialog);
      return FALSE;
    }
    case WM_MOVE:
      p.windowBits |= 1;
      GetWindowTopLeft(dialog, &p.settings.x, &p.settings.y);
      return FALSE;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && HIWORD(lParam) == WM_MOUSEMOVE && p.sizing.dragging) {
        POINT cursor;
        GetCursorPos(&cursor);
        RECT tree, list;
        GetWindowRect(p.tree, &tree);
        GetWindowRect(p.list, &list);
        p.settings.split = common::TrackSizingSplit(cursor.x, tree.left, (tree.right - tree.left) + (list.right - list.left),
                                                    &p.sizing.dragging);
        Layout(dialog);
      } else if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
        p.sizing.dragging = 0;
      }
      return FALSE;
    case WM_GETMINMAXINFO:
      SetSizeableDlgMaxSize(reinterpret_cast<MINMAXINFO*>(lParam));
      return FALSE;
    case WM_DESTROY:
      Destroy(dialog);
      common::TreeViewFreeImageList(dialog, kPlanListTree);
      return FALSE;
  }
  return FALSE;
}

INT_PTR ShowFieldPlanList(HINSTANCE resources, HWND owner, const PlanListProfile& profile) {
  FieldPlanListState& p = PlanList();
  p.profile = profile;
  const INT_PTR result = DialogBoxParamA(resources, "ExternalListingBox", owner, FieldPlanListProc, 0);
  // A fill thread finishing its last steps delivers them before the caller touches the stores.
  if (p.thread) {
    WaitForFieldPlanFill(10000);
    WaitForSingleObject(p.thread, 10000);
    CloseHandle(p.thread);
    p.thread = nullptr;
  }
  SetNewHwnd(owner);
  return result;
}

int ListField() {
  const ProjectSettingsRecord* settings = common::Module().settings;
  return settings ? settings->current_field : 0;
}

void SetListField(int field) {
  if (ProjectSettingsRecord* settings = common::Module().settings) settings->current_field = static_cast<uint8_t>(field);
}

}  // namespace planlist
