// The analysis list files of the searches: both layouts of each file, the range checks, the cut
// at 4048 entries, the entry texts and the result rows with their filters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "search_fixture.h"

namespace schemoratest {
namespace {

using testsupport::BusWireRun;
using testsupport::FitConnection;
using testsupport::FitPoint;
using testsupport::PlacePage;

// Writes made-up analysis lists into field 1's folder, reads them back and compares the texts of
// the result rows. Wherever rows are checked the path is the same: write the file, allocate the
// buffer for its kind, read it into the shared SearchLists() state, build the rows for the filters
// set there, then fetch one cell at a time. That order matters, since reading fills the allocated
// buffer and the cell texts depend on the rows built last. Many expected texts come from the
// program's own formatters, so what is tested is which page, place or wire a row names rather than
// how the name is spelled.
class SearchListFiles : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    // The array is indexed by field number minus one. A page stored as 7 in field 2 is therefore
    // printed as 101 + 7 - 1 = 107, while page 3 of field 1 stays 3.
    common::Stores().pageOffsets.first_page[0] = 1;
    common::Stores().pageOffsets.first_page[1] = 101;
  }
  void TearDown() override {
    // The stores are shared and outlive the case, so the offsets go back to 0 before the base
    // fixture takes down the rest.
    common::Stores().pageOffsets.first_page[0] = 0;
    common::Stores().pageOffsets.first_page[1] = 0;
    SearchFixture::TearDown();
  }
  // Flattens the rows into one vector with seven cells to a row, so cell c of row r is at r * 7 +
  // c; the tests write the second row's cells as 7 + c.
  std::vector<std::string> ScrewRows() {
    std::vector<std::string> out;
    for (int r = 0; r < SearchLists().rowCount; ++r)
      for (int c = 0; c < 7; ++c) {
        char text[128];
        ScrewPointRowText(r, c, text, sizeof text);
        out.push_back(text);
      }
    return out;
  }
  std::string Bus(int row, int column) {
    char text[128];
    BusWireRowText(row, column, text, sizeof text);
    return text;
  }
  // Takes the page number as printed, so callers add the page offset to a stored page themselves.
  static std::string Position(int page, int column, int row) {
    char text[64];
    FormatGridPositionText(page, column, row, text);
    return text;
  }
  // The field is fixed at 1, the only field the fixture gives places to.
  static std::string PlacePanel(int place, int panel) {
    char text[128] = {0};
    MakePlacePanelName(1, place, panel, text);
    return text;
  }
  // Every kind of connection over two points.
  static std::vector<FitPoint> MixedPoints() {
    // Kinds 1, 2, 3, 4, 6, 7 and 9 are spread over the two points' four connections each, with
    // kind 1 used twice: once with a field given and once with field index 0.
    std::vector<FitPoint> points(2);
    points[0].place = 2;
    points[0].busWire = 3;
    points[0].page = 4;
    points[0].column = 30;
    points[0].row = 10;
    points[0].connections[0] = FitConnection{1, 2, 0, 7, "", 0, 0, 0, "", 12};
    points[0].connections[1] = FitConnection{2, 0, 0, 0, "M1", 0, 0, 0, "A1", 0};
    points[0].connections[2] = FitConnection{3, 1, 0, 5, "", 2, 0, 0, "", 0};
    points[0].connections[3] = FitConnection{4, 0, 6, 0, "", 0, 0, 0, "", 0};
    points[1].place = 3;
    points[1].page = 5;
    points[1].connections[0] = FitConnection{6, 0, 0, 0, "LINK", 0, 0, 0, "", 0};
    points[1].connections[1] = FitConnection{7, 0, 0, 0, "", 0, 0, 0, "", 0};
    points[1].connections[2] = FitConnection{9, 0, 0, 0, "", 0, 0, 0, "", 0};
    points[1].connections[3] = FitConnection{1, 0, 0, 3, "", 0, 0, 0, "", 9};
    return points;
  }
};

