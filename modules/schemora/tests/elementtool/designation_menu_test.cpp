// The float menu of the designated logical elements and the commands it offers.
#include <gtest/gtest.h>

#include "elementtool/designation_menu.h"
#include "element_tool_fixture.h"
#include "pageconnect/page_connect_element.h"
#include "records/system_state_block.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Tests in this group lay marks on the sheet, designate them by kind and packed cell, then either
// build the float menu or run a command straight away. The menu is judged by the items in the
// popup and by the calls the host double recorded. Commands are judged by their return value, by
// the elements still designated and by the cell bits left on the sheet. Designation order matters,
// because the host's list is compared in sequence, and a popup filled once has to be replaced
// before a second build can be read alone.
class DesignationMenu : public ElementToolFixture {
 public:
  void SetUp() override {
    ElementToolFixture::SetUp();
    memset(&systemState, 0, sizeof systemState);
    systemState.confirm_questions = 1;
    ond->system_state = &systemState;
    host->plan_writable = 1;
    menu = CreatePopupMenu();
  }
  void TearDown() override {
    DestroyMenu(menu);
    ElementToolFixture::TearDown();
  }
  void Designate(int kind, int c, int r) { DesignationElemListaAdd(kind, PackCellPosition(c, r), 0); }
  // The items under another command's text: (source command, item).
  static std::vector<std::pair<int, int>> ChangedItems() {
    // Entries 1 and 2 of each recorded call hold the source command and the item, so the pair
    // (10013, 31701) says that item 31701 was shown under the text of command 10013. Entry 0 is
    // passed over.
    std::vector<std::pair<int, int>> out;
    for (const auto& c : hubrix_double::CallsOf("AddSTROVANMenuChanged"))
      out.emplace_back(static_cast<int>(c.numbers[1]), static_cast<int>(c.numbers[2]));
    return out;
  }
  std::vector<int> HostItems() const { return drawcore::FloatMenuItems(menu); }

  SystemStateBlock systemState;
  HMENU menu = nullptr;
};

// Three elements of two kinds make two groups. Two place marks alone do not bring in the changed
// texts, as the next test shows.
TEST_F(DesignationMenu, TwoGroupsShowTheItemsUnderTheirCommandsTexts) {
  Mark(10, 10, 254);
  Mark(12, 10, 254);
  Mark(20, 20, 252);
  Designate(kKindPlaceMark, 10, 10);
  Designate(kKindPlaceMark, 12, 10);
  Designate(kKindCableMark, 20, 20);
  BuildDesignationFloatMenu(menu);
  const auto changed = ChangedItems();
  EXPECT_NE(std::find(changed.begin(), changed.end(), std::make_pair(10013, 31701)), changed.end());
  EXPECT_NE(std::find(changed.begin(), changed.end(), std::make_pair(10110, 31705)), changed.end());
  const std::vector<int> items = HostItems();
  EXPECT_EQ(items.back(), 8009);
  EXPECT_NE(std::find(items.begin(), items.end(), 31702), items.end());
  EXPECT_NE(std::find(items.begin(), items.end(), 31706), items.end());
}

TEST_F(DesignationMenu, OneGroupUsesTheHostsOwnItems) {
  Designate(kKindPlaceMark, 10, 10);
  Designate(kKindPlaceMark, 12, 10);
  BuildDesignationFloatMenu(menu);
  EXPECT_TRUE(ChangedItems().empty());
  // The whole list is compared, so an extra item or another order fails here too.
  EXPECT_EQ(HostItems(), (std::vector<int>{31701, 31702, 8009}));
}

TEST_F(DesignationMenu, OnlyDrawingRecordsGetTheHostsDesignationItems) {
  // A polyline is designated by a plain record number, 1234, and not by a packed cell.
  DesignationElemListaAdd(kKindPolyline, 1234, 0);
  BuildDesignationFloatMenu(menu);
  EXPECT_TRUE(HostItems().empty());
  EXPECT_EQ(DrawcoreDesignationMenuMode(), 2);

  hubrix_double::SetResult("IsDiffrent", 1);
  host->page_state_flags |= 0x20;
  BuildDesignationFloatMenu(menu);
  // 66 is the earlier mode 2 plus 64. The double's answer and the page flag are set together, so
  // this does not tell which of them brings the 64.
  EXPECT_EQ(DrawcoreDesignationMenuMode(), 66);
  const auto added = hubrix_double::CallsOf("AddSTROVANMenu");
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].numbers[1], 32704);
}

TEST_F(DesignationMenu, TheJumpItemNeedsATargetPage) {
  Mark(30, 30, 253);
  Designate(kKindPageConnection, 30, 30);
  BuildDesignationFloatMenu(menu);
  std::vector<int> items = HostItems();
  EXPECT_EQ(std::find(items.begin(), items.end(), 31704), items.end()) << "no target field or page";

  // A fresh popup keeps the items of the first build out of the second reading.
  DestroyMenu(menu);
  menu = CreatePopupMenu();
  ASSERT_EQ(SetCellPageConnectTarget(30, 30, 3, 5, 40, 20), 1);  // field 3, page 5, cell (40, 20)
  BuildDesignationFloatMenu(menu);
  items = HostItems();
  EXPECT_NE(std::find(items.begin(), items.end(), 31704), items.end());
  EXPECT_EQ(items.back(), 8009);
}

