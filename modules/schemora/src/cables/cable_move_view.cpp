// The move list of the cable move dialog, its painters and the panel of the current cable (see
// cable_move_dialog.h). The list's rows are fixed items 0..n-1 whose item data is their row
// index: what a row shows follows the move table, the rows themselves are never reordered.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>

#include "cables/cable_list_kit.h"
#include "cables/cable_move_dialog.h"
#include "cables/cable_move_table.h"
#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

constexpr int kMoveList = 1828, kLetterCombo = 22021;
constexpr int kColumns = 13, kFirstTitle = 4780;
constexpr int kOldNumberColumn = 10, kFieldColumn = 12;

bool ValidCable(int k) { return k >= 1 && k <= kMoveCables; }

// The current cable when it exists, else 0.
int UsableCurrentCable() {
  const int k = CableWork().CurrentCable;
  return ValidCable(k) && MoveCableExists(k) ? k : 0;
}

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

std::string LetterText(int number, int upper) {
  char text[8] = {0};
  NumberToLetterCode(number, upper, text, sizeof text);
  return text;
}

// Field numbers 1..255 lie at 0..254 of the id table; any other number gives an empty text.
void FieldIdText(int field, char* out, size_t size) {
  out[0] = 0;
  if (field >= 1 && field <= 255) CopyText(out, static_cast<int>(size), common::Stores().fieldTable.field_ids[field - 1], 17);
}

// Inserts row r of the list (text by callback, item data r or the placeholder's): the list result.
int InsertMoveRow(HWND list, int r, LPARAM data) {
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = r;
  item.pszText = LPSTR_TEXTCALLBACKA;
  item.lParam = data;
  return static_cast<int>(ListView_InsertItem(list, &item));
}

// Gives column 0 a fixed text in place of the callback: with number base 100, row 4 reads "105.".
void SetEmptyRowNumber(HWND list, int r) {
  char text[16];
  snprintf(text, sizeof text, "%i.", CableWork().CableNumberBase + r + 1);
  ListView_SetItemText(list, r, 0, text);
}

}  // namespace

CableMoveViewState& CableMoveView() {
  static CableMoveViewState state;
  return state;
}