// The same points are written once in the current layout and once in the older one, and all
// fourteen cells must agree. The cell checks that follow look at the current layout's rows only,
// which is enough once both are known to be equal.
TEST_F(SearchListFiles, OlderScrewPointFileGivesTheSameRowsAsTheCurrentOne) {
  std::vector<std::string> rows[2];
  for (int older = 0; older < 2; ++older) {
    WriteList("FitConnect.Inf", testsupport::FitConnectList(MixedPoints(), older == 1));
    // Allocated anew in each pass, before the read that fills it, so the second pass does not lean
    // on the first one's entries.
    ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::ScrewPoints));
    ASSERT_EQ(ReadFitConnectList(), 0);
    ASSERT_EQ(SearchLists().entryCount, 2);
    ASSERT_EQ(BuildScrewPointRows(), 2);
    rows[older] = ScrewRows();
  }
  EXPECT_EQ(rows[0], rows[1]);
  const std::string cable = SearchWord(179), field = SearchWord(178);
  // Row 0: the cable of field 2 (page 7 of a field whose pages start at 101), the device point,
  // the terminal and the bus wire by its index.
  EXPECT_EQ(rows[0][0], Position(4 + common::Pages().pageOffset, 30, 10));
  // Place 2 is a place without a panel kind, and the point names no panel, so panel 0 is expected.
  EXPECT_EQ(rows[0][1], PlacePanel(2, 0));
  // A point's own bus wire counts from 1, so busWire 3 is wire_names[2]. The wire of a kind 4
  // connection is a plain index instead: its 6 is wire_names[6] in the last cell of this row.
  EXPECT_EQ(rows[0][2], std::string(common::PlanData().busWires.wire_names[2]));
  // Columns 3 to 6 are the four connections. The cable's field 2 and page 7 become "(2) 107", and
  // 12 is the number after the slash.
  EXPECT_EQ(rows[0][3], cable + ":(2) 107/12,");
  EXPECT_EQ(rows[0][4], "-M1:A1");
  EXPECT_FALSE(rows[0][5].empty());
  EXPECT_EQ(rows[0][6], std::string(common::PlanData().busWires.wire_names[6]));
  // Row 1: no bus wire, the named field connection, the words, a cable of field index 0 taken as 1.
  EXPECT_EQ(rows[0][7 + 2], "- !!!");
  EXPECT_EQ(rows[0][7 + 3], field + ":LINK");
  EXPECT_EQ(rows[0][7 + 4], std::string(SearchWord(204)));
  EXPECT_EQ(rows[0][7 + 5], field);
  // Field index 0 falls back to field 1, whose pages start at 1, so page 3 is printed as 1 + 3 - 1
  // = 3.
  EXPECT_EQ(rows[0][7 + 6], cable + ":(1) 3/9,");
}

// Connections 0 and 1 are left at their defaults and yield no text, so the column of a text says
// nothing about which connection it came from: connection 2 lands in column 3, the first
// connection column.
TEST_F(SearchListFiles, ConnectionsWithoutTextMoveTheNextOnesUp) {
  std::vector<FitPoint> points(1);
  points[0].connections[2] = FitConnection{2, 0, 0, 0, "K7", 0, 0, 0, "13", 0};
  points[0].connections[3] = FitConnection{5, 0, 0, 0, "", 0, 0, 0, "", 0};
  WriteList("FitConnect.Inf", testsupport::FitConnectList(points));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::ScrewPoints));
  ASSERT_EQ(ReadFitConnectList(), 0);
  ASSERT_EQ(BuildScrewPointRows(), 1);
  const std::vector<std::string> row = ScrewRows();
  EXPECT_EQ(row[3], "-K7:13") << "the third connection is the first text";
  EXPECT_EQ(row[4], "") << "kind 5 shows nothing";
}

