// The page dialogs: page selection with the page operations behind its buttons, the insert count
// with its repeating spin buttons, and the page to swap with. The two list dialogs remember their
// rectangles in the system state block and their column widths in "UserList.ini".
#include "common/pages/page_dialogs.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/page_list_rows.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace common {
namespace {

constexpr int kSpinTimer = 32000;
constexpr int kHelpTopic = 303;
constexpr int kMarksDisplay = 65540;  // the difference display: the page lists get a mark column
constexpr int kMargin = 6;
// Zero-based index of the third column, present only while column_count is 3.
constexpr int kMarkColumn = 2;

// The rectangles of the two list dialogs in the system state block: page selection (left, top,
// width, height), then page move. Eight int32 in the block's bytes 816..847.
enum class StoredDialog { Selection = 0, Move = 1 };

// This is the stored form, 16 bytes for each dialog, so changing its fields or their order would
// misread rectangles already saved.
struct DialogRect {
  int32_t left, top, width, height;
};

// A zero width or height stands for nothing remembered, and InitListDialog then keeps the
// template's size.
DialogRect ReadStoredRect(StoredDialog which) {
  DialogRect r = {0, 0, 0, 0};
  const Ond* ond = Module().ond;
  if (ond && ond->system_state)
    memcpy(&r, ond->system_state->reserved_816 + static_cast<int>(which) * sizeof r, sizeof r);
  return r;
}

// Stores the rectangle; a change marks the block changed so that it is saved.
void WriteStoredRect(StoredDialog which, const DialogRect& r) {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return;
  uint8_t* at = ond->system_state->reserved_816 + static_cast<int>(which) * sizeof r;
  // An unchanged rectangle returns here, so merely opening and closing a dialog does not cause the
  // block to be saved.
  if (memcmp(at, &r, sizeof r) == 0) return;
  memcpy(at, &r, sizeof r);
  ond->system_state->change_marker = 0;
}

// Both list dialogs start from this descriptor and so from the same section name. Three widths are
// filled although two columns are set, so that the mark column has a width as soon as
// InitListDialog switches it on.
ListControlDesc MakePageListDescriptor() {
  ListControlDesc d;
  memset(&d, 0, sizeof d);
  strcpy(d.section, "SetPageList");
  d.column_count = 2;
  d.current_item = -1;
  d.first_title_id = 15006;
  d.control_id = kPageListId;
  const int32_t widths[3] = {120, 420, 90};
  for (int i = 0; i < 3; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
  return d;
}

// One list dialog open at a time of each kind; the descriptor lives for the process.
struct ListDialog {
  ListControlDesc desc = MakePageListDescriptor();
  // The widths as they stood before the ini file was first applied, used by RestoreDefaultSize.
  int32_t defaultWidths[kListMaxColumns] = {};
  bool defaultsKept = false;
  HWND list = nullptr;
  SIZE templateSize = {0, 0};  // the window's first size: the default and the smallest size
  int extraWidth = 0;          // the mark column's width while the dialog shows it
  bool marks = false;
  ToolTipSet tips;
};

// The state outlives the window, so each opening has to renew what belongs to the window: list
// handle, template size, mark flag and tooltips.
ListDialog& Selection() {
  static ListDialog d;
  return d;
}

ListDialog& Move() {
  static ListDialog d;
  return d;
}


bool EditAllowed() { return Host() && Host()->plan_writable != 0; }

// A control the template does not have is passed over, here and in Place.
void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

// A missing control measures 0 by 0, so it takes up no room beyond its margins in the layouts.
SIZE ControlSize(HWND dialog, int id) {
  RECT r = {0, 0, 0, 0};
  if (HWND c = GetDlgItem(dialog, id)) GetWindowRect(c, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Negative sizes become 0, because the layouts subtract fixed margins and a very small client area
// would otherwise give a negative extent.
void Place(HWND dialog, int id, int x, int y, int width, int height) {
  if (HWND c = GetDlgItem(dialog, id)) MoveWindow(c, x, y, width < 0 ? 0 : width, height < 0 ? 0 : height, TRUE);
}

// OK and Cancel at the bottom right of the client area; the top of that row.
int LayoutOkCancel(HWND dialog, const RECT& client) {
  // In a client area of 400 by 300 with buttons of 75 by 23, the row starts at 300 - 6 - 23 = 271,
  // Cancel at 319 and OK at 238. The caller stacks the rest of the dialog above the returned top.
  const SIZE b = ControlSize(dialog, IDOK);
  const int y = client.bottom - kMargin - b.cy;
  const int cancelX = client.right - kMargin - b.cx;
  Place(dialog, IDCANCEL, cancelX, y, b.cx, b.cy);
  Place(dialog, IDOK, cancelX - kMargin - b.cx, y, b.cx, b.cy);
  return y;
}

// The group frame from the top down to `bottom`, the list inside it.
void LayoutFrameAndList(HWND dialog, const RECT& client, int bottom) {
  const int width = client.right - 2 * kMargin;
  Place(dialog, kPageGroupFrame, kMargin, kMargin / 2, width, bottom - kMargin / 2);
  // The list starts 16 pixels down and is bottom - 22 high, so it ends 6 pixels above the frame's
  // lower edge.
  Place(dialog, kPageListId, 2 * kMargin, 2 * kMargin + 4, width - 2 * kMargin, bottom - 3 * kMargin - 4);
}

// Turns the page number counted from 1 into a row counted from 0; -1 means that no row is
// selected.
int CurrentRowIndex() {
  const int current = CurrentPlanPage();
  return current >= 1 && current <= PageListSize() ? current - 1 : -1;
}

void FillPageList(ListDialog& d) {
  if (!d.list) return;
  // The row count is set before the selected row is shown, as that row may only exist with the new
  // count, for example after an insertion.
  ListControlResetItems(d.list, &d.desc, PageListSize(), CurrentRowIndex());
  ListControlShowSelected(d.list, &d.desc);
}

// The list dialogs' common start: the system menu item, the columns, the difference column and
// the remembered rectangle.
void InitListDialog(HWND dialog, ListDialog& d, StoredDialog which) {
  if (HMENU menu = GetSystemMenu(dialog, FALSE)) {
    char text[128] = "Alap\xe9rtelmezett m\xe9ret";
    VrSysString(1536, text, sizeof text);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kDefaultSizeItem, text);
  }
  // Copied before InitListControlColumns receives the descriptor together with the ini file, and
  // only once per process. A later copy would take the user's widths for the defaults.
  if (!d.defaultsKept) {
    memcpy(d.defaultWidths, d.desc.saved_widths, sizeof d.defaultWidths);
    d.defaultsKept = true;
  }
  RECT w;
  GetWindowRect(dialog, &w);
  // Measured before any remembered rectangle is applied. Taken later, the user's last size would
  // become the smallest allowed one.
  d.templateSize = SIZE{w.right - w.left, w.bottom - w.top};
  d.marks = IsDiffrent(kMarksDisplay) != 0;
  // The column count must be settled before the columns are created from the descriptor.
  d.desc.column_count = d.marks ? 3 : 2;
  d.list = InitListControlColumns(dialog, Module().resources, &d.desc, kUserListIni);
  // The stored rectangle leaves out the mark column, whose width is added on opening and taken off
  // on closing. With a stored width of 560 and a mark column of 90 the window opens at 650 and is
  // stored as 560 again, so switching the display off does not leave the dialog too wide.
  d.extraWidth = d.marks ? d.desc.saved_widths[kMarkColumn] : 0;
  const DialogRect r = ReadStoredRect(which);
  if (r.width > 0 && r.height > 0)
    PlaceDialogAtRememberedRect(dialog, r.left, r.top, r.width + d.extraWidth, r.height);
  else if (d.extraWidth)
    SetWindowPos(dialog, nullptr, 0, 0, d.templateSize.cx + d.extraWidth, d.templateSize.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
}

// The list dialogs' common end: the widths saved and the rectangle kept (without the mark column).
void CloseListDialog(HWND dialog, ListDialog& d, StoredDialog which) {
  // Runs while column_count still matches the columns on screen; the count goes back to 2 only
  // afterwards.
  CloseListControl(&d.list, &d.desc, kUserListIni);
  RECT w;
  // Called from WM_DESTROY, when the window still exists and its rectangle can be read.
  if (GetWindowRect(dialog, &w))
    WriteStoredRect(which, DialogRect{w.left, w.top, w.right - w.left - d.extraWidth, w.bottom - w.top});
  d.desc.column_count = 2;
  d.extraWidth = 0;
}

// System command 397: back to the template's size, the default column widths.
void RestoreDefaultSize(HWND dialog, ListDialog& d, StoredDialog which) {
  RECT w;
  GetWindowRect(dialog, &w);
  // Only the size goes back to the template's; the position stays where the user put the window.
  // The stored width again excludes the mark column.
  WriteStoredRect(which, DialogRect{w.left, w.top, d.templateSize.cx, d.templateSize.cy});
  SetWindowPos(dialog, nullptr, 0, 0, d.templateSize.cx + d.extraWidth, d.templateSize.cy, SWP_NOMOVE | SWP_NOZORDER);
  // Laid out explicitly, because a window that already has this size gets no WM_SIZE.
  if (which == StoredDialog::Selection)
    LayoutPageSelectionDialog(dialog);
  else
    LayoutMovePageDialog(dialog);
  SetListControlColumnWidths(d.list, d.desc, d.defaultWidths);
}

// Messages both list dialogs treat alike; true when handled.
bool HandleListDialogMessage(HWND dialog, ListDialog& d, StoredDialog which, UINT message, WPARAM wParam,
                             LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      DrawPageListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &d.desc, nullptr, d.marks ? 1 : 0);
      return true;
    case WM_GETMINMAXINFO: {
      MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // Until InitListDialog has measured the window the size is zero, and the system's own limits
      // stand.
      if (d.templateSize.cx > 0) {
        POINT size;
        GetMinTrackSizeFromRect(dialog, 0, 0, d.templateSize.cx + d.extraWidth, d.templateSize.cy, &size);
        info->ptMinTrackSize = size;
      }
      return true;
    }
    case WM_SIZE:
      if (which == StoredDialog::Selection)
        LayoutPageSelectionDialog(dialog);
      else
        LayoutMovePageDialog(dialog);
      return true;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == (kDefaultSizeItem & 0xFFF0) && LOWORD(wParam) == kDefaultSizeItem) {
        RestoreDefaultSize(dialog, d, which);
        return true;
      }
      // Other system commands are left unhandled, so that moving, sizing and closing keep working.
      return false;
    default:
      return false;
  }
}

void OnSelectionRow(HWND dialog, LPARAM row) { OnPageListChoice(dialog, row); }

void OnMoveRow(HWND, LPARAM row) {
  // Rows beyond the stored pages are refused with a beep. Such a row exists while the current page
  // is a new one, and a page not yet stored cannot be swapped. Row 0 is page 1.
  if (row >= 0 && row < Pages().pageCount)
    PageChoice().moveTarget = static_cast<int>(row) + 1;
  else
    MessageBeep(0);
}

// The insert dialog's working copy of the count and its guard against its own edit updates.
struct InsertDialog {
  int count = 1;
  bool showing = false;
};

InsertDialog& Insert() {
  static InsertDialog d;
  return d;
}

void ShowInsertCount(HWND dialog) {
  char text[64];
  // ParseInsertCount can read this form back: it skips the leading blanks and stops at the first
  // character after the digits.
  snprintf(text, sizeof text, "%3i %s", Insert().count, PageStates().page);
  // Setting the text makes the edit control send EN_CHANGE before the call returns. The flag keeps
  // the dialog from parsing its own output.
  Insert().showing = true;
  SetDlgItemTextA(dialog, kInsertCountEdit, text);
  Insert().showing = false;
}

}  // namespace

