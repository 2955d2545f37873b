// The cable move dialog "KabelAthelyezesBox" (command 22028), its list operations and the count
// dialog "Empty_Insert_Box" (see cable_move_dialog.h). Nothing reaches a cable file or a sheet
// before OK (or 1616) is confirmed: every button changes the move table only.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "cables/cable_edit_table.h"
#include "cables/cable_move_dialog.h"
#include "cables/cable_move_table.h"
#include "cables/cable_number_lists.h"
#include "cables/cable_state.h"
#include "common/base/dialog_placement.h"
#include "common/base/dialog_values.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_editors.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kMoveList = 1828, kLetterCombo = 22021;
constexpr int kResetItem = 1006;
constexpr int kRepeatTimer = 32000;
constexpr int kMoveHelp = 158, kInsertHelp = 223;
constexpr char kPositions[] = "Dialog-Positions";
constexpr char kKeyX[] = "CableSets.Point.X";
constexpr char kKeyY[] = "CableSets.Point.Y";

// What the dialog keeps for the module run: its remembered point, the point and column widths of
// its first opening (the system menu's reset) and the drag of the list.
struct MoveDialogState {
  // Makes ReadRememberedPoint go to the user ini on the first opening only; later openings take x
  // and y as WM_MOVE left them.
  bool read = false;
  int x = kUnsetWindowPosition, y = kUnsetWindowPosition;
  // The point as last read from or written to the user ini. It is handed to WriteUserIniInt beside
  // the current point when the dialog closes, and then set equal to it.
  int storedX = kUnsetWindowPosition, storedY = kUnsetWindowPosition;
  bool measured = false;
  int firstX = kUnsetWindowPosition, firstY = kUnsetWindowPosition;
  int32_t defaults[kListMaxColumns] = {};
  bool dragging = false;
  ToolTipSet tips{};
};
MoveDialogState& M() {
  static MoveDialogState state;
  return state;
}

// Gives the current cable if it can be worked on, else 0. The range is tested before the table is
// asked, so a CurrentCable outside 1..kMoveCables does not reach MoveCableExists. Callers must
// treat 0 as "no cable", since the move arrays are indexed from 1.
int UsableCurrentCable() {
  const int k = CableWork().CurrentCable;
  return k >= 1 && k <= kMoveCables && MoveCableExists(k) ? k : 0;
}

