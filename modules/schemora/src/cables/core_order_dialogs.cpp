// The core order dialogs (see core_order_dialogs.h).
#include "cables/core_order_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <commctrl.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "cables/cable_panels.h"
#include "cables/cable_sign_settings.h"
#include "cables/cable_state.h"
#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/lists/list_editors.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kResetItem = 1006, kHelpButton = 2082;
constexpr int kOrderHelp = 226, kQuestionHelp = 227;
constexpr int kShowPages = 1810;
// The arrow is a strip of the bitmap "SorLec", 18 pixels wide and starting at x 665.
// DrawCoreOrderListItem copies that strip and nothing else of the bitmap.
constexpr int kArrowX = 665, kArrowWidth = 18;
constexpr int kNamedTitles = 4740, kPlainTitles = 4750;
constexpr int kQuestionText = 253;

// One instance serves the two list dialogs and the question box. That works because they are modal
// and nest: the second list and the question are opened from within the first dialog, and each
// list has its own handle, descriptors and drag flag.
struct OrderDialogsState {
  ListControlDesc sortNamed{}, sortPlain{}, rendNamed{}, rendPlain{};
  // Column widths as MakeOrderDesc set them, in the order sortNamed, sortPlain, rendNamed,
  // rendPlain. DefaultsOf computes its index from this order, so the two must change together.
  int32_t defaults[4][kListMaxColumns] = {};
  bool made = false;
  HWND firstList = nullptr, secondList = nullptr;
  // Set with reorderTargetDesc for as long as OpenCoreReorderDialog runs and null otherwise; OK in
  // the second dialog tests both before it refills the first list.
  HWND reorderTarget = nullptr;          // the list the second dialog gives its order back to
  ListControlDesc* reorderTargetDesc = nullptr;
  // Loaded by OpenCoreOrderDialog for the life of the first dialog, so that drawing a row does not
  // load the bitmap anew.
  HBITMAP arrow = nullptr;
  bool dragging = false, dragging2 = false;
  // Guards against opening a second copy: the command that opens the dialog can arrive again by a
  // posted message while the first copy is still up.
  bool questionOpen = false, secondOpen = false;
  // True while code, not the user, fills or selects in the second list. A selection there moves a
  // map entry, so without this flag a refill could change the order.
  bool filling2 = false;
  HFONT font = nullptr;
};
OrderDialogsState& S() {
  static OrderDialogsState state;
  return state;
}

// Read afresh at each call, and it decides which descriptor, column numbering and default widths
// apply. Initialising and closing a list both ask for the descriptor again, so the option has to
// stay the same while a list dialog is open.
bool ShowsCoreNames() { return (CableDrawOptions() & kCoreColours) != 0; }
// The record's count is cut to 126, the size of the maps and of the flag array in
// MoveSelectedCoreRowsOf, so a loop up to this count stays inside them.
int CoreCount() { return std::min<int>(WorkCable().record.core_count, kCoreOrderSize); }

// With names the columns are position, core name, state, sheet position, arrow and old number;
// without names the second one drops out and the rest move left by one. Alignment 2 is drawn
// right-aligned, here for the first and last columns, which hold numbers.
ListControlDesc MakeOrderDesc(const char* section, bool names) {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "%s", section);
  d.column_count = names ? 6 : 5;
  d.current_item = -1;
  d.first_title_id = names ? kNamedTitles : kPlainTitles;
  d.control_id = kCoreOrderListId;
  const int32_t named[6] = {36, 90, 100, 110, 22, 40};
  const int32_t plain[5] = {36, 100, 110, 22, 40};
  for (int i = 0; i < d.column_count; ++i) {
    d.saved_widths[i] = d.current_widths[i] = names ? named[i] : plain[i];
    d.alignments[i] = i == 0 || i == d.column_count - 1 ? 2 : 0;
  }
  return d;
}

