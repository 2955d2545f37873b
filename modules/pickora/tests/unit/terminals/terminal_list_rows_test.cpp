// The terminal list face's rows read from a store, the terminal filters in their order over the
// kept rows, the rail column and the columns a row without type or code leaves empty.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "hubrix_double.h"
#include "libs/masterdialogs/terminal_records.h"
#include "pickora_fixture.h"
#include "terminal_store_fixture.h"
#include "records/ond.h"
#include "terminals/terminal_list_rows.h"

namespace pickoratest {
namespace {

// Reads a small terminal store into the rows of slot 3 and checks both the kept rows and what is
// offered from them under different filters. Build reads the store and hands rows to Collect,
// which notes slot and row index in g_inserted; InsertCachedTerminalRows then repeats the offering
// from the kept rows alone. The kept sources and g_inserted are global, so SetUp empties both and
// the filter loop empties g_inserted before each case. Text comparisons are answered by the
// central library's double, so a case sets its answer before it filters.
constexpr int kTerminalListRowsUnit = 12;
const char kTerminalListRowsFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";

std::vector<std::pair<int, int>> g_inserted;
void Collect(const pickora::TerminalListRow&, int slot, int index) { g_inserted.push_back({slot, index}); }

class TerminalListRowsTest : public PickoraFixture, public TerminalStoreBuilder {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    // CreateDirectoryA makes one level at a time, so the parent comes first.
    CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Projects\\Demo.All", nullptr);
    BuildStore();
    ASSERT_GE(OpenMasterDataFile(kTerminalListRowsUnit, kTerminalListRowsFolder, 8, "Sorkapoc", common::kTerminalSignature, 0), 0);
    pickora::ClearTerminalSources();
    g_inserted.clear();
    // BuildTerminalRows gives up when this flag is 0, so tests that build need it set; the
    // cleared-flag test puts it back to 0.
    ond->OperationRunFlag = 1;
  }
  void TearDown() override {
    // The kept rows outlive the fixture object, so they are dropped here before the next test can
    // find them loaded.
    pickora::ClearTerminalSources();
    DataBaseUnitClose(kTerminalListRowsUnit);
    PickoraFixture::TearDown();
  }
  bool Build(int slot = 3, const pickora::TerminalListFilters& f = pickora::TerminalListFilters()) {
    return pickora::BuildTerminalRows(kTerminalListRowsUnit, slot, 0, f, 0, Collect);
  }
};

// The store gives 2 + 1 + 1 rows: two codes of type 1, one row for type 2 without codes, one for
// group 2 without types. A missing type or code is held as -1 with an empty name.
TEST_F(TerminalListRowsTest, ARowPerCodeAndOneForEachTypeWithoutCodesOrGroupWithoutTypes) {
  ASSERT_TRUE(Build());
  const pickora::TerminalSource& s = pickora::TerminalSources()[3];
  EXPECT_TRUE(s.loaded);
  EXPECT_EQ(s.unit, kTerminalListRowsUnit);
  struct Want {
    int group, type, code;
    const char *groupName, *typeName, *codeName;
  } want[] = {
      {1, 1, 1, "Sorozat", "ST 2.5", "ST2.5-1"},
      {1, 1, 2, "Sorozat", "ST 2.5", "ST2.5-2"},
      {1, 2, -1, "Sorozat", "ST 4", ""},
      {2, -1, -1, "Ures", "", ""},
  };
  ASSERT_EQ(s.rows.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const pickora::TerminalListRow& r = s.rows[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(r.group, want[i].group);
    EXPECT_EQ(r.type, want[i].type);
    EXPECT_EQ(r.code, want[i].code);
    EXPECT_STREQ(r.groupName, want[i].groupName);
    EXPECT_STREQ(r.typeName, want[i].typeName);
    EXPECT_STREQ(r.codeName, want[i].codeName);
  }
  EXPECT_EQ(s.rows[0].typeRecord[46], 0x02) << "the type's record is in each of its code rows";
  EXPECT_EQ(s.rows[1].typeRecord[46], 0x02);
  EXPECT_STREQ(reinterpret_cast<const char*>(s.rows[1].codeData) + 24, "text of ST2.5-2");
  EXPECT_EQ(g_inserted.size(), 4u) << "without filters every row is offered";
  EXPECT_EQ(g_inserted[3], std::make_pair(3, 3));
}

TEST_F(TerminalListRowsTest, AClearedRunWordStopsTheBuildAndLeavesTheSlotUnread) {
  ond->OperationRunFlag = 0;
  EXPECT_FALSE(Build());
  EXPECT_FALSE(pickora::TerminalSources()[3].loaded);
  EXPECT_TRUE(g_inserted.empty());
}

TEST_F(TerminalListRowsTest, FiltersWalkTheKeptRowsWithoutReadingTheStoreAgain) {
  ASSERT_TRUE(Build());
  DataBaseUnitClose(kTerminalListRowsUnit);  // a read now would find nothing
  struct Case {
    void (*set)(pickora::TerminalListFilters&);
    int textResult;  // the central library's answer to a text comparison: 0 found
    int offered;
    const char* why;
  } cases[] = {
      {[](pickora::TerminalListFilters&) {}, 1, 4, "no filter"},
      {[](pickora::TerminalListFilters& f) { f.breakable = 1; }, 1, 2, "breakable: only ST 2.5's codes"},
      {[](pickora::TerminalListFilters& f) { f.shortCircuiter = 1; }, 1, 0, "no type can be short-circuited"},
      {[](pickora::TerminalListFilters& f) { f.rail = 2; }, 1, 2, "rail TS 35"},
      {[](pickora::TerminalListFilters& f) { f.rail = 1; }, 1, 1, "rail TS 32: ST 4 only"},
      {[](pickora::TerminalListFilters& f) { f.multiTier = 1; }, 1, 0, "no multi-tier type"},
      {[](pickora::TerminalListFilters& f) { f.typeOn = 1; }, 1, 4, "an empty type text filters nothing"},
      {[](pickora::TerminalListFilters& f) { f.typeOn = 1, strcpy(f.type, "ST"); }, 0, 3,
       "a type text: rows with a type name that holds it"},
      {[](pickora::TerminalListFilters& f) { f.typeOn = 1, strcpy(f.type, "X"); }, 1, 0, "a type text found nowhere"},
      {[](pickora::TerminalListFilters& f) { strcpy(f.type, "X"); }, 1, 4, "a type text with its box off"},
      {[](pickora::TerminalListFilters& f) { f.codeOn = 1, strcpy(f.code, "ST"); }, 0, 2,
       "a code text: rows without a code drop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The double gives this one answer whatever texts are compared, so whether "ST" or "X" counts
    // as found comes from textResult and not from the names. With 0 the type filter lets 3 of the
    // 4 rows through, because the group without types has no type name to search.
    hubrix_double::SetResult("IsTextInText", c.textResult);
    pickora::TerminalListFilters f;
    c.set(f);
    g_inserted.clear();
    EXPECT_EQ(pickora::InsertCachedTerminalRows(3, f, 0, Collect), c.offered);
    EXPECT_EQ(static_cast<int>(g_inserted.size()), c.offered);
  }
  // Drops the comparisons recorded by the cases, so the count below starts from zero.
  hubrix_double::Reset();
  pickora::TerminalListFilters f;
  f.typeOn = 1;
  pickora::InsertCachedTerminalRows(3, f, 0, Collect);
  EXPECT_EQ(hubrix_double::CountOf("IsTextInText"), 0) << "an empty filter text is never compared";
  EXPECT_EQ(pickora::InsertCachedTerminalRows(4, pickora::TerminalListFilters(), 0, Collect), 0) << "a slot not read";
}

TEST_F(TerminalListRowsTest, TheOpticalFilterAsksTheCentralLibraryAboutTheConnectorCode) {
  ASSERT_TRUE(Build());
  pickora::TerminalListFilters f;
  f.optical = 1;
  hubrix_double::SetResult("IsOpticalJack", 0);
  // With a null callback the return value still counts the rows that pass. The double's answer
  // does not depend on the row, so the count goes from 0 to all 4 rows.
  EXPECT_EQ(pickora::InsertCachedTerminalRows(3, f, 0, nullptr), 0);
  hubrix_double::SetResult("IsOpticalJack", 1);
  EXPECT_EQ(pickora::InsertCachedTerminalRows(3, f, 0, nullptr), 4);
}

TEST(TerminalRailText, ByRailSystemAndRail) {
  struct Case {
    int system, rail, properties;
    const char* text;
  } cases[] = {
      {1, 1, 0, "TS 32"}, {1, 2, 0, "TS 35"}, {2, 1, 0, "TS 32"}, {2, 2, 0, "TS 35"},
      {3, 2, 0, "NS 35"}, {3, 1, 0, ""},      {1, 0, 0, ""},      {0, 0, 0, "-"},
      {5, 2, 0, "TS 35"}, {1, 2, 0x02, "TS 35-"}, {3, 1, 0x02, "-"},
  };
  // The text is chosen from bytes 101 and 45 and gets a dash at its end when byte 46 is 0x02:
  // system 1 with rail 2 gives "TS 35", then "TS 35-". System 3 has a text for rail 2 but none for
  // rail 1, so the dash stands alone there. System 0 with rail 0 gives a dash even without the
  // bit.
  for (const Case& c : cases) {
    uint8_t record[316] = {0};
    record[101] = static_cast<uint8_t>(c.system);
    record[45] = static_cast<uint8_t>(c.rail);
    record[46] = static_cast<uint8_t>(c.properties);
    EXPECT_EQ(pickora::TerminalRailText(record), c.text) << "system " << c.system << " rail " << c.rail;
  }
}

TEST_F(TerminalListRowsTest, ARowWithoutTypeOrCodeLeavesItsLaterColumnsEmpty) {
  ASSERT_TRUE(Build());
  const std::vector<pickora::TerminalListRow>& rows = pickora::TerminalSources()[3].rows;
  // Column 0 is the caller's own text, here the name in angle brackets. Row 0 has type and code,
  // row 2 a type alone, row 3 a group alone.
  auto cell = [&](size_t row, int column) { return pickora::TerminalListCellText(rows[row], "<Létesítmény>", column); };
  EXPECT_EQ(cell(0, 0), "<Létesítmény>");
  EXPECT_EQ(cell(0, 3), "TS 35-");
  EXPECT_EQ(cell(0, 4), "24A");
  // Values are padded on the left to six characters with two decimals, hence the two spaces before
  // 5.25.
  EXPECT_EQ(cell(0, 7), "  5.25");
  EXPECT_EQ(cell(0, 10), "ST2.5-1");
  EXPECT_EQ(cell(0, 12), "text of ST2.5-1");
  EXPECT_EQ(cell(2, 9), "  0.00") << "a type without codes shows its values";
  EXPECT_EQ(cell(2, 10), "");
  EXPECT_EQ(cell(3, 1), "Ures");
  EXPECT_EQ(cell(3, 2), "") << "a group without types stops after its name";
  EXPECT_EQ(cell(3, 3), "");
  EXPECT_EQ(cell(0, 14), "");
}

}  // namespace
}  // namespace pickoratest