bool RowSelected(HWND list, int row) {
  return list && (ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

// The list's current row becomes `row`: selected alone, focused, shown; then the panel.
void FocusRow(HWND dialog, int row) {
  CableMoveViewState& v = CableMoveView();
  const int rows = MoveTable().RowCount;
  // The upper bound is applied first: with no rows at all, row becomes -1 here and 0 in the next
  // step, so current_item does not go negative.
  if (row >= rows) row = rows - 1;
  if (row < 0) row = 0;
  v.desc.current_item = row;
  if (v.list) {
    ListControlSetSingleSelection(v.list, &v.desc, row, 1);
    ListControlShowSelected(v.list, &v.desc);
    RedrawListVisibleItems(v.list);
  }
  ShowCableMoveState(dialog);
}

void RedrawList() {
  if (HWND list = CableMoveView().list) RedrawListVisibleItems(list);
}

// The cable number list of the mark dialogs chooses the new number (its rows kept for the move
// list): the chosen cable index, 0 for none.
int ChooseNewCableNumber(HWND dialog) {
  if (ShowCableNumberList(dialog, 1) != 1) return 0;
  return CableWork().CurrentCable;
}

// Another field is loaded into the dialog (1616), the plan of this one committed or dropped.
void WorkOnAnotherField(HWND dialog) {
  CableEditState& w = CableWork();
  // 2 is Windows' IDCANCEL and leaves everything as it is; 6 is IDYES and commits the plan, after
  // which the same field is loaded afresh. With another answer a new field is asked for, and
  // leaving that choice without a field keeps the present plan in the dialog.
  const int answer = AskCableMoveChanges(dialog);
  if (answer == 2) return;
  if (answer == 6) {
    ResolveCableMoveConflicts();
    CommitCableMoves(dialog);
  } else {
    const int field = SelectFieldDialog(dialog, 1, 1, w.CableField);
    if (field < 1) return;
    ResolveCableMoveConflicts();
    w.CableField = field;
    // The base is one below the field's first number, so that base plus a cable index from 1 gives
    // the visible number: with a first number of 101 the base is 100 and cable 3 is shown as 103.
    // It has to change together with CableField.
    w.CableNumberBase = FirstCableNumber(field) - 1;
  }
  // The table must be loaded before the move table is set up and the list filled, the same order
  // as on the first opening. After a commit this also replaces the old plan with the positions
  // just saved.
  LoadPlaceCableTable(w.CableField);
  InitCableMoveTable();
  CableMoveViewState& v = CableMoveView();
  FillCableMoveList(v.list, &v.desc, dialog);
  ShowCableFieldName(dialog);
  ShowCableMoveState(dialog);
}

// Combo item b stands for sequence b + 1, so item 0 stores 1 and item 62 stores 63. CB_GETCURSEL
// gives -1 without a selection, which ends in the beep. When a cable goes to another field, the
// commit accepts wishes of 1 to 62 only; a 63 there gets the first free letter instead.
void ChooseLetter(HWND dialog) {
  const int k = UsableCurrentCable();
  const int b = static_cast<int>(SendDlgItemMessageA(dialog, kLetterCombo, CB_GETCURSEL, 0, 0));
  if (!k || b < 0 || b > 62) {
    MessageBeep(0);
    return;
  }
  MoveTable().MoveSequence[k] = static_cast<uint8_t>(b + 1);
  ResolveCableMoveConflicts();
  RedrawList();
  ShowCableMoveState(dialog);
}

void ChooseNumber(HWND dialog) {
  const int c = UsableCurrentCable();
  if (!c) return;
  const int n = ChooseNewCableNumber(dialog);
  // Put back before the result is looked at, because a cancelled number list may have changed
  // CurrentCable too.
  CableWork().CurrentCable = c;
  if (n < 1) return;
  SetCableMovePosition(c, n);
  ResolveCableMoveConflicts();
  UpdateHighestCablePosition();
  // The row is read back from the table after the conflict pass, not taken from n. Positions count
  // from 1 and rows from 0: position 40 in a list of 30 rows is row 39, so 39 - 30 + 1 = 10 rows
  // are appended before the row can be focused.
  const int row = MoveTable().MovePosition[c] - 1;
  if (row >= MoveTable().RowCount) AppendCableMoveRows(row - MoveTable().RowCount + 1);
  FocusRow(dialog, row);
}

// The current cable gets the field even if its row is not selected, and the selected rows get it
// as well. Without a current cable the field choice starts from 0. No conflict pass runs here; the
// one before the commit covers it.
void ChooseTargetField(HWND dialog) {
  const int k = UsableCurrentCable();
  const int field = SelectFieldDialog(dialog, 1, 1, k ? MoveTable().MoveField[k] : 0);
  if (field < 1) return;
  if (k) MoveTable().MoveField[k] = static_cast<uint8_t>(field);
  SetMoveFieldOfSelectedRows(field);
  ShowCableMoveState(dialog);
}

// A negative message number means that the check has nothing to tell.
void ShowCheckMessage(HWND dialog, int message) {
  if (message >= 0) StrovanBoxQuestion(dialog, Resources(), message, "", 64, 0);
}

void OnCommand(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK: {
      // Only a cancelled question keeps the dialog open. The other answers all go on to
      // CommitCableMoves, which returns without touching a file unless MoveConfirmed is set.
      if (AskCableMoveChanges(dialog) == 2) return;
      ResolveCableMoveConflicts();
      CommitCableMoves(dialog);
      EndDialog(dialog, 1);
      return;
    }
    case IDCANCEL: EndDialog(dialog, 0); return;
    case 1515: InsertEmptyCablePositions(dialog); return;
    case 1615: RemoveEmptyCablePositions(); return;
    case 1616: WorkOnAnotherField(dialog); return;
    case 1849: StepCurrentCablePosition(dialog, 1); return;
    case 1850: StepCurrentCablePosition(dialog, -1); return;
    case kLetterCombo:
      if (code == CBN_SELCHANGE) ChooseLetter(dialog);
      return;
    case 22027:
      RestoreSelectedCableRows();
      // Restored cables go back to places that others may have been given meanwhile, so the
      // conflicts are resolved before the panel, the highest position and the rows are brought up
      // to date.
      ResolveCableMoveConflicts();
      ShowCableMoveState(dialog);
      UpdateHighestCablePosition();
      RedrawList();
      return;
    case 22032: ChooseNumber(dialog); return;
    case 23004: ChooseTargetField(dialog); return;
    case 23005: ShowCheckMessage(dialog, MoveTable().PositionCheckMessage); return;
    case 23006: ShowCheckMessage(dialog, MoveTable().SequenceCheckMessage); return;
    default: return;
  }
}

void ReadRememberedPoint() {
  MoveDialogState& m = M();
  if (m.read) return;
  m.read = true;
  auto read = [](const char* key, int low, int high) {
    int32_t value = kUnsetWindowPosition, fallback = kUnsetWindowPosition;
    ReadUserIniInt(kPositions, key, &value, &fallback, low, high);
    return static_cast<int>(value);
  };
  // The lower limit is the left edge of the virtual screen, which is negative when a monitor
  // stands to the left of the primary one, so a point on that monitor stays valid.
  m.x = m.storedX = read(kKeyX, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXMAXTRACK));
  m.y = m.storedY = read(kKeyY, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYMAXTRACK));
}

