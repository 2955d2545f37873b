// The bus-wire list, name and sort dialogs (see bus_wire_list_dialog.h).
#include "libs/buswires/bus_wire_list_dialog.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "libs/buswires/bus_wire_dialog_kit.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "libs/buswires/bus_wire_edits.h"
#include "libs/buswires/bus_wire_files.h"
#include "libs/buswires/bus_wire_groups_dialog.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "libs/buswires/bus_wire_host.h"

namespace buswires {
namespace {

// Runs the list dialog of the plan's bus wires with its name and sort dialogs. Edits go straight
// into the table in memory; the two openers hold a Snapshot, which they put back unless the answer
// is 1, and otherwise save the table if it changed. Typed text reaches the table through
// ApplyBusWireEdits, which therefore runs before a switch of row or group and before the button
// commands. Positions in the view come from an order index rebuilt from the table, so moves in
// that index must be written back with WriteBusWireOrderFromIndex to last. Refills select rows
// themselves, hence the filling flags that silence the row callbacks.
constexpr int kNameCombo = 10033, kDescriptionCombo = 1617;
constexpr int kNew = 1614, kDelete = 1615, kModify = 1616, kSort = 10215, kInsert = 32115;
// KorvezetekNevDlg tests these four ids as one range, 2071 to 2074, so they must stay consecutive.
constexpr int kDescriptionAdd = 2071, kDescriptionRemove = 2072, kNameAdd = 2073, kNameRemove = 2074;
constexpr int kWriteStamp = 32101, kReadStamp = 32102, kGroups = 32114, kHelp = 2082, kGroupSample = 32113;
constexpr int kListHelpTopic = 155;
constexpr int kDeleteQuestion = 6, kEmptyName = 56, kNoRoom = 61, kNameUsed = 62;
constexpr char kNameSection[] = "BusWire", kDescriptionSection[] = "BusWireName";

// State of the list dialog, kept in one static object because the list callbacks receive no
// context of their own. It outlives the window, so InitListDialog sets the lists and tips anew at
// each opening.
struct ListDialog {
  ListControlDesc groups{}, wires{};
  HWND groupList = nullptr, wireList = nullptr;
  common::fieldgroups::FieldGroupBitmaps bitmaps;
  HBITMAP select = nullptr;
  SIZE selectSize{48, 16};
  ToolTipSet tips{};
  bool filling = false;  // a refill selects rows itself: no row switch then
};
ListDialog& L() {
  static ListDialog d;
  return d;
}
BusWireDialogParts ListParts() {
  auto& d = L();
  BusWireDialogParts p = BothBusWireLists(&d.groupList, &d.groups, &d.wireList, &d.wires, &d.bitmaps, &d.select, &d.tips,
                                          kListHelpTopic);
  p.groupDisplay = true;
  // Variant 1 is for the all-groups view of a plan with groups, where OnDrop refuses a drop on a
  // row.
  p.dragVariant = OrderedBusWireGroups() > 0 && BusWireSelection().currentGroup == kAllBusWireGroups ? 1 : 0;
  return p;
}

// The sort dialog has its own list and flag, because it runs on top of the list dialog, whose list
// stays alive beneath it.
struct SortDialog {
  ListControlDesc wires{};
  HWND list = nullptr;
  bool filling = false;
};
SortDialog& S() {
  static SortDialog d;
  return d;
}

// A full copy of the table and of the selection, put back on Cancel.
struct Snapshot {
  BusWireTable table;
  BusWireSelectionState selection;
  Snapshot() : table(common::PlanData().busWires), selection(BusWireSelection()) {}
  // The callers save when this is true, so a result of 0 from the comparison is what counts as
  // changed.
  bool TableChanged() const { return IsDifferenceInThis(&table, &common::PlanData().busWires, sizeof table) == 0; }
  // Puts back the table, the current group and the remembered bus wires, and the current bus wire
  // only on request. The order index is rebuilt last, since it has to follow the restored table
  // and group.
  void Restore(bool withCurrentBusWire) const {
    common::PlanData().busWires = table;
    BusWireSelectionState& b = BusWireSelection();
    b.currentGroup = selection.currentGroup;
    memcpy(b.remembered, selection.remembered, sizeof b.remembered);
    if (withCurrentBusWire) b.currentBusWire = selection.currentBusWire;
    RebuildBusWireOrder();
  }
};

bool GroupedAllView() { return OrderedBusWireGroups() > 0 && BusWireSelection().currentGroup == kAllBusWireGroups; }

// The position of the current bus wire in the view, -1 when the view does not hold it.
int CurrentPosition() {
  // Rebuilds the order index as a side effect, so a move made there but not yet written to the
  // table is lost by calling this.
  const int count = RebuildBusWireOrder();
  for (int k = 0; k < count; ++k)
    if (BusWireAtPosition(k) == BusWireSelection().currentBusWire) return k;
  return -1;
}

std::string Name(int slot) {
  const BusWireTable& t = common::PlanData().busWires;
  // Reads at most 10 characters, so a name that fills its field needs no closing zero. A slot
  // outside the table gives an empty text.
  return slot >= 0 && slot < ::kBusWires ? std::string(t.wire_names[slot], strnlen(t.wire_names[slot], 10)) : "";
}

void RefillWires() {
  ListDialog& d = L();
  // The index must be current before the list is filled from it. The flag keeps the selection made
  // by the refill from reaching OnWireRow as if the user had picked a row.
  RebuildBusWireOrder();
  d.filling = true;
  FillBusWireListView(d.wireList, &d.wires, BusWireSelection().currentBusWire);
  d.filling = false;
}

void RefillGroups() {
  ListDialog& d = L();
  d.filling = true;
  FillBusWireGroupList(d.groupList, &d.groups, BusWireSelection().currentGroup);
  d.filling = false;
}

void SetRowText(int column, const std::string& text) {
  ListDialog& d = L();
  const int row = CurrentPosition();
  // Changes only the text on screen, in the row of the current bus wire; column 0 is the name and
  // 1 the description.
  if (row >= 0 && d.wireList) ListView_SetItemText(d.wireList, row, column, const_cast<char*>(text.c_str()));
}

void RepaintGroupDisplay(HWND dialog) {
  FillBusWireGroupCombo(dialog);
  InvalidateRect(GetDlgItem(dialog, kGroupSample), nullptr, FALSE);
}

// The name dialog beside its anchor; 1 after OK. The histories the name dialog changed are
// loaded into the list dialog again.
int OpenNameDialog(HWND listDialog, int anchor) {
  BusWireNameEdit& e = BusWireNameBuffers();
  // Cleared before the dialog runs, so that afterwards the flags tell only of history changes made
  // in this opening.
  e.namesChanged = e.descriptionsChanged = 0;
  // The name dialog places itself below this button during its WM_INITDIALOG. The call below is
  // modal, so the anchor can be cleared as soon as it returns.
  SetDialogAnchor(GetDlgItem(listDialog, anchor));
  const INT_PTR answer = DialogBoxParamA(Resources(), "KorvezetekNevBox", listDialog, KorvezetekNevDlg, 0);
  SetDialogAnchor(nullptr);
  if (e.namesChanged) LoadComboHistory(listDialog, kNameCombo, kNameSection, kBusWireHistoryFile);
  if (e.descriptionsChanged) LoadComboHistory(listDialog, kDescriptionCombo, kDescriptionSection, kBusWireHistoryFile);
  // DialogBoxParamA gives -1 when the dialog cannot be created; that counts as Cancel here.
  return answer == 1 ? 1 : 0;
}

// The new bus wire of 1614 or of the Insert key: the view's room checked, the name asked.
void NewBusWire(HWND dialog, bool insert) {
  // Checked before the name is asked, so nobody types a name for a bus wire that the view cannot
  // take.
  if (RebuildBusWireOrder() >= kMostBusWiresInView) {
    BusWireStop(dialog, kNoRoom, "");
    return;
  }
  BusWireNameEdit& e = BusWireNameBuffers();
  // Starts from empty buffers, so nothing of an earlier new or modified bus wire shows up in the
  // boxes.
  e = BusWireNameEdit();
  if (!OpenNameDialog(dialog, kNew)) return;
  const int slot = insert ? InsertBusWire(e.name, e.description) : AddBusWire(e.name, e.description);
  // Room in the view does not promise that a slot could be taken, so the result is checked as
  // well.
  if (slot < 0) {
    BusWireStop(dialog, kNoRoom, "");
    return;
  }
  ShowCurrentBusWire(dialog, 1);
  RefillWires();
}

// The drag shows "CursorSort", or "CursorNot" in the all-groups view of a grouped plan (no drop on a
// row there); outside the list "CursorDel".
void SetListDialogDragCursors() {
  if (const Ond* ond = TheOnd())
    SetListDragCursors(GroupedAllView() ? ond->cursor_not : ond->cursor_sort, ond->cursor_delete, ond->cursor_delete);
}

// Group switch by the selected row's item data.
void OnGroupRow(HWND dialog, LPARAM data) {
  // Without this check a refill would switch the group from within itself.
  if (L().filling) return;
  BusWireSelectionState& b = BusWireSelection();
  if (data > kUngroupedBusWires || data < 0) {
    MessageBeep(0);
    return;
  }
  int group = static_cast<int>(data);
  // Rows 1 to 32 carry the group's place in the display order, while currentGroup holds the
  // group's index plus 1. If BusWireGroupAtOrder(3) gives 7, the current group becomes 8. The
  // values outside this range are used as they are.
  if (group >= 1 && group <= 32) group = BusWireGroupAtOrder(group) + 1;
  if (group == b.currentGroup) return;
  // Must come before the group changes: the typed text belongs to the bus wire that is still
  // current, and it is taken over only while the view holds that bus wire. A refused name does not
  // stop the switch.
  ApplyBusWireEdits(dialog);
  b.currentGroup = group;
  // Each group remembers its own bus wire, so coming back to a group selects the one last picked
  // there. Without groups the current bus wire stays.
  if (OrderedBusWireGroups() > 0) b.currentBusWire = RememberedBusWireOf(group);
  RepaintGroupDisplay(dialog);
  RebuildBusWireOrder();
  ShowCurrentBusWire(dialog, 1);
  RefillWires();
  SetListDialogDragCursors();
}

// Row switch by the selected row's position.
void OnWireRow(HWND dialog, LPARAM data) {
  if (L().filling) return;
  // The row gives a position in the view, which the order index turns into a table slot; a
  // negative slot means that no bus wire stands there.
  const int slot = BusWireAtPosition(static_cast<int>(data));
  if (slot < 0) {
    MessageBeep(0);
    return;
  }
  BusWireSelectionState& b = BusWireSelection();
  if (slot == b.currentBusWire) return;
  // Stores the boxes into the old bus wire. Once currentBusWire has changed, the same text would
  // go into the new one.
  ApplyBusWireEdits(dialog);
  b.currentBusWire = slot;
  ShowCurrentBusWire(dialog, 1);
  // Noted for OnGroupRow, which reads it when this group is chosen again.
  if (OrderedBusWireGroups() > 0) RememberedBusWireOf(b.currentGroup) = slot;
}

void OnDeleteKey(HWND dialog) { DeleteCurrentBusWire(dialog, 0); }
void OnInsertKey(HWND dialog) {
  ApplyBusWireEdits(dialog);
  InsertNewBusWire(dialog);
}
void OnRightClick(HWND dialog) { ShowBusWireMenu(dialog); }

// The in-place edit of the clicked column; left with Up or Down it goes on in the same column of
// the next row.
void OnDoubleClick(HWND dialog) {
  ListDialog& d = L();
  if (CurrentPosition() < 0) return;
  const LVHITTESTINFO hit = ListHitAtCursor(d.wireList);
  const int column = hit.iSubItem == 1 ? 1 : 0;
  // Each round edits one row, and the bound ends the loop after as many rounds as the table has
  // slots.
  for (int rounds = 0; rounds < ::kBusWires; ++rounds) {
    const int most = column == 0 ? kBusWireNameLength : kBusWireDescriptionLength;
    char buffer[33] = {};
    // The text comes from the box and not from the table, so typing that is not yet stored is
    // kept. The zeroed buffer supplies the closing zero.
    strncpy(buffer, DialogText(dialog, column == 0 ? kNameCombo : kDescriptionCombo, most).c_str(), most);
    d.wires.current_item = CurrentPosition();
    int key = 0;
    ListControlTextEdit(dialog, d.wireList, &d.wires, column, buffer, most, column == 0 ? kNameCombo : kDescriptionCombo,
                        &key, 1, nullptr);
    SetRowText(column, buffer);
    if (key != VK_DOWN && key != VK_UP) return;
    // Down on position 4 goes on at 5, Up at 3. A position without a bus wire, such as the one
    // after the last row, ends the editing.
    const int next = CurrentPosition() + (key == VK_DOWN ? 1 : -1);
    if (BusWireAtPosition(next) < 0) return;
    ListControlKeyScroll(d.wireList, CurrentPosition(), key);
    // Stores the boxes and makes the next bus wire current. The list selection follows under the
    // flag, so that OnWireRow does not run a second time.
    OnWireRow(dialog, next);
    d.filling = true;
    ListControlSetSingleSelection(d.wireList, &d.wires, next, 1);
    d.filling = false;
  }
}

// A dragged row dropped: outside the list it is deleted without a question, on a row it moves
// there (not in the all-groups view of a grouped plan).
void OnDrop(HWND dialog, int row) {
  if (row < 0) {
    DeleteCurrentBusWire(dialog, 0);
    return;
  }
  if (GroupedAllView()) {
    MessageBeep(0);
    return;
  }
  ApplyBusWireEdits(dialog);
  // The drop row's item data is the target position. Dragging from position 5 to 2 gives from 5
  // and target 2, and the order is written; a drop on the bus wire's own row gives equal numbers
  // and writes nothing.
  const int target = ListRowData(L().wireList, row);
  const int from = MoveCurrentBusWireInOrder(target);
  if (from != target && from >= 0 && target >= 0 && target < common::PlanData().orderedWires) {
    // The move so far changed only the order index. It has to reach the table before the refill
    // below, which rebuilds the index from there.
    WriteBusWireOrderFromIndex();
    BusWireListChanged() = 1;
  }
  ShowCurrentBusWire(dialog, 1);
  RefillWires();
}

void History(HWND dialog, int id) {
  BusWireNameEdit& e = BusWireNameBuffers();
  int changed = 0;
  const bool description = id == kDescriptionAdd || id == kDescriptionRemove;
  const int combo = description ? kDescriptionCombo : kNameCombo;
  const char* section = description ? kDescriptionSection : kNameSection;
  const int size = description ? 33 : 11;
  if (id == kDescriptionAdd || id == kNameAdd)
    AddComboTextToHistory(dialog, combo, section, kBusWireHistoryFile, size, &changed);
  else
    DeleteComboTextFromHistory(dialog, combo, section, kBusWireHistoryFile, size, &changed);
  // OpenNameDialog reads these flags after the name dialog has closed, to load the changed history
  // into the list dialog's own boxes.
  if (changed) (description ? e.descriptionsChanged : e.namesChanged) = 1;
}

// Shows the typed or chosen text in the list row at once. The table is not touched until
// ApplyBusWireEdits runs, so an unfinished name is not checked at each key.
void OnComboText(HWND dialog, int id, int code) {
  const bool name = id == kNameCombo;
  std::string text;
  // At CBN_SELCHANGE the edit field still holds the old text, so the new one is taken from the
  // combo's list.
  if (code == CBN_SELCHANGE) {
    HWND combo = GetDlgItem(dialog, id);
    const int index = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    char buffer[64] = {};
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    text.assign(buffer, strnlen(buffer, name ? kBusWireNameLength : kBusWireDescriptionLength));
  } else if (code == CBN_EDITCHANGE) {
    text = DialogText(dialog, id, name ? kBusWireNameLength : kBusWireDescriptionLength);
  } else {
    return;
  }
  SetRowText(name ? 0 : 1, text);
}

void InitListDialog(HWND dialog) {
  ListDialog& d = L();
  SetDlgSysMenu(dialog);
  SetListDialogDragCursors();
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kBusWireNameLength, 0);
  SendDlgItemMessageA(dialog, kDescriptionCombo, CB_LIMITTEXT, kBusWireDescriptionLength, 0);
  LoadComboHistory(dialog, kNameCombo, kNameSection, kBusWireHistoryFile);
  LoadComboHistory(dialog, kDescriptionCombo, kDescriptionSection, kBusWireHistoryFile);
  // The descriptions must be filled before the list controls are set up from them, and both lists
  // must exist before the bitmaps are loaded and the rows filled.
  d.groups = BusGroupListDesc("BusGroupSet");
  d.wires = BusWireListDesc("BusWireSet");
  d.groupList = InitListControlColumns(dialog, Resources(), &d.groups, kUserListIni);
  d.wireList = InitListControlColumns(dialog, Resources(), &d.wires, kUserListIni);
  LoadBusWireDialogBitmaps(ListParts());
  RefillGroups();
  ShowCurrentBusWire(dialog, 1);
  RefillWires();
  // The static object still holds the values of an earlier opening, so they are cleared before new
  // tips are added.
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const int tips[][2] = {{kDescriptionAdd, 15001}, {kDescriptionRemove, 15002}, {kNameAdd, 15001},
                         {kNameRemove, 15002},     {kWriteStamp, 4610},         {kReadStamp, 4611}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&d.tips, dialog, t[0], t[1], 0);
}

void ResetDragCursors() {
  // Gives the lists the plain sort cursor again, since the list dialog may have left the "no drop"
  // cursor set.
  if (const Ond* ond = TheOnd()) SetListDragCursors(ond->cursor_sort, ond->cursor_delete, ond->cursor_delete);
}

void OnListCommand(HWND dialog, int id, int code) {
  switch (id) {
    case kNameCombo:
    // Handled ahead of ApplyBusWireEdits below, which would otherwise check and store the name at
    // each change of the text.
    case kDescriptionCombo: OnComboText(dialog, id, code); return;
    case IDOK:
      // A refused name keeps the dialog open. With an empty name box the old name stays and the
      // dialog closes.
      if (ApplyBusWireEdits(dialog) == 0) EndDialog(dialog, 1);
      return;
    default: break;
  }
  // The commands below work on the table, so typed text is stored first. A refused name brings its
  // message, yet the command still runs.
  ApplyBusWireEdits(dialog);
  switch (id) {
    case kNew: AddNewBusWire(dialog); return;
    case kDelete: DeleteCurrentBusWire(dialog, 1); return;
    case kModify: ModifyCurrentBusWire(dialog); return;
    case kInsert: InsertNewBusWire(dialog); return;
    case kSort:
      // Sorting is open for a single group or for a plan without groups. In the all-groups view of
      // a grouped plan it only beeps, as a drop on a row does there.
      if (OrderedBusWireGroups() == 0 || BusWireSelection().currentGroup != kAllBusWireGroups)
        ShowKorvezetekRendezBox(dialog);
      else
        MessageBeep(0);
      return;
    case kDescriptionAdd:
    case kDescriptionRemove:
    case kNameAdd:
    case kNameRemove: History(dialog, id); return;
    case kWriteStamp: ExportBusWireStamp(dialog); return;
    case kReadStamp: ImportBusWireStamp(dialog); return;
    case kGroups: ShowBusWireGroupsBox(dialog); return;
    default: return;
  }
}

void RefillSortList() {
  SortDialog& s = S();
  s.filling = true;
  FillBusWireListView(s.list, &s.wires, BusWireSelection().currentBusWire);
  s.filling = false;
}

// A row of the sort list picked or a row dropped on: the current bus wire moves there.
void OnSortRow(HWND, LPARAM data) {
  if (S().filling) return;
  // The move stays in the order index; ShowKorvezetekRendezBox writes it to the table after OK or
  // drops it on Cancel. The refill selects the moved row under the flag, otherwise that selection
  // would count as another move.
  MoveCurrentBusWireInOrder(static_cast<int>(data));
  RefillSortList();
}

}  // namespace

