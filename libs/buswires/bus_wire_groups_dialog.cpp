// The bus-wire groups dialog and its smaller dialogs (see bus_wire_groups_dialog.h).
#include "libs/buswires/bus_wire_groups_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "libs/buswires/bus_wire_dialog_kit.h"
#include "libs/buswires/bus_wire_edits.h"
#include "libs/buswires/bus_wire_files.h"
#include "libs/buswires/bus_wire_list_dialog.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_segments.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/buswires/bus_wire_host.h"

namespace buswires {
namespace {

// kLineStyle is also the id of the line sample in the name dialog. The other ids of this line are
// read only by the groups dialog, because the name dialog has its two check boxes the other way
// round.
constexpr int kGroupName = 32110, kOwnLine = 32111, kNameColour = 32112, kLineStyle = 32113;
constexpr int kNewGroup = 1303, kModifyGroup = 1304, kSortGroups = 1305, kDeleteGroup = 1306;
constexpr int kAddWires = 32121, kSortWires = 32122, kRemoveWires = 32123, kInsertWires = 32127;
constexpr int kReadTemplate = 32124, kWriteTemplate = 32125, kInsertGroup = 32126;
constexpr int kHistoryAdd = 2073, kHistoryRemove = 2074, kHelp = 2082;
constexpr int kNameBoxCombo = 1656;
// The name dialog's boxes: 32112 own line, 32111 name colour (the other way round from the groups
// dialog).
constexpr int kNameBoxOwnLine = 32112, kNameBoxNameColour = 32111;
constexpr int kTemplateTopic = 260;
constexpr int kGroupsTopic = 257, kNameBoxTopic = 258, kSortGroupsTopic = 259, kAssignTopic = 261, kSortWiresTopic = 262;
constexpr char kGroupSection[] = "BusWireGroup";

// These texts hold single-byte accented letters as hex escapes. A literal is split where the next
// letter is itself a hex digit: in "\xf6" "bb" the two b's would otherwise be taken into the
// escape. Keep such splits when a text is changed.
const char kNoGroupRoom[] = "M\xe1r nem lehet t\xf6" "bb k\xf6rvezet\xe9kcsoportot megadni!";
const char kEmptyGroupName[] =
    "A k\xf6rvezet\xe9kcsoport elnevez\xe9s \xfcres!\nA k\xf6rvezet\xe9kcsoport elnevez\xe9s megad\xe1sa k\xf6telez\xf5!";
const char kGroupNameUsed[] = "A(z) '%s' k\xf6rvezet\xe9kcsoport elnevez\xe9s m\xe1r van!";
const char kSortWiresCaption[] = "K\xf6rvezet\xe9kcsoport k\xf6rvezet\xe9keinek rendez\xe9se:";

// A reference to the plan's own table, not a working copy: an edit made through it takes effect at
// once, and undoing one needs a copy taken beforehand.
BusWireTable& Table() { return common::PlanData().busWires; }

// Table and selection are kept together because the selection holds group and bus-wire slots that
// fit only the table they were taken with.
struct Copy {
  BusWireTable table;
  BusWireSelectionState selection;
};

struct GroupsDialog {
  ListControlDesc groups{}, wires{};
  HWND groupList = nullptr, wireList = nullptr;
  common::fieldgroups::FieldGroupBitmaps bitmaps;
  HBITMAP select = nullptr;
  SIZE selectSize{48, 16};
  ToolTipSet tips{};
  Copy opened{};      // the copy taken when the dialog opened: Cancel and the OK rule
  // The list a drag started in. It is set when the list's notification reports a drag and read at
  // the button release, where the same row number means a different thing for groups and for bus
  // wires.
  HWND dragFrom = nullptr;
  // True while code fills a list or sets its selection. The row handlers return at once then, so a
  // selection made by the program is not taken for one made by the user.
  bool filling = false;
  bool templateFile = false;  // a template file is being read or written: its own help topic
  int historyChanged = 0;
};
// One static object for the single modal groups dialog. It outlives the dialog, so whatever must
// start fresh has to be reset in InitGroupsDialog or ShowBusWireGroupsBox.
GroupsDialog& G() {
  static GroupsDialog d;
  return d;
}
// Built anew for each message, so that the help topic follows templateFile: 260 while a template
// is read or written, 257 otherwise.
BusWireDialogParts GroupsParts() {
  auto& d = G();
  BusWireDialogParts p = BothBusWireLists(&d.groupList, &d.groups, &d.wireList, &d.wires, &d.bitmaps, &d.select, &d.tips,
                                          d.templateFile ? kTemplateTopic : kGroupsTopic);
  p.groupDisplay = true;
  return p;
}

// The group sort dialog and the two uses of "AssignBusWireToGroupDlg".
struct SmallDialogs {
  // The bus-wire half serves both the assign and the sort use, which are modal and opened from the
  // groups dialog, so each sets up the descriptor and the list again when it opens.
  ListControlDesc groups{}, wires{};
  HWND groupList = nullptr, wireList = nullptr;
  common::fieldgroups::FieldGroupBitmaps bitmaps;  // the group sort's rows
  HBITMAP select = nullptr;
  ToolTipSet tips{};  // the name dialog's
  // The table as it was before the group sort, which moves groups in the plan's table itself. It
  // is also the yardstick for that dialog's OK button.
  BusWireTable sortCopy{};
  bool insert = false;  // the assign use inserts before the group's current bus wire
  bool filling = false;
};
SmallDialogs& Small() {
  static SmallDialogs d;
  return d;
}
// The parts of one of the small dialogs: its one list (the group list of the sort, else the
// bus-wire list) and its help topic.
BusWireDialogParts SmallParts(bool groupList, int helpTopic) {
  // The parts hold addresses, not handles, since a dialog procedure builds them before
  // WM_INITDIALOG has created the list.
  SmallDialogs& s = Small();
  BusWireDialogParts p;
  if (groupList) {
    p.groupList = &s.groupList;
    p.groups = &s.groups;
    p.bitmaps = &s.bitmaps;
    p.select = &s.select;
    p.rowExtra = 0;
  } else {
    p.wireList = &s.wireList;
    p.wires = &s.wires;
  }
  p.helpTopic = helpTopic;
  return p;
}

// Besides a slot number from 1 to kBusWireGroups this can be one of the two views,
// kAllBusWireGroups or kUngroupedBusWires, so it must be checked before it is used as an index.
int CurrentGroup() { return BusWireSelection().currentGroup; }
// The gate in front of the group commands: false for both views and for a slot that holds no
// group. Group numbers count from 1, the table's arrays from 0, hence the g - 1 wherever a group
// is read.
bool GroupSlotCurrent() {
  const int g = CurrentGroup();
  return g >= 1 && g <= ::kBusWireGroups && BusWireGroupUsed(g);
}
// Reads at most 32 characters, so a name that fills those bytes without a terminator still ends
// there. Any number that is no slot gives an empty name.
std::string GroupName(int g) {
  return g >= 1 && g <= ::kBusWireGroups ? std::string(Table().group_names[g - 1], strnlen(Table().group_names[g - 1], 32))
                                         : "";
}
// A zero in wire_order marks a free bus-wire slot. It has to be skipped, or an empty slot with
// group 0 would count as an ungrouped bus wire.
bool UngroupedBusWireExists() {
  for (int slot = 0; slot < ::kBusWires; ++slot)
    if (Table().wire_order[slot] != 0 && BusWireGroupOf(slot) == 0) return true;
  return false;
}
// Counts in the table and not in the order index, so the number is right even while the index
// shows another group or an unsaved sort.
int BusWiresOfGroup(int g) {
  int n = 0;
  for (int slot = 0; slot < ::kBusWires; ++slot) n += Table().wire_order[slot] != 0 && BusWireGroupOf(slot) == g;
  return n;
}

// An id the dialog template does not have is passed over.
void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

void RefillGroupList() {
  GroupsDialog& d = G();
  d.filling = true;
  FillBusWireGroupList(d.groupList, &d.groups, CurrentGroup());
  d.filling = false;
}
// The rows stand for positions in the order index, which OnWireRow turns back into slots. The
// index is therefore rebuilt before the list is filled, and this also drops a sort that was not
// written to the table.
void RefillWireList() {
  GroupsDialog& d = G();
  RebuildBusWireOrder();
  d.filling = true;
  FillBusWireListView(d.wireList, &d.wires, BusWireSelection().currentBusWire);
  d.filling = false;
}
void RedrawGroupRow() { RedrawListVisibleItems(G().groupList); }

// The refresh after a change of the groups: the current bus wire, both lists, the group display
// and the OK button.
void RefreshAll(HWND dialog) {
  ShowCurrentBusWire(dialog, 0);
  RefillGroupList();
  RefillWireList();
  ShowCurrentBusWireGroup(dialog);
  EnableBusWireGroupsOk(dialog);
}

// The line sample of the current group (the default one for any other view); nothing rebuilt, so
// that a repaint leaves a sort in the order index alone.
void DrawCurrentGroupSample(HWND dialog) {
  const int g = CurrentGroup();
  if (g >= 1 && g <= ::kBusWireGroups && BusWireGroupUsed(g)) {
    LineStyleData style;
    // The style is copied into a real LineStyleData instead of being pointed at, so nothing
    // depends on how the table stores or aligns it.
    memcpy(&style, &Table().group_line_styles[g - 1], sizeof style);
    DrawBusGroupLineSample(dialog, kLineStyle, 1, &style, g, Table().group_flags[g - 1]);
  } else {
    DrawBusGroupLineSample(dialog, kLineStyle, 1, nullptr, 0, 0);
  }
}

// Reads the host's current line style into get and then writes set to it; either may be null.
// Without a host or its drawing settings nothing happens and *get keeps its old value.
void HostLineStyle(LineStyleData* get, const LineStyleData* set) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  if (get) memcpy(get, &host->drawing_settings->currentLineStyle, sizeof *get);
  if (set) memcpy(&host->drawing_settings->currentLineStyle, set, sizeof *set);
}

// 32113: the host's line chooser on the style; true when accepted (the style then taken back).
bool ChooseLineStyle(HWND dialog, LineStyleData* style) {
  // The chooser works on the host's current style, so the caller's style is placed there first as
  // the starting value. When the chooser is refused, *style stays as it was.
  HostLineStyle(nullptr, style);
  if (!SetLineAttrib(dialog)) return false;
  HostLineStyle(style, nullptr);
  return true;
}

// Shared by the buttons and by a double click in columns 2 to 4 of the group list. The change goes
// into the table at once, and then the controls, the OK button and the row are brought into line.
void OnGroupFlags(HWND dialog, int id) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  const int g = CurrentGroup();
  uint8_t& flags = Table().group_flags[g - 1];
  if (id == kOwnLine) {
    flags = static_cast<uint8_t>(ToggledOwnLineFlags(flags));
  } else if (id == kNameColour) {
    flags = static_cast<uint8_t>(ToggledNameColourFlags(flags));
  } else {
    LineStyleData style;
    memcpy(&style, &Table().group_line_styles[g - 1], sizeof style);
    if (ChooseLineStyle(dialog, &style)) {
      memcpy(&Table().group_line_styles[g - 1], &style, sizeof style);
      // A line style needs the own-line bit. The button is disabled without that bit, but a double
      // click in column 4 still gets here. The assignment replaces both bits: flags 2 (name
      // colour) become 1, while 1 and 3 stay as they are.
      if (!(flags & 1)) flags = 1;
    }
  }
  ShowCurrentBusWireGroup(dialog);
  EnableBusWireGroupsOk(dialog);
  RedrawGroupRow();
}

