// The bus-wire groups dialog and the bus wires of a group: groups deleted, created, inserted and
// restyled with their orders and flags, the limits of the name dialog, and bus wires taken into a
// group, out of it and sorted inside it.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "bus_wire_dialog_fixture.h"
#include "libs/buswires/bus_wire_groups_dialog.h"

namespace buswirestest {
namespace {

using namespace buswires;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The id sits in the low word of wParam with notification code 0 and no control handle, as a menu
// choice arrives. SendMessage returns only after the dialog has handled the command, so the next
// step sees its result.
void SendCommand(HWND dialog, int id) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(id), 0); }

// Run inside an open assign dialog. Only LVIS_SELECTED is in the mask, so the focused row is left
// as it is; with an empty list nothing happens.
void SelectAllRows(HWND dialog) {
  HWND list = GetDlgItem(dialog, 10034);
  for (int row = 0; row < ListView_GetItemCount(list); ++row) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

// The literal is split after \xf6 because a hex escape takes in every hex digit that follows it:
// unsplit, \xf6bb would be one escape too large for a char. The letters after the other escapes
// are no hex digits.
const char kBusWireGroupsNoRoom[] = "M\xe1r nem lehet t\xf6" "bb k\xf6rvezet\xe9kcsoportot megadni!";

// The tests write groups and bus wires straight into the table, so each one then calls Select or
// InitBusWireGroupSelection before it uses the dialogs or edits; the selection has to fit the
// table as it now stands.
class BusWireGroups : public BusWireTableFixture {
 protected:
  // Groups A, B, C in slots 1, 2, 3 with orders 1, 2, 3.
  void ThreeGroups() {
    Group(1, "A", 1);
    Group(2, "B", 2);
    Group(3, "C", 3);
  }
};

TEST_F(BusWireGroups, ADeletedGroupsBusWiresFollowTheUngroupedOnesAndTheNextGroupIsCurrent) {
  ThreeGroups();
  Wire(10, "U1", 1);
  Wire(11, "U2", 2);
  // Slots run against orders here: B1 has order 1 but the higher slot 21. The expected 3 for slot
  // 21 and 4 for slot 20 thus show that orders decide, not slot numbers.
  Wire(20, "B2", 2, 2);
  Wire(21, "B1", 1, 2);
  Select(2, 20);
  buswires::DeleteCurrentBusWireGroupSlot();
  // Order 0 marks a free group slot. C closes the gap and goes from order 3 to 2, while its slot
  // number stays 3.
  EXPECT_EQ(GroupOrder(2), 0);
  EXPECT_EQ(GroupOrder(3), 2);
  EXPECT_EQ(Sel().currentGroup, 3) << "the group now at order 2";
  EXPECT_EQ(std::vector<int>({GroupOf(21), Order(21), GroupOf(20), Order(20)}), std::vector<int>({0, 3, 0, 4}))
      << "behind the ungrouped ones, in their old order";
  // Bus wire 20 was the current one of the deleted group and stays remembered, now for the
  // ungrouped view it moved to.
  EXPECT_EQ(buswires::RememberedBusWireOf(buswires::kUngroupedBusWires), 20);

  // The last group in order: the all-groups view becomes current.
  buswires::DeleteCurrentBusWireGroupSlot();
  // C was at order 2 with nothing behind it. A is still there at order 1 but is not chosen in its
  // place.
  EXPECT_EQ(Sel().currentGroup, buswires::kAllBusWireGroups);

  // The freed slot in the middle is taken by the next new group, at the highest order.
  Clear();
  ThreeGroups();
  Select(2, 0);
  buswires::DeleteCurrentBusWireGroupSlot();
  // Without B the orders are A 1 and C 2, so D gets slot 2 but order 3. The return value is the
  // slot, counted from 1.
  EXPECT_EQ(buswires::CreateBusWireGroup("D", 0, LineStyleData{0, 3, 0}), 2);
  EXPECT_EQ(GroupOrder(2), 3);
  EXPECT_EQ(Sel().currentGroup, 2);
}

TEST_F(BusWireGroups, AGroupInsertedBeforeTheFirstOneTakesOrderOne) {
  ThreeGroups();
  Wire(0, "A1", 1, 1);
  buswires::InitBusWireGroupSelection();
  // Row 0 of list 1651 stands for all groups, so row 1 is A. Answers are queued before the dialog
  // is shown, because the call that shows it returns only after it has closed.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK, {PickRow(1651, 1), RunCode([](HWND d) { SendCommand(d, 32126); })});
  standin::ui::AnswerNextDialog("NewBusWireGroupBox", IDOK, {TypeText(1656, "D")});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(GroupName(4), "D");
  // D takes the first free slot, 4, and every other group moves up by one: A 1 to 2, B 2 to 3, C 3
  // to 4.
  EXPECT_EQ(std::vector<int>({GroupOrder(4), GroupOrder(1), GroupOrder(2), GroupOrder(3)}),
            std::vector<int>({1, 2, 3, 4}));
  EXPECT_EQ(Sel().currentGroup, 4);

  // Cancel of the groups dialog puts everything back.
  const BusWireTable before = Table();
  // 1306 deletes the current group after a question, which the Yes below answers. The table has
  // therefore really changed before Cancel, and memcmp checks names and bus wires along with the
  // orders.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDCANCEL, {RunCode([](HWND d) { SendCommand(d, 1306); })});
  standin::ui::AnswerNextBox(IDYES);
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(memcmp(&before, &Table(), sizeof before), 0);
}

TEST_F(BusWireGroups, TheFlagsGoTogetherAndAChosenLineSwitchesTheOwnLineOn) {
  struct Case { int flags, ownLine, nameColour; };
  // Bit 1 is the own line and bit 2 the name colour, which needs the own line; 2 alone is never a
  // result here. From 3, switching the own line off gives 0 and switching the name colour off
  // gives 1.
  const Case kCases[] = {{0, 1, 3}, {1, 0, 3}, {3, 0, 1}};
  for (const Case& c : kCases) {
    EXPECT_EQ(buswires::ToggledOwnLineFlags(c.flags), c.ownLine) << c.flags;
    EXPECT_EQ(buswires::ToggledNameColourFlags(c.flags), c.nameColour) << c.flags;
  }

  Group(1, "A", 1, 3);
  Group(2, "B", 2, 0);
  buswires::InitBusWireGroupSelection();
  // A starts with flags 3 and B with 0. group_flags is indexed by slot minus one, so A is read at
  // 0 and B at 1.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK,
                                {PickRow(1651, 1), ClickOn(32111), PickRow(1651, 2), ClickOn(32112)});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(Table().group_flags[0], 0) << "own line off: the name colour goes too";
  EXPECT_EQ(Table().group_flags[1], 3) << "name colour on: the own line comes too";

  // In the name dialog a line chosen for a group without own line switches it on.
  DrawcoreSetChooserAnswer(1);
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK, {ClickOn(1303)});
  standin::ui::AnswerNextDialog("NewBusWireGroupBox", IDOK, {TypeText(1656, "C"), ClickOn(32113)});
  buswires::ShowBusWireGroupsBox(mainWindow);
  // C took slot 3, index 2. Only the own-line bit is set: choosing a line does not bring the name
  // colour with it.
  EXPECT_EQ(Table().group_flags[2], 1);
}