BusWireNameEdit& BusWireNameBuffers() {
  static BusWireNameEdit e;
  return e;
}

// The pointer, if given, brings in the bus wire to start with and takes back the current one, but
// only after OK.
void BusWireListCommand(int* chosen) {
  BusWireListChanged() = 0;
  BusWireSelectionState& b = BusWireSelection();
  if (chosen) b.currentBusWire = *chosen;
  GetCurrentBusWireIndex(-1);
  WarnBusWireOrderInconsistent(MainWindow());
  const Snapshot copy;
  const INT_PTR answer = DialogBoxParamA(Resources(), "KorvezetekListaBox", MainWindow(), KorvezetekListaDlg, 0);
  if (answer != 1) {
    // The current bus wire is not put back here, and the caller's value is left unchanged.
    copy.Restore(false);
    return;
  }
  // Saves only when the table differs from the copy, so OK without a change writes nothing.
  if (copy.TableChanged()) SaveBusWireTable();
  if (chosen) *chosen = b.currentBusWire;
}

// Opens the same list above the selection dialog. That dialog stays open, so Cancel also puts back
// its current bus wire, and OK refreshes it.
void ShowKorvezetekListaBox(HWND selectionDialog) {
  BusWireListChanged() = 0;
  const Snapshot copy;
  const INT_PTR answer = DialogBoxParamA(Resources(), "KorvezetekListaBox", selectionDialog, KorvezetekListaDlg, 0);
  if (answer != 1) {
    copy.Restore(true);
    return;
  }
  if (copy.TableChanged()) SaveBusWireTable();
  RefreshBusWireSelectionDialog(selectionDialog);
}

