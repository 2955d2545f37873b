// The lists of the cable search: the place cable list of the fields' cable files and the filters
// of its rows and of the field connect rows, and the order of the shown ends.
#include "cable_fixture.h"
#include "cables/cable_search_lists.h"
#include "cables/field_connect_file.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks the row filters and end order of the cable search against data it makes itself: two place
// cables saved to field 1's file, and field connect rows filled in by hand. SetUp resets the
// shared CableSearch() state and TearDown frees both lists, so a test sets just the filter fields
// it needs. The expected results are row indices in which row 0 is the field header. A list has to
// be loaded or filled before its rows are asked whether they pass.
class CableSearchListsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableSearch() = CableSearchState();
    // Places 1 and 2 lie in field 1 and place 3 in field 2, so a cable from 1 to 2 is an inner one
    // and a cable from 3 to 1 crosses fields.
    GivePlaces({1, 1, 2});
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    // The first argument is a zero-based slot: slot 0 is listed as cable number 1 and slot 4 as
    // number 5. The empty slots between them get no row.
    StoreCable(0, 1, 2, 3, "-W1");  // inside field 1
    StoreCable(4, 3, 1, 5, "-W5");  // from field 2 into field 1
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
  void TearDown() override {
    FreePlaceCableList();
    FreeFieldConnectList();
    CableFixture::TearDown();
  }
  std::vector<int> Passing() {
    std::vector<int> rows;
    for (int i = 0; i < PlaceCables().count; ++i)
      if (PlaceCableRowPasses(i)) rows.push_back(i);
    return rows;
  }
};

TEST_F(CableSearchListsTest, ThePlaceCableListHoldsAHeaderAndTheCablesOfEachFile) {
  ASSERT_EQ(LoadPlaceCableList(nullptr), 0);
  const PlaceCableList& list = PlaceCables();
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.entries[0].Kind, kPlaceCableFieldHeader);
  EXPECT_EQ(list.entries[1].CableNumber, 1);
  EXPECT_STREQ(list.entries[1].Cable.record.field_id, "-W1");
  EXPECT_EQ(list.entries[2].CableNumber, 5);
  EXPECT_EQ(list.entries[2].Cable.record.core_count, 5);
  // The cable was stored from place 3 to place 1 and is listed as 1 to 3; EndsSwapped is what
  // still tells the stored direction.
  EXPECT_EQ(list.entries[2].EndsSwapped, 1) << "place 1 comes first";
  EXPECT_EQ(list.entries[2].StartPlace, 1);
  EXPECT_EQ(list.entries[2].EndPlace, 3);
}

TEST_F(CableSearchListsTest, EscapeWhileLoadingAddsOneRowOfDataNotLoaded) {
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // Before field 1, cable 0, cable 1: the third poll takes the ESC.
  PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  // The interrupted load returns 0 like a full one, so only the kind of the last entry tells them
  // apart. The three rows are the header, cable 1 and the marker where cable 5 would be.
  ASSERT_EQ(LoadPlaceCableList(window), 0);
  ASSERT_EQ(PlaceCables().count, 3);
  EXPECT_EQ(PlaceCables().entries[2].Kind, kPlaceCableNotLoaded);
  EXPECT_EQ(PlaceCableRowPasses(2), 1) << "a row of data not loaded is always shown";
  DestroyWindow(window);
}

