// The rows of the cable search lists: the core list's marks of spare and positioned cores, the
// end texts of field connect rows, the columns shared with the other cable dialogs' rows.
#include "cable_fixture.h"
#include "cables/cable_search_lists.h"
#include "cables/cable_data_dialog.h"
#include "cables/field_connect_file.h"
#include "frame/construction_states.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks the texts shown for cables: core rows, end texts and columns. Core and Column wrap the
// functions that fill a text buffer, and both read whichever list ActiveCableTab selects: the
// tests set it to 1 for field connect rows and leave the reset state for place cables. FieldCable
// writes its rows straight into the shared list, while the place cable test saves a file and loads
// it. The search state is reset before and after each test because it outlives the fixture.
class CableSearchRowsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    CableSearch() = CableSearchState();
    settings.cable_sign_mode = 0x1;  // no core names column
  }
  void TearDown() override {
    FreePlaceCableList();
    FreeFieldConnectList();
    CableSearch() = CableSearchState();
    CableFixture::TearDown();
  }
  std::string Core(int row, int core, int column) {
    char text[128];
    CableSearchCoreText(row, core, column, text, sizeof text);
    return text;
  }
  std::string Column(int row, int column) {
    char text[256];
    CableSearchRowText(row, column, text, sizeof text);
    return text;
  }
  // One field connect cable of source field 2 with five cores, two of them spare.
  FieldConnectCable& FieldCable() {
    FieldConnectList& list = FieldConnectListState();
    list.entries.resize(2);
    list.entries[0].Kind = kFieldConnectFieldHeader;
    list.entries[0].SourceField = 1;
    FieldConnectCable& c = list.entries[1];
    c.Kind = kFieldConnectCableEntry;
    // SourceField counts from 0, so 1 is field 2; PlaceField below counts from 1.
    c.SourceField = 1;
    c.CableFieldIndex = 1;
    c.CableNumber = 4;
    c.StartPlaceNo = 1;
    c.EndPlaceNo = -1;
    c.CableData.CoreCount = 5;
    c.CableData.SpareCoreCount = 2;
    snprintf(c.CableData.StartEnd.Place, 17, "P1");
    c.CableData.StartEnd.PlaceField = 1;
    snprintf(c.CableData.EndEnd.Place, 17, "R7");
    snprintf(c.CableData.EndEnd.Panel, 17, "T2");
    c.CableData.EndEnd.PlaceField = 2;
    snprintf(c.CableData.EndEnd.TargetText, 17, "X1");
    c.CableData.EndEnd.TargetOn = 1;
    c.CableData.EndEnd.TargetState = 0;
    c.Cores[1].Page = 3;
    c.Cores[1].Column = 10;
    c.Cores[1].Row = 20;
    c.Cores[1].Used = 1;
    // This core has a page but Used stays 0, and it is spare as well, so its text joins both
    // marks: f for the unused position, then the spare text.
    c.Cores[3].Page = 4;
    list.count = 2;
    return c;
  }
};

TEST_F(CableSearchRowsTest, SpareCoresAreMarkedAndPositionedCoresShowWhetherTheyAreUsed) {
  FieldCable();
  CableSearch().ActiveCableTab = 1;
  // With five cores and two spare ones, the spare marks fall on the last two, indices 3 and 4. The
  // hex escape ends before the k, which is no hex digit, so the literals need no split.
  const char* const expected[5] = {"", "P", "", "f-tartal\xe9k......", "-tartal\xe9k......"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Core(1, k, 0), std::to_string(k + 1) + ".");
    EXPECT_EQ(Core(1, k, 1), expected[k]) << "core " << k + 1;
  }
  EXPECT_EQ(Core(1, 0, 2), "") << "a core that arrives nowhere has no position";
  EXPECT_NE(Core(1, 1, 2), "");
  EXPECT_EQ(Core(1, 5, 0), "") << "past the cores";
  EXPECT_EQ(Core(0, 0, 0), "") << "a header has no cores";
  EXPECT_TRUE(CableSearchCoreHasPosition(1, 1));
  EXPECT_FALSE(CableSearchCoreHasPosition(1, 0));

  // With the core names column the texts move one column on.
  settings.cable_sign_mode = 0x3004;
  snprintf(FieldConnectListState().entries[1].Cores[0].CoreName, 16, "BN");
  EXPECT_EQ(Core(1, 0, 1), "BN");
  EXPECT_EQ(Core(1, 4, 2), "-tartal\xe9k......");
}

