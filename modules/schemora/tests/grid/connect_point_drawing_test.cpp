// Connection points, terminals and cable marks: the fill a terminal takes from its wire slots,
// the GOST marker, the two-cell terminal's symbol, the terminal texts and their side, level links,
// and the cable and core numbers of cable marks.
#include <string.h>

#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/connect_point_drawing.h"
#include "sheet_fixture_drawing.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;
using drawcore::DisplayOp;

std::vector<FillStyleData> g_fills;
void RecordFill(int) { g_fills.push_back(common::Module().host->drawing_settings->elementFillStyle); }

class ConnectPoints : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    settings.fill_style_a = {{1, 11, 0}, 0};
    settings.fill_style_c = {{1, 12, 0}, 0};
    settings.third_fill_style = {{1, 13, 0}, 0};
    TerminalStripList& strips = common::PlanData().strips;
    memset(&strips, 0, sizeof strips);
    strips.order[0] = 1;
    strips.function[0] = 2;  // marker type 2, a terminal
  }
  // A terminal of strip entry 0 with a number.
  void Terminal(int c, int r, int number) {
    Halo(c, r) |= 1u << 16;
    Leir(c, r) = (2u << 3) | (static_cast<uint32_t>(number) << 8);
  }
};

TEST_F(ConnectPoints, ATerminalsFillFollowsItsWireSlots) {
  struct Case {
    uint32_t wire, kieg, leir;
    int brushColour;
    const char* why;
  };
  const Case kCases[] = {
      {5, 0, 0, 11, "slot A wired, its flag clear: fill A"},
      {5u << 14, 0, 0, 12, "slot A empty, slot C wired with its flag clear: fill C"},
      {0, 0, 0, 0, "both empty: the fixed fill {3, 0, 0, 0}"},
      {5 | (5u << 14), 1u << 6, 0, 12, "slot A flagged: slot C decides"},
  };
  Callbacks().fillArcDraw = RecordFill;
  for (const Case& c : kCases) {
    g_fills.clear();
    Terminal(10, 10, 0);
    Wire(10, 10) = c.wire;
    Kieg(10, 10) = c.kieg;
    DrawCellConnectPoint(3, 10, 10, 0);
    ASSERT_EQ(g_fills.size(), 1u) << c.why;
    EXPECT_EQ(g_fills[0].brush.BrushColor, c.brushColour) << c.why;
    if (c.brushColour == 0) {
      EXPECT_EQ(g_fills[0].brush.BrushStyle, 3) << c.why;
    }
  }
}

TEST_F(ConnectPoints, MarkerTypeThreeUnderGostDrawsAStrokeInsteadOfTheSecondCircle) {
  const double x = 50, y = 195, s = 2.0;
  DrawConnectPointByType(3, x, y, 3, 2, 2);
  EXPECT_EQ(Items(DisplayOp::Arc).size(), 2u) << "the second circle and the outline";
  EXPECT_TRUE(Lines().empty());
  drawcore::ClearDisplayList();
  host->system_flags |= 0x10000;
  DrawConnectPointByType(3, x, y, 3, 2, 2);
  EXPECT_EQ(Items(DisplayOp::Arc).size(), 1u) << "the outline only";
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{x - s, y - s, x + s, y + s}}));
}

TEST_F(ConnectPoints, ATwoCellTerminalDrawsItsSymbolBetweenItsCells) {
  SymbolStyleData symbol = {1, 3, {0, 0, 0}, 10, 10};
  memcpy(common::PlanData().strips.first_styles[0].bytes, &symbol, sizeof symbol);
  struct Case {
    bool sideBySide, reversed;
    double dx, dy, angle;
  };
  const Case kCases[] = {{false, false, 0, -2.5, 0}, {true, false, 2.5, 0, -90}, {true, true, 2.5, 0, 90}};
  for (const Case& c : kCases) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    drawcore::ClearDisplayList();
    const int pc = c.sideBySide ? 11 : 10, pr = c.sideBySide ? 10 : 11;
    Terminal(10, 10, 1);
    Terminal(pc, pr, 1);
    const uint32_t turn = (c.sideBySide ? 1u << 18 : 0u) | (c.reversed ? 1u << 19 : 0u);
    Halo(10, 10) |= turn;
    Halo(pc, pr) |= turn;
    Leir(10, 10) |= (1u << 29) | (1u << 30);
    Leir(pc, pr) |= 1u << 29;
    DrawCellConnectPoint(3, 10, 10, 0);
    EXPECT_TRUE(Items(DisplayOp::Symbol).empty()) << "the first cell draws it only with the first flag";
    DrawCellConnectPoint(3, pc, pr, 0);
    const auto symbols = Items(DisplayOp::Symbol);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_DOUBLE_EQ(symbols[0].points[0].x, 50 + c.dx);
    EXPECT_DOUBLE_EQ(symbols[0].points[0].y, 195 + c.dy);
    EXPECT_DOUBLE_EQ(symbols[0].angle, c.angle);
  }
}