void RefreshBusWireListDialog(HWND listDialog) {
  // The groups come first, then the boxes and the bus wires, so that they all show the selection
  // as it stands now.
  RefillGroups();
  ShowCurrentBusWire(listDialog, 1);
  RefillWires();
  RepaintGroupDisplay(listDialog);
}

int CheckBusWireName(HWND owner, const char* name) {
  if (!name || !name[0]) {
    BusWireStop(owner, kEmptyName, "");
    return 1;
  }
  // While modifying, the bus wire's own slot is skipped, so confirming the unchanged name is not
  // refused as a duplicate. For a new bus wire -1 skips none.
  const int skip = BusWireNameBuffers().modify ? BusWireSelection().currentBusWire : -1;
  if (BusWireSlotNamed(name, skip) >= 0) {
    BusWireStop(owner, kNameUsed, name);
    return 1;
  }
  return 0;
}

// Takes the text of both boxes into the current bus wire; returns 1 only for a refused name. The
// description is stored first, so it is kept even when the name is refused.
int ApplyBusWireEdits(HWND listDialog) {
  // With no bus wire in the view the boxes show the placeholder: nothing to take over.
  if (CurrentPosition() < 0) return 0;
  BusWireTable& t = common::PlanData().busWires;
  const int slot = BusWireSelection().currentBusWire;
  const std::string description = DialogText(listDialog, kDescriptionCombo, kBusWireDescriptionLength);
  if (description != std::string(t.wire_descriptions[slot], strnlen(t.wire_descriptions[slot], 32))) {
    SetBusWireText(t.wire_descriptions[slot], sizeof t.wire_descriptions[slot], description.c_str(), kBusWireDescriptionLength);
    SetRowText(1, description);
    BusWireListChanged() = 1;
  }
  const std::string name = DialogText(listDialog, kNameCombo, kBusWireNameLength);
  // An empty box means no new name here, so the old one stays without a message.
  if (name.empty() || name == Name(slot)) return 0;
  // Raised only for this check, so that the current bus wire's own slot is skipped. It must drop
  // again at once, as CheckBusWireName also serves new bus wires.
  BusWireNameBuffers().modify = 1;
  const int refused = CheckBusWireName(listDialog, name.c_str());
  BusWireNameBuffers().modify = 0;
  if (refused) {
    // Puts the stored name back into the row. If "A" was typed over with "B", which another bus
    // wire has, the row shows "A" again and the caller gets 1.
    SetRowText(0, Name(slot));
    return 1;
  }
  SetBusWireText(t.wire_names[slot], sizeof t.wire_names[slot], name.c_str(), kBusWireNameLength);
  SetRowText(0, name);
  BusWireListChanged() = 1;
  return 0;
}