// Runs its body once. The default widths are copied here, before a descriptor is handed out, so
// later changes to a descriptor's widths do not reach them.
void MakeDescriptors() {
  OrderDialogsState& s = S();
  if (s.made) return;
  s.made = true;
  s.sortNamed = MakeOrderDesc("KabelErSortC", true);
  s.sortPlain = MakeOrderDesc("KabelErSort", false);
  s.rendNamed = MakeOrderDesc("KabelErRendC", true);
  s.rendPlain = MakeOrderDesc("KabelErRend", false);
  const ListControlDesc* all[4] = {&s.sortNamed, &s.sortPlain, &s.rendNamed, &s.rendPlain};
  for (int i = 0; i < 4; ++i) memcpy(s.defaults[i], all[i]->saved_widths, sizeof s.defaults[i]);
}

// Second list without names gives 2 + 1 = 3, the rendPlain row. The table is filled by
// MakeDescriptors, which this function does not call, so one of the descriptor accessors must have
// run before; both dialogs do that in WM_INITDIALOG.
const int32_t* DefaultsOf(bool second) { return S().defaults[(second ? 2 : 0) + (ShowsCoreNames() ? 0 : 1)]; }

void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}
void Help(HWND dialog, int topic) { HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, topic); }

// Without an Ond the drag cursors stay as they were.
void TakeDragCursors() {
  if (const Ond* ond = common::Module().ond) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
}