void InitDialog(HWND dialog) {
  MoveDialogState& m = M();
  CableMoveViewState& v = CableMoveView();
  ListControlDesc& desc = CableMoveListDesc();
  ReadRememberedPoint();
  // Must run before the dialog is moved to its remembered point and the columns are set up;
  // otherwise the system menu's reset would return to the user's own layout instead of the initial
  // one.
  if (!m.measured) {
    m.measured = true;
    GetWindowTopLeft(dialog, &m.firstX, &m.firstY);
    memcpy(m.defaults, desc.saved_widths, sizeof m.defaults);
  }
  SetDlgSysMenu(dialog);
  MoveDialogToSavedPoint(dialog, m.x, m.y);
  for (int b = 0; b <= 62; ++b) {
    char letter[8] = {0};
    NumberToLetterCode(b, b < 62 ? 1 : 0, letter, sizeof letter);
    SendDlgItemMessageA(dialog, kLetterCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(letter));
  }
  SendDlgItemMessageA(dialog, kLetterCombo, CB_SETCURSEL, 0, 0);
  v.dialog = dialog;
  v.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  // Works on the cable table that OpenCableMoveDialog loaded before it opened the dialog, and has
  // to come before the list is filled.
  InitCableMoveTable();
  FillCableMoveList(v.list, &desc, dialog);
  m.dragging = false;
  if (const Ond* ond = common::Module().ond) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
  ShowCableFieldName(dialog);
  SetBmpBackColor(dialog, v.check);
  // The state outlives the dialog while the tooltip window is destroyed with it, so each opening
  // starts with an empty set.
  memset(&m.tips, 0, sizeof m.tips);
  SetModulRc(Resources());
  const struct {
    int control, text;
  } tips[] = {{23004, 4630}, {1616, 4803}, {22032, 4628}, {22027, 4639}};
  for (const auto& t : tips) SetToolTipWindow(&m.tips, dialog, t.control, t.text, TOOLTIP_SOURCE_MODULE);
  ShowCableMoveState(dialog);
}

// The drag flag is cleared first, so that messages arriving during the drop no longer count as
// part of a drag. A negative target means that there is no row to drop on, and the plan stays as
// it is.
void EndRowDrag(HWND dialog) {
  M().dragging = false;
  const int target = ListControlDragEnd();
  if (target >= 0) DropSelectedCableRows(dialog, target);
}

