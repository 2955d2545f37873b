// Drawn wire lines: written in pieces with gaps at connection points, cut again when a point
// appears under them, joined at a cell, and the wire layer setting.
#include <math.h>
#include <string.h>

#include <fstream>

#include <drawcore/testing.h>

#include "common/base/user_ini.h"
#include "common/project/project_paths.h"
#include "terminals/connect_points.h"
#include "wire_fixture.h"
#include "wires/wire_lines.h"

namespace schemoratest {
namespace {

using namespace schemora;

// One line record as read back from the drawing. graphic is the full graphic type, so wire type 5
// shows up as 800005.
struct WireLinesLineRecord {
  int graphic = 0;
  int layer = 0;
  std::vector<DrawPoint> points;
};

// Tests either plant finished records with WriteLine or send cell points through RewriteWireLine
// with Draw, then compare what Records reads back. Cell (c, r) lies at sheet point (5c, 5(49 -
// r)), so cell (15, 20) is (75, 145).
class WireLinesTest : public WireFixture {
 protected:
  void SetUp() override {
    WireFixture::SetUp();
    // Three different radii, so that a measured gap tells which setting produced it.
    settings.connection_mark_radius = 0.75;
    settings.junction_radius = 0.675;
    settings.screw_radius = 0.6;
    DrawingDataAdress(1);
    grafik_layers_clear();
    // The wire line state outlives a test, so it is put back to its defaults here; layer 1 is then
    // the wire layer that the write layer has to return to after a Draw on layer 3.
    WireLines() = WireLineState();
    WireLines().currentLayer = 1;
  }
  // A wire line record of the points.
  void WriteLine(int graphic, int layer, std::vector<DrawPoint> points) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphic);
    SetWriteLayer(layer);
    // A failed ASSERT leaves only this helper, not the calling test, and then the reset of the
    // graphic type below is skipped too.
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    // The graphic type stays set for later records, so it goes back to 0; the write layer is left
    // at the given layer.
    SetWriteGrafikType(0);
  }
  // The line of cell points, written as a wire line of type 5 on layer 3.
  void Draw(std::vector<std::pair<int, int>> cells) {
    // RewriteWireLine takes its points from this shared polyline, so count, x and y must be filled
    // before the call.
    WirePolyline& line = WireLines().line;
    line.count = 0;
    for (auto [c, r] : cells) {
      sheet::CellToPoint(c, r, &line.x[line.count], &line.y[line.count]);
      ++line.count;
    }
    RewriteWireLine(3, 5, 0);
  }
  // Collects line records of every graphic type, not just wire lines, in the order of the walk;
  // the tests index the pieces by that order.
  std::vector<WireLinesLineRecord> Records() {
    std::vector<WireLinesLineRecord> out;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_LINE || !record_data_read(DC_REC_LINE)) continue;
      WireLinesLineRecord r;
      r.graphic = GetGrafikType();
      r.layer = get_record_layer();
      // The points sit in a buffer shared by all reads, so they are copied before the walk goes
      // on.
      for (int i = 0; i < host->drawing_settings->elementPointCount; ++i)
        r.points.push_back(host->drawing_settings->elementPoints[i]);
      out.push_back(r);
    }
    return out;
  }
};

// The line runs from x = 50 to 100 with the junction at 75. With a radius of 0.675 the pieces are
// 50 to 74.325 and 75.675 to 100.
TEST_F(WireLinesTest, ALineOverAJunctionIsTwoPiecesWithTheJunctionGap) {
  Junction(15, 20);  // point (75, 145)
  Draw({{10, 20}, {20, 20}});
  const std::vector<WireLinesLineRecord> r = Records();
  ASSERT_EQ(r.size(), 2u);
  for (const WireLinesLineRecord& l : r) {
    EXPECT_EQ(l.graphic, 800005);
    EXPECT_EQ(l.layer, 3);
  }
  EXPECT_DOUBLE_EQ(r[0].points.front().x, 50);
  EXPECT_NEAR(r[0].points.back().x, 75 - 0.675, 1e-9);
  EXPECT_NEAR(r[1].points.front().x, 75 + 0.675, 1e-9);
  EXPECT_DOUBLE_EQ(r[1].points.back().x, 100);
  EXPECT_EQ(GetWriteLayer(), 1) << "the write layer goes back to the wire layer";
}