// Row numbers come back in ascending order; a null list gives an empty result.
std::vector<int> SelectedRows(HWND list, int count) {
  std::vector<int> rows;
  if (!list) return rows;
  for (int r = 0; r < count; ++r)
    if (ListView_GetItemState(list, r, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(r);
  return rows;
}

// Adds to the selection and clears nothing. A list has one focused item, so the focus ends on the
// last row passed; callers put the row that should have it last.
void SelectRows(HWND list, const std::vector<int>& rows) {
  for (int r : rows) ListView_SetItemState(list, r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// OK and the sort button of the first dialog by the map as it stands.
void UpdateOrderButtons(HWND dialog) {
  CoreOrderState& o = CoreOrder();
  // OK needs at least one used core away from its own position; an order equal to the identity
  // leaves nothing to confirm.
  Enable(dialog, IDOK, CoreOrderMovesACore(WorkCable(), o.CoreOrderMap));
  // With apply 0 the sort compares and leaves the map alone, so the button is enabled exactly when
  // pressing it would change the order.
  Enable(dialog, kCoreSortButton, SortCoresBySheetPosition(WorkCable(), o.CoreOrderMap, 0) != 0);
}

// Compares the positions the cable has; entries from CoreCount on are not looked at.
bool MapsDiffer() {
  const CoreOrderState& o = CoreOrder();
  for (int i = 0; i < CoreCount(); ++i)
    if (o.CoreOrderMap[i] != o.CoreOrderMap2[i]) return true;
  return false;
}

}  // namespace

// Shared by both lists, which differ in handle, descriptor and map. Returns -1 with a beep for a
// target outside the cable, 0 when nothing was moved, else the number of rows moved. The map is
// changed first and the list refilled from it afterwards.
int MoveSelectedCoreRowsOf(HWND list, ListControlDesc* desc, int* map, int target) {
  const int count = CoreCount();
  if (target < 0 || target >= count) {
    MessageBeep(0);
    return -1;
  }
  // Dropping on the list's current row counts as no move.
  if (!list || !desc || target == desc->current_item) return 0;
  std::vector<bool> selected(static_cast<size_t>(count), false);
  // The selection has to be read before ListControlResetItems refills the list below.
  for (int r : SelectedRows(list, count)) selected[static_cast<size_t>(r)] = true;
  bool flags[kCoreOrderSize] = {};
  for (int r = 0; r < count; ++r) flags[r] = selected[static_cast<size_t>(r)];
  int first = -1;
  for (int r = 0; r < count && first < 0; ++r)
    if (flags[r]) first = r;
  const int moved = MoveCoreRows(map, count, flags, target);
  if (moved <= 0) return 0;
  ListControlResetItems(list, desc, count, target);
  // For a single row the reset is enough, as it receives the target as the current row. A block
  // needs its rows selected again at their new place.
  if (moved > 1) {
    // Rows 2, 3 and 4 dropped on row 7 end on it: 7 - 3 + 1 = 5, so rows 5 to 7 are selected. Rows
    // 5 and 6 dropped on row 1 start there and give rows 1 and 2.
    const int from = first < target ? target - moved + 1 : target;
    std::vector<int> rows;
    for (int r = std::max(0, from); r < from + moved && r < count; ++r) rows.push_back(r);
    SelectRows(list, rows);
  }
  return moved;
}

namespace {

// The list stores no texts and asks for them while it needs them. The item's lParam is the core
// position, and the answer is written straight into the buffer the control supplies, within its
// cchTextMax.
void AnswerRowText(LPARAM lParam, const int* map) {
  NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
    CoreOrderRowText(WorkCable(), map, static_cast<int>(info->item.lParam), info->item.iSubItem, ShowsCoreNames(),
                     info->item.pszText, static_cast<size_t>(info->item.cchTextMax));
}

// The button is held down with BM_SETSTATE while the modal dialog is up. The anchor must be set
// before the dialog opens, since its WM_INITDIALOG places it below that anchor.
void OpenSecondList(HWND dialog) {
  OrderDialogsState& s = S();
  if (s.secondOpen) return;
  s.secondOpen = true;
  SendDlgItemMessageA(dialog, kCoreReorderButton, BM_SETSTATE, TRUE, 0);
  SetDialogAnchor(GetDlgItem(dialog, kCoreReorderButton));
  OpenCoreReorderDialog(dialog, s.firstList, &CoreOrderListDesc());
  SendDlgItemMessageA(dialog, kCoreReorderButton, BM_SETSTATE, FALSE, 0);
  s.secondOpen = false;
  // OK in the second dialog has replaced CoreOrderMap, so the buttons are worked out again; after
  // Cancel this gives the same states as before.
  UpdateOrderButtons(dialog);
}

// Answer 1 asks for the renumbering and closes with 1. Answer 2 closes with 0 and clears
// KeepCoreOrder, so the next opening starts from the identity. Answer 7 matches neither branch:
// the dialog stays open with its order.
void ConfirmOrder(HWND dialog) {
  OrderDialogsState& s = S();
  if (s.questionOpen) return;
  s.questionOpen = true;
  SendDlgItemMessageA(dialog, IDOK, BM_SETSTATE, TRUE, 0);
  const int answer = AskCoreRenumbering(dialog);
  SendDlgItemMessageA(dialog, IDOK, BM_SETSTATE, FALSE, 0);
  s.questionOpen = false;
  if (answer == 1) {
    CableWork().RenumberCores = 1;
    EndDialog(dialog, 1);
  } else if (answer == 2) {
    CableWork().KeepCoreOrder = 0;
    EndDialog(dialog, 0);
  }
}

void OnOrderCommand(HWND dialog, int id) {
  OrderDialogsState& s = S();
  CoreOrderState& o = CoreOrder();
  switch (id) {
    case IDOK: ConfirmOrder(dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    case kKeepOrderButton:
      // Closes with 0, so nothing is renumbered now, but the flag makes the next
      // OpenCoreOrderDialog skip the identity and show this map again. Cancel leaves the flag as
      // it was.
      CableWork().KeepCoreOrder = 1;
      EndDialog(dialog, 0);
      break;
    case kCoreSortButton:
      // The sort returns 0 when the order already stands, and the list is then not refilled.
      if (SortCoresBySheetPosition(WorkCable(), o.CoreOrderMap, 1))
        ListControlResetItems(s.firstList, &CoreOrderListDesc(), CoreCount(), o.CoreOrderCurrent);
      UpdateOrderButtons(dialog);
      break;
    case kCoreReorderButton: OpenSecondList(dialog); break;
    case kHelpButton: Help(dialog, kOrderHelp); break;
    default: break;
  }
}

// Handed to ListControlNotify as a callback. Posting lets the list finish its notification before
// the modal dialog starts; a direct call would run that dialog's message loop inside it.
void PostSecondList(HWND dialog) { PostMessageA(dialog, WM_COMMAND, kCoreReorderButton, 0); }

}  // namespace

// Choosing at each call keeps separate sections and widths for the list with and without core
// names.
ListControlDesc& CoreOrderListDesc() {
  MakeDescriptors();
  return ShowsCoreNames() ? S().sortNamed : S().sortPlain;
}

ListControlDesc& CoreReorderListDesc() {
  MakeDescriptors();
  return ShowsCoreNames() ? S().rendNamed : S().rendPlain;
}

// An entry counts when it names a used core other than its own position. With all cores used, {0,
// 1, 2} gives false and {1, 0, 2} true; entries of -1 do not count.
bool CoreOrderMovesACore(const CableRecordBuffer& cable, const int* map) {
  const int count = std::min<int>(cable.record.core_count, kCoreOrderSize);
  for (int i = 0; i < count; ++i) {
    const int k = map[i];
    if (k >= 0 && k != i && k < kCoreOrderSize && static_cast<int8_t>(cable.cores[k].used) > 0) return true;
  }
  return false;
}

void CoreOrderRowText(const CableRecordBuffer& cable, const int* map, int position, int column, bool names, char* out,
                      size_t size) {
  if (!out || size == 0) return;
  // The text is emptied first, so a position outside the cable, an unused core or the arrow column
  // comes back as an empty string.
  out[0] = 0;
  const int count = std::min<int>(cable.record.core_count, kCoreOrderSize);
  if (position < 0 || position >= count) return;
  // Brings the list without names to the numbering of the one with names: its column 1 becomes 2
  // (state) and its column 4 becomes 5 (old number). Column 0 is the same in both.
  if (!names && column >= 1) ++column;
  const int source = map[position];
  const bool used = source >= 0 && source < kCoreOrderSize && static_cast<int8_t>(cable.cores[source].used) > 0;
  switch (column) {
    case 0: snprintf(out, size, "%i.", position + 1); break;
    // The name belongs to the position and stays in its row when cores are moved; state, sheet
    // position and old number follow the core that the map puts there.
    case 1: CopyText(out, static_cast<int>(size), cable.cores[position].name, sizeof cable.cores[position].name); break;
    case 2: {
      const char* state = !used ? "" : cable.cores[source].placed >= 1 ? "P" : "f";
      // The last core_setting positions get the suffix: with 10 cores and a setting of 2 these are
      // positions 8 and 9, shown as "9." and "10.". It depends on the position, so a core moved
      // there shows it too.
      const bool spare = position >= count - cable.record.core_setting;
      snprintf(out, size, "%s%s", state, spare ? "-tartal\xe9k......" : "");
      break;
    }
    case 3:
      // FormatGridPositionText is not told the buffer's size, so a buffer below 20 bytes is left
      // empty. Its arguments go page, column, row.
      if (used && cable.cores[source].mark_page > 0 && size >= 20)
        FormatGridPositionText(cable.cores[source].mark_page, cable.cores[source].mark_column,
                               cable.cores[source].mark_row, out);
      break;
    case 5:
      // Filled for moved cores alone: when map[3] is 5, the row "4." shows "6.".
      if (used && source != position) snprintf(out, size, "%i.", source + 1);
      break;
    default: break;  // 4: the arrow, drawn
  }
}

// The first match wins, so a selected or focused row hides the colour of a moved core. The
// placeholder is tested first because its item data is a marker, not a position that could index
// the map.
CoreOrderRowLook CoreOrderRowColours(const CableRecordBuffer& cable, const int* map, LPARAM itemData, bool selected,
                                     bool current, bool focused) {
  if (itemData == kListPlaceholderItem) return {RGB(192, 192, 192), RGB(255, 0, 0)};
  if (selected) return {current ? RGB(0, 0, 127) : RGB(0, 0, 196), RGB(255, 255, 255)};
  if (focused) return {RGB(127, 127, 127), RGB(0, 0, 0)};
  const int position = static_cast<int>(itemData);
  const int count = std::min<int>(cable.record.core_count, kCoreOrderSize);
  if (position >= 0 && position < count) {
    const int k = map[position];
    if (k >= 0 && k != position && k < kCoreOrderSize && static_cast<int8_t>(cable.cores[k].used) > 0)
      return {RGB(236, 255, 255), RGB(200, 0, 0)};
  }
  return {GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)};
}

void DrawCoreOrderListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, const int* map) {
  if (!item || !desc || !map || static_cast<int>(item->CtlID) != desc->control_id) return;
  (void)list;
  // The user can drag the column edges, so the widths are read again before the cells are laid out
  // from them.
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const bool current = static_cast<int>(item->itemID) == desc->current_item;
  const CableRecordBuffer& cable = WorkCable();
  const CoreOrderRowLook look = CoreOrderRowColours(cable, map, data, selected, current, focused);
  HBRUSH brush = CreateSolidBrush(look.background);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.text);
  char text[260];
  // The placeholder row has no core behind it; its own item text is drawn across the full row and
  // the columns are skipped.
  if (data == kListPlaceholderItem) {
    ListView_GetItemText(item->hwndItem, item->itemID, 0, text, sizeof text);
    RECT r = item->rcItem;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  // Taken from the descriptor being drawn, so the column numbers match the widths used below.
  const bool names = desc->column_count >= 6;
  const int position = static_cast<int>(data);
  const int arrowColumn = names ? 4 : 3;
  // Cell edges are the running sum of the widths, starting from the item's left edge.
  int left = item->rcItem.left;
  for (int c = 0; c < desc->column_count && c < kListMaxColumns; ++c) {
    RECT cell = item->rcItem;
    cell.left = left;
    left += desc->current_widths[c];
    cell.right = left;
    if (c == arrowColumn) {
      const int source = position >= 0 && position < kCoreOrderSize ? map[position] : -1;
      if (source >= 0 && source != position && source < kCoreOrderSize &&
          static_cast<int8_t>(cable.cores[source].used) > 0) {
        OrderDialogsState& s = S();
        HBITMAP arrow = s.arrow ? s.arrow : LoadBitmapA(Resources(), "SorLec");
        if (arrow) {
          HDC memory = CreateCompatibleDC(dc);
          HGDIOBJ old = SelectObject(memory, arrow);
          // In a column 22 wide the arrow starts (22 - 18) / 2 = 2 pixels in; in a column narrower
          // than the arrow it starts at the cell's left edge.
          const int x = cell.left + std::max(0, (static_cast<int>(cell.right - cell.left) - kArrowWidth) / 2);
          BitBlt(dc, x, cell.top, kArrowWidth, cell.bottom - cell.top, memory, kArrowX, 0, SRCCOPY);
          // The old bitmap goes back first, because GDI does not delete a bitmap that is still
          // selected into a device context. The arrow itself is deleted here just when it was
          // loaded for this row.
          SelectObject(memory, old);
          DeleteDC(memory);
          if (!s.arrow) DeleteObject(arrow);
        }
      }
      continue;
    }
    CoreOrderRowText(cable, map, position, c, names, text, sizeof text);
    if (!text[0]) continue;
    const int align = desc->alignments[c];
    // The margin is taken after left has moved on to the next column, so it narrows the text and
    // does not shift the cells that follow.
    cell.left += 2;
    cell.right -= 2;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell,
                     (align == 0 ? DT_LEFT : align == 1 ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE |
                         DT_NOPREFIX);
  }
}

int MoveSelectedCoreRows(HWND dialog, int target) {
  return MoveSelectedCoreRowsOf(GetDlgItem(dialog, kCoreOrderListId), &CoreOrderListDesc(), CoreOrder().CoreOrderMap, target);
}

// The counterpart for the working copy: after a move the target becomes the current entry, and OK
// is enabled once the copy differs from CoreOrderMap.
int MoveSelectedCoreRows2(HWND dialog, int target) {
  CoreOrderState& o = CoreOrder();
  const int moved = MoveSelectedCoreRowsOf(GetDlgItem(dialog, kCoreOrderListId), &CoreReorderListDesc(), o.CoreOrderMap2, target);
  if (moved > 0) o.CoreOrderCurrent2 = target;
  Enable(dialog, IDOK, MapsDiffer());
  return moved;
}

// Called back by ListControlNotify. The row kept here is where the second dialog starts and where
// the list stands after a sort.
void CoreOrderRowSelected(HWND dialog, LPARAM row) {
  const int index = static_cast<int>(row);
  if (index < 0 || index >= CoreCount()) {
    MessageBeep(0);
    return;
  }
  UpdateOrderButtons(dialog);
  CoreOrder().CoreOrderCurrent = index;
}

void CoreReorderRowSelected(HWND dialog, LPARAM row) {
  OrderDialogsState& s = S();
  if (s.filling2) return;
  CoreOrderState& o = CoreOrder();
  const int index = static_cast<int>(row);
  const int count = CoreCount();
  if (index < 0 || index >= count) {
    MessageBeep(0);
    return;
  }
  // OK follows the maps as they were before this selection's move.
  Enable(dialog, IDOK, MapsDiffer());
  if (index == o.CoreOrderCurrent2) return;
  HWND list = GetDlgItem(dialog, kCoreOrderListId);
  // Selecting a row carries the current entry along. With entry 2 current and row 5 selected
  // alone, entry 2 goes to 5 and entries 3 to 5 move up by one. With several rows selected the map
  // stays, so that a block can be gathered for dragging.
  if (SelectedRows(list, count).size() == 1) MoveCoreOrderEntry2(o.CoreOrderCurrent2, index);
  o.CoreOrderCurrent2 = index;
  // Refilling with a current row can report a selection again; the flag makes that nested call
  // return at once.
  s.filling2 = true;
  ListControlResetItems(list, &CoreReorderListDesc(), count, index);
  s.filling2 = false;
}

// ---- "KabelErRendezBox" ----

INT_PTR CALLBACK CoreOrderDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OrderDialogsState& s = S();
  CoreOrderState& o = CoreOrder();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgSysMenu(dialog);
      TakeDragCursors();
      s.dragging = false;
      ListControlDesc& desc = CoreOrderListDesc();
      s.firstList = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      const int count = CoreCount();
      // startCore may lie beyond the cable's cores; the list then opens on the first row.
      if (o.CoreOrderCurrent < 0 || o.CoreOrderCurrent >= count) o.CoreOrderCurrent = 0;
      ListControlResetItems(s.firstList, &desc, count, o.CoreOrderCurrent);
      UpdateOrderButtons(dialog);
      return TRUE;
    }
    case WM_COMMAND: OnOrderCommand(dialog, LOWORD(wParam)); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kCoreOrderListId) return FALSE;
      if (nm->code == LVN_GETDISPINFOA) {
        AnswerRowText(lParam, o.CoreOrderMap);
        return TRUE;
      }
      // A nonzero result means that a drag has begun; from then on the mouse messages below belong
      // to it until a button is released.
      if (ListControlNotify(dialog, kCoreOrderListId, nm, &CoreOrderListDesc(), CoreOrderRowSelected, nullptr, nullptr,
                            PostSecondList, nullptr, 1))
        s.dragging = true;
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (s.dragging) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (s.dragging) {
        s.dragging = false;
        const int target = ListControlDragEnd();
        // A negative target means there is no row to drop on, and the map stays as it is.
        if (target >= 0) MoveSelectedCoreRows(dialog, target);
        UpdateOrderButtons(dialog);
      }
      return FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kCoreOrderListId) return FALSE;
      DrawCoreOrderListItem(item, s.firstList, &CoreOrderListDesc(), o.CoreOrderMap);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // Other system commands return FALSE, so that moving and closing the window still work.
      if (LOWORD(wParam) != kResetItem) return FALSE;
      SetListControlColumnWidths(s.firstList, CoreOrderListDesc(), DefaultsOf(false));
      return TRUE;
    case WM_HELP: Help(dialog, kOrderHelp); return TRUE;
    case WM_DESTROY:
      // WM_DESTROY reaches the dialog before its child windows are destroyed, so the list still
      // exists when it is closed here.
      CloseListControl(&s.firstList, &CoreOrderListDesc(), kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

int OpenCoreOrderDialog(HWND owner, int startCore) {
  CableEditState& w = CableWork();
  CoreOrderState& o = CoreOrder();
  OrderDialogsState& s = S();
  w.RenumberCores = 0;
  // A kept order is shown again as it was left; otherwise each opening starts with every used core
  // in its own place.
  if (!w.KeepCoreOrder) BuildCoreOrderIdentity(WorkCable(), o.CoreOrderMap);
  o.CoreOrderCurrent = startCore < 0 ? 0 : startCore;
  s.arrow = LoadBitmapA(Resources(), "SorLec");
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelErRendezBox", owner, CoreOrderDlgProc, 0);
  if (s.arrow) DeleteObject(s.arrow);
  s.arrow = nullptr;
  // Returns 1 when the renumbering was confirmed. Cancel, keeping the order, answer 2 and a dialog
  // that could not be created all give 0.
  return result == 1 ? 1 : 0;
}

// ---- "KabelErRendezeseBox" ----

INT_PTR CALLBACK CoreReorderDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OrderDialogsState& s = S();
  CoreOrderState& o = CoreOrder();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgSysMenu(dialog);
      PlaceDialogBelowAnchor(dialog);
      TakeDragCursors();
      s.dragging2 = false;
      o.CoreOrderCurrent2 = o.CoreOrderCurrent;
      // The dialog edits this copy, so Cancel has nothing to undo.
      memcpy(o.CoreOrderMap2, o.CoreOrderMap, sizeof o.CoreOrderMap2);
      ListControlDesc& desc = CoreReorderListDesc();
      s.secondList = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
      const int count = CoreCount();
      if (o.CoreOrderCurrent2 < 0 || o.CoreOrderCurrent2 >= count) o.CoreOrderCurrent2 = 0;
      s.filling2 = true;
      ListControlResetItems(s.secondList, &desc, count, o.CoreOrderCurrent2);
      // Takes over the first list's selection so that a block marked there can be dragged here.
      // The current row follows in a call of its own, which leaves the focus on it.
      SelectRows(s.secondList, SelectedRows(s.reorderTarget, count));
      SelectRows(s.secondList, {o.CoreOrderCurrent2});
      s.filling2 = false;
      Enable(dialog, IDOK, false);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          const int count = CoreCount();
          // Read while the second list still exists; the same rows are selected in the first list
          // after its refill, which comes first because it sets the list up anew.
          const std::vector<int> rows = SelectedRows(s.secondList, count);
          o.CoreOrderCurrent = o.CoreOrderCurrent2;
          memcpy(o.CoreOrderMap, o.CoreOrderMap2, sizeof o.CoreOrderMap);
          if (s.reorderTarget && s.reorderTargetDesc) {
            ListControlResetItems(s.reorderTarget, s.reorderTargetDesc, count, o.CoreOrderCurrent);
            SelectRows(s.reorderTarget, rows);
          }
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kCoreOrderListId) return FALSE;
      if (nm->code == LVN_GETDISPINFOA) {
        AnswerRowText(lParam, o.CoreOrderMap2);
        return TRUE;
      }
      if (ListControlNotify(dialog, kCoreOrderListId, nm, &CoreReorderListDesc(), CoreReorderRowSelected, nullptr,
                            nullptr, PostDialogOk, nullptr, 1))
        s.dragging2 = true;
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (s.dragging2) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (s.dragging2) {
        s.dragging2 = false;
        const int target = ListControlDragEnd();
        if (target >= 0) MoveSelectedCoreRows2(dialog, target);
      }
      return FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kCoreOrderListId) return FALSE;
      DrawCoreOrderListItem(item, s.secondList, &CoreReorderListDesc(), o.CoreOrderMap2);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kResetItem) return FALSE;
      SetListControlColumnWidths(s.secondList, CoreReorderListDesc(), DefaultsOf(true));
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&s.secondList, &CoreReorderListDesc(), kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