void AddNewBusWire(HWND listDialog) { NewBusWire(listDialog, false); }
void InsertNewBusWire(HWND listDialog) { NewBusWire(listDialog, true); }

void ModifyCurrentBusWire(HWND listDialog) {
  if (CurrentPosition() < 0) return;
  BusWireTable& t = common::PlanData().busWires;
  const int slot = BusWireSelection().currentBusWire;
  BusWireNameEdit& e = BusWireNameBuffers();
  e = BusWireNameEdit();
  memcpy(e.name, t.wire_names[slot], 10);
  memcpy(e.description, t.wire_descriptions[slot], 32);
  // Set after the buffers are reset and before the dialog opens, because the name check on OK
  // reads it. It is cleared after either answer.
  e.modify = 1;
  const int ok = OpenNameDialog(listDialog, kModify);
  e.modify = 0;
  if (!ok) return;
  SetBusWireText(t.wire_names[slot], sizeof t.wire_names[slot], e.name, kBusWireNameLength);
  SetBusWireText(t.wire_descriptions[slot], sizeof t.wire_descriptions[slot], e.description, kBusWireDescriptionLength);
  BusWireListChanged() = 1;
  ShowCurrentBusWire(listDialog, 1);
  // Neither the order nor the number of rows changes, so new row texts are enough and the list is
  // not refilled.
  SetRowText(0, e.name);
  SetRowText(1, e.description);
}