void OnGroupNameText(HWND dialog, int code) {
  if (code != CBN_EDITCHANGE && code != CBN_SELCHANGE) return;
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  std::string text;
  // When CBN_SELCHANGE arrives the edit field still shows the old text, so the chosen entry is
  // read from the list part. After typing, the edit field itself is up to date.
  if (code == CBN_SELCHANGE) {
    HWND combo = GetDlgItem(dialog, kGroupName);
    const int index = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    char buffer[64] = {};
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    text.assign(buffer, strnlen(buffer, kBusWireGroupNameLength));
  } else {
    text = DialogText(dialog, kGroupName, kBusWireGroupNameLength);
  }
  char* name = Table().group_names[CurrentGroup() - 1];
  // An unchanged text ends here, without a redraw or a new comparison for the OK button.
  if (text == GroupName(CurrentGroup())) return;
  SetBusWireText(name, 33, text.c_str(), kBusWireGroupNameLength);
  RedrawGroupRow();
  EnableBusWireGroupsOk(dialog);
}

// The group switch of the groups dialog, by the selected row's item data.
void OnGroupRow(HWND dialog, LPARAM data) {
  if (G().filling) return;
  BusWireSelectionState& b = BusWireSelection();
  // kUngroupedBusWires is the highest item data a row can carry; anything outside the range is no
  // row of this list.
  if (data < 0 || data > kUngroupedBusWires) {
    MessageBeep(0);
    return;
  }
  int group = static_cast<int>(data);
  // Group rows carry the place in the group order, not the slot. BusWireGroupAtOrder gives a slot
  // counted from 0: if place 3 is held by index 6, the current group becomes 7. The two views pass
  // through unchanged.
  if (group >= 1 && group <= 32) group = BusWireGroupAtOrder(group) + 1;
  if (group == b.currentGroup) return;
  b.currentGroup = group;
  // Going back to a group brings back the bus wire last chosen in it, as stored by OnWireRow.
  if (OrderedBusWireGroups() > 0) b.currentBusWire = RememberedBusWireOf(group);
  // The index must follow the new current group before the controls and the bus-wire list below
  // are filled from it.
  RebuildBusWireOrder();
  FillBusWireGroupCombo(dialog);
  ShowCurrentBusWire(dialog, 0);
  ShowCurrentBusWireGroup(dialog);
  RefillWireList();
}

