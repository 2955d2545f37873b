// The wire list's edits of the plan wire table: delete with renumbering (and the refusals), copy
// with the copy suffix and the Insert key's place, moves, sorting by name with digit runs as
// numbers, and when OK asks about rewriting changed line styles on the pages.
#include <gtest/gtest.h>

#include "wire_types_fixture.h"
#include "wires/page_wire_check.h"
#include "wires/wire_type_edits.h"

namespace schemoratest {
namespace {

using schemora::WireTypes;

class WireTypeEdits : public WireTypesFixture {
 protected:
  // The usage array as the wire list dialog has it after its opening walk over every page.
  void Usage(const std::vector<int>& states) {
    ASSERT_EQ(schemora::AllocWireTypeUsage(), 0);
    for (size_t p = 0; p < states.size(); ++p) {
      WireTypes().usage[p].state = static_cast<uint8_t>(states[p]);
      memcpy(&WireTypes().usage[p].line_style, &At(static_cast<int>(p)).line_style, sizeof(LineStyleData));
    }
    WireTypes().pendingCheck = 0;
  }
  void SetLineStyle(int position, int style) {
    const LineStyleData line{style, 7, 0};
    memcpy(&At(position).line_style, &line, sizeof line);
  }
};

TEST_F(WireTypeEdits, DeletingNumberTwoOfFourRenumbersTheRestAndMakesTheNewNumberTwoCurrent) {
  Types({"Base", "Two", "Three", "Four"});
  Usage({1, 1, 1, 1});
  WireTypes().current = 1;
  EXPECT_TRUE(schemora::DeleteCurrentWireTypeInTable(mainWindow));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Base", "Three", "Four"}));
  EXPECT_EQ(At(2).number, 2);
  EXPECT_EQ(At(3).number, 3);
  EXPECT_EQ(At(1).number, 0) << "a free slot";
  EXPECT_EQ(std::string(At(1).name), std::string(32, '?'));
  EXPECT_EQ(std::string(At(1).short_name), std::string(8, '?'));
  EXPECT_EQ(CurrentName(), "Three");
  EXPECT_EQ(WireTypes().changed, 1);
  // The last type deleted: the one with the highest number becomes current.
  WireTypes().current = 3;
  EXPECT_TRUE(schemora::DeleteCurrentWireTypeInTable(mainWindow));
  EXPECT_EQ(CurrentName(), "Three");
}

TEST_F(WireTypeEdits, TheBaseWireAndATypeUsedOnAPageStay) {
  Types({"Base", "Used", "Free"});
  Usage({1, 2, 1});
  WireTypes().current = 0;
  EXPECT_FALSE(schemora::DeleteCurrentWireTypeInTable(mainWindow));
  EXPECT_EQ(Beeps(), 1);
  WireTypes().current = 1;
  EXPECT_FALSE(schemora::DeleteCurrentWireTypeInTable(mainWindow));
  EXPECT_EQ(Messages(), std::vector<int>{22120});
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0], "Used");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Base", "Used", "Free"}));
  EXPECT_EQ(WireTypes().changed, 0);
}

// While the usage of some pages is unknown (the page check could not run to its end), nothing is
// deleted: the type may have lines on those pages.
TEST_F(WireTypeEdits, NoTypeIsDeletedWhileThePageCheckIsStillPending) {
  Types({"Base", "Maybe used"});
  Usage({1, 1});
  WireTypes().pendingCheck = 1;
  WireTypes().current = 1;
  schemora::PageWireCheck().running = 1;  // a check that cannot start now
  EXPECT_FALSE(schemora::DeleteCurrentWireTypeInTable(mainWindow));
  schemora::PageWireCheck().running = 0;
  EXPECT_EQ(Names().size(), 2u);
  EXPECT_EQ(WireTypes().pendingCheck, 1);
}

TEST_F(WireTypeEdits, ACopyOfTheDefaultTypeIsTheNewLastTypeAndTheInsertKeyPutsItAfterItsSource) {
  schemora::ResetPlanWireTable();
  schemora::IndexPlanWireTypes();
  ASSERT_TRUE(schemora::CopyCurrentWireTypeInTable(false));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Cu 1.5mm2", "Cu 1.5mm2-m\xe1solt..."}));
  EXPECT_EQ(At(1).base_flag, 0);
  EXPECT_EQ(WireTypes().current, 1);
  EXPECT_EQ(WireTypes().changed, 1);

  Types({"A", "B", "C"});
  WireTypes().current = 1;
  ASSERT_TRUE(schemora::CopyCurrentWireTypeInTable(true));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "B-m\xe1solt...", "C"}));
  EXPECT_EQ(CurrentName(), "B-m\xe1solt...");
  // A long name keeps its 32 characters at most with the suffix.
  memset(At(0).name, 'x', 32);
  WireTypes().current = 0;
  ASSERT_TRUE(schemora::CopyCurrentWireTypeInTable(false));
  EXPECT_EQ(strlen(At(4).name), 32u);
}

