// The cable number and core number lists of the cable mark dialogs (see cable_number_lists.h).
#include "cables/cable_number_lists.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_list_kit.h"
#include "cables/cable_modify.h"
#include "cables/cable_move_table.h"
#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_file.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

constexpr int kResetItem = 1006;
constexpr int kNumberColumns = 10, kNumberTitles = 4700;
constexpr int kNamedCoreTitles = 4740, kPlainCoreTitles = 4750;

// One instance serves both dialogs and lives for the program run. Descriptors, column widths and
// check box options therefore outlast a dialog, while each list handle is set at WM_INITDIALOG for
// the dialog then open.
struct NumberListsState {
  CableNumberListState choice;
  ListControlDesc numbers{}, coresNamed{}, coresPlain{};
  int32_t numberDefaults[kListMaxColumns] = {};
  int32_t namedDefaults[kListMaxColumns] = {};
  int32_t plainDefaults[kListMaxColumns] = {};
  bool made = false;
  HWND numberList = nullptr, coreList = nullptr;
  // The text is 27 single-byte characters, so with its terminator it fills the 28 bytes exactly; a
  // longer text needs a larger array.
  char noCore[28] = "- Nincs \xe9rszam kijel\xf6ve....";
  bool noCoreLoaded = false;
};
NumberListsState& S() {
  static NumberListsState state;
  return state;
}

bool ShowsCoreNames() { return (CableDrawOptions() & kCoreColours) != 0; }

// Builds the three descriptors on first use only. A second build would throw away the widths and
// the current row they have gathered since.
void MakeDescriptors() {
  NumberListsState& s = S();
  if (s.made) return;
  s.made = true;
  static const int32_t widths[kNumberColumns] = {44, 20, 90, 120, 120, 30, 80, 80, 80, 90};
  static const int32_t aligns[kNumberColumns] = {2, 1, 0, 0, 0, 1, 0, 0, 0, 0};
  s.numbers = MakeCableListDesc("KabelNum", kNumberListId, kNumberColumns, kNumberTitles, widths, aligns);
  static const int32_t named[4] = {36, 90, 100, 110};
  static const int32_t plain[3] = {36, 100, 110};
  // Shared by both core layouts: the plain one has three columns and passes that count along with
  // this four-entry array.
  static const int32_t coreAligns[4] = {2, 0, 0, 0};
  s.coresNamed = MakeCableListDesc("KabelSetCoreC", kNumberListId, 4, kNamedCoreTitles, named, coreAligns);
  s.coresPlain = MakeCableListDesc("KabelSetCore", kNumberListId, 3, kPlainCoreTitles, plain, coreAligns);
  // The widths are copied straight after the build, before any dialog has handed the descriptors
  // to the list control functions with the ini name, so the reset menu item returns to the
  // built-in widths.
  memcpy(s.numberDefaults, s.numbers.saved_widths, sizeof s.numberDefaults);
  memcpy(s.namedDefaults, s.coresNamed.saved_widths, sizeof s.namedDefaults);
  memcpy(s.plainDefaults, s.coresPlain.saved_widths, sizeof s.plainDefaults);
}

const char* NoCoreText() {
  NumberListsState& s = S();
  return CableListOnceText(s.noCore, static_cast<int>(sizeof s.noCore) - 1, &s.noCoreLoaded, 152, s.noCore);
}

// Returns the index the list view gave the new row, or -1 on failure. The row starts with empty
// text; data is what the painter and the selection callback later identify it by.
int InsertRow(HWND list, int row, LPARAM data) {
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = row;
  item.pszText = const_cast<char*>("");
  item.lParam = data;
  return static_cast<int>(ListView_InsertItem(list, &item));
}

// Sets the list view's own selection and the descriptor's current row together; the core dialog
// reads only the descriptor at OK.
void Select(HWND list, ListControlDesc* desc, int row) {
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  desc->current_item = row;
}