void OnWireRow(HWND dialog, LPARAM data) {
  if (G().filling) return;
  // The item data is a position in the order index of the current view; a negative result means no
  // bus wire stands there.
  const int slot = BusWireAtPosition(static_cast<int>(data));
  if (slot < 0) {
    MessageBeep(0);
    return;
  }
  BusWireSelection().currentBusWire = slot;
  ShowCurrentBusWire(dialog, 0);
  // Kept per group, so that OnGroupRow can return to this bus wire after a visit to another group.
  RememberedBusWireOf(CurrentGroup()) = slot;
}

// These one-line functions give the commands the signature that ListControlNotify takes for its
// callbacks. The Delete key goes straight to the deletion, without the question the button asks.
void OnGroupDeleteKey(HWND dialog) { DeleteCurrentBusWireGroup(dialog); }
void OnGroupInsertKey(HWND dialog) { InsertBusWireGroup(dialog); }
void OnGroupRightClick(HWND dialog) { ShowBusWireGroupMenu(dialog); }
void OnWireDeleteKey(HWND dialog) { RemoveBusWiresFromGroup(dialog); }
// Mode 0 inserts before the group's current bus wire; -2, as used by the kAddWires button, does
// not.
void OnWireInsertKey(HWND dialog) { ShowAssignBusWireToGroupDlg(dialog, 0); }
void OnWireRightClick(HWND dialog) { ShowGroupBusWireMenu(dialog); }

// A double click on the current group row: the column under the cursor decides.
void OnGroupDoubleClick(HWND dialog) {
  GroupsDialog& d = G();
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  // The column is taken from the cursor position. The three flag columns act at once, and any
  // other column starts editing the name.
  const LVHITTESTINFO hit = ListHitAtCursor(d.groupList);
  switch (hit.iSubItem) {
    case 2: OnGroupFlags(dialog, kOwnLine); return;
    case 3: OnGroupFlags(dialog, kNameColour); return;
    case 4: OnGroupFlags(dialog, kLineStyle); return;
    default: break;
  }
  // The name edited in place; left with Up or Down it goes on in the next group row, and a row
  // that is no group ends it with a beep.
  for (int rounds = 0; rounds < ::kBusWireGroups + 2; ++rounds) {
    char buffer[33] = {};
    SetBusWireText(buffer, sizeof buffer, GroupName(CurrentGroup()).c_str(), kBusWireGroupNameLength);
    int key = 0;
    ListControlTextEdit(dialog, d.groupList, &d.groups, 1, buffer, kBusWireGroupNameLength, kGroupName, &key, 1,
                        nullptr);
    // The text is stored under the current group before the move below, because OnGroupRow changes
    // which slot CurrentGroup names.
    if (buffer != GroupName(CurrentGroup())) {
      SetBusWireText(Table().group_names[CurrentGroup() - 1], 33, buffer, kBusWireGroupNameLength);
      EnableBusWireGroupsOk(dialog);
    }
    RedrawGroupRow();
    if (key != VK_DOWN && key != VK_UP) return;
    const int row = d.groups.current_item + (key == VK_DOWN ? 1 : -1);
    const int data = ListRowData(d.groupList, row);
    // The rows of the two views carry data outside 1 to kBusWireGroups, so moving off the groups
    // ends the editing here.
    if (data < 1 || data > ::kBusWireGroups) {
      MessageBeep(0);
      return;
    }
    ListControlKeyScroll(d.groupList, d.groups.current_item, key);
    // Scroll and switch come before filling is set, since OnGroupRow does nothing while that flag
    // is on. The flag then covers only the selection made by the program, which would otherwise
    // come back as a row change.
    OnGroupRow(dialog, data);
    d.filling = true;
    ListControlSetSingleSelection(d.groupList, &d.groups, row, 1);
    d.filling = false;
    d.groups.current_item = row;
  }
}

void OnGroupDrop(HWND dialog, int row) {
  GroupsDialog& d = G();
  // A negative row is a drop outside the rows and deletes the group, again without a question.
  if (row < 0) {
    DeleteCurrentBusWireGroup(dialog);
    return;
  }
  const int data = ListRowData(d.groupList, row);
  // A row that is no group is passed on as order 0. The dialog is refreshed only when the move
  // returns 0.
  if (MoveCurrentBusWireGroupToOrder(data >= 1 && data <= 32 ? data : 0) == 0) RefreshAll(dialog);
}

void OnWireDrop(HWND dialog, int row) {
  // As with groups, dropping outside the rows means removal: the selected bus wires leave the
  // group.
  if (row < 0) {
    RemoveBusWiresFromGroup(dialog);
    return;
  }
  MoveSelectedBusWiresInGroup(dialog, ListRowData(G().wireList, row));
}

// Both name combos use the same section of the history file, so an entry added in one dialog
// belongs to the other's list too. *changed tells the caller of the name dialog to load its combo
// again.
void GroupHistory(HWND dialog, int combo, int id, int* changed) {
  if (id == kHistoryAdd)
    AddComboTextToHistory(dialog, combo, kGroupSection, kBusWireHistoryFile, 33, changed);
  else
    DeleteComboTextFromHistory(dialog, combo, kGroupSection, kBusWireHistoryFile, 33, changed);
}

void InitGroupsDialog(HWND dialog) {
  GroupsDialog& d = G();
  SetDlgSysMenu(dialog);
  SendDlgItemMessageA(dialog, kGroupName, CB_LIMITTEXT, kBusWireGroupNameLength, 0);
  LoadComboHistory(dialog, kGroupName, kGroupSection, kBusWireHistoryFile);
  LoadBusWireDialogBitmaps(GroupsParts());
  // The descriptors come first because InitListControlColumns works on them, and the lists must
  // exist before the refills below.
  d.groups = BusGroupListDesc("BusGroupHandle");
  d.wires = BusWireListDesc("BusWireHandle");
  d.groupList = InitListControlColumns(dialog, Resources(), &d.groups, kUserListIni);
  d.wireList = InitListControlColumns(dialog, Resources(), &d.wires, kUserListIni);
  RefillGroupList();
  ShowCurrentBusWire(dialog, 0);
  RefillWireList();
  ShowCurrentBusWireGroup(dialog);
  // The dialog state is static, so the tooltip set of an earlier opening has to be cleared.
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  const int tips[][2] = {{1616, 4609}, {kHistoryAdd, 15001}, {kHistoryRemove, 15002}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&d.tips, dialog, t[0], t[1], 0);
}

