// The definition dialog's rules on the working copy: designation and first-number commits, the
// kind toggles, a new place and the OK that gives new places their elements.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>
#include <tabulon_testing.h>
#include <testsupport/scratch.h>

#include "libs/places/place_definition.h"
#include "libs/places/place_template_file.h"

namespace {

using namespace schemora;

// Drives the place definition rules directly on a table of records, without opening a dialog.
// PlaceDefinition holds the working copy and its count, which AddPlaceRecord raises when it
// appends a record. PlaceElements adds an open database unit, where CommitNewPlaceElements takes
// an element for each place that has none yet and turns the kind bytes into their stored form. A
// failed commit has to leave both the unit and the copy as they were, so that the same call can be
// made again.
const char kUnnamed[] = "Nincs elnevezve...";

class PlaceDefinition : public ::testing::Test {
 protected:
  PlaceDefinition() : table(kPlaceDefinitionRecords) {}
  // Returns the index of the record used. A refusal is reported with the designation but does not
  // stop the test, and the index is then whatever the call left in `at`, -1 if untouched.
  int Add(const char* designation, int kind = 1, int field = 1) {
    int at = -1;
    EXPECT_EQ(AddPlaceRecord(table.data(), &count, kPlaceDefinitionRecords, designation, field, kind, 0, kUnnamed, &at),
              NewPlaceResult::Added)
        << designation;
    return at;
  }
  std::vector<MountingPlaceRecord> table;
  int count = 0;
};

TEST_F(PlaceDefinition, ANewPlaceHasThePlaceholdersAndTakesTheFirstFreeRecord) {
  const int a = Add("+A1", 3);
  ASSERT_EQ(a, 0);
  const MountingPlaceRecord& p = table[0];
  EXPECT_STREQ(p.designation, "A1") << "a leading plus is dropped";
  EXPECT_EQ(p.panel_kind, 3);
  EXPECT_EQ(p.place_number, 1);
  EXPECT_EQ(p.list_element, -1);
  EXPECT_EQ(p.planned_flag, 1);
  EXPECT_STREQ(p.name, kUnnamed);
  EXPECT_STREQ(p.panel_names[0], "./A");
  // The names run on like column letters: index 25 is Z, 26 AA, 51 AZ, 52 BA and 61, the last
  // slot, BJ.
  EXPECT_STREQ(p.panel_names[26], "./AA");
  EXPECT_STREQ(p.panel_names[61], "./BJ");
  EXPECT_STREQ(p.rail_signs[0], "X1");
  EXPECT_STREQ(p.rail_signs[61], "X62");
  EXPECT_EQ(p.strip_number_offsets[0], 0);
  EXPECT_STREQ(p.rail_descriptions[0], "");

  Add("B2");
  // A zero number frees the record without lowering the count. B2 still holds number 2, so the new
  // place gets 3 although it lands in record 0.
  table[0].place_number = 0;  // freed
  EXPECT_EQ(Add("C3"), 0) << "the first unnumbered record is reused";
  EXPECT_EQ(table[0].place_number, 3) << "highest in use + 1";

  int at = -1;
  EXPECT_EQ(AddPlaceRecord(table.data(), &count, 256, "", 1, 1, 0, kUnnamed, &at), NewPlaceResult::Empty);
  EXPECT_EQ(AddPlaceRecord(table.data(), &count, 256, "+B2", 1, 1, 0, kUnnamed, &at), NewPlaceResult::Used);
  EXPECT_EQ(AddPlaceRecord(table.data(), &count, 256, "B2", 2, 1, 0, kUnnamed, &at), NewPlaceResult::Added)
      << "the same designation in another field";
  while (count < 127) Add(("P" + std::to_string(count)).c_str());
  // The call is told there is room for 256 records, yet the 128th place is refused: the limit is
  // 127 and does not depend on the room.
  EXPECT_EQ(AddPlaceRecord(table.data(), &count, 256, "ONE MORE", 1, 1, 0, kUnnamed, &at), NewPlaceResult::Full);
  EXPECT_EQ(count, 127);
}

TEST_F(PlaceDefinition, DesignationAndFirstNumberCommits) {
  Add("A1");
  Add("B2");
  Add("C3", 1, 2);
  const struct {
    const char* typed;
    PlaceTextCommit result;
    const char* stored;
  } cases[] = {
      {"+B9", PlaceTextCommit::Stored, "B9"},     {"", PlaceTextCommit::Empty, "B9"},
      {"+", PlaceTextCommit::Empty, "B9"},        {"A1", PlaceTextCommit::Used, "B9"},
      {"C3", PlaceTextCommit::Stored, "C3"},      // C3 lives in another field
      {"C3", PlaceTextCommit::Unchanged, "C3"},
      {"12345678901234567890", PlaceTextCommit::Stored, "1234567890123456"},
  };
  // The cases run in order on record 1 and each starts from the text the one before left. That is
  // why C3 is first stored and then unchanged. The last text has 20 digits and is cut to 16.
  for (const auto& c : cases) {
    EXPECT_EQ(CommitPlaceDesignation(table.data(), count, 1, c.typed), c.result) << c.typed;
    EXPECT_STREQ(table[1].designation, c.stored) << c.typed;
  }
  // The unnumbered first record keeps a "?" text.
  table[0].place_number = 0;
  // A text of question marks is what an unnumbered record shows, so committing it must not
  // overwrite the designation.
  EXPECT_EQ(CommitPlaceDesignation(table.data(), count, 0, "?????"), PlaceTextCommit::Unchanged);
  EXPECT_STREQ(table[0].designation, "A1");

  MountingPlaceRecord& p = table[0];
  for (const char* refused : {"0", "8977", "-1", "12a", ""}) {
    EXPECT_FALSE(CommitFirstNumber(p, 4, refused)) << refused;
    EXPECT_EQ(p.strip_number_offsets[4], 0) << refused;
  }
  // The first number is stored as an offset one lower, 8976 as 8975, and 1 to 8976 is the accepted
  // range. False covers both a refused text and an unchanged one.
  EXPECT_TRUE(CommitFirstNumber(p, 4, "8976"));
  EXPECT_EQ(p.strip_number_offsets[4], 8975);
  EXPECT_FALSE(CommitFirstNumber(p, 4, "8976")) << "unchanged";
  // Slots are counted from 0 to 61, so 62 is one past the end.
  EXPECT_FALSE(CommitFirstNumber(p, 62, "5"));
}

TEST_F(PlaceDefinition, KindToggles) {
  const struct {
    int kind, small, newPanels;  // -1: a beep, the kind stays
  } cases[] = {{0, -1, -1}, {1, -1, 3}, {2, 4, -1}, {3, 5, 1}, {4, 2, -1}, {5, 3, 1}};
  // The kind is set again before the second toggle, so each toggle is tested from the same start.
  // Small panels pair 2 with 4 and 3 with 5. The panel toggle accepts just the odd kinds of new
  // places and takes 5 to 1, so the small setting is lost on the way.
  for (const auto& c : cases) {
    MountingPlaceRecord p{};
    p.panel_kind = static_cast<uint8_t>(c.kind);
    EXPECT_EQ(ToggleSmallPanels(p), c.small >= 0) << c.kind;
    EXPECT_EQ(p.panel_kind, c.small >= 0 ? c.small : c.kind) << c.kind;
    p.panel_kind = static_cast<uint8_t>(c.kind);
    EXPECT_EQ(ToggleNewPlacePanels(p), c.newPanels >= 0) << c.kind;
    EXPECT_EQ(p.panel_kind, c.newPanels >= 0 ? c.newPanels : c.kind) << c.kind;
  }
}

class PlaceElements : public PlaceDefinition {
 protected:
  void SetUp() override {
    const short levels[] = {16, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kUnit, "C:\\Mezo.Dat", levels), 0);
    // With element 1 taken, the first new place must get element 2.
    DataBaseSetSegmens(kUnit, 1, 1, 3);  // element 1 is in use already
  }
  void TearDown() override {
    tabulon::testing::FailWrite(kUnit, 0);
    DataBaseUnitClose(kUnit);
  }
  static bool Exists(int element) { return DataBaseCheck(kUnit, 1, element) == 0; }
  static constexpr int kUnit = 40;
  // As a member it is built before SetUp and destroyed after TearDown, so it outlives the open
  // unit.
  testsupport::ScratchRoot root;
};