// The values outlive the dialogs: the Run functions read them after the window is gone, and the
// last insert count is offered next time.
PageDialogValues& PageChoice() {
  static PageDialogValues values;
  return values;
}

int PageListSize() {
  const int count = Pages().pageCount;
  // A current page just past the end is a new page and gets its own row. With 12 pages and current
  // page 13 the list has 13 rows; with current page 5 it has 12.
  return CurrentPlanPage() == count + 1 ? count + 1 : count;
}

int FreePlanPages() { return PlanPageLimit() - Pages().pageCount; }

int ParseInsertCount(const char* text, int freePages, bool* cut) {
  *cut = false;
  while (text && (*text == ' ' || *text == '\t')) ++text;
  // A text without a leading number gives -1, which the caller takes as nothing to change.
  if (!text || !isdigit(static_cast<unsigned char>(*text))) return -1;
  long value = 0;
  // Stops soon after the value passes ten times the page limit, so a long row of digits cannot
  // overflow. With a limit of 200, "99999" ends at 9999 and is then cut to the free pages.
  for (; isdigit(static_cast<unsigned char>(*text)) && value <= PlanPageLimit() * 10; ++text) value = value * 10 + (*text - '0');
  if (value > freePages) {
    *cut = true;
    value = freePages;
  }
  return static_cast<int>(value);
}