// Works in three steps: commands that check the current group themselves or need none, then the
// name combo with its notification codes, then those that need a group slot and share one check.
void OnGroupsCommand(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK: EndDialog(dialog, 1); return;
    case kNewGroup: EditBusWireGroup(dialog, kNewGroup, 0); return;
    case kInsertGroup: InsertBusWireGroup(dialog); return;
    case kAddWires: ShowAssignBusWireToGroupDlg(dialog, -2); return;
    case kInsertWires: ShowAssignBusWireToGroupDlg(dialog, 0); return;
    case kSortWires: ShowSortGroupBusWiresDlg(dialog); return;
    case kRemoveWires: RemoveBusWiresFromGroup(dialog); return;
    case kReadTemplate:
    case kWriteTemplate:
      // Set only around the call, so that help asked for while the file is being chosen opens the
      // template topic.
      G().templateFile = true;
      if (id == kReadTemplate) ImportBusWireGroupTemplate(dialog);
      else ExportBusWireGroupTemplate(dialog);
      G().templateFile = false;
      return;
    default: break;
  }
  if (id == kGroupName) {
    OnGroupNameText(dialog, code);
    return;
  }
  // Other controls leave silently here; without this test their notifications would reach the beep
  // below whenever a view is current.
  if (id != kOwnLine && id != kNameColour && id != kLineStyle && id != kModifyGroup && id != kSortGroups &&
      id != kDeleteGroup && id != kHistoryAdd && id != kHistoryRemove)
    return;
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  switch (id) {
    case kOwnLine:
    case kNameColour:
    case kLineStyle: OnGroupFlags(dialog, id); return;
    case kModifyGroup: EditBusWireGroup(dialog, kModifyGroup, -1); return;
    case kSortGroups: ShowSortBusWireGroupDlg(dialog, kSortGroups); return;
    case kDeleteGroup: AskDeleteCurrentBusWireGroup(dialog, 1); return;
    default: GroupHistory(dialog, kGroupName, id, &G().historyChanged); return;
  }
}

// Shows the order index as it stands and does not rebuild it. The sort dialog depends on this,
// since its unsaved order exists only in the index.
void FillSmallWireList(HWND list) {
  SmallDialogs& s = Small();
  s.filling = true;
  FillBusWireListView(list, &s.wires, BusWireSelection().currentBusWire);
  s.filling = false;
}

// In the sort dialog picking a row is the move: the current group goes to the place of that row. A
// drop arrives here as well, with the data of the row it hit.
void OnSortGroupRow(HWND dialog, LPARAM data) {
  SmallDialogs& s = Small();
  if (s.filling) return;
  if (data >= 1 && data <= 32) {
    MoveCurrentBusWireGroupToOrder(static_cast<int>(data));
  } else {
    MessageBeep(0);
  }
  RebuildBusWireOrder();
  // The list is refilled after a refused row too, which puts the selection back on the current
  // group. The refill selects a row itself, so filling must be on or this function would call
  // itself through the notification.
  s.filling = true;
  FillBusWireGroupList(s.groupList, &s.groups, CurrentGroup());
  s.filling = false;
  Enable(dialog, IDOK, IsDifferenceInThis(&s.sortCopy, &Table(), sizeof s.sortCopy) == 0);
}

void OnSortWiresRow(HWND dialog, LPARAM data) {
  SmallDialogs& s = Small();
  if (s.filling) return;
  // The item data is a position in the order index, valid from 0 to orderedWires - 1. With 5 bus
  // wires, 4 is the last one and 5 gives the beep.
  if (data < 0 || data >= common::PlanData().orderedWires) {
    MessageBeep(0);
    return;
  }
  MoveCurrentBusWireInOrder(static_cast<int>(data));
  FillSmallWireList(s.wireList);
  // Only switched on, never off again: once something has moved, OK stays available even if the
  // old order is restored by hand.
  if (BusWireSelection().orderChanged) Enable(dialog, IDOK, true);
}

}  // namespace

// One shared buffer carries the values into the name dialog and back out. EditBusWireGroup resets
// it on every call, so the results are to be used before the next one.
BusWireGroupEdit& BusWireGroupBuffers() {
  static BusWireGroupEdit e;
  return e;
}

// The dialog edits the plan's table directly. The copy taken first is what makes Cancel possible,
// and EnableBusWireGroupsOk compares against it.
void ShowBusWireGroupsBox(HWND listDialog) {
  GroupsDialog& d = G();
  d.opened.table = Table();
  d.opened.selection = BusWireSelection();
  if (const Ond* ond = TheOnd()) SetListDragCursors(ond->cursor_sort, ond->cursor_delete, ond->cursor_delete);
  const INT_PTR answer = DialogBoxParamA(Resources(), "BusWireGroupsBox", listDialog, BusWireGroupsDlgProc, 0);
  // Only OK answers 1. Cancel, and a dialog that could not be created, both go on to the restore
  // below.
  if (answer == 1) {
    RefreshBusWireListDialog(listDialog);
    return;
  }
  Table() = d.opened.table;
  BusWireSelectionState& b = BusWireSelection();
  // The group and the remembered bus wires go back before the rebuild, which must see the old
  // view. The current bus wire is set last, so the rebuild cannot leave another one in its place.
  b.currentGroup = d.opened.selection.currentGroup;
  memcpy(b.remembered, d.opened.selection.remembered, sizeof b.remembered);
  RebuildBusWireOrder();
  b.currentBusWire = d.opened.selection.currentBusWire;
}

void RefreshBusWireGroupsDialog(HWND groupsDialog) {
  RebuildBusWireOrder();
  RefreshAll(groupsDialog);
}

// Brings the group controls into line with the table and the current group. It rebuilds the order
// index, so an unsaved bus-wire sort must be written before this is called.
void ShowCurrentBusWireGroup(HWND dialog) {
  RebuildBusWireOrder();
  const bool groups = OrderedBusWireGroups() > 0;
  const int g = CurrentGroup();
  const bool slot = groups && g >= 1 && g <= ::kBusWireGroups;
  for (int id : {kModifyGroup, kDeleteGroup, kHistoryAdd, kHistoryRemove, kGroupName, kOwnLine, kNameColour})
    Enable(dialog, id, slot);
  Enable(dialog, kSortGroups, slot && OrderedBusWireGroups() >= 2);
  Enable(dialog, kWriteTemplate, groups);
  Enable(dialog, kNewGroup, FirstFreeBusWireGroup() != 0);
  // The slot test comes first and protects the index: for a view, g - 1 would not be a group's
  // place in the array.
  Enable(dialog, kLineStyle, slot && (Table().group_flags[g - 1] & 1));
  std::string text;
  // For a view the disabled name box shows a fixed text in place of a group name.
  if (g == kAllBusWireGroups)
    text = groups ? kAllBusWireGroupsRow : "Nincsenek k\xf6rvezet\xe9kcsoportok!!!";
  else if (g == kUngroupedBusWires)
    text = "Csoport n\xe9lk\xfcli k\xf6rvezet\xe9kek!!!";
  else if (g >= 1 && g <= ::kBusWireGroups)
    text = GroupName(g);
  else
    text = "K\xf6rvezet\xe9kcsoport kijel\xf6l\xe9s hiba!!!";
  SetDlgItemTextA(dialog, kGroupName, text.c_str());
  DrawCurrentGroupSample(dialog);
  if (slot) {
    CheckDlgButton(dialog, kOwnLine, (Table().group_flags[g - 1] & 1) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, kNameColour, (Table().group_flags[g - 1] & 2) ? BST_CHECKED : BST_UNCHECKED);
  } else {
    CheckDlgButton(dialog, kOwnLine, BST_UNCHECKED);
    CheckDlgButton(dialog, kNameColour, BST_UNCHECKED);
  }
  EnableGroupBusWireButtons(dialog);
}