TEST_F(PlaceElements, OkGivesEveryNewPlaceAnElementOfSixteenSegmentsAndItsStoredKind) {
  Add("A1", 3);
  Add("B2", 1);
  Add("C3", 5);
  // A positive element marks the place as stored: it keeps 7 and takes nothing from the unit, but
  // its kind is still converted from 1 to 0.
  table[1].list_element = 7;  // stored already
  ASSERT_TRUE(CommitNewPlaceElements(table.data(), count, kUnit));
  EXPECT_EQ(table[0].list_element, 2);
  EXPECT_EQ(table[1].list_element, 7);
  EXPECT_EQ(table[2].list_element, 3);
  for (int e : {2, 3}) {
    int segments = 0;
    DataBaseGetSegmens(kUnit, 1, e, &segments, nullptr, 0);
    EXPECT_EQ(segments, 16) << e;
  }
  EXPECT_EQ(table[0].panel_kind, 2);
  EXPECT_EQ(table[1].panel_kind, 0);
  EXPECT_EQ(table[2].panel_kind, 4);
}

TEST_F(PlaceElements, AFailedElementTakesBackTheOnesTakenAndLeavesTheCopyAsItWas) {
  Add("A1", 3);
  Add("B2", 1);
  // Holds the records with kinds 3 and 1 and element -1. The byte comparison below therefore also
  // catches a kind converted before the failure.
  const std::vector<MountingPlaceRecord> before(table.begin(), table.begin() + count);
  tabulon::testing::FailWrite(kUnit, 2);  // the second new element's segments
  EXPECT_FALSE(CommitNewPlaceElements(table.data(), count, kUnit));
  EXPECT_FALSE(Exists(2)) << "the element taken for the first place is deleted";
  EXPECT_FALSE(Exists(3));
  EXPECT_TRUE(Exists(1));
  EXPECT_EQ(memcmp(before.data(), table.data(), sizeof(MountingPlaceRecord) * before.size()), 0);
  // The user tries again.
  tabulon::testing::FailWrite(kUnit, 0);
  // The retry gets elements 2 and 3 again, which shows that the failed attempt gave both numbers
  // back.
  EXPECT_TRUE(CommitNewPlaceElements(table.data(), count, kUnit));
  EXPECT_EQ(table[0].list_element, 2);
  EXPECT_EQ(table[1].list_element, 3);
}

}  // namespace
