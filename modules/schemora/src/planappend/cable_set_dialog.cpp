/*
 * Runs the modal dialog in which the user filters the cable set list of a plan append and changes
 * the field, number and break letter of copied cables. A choice goes straight into the copy list
 * entry; the set list is then rebuilt, FillCableSetList shows the rows that pass the filters and
 * ShowCableSetDetails brings the detail groups in line with the current row. Because choices take
 * effect at once, opening saves them, Cancel puts them back and OK has nothing left to write.
 * Window state sits in one static CableSetWindow and filter state in CableSetDialog(), and both
 * outlive the window. Layout works from measurements that must be taken before a control is moved.
 */
#include "planappend/cable_set_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore/dialogs.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "cables/cable_search_lists.h"
#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/project/designation_tools.h"
#include "frame/module_frame.h"
#include "libs/sheet/cable_sign_texts.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_number_break.h"
#include "planappend/cable_set_choices.h"
#include "planappend/cable_set_rows.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kCableSetSetList = 1828;
constexpr int kCableSetFirstPlaceList = 10402;
constexpr int kCableSetSecondPlaceList = 10201;
constexpr int kCableSetFirstPlaceFrame = 10405;
constexpr int kCableSetSecondPlaceFrame = 10207;
constexpr int kCableSetCableFrame = 32203;
// The three place radio buttons need consecutive ids in this order: the place mode is the clicked
// id minus this one, so 32106 gives mode 2.
constexpr int kCableSetAllPlaces = 32104;
constexpr int kCableSetOnePlace = 32105;
constexpr int kCableSetTwoPlaces = 32106;
// Consecutive for the same reason: the field mode is the clicked id minus this one, so 32111 gives
// mode 2.
constexpr int kCableSetAllFields = 32109;
constexpr int kCableSetOpenField = 32110;
constexpr int kCableSetChosenField = 32111;
constexpr int kCableSetChooseField = 22023;
constexpr int kCableSetChosenFieldText = 10202;
constexpr int kCableSetUndoAll = 1615;
constexpr int kCableSetUndoField = 1626;
constexpr int kCableSetUndoNumber = 1637;
constexpr int kCableSetUndoLetter = 1660;
constexpr int kCableSetUndoSelected = 22027;
constexpr int kCableSetMoveField = 23004;
constexpr int kCableSetNewNumber = 22032;
constexpr int kCableSetNextNumber = 1849;
constexpr int kCableSetPreviousNumber = 1850;
constexpr int kCableSetNewLetter = 22030;
constexpr int kCableSetLetterCombo = 22021;
constexpr int kCableSetHelpButton = 2082;
constexpr int kCableSetRestoreSize = 397;
constexpr int kCableSetFieldGroup = 32301;
constexpr int kCableSetNumberGroup = 32303;
constexpr int kCableSetLetterGroup = 32305;
constexpr int kCableSetUndoGroup = 32307;
constexpr int kCableSetOldField = 23001;
constexpr int kCableSetFieldArrow = 23002;
constexpr int kCableSetNewFieldText = 23003;
constexpr int kCableSetOldNumber = 22035;
constexpr int kCableSetNumberArrow = 22033;
constexpr int kCableSetNewNumberText = 22034;
constexpr int kCableSetOldLetter = 22024;
constexpr int kCableSetLetterArrow = 22028;
constexpr int kCableSetNewLetterText = 22025;
constexpr int kCableSetIncrementTimer = 32000;
constexpr int kCableSetSetHelp = 228;
// One width per column; the count must stay equal to the 16 columns that CableSetWin gives this
// list.
constexpr int kCableSetSetWidths[16] = {38, 64, 76, 60, 15, 68, 110, 110, 28, 90, 90, 72, 150, 54, 48, 52};
constexpr int kCableSetPlaceWidths[7] = {46, 56, 182, 70, 50, 30, 70};
// Byte offset into a merged place record, read raw by DrawAppendPlaceMarkColumn; it must follow
// any change to that record's layout.
constexpr int kCableSetAppendMarkByte = 4658;

// The controls of each detail group, moved with it.
constexpr int kCableSetGroupIds[4] = {kCableSetFieldGroup, kCableSetNumberGroup, kCableSetLetterGroup, kCableSetUndoGroup};
// Entry g belongs to kCableSetGroupIds[g], and the recorded offsets run in the same order as the
// ids here. A control left out would stay where it was while its group moves.
const std::vector<int> kCableSetGroupChildren[4] = {
    {32302, kCableSetOldField, kCableSetFieldArrow, kCableSetNewFieldText, kCableSetMoveField},
    {32304, kCableSetOldNumber, kCableSetNumberArrow, kCableSetNewNumberText, kCableSetNextNumber, kCableSetPreviousNumber, kCableSetNewNumber},
    {32306, kCableSetOldLetter, kCableSetLetterArrow, kCableSetNewLetterText, kCableSetLetterCombo, kCableSetNewLetter},
    {kCableSetUndoSelected, kCableSetUndoAll},
};

// The dialog's window state, held in a single static instance. The handles belong to one opening
// and are set again at the next; the first rectangle and the default widths are kept from opening
// to opening.
struct CableSetWindow {
  HWND box = nullptr;
  HWND list = nullptr, first = nullptr, second = nullptr;
  ListControlDesc setDesc{}, firstDesc{}, secondDesc{};
  // The built-in column widths of the set list, the first and the second place list, in that
  // order, for the restore command of the system menu.
  int32_t defaults[3][kListMaxColumns] = {};
  // True once firstRect and defaults are taken, so that later openings do not overwrite them.
  bool measured = false;
  RECT firstRect{};  // the window as it first opened after the module was loaded
  // Measurements of the OK button. Width and height size the three bottom buttons; right and
  // bottom serve as the least window size stored on WM_SIZE.
  int okWidth = 0, okHeight = 0, okRight = 0, okBottom = 0;
  // The first layout's records.
  bool recorded = false;
  // The client height that counts as ratio 1 when the place frames are stretched.
  int clientHeight = 0;
  SIZE frame{};
  RECT margins{};  // list 10402 inside frame 10405
  POINT groupSize[4] = {};
  std::vector<POINT> childOffsets[4];
  ToolTipSet tips{};
  // Set while a nested box is open, so that a second one cannot be started from this dialog
  // meanwhile.
  bool busy = false;
  // Set while the list is emptied and refilled; OnCableSetSelect ignores notifications then, as
  // the rows they speak of are changing.
  bool filling = false;
  // Maps list position to place table position. It is the identity here, but the shared drawing
  // routine takes such a table.
  std::vector<int> placeIndexes;
  char menu[8][96] = {};
  bool menuLoaded = false;
};