// Compares the whole table with the copy from the opening, so the code that changes the table
// needs no flag of its own and just calls this afterwards.
void EnableBusWireGroupsOk(HWND dialog) {
  Enable(dialog, IDOK, IsDifferenceInThis(&G().opened.table, &Table(), sizeof(BusWireTable)) == 0);
}

// Mode -1 modifies the current group, other modes create a new one. The table is touched only
// after the dialog has answered 1. Returns 1 when a group was stored or created, else 0.
int EditBusWireGroup(HWND dialog, int anchor, int mode) {
  BusWireGroupEdit& e = BusWireGroupBuffers();
  // The buffer is static; without the reset a new group would start with the name and flags of the
  // last one edited.
  e = BusWireGroupEdit();
  e.style = DefaultBusWireLineStyle();
  if (mode == -1) {
    if (!GroupSlotCurrent()) {
      MessageBeep(0);
      return 0;
    }
    const int g = CurrentGroup();
    memcpy(e.name, Table().group_names[g - 1], 32);
    memcpy(&e.style, &Table().group_line_styles[g - 1], sizeof e.style);
    e.flags = Table().group_flags[g - 1];
  }
  e.modify = mode == -1 ? 1 : 0;
  // The anchor is the control the name dialog places itself below. It is cleared right after the
  // dialog, so that a later one does not use it.
  SetDialogAnchor(GetDlgItem(dialog, anchor));
  const INT_PTR answer = DialogBoxParamA(Resources(), "NewBusWireGroupBox", dialog, NewBusWireGroupDlgProc, 0);
  SetDialogAnchor(nullptr);
  // History entries are changed at once and are not undone by Cancel, so the combo is reloaded
  // before the answer is looked at.
  if (e.historyChanged) LoadComboHistory(dialog, kGroupName, kGroupSection, kBusWireHistoryFile);
  if (answer != 1) return 0;
  if (mode == -1) {
    StoreBusWireGroup(CurrentGroup(), e.name, e.flags, e.style);
    RedrawGroupRow();
    ShowCurrentBusWireGroup(dialog);
    EnableBusWireGroupsOk(dialog);
    return 1;
  }
  // A result of 0 means that no slot was free. The name has already passed CheckBusWireGroupName
  // in the dialog.
  if (CreateBusWireGroup(e.name, e.flags, e.style) == 0) {
    BusWireStop(dialog, -1, kNoGroupRoom);
    return 0;
  }
  EnableBusWireGroupsOk(dialog);
  ShowCurrentBusWire(dialog, 0);
  RefillGroupList();
  RefillWireList();
  ShowCurrentBusWireGroup(dialog);
  return 1;
}

// OK depends on a difference from the values at opening. A new group with nothing entered cannot
// be confirmed, and neither can a change that was taken back.
void EnableBusWireGroupOk(HWND dialog) {
  const BusWireGroupEdit& e = BusWireGroupBuffers();
  const bool changed = e.flags != e.openedFlags || memcmp(&e.style, &e.openedStyle, sizeof e.style) != 0 ||
                       memcmp(e.name, e.openedName, sizeof e.name) != 0;
  Enable(dialog, IDOK, changed);
}

// Returns 1 when the name is refused, after showing the reason, and 0 when it can be used.
int CheckBusWireGroupName(HWND owner, const char* name, int modify) {
  if (!name || !name[0]) {
    BusWireStop(owner, -1, kEmptyGroupName);
    return 1;
  }
  // When modifying, the current group is left out of the search, so it may keep its own name; for
  // a new group 0 leaves none out.
  if (BusWireGroupNamed(name, modify ? CurrentGroup() : 0)) {
    char text[160];
    snprintf(text, sizeof text, kGroupNameUsed, name);
    BusWireStop(owner, -1, text);
    return 1;
  }
  return 0;
}

void AskDeleteCurrentBusWireGroup(HWND dialog, int ask) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  if (ask) {
    char text[260];
    snprintf(text, sizeof text,
             "T\xf6rli a(z) '%s' k\xf6rvezet\xe9kcsoportot?"
             "\nHa a k\xf6rvezet\xe9kcsoporthoz k\xf6rvezet\xe9kek vannak rendelve,"
             "\nakkor azok visszaker\xfclnek azon csoportba, amelyek nincsenek k\xf6rvezet\xe9kcsoporthoz rendelve!",
             GroupName(CurrentGroup()).c_str());
    // Only 6, the value of IDYES, goes on to the deletion.
    if (StrovanBoxQuestion(dialog, Resources(), -1, text, 16, 4) != 6) return;
  }
  DeleteCurrentBusWireGroup(dialog);
}

// Deletes without asking. The Delete key and a drop outside the list come here directly, the
// button through AskDeleteCurrentBusWireGroup.
void DeleteCurrentBusWireGroup(HWND dialog) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  DeleteCurrentBusWireGroupSlot();
  RefreshAll(dialog);
}

void InsertBusWireGroup(HWND dialog) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  // The place is read before the edit, because the step after it relies on the new group having
  // become current. With the current group at place 3, the new one is moved to 3. After Cancel the
  // old group is still current and is only sent to its own place.
  const int order = Table().group_order[CurrentGroup() - 1];
  EditBusWireGroup(dialog, kNewGroup, 0);
  if (MoveCurrentBusWireGroupToOrder(order) == 0) RefreshAll(dialog);
}

void ShowSortBusWireGroupDlg(HWND dialog, int anchor) {
  SmallDialogs& s = Small();
  // The sort moves groups in the table while the dialog is open, so this copy is needed for
  // Cancel. Going back to it keeps the changes made earlier in the groups dialog, which the copy
  // from its opening would lose.
  s.sortCopy = Table();
  SetDialogAnchor(GetDlgItem(dialog, anchor));
  const INT_PTR answer = DialogBoxParamA(Resources(), "SortBusWireGroupDlg", dialog, SortBusWireGroupsDlgProc, 0);
  SetDialogAnchor(nullptr);
  if (answer == 1) {
    RefreshAll(dialog);
    return;
  }
  Table() = s.sortCopy;
  RebuildBusWireOrder();
}