// Seven records with one bad field each stand before one good record more than the list can hold.
// Both the range checks and the cut are thus seen in a single read.
TEST_F(SearchListFiles, RecordsOutOfRangeAreSkippedAndTheListEndsAt4048Entries) {
  std::vector<FitPoint> points;
  FitPoint bad;
  // Each value is the first one outside its range. The fixture gives three places, so place 4 is
  // one too many, and 0 is refused for page and place alike because both count from 1.
  const struct { int field; int value; const char* why; } kBad[] = {
      {0, 513, "page above 512"}, {0, 0, "page 0"}, {1, 4, "place above the place count"},
      {1, 0, "place 0"}, {2, 63, "panel above 62"}, {3, 81, "column above 80"}, {4, 50, "row above 49"}};
  for (const auto& b : kBad) {
    FitPoint p;
    if (b.field == 0) p.page = static_cast<int16_t>(b.value);
    if (b.field == 1) p.place = static_cast<uint8_t>(b.value);
    if (b.field == 2) p.panel = static_cast<uint8_t>(b.value);
    if (b.field == 3) p.column = static_cast<uint8_t>(b.value);
    if (b.field == 4) p.row = static_cast<uint8_t>(b.value);
    points.push_back(p);
  }
  for (int i = 0; i < kSearchListEntries + 1; ++i) {
    FitPoint p;
    p.page = static_cast<int16_t>(1 + i % 512);
    // Column 80 and row 49 are the highest values still accepted, and the pages run from 1 to 512
    // and start over, so the good records also test the inclusive bounds.
    p.column = 80;
    p.row = 49;
    points.push_back(p);
  }
  // The extra bytes lie behind the last record, where the reader must already have stopped because
  // the list is full.
  WriteList("FitConnect.Inf", testsupport::FitConnectList(points) + std::string(100, '\x01'));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::ScrewPoints));
  ASSERT_EQ(ReadFitConnectList(), 0);
  ASSERT_EQ(SearchLists().entryCount, kSearchListEntries) << "the damaged records count for nothing";
  EXPECT_EQ(SearchLists().screws->entries[0].page, 1) << "no damaged record became an entry";
  // The last entry is good record 4047, with page 1 + 4047 % 512 = 464. Had the seven damaged
  // records taken up entries, good record 4040 with page 457 would be here instead.
  EXPECT_EQ(SearchLists().screws->entries[kSearchListEntries - 1].page, 1 + (kSearchListEntries - 1) % 512);
}