// Removes the current bus wire. The question comes only if the caller asks for it and the system
// state has questions switched on; the Delete key and a drop outside the list pass 0.
void DeleteCurrentBusWire(HWND listDialog, int ask) {
  if (CurrentPosition() < 0) return;
  const Ond* ond = TheOnd();
  const bool confirm = ond && ond->system_state && ond->system_state->confirm_questions;
  // Any answer but 6 keeps the bus wire.
  if (ask && confirm &&
      StrovanBoxQuestion(listDialog, Resources(), kDeleteQuestion, Name(BusWireSelection().currentBusWire).c_str(), 16,
                         4) != 6)
    return;
  DeleteCurrentBusWireSlot();
  ShowCurrentBusWire(listDialog, 1);
  RefillWires();
}

void ShowBusWireMenu(HWND listDialog) {
  const std::string name = Name(BusWireSelection().currentBusWire);
  // The first three items need a free slot anywhere in the table.
  bool full = true;
  // An order number of 0 marks a free slot; the search stops at the first one and leaves full
  // false.
  for (int slot = 0; slot < ::kBusWires && full; ++slot) full = common::PlanData().busWires.wire_order[slot] != 0;
  const int count = RebuildBusWireOrder();
  HMENU menu = CreatePopupMenu();
  AppendBusWireMenuItem(menu, kNew, "\xdaj k\xf6rvezet\xe9k megad\xe1sa", full);
  // The literal is split after \xf3 because the following "d" is a hex digit and would become part
  // of the escape.
  AppendBusWireMenuItem(menu, kModify,
                        "A kijel\xf6lt '" + name + "' k\xf6rvezet\xe9k m\xf3" "dos\xedt\xe1sa\t " + DoubleClickHint(),
                        full);
  AppendBusWireMenuItem(menu, kInsert,
                        "\xdaj k\xf6rvezet\xe9k besz\xfar\xe1sa a '" + name + "' k\xf6rvezet\xe9k el\xe9\t  /Insert", full);
  if (count > 0) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    // Sorting needs at least two bus wires in the view.
    AppendBusWireMenuItem(menu, kSort, "A kijel\xf6lt '" + name + "' k\xf6rvezet\xe9k rendez\xe9se", count < 2);
    AppendBusWireMenuItem(menu, kDelete, "A kijel\xf6lt '" + name + "' k\xf6rvezet\xe9k t\xf6rl\xe9se\t  /Delete", false);
  }
  ShowPopupAtCursor(listDialog, menu);
}