// Returns the single instance and fills the three list descriptions on the first call. The strings
// copied with strncpy stay terminated because the descriptions start zeroed and the last byte is
// never written.
CableSetWindow& CableSetWin() {
  static CableSetWindow w;
  static bool made = false;
  if (!made) {
    made = true;
    auto make = [](ListControlDesc& d, const char* section, int id, int columns, int title, const int* widths) {
      strncpy(d.section, section, sizeof d.section - 1);
      d.column_count = columns;
      d.current_item = -1;
      d.first_title_id = title;
      d.control_id = id;
      for (int c = 0; c < columns; ++c) d.saved_widths[c] = widths[c];
    };
    make(w.setDesc, "CableSet", kCableSetSetList, 16, 20751, kCableSetSetWidths);
    // Both place lists name the same section, so their stored widths are shared;
    // CloseCableSetPlaceLists depends on this.
    make(w.firstDesc, "SetPlaceCable_Set", kCableSetFirstPlaceList, 7, 20961, kCableSetPlaceWidths);
    make(w.secondDesc, "SetPlaceCable_Set", kCableSetSecondPlaceList, 7, 20961, kCableSetPlaceWidths);
  }
  return w;
}

// When the append settings clear number fixing, a chosen number would have no place, so the number
// controls and commands are locked. The next function does the same for break letters.
bool CableSetNumbersLocked() { return AppendSettings().values.cableClearFixing != 0; }
bool CableSetLettersLocked() { return AppendSettings().values.cableClearBreak != 0; }

// The current field as the settings record gives it, or 0 when no settings are loaded.
int CableSetCurrentField() { return common::Module().settings ? common::Module().settings->current_field : 0; }

// The set list rows selected in the cable list.
std::vector<int> SelectedSetRows() {
  // The result holds set list positions taken from each item's lParam, not list view positions.
  // Filters make the two differ: with set rows 0 and 1 hidden, the item at list position 0 carries
  // 2.
  std::vector<int> rows;
  HWND list = CableSetWin().list;
  if (!list) return rows;
  for (int i = ListView_GetNextItem(list, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(list, i, LVNI_SELECTED)) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    if (ListView_GetItem(list, &item)) rows.push_back(static_cast<int>(item.lParam));
  }
  return rows;
}

bool AnySelectedCopied() {
  for (int row : SelectedSetRows())
    if (CopyEntryOfSetRow(row)) return true;
  return false;
}

void CableSetText(HWND box, int id, const std::string& text) { SetDlgItemTextA(box, id, text.c_str()); }
void CableSetEnable(HWND box, int id, bool on) { EnableWindow(GetDlgItem(box, id), on ? TRUE : FALSE); }

// Works with two entries for one cable: e is the copy list entry holding the user's choices, row
// is the set list entry holding the resulting state. In the set entry newField and newNumber are
// the values before the copy, field and number those after it. Called after each change of
// selection or choice.
void ShowCableSetDetails(HWND box) {
  const CableSetView& v = CableSetDialog();
  const AppendCableList& set = PlanAppend().cableSets;
  const bool any = v.currentRow >= 0 && AnySelectedCopied();
  // Stays null when a copied cable is selected but the current row is not one. The field group is
  // then still usable for the selection, while number and letter, which act on one cable, are
  // greyed.
  const AppendCableEntry* e = any ? CopyEntryOfSetRow(v.currentRow) : nullptr;
  const AppendCableEntry* row = e ? &set.entries[v.currentRow] : nullptr;
  for (int id : {kCableSetFieldGroup, 32302, kCableSetOldField, kCableSetFieldArrow, kCableSetNewFieldText, kCableSetMoveField, kCableSetUndoGroup}) CableSetEnable(box, id, any);
  CableSetEnable(box, IDOK, CableChoicesChanged());
  const bool numbers = row && !CableSetNumbersLocked(), letters = row && !CableSetLettersLocked();
  CableSetEnable(box, kCableSetNumberGroup, row != nullptr);
  for (int id : {32304, kCableSetOldNumber, kCableSetNumberArrow, kCableSetNewNumberText, kCableSetNewNumber}) CableSetEnable(box, id, numbers);
  int found = 0;
  // Only the answer whether a free number exists in that direction matters here; found is
  // discarded. StepCableNumber repeats the search when the button is pressed.
  CableSetEnable(box, kCableSetNextNumber, row && FindFreeCableNumber(1, &found));
  CableSetEnable(box, kCableSetPreviousNumber, row && FindFreeCableNumber(-1, &found));
  CableSetEnable(box, kCableSetLetterGroup, row != nullptr);
  for (int id : {32306, kCableSetOldLetter, kCableSetLetterArrow, kCableSetNewLetterText, kCableSetLetterCombo, kCableSetNewLetter}) CableSetEnable(box, id, letters);
  CableSetEnable(box, kCableSetUndoSelected, any && e && (e->newField || e->newNumber || e->newBreakLetter));
  if (!row) {
    for (int id : {kCableSetOldField, kCableSetFieldArrow, kCableSetNewFieldText, kCableSetOldNumber, kCableSetNumberArrow, kCableSetNewNumberText, kCableSetOldLetter,
                   kCableSetLetterArrow, kCableSetNewLetterText})
      CableSetText(box, id, "");
    // Index kAllBreakLettersHeld is the "-" entry, which is added right after the letters when the
    // dialog opens.
    SendDlgItemMessageA(box, kCableSetLetterCombo, CB_SETCURSEL, kAllBreakLettersHeld, 0);
    return;
  }
  char text[32];
  // The set entry counts fields from 0, hence the plus 1. The choice in e counts from 1 with 0 for
  // none, so it is passed on unchanged below.
  CableSetText(box, kCableSetOldField, FieldSignText(row->newField + 1));
  CableSetText(box, kCableSetFieldArrow, e->newField ? "->" : "");
  CableSetText(box, kCableSetNewFieldText, e->newField ? FieldSignText(e->newField) : "");
  // The numbers as shown (the field's first cable number plus the cable's minus 1): a cable
  // copied from another field changed its number only when the shown one differs.
  const int shownBefore = FirstCableNumber(row->newField + 1) + row->newNumber - 1;
  // For example, when the field's first cable number is 301, cable 4 shows as 304.
  const int shownAfter = FirstCableNumber(row->field + 1) + row->number - 1;
  snprintf(text, sizeof text, "%i.", shownBefore);
  CableSetText(box, kCableSetOldNumber, row->number > kCableEntries ? "???" : text);
  snprintf(text, sizeof text, "%i.", shownAfter);
  const bool numberMoved = shownBefore != shownAfter;
  CableSetText(box, kCableSetNewNumberText, numberMoved ? text : "");
  // A plain arrow marks a number fixed by the user; the bracketed one marks a number that changed
  // only as a result of the copy.
  CableSetText(box, kCableSetNumberArrow, (row->flags & kCableNumberUserFixed) ? "->" : numberMoved ? "(->)" : "");
  const std::string before = CableBreakLetterText(row->newBreakLetter, row->newBreakMark);
  const std::string after = CableBreakLetterText(row->breakLetter, row->breakMark);
  CableSetText(box, kCableSetOldLetter, before);
  CableSetText(box, kCableSetNewLetterText, after != before ? after : "");
  // Same signs as for the number: plain for a letter that is kept as set, bracketed for one that
  // merely came out different.
  CableSetText(box, kCableSetLetterArrow, (row->flags & kCableBreakKept) ? "->" : after != before ? "(->)" : "");
  // Letters count from 1 and combo entries from 0, so letter 1 selects entry 0. A value outside
  // the held letters selects the "-" entry.
  const int letter = row->breakLetter >= 1 && row->breakLetter <= kAllBreakLettersHeld ? row->breakLetter - 1
                                                                                        : kAllBreakLettersHeld;
  SendDlgItemMessageA(box, kCableSetLetterCombo, CB_SETCURSEL, letter, 0);
}