void ShowBusWireGroupMenu(HWND dialog) {
  RebuildBusWireOrder();
  // The last argument of AppendBusWireMenuItem greys the item, so the conditions here are the
  // reverse of those in ShowCurrentBusWireGroup. The items carry the ids of the buttons.
  const bool full = FirstFreeBusWireGroup() == 0;
  const bool slot = GroupSlotCurrent();
  const std::string name = GroupName(CurrentGroup());
  const bool ungrouped = UngroupedBusWireExists();
  HMENU menu = CreatePopupMenu();
  AppendBusWireMenuItem(menu, kNewGroup, "\xdaj k\xf6rvezet\xe9kcsoport l\xe9trehoz\xe1sa", full);
  AppendBusWireMenuItem(menu, kInsertGroup, "\xdaj k\xf6rvezet\xe9kcsoport besz\xfar\xe1sa\t  /Insert", full || !slot);
  if (slot) {
    const bool groups = OrderedBusWireGroups() > 0;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendBusWireMenuItem(menu, kModifyGroup,
                          "A kijel\xf6lt '" + name + "' k\xf6rvezet\xe9kcsoport m\xf3" "dos\xedt\xe1sa\t " +
                              DoubleClickHint(),
                          !groups);
    AppendBusWireMenuItem(menu, kSortGroups, "A kijel\xf6lt '" + name + "' k\xf6rvezet\xe9kcsoport rendez\xe9se",
                          OrderedBusWireGroups() < 2);
    AppendBusWireMenuItem(menu, kDeleteGroup,
                          "A kijel\xf6lt '" + name + "' k\xf6rvezet\xe9kcsoport t\xf6rl\xe9se\t  /Delete", !groups);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendBusWireMenuItem(menu, kAddWires,
                          "\xdaj k\xf6rvezet\xe9k hozz\xe1rendel\xe9se a '" + name + "' k\xf6rvezet\xe9kcsoporthoz",
                          !ungrouped);
    AppendBusWireMenuItem(menu, kInsertWires,
                          "\xdaj k\xf6rvezet\xe9k besz\xfar\xe1sa a '" + name + "' k\xf6rvezet\xe9kcsoporthoz", !ungrouped);
  }
  ShowPopupAtCursor(dialog, menu);
}

// ---- Bus wires of the current group ----

void ShowAssignBusWireToGroupDlg(HWND dialog, int mode) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  SmallDialogs& s = Small();
  // Read again by AssignSelectedBusWiresToGroup when OK is pressed, so it must be set before the
  // dialog opens.
  s.insert = mode != -2;
  SetDialogAnchor(GetDlgItem(dialog, kAddWires));
  const INT_PTR answer = DialogBoxParamA(Resources(), "AssignBusWireToGroupDlg", dialog, BusWireToGroupDlgProc, 0);
  SetDialogAnchor(nullptr);
  if (answer == 1) {
    BusWireSelection().currentBusWire = RememberedBusWireOf(CurrentGroup());
    RebuildBusWireOrder();
    ShowCurrentBusWire(dialog, 0);
    RefillGroupList();
    RefillWireList();
    EnableGroupBusWireButtons(dialog);
    EnableBusWireGroupsOk(dialog);
    return;
  }
  // After Cancel the index still lists the ungrouped bus wires the dialog showed; the rebuild
  // returns it to the current group.
  RebuildBusWireOrder();
}

// The selected rows are positions in the index of ungrouped bus wires, so the index must not be
// rebuilt between filling the list and this call. A result of 0 keeps the dialog open.
int AssignSelectedBusWiresToGroup(HWND list) {
  return AssignBusWiresToCurrentGroup(SelectedRowData(list), Small().insert);
}

void ShowSortGroupBusWiresDlg(HWND dialog) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  SetDialogAnchor(GetDlgItem(dialog, kSortWires));
  // Cleared before the dialog opens, or a change left from an earlier sort would count as one made
  // now.
  BusWireSelection().orderChanged = 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), "AssignBusWireToGroupDlg", dialog, SortGroupBusWiresDlgProc, 0);
  SetDialogAnchor(nullptr);
  if (answer == 1 && BusWireSelection().orderChanged) {
    // Write first, then rebuild. The new order exists only in the index, and a rebuild before the
    // write would replace it with the old order from the table.
    WriteBusWireOrderFromIndex();
    RebuildBusWireOrder();
    ShowCurrentBusWire(dialog, 0);
    RefillWireList();
    EnableBusWireGroupsOk(dialog);
    return;
  }
  // Cancel needs no table copy here: the sort changed only the index, and rebuilding it discards
  // the sort.
  RebuildBusWireOrder();
}

void RemoveBusWiresFromGroup(HWND dialog) {
  if (!GroupSlotCurrent()) {
    MessageBeep(0);
    return;
  }
  // The selection is read from the list before the refills below replace its rows.
  RemoveBusWiresFromCurrentGroup(SelectedRowData(G().wireList));
  RebuildBusWireOrder();
  ShowCurrentBusWire(dialog, 0);
  RefillGroupList();
  RefillWireList();
  ShowCurrentBusWireGroup(dialog);
  EnableBusWireGroupsOk(dialog);
}

void MoveSelectedBusWiresInGroup(HWND dialog, int target) {
  // The rebuild makes the index match the table and gives the number of positions, so a target is
  // valid from 0 to count - 1.
  const int count = RebuildBusWireOrder();
  if (!GroupSlotCurrent() || target < 0 || target >= count) {
    MessageBeep(0);
    return;
  }
  // A drop on the current row or on the current bus wire changes nothing and ends without a beep.
  if (target == G().wires.current_item || BusWireAtPosition(target) == BusWireSelection().currentBusWire) return;
  MoveBusWiresToPosition(SelectedRowData(G().wireList), target);
  // The same order as after the sort dialog: the moved index goes into the table before it is
  // rebuilt from there.
  WriteBusWireOrderFromIndex();
  RebuildBusWireOrder();
  ShowCurrentBusWire(dialog, 0);
  RefillWireList();
  ShowCurrentBusWireGroup(dialog);
  EnableBusWireGroupsOk(dialog);
}

// The sort dialog's counterpart of MoveSelectedBusWiresInGroup. It changes only the index and sets
// orderChanged; the table is written by ShowSortGroupBusWiresDlg after OK.
void MoveSelectedBusWiresToPosition(HWND sortDialog, int target) {
  SmallDialogs& s = Small();
  MoveBusWiresToPosition(SelectedRowData(s.wireList), target);
  FillSmallWireList(s.wireList);
  BusWireSelection().orderChanged = 1;
  Enable(sortDialog, IDOK, true);
}