void ShowKorvezetekRendezBox(HWND listDialog) {
  // Cleared before the dialog, so afterwards it shows whether the order was changed in this
  // opening.
  BusWireSelection().orderChanged = 0;
  SetDialogAnchor(GetDlgItem(listDialog, kSort));
  const INT_PTR answer = DialogBoxParamA(Resources(), "KorvezetekRendezBox", listDialog, KorvezetekRendezDlg, 0);
  SetDialogAnchor(nullptr);
  if (answer == 1 && BusWireSelection().orderChanged) {
    // Writes the order before RefillWires, which rebuilds the index from the table and would undo
    // the moves.
    WriteBusWireOrderFromIndex();
    ShowCurrentBusWire(listDialog, 1);
    RefillWires();
    BusWireListChanged() = 1;
    return;
  }
  // After Cancel the index may still hold moves made in the dialog; rebuilding it from the table
  // drops them.
  RebuildBusWireOrder();
}

}  // namespace buswires

using namespace buswires;

// Dispatches the list dialog's messages. Cases that return are finished here; those that break go
// on to HandleBusWireDialogMessage, which the bus-wire dialogs share.
INT_PTR CALLBACK KorvezetekListaDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ListDialog& d = L();
  switch (message) {
    case WM_INITDIALOG:
      InitListDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (static_cast<int>(n->idFrom) == kBusGroupListControl) {
        ListControlNotifySimple(dialog, kBusGroupListControl, n, &d.groups, OnGroupRow, 0);
      } else if (static_cast<int>(n->idFrom) == kBusWireListControl) {
        const Ond* ond = TheOnd();
        ListControlNotify(dialog, kBusWireListControl, n, &d.wires, OnWireRow, OnDeleteKey, OnInsertKey, OnDoubleClick,
                          OnRightClick, ond && ond->field_store_writable ? 1 : 0);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kGroupSample) {
        FillBusWireGroupCombo(dialog);
        return TRUE;
      }
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const int row = EndBusWireListDrag();
      // A row of 0 or more is a drop on that row and -1 a drop outside the list, which deletes.
      // Lower values are ignored, so an ordinary button release does nothing.
      if (row >= -1) OnDrop(dialog, row);
      return TRUE;
    }
    case WM_COMMAND:
      // Cancel and Help must not store the typed text, so they pass by OnListCommand and go to the
      // shared handler.
      if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == kHelp) break;
      OnListCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      // The cursors are not kept per dialog, so the choice made for this view is taken back when
      // the window goes.
      ResetDragCursors();
      break;
    default:
      break;
  }
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, ListParts(), &result) ? result : FALSE;
}