// ---- "Empty_Insert_Box" ----

constexpr int kCountCombo = 32110, kUpButton = 32210, kDownButton = 32310;

struct InsertBoxState {
  int free = 0;
  int value = 1;
};
InsertBoxState& B() {
  static InsertBoxState state;
  return state;
}

// "db......" (pieces), replaced by the shared text once per module run.
const char* PiecesText() {
  static char text[10] = "db......";
  static bool loaded = false;
  if (!loaded) {
    // Set before the text is fetched: if the shared text is missing or empty, the built-in one
    // stays and no further attempt is made. Longer shared texts are cut to nine characters by the
    // buffer.
    loaded = true;
    char shared[10] = {0};
    if (VrSysString(195, shared, sizeof shared) > 0 && shared[0]) snprintf(text, sizeof text, "%s", shared);
  }
  return text;
}

void ShowInsertValue(HWND dialog, int value) {
  InsertBoxState& b = B();
  b.value = value;
  char text[40];
  snprintf(text, sizeof text, "%i %s", value, PiecesText());
  SetDlgItemTextA(dialog, kCountCombo, text);
  EnableSpinButtonsByRange(dialog, kUpButton, kDownButton, 1, b.free, value);
}

// atoi stops at the first character that is no digit, so the number is read back from a text with
// its unit: "15 db" gives 15. An empty text or one that starts with letters gives 0, which callers
// handle as below 1.
int TypedInsertCount(HWND dialog) {
  char text[40] = {0};
  GetDlgItemTextA(dialog, kCountCombo, text, sizeof text);
  return atoi(text);
}

// A wished count clamped into 1..free, with a beep below 1 and at or above free.
int ClampInsertCount(int value) {
  const int free = B().free;
  if (value < 1) {
    MessageBeep(0);
    return 1;
  }
  if (value >= free) {
    MessageBeep(0);
    return free;
  }
  return value;
}