// Refills the list through the filters and picks the row to select. It first checks whether the
// remembered cable is still shown; if so that cable is selected again, otherwise the first shown
// copied cable. Without any shown copied cable nothing is selected and currentRow stays -1. Call
// it after every rebuild of the set list, since the list items and currentRow are positions in it.
void FillCableSetList(HWND box) {
  CableSetWindow& w = CableSetWin();
  CableSetView& v = CableSetDialog();
  const AppendCableList& set = PlanAppend().cableSets;
  v.currentRow = -1;
  w.filling = true;
  ListView_DeleteAllItems(w.list);
  w.setDesc.item_count = 0;
  w.setDesc.current_item = -1;
  const bool remembered = v.rememberedField >= 0 || v.rememberedNumber >= 0;
  bool found = false;
  // The remembered cable is looked up by its field and number before the copy, because these stay
  // the same when the user moves or renumbers it, whereas its position in the set list may change.
  for (int i = 0; remembered && set.entries && i < set.count; ++i)
    if (IsCableRowShown(i) && set.entries[i].kind == kAppendCable && set.entries[i].newField == v.rememberedField &&
        set.entries[i].newNumber == v.rememberedNumber)
      found = true;
  // Forgotten when the filters hide it, so a later filter change does not jump back to it.
  if (remembered && !found) v.rememberedField = v.rememberedNumber = -1;
  int selected = -1;
  for (int i = 0; set.entries && i < set.count; ++i) {
    if (!IsCableRowShown(i)) continue;
    ListControlAppendItem(w.list, &w.setDesc, i);
    const AppendCableEntry& e = set.entries[i];
    // When nothing was found every row matches, and the first copied one wins. When the remembered
    // cable is shown but is not a copied one, no row meets both conditions and none is selected.
    const bool match = !found || (e.newField == v.rememberedField && e.newNumber == v.rememberedNumber);
    if (selected < 0 && AppendCableCopied(e) && match) selected = w.setDesc.item_count - 1;
    // The item just appended is the last one, so item_count - 1 equal to selected means that i is
    // its set list position.
    if (selected == w.setDesc.item_count - 1 && selected >= 0 && v.currentRow < 0) v.currentRow = i;
  }
  // Lowered before the selection is set, so a notification from it is no longer ignored. The lines
  // below store the same values themselves and do not depend on one coming.
  w.filling = false;
  if (selected >= 0) {
    ListView_SetItemState(w.list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    w.setDesc.current_item = selected;
    const AppendCableEntry& e = set.entries[v.currentRow];
    v.rememberedField = e.newField;
    v.rememberedNumber = e.newNumber;
  }
  ListControlShowSelected(w.list, &w.setDesc);
  ShowCableSetDetails(box);
}

// Brings the filter controls in line with the view state, including a partner box that
// SetCableSetFilterBox turned on by itself. It only shows the state; the list needs its own
// refill.
void ShowCableSetFilters(HWND box) {
  const CableSetView& v = CableSetDialog();
  CheckRadioButton(box, kCableSetAllPlaces, kCableSetTwoPlaces, kCableSetAllPlaces + v.placeMode);
  CheckRadioButton(box, kCableSetAllFields, kCableSetChosenField, kCableSetAllFields + v.fieldMode);
  CheckDlgButton(box, kCableSetInsideField, v.insideField ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableSetLeavingField, v.leavingField ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableSetExisting, v.existing ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(box, kCableSetCopied, v.copied ? BST_CHECKED : BST_UNCHECKED);
  CableSetEnable(box, kCableSetInsideField, v.placeMode == 0);
  CableSetEnable(box, kCableSetLeavingField, v.placeMode == 0);
  // An empty place list stays disabled even in a place mode that would use it, while its frame
  // follows the mode alone.
  const bool places = PlanAppend().mergedPlaceCount > 0;
  CableSetEnable(box, kCableSetFirstPlaceList, places && v.placeMode >= 1);
  CableSetEnable(box, kCableSetFirstPlaceFrame, v.placeMode >= 1);
  CableSetEnable(box, kCableSetSecondPlaceList, places && v.placeMode == 2);
  CableSetEnable(box, kCableSetSecondPlaceFrame, v.placeMode == 2);
  CableSetEnable(box, kCableSetChosenFieldText, v.fieldMode == 2);
  CableSetText(box, kCableSetChosenFieldText, FieldSignText(v.chosenField));
}

void RefillCableSet(HWND box) {
  FillCableSetList(box);
}

// Makes the clicked set list row the current one and remembers its values before the copy, so that
// FillCableSetList can find it again. Placeholder items are passed over silently; a position
// outside the set list beeps and changes nothing.
void OnCableSetSelect(HWND box, LPARAM data) {
  if (CableSetWin().filling || data == kListPlaceholderItem) return;
  const AppendCableList& set = PlanAppend().cableSets;
  if (data < 0 || data >= set.count) {
    MessageBeep(0);
    return;
  }
  CableSetView& v = CableSetDialog();
  v.currentRow = static_cast<int>(data);
  v.rememberedField = set.entries[data].newField;
  v.rememberedNumber = set.entries[data].newNumber;
  ShowCableSetDetails(box);
}

// Asks for a field and gives it to all selected copied cables at once. It needs a current row as
// well as a copied cable in the selection, since the field offered first is the one the current
// row lies in after the copy.
void MoveToAnotherField(HWND box) {
  CableSetWindow& w = CableSetWin();
  const CableSetView& v = CableSetDialog();
  if (w.busy) return;
  if (v.currentRow < 0 || !AnySelectedCopied()) {
    MessageBeep(0);
    return;
  }
  w.busy = true;
  // The entry counts fields from 0 and the field dialog from 1: a cable in field 2 of the entry is
  // offered as 3.
  const int field = SelectFieldDialog(box, 1, 1, PlanAppend().cableSets.entries[v.currentRow].field + 1);
  w.busy = false;
  // A result below 1 means that no field was chosen. The list is refilled only if a cable really
  // changed.
  if (field >= 1 && MoveSelectedCablesToField(SelectedSetRows(), field)) RefillCableSet(box);
}

// 22032 and 22030: the box for the current copied cable unless its choices are locked.
void OnCableSetChoiceBox(HWND box, bool locked, INT_PTR (*show)(HWND)) {
  // The number and letter boxes share this path; show is the function that opens the one wanted.
  // The refill happens whatever the box returns, so its result is not needed here.
  CableSetWindow& w = CableSetWin();
  if (w.busy) return;
  if (!CurrentRowIsCopied() || locked) {
    MessageBeep(0);
    return;
  }
  w.busy = true;
  show(box);
  w.busy = false;
  RefillCableSet(box);
}

// Gives the current cable the next free number in the given direction, 1 up or -1 down. Without a
// free number nothing changes and no beep sounds.
void StepCableNumber(HWND box, int direction) {
  if (!CurrentRowIsCopied() || CableSetNumbersLocked()) {
    MessageBeep(0);
    return;
  }
  int number = 0;
  if (!FindFreeCableNumber(direction, &number)) return;
  // The entry cannot be null here, because CurrentRowIsCopied was checked above. Writing the
  // choice alone does not change what is shown: the rebuild below carries it into the set list,
  // and the refill then shows it.
  CopyEntryOfSetRow(CableSetDialog().currentRow)->newNumber = static_cast<int16_t>(number);
  RebuildAppendCableSet();
  RefillCableSet(box);
}

void OnLetterComboChange(HWND box) {
  if (!CurrentRowIsCopied() || CableSetLettersLocked()) {
    MessageBeep(0);
    return;
  }
  // CB_GETCURSEL gives -1 when nothing is selected, which the range check turns away. The upper
  // limit is included because it is the "-" entry.
  const int chosen = static_cast<int>(SendDlgItemMessageA(box, kCableSetLetterCombo, CB_GETCURSEL, 0, 0));
  if (chosen < 0 || chosen > kAllBreakLettersHeld) {
    MessageBeep(0);
    return;
  }
  SetCableBreakLetter(box, chosen, false);
  RefillCableSet(box);
}

// Choosing a field for the filter also switches to field mode 2, so the choice shows its effect at
// once whichever radio button was on. A cancelled dialog leaves both mode and field as they were.
void ChooseFilterField(HWND box) {
  CableSetWindow& w = CableSetWin();
  if (w.busy) return;
  w.busy = true;
  const int field = SelectFieldDialog(box, 1, 1, CableSetDialog().chosenField);
  w.busy = false;
  // The upper limit is what the one-byte chosenField can hold.
  if (field < 1 || field > 255) return;
  CableSetDialog().chosenField = static_cast<uint8_t>(field);
  CableSetDialog().fieldMode = 2;
  ShowCableSetFilters(box);
  FillCableSetList(box);
}

// Delete key in the list: clears field, number and letter choices of the selection, like the undo
// command for the selected cables. If there was nothing to clear, only the details are brought up
// to date.
void OnCableSetDelete(HWND box) {
  if (UndoCableChanges(SelectedSetRows(), kUndoCableAll)) RefillCableSet(box);
  else ShowCableSetDetails(box);
}
void OnCableSetInsert(HWND box) { MoveToAnotherField(box); }

// Turns a double click into the command that fits the column: 0 and 2 the number, 1 the field, 3
// and 8 the break letter. Rows that are not cables are ignored silently; a cable that the copy
// does not bring gets a beep.
void OnCableSetDoubleClick(HWND box) {
  const LVHITTESTINFO hit = ListHitAtCursor(CableSetWin().list);
  const AppendCableList& set = PlanAppend().cableSets;
  const int row = CableSetDialog().currentRow;
  if (row < 0 || row >= set.count || set.entries[row].kind != kAppendCable) return;
  int command = 0;
  switch (hit.iSubItem) {
    case 0: case 2: command = kCableSetNewNumber; break;
    case 1: command = kCableSetMoveField; break;
    case 3: case 8: command = kCableSetNewLetter; break;
    default: return;
  }
  if (!CurrentRowIsCopied()) {
    MessageBeep(0);
    return;
  }
  // Posted rather than called, so the modal box opens only after the list's notification has
  // returned.
  PostMessageA(box, WM_COMMAND, command, 0);
}

// Loads the popup texts once and keeps them for later openings. A text missing from the module's
// texts is replaced by the built-in one with the same index.
void LoadCableSetMenuTexts() {
  CableSetWindow& w = CableSetWin();
  if (w.menuLoaded) return;
  w.menuLoaded = true;
  // Several literals are split after a hex escape because a following b or e would be read as
  // another hex digit. Keep the splits when editing.
  static const char* const kBuiltIn[8] = {
      "K\xe1" "bel-(ek) \xe1thelyez\xe9se m\xe1sik mez\xf5" "be.......",
      "\xdaj k\xe1" "bel sorsz\xe1m megad\xe1sa.......",
      "\xdaj k\xe1" "bel t\xf6r\xe9s megad\xe1sa.......",
      "K\xe1" "bel-(ek) mez\xf5 \xe1thelyez\xe9s visszavon\xe1sa.......",
      "K\xe1" "bel-(ek) sorsz\xe1m v\xe1ltoz\xe1s visszavon\xe1sa.......",
      "K\xe1" "bel-(ek) t\xf6r\xe9s v\xe1ltoz\xe1s visszavon\xe1sa......",
      "Kijel\xf6lt k\xe1" "bel-(ek) minden v\xe1ltoz\xe1s visszavon\xe1sa......",
      "Minden k\xe1" "bel minden v\xe1ltoz\xe1s visszavon\xe1sa......",
  };
  // Text ids run in step with the menu slots, from 4927 for slot 0 to 4934 for slot 7. Longer
  // texts are cut to the 95 characters a slot holds.
  for (int i = 0; i < 8; ++i) {
    const std::string text = AppendModuleText(4927 + i);
    snprintf(w.menu[i], sizeof w.menu[i], "%s", text.empty() ? kBuiltIn[i] : text.c_str());
  }
}

// Builds the menu afresh on each call, so greying follows the present selection. Moving and the
// undo commands look at the selected rows; setting a number or letter also needs the current row
// to be a copied cable, because those boxes work on that one row.
void ShowCableSetPopupMenu(HWND box) {
  LoadCableSetMenuTexts();
  CableSetWindow& w = CableSetWin();
  bool copied = false, field = false, number = false, letter = false, anyChoice = false;
  for (int row : SelectedSetRows())
    if (const AppendCableEntry* e = CopyEntryOfSetRow(row)) {
      copied = true;
      field = field || e->newField;
      number = number || e->newNumber > 0;
      letter = letter || e->newBreakLetter;
    }
  // Undo of everything covers the whole copy list, so choices of cables hidden by the filters or
  // not selected count here too.
  const AppendCableList& copies = PlanAppend().cableCopies;
  for (int k = 0; copies.entries && k < copies.count; ++k)
    anyChoice = anyChoice || copies.entries[k].newField || copies.entries[k].newNumber || copies.entries[k].newBreakLetter;
  const bool current = CurrentRowIsCopied();
  HMENU menu = CreatePopupMenu();
  auto add = [&](int command, const std::string& text, bool grey) {
    AppendMenuA(menu, MF_STRING | (grey ? MF_GRAYED : 0), command, text.c_str());
  };
  add(kCableSetMoveField, std::string(w.menu[0]) + "\t  /Insert", !copied);
  add(kCableSetNewNumber, w.menu[1], !copied || CableSetNumbersLocked() || !current);
  add(kCableSetNewLetter, w.menu[2], !copied || CableSetLettersLocked() || !current);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(kCableSetUndoField, w.menu[3], !field);
  add(kCableSetUndoNumber, w.menu[4], !number);
  add(kCableSetUndoLetter, w.menu[5], !letter);
  add(kCableSetUndoSelected, std::string(w.menu[6]) + "\t  /Delete", !field && !number && !letter);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(kCableSetUndoAll, w.menu[7], !anyChoice);
  POINT at{};
  GetCursorPos(&at);
  // The chosen command reaches the dialog as a posted WM_COMMAND, so the menu items carry the same
  // ids as the buttons and the menu can be destroyed right after.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, box, nullptr);
  DestroyMenu(menu);
}

// The place lists over the merged place table; the seventh column names the places the copy
// makes.
void DrawAppendPlaceMarkColumn(HDC dc, const RECT* row, int place) {
  // Called for each place row as it is drawn. Places without the mark value 2 get no text.
  const PlanAppendState& s = PlanAppend();
  if (!s.mergedPlaces || place < 0 || place >= s.mergedPlaceCount) return;
  if (reinterpret_cast<const uint8_t*>(&s.mergedPlaces[place])[kCableSetAppendMarkByte] != 2) return;
  const ListControlDesc& d = CableSetWin().firstDesc;
  RECT cell = *row;
  // The seventh cell starts after the six columns before it. With the default widths that is
  // 46+56+182+70+50+30 = 434, and the cell ends at 504.
  for (int c = 0; c < 6; ++c) cell.left += d.current_widths[c];
  cell.right = cell.left + d.current_widths[6];
  // The built-in text is replaced once by the module's own text if there is one, so drawing a row
  // does not look it up again.
  static char text[64] = "\xdaj szerel\xe9shely!....";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    const std::string s4907 = AppendModuleText(4907);
    if (!s4907.empty()) snprintf(text, sizeof text, "%s", s4907.c_str());
  }
  // The drawing routine takes a writable buffer and its size, so it gets a copy; the static text
  // has to stay whole for the next row.
  char shown[64];
  snprintf(shown, sizeof shown, "%s", text);
  cell.left += 2;
  DrawTextEllipsis(dc, shown, static_cast<int>(strlen(shown)), sizeof shown, &cell,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Resets both lists to the merged place table, which must be built before. The filter places count
// from 1, so 0 for none becomes selection -1.
void FillCableSetPlaceLists() {
  CableSetWindow& w = CableSetWin();
  const PlanAppendState& s = PlanAppend();
  w.placeIndexes.resize(std::max(0, s.mergedPlaceCount));
  for (int i = 0; i < s.mergedPlaceCount; ++i) w.placeIndexes[i] = i;
  const CableSetView& v = CableSetDialog();
  ListControlResetItems(w.first, &w.firstDesc, s.mergedPlaceCount, v.firstPlace - 1);
  ListControlResetItems(w.second, &w.secondDesc, s.mergedPlaceCount, v.secondPlace - 1);
}

// Shared by both place lists. Picking the place that is already set returns early, which spares a
// refill and the loss of the current selection.
void OnPlaceSelect(HWND box, int list, LPARAM data) {
  if (data < 0 || data >= PlanAppend().mergedPlaceCount) return;
  int& place = list == kCableSetFirstPlaceList ? CableSetDialog().firstPlace : CableSetDialog().secondPlace;
  if (place == data + 1) return;
  place = static_cast<int>(data) + 1;
  FillCableSetList(box);
}
void OnFirstPlaceSelect(HWND box, LPARAM data) { OnPlaceSelect(box, kCableSetFirstPlaceList, data); }
void OnSecondPlaceSelect(HWND box, LPARAM data) { OnPlaceSelect(box, kCableSetSecondPlaceList, data); }

// The control's rectangle in client coordinates of the dialog. A control that does not exist gives
// an empty rectangle at 0, 0.
RECT CableSetRectIn(HWND box, int id) {
  RECT r{};
  HWND c = GetDlgItem(box, id);
  if (!c) return r;
  GetWindowRect(c, &r);
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ScreenToClient(box, &a);
  ScreenToClient(box, &b);
  return RECT{a.x, a.y, b.x, b.y};
}
// Sizes are kept at 1 or more, as a tight window can give negative ones. Nothing is repainted
// here; the layout redraws the whole dialog once at its end.
void CableSetMove(HWND box, int id, int left, int top, int width, int height) {
  if (HWND c = GetDlgItem(box, id)) MoveWindow(c, left, top, std::max(1, width), std::max(1, height), FALSE);
}

// The template's records of the first layout: client height, place frame, the list's margins in
// it and each group's size with its controls' offsets.
void RecordCableSetLayout(HWND box) {
  // Must run before the layout moves any control, because later positions are computed from these
  // records. It runs once per opening.
  CableSetWindow& w = CableSetWin();
  RECT client{};
  GetClientRect(box, &client);
  w.clientHeight = client.bottom;
  const RECT frame = CableSetRectIn(box, kCableSetFirstPlaceFrame), list = CableSetRectIn(box, kCableSetFirstPlaceList);
  w.frame = SIZE{frame.right - frame.left, frame.bottom - frame.top};
  // All four values are distances inward from the frame's edges, not a rectangle, so they hold for
  // any frame size.
  w.margins = RECT{list.left - frame.left, list.top - frame.top, frame.right - list.right, frame.bottom - list.bottom};
  for (int g = 0; g < 4; ++g) {
    const RECT group = CableSetRectIn(box, kCableSetGroupIds[g]);
    w.groupSize[g] = POINT{group.right - group.left, group.bottom - group.top};
    w.childOffsets[g].clear();
    for (int id : kCableSetGroupChildren[g]) {
      const RECT c = CableSetRectIn(box, id);
      w.childOffsets[g].push_back(POINT{c.left - group.left, c.top - group.top});
    }
  }
  w.recorded = true;
}

}  // namespace

// Places the window and then all its controls. Nothing happens if any of the four values is unset.
// The records are taken after the window has its size but before the first control moves.
void LayoutCableCopySetBox(HWND box, int x, int y, int width, int height) {
  if (x == kAppendNotPlaced || y == kAppendNotPlaced || width == kAppendNotPlaced || height == kAppendNotPlaced) return;
  CableSetWindow& w = CableSetWin();
  // Kept on the visible screen and not below the template's size.
  const int vx = GetSystemMetrics(SM_XVIRTUALSCREEN), vy = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int vw = GetSystemMetrics(SM_CXVIRTUALSCREEN), vh = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const int minW = w.firstRect.right - w.firstRect.left, minH = w.firstRect.bottom - w.firstRect.top;
  // The inner maximum keeps the upper limit from falling below the least width. With a least width
  // of 800 and a limit of 1920, a wanted 500 becomes 800 and 3000 becomes 1920.
  width = std::min(std::max(width, minW), std::max(minW, std::min(vw, GetSystemMetrics(SM_CXMAXTRACK))));
  height = std::min(std::max(height, minH), std::max(minH, std::min(vh, GetSystemMetrics(SM_CYMAXTRACK))));
  // Pulls the window back onto the screen: with a screen from 0 to 1920 and a width of 800, x 1500
  // becomes 1120. If the window is wider than the screen, its left edge is the one kept visible.
  x = std::max(vx, std::min(x, vx + vw - width));
  y = std::max(vy, std::min(y, vy + vh - height));
  MoveWindow(box, x, y, width, height, FALSE);
  if (!w.recorded) RecordCableSetLayout(box);
  RECT client{};
  GetClientRect(box, &client);
  const int cw = client.right, ch = client.bottom;
  // The place frames side by side.
  const double ratio = w.clientHeight > 0 ? static_cast<double>(ch) / w.clientHeight : 1.0;
  // The frames keep their height until the client is a quarter taller than recorded, so the first
  // growth goes to the cable list. From there they grow without a jump: at ratio 1.5 a frame of
  // 160 becomes 200.
  const int frameHeight = ratio > 1.25 ? static_cast<int>(w.frame.cy * (ratio - 0.25)) : w.frame.cy;
  // The first frame's top left corner is never changed, so it can be read back on each layout as
  // the fixed point for the rest.
  const RECT firstFrame = CableSetRectIn(box, kCableSetFirstPlaceFrame);
  const int free = cw - firstFrame.left - 4;
  // Two frames and the gap of 4 fill the free width: 992 free gives 494 each, and 494+4+494 = 992.
  // They never get narrower than recorded, even if the second then runs past the edge.
  int each = std::max(static_cast<int>(w.frame.cx), free / 2 - 2);
  const int frames[2][2] = {{kCableSetFirstPlaceFrame, kCableSetFirstPlaceList}, {kCableSetSecondPlaceFrame, kCableSetSecondPlaceList}};
  for (int i = 0; i < 2; ++i) {
    const int left = firstFrame.left + i * (each + 4);
    CableSetMove(box, frames[i][0], left, firstFrame.top, each, frameHeight);
    CableSetMove(box, frames[i][1], left + w.margins.left, firstFrame.top + w.margins.top,
                 each - w.margins.left - w.margins.right, frameHeight - w.margins.top - w.margins.bottom);
  }
  // The buttons at the bottom.
  const int bw = w.okWidth > 0 ? w.okWidth : 75, bh = w.okHeight > 0 ? w.okHeight : 23;
  const int buttonTop = ch - 4 - bh;
  CableSetMove(box, kCableSetHelpButton, 4, buttonTop, bw, bh);
  CableSetMove(box, IDOK, cw - 8 - 2 * bw, buttonTop, bw, bh);
  CableSetMove(box, IDCANCEL, cw - 4 - bw, buttonTop, bw, bh);
  // The groups: on the button row when it holds them, else in their own row above it.
  int groupsWidth = 0, groupHeight = 0;
  for (const POINT& g : w.groupSize) {
    groupsWidth += g.x + 4;
    groupHeight = std::max(groupHeight, static_cast<int>(g.y));
  }
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  // The row has to hold Help, OK and Cancel as well as the groups, with some frame widths to
  // spare.
  const bool onButtonRow = cw >= 3 * bw + 10 * frame + groupsWidth;
  // On the button row the groups share the buttons' bottom edge, 4 above the client's end;
  // otherwise they end 4 above the buttons.
  const int groupTop = onButtonRow ? ch - 4 - groupHeight : buttonTop - 4 - groupHeight;
  int left = onButtonRow ? 8 + bw : 4;
  for (int g = 0; g < 4; ++g) {
    CableSetMove(box, kCableSetGroupIds[g], left, groupTop, w.groupSize[g].x, w.groupSize[g].y);
    for (size_t c = 0; c < kCableSetGroupChildren[g].size(); ++c) {
      // Only the size is taken from the present rectangle. The position comes from the recorded
      // offsets, so repeated layouts do not add up small shifts.
      const RECT r = CableSetRectIn(box, kCableSetGroupChildren[g][c]);
      CableSetMove(box, kCableSetGroupChildren[g][c], left + w.childOffsets[g][c].x, groupTop + w.childOffsets[g][c].y,
                   r.right - r.left, r.bottom - r.top);
    }
    left += w.groupSize[g].x + 4;
  }
  // The cable list between the place frames and the groups or buttons.
  const int top = firstFrame.top + frameHeight + 4;
  // On a shared row either the groups or the buttons may reach higher, and the list has to end
  // above both.
  const int bottom = (onButtonRow ? std::min(groupTop, buttonTop) : groupTop) - 4;
  CableSetMove(box, kCableSetCableFrame, 4, top, cw - 8, bottom - top);
  CableSetMove(box, kCableSetSetList, 8, top + 8, cw - 16, bottom - top - 12);
  // Needed because every move above was made without repainting.
  InvalidateRect(box, nullptr, TRUE);
}

namespace {

// Sets up one opening. The order matters: sizes are measured before the layout uses them, the
// place table is built before the place lists, the target cables before the set list, and the set
// list is filled before the choices are saved.
void InitCableCopySetBox(HWND box) {
  CableSetWindow& w = CableSetWin();
  CableSetView& v = CableSetDialog();
  w.box = box;
  // Only on the first opening do the descriptions still hold the built-in widths. They must be
  // copied before the columns are set up, and closing later overwrites saved_widths with -1.
  if (!w.measured) {
    GetWindowRect(box, &w.firstRect);
    memcpy(w.defaults[0], w.setDesc.saved_widths, sizeof w.defaults[0]);
    memcpy(w.defaults[1], w.firstDesc.saved_widths, sizeof w.defaults[1]);
    memcpy(w.defaults[2], w.secondDesc.saved_widths, sizeof w.defaults[2]);
    w.measured = true;
  }
  // The controls are new windows at the template's positions, so the records of an earlier opening
  // no longer count.
  w.recorded = false;
  if (HMENU system = GetSystemMenu(box, FALSE)) {
    char text[128] = "Eredeti m\xe9ret";
    char central[128] = {};
    if (VrSysString(1536, central, sizeof central) > 0) snprintf(text, sizeof text, "%s", central);
    // Both insertions go to position 0, so the restore command ends up on top with the separator
    // below it.
    InsertMenuA(system, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, kCableSetRestoreSize, text);
  }
  MeasureControlInDialog(box, IDOK, &w.okWidth, &w.okHeight, &w.okRight, &w.okBottom);
  const PlanAppendSettings& p = AppendSettings().values;
  // A stored placement is used only if it is complete. Otherwise the dialog stays as the template
  // made it and only the records are taken, which later size changes need.
  if (p.cableDialogX != kAppendNotPlaced && p.cableDialogY != kAppendNotPlaced && p.cableDialogW != kAppendNotPlaced &&
      p.cableDialogH != kAppendNotPlaced)
    LayoutCableCopySetBox(box, p.cableDialogX, p.cableDialogY, p.cableDialogW, p.cableDialogH);
  else
    RecordCableSetLayout(box);
  // A new opening starts at the first shown copied cable instead of the cable last selected.
  v.rememberedField = v.rememberedNumber = -1;
  BuildAppendPlaceTable(box, 1);
  // Entry l stands for break letter l + 1. The "-" entry added after the loop gets index
  // kAllBreakLettersHeld, which the details and the combo handler count on.
  for (int l = 0; l < kAllBreakLettersHeld; ++l) {
    char text[8] = {};
    NumberToLetterCode(l, 1, text, sizeof text);
    SendDlgItemMessageA(box, kCableSetLetterCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(box, kCableSetLetterCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-"));
  SendDlgItemMessageA(box, kCableSetLetterCombo, CB_SETCURSEL, 0, 0);
  w.second = InitListControlColumns(box, Resources(), &w.secondDesc, kUserListIni);
  w.first = InitListControlColumns(box, Resources(), &w.firstDesc, kUserListIni);
  FillCableSetPlaceLists();
  w.list = InitListControlColumns(box, Resources(), &w.setDesc, kUserListIni);
  ShowCableSetFilters(box);
  if (!PlanAppend().targetCables.entries) BuildTargetCableList();
  RebuildAppendCableSet();
  FillCableSetList(box);
  SaveCableChoices();
  // The fill above has already set the OK button, but by comparing with the choices saved at an
  // earlier time. This second call compares with those just saved, so OK starts greyed.
  ShowCableSetDetails(box);
  memset(&w.tips, 0, sizeof w.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&w.tips, box, kCableSetChooseField, 4803, 0);
  SetToolTipWindow(&w.tips, box, kCableSetMoveField, 4927, 0);
  SetToolTipWindow(&w.tips, box, kCableSetNewNumber, 4928, 0);
  SetToolTipWindow(&w.tips, box, kCableSetNewLetter, 4929, 0);
  SetToolTipWindow(&w.tips, box, kCableSetUndoSelected, 4639, 0);
}

// The two place lists share one section: both closed with the widths of the list in use (the
// second in place mode 2, else the first), every column written, so that the section never holds
// a mix of the two.
void CloseCableSetPlaceLists() {
  // Runs while the list windows still exist, since the widths are read from them.
  CableSetWindow& w = CableSetWin();
  const bool second = CableSetDialog().placeMode == 2;
  HWND shown = second ? w.second : w.first;
  HWND other = second ? w.first : w.second;
  ListControlDesc& shownDesc = second ? w.secondDesc : w.firstDesc;
  ListControlDesc& otherDesc = second ? w.firstDesc : w.secondDesc;
  // The other list takes on the widths of the one in use, so both closes store the same values.
  if (shown && other) {
    int32_t widths[kListMaxColumns] = {};
    for (int c = 0; c < shownDesc.column_count; ++c) widths[c] = ListView_GetColumnWidth(shown, c);
    SetListControlColumnWidths(other, otherDesc, widths);
  }
  // No real column has the width -1, so after this no column can pass as unchanged when the lists
  // are closed.
  for (int c = 0; c < kListMaxColumns; ++c) otherDesc.saved_widths[c] = shownDesc.saved_widths[c] = -1;
  // The list in use is closed last, so its widths are the ones that remain in the shared section.
  CloseListControl(second ? &w.first : &w.second, &otherDesc, kUserListIni);
  CloseListControl(second ? &w.second : &w.first, &shownDesc, kUserListIni);
}

// Returns the window to its first rectangle and the columns to the built-in widths. The settings
// are written as well, so the next opening starts from the same placement.
void RestoreCableSetSize(HWND box) {
  CableSetWindow& w = CableSetWin();
  PlanAppendSettings& p = AppendSettings().values;
  p.cableDialogX = w.firstRect.left;
  p.cableDialogY = w.firstRect.top;
  p.cableDialogW = w.firstRect.right - w.firstRect.left;
  p.cableDialogH = w.firstRect.bottom - w.firstRect.top;
  LayoutCableCopySetBox(box, p.cableDialogX, p.cableDialogY, p.cableDialogW, p.cableDialogH);
  SetListControlColumnWidths(w.list, w.setDesc, w.defaults[0]);
  SetListControlColumnWidths(w.first, w.firstDesc, w.defaults[1]);
  SetListControlColumnWidths(w.second, w.secondDesc, w.defaults[2]);
}

// Puts a click on a filter control into the view state, then shows the filters and refills the
// list. The state is the source and the controls follow it.
void OnCableSetFilter(HWND box, int id) {
  CableSetView& v = CableSetDialog();
  switch (id) {
    case kCableSetAllPlaces: case kCableSetOnePlace: case kCableSetTwoPlaces: v.placeMode = static_cast<uint8_t>(id - kCableSetAllPlaces); break;
    case kCableSetAllFields: case kCableSetOpenField: case kCableSetChosenField: v.fieldMode = static_cast<uint8_t>(id - kCableSetAllFields); break;
    // The wanted state is the opposite of the one shown, so the template's boxes must not toggle
    // themselves. ShowCableSetFilters then draws the result.
    default: SetCableSetFilterBox(id, IsDlgButtonChecked(box, id) != BST_CHECKED); break;
  }
  ShowCableSetFilters(box);
  FillCableSetList(box);
}

// Runs one command from a button, a menu or a posted double click, and returns whether it was one
// of the dialog's own.
bool OnCableSetCommand(HWND box, int id, int code) {
  switch (id) {
    case IDOK:
      // Enter can bring IDOK even with the button greyed, so the condition is checked again. The
      // dialog stays open when nothing has changed.
      if (!CableChoicesChanged()) {
        MessageBeep(0);
        return true;
      }
      EndDialog(box, IDOK);
      return true;
    case IDCANCEL:
      // The choices were written into the copy list as they were made, so they must be put back
      // before the dialog ends. Escape and the close box come here too.
      RestoreCableChoices();
      EndDialog(box, IDCANCEL);
      return true;
    case kCableSetUndoAll:
      if (UndoAllCableChanges()) RefillCableSet(box);
      return true;
    case kCableSetUndoField: case kCableSetUndoNumber: case kCableSetUndoLetter: case kCableSetUndoSelected: {
      // Buttons and menu items share this path; kUndoCableAll is 1 + 2 + 4 = 7, that is field,
      // number and letter together.
      const int what = id == kCableSetUndoField ? kUndoCableField : id == kCableSetUndoNumber ? kUndoCableNumber
                       : id == kCableSetUndoLetter ? kUndoCableLetter : kUndoCableAll;
      if (UndoCableChanges(SelectedSetRows(), what)) RefillCableSet(box);
      return true;
    }
    case kCableSetNextNumber: StepCableNumber(box, 1); return true;
    case kCableSetPreviousNumber: StepCableNumber(box, -1); return true;
    case kCableSetMoveField: MoveToAnotherField(box); return true;
    case kCableSetNewNumber: OnCableSetChoiceBox(box, CableSetNumbersLocked(), ShowCableNumberBox); return true;
    case kCableSetNewLetter: OnCableSetChoiceBox(box, CableSetLettersLocked(), ShowCableBreakBox); return true;
    case kCableSetLetterCombo:
      // Other combo notifications count as handled and do nothing. Setting the selection from
      // ShowCableSetDetails sends no CBN_SELCHANGE, so showing a letter does not set it.
      if (code == CBN_SELCHANGE) OnLetterComboChange(box);
      return true;
    case kCableSetChooseField: ChooseFilterField(box); return true;
    case kCableSetHelpButton:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kCableSetSetHelp));
      return true;
    case kCableSetAllPlaces: case kCableSetOnePlace: case kCableSetTwoPlaces: case kCableSetAllFields: case kCableSetOpenField: case kCableSetChosenField:
    case kCableSetInsideField: case kCableSetLeavingField: case kCableSetExisting: case kCableSetCopied:
      OnCableSetFilter(box, id);
      return true;
    default: return false;
  }
}

}  // namespace

// Routes the window messages to the functions above. Several cases act on a message and still
// return FALSE, so that the system's own handling follows.
INT_PTR CALLBACK CableCopySetDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  CableSetWindow& w = CableSetWin();
  switch (message) {
    case WM_INITDIALOG: InitCableCopySetBox(box); return TRUE;
    case WM_COMMAND: return OnCableSetCommand(box, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      switch (static_cast<int>(n->idFrom)) {
        case kCableSetSetList:
          ListControlNotify(box, kCableSetSetList, n, &w.setDesc, OnCableSetSelect, OnCableSetDelete, OnCableSetInsert,
                            OnCableSetDoubleClick, ShowCableSetPopupMenu, 0);
          return TRUE;
        case kCableSetFirstPlaceList: ListControlNotifySimple(box, kCableSetFirstPlaceList, n, &w.firstDesc, OnFirstPlaceSelect, 0); return TRUE;
        case kCableSetSecondPlaceList: ListControlNotifySimple(box, kCableSetSecondPlaceList, n, &w.secondDesc, OnSecondPlaceSelect, 0); return TRUE;
        default: return FALSE;
      }
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      const PlanAppendState& s = PlanAppend();
      if (id == kCableSetNextNumber || id == kCableSetPreviousNumber) {
        CheckIncrementButton(item, id == kCableSetNextNumber ? 1 : 2, box);
      } else if (id == kCableSetSetList) {
        // The set list may have been dropped while the dialog is open. It is then rebuilt before
        // drawing, as the row drawing depends on it.
        if (!s.cableSets.entries) {
          BuildTargetCableList();
          RebuildAppendCableSet();
          FillCableSetList(box);
        }
        DrawCableSetItem(item, &w.setDesc, kCableSetListKind);
      } else if (id == kCableSetFirstPlaceList || id == kCableSetSecondPlaceList) {
        const int mode = CableSetDialog().placeMode;
        // The same rule by which ShowCableSetFilters enables the lists, so a list the filter does
        // not use is drawn as inactive.
        const bool active = id == kCableSetFirstPlaceList ? mode >= 1 : mode == 2;
        DrawPlaceFieldListItem(item, id == kCableSetFirstPlaceList ? &w.firstDesc : &w.secondDesc, s.mergedPlaces,
                               w.placeIndexes.data(), s.mergedPlaceCount, DrawAppendPlaceMarkColumn, active ? 1 : 0);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_TIMER:
      // The timer of the two number buttons; it is also stopped when the dialog is destroyed.
      if (wParam == kCableSetIncrementTimer) {
        IncrementButtonTimer(0, box);
        return TRUE;
      }
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&w.tips, box);
      return TRUE;
    // Stores the position in the settings at each move, so a later opening starts there. The size
    // is left to WM_SIZE.
    case WM_MOVE: {
      RECT r{};
      GetWindowRect(box, &r);
      AppendSettings().values.cableDialogX = r.left;
      AppendSettings().values.cableDialogY = r.top;
      return FALSE;
    }
    case WM_SIZE: {
      // Size messages that come before the first records are ignored, including the one caused by
      // the first placement, because there is nothing yet to compute positions from.
      if (!w.recorded) return FALSE;
      RECT r{};
      GetWindowRect(box, &r);
      PlanAppendSettings& p = AppendSettings().values;
      p.cableDialogX = r.left;
      p.cableDialogY = r.top;
      p.cableDialogW = std::max(static_cast<int>(r.right - r.left), w.okRight);
      p.cableDialogH = std::max(static_cast<int>(r.bottom - r.top), w.okBottom);
      // This calls MoveWindow from inside WM_SIZE. It does not go on without end: the size asked
      // for is normally the present one, and a size changed by the limits already meets them in
      // the next round.
      LayoutCableCopySetBox(box, p.cableDialogX, p.cableDialogY, p.cableDialogW, p.cableDialogH);
      return FALSE;
    }
    case WM_GETMINMAXINFO: {
      MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // This message arrives before WM_INITDIALOG while the window is being created. On the first
      // opening the rectangle is then still empty and the system's default limit stays.
      if (info && w.firstRect.right > w.firstRect.left)
        GetMinTrackSizeFromRect(box, w.firstRect.left, w.firstRect.top, w.firstRect.right, w.firstRect.bottom,
                                &info->ptMinTrackSize);
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kCableSetRestoreSize) {
        RestoreCableSetSize(box);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      HtmlHelpA(box, Frame().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kCableSetSetHelp));
      return TRUE;
    case WM_SETCURSOR: CallToolTipWindow(&w.tips, box, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&w.tips, box); return FALSE;
    // The parent gets WM_DESTROY before its child windows are gone, so the column widths can still
    // be read from the lists here.
    case WM_DESTROY:
      DestroyToolTipWindow(&w.tips, box);
      KillTimer(box, kCableSetIncrementTimer);
      CloseListControl(&w.list, &w.setDesc, kUserListIni);
      CloseCableSetPlaceLists();
      w.box = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Opens the dialog and waits for it. The filter field starts as the current field the first time
// and is kept afterwards; if it is still 0, the next opening tries again.
INT_PTR ShowCableCopySetBox(HWND owner) {
  CableSetView& v = CableSetDialog();
  if (v.chosenField == 0) v.chosenField = static_cast<uint8_t>(CableSetCurrentField());
  const INT_PTR result = DialogBoxParamA(Resources(), "CableCopySetBox", owner, CableCopySetDlgProc, 0);
  // Any other result, such as the -1 of a dialog that could not be created, counts as Cancel for
  // the caller.
  return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace schemora