TEST_F(ConnectPoints, TerminalTextsAndTheirSide) {
  settings.terminal_side_offset_3 = 1.0;  // s1 of the number text
  settings.terminal_side_offset_4 = 2.0;  // s2
  settings.terminal_text_offset_2 = 0.5;  // h1
  // Number 0 with zero numbers hidden: no texts at all.
  Terminal(10, 10, 0);
  DrawCellConnectPoint(3, 10, 10, 0);
  EXPECT_TRUE(Texts().empty());
  // Zero numbers shown and an own text: the terminal sign and the text.
  DrawSwitches().zeroTerminalNumbers = true;
  Term(10, 10) = 'X' | ('1' << 8);
  DrawCellConnectPoint(3, 10, 10, 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{":X1"});
  // Automatic placement, side rule 0, a wire attached: s1 from row 24 down, s2 above.
  for (int row : {30, 10}) {
    drawcore::ClearDisplayList();
    Terminal(20, row, 7);
    Kieg(20, row) = kWireRight;
    DrawCellConnectPoint(3, 20, row, 0);
    const auto t = TextItem(":7");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->points[0].x, 100 + 0.5);
    EXPECT_DOUBLE_EQ(t->points[0].y, (49 - row) * 5 + (row == 30 ? 1.0 : 2.0)) << "row " << row;
  }
}

// With the record's default offsets the number and the panel text of a terminal that shows both
// stand on either side of its point, apart, upright and turned: the number from 1.5 past the point
// on, the panel text up to 1.5 before it.
TEST_F(ConnectPoints, ANumberAndItsPanelTextStandOnEitherSideOfTheTerminal) {
  settings.terminal_text_offset_1 = -1.5;
  settings.terminal_text_offset_2 = 1.5;
  settings.terminal_side_offset_1 = settings.terminal_side_offset_3 = -2.5;
  settings.terminal_side_offset_2 = settings.terminal_side_offset_4 = 2.5;
  for (const bool vertical : {false, true}) {
    drawcore::ClearDisplayList();
    Terminal(20, 10, 1);
    Leir(20, 10) |= (1u << 2) | (vertical ? 1u << 24 : 0u);  // both sides; vertical
    DrawCellConnectPoint(3, 20, 10, 0);
    const auto number = TextItem(":1");
    const auto panel = TextItem("-");
    ASSERT_TRUE(number) << vertical;
    ASSERT_TRUE(panel) << vertical;
    const double x = 100, y = 195;
    if (vertical) {
      EXPECT_DOUBLE_EQ(number->points[0].y, y + 1.5) << "the number starts past the point";
      EXPECT_DOUBLE_EQ(panel->points[0].y, y - 1.5) << "the panel text ends before it";
    } else {
      EXPECT_DOUBLE_EQ(number->points[0].x, x + 1.5);
      EXPECT_DOUBLE_EQ(panel->points[0].x, x - 1.5);
    }
  }
}