TEST_F(BusWireGroups, TheNameDialogRefusesAnEmptyOrUsedNameAndAFullPlanGetsNoGroup) {
  Group(1, "A", 1);
  buswires::InitBusWireGroupSelection();
  bool openAfterOk = false;
  // 1303 is clicked twice and opens the name dialog twice. Answers queued for the same dialog name
  // are used one per opening, in the order queued.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDCANCEL, {ClickOn(1303), ClickOn(1303)});
  standin::ui::AnswerNextDialog("NewBusWireGroupBox", IDCANCEL,
                                {ClickOn(32112), ClickOn(IDOK),
                                 RunCode([&](HWND d) { openAfterOk = IsWindow(d) != 0; })});
  standin::ui::AnswerNextDialog("NewBusWireGroupBox", IDCANCEL, {TypeText(1656, "A"), ClickOn(IDOK)});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_TRUE(openAfterOk);
  const std::vector<std::string> texts = BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  // With position 0, rfind can match only at the very start, so this is a prefix test and leaves
  // the rest of the message open. The second message is compared whole.
  EXPECT_EQ(texts[0].rfind("A k\xf6rvezet\xe9kcsoport elnevez\xe9s \xfcres!", 0), 0u);
  EXPECT_EQ(texts[1], "A(z) 'A' k\xf6rvezet\xe9kcsoport elnevez\xe9s m\xe1r van!");

  // 32 groups: a 33rd one finds no slot.
  for (int g = 1; g <= 32; ++g) Group(g, ("G" + std::to_string(g)).c_str(), g);
  buswires::InitBusWireGroupSelection();
  // The start value -1 tells a step that never ran from a returned 0.
  int stored = -1;
  // EditBusWireGroup is called directly, with the new button's id, to get at its return value. 0
  // can mean "none stored" because group slots count from 1.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDCANCEL,
                                {RunCode([&](HWND d) { stored = buswires::EditBusWireGroup(d, 1303, 0); })});
  standin::ui::AnswerNextDialog("NewBusWireGroupBox", IDOK, {TypeText(1656, "G33")});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(stored, 0);
  // The two refusals from the first half are still on record, so only the last text belongs to the
  // 33rd group.
  EXPECT_EQ(BoxTexts().back(), kBusWireGroupsNoRoom);
}