void ShowGroupBusWireMenu(HWND dialog) {
  const bool slot = GroupSlotCurrent();
  // Cut to 17 characters for the menu texts only. The commands work on the current group and do
  // not look it up by this name.
  const std::string name = GroupName(CurrentGroup()).substr(0, 17);
  const bool ungrouped = UngroupedBusWireExists();
  const int members = slot ? BusWiresOfGroup(CurrentGroup()) : 0;
  HMENU menu = CreatePopupMenu();
  AppendBusWireMenuItem(menu, kAddWires,
                        "\xdaj k\xf6rvezet\xe9k hozz\xe1rendel\xe9se a '" + name + "' k\xf6rvezet\xe9kcsoporthoz",
                        !(slot && ungrouped));
  AppendBusWireMenuItem(menu, kInsertWires,
                        "\xdaj k\xf6rvezet\xe9k besz\xfar\xe1sa a '" + name + "' k\xf6rvezet\xe9kcsoporthoz\t  /Insert",
                        !(slot && ungrouped));
  if (slot && members > 0) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendBusWireMenuItem(menu, kSortWires,
                          "A kijel\xf6lt k\xf6rvezet\xe9k rendez\xe9se a '" + name + "' k\xf6rvezet\xe9kcsoportban",
                          members < 2);
    AppendBusWireMenuItem(menu, kRemoveWires,
                          "A kijel\xf6lt k\xf6rvezet\xe9k(-ek) t\xf6rl\xe9se a '" + name +
                              "' k\xf6rvezet\xe9kcsoportb\xf3l\t  /Delete",
                          false);
  }
  ShowPopupAtCursor(dialog, menu);
}

void EnableGroupBusWireButtons(HWND dialog) {
  const bool slot = OrderedBusWireGroups() > 0 && GroupSlotCurrent();
  // Outside a group the count is 0. With one bus wire in the group, removing is enabled and
  // sorting is not, as sorting needs two.
  const int members = slot ? BusWiresOfGroup(CurrentGroup()) : 0;
  Enable(dialog, kRemoveWires, slot && members > 0);
  Enable(dialog, kSortWires, slot && members >= 2);
  Enable(dialog, kAddWires, slot && UngroupedBusWireExists());
}

}  // namespace buswires

using namespace buswires;

INT_PTR CALLBACK buswires::BusWireGroupsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  GroupsDialog& d = G();
  switch (message) {
    case WM_INITDIALOG:
      InitGroupsDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (static_cast<int>(n->idFrom) == kBusGroupListControl) {
        const int drag = OrderedBusWireGroups() > 0 && GroupSlotCurrent() ? 1 : 0;
        // A non-zero result means a drag has begun; the list is noted here so that the button
        // release knows which drop to carry out.
        if (ListControlNotify(dialog, kBusGroupListControl, n, &d.groups, OnGroupRow, OnGroupDeleteKey,
                              OnGroupInsertKey, OnGroupDoubleClick, OnGroupRightClick, drag))
          d.dragFrom = d.groupList;
      } else if (static_cast<int>(n->idFrom) == kBusWireListControl) {
        const int drag = GroupSlotCurrent() && common::PlanData().orderedWires > 0 ? 1 : 0;
        if (ListControlNotify(dialog, kBusWireListControl, n, &d.wires, OnWireRow, OnWireDeleteKey, OnWireInsertKey,
                              nullptr, OnWireRightClick, drag))
          d.dragFrom = d.wireList;
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kLineStyle) {
        DrawCurrentGroupSample(dialog);
        return TRUE;
      }
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      // The result has three ranges: 0 and above is the row dropped on, -1 a drop outside the
      // rows, and anything lower means there was no drop to handle, so an ordinary button release
      // does nothing.
      const int row = EndBusWireListDrag();
      if (row >= -1 && d.dragFrom == d.groupList) OnGroupDrop(dialog, row);
      else if (row >= -1 && d.dragFrom == d.wireList) OnWireDrop(dialog, row);
      if (row >= -1) d.dragFrom = nullptr;
      return TRUE;
    }
    case WM_COMMAND:
      // Cancel and Help go to the shared handling below the switch; other commands end here.
      if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == kHelp) break;
      OnGroupsCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      break;
  }
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, GroupsParts(), &result) ? result : FALSE;
}

INT_PTR CALLBACK buswires::NewBusWireGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  BusWireGroupEdit& e = BusWireGroupBuffers();
  BusWireDialogParts parts;
  // This dialog has no lists, so its parts name only the tooltips and the help topic.
  parts.tips = &Small().tips;
  parts.helpTopic = kNameBoxTopic;
  switch (message) {
    case WM_INITDIALOG: {
      MoveDialogBelowAnchor(dialog);
      // The chooser writes to the host's current line style. The value found at opening is kept
      // here and put back in WM_DESTROY, however the dialog ends.
      HostLineStyle(&e.hostStyle, nullptr);
      // The values at opening, which EnableBusWireGroupOk compares with. They must be taken before
      // any control can change the buffer.
      memcpy(e.openedName, e.name, sizeof e.name);
      e.openedFlags = e.flags;
      e.openedStyle = e.style;
      SendDlgItemMessageA(dialog, kNameBoxCombo, CB_LIMITTEXT, kBusWireGroupNameLength, 0);
      LoadComboHistory(dialog, kNameBoxCombo, kGroupSection, kBusWireHistoryFile);
      SetDlgItemTextA(dialog, kNameBoxCombo, e.name);
      CheckDlgButton(dialog, kNameBoxOwnLine, (e.flags & 1) ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, kNameBoxNameColour, (e.flags & 2) ? BST_CHECKED : BST_UNCHECKED);
      memset(parts.tips, 0, sizeof *parts.tips);
      SetModulRc(Resources());
      if (GetDlgItem(dialog, kHistoryAdd)) SetToolTipWindow(parts.tips, dialog, kHistoryAdd, 15001, 0);
      if (GetDlgItem(dialog, kHistoryRemove)) SetToolTipWindow(parts.tips, dialog, kHistoryRemove, 15002, 0);
      EnableBusWireGroupOk(dialog);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kLineStyle)
        DrawBusGroupLineSample(dialog, kLineStyle, 1, &e.style, 1, e.flags);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      switch (id) {
        case kNameBoxCombo: {
          if (code != CBN_EDITCHANGE && code != CBN_SELCHANGE) return TRUE;
          std::string text = DialogText(dialog, kNameBoxCombo, kBusWireGroupNameLength);
          // On a list choice the text read above is still the old one, so it is replaced by the
          // chosen entry.
          if (code == CBN_SELCHANGE) {
            HWND combo = GetDlgItem(dialog, kNameBoxCombo);
            const int index = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
            char buffer[64] = {};
            if (index >= 0) SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
            text.assign(buffer, strnlen(buffer, kBusWireGroupNameLength));
          }
          if (text != e.name) {
            SetBusWireText(e.name, sizeof e.name, text.c_str(), kBusWireGroupNameLength);
          }
          break;
        }
        case kNameBoxOwnLine:
          // The new state is worked out from the flags and not read from the check box, which is
          // set again below.
          e.flags = ToggledOwnLineFlags(e.flags);
          break;
        case kNameBoxNameColour:
          e.flags = ToggledNameColourFlags(e.flags);
          break;
        case kLineStyle:
          // Accepting a line style turns own line on if it was off. As in the groups dialog, this
          // clears name colour: 2 becomes 1.
          if (ChooseLineStyle(dialog, &e.style) && !(e.flags & 1)) e.flags = 1;
          InvalidateRect(GetDlgItem(dialog, kLineStyle), nullptr, FALSE);
          break;
        case kHistoryAdd:
        case kHistoryRemove:
          GroupHistory(dialog, kNameBoxCombo, id, &e.historyChanged);
          return TRUE;
        case IDOK:
          // A refused name leaves the dialog open with the input as it was.
          if (CheckBusWireGroupName(dialog, e.name, e.modify)) return TRUE;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
        case kHelp: {
          INT_PTR result = FALSE;
          HandleBusWireDialogMessage(dialog, message, wParam, lParam, parts, &result);
          return TRUE;
        }
        default:
          return TRUE;
      }
      // Both boxes are set from the flags after each change, since one action can alter both bits,
      // as accepting a line style does.
      CheckDlgButton(dialog, kNameBoxOwnLine, (e.flags & 1) ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, kNameBoxNameColour, (e.flags & 2) ? BST_CHECKED : BST_UNCHECKED);
      EnableBusWireGroupOk(dialog);
      return TRUE;
    }
    case WM_DESTROY:
      HostLineStyle(nullptr, &e.hostStyle);
      break;
    default:
      break;
  }
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, parts, &result) ? result : FALSE;
}

