/*
 * Lets the user pick the source pages of an append in an owner-drawn list. ShowSourcePageSelection
 * loads the source's page titles into the shared title record, runs the dialog modally and then
 * brings the open field's titles back. A row carries just its page index; its texts are composed
 * at drawing time from the title record and the source's page offset, so that record must hold the
 * source's titles while the box is open. The selection lives in the list control and reaches the
 * append state on OK alone, so Cancel keeps the earlier choice. The dialog's state is one static
 * object, reused by later showings.
 */
#include "planappend/page_selection.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "common/pages/page_list_rows.h"
#include "common/project/designation_tools.h"
#include "frame/module_frame.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_source.h"
#include "planappend/append_state.h"
#include "planappend/page_scan.h"
#include "planappend/source_choice.h"
#include "records/project_settings_record.h"
#include "terminals/junction_search.h"

namespace schemora {

namespace {

constexpr int kPageSelectInvert = 1614, kPageSelectAll = 2061, kPageSelectNone = 2063, kPagesHelpButton = 2082;
constexpr int kPagesHelpTopic = 202, kPagesDefaultWidths = 1006;
constexpr int kSelectedSquare = 4;

struct PageSelectionBox {
  ListControlDesc desc{};
  // Column widths as they were before the first list was set up; the default-widths command in the
  // system menu returns to them.
  int32_t defaults[kListMaxColumns] = {};
  bool measured = false;
  HWND list = nullptr;
  HBITMAP check = nullptr;
  char pageWord[7] = "lap...";
  char noPages[23] = "Nincsenek tervlapok...";
  bool textsLoaded = false;
};

PageSelectionBox& PagesBox() {
  static PageSelectionBox box;
  static bool made = false;
  if (!made) {
    static const int32_t kWidths[2] = {110, 420};
    box.desc = common::MakeListControlDesc("SetPageLists", 2, 20991, kPageSelectionList, kWidths);
    made = true;
  }
  return box;
}

void LoadPageSelectionTexts() {
  PageSelectionBox& b = PagesBox();
  if (b.textsLoaded) return;
  // Set before the reads, so a text that cannot be loaded is not asked for again and its built-in
  // wording stays.
  b.textsLoaded = true;
  char text[64] = "";
  if (VrSysString(101, text, sizeof b.pageWord) > 0 && text[0]) snprintf(b.pageWord, sizeof b.pageWord, "%s", text);
  // Emptied so that the first text cannot be taken for the second when the next call writes
  // nothing.
  text[0] = 0;
  if (VrSysString(240, text, sizeof b.noPages) > 0 && text[0]) snprintf(b.noPages, sizeof b.noPages, "%s", text);
}

// The source's page titles into the application record: from its own store while it is another
// field or facility (the store closed again), else the open field's. False when the store does
// not open.
bool LoadSourcePageTitles(HWND owner) {
  PlanAppendState& s = PlanAppend();
  const ProjectSettingsRecord* settings = Settings();
  const bool openField = !s.otherFacility && settings && s.sourceField == settings->current_field;
  if (openField) {
    LoadPlanMarkerText();
    return true;
  }
  {
    AppendSourceNames names;
    if (OpenSourceFieldStore(owner, s.sourceField) != 0) return false;
  }
  common::PlanMarkerTextSource source = common::CurrentPlanMarkerTextSource();
  const common::PlanMarkerTextSource kept = source;
  // Just the unit differs from the open field's source. The kept value goes back right after the
  // load, so later title loads read the open field again, while the record goes on holding the
  // source's titles for drawing.
  source.unit = kSourceFieldUnit;
  common::SetPlanMarkerTextSource(source);
  LoadPlanMarkerText();
  common::SetPlanMarkerTextSource(kept);
  CloseSourceFieldStore();
  return true;
}

void FillPageSelectionList(HWND dialog) {
  PageSelectionBox& b = PagesBox();
  const PlanAppendState& s = PlanAppend();
  const int count = s.sourcePageCount > kAppendPages ? kAppendPages : s.sourcePageCount;
  for (int id : {IDOK, kPageSelectNone, kPageSelectInvert, kPageSelectAll}) EnableWindow(GetDlgItem(dialog, id), count > 0);
  ListView_DeleteAllItems(b.list);
  // Stays 0 when the placeholder row is shown, so the loops that mark and store rows do not take
  // that row for a page.
  b.desc.item_count = 0;
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT | LVIF_PARAM;
  char empty[1] = "";
  // The rows get no text of their own, since DrawPageSelectionRow paints them from lParam.
  item.pszText = empty;
  if (count == 0) {
    item.lParam = kListPlaceholderItem;
    ListView_InsertItem(b.list, &item);
    return;
  }
  for (int i = 0; i < count; ++i) {
    item.iItem = i;
    item.lParam = i;
    const int row = ListView_InsertItem(b.list, &item);
    if (s.pageSelected[i]) ListView_SetItemState(b.list, row, LVIS_SELECTED, LVIS_SELECTED);
    // The first selected page becomes the current row. This relies on InitPageSelection having set
    // current_item to -1.
    if (s.pageSelected[i] && b.desc.current_item < 0) b.desc.current_item = row;
  }
  b.desc.item_count = count;
  ListControlShowSelected(b.list, &b.desc);
}

void SetPageSelectionMarks(int command) {
  PageSelectionBox& b = PagesBox();
  for (int row = 0; row < b.desc.item_count; ++row) {
    const bool selected = ListView_GetItemState(b.list, row, LVIS_SELECTED) != 0;
    // Any command other than all or none inverts the row.
    const bool now = command == kPageSelectAll ? true : command == kPageSelectNone ? false : !selected;
    ListView_SetItemState(b.list, row, now ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
  RedrawListVisibleItems(b.list);
}

void StorePageSelection() {
  PageSelectionBox& b = PagesBox();
  PlanAppendState& s = PlanAppend();
  for (int row = 0; row < b.desc.item_count && row < kAppendPages; ++row)
    s.pageSelected[row] = ListView_GetItemState(b.list, row, LVIS_SELECTED) ? 1 : 0;
  // Must follow the loop, as it depends on the new marks; ScanSelectedPages later uses
  // currentPageOnly to decide whether the page in memory can be scanned as it stands.
  UpdateCurrentPageOnly();
}

void DrawPageSelectionCell(HDC dc, const char* text, RECT cell) {
  // The drawing call gets a writable buffer and its size, so the text is copied first; a title
  // longer than 259 characters is cut here.
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text);
  cell.left += 2;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawPageSelectionRow(const DRAWITEMSTRUCT* item) {
  PageSelectionBox& b = PagesBox();
  if (!item || item->CtlType != ODT_LISTVIEW) return;
  ReadListColumnWidths(item, &b.desc);
  LoadPageSelectionTexts();
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  const bool selected = !placeholder && ListView_GetItemState(b.list, item->itemID, LVIS_SELECTED) != 0;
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
    DrawPageSelectionCell(dc, b.noPages, cell);
    return;
  }
  // Row data counts from 0 and pages from 1, so the first row is page 1.
  const int page = static_cast<int>(item->itemData) + 1;
  cell.right = cell.left + b.desc.current_widths[0];
  RECT text = cell;
  if (selected && b.check) {
    BITMAP bitmap{};
    GetObjectA(b.check, sizeof bitmap, &bitmap);
    // The bitmap is a strip of squares as wide as it is high: at height 16 the slice starts at 4 *
    // 16 = 64. If its size cannot be read, 16 is assumed.
    const int square = bitmap.bmHeight > 0 ? bitmap.bmHeight : 16;
    DrawBitmapSlice(dc, cell, b.check, kSelectedSquare * square, square);
    text.left += square;
  }
  char first[64];
  PageSelectionRowText(page, first, sizeof first);
  DrawPageSelectionCell(dc, first, text);
  cell.left = cell.right;
  cell.right = cell.left + b.desc.current_widths[1];
  DrawPageSelectionCell(dc, common::TitleLine(page).c_str(), cell);
}

// The list helper is given a callback, but selecting a row has no effect outside the list, because
// the selection is read on OK.
void OnPageRowSelected(HWND, LPARAM) {}

void InitPageSelection(HWND dialog) {
  PageSelectionBox& b = PagesBox();
  // Done once, and before InitListControlColumns, which receives the user's list settings and may
  // change the widths in the description.
  if (!b.measured) {
    memcpy(b.defaults, b.desc.saved_widths, sizeof b.defaults);
    b.measured = true;
  }
  PlaceDialogBelowAnchor(dialog);
  SetDlgSysMenu(dialog);
  b.desc.current_item = -1;
  b.list = InitListControlColumns(dialog, Resources(), &b.desc, kUserListIni);
  FillPageSelectionList(dialog);
}

}  // namespace

void PageSelectionRowText(int page, char* text, int size) {
  LoadPageSelectionTexts();
  // With offset 20, page 3 gives " 23. " followed by the page word; the number is padded to three
  // places so that the rows line up.
  snprintf(text, static_cast<size_t>(size), "%3i. %s", AppendSourcePageOffset() + page, PagesBox().pageWord);
}

INT_PTR CALLBACK PageSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PageSelectionBox& b = PagesBox();
  switch (message) {
    case WM_INITDIALOG: InitPageSelection(dialog); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kPageSelectionList) return FALSE;
      ListControlNotifySimple(dialog, kPageSelectionList, n, &b.desc, OnPageRowSelected, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kPageSelectionList) return FALSE;
      DrawPageSelectionRow(item);
      return TRUE;
    }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kPagesHelpTopic); return TRUE;
    case WM_SYSCOMMAND:
      // The other system commands return FALSE and so keep their normal handling, closing and
      // moving among them.
      if (LOWORD(wParam) == kPagesDefaultWidths) {
        SetListControlColumnWidths(b.list, b.desc, b.defaults);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          StorePageSelection();
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case kPageSelectInvert:
        case kPageSelectAll:
        case kPageSelectNone: SetPageSelectionMarks(LOWORD(wParam)); return TRUE;
        case kPagesHelpButton: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kPagesHelpTopic); return TRUE;
        default: return FALSE;
      }
    // Reached after OK and Cancel alike, so the list is closed in one place.
    case WM_DESTROY: CloseListControl(&b.list, &b.desc, kUserListIni); return FALSE;
    default: return FALSE;
  }
}

int ShowSourcePageSelection(HWND owner) {
  PlanAppendState& s = PlanAppend();
  if (!s.otherFacility && s.sourceField == 0) {
    MessageBeep(0);
    return 1;
  }
  if (!LoadSourcePageTitles(owner)) return 1;
  PageSelectionBox& b = PagesBox();
  b.check = LoadBitmapA(Resources(), "Check");
  const INT_PTR answer = DialogBoxParamA(Resources(), "CLapKijelolBox", owner, PageSelectionDlgProc, 0);
  if (b.check) DeleteObject(b.check);
  // The box outlives the dialog, so the handle is cleared to keep a deleted bitmap from being
  // drawn later.
  b.check = nullptr;
  // The open field's page titles are back however the box ended.
  const ProjectSettingsRecord* settings = Settings();
  // The opposite of the open-field test in LoadSourcePageTitles: titles are reloaded just when
  // another source had replaced them.
  if (s.otherFacility || !settings || s.sourceField != settings->current_field) LoadPlanMarkerText();
  // Zero means pages were confirmed. Cancel, a dialog that could not be created, a missing source
  // field and titles that could not be loaded all give 1.
  return answer == IDOK ? 0 : 1;
}

}  // namespace schemora