TEST_F(BusWireGroups, BusWiresAreTakenIntoTheGroupInTheirOrder) {
  Group(1, "A", 1);
  Group(2, "B", 2);
  Wires(0, 3, 1);
  Wire(10, "U1", 1);
  Wire(11, "U2", 2);
  Wire(12, "U3", 3);
  buswires::InitBusWireGroupSelection();
  // Inserted before the group's order 2.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK,
                                {PickRow(1651, 1), PickRow(10034, 1), RunCode([](HWND d) { SendCommand(d, 32127); })});
  standin::ui::AnswerNextDialog("AssignBusWireToGroupDlg", IDOK, {RunCode(SelectAllRows)});
  buswires::ShowBusWireGroupsBox(mainWindow);
  // W0 keeps order 1, U1 to U3 take 2 to 4 in their old sequence, and W1 and W2 move up by three,
  // from 2 and 3 to 5 and 6.
  EXPECT_EQ(std::vector<int>({Order(0), Order(10), Order(11), Order(12), Order(1), Order(2)}),
            std::vector<int>({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(GroupOf(11), 1);

  // Appended to an empty group: 1, 2, 3.
  Clear();
  Group(1, "A", 1);
  Group(2, "B", 2);
  Wire(10, "U1", 1);
  Wire(11, "U2", 2);
  Wire(12, "U3", 3);
  buswires::InitBusWireGroupSelection();
  // Row 2 is B. 32121 appends, so unlike the insert above it needs no bus wire picked first.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK, {PickRow(1651, 2), ClickOn(32121)});
  standin::ui::AnswerNextDialog("AssignBusWireToGroupDlg", IDOK, {RunCode(SelectAllRows)});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(std::vector<int>({GroupOf(10), Order(10), Order(11), Order(12)}), std::vector<int>({2, 1, 2, 3}));
}

TEST_F(BusWireGroups, ARemovedBusWireIsTheLastUngroupedOneAndSortingWaitsForAChange) {
  Group(1, "A", 1);
  Wires(0, 3, 1);
  Wire(10, "U1", 1);
  Wire(11, "U2", 2);
  Select(1, 0);
  ASSERT_EQ(View(), std::vector<int>({0, 1, 2}));
  EXPECT_EQ(buswires::RemoveBusWiresFromCurrentGroup({0}), 1);
  EXPECT_EQ(std::vector<int>({Order(1), Order(2)}), std::vector<int>({1, 2}));
  // U1 and U2 hold the ungrouped orders 1 and 2, so W0 arrives with 3.
  EXPECT_EQ(std::vector<int>({GroupOf(0), Order(0)}), std::vector<int>({0, 3}));
  EXPECT_EQ(Sel().currentBusWire, 1);

  // The sort use: OK disabled until an order changed; OK writes the group's orders.
  Clear();
  Group(1, "A", 1);
  Wires(0, 3, 1);
  buswires::InitBusWireGroupSelection();
  // Both start as the opposite of what is expected, so a step that never ran fails the test.
  bool okAtStart = true, okAfterMove = false;
  // 32122 opens the same dialog that takes bus wires in, here for sorting: picking row 2 in it
  // moves the current bus wire, W0, to that row.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK, {PickRow(1651, 1), ClickOn(32122)});
  standin::ui::AnswerNextDialog("AssignBusWireToGroupDlg", IDOK,
                                {RunCode([&](HWND d) { okAtStart = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; }),
                                 PickRow(10034, 2),
                                 RunCode([&](HWND d) { okAfterMove = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; })});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_FALSE(okAtStart);
  EXPECT_TRUE(okAfterMove);
  EXPECT_EQ(std::vector<int>({Order(1), Order(2), Order(0)}), std::vector<int>({1, 2, 3})) << "W0 moved last";
}

TEST_F(BusWireGroups, TheGroupSortMovesTheCurrentGroupAndCancelPutsTheOrderBack) {
  ThreeGroups();
  buswires::InitBusWireGroupSelection();
  bool okBefore = true;
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK, {PickRow(1651, 1), ClickOn(1305), ClickOn(1305)});
  standin::ui::AnswerNextDialog("SortBusWireGroupDlg", IDCANCEL, {PickRow(1651, 2)});
  // The second opening of the sort dialog gets this answer. OK is read before the row is picked,
  // while the order is still unchanged.
  standin::ui::AnswerNextDialog("SortBusWireGroupDlg", IDOK,
                                {RunCode([&](HWND d) { okBefore = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; }),
                                 PickRow(1651, 3)});
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_FALSE(okBefore);
  EXPECT_EQ(std::vector<int>({GroupOrder(2), GroupOrder(3), GroupOrder(1)}), std::vector<int>({1, 2, 3}))
      << "A, the current group, moved to the end";
}

TEST_F(BusWireGroups, TheTemplateButtonsWriteAndReadTheChosenFile) {
  // The result is ignored, since a directory that already exists serves just as well.
  CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
  const std::string path = "C:\\ZarvoWin32\\Template\\Mine.BusWireGroup";
  Group(1, "Power", 1, 1);
  buswires::InitBusWireGroupSelection();
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDCANCEL, {ClickOn(32125)});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  buswires::ShowBusWireGroupsBox(mainWindow);
  char text[40] = {};
  // The path is a full one because a bare file name would be looked up in the Windows directory.
  // The empty default makes a missing file or key fail the comparison. Sections count from 0, so
  // the first group is in GroupID0.
  GetPrivateProfileStringA("GroupID0", "-Description", "", text, sizeof text, path.c_str());
  EXPECT_STREQ(text, "Power");

  Clear();
  // Signal sits in slot 3 with order 1, so the group read from the file takes free slot 1 but
  // order 2 behind it. Its flag 1 comes back from the file too.
  Group(3, "Signal", 1);
  buswires::InitBusWireGroupSelection();
  int rows = -1;
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK, {ClickOn(32124), RunCode([&](HWND d) {
                                  rows = ListView_GetItemCount(GetDlgItem(d, 1651));
                                })});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(rows, 3) << "all groups, Signal and Power";
  EXPECT_EQ(std::vector<int>({GroupOrder(1), Table().group_flags[0]}), std::vector<int>({2, 1}));
  EXPECT_EQ(GroupName(1), "Power");
}

TEST_F(BusWireGroups, DraggedOutOrByTheDeleteKeyAGroupGoesWithoutAQuestion) {
  ThreeGroups();
  buswires::InitBusWireGroupSelection();
  // The drag deletes A, leaving B 1 and C 2. Row 1 is then B, which the Delete key removes,
  // leaving C with order 1 as the current group that button 1306 asks about.
  standin::ui::AnswerNextDialog("BusWireGroupsBox", IDOK,
                                {PickRow(1651, 1), RunCode([](HWND d) { DragOut(d, 1651); }), PickRow(1651, 1),
                                 RunCode([](HWND d) { PressKey(d, 1651, VK_DELETE); }), ClickOn(1306)});
  standin::ui::AnswerNextBox(IDNO);
  buswires::ShowBusWireGroupsBox(mainWindow);
  EXPECT_EQ(std::vector<int>({GroupOrder(1), GroupOrder(2), GroupOrder(3)}), std::vector<int>({0, 0, 1}));
  EXPECT_EQ(BoxTexts().size(), 1u) << "only the button asked, and No kept C";
}

}  // namespace
}  // namespace buswirestest