// The first list and its descriptor must stay valid until this returns. They are cleared
// afterwards so that no later use finds a list that is gone.
int OpenCoreReorderDialog(HWND owner, HWND firstList, ListControlDesc* firstDesc) {
  OrderDialogsState& s = S();
  s.reorderTarget = firstList;
  s.reorderTargetDesc = firstDesc;
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelErRendezeseBox", owner, CoreReorderDlgProc, 0);
  s.reorderTarget = nullptr;
  s.reorderTargetDesc = nullptr;
  return result == 1 ? 1 : 0;
}

// ---- "QuestionForKabelErBox" ----

INT_PTR CALLBACK CoreRenumberQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  OrderDialogsState& s = S();
  CableWireSortSettings& settings = CableWireSort();
  switch (message) {
    case WM_INITDIALOG: {
      // Read at each opening, so a change of the check box that was not saved does not carry over
      // to the next question.
      LoadCableWireSortSettings();
      const CableEditState& w = CableWork();
      char designation[20] = {0}, cable[48] = {0}, format[256] = {0}, text[320] = {0};
      CopyText(designation, sizeof designation, WorkCable().record.field_id, sizeof WorkCable().record.field_id);
      snprintf(cable, sizeof cable, "%i. [%s]", w.CurrentCable + w.CableNumberBase, designation);
      // The text is used as a format with one string. If it is absent or has no "%s", the format
      // becomes "%s" and the box shows just the cable's number and designation.
      if (LoadStringA(Resources(), kQuestionText, format, sizeof format) <= 0 || !strstr(format, "%s"))
        snprintf(format, sizeof format, "%s", "%s");
      snprintf(text, sizeof text, format, cable);
      SetDlgItemTextA(dialog, 32101, text);
      s.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
      CheckDlgButton(dialog, kShowPages, settings.Graphics ? BST_CHECKED : BST_UNCHECKED);
      // The call with 0 supplies the size to which the dialog is fitted; WM_PAINT makes the same
      // call with 1. The font must exist before both.
      FitDialogToPanel(dialog, DrawCoreOrderSummary(dialog, s.font, 0));
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint mark the window as painted, without which WM_PAINT would keep
      // coming. The summary is drawn after them, through the dialog's handle.
      BeginPaint(dialog, &ps);
      EndPaint(dialog, &ps);
      DrawCoreOrderSummary(dialog, s.font, 1);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 1: EndDialog(dialog, 1); return TRUE;
        // 2 is also IDCANCEL, so Esc gives this answer.
        case 2: EndDialog(dialog, 2); return TRUE;
        case 7:
          // Answer 7 is the one that saves the settings, including the check box.
          SaveCableWireSortSettings();
          EndDialog(dialog, 7);
          return TRUE;
        case kShowPages:
          settings.Graphics = settings.Graphics ? 0 : 1;
          CheckDlgButton(dialog, kShowPages, settings.Graphics ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kHelpButton: Help(dialog, kQuestionHelp); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: Help(dialog, kQuestionHelp); return TRUE;
    case WM_DESTROY:
      if (s.font) DeleteObject(s.font);
      s.font = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Whatever is neither 1 nor 7 counts as 2, including the -1 of a dialog that could not be created;
// ConfirmOrder then closes without renumbering.
int AskCoreRenumbering(HWND owner) {
  const INT_PTR answer = DialogBoxParamA(Resources(), "QuestionForKabelErBox", owner, CoreRenumberQuestionDlgProc, 0);
  return answer == 1 || answer == 7 ? static_cast<int>(answer) : 2;
}

}  // namespace schemora