ListControlDesc& CableMoveListDesc() {
  ListControlDesc& d = CableMoveView().desc;
  // A column count of 0 marks the descriptor as not yet made; later calls return the same object
  // with its present item counts.
  if (!d.column_count) {
    static const int32_t widths[kColumns] = {44, 20, 90, 110, 110, 30, 70, 70, 70, 80, 60, 44, 70};
    static const int32_t aligns[kColumns] = {2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    d = MakeCableListDesc("KabelList", kMoveList, kColumns, kFirstTitle, widths, aligns);
  }
  return d;
}

void FillCableMoveList(HWND list, ListControlDesc* desc, HWND dialog) {
  if (!list || !desc) return;
  CableMoveTable& t = MoveTable();
  FillCableMoveRows();
  ListView_DeleteAllItems(list);
  desc->item_count = desc->current_item = 0;
  const int rows = t.RowCount;
  // FillCableMoveRows has set the full count; it is kept in rows and counted up again with each
  // inserted row, so RowCount and item_count agree with the list even if an insert fails.
  t.RowCount = 0;
  int first = -1;
  for (int r = 0; r < rows; ++r) {
    if (InsertMoveRow(list, r, r) < 0) {
      // The rows made so far stay; the cables beyond them are not listed.
      memset(t.RowCable + r, 0, sizeof(t.RowCable[0]) * static_cast<size_t>(kMoveCables - r));
      break;
    }
    t.RowCount = ++desc->item_count;
    if (t.RowCable[r]) {
      if (first < 0) first = desc->current_item = r;
      FillPlaceCableListRow(list, 1, r, r);
    } else {
      SetEmptyRowNumber(list, r);
    }
  }
  if (first >= 0) {
    ListControlSelectCurrent(list, desc);
    EnableWindow(list, TRUE);
    return;
  }
  // With no cable CurrentCable is 0, so this empties the panel. The placeholder row is not counted
  // in RowCount or item_count and can never be taken for a position.
  ShowCableMoveState(dialog);
  EnableWindow(list, FALSE);
  InsertMoveRow(list, 0, kListPlaceholderItem);
}

// RowCount is the next free row, and it rises only after the insert succeeded. On -1 the rows
// appended before the failure stay. Without a list only the counts grow and the result is 0.
int AppendCableMoveRows(int n) {
  CableMoveViewState& v = CableMoveView();
  CableMoveTable& t = MoveTable();
  int result = 0;
  for (int i = 0; i < n; ++i) {
    const int r = t.RowCount;
    if (r >= kMoveCables) return -1;  // a row stands for a position, and there are 1022
    if (v.list) {
      if ((result = InsertMoveRow(v.list, r, r)) < 0) return -1;
      SetEmptyRowNumber(v.list, r);
    }
    t.RowCount = r + 1;
    v.desc.item_count = t.RowCount;
  }
  return result;
}

// Only MoveField changes here, not position or letter. The current cable is left out and empty
// rows are passed over.
void SetMoveFieldOfSelectedRows(int field) {
  HWND list = CableMoveView().list;
  if (!list || field < 1 || field > 255) return;
  const int current = CableWork().CurrentCable;
  for (int j = ListView_GetNextItem(list, -1, LVNI_SELECTED); j >= 0; j = ListView_GetNextItem(list, j, LVNI_SELECTED)) {
    const int k = CableAtRow(j);
    if (!k || k == current) continue;
    MoveTable().MoveField[k] = static_cast<uint8_t>(field);
    ListView_RedrawItems(list, j, j);
  }
}

int CableMoveColumnAt(int x) {
  const CableMoveViewState& v = CableMoveView();
  if (!v.list) return -1;
  RECT row{};
  const int current = v.desc.current_item >= 0 ? v.desc.current_item : 0;
  // The row's left edge is negative when the list is scrolled sideways, which keeps x and the
  // columns in step. With widths 44 and 20 and a scroll of 50, column 0 covers -50..-7 and column
  // 1 covers -6..13, so x = 0 gives 1.
  if (!ListView_GetItemRect(v.list, current, &row, LVIR_BOUNDS)) row.left = 0;
  int left = row.left;
  for (int c = 0; c < kColumns; ++c) {
    const int right = left + ListView_GetColumnWidth(v.list, c);
    if (x >= left && x < right) return c;
    left = right;
  }
  return -1;
}

void CableMoveListDoubleClick(HWND dialog) {
  POINT p{};
  GetCursorPos(&p);
  if (HWND list = CableMoveView().list) ScreenToClient(list, &p);
  const int column = CableMoveColumnAt(p.x);
  if (column == kOldNumberColumn) {
    // Posted and not sent, so the command runs only after the handling of the double click has
    // returned.
    PostMessageA(dialog, WM_COMMAND, 22032, 0);
  } else if (column == kFieldColumn) {
    PostMessageA(dialog, WM_COMMAND, 23004, 0);
  } else {
    ResolveCableMoveConflicts();
    ShowCableMoveState(dialog);
  }
}

void CableMoveRowSelected(HWND dialog, LPARAM row) {
  CableMoveTable& t = MoveTable();
  // Must run before CurrentCable changes: the passes depend on whether the cable being left stays
  // in the field. The cable is then looked up at the new row after positions may have shifted.
  ResolveCableMoveConflicts();
  CableWork().CurrentCable = 0;
  if (row >= 0 && row < t.RowCount) {
    t.SelectedRow = static_cast<int>(row);
    CableWork().CurrentCable = CableAtRow(static_cast<int>(row));
  }
  ShowCableMoveState(dialog);
}

void DrawCableMoveCheckState(HWND dialog, int control, int show) {
  // Asked before the control and the picture are checked, so the message id is up to date even
  // when nothing can be painted.
  const int state = CableMoveCheckState(control, show);
  const CableMoveViewState& v = CableMoveView();
  HWND c = dialog ? GetDlgItem(dialog, control) : nullptr;
  if (state < 0 || !c || !v.check || v.checkSide < 1) return;
  RECT r{};
  GetClientRect(c, &r);
  HDC dc = GetDC(c);
  HDC pictures = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(pictures, v.check);
  const int h = v.checkSide;
  const int y = r.top - (h - (r.bottom - r.top)) / 2;
  // The strip holds one square picture per state side by side: with a side of 16, state 2 is
  // copied from x = 32.
  BitBlt(dc, r.left, y, h, r.bottom - r.top, pictures, state * h, 0, SRCCOPY);
  // The strip outlives this call, so it is taken out of the memory DC before that DC is deleted.
  SelectObject(pictures, old);
  DeleteDC(pictures);
  ReleaseDC(c, dc);
}

// Enables the buttons first, from the current cable and the whole selection, then fills the panel.
// It has to be called after each change of the table that the dialog should show, as nothing here
// is updated by itself.
void ShowCableMoveState(HWND dialog) {
  if (!dialog) return;
  const CableMoveTable& t = MoveTable();
  CableEditState& w = CableWork();
  const int k = UsableCurrentCable();
  Enable(dialog, 23004, k != 0);
  Enable(dialog, 22032, k != 0);
  Enable(dialog, kLetterCombo, k != 0);
  // A step must stay within 1..1022, so the later button is off at position 1022 and the earlier
  // one at position 1.
  Enable(dialog, 1849, k && t.MovePosition[k] < kMoveCables);
  Enable(dialog, 1850, k && t.MovePosition[k] > 1);
  Enable(dialog, 1515, k != 0);
  // One fitting row in the selection is enough for either button. Restore needs a cable with
  // another position, field or letter than at load. Empty rows between the highest position and
  // the last index do not count for removal: with 6 and 10, position 8 does not enable it.
  bool restore = false, removeEmpty = false;
  if (HWND list = CableMoveView().list) {
    for (int j = ListView_GetNextItem(list, -1, LVNI_SELECTED); j >= 0;
         j = ListView_GetNextItem(list, j, LVNI_SELECTED)) {
      if (j >= t.RowCount) continue;
      const int c = CableAtRow(j);
      if (c) {
        restore = restore || !MoveCableStays(c) || c != j + 1 || t.MoveSequence[c] != t.LoadedSequence[c];
      } else if (!(j + 1 > t.HighestPosition && j + 1 < t.LastCableIndex)) {
        removeEmpty = true;
      }
    }
  }
  Enable(dialog, 22027, restore);
  Enable(dialog, 1615, removeEmpty);
  static const int kDetails[] = {23001, 22035, 22024, 23002, 22033, 22028, 23003, 22034, 22025};
  // Without a current cable the function ends here, after clearing the texts and painting both
  // check states as 0.
  if (!k) {
    for (int id : kDetails) SetText(dialog, id, "");
    SendDlgItemMessageA(dialog, kLetterCombo, CB_SETCURSEL, 0, 0);
    DrawCableMoveCheckState(dialog, 23005, 0);
    DrawCableMoveCheckState(dialog, 23006, 0);
    return;
  }
  ReadCableRecord(k - 1, 2);
  const CableTableEntry& e = CableEntry(k - 1);
  // The check state of 23006 compares other cables with these four values, so they must be set
  // before the two paint calls below.
  w.StartPlace = e.start_place;
  w.StartPanel = e.start_position;
  w.EndPlace = e.end_place;
  w.EndPanel = e.end_position;
  char text[64];
  SetText(dialog, 23001, FieldSignText(w.CableField).c_str());
  snprintf(text, sizeof text, "%i", w.CableNumberBase + k);
  SetText(dialog, 22035, text);
  // Letters are stored from 1 and letter codes start at 0, so sequence 1 is code 0.
  SetText(dialog, 22024, LetterText(e.sequence - 1, e.manual_sequence).c_str());
  DrawCableMoveCheckState(dialog, 23005, 1);
  DrawCableMoveCheckState(dialog, 23006, 1);
  const bool stays = MoveCableStays(k);
  SetText(dialog, 23002, stays ? "" : "-->");
  SetText(dialog, 23003, stays ? "" : FieldSignText(t.MoveField[k]).c_str());
  // A cable that leaves the field never counts as being in the same place, even at an equal
  // position, because the target field numbers its cables from another start.
  const bool samePlace = stays && t.MovePosition[k] == k;
  text[0] = 0;
  if (!samePlace) {
    // Position 5 reads 105 with a number base of 100; in a target field whose first number is 201
    // it reads 205.
    const int number = stays ? t.MovePosition[k] + w.CableNumberBase : FirstCableNumber(t.MoveField[k]) + t.MovePosition[k] - 1;
    snprintf(text, sizeof text, "%i.", number);
  }
  SetText(dialog, 22033, samePlace ? "" : "-->");
  SetText(dialog, 22034, text);
  const bool sameLetter = stays && t.MoveSequence[k] == t.LoadedSequence[k];
  SetText(dialog, 22028, sameLetter ? "" : "-->");
  SetText(dialog, 22025, sameLetter ? "" : LetterText(t.MoveSequence[k] - 1, 1).c_str());
  SendDlgItemMessageA(dialog, kLetterCombo, CB_SETCURSEL, static_cast<WPARAM>(t.MoveSequence[k] - 1), 0);
  const CableMoveViewState& v = CableMoveView();
  if (v.list && v.desc.current_item >= 0) ListView_RedrawItems(v.list, v.desc.current_item, v.desc.current_item);
}

// ---- The painters ----

CableMoveRowLook CableMoveRowColours(LPARAM itemData, bool selected, bool focused) {
  const CableMoveTable& t = MoveTable();
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  if (itemData == kListPlaceholderItem) return {RGB(192, 192, 192), RGB(255, 0, 0)};
  const int r = static_cast<int>(itemData);
  const int k = CableAtRow(r);
  const int current = UsableCurrentCable();
  if (selected) {
    // With a current cable its own row is the darkest of the selection. Without one, the row
    // stored in SelectedRow stands out instead, which marks an empty position the user picked.
    if (current) {
      if (k == current) return {RGB(0, 0, 127), white};
      return {k ? RGB(80, 107, 167) : RGB(40, 127, 167), white};
    }
    if (r == t.SelectedRow) return {RGB(60, 107, 187), white};
    return {k ? RGB(40, 60, 187) : RGB(80, 127, 207), white};
  }
  if (focused) return {RGB(127, 127, 127), black};
  if (!k) {
    // Empty positions up to the highest one in use, or beyond the last loaded index, are green;
    // the others are grey.
    const bool open = r + 1 <= t.HighestPosition || r + 1 > t.LastCableIndex;
    return {open ? RGB(214, 255, 214) : RGB(192, 192, 192), RGB(0, 64, 0)};
  }
  if (!MoveCableStays(k)) return {RGB(255, 214, 214), RGB(0, 0, 64)};
  if (k == r + 1 && t.MoveSequence[k] == t.LoadedSequence[k]) return {GetSysColor(COLOR_WINDOW), black};
  return {RGB(214, 214, 255), RGB(0, 0, 64)};
}

// For a staying cable column 10 shows the number it had at load: cable 3 moved elsewhere, with
// number base 100, gives " <-- 103.". A cable that leaves the field gets a text in all three
// columns, even if its letter is unchanged.
void CableMoveMarkerText(int k, int column, char* out, size_t size) {
  out[0] = 0;
  if (!MoveCableExists(k)) return;
  const CableMoveTable& t = MoveTable();
  const bool stays = MoveCableStays(k);
  if (column == kOldNumberColumn && (!stays || t.MovePosition[k] != k)) {
    const int number = stays ? CableWork().CableNumberBase + k : FirstCableNumber(t.MoveField[k]) + k;
    snprintf(out, size, " <-- %i.", number);
  } else if (column == 11 && (!stays || t.MoveSequence[k] != t.LoadedSequence[k])) {
    snprintf(out, size, " --> %s", LetterText(t.MoveSequence[k] - 1, 1).c_str());
  } else if (column == kFieldColumn && !stays) {
    char id[18];
    FieldIdText(t.MoveField[k], id, sizeof id);
    snprintf(out, size, " --> %s", id);
  }
}

void DrawCableMoveRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  // The user can change the column widths, so they are read again for every row before the cells
  // are laid out from them.
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const CableMoveRowLook look = CableMoveRowColours(data, selected, focused);
  HBRUSH brush = CreateSolidBrush(look.background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.text);
  if (data == kListPlaceholderItem) {
    static char none[21] = {0};
    static bool loaded = false;
    // The literal is split after \xe1 because the escape would otherwise take the following "be"
    // as further hex digits.
    DrawCableColumnText(dc, CableListOnceText(none, 20, &loaded, 159, "Nincsenek k\xe1" "belek..."), item->rcItem);
    return;
  }
  const int r = static_cast<int>(data);
  RECT cells[kColumns];
  int left = item->rcItem.left;
  for (int c = 0; c < kColumns; ++c) {
    cells[c] = item->rcItem;
    cells[c].left = left;
    left += desc->current_widths[c];
    cells[c].right = left;
  }
  DrawCableColumnText(dc, CableListItemText(list, r, 0).c_str(), cells[0]);
  const int k = CableAtRow(r);
  if (!k) {
    DrawUnusedCableNumberText(dc, cells, desc->current_widths);
    return;
  }
  DrawCableColumnText(dc, CableListItemText(list, r, 1).c_str(), cells[1]);
  // List rows never move, so the cable's own texts are in row k - 1 while it is drawn at row r.
  // Cable 7 at position 3 is painted in row 2 with columns 2..9 from row 6; columns 0 and 1 come
  // from row 2 itself.
  for (int c = 2; c <= 9; ++c) DrawCableColumnText(dc, CableListItemText(list, k - 1, c).c_str(), cells[c]);
  SetTextColor(dc, RGB(255, 0, 0));
  for (int c = kOldNumberColumn; c <= kFieldColumn; ++c) {
    char text[40];
    CableMoveMarkerText(k, c, text, sizeof text);
    if (text[0]) DrawCableColumnText(dc, text, cells[c]);
  }
}