TEST_F(WireTypeEdits, ACopyTakesAFreedSlotAndAFullTableCopiesNothing) {
  Types({"Base", "Two", "Three"});
  Usage({1, 1, 1});
  WireTypes().current = 1;
  ASSERT_TRUE(schemora::DeleteCurrentWireTypeInTable(mainWindow));
  WireTypes().current = 0;
  ASSERT_TRUE(schemora::CopyCurrentWireTypeInTable(false));
  EXPECT_EQ(WireTypes().current, 1) << "the freed slot";
  EXPECT_EQ(At(1).number, 3);
  EXPECT_EQ(schemora::WireTableCount(), 3);

  std::vector<std::string> full;
  for (int i = 0; i < 128; ++i) full.push_back("T" + std::to_string(i));
  Types(full);
  EXPECT_FALSE(schemora::CopyCurrentWireTypeInTable(false));
  EXPECT_EQ(schemora::WireTableCount(), 128);
}

TEST_F(WireTypeEdits, MovingATypeRewritesTheNumbersInListOrder) {
  Types({"A", "B", "C", "D"});
  WireTypes().current = 3;
  EXPECT_EQ(schemora::MoveWireTypeToListPos(1), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "D", "B", "C"}));
  EXPECT_EQ(At(3).number, 2);
  EXPECT_EQ(schemora::MoveWireTypeToListPos(1), 1) << "already there";
  EXPECT_EQ(schemora::MoveWireTypeToListPos(4), 1) << "past the list";
  EXPECT_EQ(schemora::MoveWireTypeToListPos(-1), 1);
}

TEST_F(WireTypeEdits, SortingByNameReadsDigitRunsAsNumbers) {
  Types({"W10", "W9", "A", "W100"});
  EXPECT_TRUE(schemora::SortWireTypesByName(schemora::kSortAscending));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "W9", "W10", "W100"}));
  EXPECT_EQ(WireTypes().changed, 1);
  WireTypes().changed = 0;
  EXPECT_FALSE(schemora::SortWireTypesByName(schemora::kSortAscending)) << "nothing to change";
  EXPECT_EQ(WireTypes().changed, 0);
  EXPECT_TRUE(schemora::SortWireTypesByName(schemora::kSortDescending));
  EXPECT_EQ(Names(), (std::vector<std::string>{"W100", "W10", "W9", "A"}));
  EXPECT_EQ(schemora::CompareWireNames("Cu 9", "Cu 10"), 1);
}

TEST_F(WireTypeEdits, OkAsksAboutARewriteOnlyWhereAChangedStyleHasLinesOnThePages) {
  struct Case {
    int markKind, state, pending;
    bool asked;
    const char* why;
  };
  const Case kCases[] = {
      {0, 2, 0, true, "plain type used on a page, the pages all checked"},
      {0, 1, 0, false, "plain type without lines"},
      {0, 2, 1, false, "plain type while the check is pending"},
      {1, 1, 1, true, "marked type, usage unknown while the check is pending"},
      {1, 2, 0, true, "marked type used, the pages all checked"},
      {1, 1, 0, false, "marked type without lines"},
      {2, 0, 1, false, "a slot not tracked"},
  };
  for (const Case& c : kCases) {
    Types({"Base", "Changed"});
    Usage({1, c.state});
    WireTypes().pendingCheck = c.pending;
    At(1).mark_kind = static_cast<uint8_t>(c.markKind);
    SetLineStyle(1, 9);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    const int answer = schemora::AskApplyChangedWireStyles(mainWindow);
    EXPECT_EQ(!Messages().empty(), c.asked) << c.why;
    EXPECT_EQ(answer != 0, c.asked) << c.why;
    schemora::FreeWireTypeUsage();
  }
  // A changed base wire is never asked about.
  Types({"Base", "Other"});
  Usage({2, 2});
  SetLineStyle(0, 9);
  EXPECT_EQ(schemora::AskApplyChangedWireStyles(mainWindow), 0);
}

}  // namespace
}  // namespace schemoratest