// Serves new and modified bus wires alike: the caller fills the shared buffers beforehand and
// reads them after OK.
INT_PTR CALLBACK KorvezetekNevDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  BusWireNameEdit& e = BusWireNameBuffers();
  static ToolTipSet tips;
  BusWireDialogParts parts;
  parts.tips = &tips;
  parts.helpTopic = kListHelpTopic;
  switch (message) {
    case WM_INITDIALOG: {
      MoveDialogBelowAnchor(dialog);
      SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kBusWireNameLength, 0);
      SendDlgItemMessageA(dialog, kDescriptionCombo, CB_LIMITTEXT, kBusWireDescriptionLength, 0);
      LoadComboHistory(dialog, kNameCombo, kNameSection, kBusWireHistoryFile);
      LoadComboHistory(dialog, kDescriptionCombo, kDescriptionSection, kBusWireHistoryFile);
      SetDlgItemTextA(dialog, kNameCombo, e.name);
      SetDlgItemTextA(dialog, kDescriptionCombo, e.description);
      memset(&tips, 0, sizeof tips);
      SetModulRc(Resources());
      const int ids[][2] = {{kDescriptionAdd, 15001}, {kDescriptionRemove, 15002}, {kNameAdd, 15001}, {kNameRemove, 15002}};
      for (const auto& t : ids)
        if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&tips, dialog, t[0], t[1], 0);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK) {
        const std::string name = DialogText(dialog, kNameCombo, kBusWireNameLength);
        // A refused name leaves the dialog open and the buffers untouched. They are written only
        // once the name is accepted.
        if (CheckBusWireName(dialog, name.c_str())) return TRUE;
        SetBusWireText(e.name, sizeof e.name, name.c_str(), kBusWireNameLength);
        SetBusWireText(e.description, sizeof e.description,
                       DialogText(dialog, kDescriptionCombo, kBusWireDescriptionLength).c_str(), kBusWireDescriptionLength);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (id >= kDescriptionAdd && id <= kNameRemove) {
        History(dialog, id);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, parts, &result) ? result : FALSE;
}