void DrawCableSequenceItem(const DRAWITEMSTRUCT* item) {
  // The item id is -1 when an empty combo box is to be painted; there is no letter to draw then.
  if (!item || static_cast<int>(item->itemID) < 0) return;
  const int index = static_cast<int>(item->itemID);
  const int k = UsableCurrentCable();
  const CableMoveTable& t = MoveTable();
  COLORREF background = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  if (item->itemState & ODS_SELECTED) {
    background = RGB(0, 0, 127);
    text = RGB(255, 255, 255);
  } else if (item->itemState & (ODS_FOCUS | ODS_DISABLED)) {
    background = RGB(0, 120, 215);
  } else if (k && index == t.MoveSequence[k] - 1 && item->rcItem.left == 0) {
    background = RGB(210, 210, 240);
  }
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  // Only codes 0..61 are drawn as letters; a later item gets its background alone.
  if (index > 61) return;
  SetBkMode(dc, TRANSPARENT);
  const int x = item->rcItem.left + 2, y = item->rcItem.top + 2;
  const std::string letter = LetterText(index, 1);
  // A parallel cable of the field that already carries this letter.
  int holder = 0;
  // Item indices start at 0 and MoveSequence at 1, so item 4 is taken by a cable with sequence 5.
  // Without a current cable the loop does not run and no letter is marked.
  for (int i = 1; k && i <= kMoveCables && !holder; ++i)
    if (i != k && MoveCableExists(i) && MoveCableStays(i) && t.MoveSequence[i] == index + 1 && CablesParallel(i, k))
      holder = i;
  // A taken letter is red even in the selected item, followed by the holder's number: holder 7
  // with number base 100 reads "<-" and "[107.]". This is a hint only; the letter can still be
  // chosen.
  SetTextColor(dc, holder ? RGB(255, 0, 0) : text);
  TextOutA(dc, x, y, letter.c_str(), static_cast<int>(letter.size()));
  if (!holder) return;
  TextOutA(dc, x + 20, y, "<-", 2);
  char number[24];
  const int n = snprintf(number, sizeof number, "[%i.]", CableWork().CableNumberBase + holder);
  TextOutA(dc, x + 34, y, number, n);
}

}  // namespace schemora