void Check(HWND dialog, int id, int on) {
  if (dialog) CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

CableNumberListState& CableNumberList() { return S().choice; }
int16_t* CableListRows() { return MoveTable().RowCable; }

ListControlDesc& CableNumberListDesc() {
  MakeDescriptors();
  return S().numbers;
}

// The layout is picked anew on each call, so the colour option must stay unchanged while the core
// dialog is open; otherwise its handlers would move to the other descriptor halfway.
ListControlDesc& CoreNumberListDesc() {
  MakeDescriptors();
  return ShowsCoreNames() ? S().coresNamed : S().coresPlain;
}

// ---- The cable number list ----

int FillCableNumberList(HWND* list, ListControlDesc* desc, HWND dialog) {
  CableNumberListState& c = CableNumberList();
  const CableEditState& w = CableWork();
  // The boxes are set before the list is tested, so they follow the options even when there is no
  // list to fill. A null dialog skips them.
  Check(dialog, kListOtherCablesBox, c.ListOtherCables);
  Check(dialog, kListFreeNumbersBox, c.ListFreeNumbers);
  if (!list || !*list || !desc) return 0;
  int16_t* rows = CableListRows();
  // Every entry is cleared first, since cables skipped below must not keep a row from an earlier
  // fill or from the move table, which uses the same array.
  for (int j = 0; j < kCableEntries; ++j) rows[j] = -1;
  ListView_DeleteAllItems(*list);
  desc->item_count = 0;
  desc->current_item = -1;
  // A refill drops a row the user has clicked but not confirmed: the choice goes back to the
  // current cable, so OK without a new click changes nothing.
  c.CableListChoice = w.CurrentCable;
  // The rows' texts are read through the work record: it is the dialog's, and comes back after.
  static CableRecordBuffer work;
  // The buffer is static, so a fill must not start inside another one. Both ways out after this
  // point copy it back.
  work = WorkCable();
  const int first = FirstCableNumber(LoadedCableField());
  int listed = 0;
  for (int j = 0; j < kCableEntries; ++j) {
    const bool stored = CableEntry(j).record_offset != 0;
    int group = 0;
    // A stored cable between the mark's ends is listed whatever the options say, and it is tested
    // first so that it never lands in the group of other cables. Entries without a record count as
    // free numbers.
    if (stored && CableEndsMatchMark(j)) group = 0;
    else if (stored && c.ListOtherCables) group = kOtherCableGroup;
    else if (!stored && c.ListFreeNumbers) group = kFreeNumberGroup;
    else continue;
    // The group is added to the index so that one value carries both: index 5 gives 5, 10005 or
    // 20005. This works because the indexes stay far below 10000.
    const int row = InsertRow(*list, listed, group + j);
    if (row < 0) {
      *list = nullptr;
      // The caller's handle is already null here, so later fills through it stop at the opening
      // test and return 0. The work record still has to be put back.
      WorkCable() = work;
      return -1;
    }
    if (group == kFreeNumberGroup) {
      char text[16];
      // The shown number counts from the field's first number: with first 101, index 4 reads
      // "105.".
      snprintf(text, sizeof text, "%i.", first + j);
      ListView_SetItemText(*list, row, 0, text);
    } else {
      FillPlaceCableListRow(*list, 1, row, j);
    }
    rows[j] = static_cast<int16_t>(row);
    ++desc->item_count;
    // CurrentCable is 1-based and j 0-based. A CurrentCable of 0 matches no index, so nothing is
    // selected.
    if (desc->current_item < 0 && j + 1 == w.CurrentCable) Select(*list, desc, row);
    ++listed;
  }
  WorkCable() = work;
  ListControlShowSelected(*list, desc);
  return listed;
}

void CableNumberRowSelected(HWND, LPARAM itemData) {
  int j = static_cast<int>(itemData);
  // The larger offset must be tested first, since a free number is also above the other group's
  // offset: 20005 becomes 5 and the choice 6, whereas taking off 10000 would leave 10005, which
  // the range test rejects.
  if (j >= kFreeNumberGroup) j -= kFreeNumberGroup;
  else if (j >= kOtherCableGroup) j -= kOtherCableGroup;
  if (j < 0 || j >= kCableEntries) return;
  CableNumberList().CableListChoice = j + 1;
}

CableNumberRowLook CableNumberRowColours(LPARAM itemData, bool selected, bool focused, int mode) {
  // The order sets the priority: selection hides focus, and both hide the placeholder and group
  // colours. The groups count in mode 4 only.
  if (selected) return {RGB(0, 0, 127), RGB(255, 255, 255)};
  if (focused) return {RGB(127, 127, 127), RGB(0, 0, 0)};
  if (itemData == kListPlaceholderItem) return {RGB(192, 192, 192), RGB(255, 0, 0)};
  if (mode == 4 && itemData >= kFreeNumberGroup) return {RGB(214, 255, 214), RGB(0, 64, 0)};
  if (mode == 4 && itemData >= kOtherCableGroup) return {RGB(255, 214, 214), RGB(64, 0, 0)};
  return {GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)};
}

void DrawCableNumberRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int mode) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  const CableNumberRowLook look = CableNumberRowColours(data, (item->itemState & ODS_SELECTED) != 0,
                                                        (item->itemState & ODS_FOCUS) != 0, mode);
  DrawCableRowBackground(item, look.background, look.text);
  HDC dc = item->hDC;
  if (data == kListPlaceholderItem) {
    static char none[21] = {0};
    static bool loaded = false;
    // The literal is split after the escape because b and e are hex digits and would otherwise be
    // read as part of it. The 20 characters and the terminator fill the array.
    DrawCableColumnText(dc, CableListOnceText(none, 20, &loaded, 159, "Nincsenek k\xe1" "belek..."), item->rcItem);
    return;
  }
  // Outside mode 4 the item data is taken as a plain index, with no group removed.
  const int group = mode == 4 ? (data >= kFreeNumberGroup ? kFreeNumberGroup : data >= kOtherCableGroup ? kOtherCableGroup : 0) : 0;
  const int j = static_cast<int>(data) - group;
  // The row comes from the shared array; when the index is out of range or has no row there, the
  // painted item's own position is used.
  const int row = j >= 0 && j < kCableEntries && CableListRows()[j] >= 0 ? CableListRows()[j] : static_cast<int>(item->itemID);
  RECT cells[kNumberColumns];
  int left = item->rcItem.left;
  // All ten cells get a rectangle, those past the column count with zero width, as the whole array
  // is handed on for free numbers. Widths 44 and 20 from left 0 give 0 to 44 and 44 to 64.
  for (int c = 0; c < kNumberColumns; ++c) {
    cells[c] = item->rcItem;
    cells[c].left = left;
    left += c < desc->column_count ? desc->current_widths[c] : 0;
    cells[c].right = left;
  }
  DrawCableColumnText(dc, CableListItemText(list, row, 0).c_str(), cells[0]);
  if (group == kFreeNumberGroup) {
    DrawUnusedCableNumberText(dc, cells, desc->current_widths);
    return;
  }
  for (int c = 1; c < kNumberColumns && c < desc->column_count; ++c)
    DrawCableColumnText(dc, CableListItemText(list, row, c).c_str(), cells[c]);
}

