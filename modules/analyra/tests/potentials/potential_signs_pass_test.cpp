// The sign pass of a page after its walk: the record of each sign cell with its checks (no id, a
// missing potential, a second sign of one potential, no analysed wire end, a wire within one
// mounting place) and the points of its wire's ends, on grid wire and on a drawn wire line.
#include <gtest/gtest.h>

#include <drawcore.h>

#include "libs/potentials/cell_wire_ends.h"
#include "potentials/connection_walk.h"
#include "potentials/potential_signs_pass.h"
#include "sign_records.h"

namespace analyra {
namespace {

// Row that holds every wire and sign here. A cell is 5 units wide and rows count from the top, so
// row 10 lies at y = (49 - 10) * 5 = 195 and column 30 at x = 150.
constexpr int kRow = 10;

// Builds a page directly in the grid planes and the drawing layers, then runs the page analysis
// through Walk. WireWithEnds gives a wire whose two junctions become points; Sign puts a sign cell
// on it. Fresh empties the page but leaves the run lists alone, so a second page can meet the
// signs of the first.
class SignPassTest : public SignRunTest {
 public:
  void SetUp() override {
    SignRunTest::SetUp();
    settings.current_field = 1;
    plan.current_page = 2;
    DrawingDataAdress(1);
    grafik_layers_clear();
  }
  void TearDown() override {
    grafik_layers_clear();
    SignRunTest::TearDown();
  }
  // A horizontal grid wire on row 10 between junctions at columns 20 and 40.
  void WireWithEnds() {
    Halo(20, kRow) |= 1u << 16;
    Halo(40, kRow) |= 1u << 16;
    // Flag 2 links a cell to its right neighbour, so the last one sits at column 39 and leads to
    // the junction at 40.
    for (int c = 20; c < 40; ++c) Kieg(c, kRow) |= 2;
  }
  void Fresh() {
    for (auto& p : planes) p.assign(kGridCells, 0);
    grafik_layers_clear();
  }
  // One page: the walk's passes and the sign pass.
  void Walk(int page) {
    plan.current_page = page;
    AnalyzePagePotentials();
  }
};

TEST_F(SignPassTest, ASignOnAWireTakesThePointsAtItsEndsAndItsPlace) {
  WireWithEnds();
  const int id = AddPotencial("L1");
  Sign(30, kRow, id);
  Walk(2);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(RunLists().signs.Count(), 1);
  const potentials::PotencialSignRecord& s = RunLists().signs[0];
  EXPECT_STREQ(s.name, "L1");
  EXPECT_EQ(s.id, id);
  EXPECT_GE(s.firstEndPoint, 0);
  EXPECT_GE(s.otherEndPoint, 0);
  EXPECT_NE(s.firstEndPoint, s.otherEndPoint);
  // At this stage equalId is an index into the points and not yet a net.
  EXPECT_EQ(s.equalId, s.firstEndPoint) << "the net field holds the point until the merge";
  EXPECT_EQ(s.positionField, 1);
  EXPECT_EQ(s.positionPage, 2);
  // Column 30 times 5 units.
  EXPECT_DOUBLE_EQ(s.positionX, 150.0);
  EXPECT_DOUBLE_EQ(s.positionY, 195.0);
  EXPECT_EQ(s.prefixField, 1) << "a prefix field outside 1..255 becomes the current field";
  // A sign in order must raise none of the sign pass's messages.
  for (int code : {2051, 2052, 2053, 2054, 2058})
    EXPECT_EQ(CountLines(lines, ":[" + std::to_string(code) + "]:"), 0) << code;
}

TEST_F(SignPassTest, FaultsOfOneSignAreReportedAndTheRecordKept) {
  struct Case {
    const char* why;
    bool withRow;     // a potential row for the sign
    bool withWire;    // the wire with its analysed ends
    int modeWord;     // the potential settings' mode word
    int message;      // the one message expected
    const char* name;
    int state;
  };
  const Case cases[] = {
      {"no wire end with a point: 2054 and no net", true, false, 1, 2054, "L1", 1},
      {"option 0x400 and a wire within one place: 2058 and flag 16", true, true, 1 | 0x400, 2058, "L1", 1 | 16},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty page, empty lists and a report of its own; a sign left in the
    // lists would spoil the count of one.
    Fresh();
    ClearListsAtRunEnd();
    CloseErrorReport();
    OpenTestReport(settings);
    settings.mode_word = c.modeWord;
    if (c.withWire) {
      // Neither junction gets place bits, so both ends share place 0 and the wire counts as lying
      // within one place.
      WireWithEnds();
    } else {
      for (int col = 20; col < 40; ++col) Kieg(col, kRow) |= 2;  // no junctions: no point made
    }
    Sign(30, kRow, AddPotencial("L1"));
    Walk(2);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(RunLists().signs.Count(), 1) << c.why;
    EXPECT_EQ(CountLines(lines, ":[" + std::to_string(c.message) + "]:"), 1) << c.why;
    EXPECT_STREQ(RunLists().signs[0].name, c.name) << c.why;
    EXPECT_EQ(RunLists().signs[0].state, c.state) << c.why;
    // Without a point at either end the net field holds -1, because 0 would be a valid point
    // index.
    if (!c.withWire) { EXPECT_EQ(RunLists().signs[0].equalId, -1) << c.why; }
  }
  // The mode word would otherwise keep option 0x400 from the last case.
  settings.mode_word = 1;
}

TEST_F(SignPassTest, ASignWithoutIdIsNamedThreeQuestionMarks) {
  WireWithEnds();
  Sign(30, kRow, 0);
  Walk(2);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(RunLists().signs.Count(), 1);
  EXPECT_STREQ(RunLists().signs[0].name, "???");
  EXPECT_EQ(RunLists().signs[0].mainGroup, 0);
  size_t at = 0;
  while (at < lines.size() && lines[at].find(":[2052]:") == std::string::npos) ++at;
  // The line after the message is read next, so the report must go at least one line beyond it.
  ASSERT_LT(at + 1, lines.size()) << ::testing::PrintToString(lines);
  char grid[64] = {0};
  FormatGridPositionText(2, 30, kRow, grid);
  // The grid text may end in blanks, so it is searched for without them.
  std::string position(grid);
  while (!position.empty() && position.back() == ' ') position.pop_back();
  EXPECT_NE(lines[at + 1].find(position), std::string::npos) << "the page and the cell: " << lines[at + 1];
}

TEST_F(SignPassTest, SignsOfMissingPotentialsEachKeepTheirRecordAndLoseTheirId) {
  WireWithEnds();
  // No potential row was added, so neither 900 nor 901 can be found.
  Sign(25, kRow, 900);
  Sign(35, kRow, 901);
  Walk(2);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(CountLines(lines, ":[2051]:"), 2);
  EXPECT_EQ(CountLines(lines, ":[2053]:"), 0) << "the not-found ids are no potential of their own";
  EXPECT_EQ(RunLists().signs.Count(), 2);
  // The cell's reference to the missing potential is cleared, while the flag checked below keeps
  // the sign itself on the page.
  EXPECT_EQ(Term(25, kRow), 0u);
  EXPECT_EQ(Term(35, kRow), 0u);
  EXPECT_EQ(Kieg(25, kRow) & (1u << 5), 1u << 5) << "the sign stays";
}

TEST_F(SignPassTest, TheSecondSignOfAPotentialIsReportedAgainstTheFirstAndLeftOut) {
  const int id = AddPotencial("L1");
  WireWithEnds();
  Sign(30, kRow, id);
  Walk(2);
  // Only the page is emptied; the first sign has to stay in the list for the second to be measured
  // against it.
  Fresh();
  WireWithEnds();
  Sign(30, kRow, id);
  Walk(5);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(RunLists().signs.Count(), 1);
  // The record kept is the one from page 2, not the later one from page 5.
  EXPECT_EQ(RunLists().signs[0].positionPage, 2);
  size_t at = 0;
  while (at < lines.size() && lines[at].find(":[2053]:") == std::string::npos) ++at;
  ASSERT_LT(at + 3, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_TRUE(HasLine(lines, " - : L1")) << "the first sign's head";
  EXPECT_TRUE(HasLine(lines, " =ME001 [1.] ")) << "and its locator";
}

TEST_F(SignPassTest, ASignOnADrawnWireLineFindsItsPointsThroughTheLinesEnds) {
  // Junctions without any link flags between them, so only the drawn line can connect the two.
  Halo(26, kRow) |= 1u << 16;
  Halo(34, kRow) |= 1u << 16;
  LineStyleData style{0, 1, 0};
  // The line's ends lie exactly on the junctions: 26 * 5 = 130 and 34 * 5 = 170, both at y 195.
  std::vector<DrawPoint> points = {{130, 195}, {170, 195}};
  SetLine(&style, 2, points.data());
  SetWriteGrafikType(800000);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  // The type applies to what is written next, so it is set back once the line is recorded.
  SetWriteGrafikType(0);
  Sign(30, kRow, AddPotencial("L1"));
  Walk(2);
  Lines();
  ASSERT_EQ(RunLists().signs.Count(), 1);
  ASSERT_EQ(RunLists().connections.Count(), 1) << "the walk joined the line's ends";
  const PotentialConnection& c = RunLists().connections[0];
  // The sign takes the same points as the walk's connection, in the same order, instead of making
  // new ones.
  EXPECT_EQ(RunLists().signs[0].firstEndPoint, c.first);
  EXPECT_EQ(RunLists().signs[0].otherEndPoint, c.end);
}

TEST_F(SignPassTest, AWireStaysInOnePlaceWhenBothEndsShareTheirPlaceOrWhenNoWireIsFoundOnSearch) {
  struct Case {
    const char* why;
    bool wire;
    int endPlace;  // the mounting place of the wire's right end (the left end's is 2)
    bool searchDrawn;
    bool within;
  };
  const Case cases[] = {
      {"both ends in place 2", true, 2, true, true},
      {"the right end in place 3", true, 3, true, false},
      {"no wire, the drawn lines searched", false, 2, true, true},
      {"no wire, no search", false, 2, false, false},
  };
  GivePlaces(3);
  for (const Case& c : cases) {
    // Place numbers are combined into the cells with OR, so a 3 left from one case would turn the
    // 2 of the next into 3.
    Fresh();
    if (c.wire) WireWithEnds();
    Halo(20, kRow) |= 2u << 2;
    // The place number starts at bit 2 of the word; place 3 is therefore stored as 12.
    Halo(40, kRow) |= static_cast<uint32_t>(c.endPlace) << 2;
    // Without a wire there are no ends to compare, and the answer follows the search flag: true
    // after a search that found nothing, false when none was asked for.
    EXPECT_EQ(potentials::IsWireWithinOnePlace(30, kRow, c.searchDrawn), c.within) << c.why;
  }
}

}  // namespace
}  // namespace analyra