// The strip name beside a terminal: the slot's panel name, or, where that is the unnamed placeholder
// (a place without panels has nothing else), the slot's strip sign; the placeholder is never drawn.
TEST_F(ConnectPoints, ThePanelTextNamesThePanelOrTheRail) {
  common::PlanDataState& plan = common::PlanData();
  MountingPlaceRecord* const savedPlaces = plan.places;
  const int savedCount = plan.placeCount;
  const int savedIndex = plan.placeIndex[1];
  struct Case {
    uint8_t kind;
    const char* panel;
    const char* shown;
  } cases[] = {{0, "./A", "-X1"}, {2, "./A", "-X1"}, {2, "P1", "-P1"}, {4, "P1", "-P1"}, {0, "", "-"}};
  for (const Case& c : cases) {
    MountingPlaceRecord place = {};
    place.place_number = 1;
    place.panel_kind = c.kind;
    strcpy(place.panel_names[0], c.panel);
    strcpy(place.rail_signs[0], "X1");
    plan.places = &place;
    plan.placeCount = 1;
    plan.placeIndex[1] = 1;
    drawcore::ClearDisplayList();
    Terminal(20, 10, 1);
    Leir(20, 10) |= 1u << 2;  // both sides: the number and the strip name
    DrawCellConnectPoint(3, 20, 10, 0);
    EXPECT_TRUE(TextItem(c.shown)) << "kind " << int(c.kind) << " panel \"" << c.panel << "\"";
    EXPECT_FALSE(TextItem("-./A")) << "kind " << int(c.kind);
  }
  plan.places = savedPlaces;
  plan.placeCount = savedCount;
  plan.placeIndex[1] = savedIndex;
}

TEST_F(ConnectPoints, LevelLinksJoinTheLevelsOfATerminalAcrossEmptyCells) {
  settings.offset_line_switch = 1;
  common::PlanData().strips.level_data[0][0] = 2;  // two levels
  Terminal(10, 10, 4);
  Terminal(14, 10, 4);
  DrawSheetWires(3);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{50, 195, 70, 195}}));
  // A wire crossing between them prevents the link.
  drawcore::ClearDisplayList();
  Kieg(12, 10) = kWireDown;
  DrawSheetWires(3);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{60, 195, 60, 190}}));
}

class CableMarks : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    for (int32_t& first : common::Stores().fieldTable.field_numbers) first = 1;
  }
  // A cable mark (part 252) with cable, core and field.
  void Mark(int c, int r, int cable, int core, int field, int rotation = 0) {
    Element(c, r, sheet::kPartCableMark, 0, rotation);
    Wire(c, r) = (static_cast<uint32_t>(cable) << 15) | (static_cast<uint32_t>(core) << 9) |
                 (static_cast<uint32_t>(field) << 25);
  }
};

TEST_F(CableMarks, TheCableNumberCountsFromTheFieldsFirstCableNumber) {
  common::Stores().fieldTable.field_numbers[2] = 101;
  Mark(10, 10, 12, 3, 3);
  DrawCellCableMark(3, 800, 10, 10, 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"112", "3"}));
}

TEST_F(CableMarks, RotationTwoIsTurnedOnlyWithoutAWireDown) {
  for (bool wireDown : {true, false}) {
    drawcore::ClearDisplayList();
    Mark(10, 10, 12, 3, 7, 2);
    Kieg(10, 10) = wireDown ? kWireDown : kWireRight;
    DrawCellCableMark(3, 800, 10, 10, 1);
    const auto texts = Items(DisplayOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].angle, wireDown ? 0 : 90);
  }
}

TEST_F(CableMarks, AFixedCableShowsItsNumberOnlyWhenAskedForButKeepsItsCoreAndLeader) {
  settings.cable_sign_mode = 1;
  settings.other_field_cable_text_style.TextWidht = 1;
  Mark(10, 10, 12, 3, 7);
  DrawCellCableMark(3, 800, 10, 10, 1);
  EXPECT_EQ(Texts(), std::vector<std::string>{"3"});
  EXPECT_EQ(Lines().size(), 1u) << "the leader";
  drawcore::ClearDisplayList();
  settings.cable_sign_mode = 1 | 0x4000;
  DrawCellCableMark(3, 800, 10, 10, 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"12", "3"}));
}

TEST_F(CableMarks, AMarkWithoutCableLetterOrDefaultTextDrawsNothing) {
  DrawSwitches().cableDefaultTexts = false;
  Mark(10, 10, 0, 0, 7);
  DrawCellCableMark(3, 800, 10, 10, 1);
  EXPECT_TRUE(drawcore::DisplayList().empty());
}

}  // namespace
}  // namespace schemoratest