// What the two smaller list dialogs do with a drop and OK; the rest is the shared handling.
static INT_PTR SmallListDialogTail(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const BusWireDialogParts& parts) {
  // Answer 1 is what the functions that open these dialogs take as accepted; they treat other
  // answers as Cancel.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, parts, &result) ? result : FALSE;
}

INT_PTR CALLBACK buswires::SortBusWireGroupsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SmallDialogs& s = Small();
  const BusWireDialogParts parts = SmallParts(true, kSortGroupsTopic);
  switch (message) {
    case WM_INITDIALOG:
      MoveDialogBelowAnchor(dialog);
      LoadBusWireDialogBitmaps(parts);
      s.groups = BusGroupListDesc("BusGroupSort");
      s.groupList = InitListControlColumns(dialog, Resources(), &s.groups, kUserListIni);
      s.filling = true;
      FillBusWireGroupList(s.groupList, &s.groups, CurrentGroup());
      s.filling = false;
      // Nothing has moved yet. OnSortGroupRow decides on the button again after each move.
      Enable(dialog, IDOK, false);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kBusGroupListControl) return FALSE;
      const int drag = OrderedBusWireGroups() > 0 && GroupSlotCurrent() ? 1 : 0;
      // No Delete or Insert callback is given, so groups cannot be removed or created while
      // sorting. A double click goes to PostDialogOk.
      ListControlNotify(dialog, kBusGroupListControl, n, &s.groups, OnSortGroupRow, nullptr, nullptr, PostDialogOk,
                        nullptr, drag);
      return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const int row = EndBusWireListDrag();
      // Unlike in the groups dialog, a drop outside the rows is ignored and deletes nothing.
      if (row >= 0) OnSortGroupRow(dialog, ListRowData(s.groupList, row));
      return TRUE;
    }
    default:
      return SmallListDialogTail(dialog, message, wParam, lParam, parts);
  }
}

INT_PTR CALLBACK buswires::BusWireToGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SmallDialogs& s = Small();
  switch (message) {
    case WM_INITDIALOG: {
      MoveDialogBelowAnchor(dialog);
      s.wires = BusWireListDesc("BusWireToGroup");
      s.wireList = InitListControlColumns(dialog, Resources(), &s.wires, kUserListIni);
      // The list shows the bus wires without group; the group stays current, and the order index
      // stays that of the bus wires without group while the dialog is open.
      BusWireSelectionState& b = BusWireSelection();
      const int group = b.currentGroup;
      b.currentGroup = kUngroupedBusWires;
      b.currentBusWire = RememberedBusWireOf(kUngroupedBusWires);
      RebuildBusWireOrder();
      FillSmallWireList(s.wireList);
      // Only the selection goes back, without a rebuild. The assignment needs exactly this mix:
      // the target group as current, and the index listing the ungrouped bus wires the rows refer
      // to.
      b.currentGroup = group;
      b.currentBusWire = RememberedBusWireOf(group);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kBusWireListControl) return FALSE;
      // No row callback is passed, so selecting here does not change the current bus wire, before
      // which an insertion takes place.
      ListControlNotifySimple(dialog, kBusWireListControl, n, &s.wires, nullptr, 1);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        if (AssignSelectedBusWiresToGroup(s.wireList)) EndDialog(dialog, 1);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return SmallListDialogTail(dialog, message, wParam, lParam, SmallParts(false, kAssignTopic));
}

INT_PTR CALLBACK buswires::SortGroupBusWiresDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SmallDialogs& s = Small();
  switch (message) {
    case WM_INITDIALOG:
      MoveDialogBelowAnchor(dialog);
      Enable(dialog, IDOK, false);
      // The dialog template is shared with the assignment, so the sort use sets its own caption.
      SetWindowTextA(dialog, kSortWiresCaption);
      s.wires = BusWireListDesc("BusWireSort");
      s.wireList = InitListControlColumns(dialog, Resources(), &s.wires, kUserListIni);
      // The sort starts from the order stored in the table; from here until OK or Cancel the index
      // alone carries the changes.
      RebuildBusWireOrder();
      FillSmallWireList(s.wireList);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kBusWireListControl) return FALSE;
      // A click moves the current bus wire to that row through OnSortWiresRow, while a drop moves
      // all selected ones through MoveSelectedBusWiresToPosition.
      ListControlNotify(dialog, kBusWireListControl, n, &s.wires, OnSortWiresRow, nullptr, nullptr, PostDialogOk,
                        nullptr, 1);
      return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const int row = EndBusWireListDrag();
      if (row >= 0) MoveSelectedBusWiresToPosition(dialog, ListRowData(s.wireList, row));
      return TRUE;
    }
    default:
      return SmallListDialogTail(dialog, message, wParam, lParam, SmallParts(false, kSortWiresTopic));
  }
}