TEST_F(WireLinesTest, GapsByKindAndElement) {
  // A terminal gap is the step (0.75), a screw point's its own; both cells of a two-cell terminal
  // interrupt the line once; a line ending on a terminal stops short of it.
  Terminal(15, 20);
  Draw({{10, 20}, {20, 20}});
  std::vector<WireLinesLineRecord> r = Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0].points.back().x, 75 - 0.75, 1e-9);
  grafik_layers_clear();

  Halo(15, 20) = 0;
  Leir(15, 20) = 0;
  Junction(15, 20);
  // The number from bit 3 of the Leir word picks the gap: 0 gives the junction's 0.675, 1 the
  // screw's 0.6, 2 the terminal's 0.75.
  Leir(15, 20) = 1u << 3;  // screw point
  Draw({{10, 20}, {20, 20}});
  r = Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[1].points.front().x, 75 + 0.6, 1e-9);
  grafik_layers_clear();

  // The pair covers x = 75 and 80, and the line goes on to 110. A gap at each cell would leave
  // three pieces, one gap for the pair leaves two.
  Halo(15, 20) = Halo(16, 20) = 1u << 16;
  Leir(15, 20) = (2u << 3) | (1u << 29) | (1u << 30);
  Leir(16, 20) = (2u << 3) | (1u << 29);
  Draw({{10, 20}, {22, 20}});
  EXPECT_EQ(Records().size(), 2u) << "the pair is interrupted once, not twice";
  grafik_layers_clear();

  Draw({{10, 20}, {15, 20}});
  r = Records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].points.back().x, 75 - 0.75, 1e-9) << "the end at the pair stops short of it";
}

// 800127 is the last graphic type treated as a wire line. Three records meet at (75, 145), but
// only the 800127 one counts as an end there.
TEST_F(WireLinesTest, OnlyWireTypesAreWalked) {
  WriteLine(800127, 2, {{50, 145}, {75, 145}});
  WriteLine(800128, 2, {{75, 145}, {75, 100}});
  WriteLine(0, 2, {{75, 145}, {100, 145}});
  EXPECT_EQ(CountWireLineEndsAtCell(15, 20), 1);
  Junction(15, 19);
  // This 800128 line also passes through (75, 150), the point of cell (15, 19), so it would be cut
  // as well if its type were walked.
  WriteLine(800128, 2, {{75, 155}, {75, 145}});
  WriteLine(800127, 2, {{70, 150}, {80, 150}});  // passes through the point of (15, 19)
  RecutWireLinesAtCell(15, 19);
  int cut = 0, other = 0;
  for (const WireLinesLineRecord& l : Records()) (l.graphic == 800127 ? cut : other)++;
  EXPECT_EQ(cut, 3) << "the 800127 line through the new point is cut in two";
  EXPECT_EQ(other, 3) << "the others stay as they were";
}

TEST_F(WireLinesTest, APointPlacedUnderALineSplitsItAndARecutDoesNotFeedOnItself) {
  WriteLine(800002, 4, {{50, 145}, {100, 145}});
  // Placing the point already cuts the line; the test has not called the recut yet when it finds
  // two pieces.
  ASSERT_EQ(PlaceConnectPointAtCell(0, 0, 0, 15, 20), 2);
  std::vector<WireLinesLineRecord> r = Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].graphic, 800002);
  EXPECT_EQ(r[1].layer, 4) << "the pieces keep the line's layer and type";
  // A second recut meets both pieces at their ends, not through the point: nothing changes.
  RecutWireLinesAtCell(15, 20);
  EXPECT_EQ(Records().size(), 2u);
}

TEST_F(WireLinesTest, JoiningTwoLinesAtACellKeepsTheSecondsLayerAndType) {
  WriteLine(800001, 2, {{50, 145}, {75, 145}});
  WriteLine(800009, 4, {{75, 145}, {75, 120}});
  JoinWireLinesAtCell(15, 20);
  const std::vector<WireLinesLineRecord> r = Records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].graphic, 800009);
  EXPECT_EQ(r[0].layer, 4);
  // Two lines of two points give three, because the shared corner (75, 145) is kept once.
  ASSERT_EQ(r[0].points.size(), 3u);
  EXPECT_DOUBLE_EQ(r[0].points[0].x, 50);
  EXPECT_DOUBLE_EQ(r[0].points[1].x, 75);
  EXPECT_DOUBLE_EQ(r[0].points[2].y, 120);

  WriteLine(800001, 2, {{200, 145}, {225, 145}});
  JoinWireLinesAtCell(45, 20);
  EXPECT_EQ(Records().size(), 2u) << "one line alone at the cell stays";
}