TEST_F(DesignationMenu, ADeclinedDeleteKeepsTheCableMarkDesignated) {
  Mark(10, 10, 254);
  Mark(20, 20, 252);
  Designate(kKindCableMark, 20, 20);
  Designate(kKindPlaceMark, 10, 10);
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  // The cable mark comes first in the list, so its refusal must not stop the pass before the place
  // mark is reached.
  EXPECT_EQ(RunDesignationCommand(1101, 0), 1);
  EXPECT_EQ(Designated(), (std::vector<std::pair<int, int>>{{kKindCableMark, PackCellPosition(20, 20)}}));
  // The mask 0x1FE covers bits 1 to 8, where Mark stores the part: 252 << 1 is 504, and 0 means
  // that no part is left.
  EXPECT_EQ(Leir(10, 10) & 0x1FE, 0u) << "the place mark was deleted";
  EXPECT_EQ(Leir(20, 20) & 0x1FE, 504u) << "the cable mark stays";
  ASSERT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 365);

  // Declined with only the cable mark left: the command still ends.
  EXPECT_EQ(RunDesignationCommand(8008, 0), 1);
  EXPECT_EQ(Designated().size(), 1u);
}

TEST_F(DesignationMenu, AnAcceptedDeleteAsksOnceAndTakesBoth) {
  Mark(10, 10, 254);
  Mark(20, 20, 252);
  Mark(22, 20, 252);
  Designate(kKindCableMark, 20, 20);
  Designate(kKindPlaceMark, 10, 10);
  // A place mark stands between the two cable marks, so the single answer has to hold for the
  // whole command and not just for neighbouring entries.
  Designate(kKindCableMark, 22, 20);
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  EXPECT_EQ(RunDesignationCommand(1101, 0), 1);
  EXPECT_TRUE(Designated().empty());
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);
  EXPECT_EQ(Leir(20, 20) & 0x1FE, 0u);
  EXPECT_EQ(Leir(22, 20) & 0x1FE, 0u);
  EXPECT_EQ(RunDesignationCommand(1101, 0), 0) << "nothing left to delete";
}

TEST_F(DesignationMenu, ThePotentialSignCommandWantsOnlySignsAndWires) {
  Potentials(true);
  Sign(10, 10);
  Designate(kKindPotentialSign, 10, 10);
  Designate(kKindDeviceSymbol, 20, 20);
  EXPECT_EQ(RunDesignationCommand(31715, 0), 0);
  Potentials(false);
  // Emptying the list removes the device symbol, which leaves the switched-off potentials as the
  // reason for the second 0.
  DesignationElemListaReset();
  Designate(kKindPotentialSign, 10, 10);
  EXPECT_EQ(RunDesignationCommand(31715, 0), 0) << "potentials off";
}

TEST_F(DesignationMenu, CountersFollowTheKindTable) {
  Potentials(false);
  Designate(kKindFieldCableMark, 1, 1);
  Designate(kKindCableMark, 2, 1);
  Designate(kKindPotentialSign, 3, 1);
  DesignationElemListaAdd(21, 5, 0);
  DesignationElemListaAdd(248, 6, 0);
  // The array is left uninitialised on purpose of the check: the zero expected in n[21] has to be
  // written by the count itself.
  int n[kDesignationCounters];
  EXPECT_EQ(CountDesignatedElements(n), 2) << "the sign is not counted while potentials are off";
  // Both cable mark kinds share counter 13, while kind 21 leaves n[21] at 0, so a kind is not its
  // own index. The counters checked here add up to 4 against a returned 2, so the return value is
  // not their sum.
  EXPECT_EQ(n[13], 2);
  EXPECT_EQ(n[8], 1);
  EXPECT_EQ(n[10], 1);
  EXPECT_EQ(n[21], 0);
  EXPECT_EQ(HasDesignatedLogicalElements(), 1);
}

TEST_F(DesignationMenu, TheRotateRecordsItsCommandAndMissingElementsBeep) {
  Mark(10, 10, 254);
  Designate(kKindPlaceMark, 10, 10);
  EXPECT_EQ(RunDesignationCommand(31701, 0), 1);
  // The recorded command is 10013, the source command that item 31701 was paired with in the menu,
  // and not the item's own number.
  EXPECT_EQ(host->last_command, 10013);
  DesignationElemListaReset();
  EXPECT_EQ(RunDesignationCommand(31701, 0), 0);
  EXPECT_EQ(RunDesignationCommand(31705, 0), 0);
  // The return value tells who deals with the command: 1 means it is finished here, even with an
  // empty list, and 0 leaves it to the host.
  EXPECT_EQ(RunDesignationCommand(1105, 0), 1) << "nothing designated: a beep and handled";
  DesignationElemListaAdd(kKindPolyline, 7, 0);
  EXPECT_EQ(RunDesignationCommand(1105, 0), 0) << "drawing records: the host's own command";
  EXPECT_EQ(RunDesignationCommand(8006, 0), 0);
  EXPECT_EQ(RunDesignationCommand(4242, 0), 0);
}

}  // namespace
}  // namespace schemoratest