INT_PTR CALLBACK CableNumberListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NumberListsState& s = S();
  CableNumberListState& c = s.choice;
  switch (message) {
    case WM_INITDIALOG:
      // The template also carries the plan append's number list and its help button.
      for (int id : {1828, 2082}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
      SetDlgSysMenu(dialog);
      s.numberList = InitListControlColumns(dialog, Resources(), &CableNumberListDesc(), kUserListIni);
      // The handle must be stored before this call, because the fill works through it and clears
      // it on failure.
      FillCableNumberList(&s.numberList, &CableNumberListDesc(), dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // The choice reaches the work state only here, so Cancel leaves CurrentCable as it was.
          CableWork().CurrentCable = c.CableListChoice;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kListOtherCablesBox:
        case kListFreeNumbersBox: {
          // The handler flips the stored option and the refill then sets the box from it, so box
          // and list cannot disagree.
          int& option = LOWORD(wParam) == kListOtherCablesBox ? c.ListOtherCables : c.ListFreeNumbers;
          option = option ? 0 : 1;
          FillCableNumberList(&s.numberList, &CableNumberListDesc(), dialog);
          return TRUE;
        }
        default: return FALSE;
      }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kNumberListId) return FALSE;
      ListControlNotify(dialog, kNumberListId, nm, &CableNumberListDesc(), CableNumberRowSelected, nullptr, nullptr,
                        PostOkWhenCoreChosen, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kNumberListId) return FALSE;
      DrawCableNumberRow(item, s.numberList, &CableNumberListDesc(), 4);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // Returning FALSE for other commands leaves moving and closing the window to the default
      // handling.
      if (LOWORD(wParam) != kResetItem) return FALSE;
      SetListControlColumnWidths(s.numberList, CableNumberListDesc(), s.numberDefaults);
      return TRUE;
    case WM_DESTROY: CloseListControl(&s.numberList, &CableNumberListDesc(), kUserListIni); return FALSE;
    default: return FALSE;
  }
}

int ShowCableNumberList(HWND owner, int keepRows) {
  const CableEditState& w = CableWork();
  // The file call runs first in any case; the table test matters only when its result is not 2. If
  // both fail, no dialog opens and the result is 0.
  if (EnsureCableFile(w.CableField) != 2 && !CableTableUsable()) {
    MessageBeep(0);
    return 0;
  }
  static int16_t kept[kCableEntries];
  // Filling the dialog's list overwrites the shared array, so a caller whose own list relies on it
  // needs this copy. It is put back after Cancel as well as OK.
  if (keepRows) memcpy(kept, CableListRows(), sizeof kept);
  const INT_PTR result = DialogBoxParamA(Resources(), "KabelSorSzamBox", owner, CableNumberListDlgProc, 0);
  if (keepRows) memcpy(CableListRows(), kept, sizeof kept);
  // DialogBoxParam gives -1 when the dialog cannot be created; that becomes 0 here, the same as
  // Cancel.
  return result == 1 ? 1 : 0;
}

// ---- The core number list ----

void CoreNumberRowText(int row, int column, char* out, size_t size) {
  if (!out || size == 0) return;
  // Emptied first, so every early return below leaves a valid empty string.
  out[0] = 0;
  const CableEditState& w = CableWork();
  if (row == 0) {
    if (column == 0) snprintf(out, size, "%s", NoCoreText());
    return;
  }
  if (row < 0 || row > w.MaxCoreNumber || row > kCableCores) return;
  // Core details are read only when a cable is chosen and matches the ends. Row 3 reads core index
  // 2; if its first column comes back empty, or no cable applies, the plain "3." is written and
  // the other columns stay empty.
  if (w.CurrentCable > 0 && w.CableMatchesEnds) {
    CoreRowText(WorkCable(), row - 1, column, ShowsCoreNames(), out, size);
    if (out[0] || column != 0) return;
  }
  if (column == 0) snprintf(out, size, "%i.", row);
}

void FillCoreNumberList(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  const CableEditState& w = CableWork();
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = -1;
  const int last = w.MaxCoreNumber < kCableCores ? w.MaxCoreNumber : kCableCores;
  // The bound is inclusive because row 0 stands for no core: a MaxCoreNumber of 5 gives six rows.
  // Row position and item data are the same number.
  for (int r = 0; r <= last; ++r) {
    ListControlAppendItem(list, desc, r);
    // If CoreNumber lies beyond the last row nothing is selected, and the current row stays -1.
    if (desc->current_item < 0 && r == w.CoreNumber) Select(list, desc, r);
  }
  ListControlShowSelected(list, desc);
}

void IgnoreListSelection(HWND, LPARAM) {}

void DrawCoreNumberListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const LPARAM data = static_cast<LPARAM>(item->itemData);
  COLORREF background = GetSysColor(COLOR_WINDOW), text = data == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0);
  if (item->itemState & ODS_SELECTED) background = RGB(0, 0, 127), text = RGB(255, 255, 255);
  else if (item->itemState & ODS_FOCUS) background = RGB(127, 127, 127), text = RGB(0, 0, 0);
  else if (data == kListPlaceholderItem) background = RGB(192, 192, 192), text = RGB(255, 0, 0);
  DrawCableRowBackground(item, background, text);
  char buffer[260];
  if (data == 0 || data == kListPlaceholderItem) {
    // These two rows have a single text drawn across the full width. The no-core text is made
    // directly, the placeholder's is read from the list.
    if (data == 0) CoreNumberRowText(0, 0, buffer, sizeof buffer);
    else ListView_GetItemText(list, item->itemID, 0, buffer, sizeof buffer);
    DrawCableColumnText(item->hDC, buffer, item->rcItem);
    return;
  }
  int left = item->rcItem.left;
  for (int c = 0; c < desc->column_count && c < kListMaxColumns; ++c) {
    RECT cell = item->rcItem;
    // Text keeps two pixels from each column edge: a 36 wide column at 0 is drawn from 2 to 34,
    // and the next one still starts at 36.
    cell.left = left + 2;
    left += desc->current_widths[c];
    cell.right = left - 2;
    CoreNumberRowText(static_cast<int>(data), c, buffer, sizeof buffer);
    const int align = desc->alignments[c];
    DrawTextEllipsis(item->hDC, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                     (align == 0 ? DT_LEFT : align == 1 ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE |
                         DT_NOPREFIX);
  }
}

INT_PTR CALLBACK CoreNumberListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  NumberListsState& s = S();
  switch (message) {
    case WM_INITDIALOG:
      SetDlgSysMenu(dialog);
      s.coreList = InitListControlColumns(dialog, Resources(), &CoreNumberListDesc(), kUserListIni);
      FillCoreNumberList(s.coreList, &CoreNumberListDesc());
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          const int row = CoreNumberListDesc().current_item;
          // Both the no-core row and a current row of -1 store 0.
          CableWork().CoreNumber = row > 0 ? row : 0;
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kNumberListId) return FALSE;
      // The list asks for cell texts as it needs them. The answer is written into the buffer it
      // supplies, limited to cchTextMax, and is built from the item data, which is the core
      // number.
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
          CoreNumberRowText(static_cast<int>(info->item.lParam), info->item.iSubItem, info->item.pszText,
                            static_cast<size_t>(info->item.cchTextMax));
        return TRUE;
      }
      ListControlNotify(dialog, kNumberListId, nm, &CoreNumberListDesc(), IgnoreListSelection, nullptr, nullptr,
                        PostDialogOk, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kNumberListId) return FALSE;
      DrawCoreNumberListItem(item, s.coreList, &CoreNumberListDesc());
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kResetItem) return FALSE;
      // The defaults must be chosen by the same test as the descriptor, since the two layouts have
      // different column counts.
      SetListControlColumnWidths(s.coreList, CoreNumberListDesc(), ShowsCoreNames() ? s.namedDefaults : s.plainDefaults);
      return TRUE;
    case WM_DESTROY: CloseListControl(&s.coreList, &CoreNumberListDesc(), kUserListIni); return FALSE;
    default: return FALSE;
  }
}

int ShowCoreNumberList(HWND owner) {
  // The template follows the same option as CoreNumberListDesc, so dialog and columns match. The
  // dialog result is passed on as it is, including -1 when creation fails.
  const char* name = ShowsCoreNames() ? "KabelErSzamColorBox" : "KabelErSzamBox";
  return static_cast<int>(DialogBoxParamA(Resources(), name, owner, CoreNumberListDlgProc, 0));
}

}  // namespace schemora