// Two failures with different results: a file that can't be opened returns 1 and shows one
// message, each list having its own number, while a file whose header is not recognised returns 0
// with no entries and no message.
TEST_F(SearchListFiles, MissingFileIsToldAndAnUnknownHeaderGivesAnEmptyList) {
  struct Case { const char* file; int (*read)(); SearchListKind kind; int message; };
  const Case kCases[] = {{"FitConnect.Inf", ReadFitConnectList, SearchListKind::ScrewPoints, 819},
                         {"BusWire.Inf", ReadBusWireList, SearchListKind::BusWires, 815},
                         {"Place.Inf", ReadPlaceList, SearchListKind::Places, 813}};
  for (const Case& c : kCases) {
    RemoveList(c.file);
    // The double records calls until it is reset, so without this the exact count of one box would
    // include the boxes of earlier cases.
    hubrix_double::Reset();
    ASSERT_TRUE(AllocateSearchBuffer(c.kind));
    EXPECT_EQ(c.read(), 1) << c.file;
    EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.file;
    const std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].numbers[3], 32) << "flags 32";
    EXPECT_EQ(calls[0].texts[0], "") << "an empty extra text";
  }
  // One file is longer than its header and one is only 20 bytes, so the header check has to cope
  // with a file that ends early.
  WriteList("FitConnect.Inf", std::string("Some other list") + std::string(300, '\0'));
  WriteList("BusWire.Inf", std::string(20, 'x'));
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(AllocateSearchBuffer(k ? SearchListKind::BusWires : SearchListKind::ScrewPoints));
    hubrix_double::Reset();
    EXPECT_EQ(k ? ReadBusWireList() : ReadFitConnectList(), 0);
    EXPECT_EQ(SearchLists().entryCount, 0);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(SearchListFiles, BusWireRunsShowTheirLengthAndPositionsOnlyTheirPlace) {
  std::vector<BusWireRun> runs(4);
  // The ninth value tells the records apart: -1 is a run of wire, 2 a position record, and 9 is no
  // known kind, so that record is dropped and three of the four remain.
  runs[0] = BusWireRun{2, 1, 4, 0, 7, 7, 10, 14, -1, 3, 0, 1, 5, 2, 0, 2};
  runs[1] = BusWireRun{2, 0, 4, 1, 5, 9, 20, 20, -1, 0, 2, 2, 0, 0, 3, 0};
  runs[2] = BusWireRun{3, 0, 4, 1, 5, 5, 20, 20, 2, 0, 3, 3, 0, 0, 0, 0};
  runs[3] = BusWireRun{3, 2, 4, 0, 5, 9, 20, 20, 9, 0, 0, 0, 0, 0, 0, 0};  // position kind 9: skipped
  WriteList("BusWire.Inf", testsupport::BusWireList(runs));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::BusWires));
  ASSERT_EQ(ReadBusWireList(), 0);
  ASSERT_EQ(SearchLists().entryCount, 3);
  ASSERT_EQ(BuildBusWireRows(), 3);
  EXPECT_EQ(Bus(0, 0), Position(2 + common::Pages().pageOffset, 7, 10));
  EXPECT_EQ(Bus(0, 1), std::string(common::PlanData().busWires.wire_names[4]));
  // The length is the end minus the start, not a count of both ends: rows 10 to 14 give 4, as do
  // columns 5 to 9 in the next run.
  EXPECT_EQ(Bus(0, 2), "(4.)") << "a vertical run counts its rows";
  EXPECT_EQ(Bus(0, 4), PlacePanel(2, 0));
  EXPECT_EQ(Bus(1, 2), "(4.)") << "a horizontal run counts its columns";
  char letters[8] = {0};
  NumberToLetterCode(2, 1, letters, 3);
  EXPECT_EQ(Bus(0, 5), std::string(SearchWord(179)) + ":  103/5/" + letters) << "page 3 of field 2, whose pages start at 101";
  // A run that goes on at another place names that place and panel, where a cable names a page,
  // column and row.
  EXPECT_EQ(Bus(1, 5), "- " + std::string(SearchWord(177)) + " -  " + PlacePanel(2, 3));
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(Bus(2, c), "") << "a position record, column " << c;
  EXPECT_EQ(Bus(2, 0), Position(3 + common::Pages().pageOffset, 5, 20));
  EXPECT_NE(Bus(2, 5).find(" -  " + PlacePanel(3, 0)), std::string::npos);
  // The older layout has no second row: the vertical run is not one there.
  WriteList("BusWire.Inf", testsupport::BusWireList(runs, true));
  // Reading again into the same buffer starts the list over: the count is 3 again, not 6.
  ASSERT_EQ(ReadBusWireList(), 0);
  ASSERT_EQ(SearchLists().entryCount, 3);
  ASSERT_EQ(BuildBusWireRows(), 3);
  EXPECT_EQ(SearchLists().busWires->runs[0].row2, 0);
  // Without a second row the run is measured along its columns, and 7 to 7 gives 0.
  EXPECT_EQ(Bus(0, 2), "(0.)");
  EXPECT_EQ(Bus(1, 5), "- " + std::string(SearchWord(177)) + " -  " + PlacePanel(2, 3));
}

TEST_F(SearchListFiles, CableContinuationMarksWhatIsNotKnown) {
  // Zeroed, so column and row are unknown as well as the page. The page comes out as 1 + 0 - 1 =
  // 0, and each of the three is shown as a question mark.
  BusWireContinuation c{};
  c.kind = 1;
  c.field_index = 1;
  c.page = 0;  // page 0 of field 1, whose pages start at 1: not a page
  char text[128];
  BusWireContinuationText(c, text, sizeof text);
  EXPECT_EQ(std::string(text), std::string(SearchWord(179)) + ":  ?/?/?");
  c.kind = 0;
  // The buffer still holds the cable text, so kind 0 has to clear it rather than leave it alone.
  BusWireContinuationText(c, text, sizeof text);
  EXPECT_EQ(std::string(text), "");
}