INT_PTR CALLBACK PageSelectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ListDialog& d = Selection();
  // Drawing, sizing and the default-size command are dealt with here, so the switch below sees
  // only what is particular to this dialog.
  if (HandleListDialogMessage(dialog, d, StoredDialog::Selection, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitListDialog(dialog, d, StoredDialog::Selection);
      // Needs the list made by InitListDialog, because it also fills the rows.
      UpdatePageSelectionButtons(dialog);
      LayoutPageSelectionDialog(dialog);
      // The tip set is static and still holds data from the previous opening, so it is cleared
      // before tips are attached.
      memset(&d.tips, 0, sizeof d.tips);
      SetToolTipWindow(&d.tips, dialog, kPreviousPageButton, 15004, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&d.tips, dialog, kNextPageButton, 15005, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&d.tips, dialog, kNewPageButton, 15003, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      ListControlNotifySimple(dialog, static_cast<int>(nm->idFrom), nm, &d.desc, OnSelectionRow, 1);
      return TRUE;
    }
    case WM_SETCURSOR:
      CallToolTipWindow(&d.tips, dialog, wParam, lParam);
      // Returning FALSE lets the system go on and set the cursor itself.
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.tips, dialog);
      return TRUE;
    case WM_HELP: {
      char file[MAX_PATH] = {0};
      SetSystemHelpName("Register", file, sizeof file);
      HtmlHelpA(dialog, file, HH_HELP_CONTEXT, kHelpTopic);
      return TRUE;
    }
    case WM_COMMAND:
      CloseToolTipWindow(&d.tips, dialog);
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kNewPageButton:
          // A new page can be asked for only while the current page is a stored one. PageListSize
          // is then the page count, so 12 pages give page 13; from page 13 itself the button only
          // beeps.
          if (Pages().pageCount >= CurrentPlanPage()) {
            PageChoice().chosenPage = PageListSize() + 1;
            EndDialog(dialog, 1);
          } else {
            MessageBeep(0);
          }
          return TRUE;
        case kCollectTitlesButton:
          CollectAllPageTitles(dialog, 1);
          // The row count is unchanged, so repainting is enough to show the collected titles.
          if (d.list) InvalidateRect(d.list, nullptr, TRUE);
          return TRUE;
        case kInsertPagesButton:
          // Only an operation that reports success refreshes the dialog, since the page count and
          // current page may then differ.
          if (InsertPlanPages(dialog)) UpdatePageSelectionButtons(dialog);
          return TRUE;
        case kDeletePageButton:
          if (DeletePlanPage(dialog)) UpdatePageSelectionButtons(dialog);
          return TRUE;
        case kMovePageButton:
          if (MovePlanPage(dialog)) UpdatePageSelectionButtons(dialog);
          return TRUE;
        case kPreviousPageButton:
        case kNextPageButton:
          GoToAdjacentPlanPage(LOWORD(wParam) == kNextPageButton ? 1 : 0);
          // The current page may have changed, so the chosen page, button states and selected row
          // are all taken afresh.
          UpdatePageSelectionButtons(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      DestroyToolTipWindow(&d.tips, dialog);
      // Done on destruction, so widths and rectangle are kept whichever way the dialog was closed.
      CloseListDialog(dialog, d, StoredDialog::Selection);
      return TRUE;
    default:
      return FALSE;
  }
}