// Unlike the join at a single cell, the type here comes from the first line. The ends at x = 70
// and 75 do not touch, and the joined line runs from the second line's far end, 100, to the first
// one's, 40.
TEST_F(WireLinesTest, JoiningAtNeighbourCellsAndMovingEnds) {
  // Two horizontal lines ending at the neighbour cells (14, 20) and (15, 20) become one.
  WriteLine(800003, 2, {{40, 145}, {70, 145}});
  WriteLine(800004, 5, {{75, 145}, {100, 145}});
  JoinWireLinesAtCells(14, 15, 20, 20, 2);
  std::vector<WireLinesLineRecord> r = Records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].graphic, 800003) << "A's type (the line at the first cell)";
  EXPECT_DOUBLE_EQ(r[0].points.front().x, 100);
  EXPECT_DOUBLE_EQ(r[0].points.back().x, 40);

  // Only the end inside the cell area moves, by sheet units: y goes from 145 to 135, while the end
  // at x = 100 keeps 145.
  MoveWireLineEndsInArea(8, 8, 20, 20, 0, -10);  // the end at (40, 145)
  r = Records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_DOUBLE_EQ(r[0].points.back().y, 135);
  EXPECT_DOUBLE_EQ(r[0].points.front().y, 145);
}

// Layer numbers count from 1 and layerNames from 0, so "Wires" at index 4 is layer 5 and "Other"
// at index 8 is layer 9, the drawing's current layer.
class WireLayerSetting : public WireLinesTest {
 protected:
  void SetUp() override {
    WireLinesTest::SetUp();
    DrawingSizeBlock* size = host->drawing_size;
    memset(size->layerNames, 0, sizeof size->layerNames);
    strcpy(size->layerNames[4], "Wires");
    strcpy(size->layerNames[8], "Other");
    size->currentLayer = 9;
    // Writing a profile string creates a missing file but not a missing folder, so the folders are
    // made first.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\Projekt.All", nullptr);
    common::SetDataFolder("C:\\Projekt.All\\");
  }
  void ProjectIni(const char* value) {
    char path[MAX_PATH] = {};
    BuildUserSettingsIniPath(path, MAX_PATH, 0);
    WritePrivateProfileStringA("LogicalPlan", "WireLayer", value, path);
  }
};

TEST_F(WireLayerSetting, TheProjectFileWinsAndAnUnknownNameGivesTheCurrentLayer) {
  WriteUserIniString("LogicalPlan", "WireLayer", WireLines().userValue, "Nowhere");
  WireLines().userValue[0] = 0;
  ReadWireLayerSetting();
  EXPECT_STREQ(WireLines().layerName, "Nowhere");
  // Starts from 5 so that the expected 9 can only come from the fallback to the drawing's current
  // layer.
  WireLines().currentLayer = 5;
  ResolveWireLayer(1);
  EXPECT_EQ(WireLines().currentLayer, 9) << "no used layer carries the name";

  // Only the state in memory is reset; User.ini still holds "Nowhere", so the project's value
  // really has a rival.
  WireLines() = WireLineState();
  ProjectIni("Wires");
  ReadWireLayerSetting();
  EXPECT_STREQ(WireLines().layerName, "Wires") << "the project's file wins over User.ini";
  ResolveWireLayer(1);
  EXPECT_EQ(WireLines().currentLayer, 5);

  WireLines().currentLayer = 9;
  // With 1 the name is turned into a layer number, with 0 the number into a name: layer 9 gives
  // "Other".
  ResolveWireLayer(0);
  EXPECT_STREQ(WireLines().layerName, "Other") << "a used current layer gives its name";
  WriteWireLayerSetting();
  char user[40] = {}, fallback[40] = {};
  // Read back from User.ini, where "Other" has replaced the "Nowhere" stored at the start.
  ReadUserIniString("LogicalPlan", "WireLayer", user, fallback, 33);
  EXPECT_STREQ(user, "Other");
}

}  // namespace
}  // namespace schemoratest