TEST_F(CableSearchListsTest, ThePlaceAndFieldFiltersChooseThePlaceCableRows) {
  ASSERT_EQ(LoadPlaceCableList(nullptr), 0);
  CableSearchState& s = CableSearch();
  // Place mode 1 looks for one place at either end: place 3 finds only row 2. Mode 2 wants both
  // places in either order, so 2/1 finds the cable stored as 1 to 2, and 2/3 leaves the header
  // alone. Field mode 1 drops the header and keeps both cables.
  struct Case {
    int placeMode, inner, cross, place, other, fieldMode;
    std::vector<int> rows;
  } cases[] = {
      {0, 1, 1, 0, 0, 0, {0, 1, 2}}, {0, 0, 1, 0, 0, 0, {0, 2}}, {0, 1, 0, 0, 0, 0, {0, 1}},
      {1, 1, 1, 3, 0, 0, {0, 2}},    {1, 1, 1, 1, 0, 0, {0, 1, 2}}, {2, 1, 1, 2, 1, 0, {0, 1}},
      {2, 1, 1, 1, 3, 0, {0, 2}},    {2, 1, 1, 2, 3, 0, {0}},      {0, 1, 1, 0, 0, 1, {1, 2}},
  };
  for (const Case& c : cases) {
    s.PlaceFilterMode = c.placeMode;
    s.ShowInnerCables = c.inner;
    s.ShowCrossFieldCables = c.cross;
    s.SearchPlace = c.place;
    s.SearchOtherPlace = c.other;
    s.FieldFilterMode = c.fieldMode;
    EXPECT_EQ(Passing(), c.rows) << c.placeMode << " " << c.inner << c.cross << " " << c.place << "/" << c.other
                                 << " field " << c.fieldMode;
  }
}

TEST_F(CableSearchListsTest, TheTwoTogglesNeverAreBothOff) {
  CableSearchState& s = CableSearch();
  s.ShowCrossFieldCables = 0;
  // Cross-field cables are already off, so switching the inner ones off has to bring them back.
  SetPlaceCableToggle(32107, 0);
  EXPECT_EQ(s.ShowInnerCables, 0);
  EXPECT_EQ(s.ShowCrossFieldCables, 1);
  SetPlaceCableToggle(32108, 0);
  EXPECT_EQ(s.ShowCrossFieldCables, 0);
  EXPECT_EQ(s.ShowInnerCables, 1);
}

TEST_F(CableSearchListsTest, FieldConnectRowsPassByTheirPlacesAndSourceField) {
  FieldConnectList& list = FieldConnectListState();
  list.entries.resize(3);
  list.entries[0].Kind = kFieldConnectFieldHeader;
  list.entries[1].Kind = kFieldConnectCableEntry;
  list.entries[1].SourceField = 1;
  list.entries[1].StartPlaceNo = 2;
  list.entries[1].EndPlaceNo = -1;
  list.entries[2].Kind = kFieldConnectCableEntry;
  list.entries[2].SourceField = 2;
  list.entries[2].StartPlaceNo = 3;
  list.entries[2].EndPlaceNo = 1;
  list.count = 3;
  CableSearchState& s = CableSearch();
  auto passing = [&] {
    std::vector<int> rows;
    for (int i = 0; i < 3; ++i)
      if (FieldConnectRowPasses(i)) rows.push_back(i);
    return rows;
  };
  EXPECT_EQ(passing(), (std::vector<int>{0, 1, 2}));
  s.FieldFilterMode = 1;
  EXPECT_EQ(passing(), std::vector<int>{}) << "no cable comes from the current field, and no header shows";
  s.FieldFilterMode = 2;
  // The filter counts fields from 1 and SourceField from 0, so 3 selects the row whose SourceField
  // is 2.
  FieldConnectFieldFilter() = 3;
  EXPECT_EQ(passing(), std::vector<int>{2});
  s.FieldFilterMode = 0;
  s.PlaceFilterMode = 2;
  s.SearchPlace = 1;
  s.SearchOtherPlace = 3;
  EXPECT_EQ(passing(), (std::vector<int>{0, 2}));

  // The shown ends: the end with a place first; with both, the searched place first, or in
  // place order without a place search.
  EXPECT_EQ(FieldConnectShownEnd(list.entries[1], 0), 0);
  EXPECT_EQ(FieldConnectShownEnd(list.entries[2], 0), 1) << "the search place 1 is end B";
  s.PlaceFilterMode = 0;
  EXPECT_EQ(FieldConnectShownEnd(list.entries[2], 0), 1) << "place 1 comes before place 3";
  // The second argument 1 asks for the end shown second: the start, at place 3.
  EXPECT_EQ(FieldConnectShownEnd(list.entries[2], 1), 0);
  list.entries[1].StartPlaceNo = -1;
  list.entries[1].EndPlaceNo = 2;
  EXPECT_EQ(FieldConnectShownEnd(list.entries[1], 0), 1);
}

}  // namespace
}  // namespace schemoratest