int RunPageSelectionDialog(HWND owner, int currentPage, int* chosen) {
  PageChoice().chosenPage = currentPage;
  INT_PTR r = DialogBoxParamA(Module().resources, "LapKijelolBox", owner, PageSelectionDialogProc, 0);
  // Cancel gives 0 and a dialog that could not be created gives -1; either way *chosen stays
  // untouched.
  if (r != 1) return 0;
  if (chosen) *chosen = PageChoice().chosenPage;
  return 1;
}

int RunInsertCountDialog(HWND owner, int* count) {
  INT_PTR r = DialogBoxParamA(Module().resources, "LapBeszurBox", owner, InsertPagesDlgProc, 0);
  if (r != 1) return 0;
  if (count) *count = PageChoice().insertCount;
  return 1;
}

int RunMoveTargetDialog(HWND owner, int currentPage, int* target) {
  // Presetting the current page means that OK without a selection returns that same page as the
  // target.
  PageChoice().moveTarget = currentPage;
  INT_PTR r = DialogBoxParamA(Module().resources, "SLapKijelolBox", owner, MovePageDlgProc, 0);
  if (r != 1) return 0;
  if (target) *target = PageChoice().moveTarget;
  return 1;
}

PageDialogHooks DefaultPageDialogHooks() {
  PageDialogHooks hooks;
  hooks.choosePage = RunPageSelectionDialog;
  hooks.askInsertCount = RunInsertCountDialog;
  hooks.askMoveTarget = RunMoveTargetDialog;
  return hooks;
}

}  // namespace common