TEST_F(CableSearchRowsTest, AFieldConnectEndNamesItsFieldPanelTargetAndAMissingPlace) {
  FieldConnectCable& c = FieldCable();
  settings.separator_sign = ':';
  char text[160];
  // The second argument is the current field, counted from 1. This end has PlaceField 1 and drops
  // its field; the other has PlaceField 2 and gets =ME002 in front.
  FieldConnectEndText(c, 1, 0, text, sizeof text);
  EXPECT_STREQ(text, "+P1") << "the current field's place without a field";
  FieldConnectEndText(c, 1, 1, text, sizeof text);
  EXPECT_STREQ(text, "=ME002+R7:T2-X1-(?)!*") << "another field, the panel, the target, its state, no place";
  c.CableData.EndEnd.TargetState = 2;
  FieldConnectEndText(c, -1, 1, text, sizeof text);
  EXPECT_STREQ(text, "+R7:T2-X1-(?!)*") << "field -1 names no field";
  c.CableData.EndEnd.TargetOn = 0;
  c.EndPlaceNo = 0;
  settings.separator_sign = ' ';
  // Field 2 is the end's own field, so no field is named. With TargetOn at 0 the target and its
  // state mark go together.
  FieldConnectEndText(c, 2, 1, text, sizeof text);
  EXPECT_STREQ(text, "+R7/T2") << "a blank separator is '/'; a rebuilt 0 earns no '*'";

  // The row shows the end with a place first.
  CableSearch().ActiveCableTab = 1;
  EXPECT_EQ(Column(1, 3), "+P1");
  EXPECT_EQ(Column(1, 0), "4.") << "the field's first cable number is 1";
  EXPECT_EQ(Column(0, 0), "") << "a header row has no columns";
}

TEST_F(CableSearchRowsTest, PlaceCableColumnsShowLengthStateAndSpares) {
  ASSERT_EQ(LoadPlaceCableTable(1), -1);
  StoreCable(2, 1, 2, 4, "-W3");
  // This is the shared file buffer in which StoreCable left the record. It is edited in place and
  // WriteCableRecord stores it again in slot 2, so no other record may be read in between.
  CableRecord& r = common::CableFile().record.record;
  r.zero_78 = 3;
  r.core_setting = 1;
  SetCableLength(r, 12.5);
  const double computed = 7.25;
  memcpy(&r.computed_length, &computed, sizeof computed);
  ASSERT_EQ(WriteCableRecord(2, 2), 2);
  ASSERT_EQ(SavePlaceCableTable(), 2);
  ASSERT_EQ(LoadPlaceCableList(nullptr), 0);
  ASSERT_EQ(PlaceCables().count, 2);
  EXPECT_EQ(Column(1, 0), "3.");
  EXPECT_EQ(Column(1, 2), "-W3");
  EXPECT_STREQ(Column(1, 10).c_str(), ConstructionStateChoice(3));
  EXPECT_EQ(Column(1, 11), "   12.50 m");
  EXPECT_EQ(Column(1, 12), std::string("1.") + kCoreWord);
  // The loaded entry is changed without a reload, and the next call already shows it, so column
  // texts are made anew from the entry.
  PlaceCables().entries[1].Cable.record.length_flags = 1;
  EXPECT_EQ(Column(1, 11), "*    7.25 m") << "a valid computed length is shown instead, starred";
  PlaceCables().entries[1].Cable.record.zero_78 = 0;
  EXPECT_EQ(Column(1, 10), "");

  // The other cable dialogs' row of the same cable.
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 300, 100, nullptr, nullptr, nullptr, nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  column.cx = 40;
  // Thirteen columns give the indices 0 to 12, enough for the highest column checked above.
  for (int i = 0; i < 13; ++i) ListView_InsertColumn(list, i, &column);
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<char*>("");
  // A list view takes subitem texts only for an item that exists, so an empty one goes in first.
  ListView_InsertItem(list, &item);
  FillPlaceCableListRow(list, 1, 0, 2);
  char text[64] = {};
  ListView_GetItemText(list, 0, 0, text, sizeof text);
  EXPECT_STREQ(text, "3.");
  ListView_GetItemText(list, 0, 11, text, sizeof text);
  // Still 12.50, although the search list's entry was switched to the computed 7.25 above: this
  // row comes from the cable table and not from that entry.
  EXPECT_STREQ(text, "   12.50 m");
  FillPlaceCableListRow(list, 1, 0, 1022);  // past the table: nothing
  DestroyWindow(list);
}

}  // namespace
}  // namespace schemoratest
