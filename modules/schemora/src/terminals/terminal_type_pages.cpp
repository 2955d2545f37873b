// "TerminalTypeInPages": the terminals of the chosen type counted on every page of the plan, one
// page chosen, switched to and its terminals of the type highlighted.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/lists/field_groups.h"
#include "common/pages/page_list_rows.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/plan_state_record.h"
#include "terminals/junction_search.h"
#include "terminals/terminal_data_search.h"

namespace schemora {

namespace {

// The first three ids are controls of the dialog and the last one is the command of its system
// menu that resets the column widths.
constexpr int kPageList = 1652, kProgress = 10414, kFound = 29007, kResetItem = 1006;
// Counting stops at 253, so a full page fits the uint8_t counters; a stored 253 means "253 or
// more" and is shown as more than 252.
constexpr int kFull = 253, kShownFull = 252;
constexpr int kPages = 512;

// Static, so it outlives the dialog: ShowTerminalTypeInPages resets type, counts and choice before
// opening and reads the choice after closing.
struct PagesDialogMemory {
  uint8_t counts[kPages] = {};
  int type = -1;
  int chosen = 0;  // the chosen page, 1-based
  bool counted = false;
  bool measured = false;
  // Column widths as they stood before the list was first opened; the reset command goes back to
  // them.
  int32_t defaults[kListMaxColumns] = {};
  HWND list = nullptr, dialog = nullptr;
  HBITMAP select = nullptr;
};
PagesDialogMemory& Memory() {
  static PagesDialogMemory memory;
  return memory;
}

ListControlDesc& PageDesc() {
  static const int32_t widths[4] = {40, 64, 567, 60};
  static ListControlDesc desc = common::fieldgroups::MakeFieldListDescriptor("TypePageList", 4, 22501, kPageList, widths);
  return desc;
}

int CurrentPage() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

// Progress callback of CountTypeOnPages. The number shown is the plan's own numbering: page 3 with
// an offset of 10 reads "13."; without an open dialog nothing happens.
void ShowProgress(int page) {
  HWND dialog = Memory().dialog;
  if (!dialog) return;
  char text[96];
  snprintf(text, sizeof text, "%i. %s", page + common::Pages().pageOffset,
           SearchText(1203, false, "lapon keres.....").c_str());
  SetDlgItemTextA(dialog, kProgress, text);
}

// The page chosen: OK and the found box follow its count, 10414 says how many it holds.
void ChoosePage(HWND dialog, int row) {
  // Rows count from 0 and the chosen page from 1, so row 4 becomes page 5 with its count in
  // counts[4]. A row outside the plan or the counter array only beeps and leaves the former
  // choice.
  PagesDialogMemory& m = Memory();
  if (row < 0 || row >= common::Pages().pageCount || row >= kPages) {
    MessageBeep(0);
    return;
  }
  m.chosen = row + 1;
  const int count = m.counts[row];
  if (HWND ok = GetDlgItem(dialog, IDOK)) EnableWindow(ok, count > 0);
  CheckDlgButton(dialog, kFound, count > 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, kFound, SearchText(count > 0 ? 156 : 157, false, count > 0 ? "Van......" : "Nincs.......").c_str());
  char text[128];
  if (count >= kFull) snprintf(text, sizeof text, SearchText(222, false, "T\xf6\x62\x62 mint %i sorkapocs").c_str(), kShownFull);
  else if (count > 0) snprintf(text, sizeof text, "%i %s", count, SearchText(223, false, "sorkapocs a lapon").c_str());
  else snprintf(text, sizeof text, "%s", SearchText(224, false, "Nincs ilyen sorkapocs a lapon").c_str());
  SetDlgItemTextA(dialog, kProgress, text);
}

// Runs once per opening. The flag is set before the work, so a draw or selection message arriving
// while pages are being loaded returns here instead of starting a second count.
void Count(HWND dialog) {
  PagesDialogMemory& m = Memory();
  if (m.counted) return;
  m.counted = true;
  CountTypeOnPages(m.type, m.counts, ShowProgress);
  SetDlgItemTextA(dialog, kProgress, SearchText(225, false, "A sz\xe1ml\xe1l\xe1s k\xe9sz.").c_str());
  // Rows drawn before the counting ended showed zeros as empty cells, so they are painted again.
  if (m.list) RedrawListVisibleItems(m.list);
  ChoosePage(dialog, m.chosen - 1);
}

void DrawCount(HDC dc, const RECT* row, int rowIndex) {
  const PagesDialogMemory& m = Memory();
  const ListControlDesc& d = PageDesc();
  if (rowIndex < 0 || rowIndex >= kPages || !row) return;
  const int count = m.counts[rowIndex];
  RECT cell = *row;
  // The count cell starts where the first three columns end: at widths 40, 64, 567 and 60 it runs
  // from 671 to 731 right of the row's edge.
  cell.left += d.current_widths[0] + d.current_widths[1] + d.current_widths[2];
  cell.right = cell.left + d.current_widths[3];
  if (count == 0) return;
  DrawBitmapSlice(dc, cell, m.select, 16, 16);
  cell.left += 18;
  char text[16];
  TypePageCountText(count, text, sizeof text);
  DrawCellText(dc, cell, text, GetTextColor(dc));
}

// The count has to be finished first, because ChoosePage enables OK from the page's counter.
void OnSelect(HWND dialog, LPARAM item) {
  Count(dialog);
  ChoosePage(dialog, static_cast<int>(item));
}
void OnDoubleClick(HWND dialog) {
  const PagesDialogMemory& m = Memory();
  if (m.chosen >= 1 && m.counts[m.chosen - 1] > 0) EndDialog(dialog, 1);
  else MessageBeep(0);
}

INT_PTR CALLBACK TypePagesDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PagesDialogMemory& m = Memory();
  switch (message) {
    case WM_INITDIALOG:
      m.dialog = dialog;
      // Taken only at the first opening and before InitListControlColumns gets the descriptor, so
      // later openings keep the same defaults.
      if (!m.measured) {
        m.measured = true;
        memcpy(m.defaults, PageDesc().saved_widths, sizeof m.defaults);
      }
      SetDlgSysMenu(dialog);
      m.list = InitListControlColumns(dialog, Resources(), &PageDesc(), kUserListIni);
      ListControlResetItems(m.list, &PageDesc(), common::Pages().pageCount, m.chosen - 1);
      m.select = LoadBitmapA(Resources(), "Select");
      if (HWND ok = GetDlgItem(dialog, IDOK)) EnableWindow(ok, FALSE);
      return TRUE;
    case WM_DRAWITEM:
      // Counting waits for the first drawn row, when the dialog is already up to show the
      // progress; later draws find it done.
      Count(dialog);
      DrawPageListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &PageDesc(), DrawCount, 0);
      return TRUE;
    case WM_NOTIFY:
      ListControlNotify(dialog, kPageList, reinterpret_cast<const NMHDR*>(lParam), &PageDesc(), OnSelect, nullptr,
                        nullptr, OnDoubleClick, nullptr, 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        Count(dialog);
        if (m.chosen >= 1 && m.counts[m.chosen - 1] > 0) EndDialog(dialog, 1);
        else MessageBeep(0);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if (wParam == kResetItem) {
        if (m.list) SetListControlColumnWidths(m.list, PageDesc(), m.defaults);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      if (m.select) DeleteObject(m.select);
      m.select = nullptr;
      CloseListControl(&m.list, &PageDesc(), kUserListIni);
      m.dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

// For example 0 gives an empty text, 7 gives "(7)" and 253 gives "(>252)".
void TypePageCountText(int count, char* out, int size) {
  if (size < 1) return;
  if (count >= kFull) snprintf(out, static_cast<size_t>(size), "(>%i)", kShownFull);
  else if (count > 0) snprintf(out, static_cast<size_t>(size), "(%i)", count);
  else out[0] = 0;
}

// Works on the sheet that is loaded now and returns as soon as the limit is reached, so the answer
// does not exceed a positive limit. Cell index i stands for column i % kGridColumns and row i /
// kGridColumns.
int CountTypeOnSheet(int type, int limit) {
  const LogicalGridPlanes& g = sheet::Planes();
  if (!g.halo) return 0;
  int n = 0;
  // Only connection-point cells can match: the plane is read directly for the rest.
  for (int i = 0; i < kGridCells; ++i)
    if ((g.halo[i] & kHaloConnectPoint) && TerminalCellMatches(kSearchType, type, 0, i % kGridColumns, i / kGridColumns) &&
        ++n >= limit)
      return n;
  return n;
}

// Loads the pages one after another into the shared sheet, which is why the current page is saved
// before and loaded again after. Counters of pages past the plan's end stay 0, and progress may be
// null.
void CountTypeOnPages(int type, uint8_t counts[kPages], void (*progress)(int page)) {
  memset(counts, 0, kPages);
  const int current = CurrentPage();
  if (current >= 1) SaveCurrentPlanPage(current);
  const int pages = std::min(common::Pages().pageCount, kPages);
  for (int page = 1; page <= pages; ++page) {
    if (progress) progress(page);
    sheet::LoadLogicalPage(page);
    counts[page - 1] = static_cast<uint8_t>(CountTypeOnSheet(type, kFull));
  }
  if (current >= 1) LoadPlanPage(current);
}

// Returns 1 after a page was accepted, otherwise the dialog's own answer: 0 on Cancel, -1 when it
// could not be opened.
int ShowTerminalTypeInPages(HWND parent) {
  PagesDialogMemory& m = Memory();
  memset(m.counts, 0, sizeof m.counts);
  m.counted = false;
  m.type = SheetScan().chosenType;
  m.chosen = CurrentPage();
  LoadPlanMarkerText();
  const INT_PTR answer = DialogBoxParamA(Resources(), "TerminalTypeInPages", parent, TypePagesDlg, 0);
  if (answer != 1) return static_cast<int>(answer);
  if (m.chosen != CurrentPage()) {
    SwitchToPlanPage(m.chosen);
    WindowRedraw();
  }
  // Comes after the page switch, so that the highlighting meets the chosen page.
  HighlightTerminalCells(kSearchType, m.type, -1);
  return 1;
}

}  // namespace schemora