using common::PageChoice;
using common::Pages;

void UpdatePageSelectionButtons(HWND dialog) {
  const int count = Pages().pageCount;
  const int current = common::CurrentPlanPage();
  // Resets the choice to the current page on every refresh, so a row picked before an insertion,
  // deletion or swap does not survive it.
  PageChoice().chosenPage = current;
  common::Enable(dialog, common::kNewPageButton,
                 count < common::PlanPageLimit() && common::EditAllowed() && count >= current);
  common::Enable(dialog, common::kCollectTitlesButton, count > 0);
  common::Enable(dialog, common::kInsertPagesButton, count > 0);
  common::Enable(dialog, common::kDeletePageButton, count > 0);
  // A swap needs two pages, while the operations above need one.
  common::Enable(dialog, common::kMovePageButton, count >= 2);
  common::Enable(dialog, common::kPreviousPageButton, PageChoice().chosenPage > 1);
  // The step forward may go one past the last stored page, onto a new one: with 12 pages it is
  // enabled on page 12 and disabled on page 13.
  common::Enable(dialog, common::kNextPageButton, current < common::PlanPageLimit() && count >= current);
  common::FillPageList(common::Selection());
}

void OnPageListChoice(HWND, LPARAM row) {
  // The row of a page not yet stored is ignored without a beep, and the previous choice remains.
  if (row >= 0 && row < Pages().pageCount) PageChoice().chosenPage = static_cast<int>(row) + 1;
}

void LayoutPageSelectionDialog(HWND dialog) {
  RECT client;
  if (!GetClientRect(dialog, &client)) return;
  const int okTop = common::LayoutOkCancel(dialog, client);
  // The page buttons in a row above OK and Cancel: the plan's operations from the left, the
  // navigation from the right.
  const SIZE b = common::ControlSize(dialog, common::kCollectTitlesButton);
  // The dialog is laid out from the bottom up, each row's top fixing the next, and the list takes
  // what is left. One button's height stands for the whole row.
  const int rowTop = okTop - common::kMargin - b.cy;
  int x = common::kMargin;
  for (int id : {common::kCollectTitlesButton, common::kDeletePageButton, common::kInsertPagesButton,
                 common::kMovePageButton}) {
    const SIZE s = common::ControlSize(dialog, id);
    common::Place(dialog, id, x, rowTop, s.cx, s.cy);
    x += s.cx + common::kMargin;
  }
  int right = client.right - common::kMargin;
  // Placed from the right edge inwards, so the next-page button is outermost and the previous-page
  // button innermost.
  for (int id : {common::kNextPageButton, common::kNewPageButton, common::kPreviousPageButton}) {
    const SIZE s = common::ControlSize(dialog, id);
    right -= s.cx;
    common::Place(dialog, id, right, rowTop, s.cx, s.cy);
    right -= common::kMargin;
  }
  const SIZE t = common::ControlSize(dialog, common::kPageProgressText);
  const int textTop = rowTop - common::kMargin - t.cy;
  common::Place(dialog, common::kPageProgressText, common::kMargin, textTop, client.right - 2 * common::kMargin, t.cy);
  common::LayoutFrameAndList(dialog, client, textTop - common::kMargin);
}