void InitInsertBox(HWND dialog) {
  InsertBoxState& b = B();
  CenterWindowOverWindow(GetParent(dialog), dialog, TRUE);
  // The number of rows that can still be added before the list reaches kMoveCables. It is the
  // upper limit for everything the box offers or accepts.
  b.free = kMoveCables - MoveTable().RowCount;
  char text[256] = {0};
  if (LoadStringA(Resources(), 448, text, sizeof text) > 0) SetWindowTextA(dialog, text);
  text[0] = 0;
  if (LoadStringA(Resources(), 449, text, sizeof text) > 0) SetDlgItemTextA(dialog, 32120, text);
  // The combo offers steps of 5 up to 100 and the six buttons stand for 5 to 30, both limited by
  // the free rows: with 23 free the combo lists 5, 10, 15 and 20, and the buttons for 25 and 30
  // are disabled.
  for (int n = 5; n <= 100 && n <= b.free; n += 5) {
    snprintf(text, sizeof text, "%i %s", n, PiecesText());
    SendDlgItemMessageA(dialog, kCountCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  for (int i = 0; i < 6; ++i)
    if (HWND button = GetDlgItem(dialog, 32101 + i)) EnableWindow(button, 5 * (i + 1) <= b.free ? TRUE : FALSE);
  // The count confirmed last time is offered again, brought into the range that is free now.
  const int count = MoveTable().InsertCount;
  ShowInsertValue(dialog, count < 1 ? 1 : count > b.free ? b.free : count);
}

// Enter confirms without taking the focus from the combo, so a number that was not clamped on
// CBN_KILLFOCUS can arrive here. Below 1 the user may correct it or give up. Above the free rows,
// answer 6 takes all that are free, 2 closes the box, and any other answer leaves it open for a
// correction.
void ConfirmInsertCount(HWND dialog) {
  const int free = B().free;
  int n = TypedInsertCount(dialog);
  if (n < 1) {
    if (StrovanBoxQuestion(dialog, Resources(), 450, "", 16, 1) == 2) EndDialog(dialog, 0);
    return;
  }
  if (n > free) {
    char text[16];
    snprintf(text, sizeof text, "%i", free);
    const int answer = StrovanBoxQuestion(dialog, Resources(), 451, text, 16, 3);
    if (answer == 2) EndDialog(dialog, 0);
    if (answer != 6) return;
    n = free;
  }
  MoveTable().InsertCount = n;
  EndDialog(dialog, 1);
}

}  // namespace

// Field, number base and cable table must be set before DialogBoxParamA, because WM_INITDIALOG
// already builds the move table from them. The call returns after the dialog has closed, so the
// check bitmap lives as long as the rows that are drawn with it and can be deleted right after.
void OpenCableMoveDialog() {
  CableMoveViewState& v = CableMoveView();
  v.check = LoadBitmapA(Resources(), "Check");
  v.checkSide = 0;
  BITMAP size;
  if (v.check && GetObjectA(v.check, sizeof size, &size)) v.checkSide = size.bmHeight;
  CableEditState& w = CableWork();
  w.CableField = CurrentField();
  w.CableNumberBase = FirstCableNumber(w.CableField) - 1;
  LoadPlaceCableTable(w.CableField);
  DialogBoxParamA(Resources(), "KabelAthelyezesBox", MainWindow(), CableMoveDlgProc, 0);
  if (v.check) DeleteObject(v.check);
  v.check = nullptr;
}

void StepCurrentCablePosition(HWND dialog, int step) {
  const int k = UsableCurrentCable();
  if (!k) return;
  CableMoveTable& t = MoveTable();
  SetCableMovePosition(k, t.MovePosition[k] + step);
  ResolveCableMoveConflicts();
  UpdateHighestCablePosition();
  // The focus follows the cable by one row. Stepping down from the last of 10 rows asks for row
  // 10, so one row is appended first; stepping up from row 0 gives -1, which FocusRow turns back
  // into 0.
  int row = CableMoveView().desc.current_item + step;
  if (row >= t.RowCount) AppendCableMoveRows(1);
  FocusRow(dialog, row);
}

// Moves the selected cables as a block by the distance from the current cable's row to the target
// row, so the gaps between them are kept: with rows 2 and 4 selected, the current cable in row 4
// and target 9, the offset is 5 and they land in rows 7 and 9. Selected rows without a cable are
// left out.
void DropSelectedCableRows(HWND dialog, int target) {
  const int k = UsableCurrentCable();
  CableMoveTable& t = MoveTable();
  if (!k || target < 0 || target >= t.RowCount || target == t.MovePosition[k] - 1) return;
  HWND list = CableMoveView().list;
  static int rows[kMoveCables], cables[kMoveCables];
  bool marked[kMoveCables] = {};
  int n = 0;
  for (int j = 0; j < t.RowCount; ++j) {
    if (!RowSelected(list, j)) continue;
    const int c = CableAtRow(j);
    if (!c) continue;
    rows[n] = j;
    cables[n++] = c;
    marked[j] = true;
  }
  if (!n) return;
  int d = target - (t.MovePosition[k] - 1);
  if (!d) return;
  const int first = rows[0], last = rows[n - 1];
  // The offset is shortened for the whole block, not for single cables, so that its shape survives
  // at the ends: rows 1 and 4 dragged by -4 would put the first at -3, so the offset becomes -1
  // and they land in rows 0 and 3.
  if (first + d < 0) d = -first;
  else if (last + d > kMoveCables - 1) d = kMoveCables - 1 - last;
  // The cable farthest in the direction of the move goes first, so a row is vacated before the
  // next selected cable enters it: rows 2 and 3 moved by 1 go 3 to 4, then 2 to 3.
  if (d > 0)
    for (int i = n - 1; i >= 0; --i) MoveCableToPosition(cables[i], rows[i] + d);
  else
    for (int i = 0; i < n; ++i) MoveCableToPosition(cables[i], rows[i] + d);
  ResolveCableMoveConflicts();
  UpdateHighestCablePosition();
  // The current row is where the current cable landed: the target, unless the offset was
  // shortened at an end of the list.
  CableMoveViewState& v = CableMoveView();
  v.desc.current_item = t.MovePosition[k] - 1;
  if (list) {
    for (int j = 0; j < t.RowCount; ++j) {
      // Row j is selected if the row it was filled from, j - d, was marked. The limits keep j - d
      // inside the array for rows nearer to an end than the offset.
      const bool select = j - d >= 0 && j - d < kMoveCables && marked[j - d];
      ListView_SetItemState(list, j, select ? LVIS_SELECTED : 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    ListView_SetItemState(list, v.desc.current_item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListControlShowSelected(list, &v.desc);
    RedrawListVisibleItems(list);
  }
  ShowCableMoveState(dialog);
}

// Changes the table only; the caller has to resolve the conflicts and redraw afterwards. Without a
// list no row counts as selected and nothing is restored.
void RestoreSelectedCableRows() {
  HWND list = CableMoveView().list;
  const CableMoveTable& t = MoveTable();
  // The cables are noted first: each restore changes what the later rows show.
  static int cables[kMoveCables];
  int n = 0;
  for (int j = 0; j < t.RowCount; ++j)
    if (RowSelected(list, j))
      if (const int c = CableAtRow(j)) cables[n++] = c;
  for (int i = 0; i < n; ++i) RestoreCableMoveEntry(cables[i]);
}

void RemoveEmptyCablePositions() {
  CableMoveViewState& v = CableMoveView();
  CableMoveTable& t = MoveTable();
  if (!v.list) return;
  int closed = 0;
  // From the bottom up, because closing a gap moves the later cables up while the list's selection
  // stays on its rows. With empty rows 3 and 6 selected, position 7 is closed first and then
  // position 4; the other way round, row 6 would already show what had been in row 7.
  for (int j = t.RowCount - 1; j >= 0; --j) {
    if (!RowSelected(v.list, j) || CableAtRow(j)) continue;
    ClosePositionGap(j + 1);
    ++closed;
  }
  if (!closed) return;
  // At most as many rows go as gaps were closed, and the list does not shrink below
  // LastCableIndex. RowCount and the list's item_count must stay equal, so they change in one
  // step.
  for (int i = 0; i < closed && t.RowCount > t.LastCableIndex; ++i) {
    ListView_DeleteItem(v.list, t.RowCount - 1);
    v.desc.item_count = --t.RowCount;
  }
  if (v.desc.current_item >= t.RowCount) v.desc.current_item = t.RowCount - 1;
  ListControlSetSingleSelection(v.list, &v.desc, v.desc.current_item, 1);
  UpdateHighestCablePosition();
  RedrawListVisibleItems(v.list);
  ListControlShowSelected(v.list, &v.desc);
}

void InsertEmptyCablePositions(HWND dialog) {
  CableMoveTable& t = MoveTable();
  // The count is tested as well as the result: with no free rows the user can accept a count of 0,
  // and the box still ends with 1.
  if (DialogBoxParamA(Resources(), "Empty_Insert_Box", dialog, EmptyInsertDlgProc, 0) != 1 || t.InsertCount < 1) return;
  // Cables bound for another field are passed over, since their position is an entry in the target
  // field's table. With row 3 selected and 5 rows to insert, the cable at position 4 goes to 9 and
  // the one at position 3 stays. All shifted cables move by the same amount, so no two of them
  // meet and no conflict pass is needed.
  for (int k = 1; k <= kMoveCables; ++k)
    if (MoveCableExists(k) && MoveCableStays(k) && t.MovePosition[k] - 1 >= t.SelectedRow)
      t.MovePosition[k] = static_cast<int16_t>(t.MovePosition[k] + t.InsertCount);
  UpdateHighestCablePosition();
  if (t.RowCount < t.HighestPosition) AppendCableMoveRows(t.HighestPosition - t.RowCount);
  FocusRow(dialog, CableMoveView().desc.current_item + t.InsertCount);
}

INT_PTR CALLBACK CableMoveDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MoveDialogState& m = M();
  CableMoveViewState& v = CableMoveView();
  switch (message) {
    case WM_INITDIALOG: InitDialog(dialog); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kMoveList) return FALSE;
      // Ctrl+A is handled before the general list notification and ends the message there.
      if (ListControlCtrlA(kMoveList, nm, v.list, &v.desc, 1)) return TRUE;
      // A true result starts the row drag. From then on the dialog's own mouse messages move it,
      // and releasing either button drops the rows.
      if (ListControlNotify(dialog, kMoveList, nm, &v.desc, CableMoveRowSelected, nullptr, nullptr,
                            CableMoveListDoubleClick, nullptr, UsableCurrentCable() != 0))
        m.dragging = true;
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (m.dragging) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (m.dragging) EndRowDrag(dialog);
      return FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      switch (static_cast<int>(item->CtlID)) {
        case kMoveList: DrawCableMoveRow(item, v.list, &v.desc); return TRUE;
        case 1849: CheckIncrementButton(item, 1, dialog); return TRUE;
        case 1850: CheckIncrementButton(item, 2, dialog); return TRUE;
        case kLetterCombo: DrawCableSequenceItem(item); return TRUE;
        default: return FALSE;
      }
    }
    case WM_TIMER:
      if (wParam == kRepeatTimer) IncrementButtonTimer(0, dialog);
      else if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&m.tips, dialog);
      return TRUE;
    case WM_SETCURSOR: CallToolTipWindow(&m.tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&m.tips, dialog); return FALSE;
    case WM_MOVE: GetWindowTopLeft(dialog, &m.x, &m.y); return FALSE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kMoveHelp); return TRUE;
    case WM_SYSCOMMAND:
      // Other system commands must return FALSE, or the dialog could no longer be moved or closed
      // from its title bar.
      if (LOWORD(wParam) != kResetItem) return FALSE;
      MoveDialogToSavedPoint(dialog, m.firstX, m.firstY);
      SetListControlColumnWidths(v.list, v.desc, m.defaults);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&m.tips, dialog);
      // The list is closed while the dialog's controls still exist. The stored point is updated
      // only after both ini writes, which need the old value beside the new one.
      CloseListControl(&v.list, &v.desc, kUserListIni);
      KillTimer(dialog, kRepeatTimer);
      WriteUserIniInt(kPositions, kKeyX, m.storedX, m.x);
      WriteUserIniInt(kPositions, kKeyY, m.storedY, m.y);
      m.storedX = m.x;
      m.storedY = m.y;
      m.dragging = false;
      v.dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK EmptyInsertDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitInsertBox(dialog); return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= 32101 && id <= 32106) {
        // The button's number gives the count: 32103 stands for 5 * 3 = 15.
        ShowInsertValue(dialog, ClampInsertCount(5 * (id - 32100)));
      } else if (id == kUpButton || id == kDownButton) {
        // Steps from the text as it stands, so a number just typed counts even if it has not been
        // taken over yet.
        ShowInsertValue(dialog, ClampInsertCount(TypedInsertCount(dialog) + (id == kUpButton ? 1 : -1)));
      } else if (id == kCountCombo && HIWORD(wParam) == CBN_KILLFOCUS) {
        // Leaving the combo rewrites a typed entry with its unit and inside the allowed range, so
        // "7" becomes 7 followed by the pieces text.
        ShowInsertValue(dialog, ClampInsertCount(TypedInsertCount(dialog)));
      } else if (id == IDOK) {
        ConfirmInsertCount(dialog);
      } else if (id == IDCANCEL) {
        EndDialog(dialog, 0);
      } else if (id == 2082) {
        HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kInsertHelp);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kUpButton) CheckIncrementButton(item, 1, dialog);
      else if (static_cast<int>(item->CtlID) == kDownButton) CheckIncrementButton(item, 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kRepeatTimer) IncrementButtonTimer(0, dialog);
      return TRUE;
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kInsertHelp); return TRUE;
    case WM_DESTROY: KillTimer(dialog, kRepeatTimer); return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