// The file is read once and the rows are rebuilt for each filter setting, because filtering picks
// entry indexes into the rows and leaves the entries as they are.
TEST_F(SearchListFiles, FiltersPickPlacePanelAndBusWire) {
  std::vector<FitPoint> points(4);
  points[0].place = 1, points[0].panel = 3, points[0].busWire = 2;
  points[1].place = 1, points[1].panel = 2, points[1].busWire = 2;
  points[2].place = 2, points[2].panel = 3, points[2].busWire = 2;
  points[3].place = 1, points[3].panel = 3, points[3].busWire = 5;
  WriteList("FitConnect.Inf", testsupport::FitConnectList(points));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::ScrewPoints));
  ASSERT_EQ(ReadFitConnectList(), 0);
  SearchListState& s = SearchLists();
  struct Case { int allPlaces, allPanels, allBusWires, place, panelIndex, busWire; std::vector<int> entries; const char* why; };
  // An "all" flag of 1 makes its filter value count for nothing. The fixture gives only place 1 a
  // panel kind, so there panel index 2 means panel 3, while at place 2 index 3 means panel 3.
  const Case kCases[] = {
      {1, 1, 1, 1, 0, 1, {0, 1, 2, 3}, "everything"},
      {0, 1, 1, 1, 0, 1, {0, 1, 3}, "place 1"},
      {0, 0, 1, 1, 2, 1, {0, 3}, "panel index 2 of a panelled place is panel 3"},
      {0, 0, 0, 1, 2, 2, {0}, "and bus wire 2"},
      {0, 0, 1, 2, 3, 1, {2}, "an unpanelled place matches the panel index itself"},
      {0, 1, 1, 3, 0, 1, {}, "nothing at place 3"},
  };
  for (const Case& c : kCases) {
    s.allPlaces = c.allPlaces, s.allPanels = c.allPanels, s.allBusWires = c.allBusWires;
    s.searchPlace = c.place, s.panelIndex = c.panelIndex, s.searchBusWire = c.busWire;
    ASSERT_EQ(BuildScrewPointRows(), static_cast<int>(c.entries.size())) << c.why;
    for (size_t r = 0; r < c.entries.size(); ++r) EXPECT_EQ(s.screws->rows[r], c.entries[r]) << c.why;
    // The first row is selected after each rebuild; -1 stands for no row when nothing matched.
    EXPECT_EQ(s.selectedRow, c.entries.empty() ? -1 : 0) << c.why;
  }
  // Bus-wire and place entries hold 0-based indexes.
  WriteList("Place.Inf", testsupport::PlaceList({PlacePage{2, 0, 3, 7, 1}, PlacePage{9, 1, 0, 2, 0},
                                                 PlacePage{513, 0, 0, 1, 0}, PlacePage{4, 0, 0, 0, 0}}));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::Places));
  ASSERT_EQ(ReadPlaceList(), 0);
  ASSERT_EQ(s.entryCount, 2) << "page 513 and count 0 are skipped";
  // The search place counts from 1 and the stored place from 0, so place 1 finds the entry with
  // index 0. Panel index 2 again means its panel 3.
  s.allPlaces = 0, s.allPanels = 0, s.searchPlace = 1, s.panelIndex = 2;
  ASSERT_EQ(BuildPlaceRows(), 1);
  char text[128];
  PlaceRowText(0, 0, text, sizeof text);
  EXPECT_EQ(std::to_string(2 + common::Pages().pageOffset) + ". " + SearchWord(101), text);
  PlaceRowText(0, 3, text, sizeof text);
  EXPECT_STREQ(text, "(7.)");
  PlaceRowText(0, 4, text, sizeof text);
  EXPECT_STREQ(text, SearchWord(176));
  PlaceRowText(0, 2, text, sizeof text);
  EXPECT_EQ(PlacePanel(1, 3), text);
  // Only row 0 exists. The buffer still holds the panel name from the call before, so a row out of
  // range must empty it.
  PlaceRowText(1, 0, text, sizeof text);
  EXPECT_STREQ(text, "") << "outside the rows";
}

}  // namespace
}  // namespace schemoratest