void LayoutMovePageDialog(HWND dialog) {
  RECT client;
  if (!GetClientRect(dialog, &client)) return;
  const int okTop = common::LayoutOkCancel(dialog, client);
  common::LayoutFrameAndList(dialog, client, okTop - common::kMargin);
}

INT_PTR CALLBACK MovePageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  common::ListDialog& d = common::Move();
  if (common::HandleListDialogMessage(dialog, d, common::StoredDialog::Move, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      common::InitListDialog(dialog, d, common::StoredDialog::Move);
      // The list exists only after InitListDialog; before that FillPageList would return without
      // doing anything.
      common::FillPageList(d);
      LayoutMovePageDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      ListControlNotifySimple(dialog, static_cast<int>(nm->idFrom), nm, &d.desc, common::OnMoveRow, 1);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      common::CloseListDialog(dialog, d, common::StoredDialog::Move);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK InsertPagesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  common::InsertDialog& d = common::Insert();
  switch (message) {
    case WM_INITDIALOG: {
      // The kept count, within what can still be inserted.
      const int free = common::FreePlanPages();
      d.count = PageChoice().insertCount;
      if (d.count > free) d.count = free;
      // Raised to 1 only when a page is free. On a full plan the count is cut to 0 and stays
      // there.
      if (d.count < 1 && free >= 1) d.count = 1;
      common::ShowInsertCount(dialog);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The buttons are owner-drawn, and their draw requests are passed on with 1 for up and 2 for
      // down. The timer case below keeps the repetition going.
      if (item->CtlID == common::kInsertCountUp) CheckIncrementButton(item, 1, dialog);
      if (item->CtlID == common::kInsertCountDown) CheckIncrementButton(item, 2, dialog);
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == common::kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          PageChoice().insertCount = d.count;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case common::kInsertCountEdit: {
          // Only changes typed by the user get through; those made by ShowInsertCount are
          // recognised by the flag.
          if (HIWORD(wParam) != EN_CHANGE || d.showing) return TRUE;
          char text[64] = {0};
          GetDlgItemTextA(dialog, common::kInsertCountEdit, text, sizeof text);
          bool cut = false;
          const int value = common::ParseInsertCount(text, common::FreePlanPages(), &cut);
          // An empty or unreadable text leaves the last good count in place, so the field can be
          // cleared while a new number is typed.
          if (value < 0) return TRUE;
          d.count = value;
          // The text is rewritten only when the number was cut, as doing so on every keystroke
          // would disturb typing.
          if (cut) {
            common::ShowInsertCount(dialog);
            MessageBeep(0);
          }
          return TRUE;
        }
        case common::kInsertCountUp:
          // The free pages are asked for on each step, so the count cannot be raised past what the
          // plan can still take.
          if (d.count < common::FreePlanPages()) {
            d.count += 1;
            common::ShowInsertCount(dialog);
          } else {
            MessageBeep(0);
          }
          return TRUE;
        case common::kInsertCountDown:
          if (d.count > 1) {
            d.count -= 1;
            common::ShowInsertCount(dialog);
          } else {
            MessageBeep(0);
          }
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      // Ends a repetition that may still be running when the dialog closes.
      KillTimer(dialog, common::kSpinTimer);
      return TRUE;
    default:
      return FALSE;
  }
}