// The sort dialog moves the current bus wire to the row that is picked or dropped on. It changes
// only the order index; the opener decides about the table.
INT_PTR CALLBACK KorvezetekRendezDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SortDialog& s = S();
  BusWireDialogParts parts;
  parts.wireList = &s.list;
  parts.wires = &s.wires;
  parts.helpTopic = kListHelpTopic;
  switch (message) {
    case WM_INITDIALOG:
      MoveDialogBelowAnchor(dialog);
      SetDlgSysMenu(dialog);
      s.wires = BusWireListDesc("BusWireSort");
      s.list = InitListControlColumns(dialog, Resources(), &s.wires, kUserListIni);
      // Starts from the order stored in the table, so the moves are made on a fresh index.
      RebuildBusWireOrder();
      RefillSortList();
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kBusWireListControl) return FALSE;
      const Ond* ond = TheOnd();
      // Compared with the list dialog's call, the Delete and Insert handlers are null, so those
      // keys add or remove nothing here, and a double click confirms the dialog.
      ListControlNotify(dialog, kBusWireListControl, n, &s.wires, OnSortRow, nullptr, nullptr, PostDialogOk, nullptr,
                        ond && ond->field_store_writable ? 1 : 0);
      return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const int row = EndBusWireListDrag();
      // A drop outside the list is ignored here, while in the list dialog it deletes the bus wire.
      if (row >= 0) OnSortRow(dialog, ListRowData(s.list, row));
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      break;
    default:
      break;
  }
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, parts, &result) ? result : FALSE;
}
