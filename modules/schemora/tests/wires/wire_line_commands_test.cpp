// The drawn wire commands in the loaded module, their points given on Drawcore's command chain
// and their dialog answered through the UI script: 10551 draws a wire line of the chosen type
// (the base type runs the wire connection instead), 10552 turns a logical run into a drawn line
// (not one that carries a cable mark) and says so where there is no wire, 10553 gives the lines
// inside a window another type and layer.
#include <gtest/gtest.h>

#include "libs/sheet/logical_page.h"
#include "records/system_state_block.h"
#include "wire_list_fixture.h"
#include "wires/cable_marks.h"
#include "wires/wire_line_commands.h"
#include "wires/wire_list_dialogs.h"

#include <algorithm>

namespace schemoratest {
namespace {

using standin::ui::AnswerNextBox;
using standin::ui::AnswerNextDialog;
using standin::ui::PickRow;
using standin::ui::RunCode;

// A wire line record of the sheet.
struct LineRecord {
  int type = 0;   // the wire type position (graphic type - 800000)
  int layer = 0;
  std::vector<DrawPoint> points;
};

class WireLineCommands : public WireListFixture {
 protected:
  void SetUp() override {
    WireListFixture::SetUp();
    system.system_messages = 1;
    schemora::WireLineCommands() = schemora::WireLineCommandState();
    DrawingSizeBlock* size = host->drawing_size;
    ASSERT_NE(size, nullptr);
    strcpy(size->layerNames[0], "Drawing");
    strcpy(size->layerNames[1], "Wires");
    size->currentLayer = 1;
    schemora::WireLines().currentLayer = 1;
    StoreTypes({"Base", "Red", "Blue", "Green"});
    standin::ui::SetStrict(true);
  }
  void TearDown() override {
    EXPECT_TRUE(standin::ui::Failures().empty());
    standin::ui::SetStrict(false);
    WireListFixture::TearDown();
  }

  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }
  // A point as the chains take it: the point input's item, then the command's step.
  void Click(double x, double y) {
    DrawcoreQueueClick(x, y);
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
  void ClickCell(int c, int r) { Click(X(c), Y(r)); }
  void Escape() {
    DrawcoreQueueKey(27);
    DrawcoreRunScript();
  }
  void Terminal(int c, int r) {
    sheet::SetCellWord(sheet::Plane::Halo, c, r, sheet::CellWord(sheet::Plane::Halo, c, r) | (1u << 16));
    sheet::SetCellWord(sheet::Plane::Leir, c, r, 2u << 3);
  }
  // A horizontal logical wire from cell (c1, r) to (c2, r).
  void Run(int c1, int c2, int r) {
    for (int c = c1; c < c2; ++c)
      sheet::SetCellWord(sheet::Plane::Kieg, c, r, sheet::CellWord(sheet::Plane::Kieg, c, r) | 2u);
  }
  std::vector<LineRecord> Lines() {
    std::vector<LineRecord> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      const int g = GetGrafikType();
      if (type != DC_REC_LINE || g < 800000 || g > 800127 || !record_data_read(type)) continue;
      LineRecord r;
      r.type = g - 800000;
      r.layer = get_record_layer();
      for (int i = 0; i < host->drawing_settings->elementPointCount; ++i)
        r.points.push_back(host->drawing_settings->elementPoints[i]);
      out.push_back(r);
    }
    return out;
  }
  // A drawn line of the type position on the layer between two sheet points.
  void DrawnLine(int type, int layer, DrawPoint a, DrawPoint b) {
    schemora::WirePolyline& line = schemora::WireLines().line;
    line.count = 2;
    line.x[0] = a.x, line.y[0] = a.y, line.x[1] = b.x, line.y[1] = b.y;
    schemora::RewriteWireLine(layer, type, 0);
  }
  void ChooseType(int row) { AnswerNextDialog("SetAramWireBox", IDOK, {PickRow(schemora::kWireTypeList, row)}); }
};

TEST_F(WireLineCommands, ALineOfTheChosenTypeRunsThroughItsCornersAndEndsAtCellPoints) {
  Terminal(10, 20);
  ChooseType(2);
  Command(schemora::kWireLineDrawCommand);
  EXPECT_EQ(schemora::WireTypes().current, 2);
  host->drawing_settings->pointMode = 1;  // free points for the corner
  ClickCell(10, 20);
  Click(77.3, 120.1);
  Click(X(20), Y(30));
  Click(X(20), Y(30));  // the same point again: the line ends in the open
  const std::vector<LineRecord> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, 2);
  EXPECT_EQ(lines[0].layer, 1);
  ASSERT_EQ(lines[0].points.size(), 3u);
  EXPECT_NEAR(lines[0].points[1].x, 77.3, 1e-9) << "a corner off the grid stays where it was given";
  EXPECT_NEAR(lines[0].points[1].y, 120.1, 1e-9);
  EXPECT_NEAR(lines[0].points[2].x, X(20), 1e-9);
  EXPECT_NEAR(lines[0].points[2].y, Y(30), 1e-9);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Leir, 20, 30) & 0x1FEu, 506u) << "the open end's page connection element";
  EXPECT_EQ(host->running_command_id, schemora::kWireLineDrawCommand) << "the command restarts";
  Escape();
}

TEST_F(WireLineCommands, TheBaseTypeDrawsALogicalWireAsTheWireConnectionDoes) {
  Terminal(10, 20);
  Terminal(30, 20);
  ChooseType(0);
  Command(schemora::kWireLineDrawCommand);
  EXPECT_EQ(host->running_command_id, 13022);
  ClickCell(10, 20);
  ClickCell(30, 20);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Kieg, 20, 20) & 0xFu, 2u);
  EXPECT_TRUE(Lines().empty());
  Escape();
}

TEST_F(WireLineCommands, ALogicalRunBecomesADrawnLineOfTheChosenType) {
  Terminal(10, 20);
  Terminal(30, 20);
  Run(10, 30, 20);
  ChooseType(1);
  Command(schemora::kWireConvertCommand);
  ClickCell(20, 20);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Kieg, 20, 20) & 0xFu, 0u) << "the run left the grid";
  const std::vector<LineRecord> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, 1);
  // The next pick converts without asking again (no dialog is queued).
  Terminal(10, 30);
  Terminal(30, 30);
  Run(10, 30, 30);
  ClickCell(20, 30);
  EXPECT_EQ(Lines().size(), 2u);
  // A pick on a drawn line gives it another type.
  ChooseType(3);
  ClickCell(20, 30);
  int retyped = 0;
  for (const LineRecord& l : Lines()) retyped += l.type == 3;
  EXPECT_EQ(retyped, 1);
  Escape();
}

TEST_F(WireLineCommands, ARunThatCarriesACableMarkIsNotConverted) {
  Terminal(10, 20);
  Terminal(30, 20);
  Run(10, 30, 20);
  ASSERT_EQ(schemora::PlaceCableMarkAtCell(15, 20, schemora::CableMarkOverwrite::Silent), 1);
  Command(schemora::kWireConvertCommand);
  ClickCell(20, 20);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Kieg, 20, 20) & 0xFu, 2u);
  EXPECT_TRUE(Lines().empty());
  Escape();
}

TEST_F(WireLineCommands, APickWithoutAWireSaysSoAndOkGoesOnWhileCancelEnds) {
  Command(schemora::kWireConvertCommand);
  AnswerNextBox(IDOK);
  ClickCell(40, 40);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  AnswerNextBox(IDCANCEL);
  ClickCell(40, 40);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  std::vector<int> ids;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(c.numbers[2]);
  EXPECT_EQ(ids, (std::vector<int>{22119, 22119}));
  // Without system messages only a beep.
  system.system_messages = 0;
  standin::ClearCallLog();
  Command(schemora::kWireConvertCommand);
  ClickCell(40, 40);
  EXPECT_EQ(CountLogged("MessageBeep"), 1);
  Escape();
}

// Modify by pointing on a drawn wire line opens the wire type choice; the line is written again
// with the chosen type on its layer, and the pointing goes on.
TEST_F(WireLineCommands, ModifyByPointingRetypesTheDrawnLineUnderThePoint) {
  DrawnLine(1, 1, {X(10), Y(30)}, {X(30), Y(30)});
  ASSERT_EQ(Lines().size(), 1u);
  Command(10101);
  ChooseType(2);
  Click(X(20) + 1.0, Y(30));
  const std::vector<LineRecord> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, 2) << "Blue";
  EXPECT_EQ(lines[0].layer, 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  Escape();
}

TEST_F(WireLineCommands, TheLinesInsideAWindowTakeTheChosenTypeAndLayer) {
  DrawnLine(1, 1, {50, 100}, {80, 100});
  DrawnLine(2, 1, {50, 110}, {80, 110});
  DrawnLine(1, 1, {150, 100}, {180, 100});  // outside
  schemora::WireTypes().current = 3;
  int shownType = -1;
  AnswerNextDialog("SetAramWireBox", IDOK,
                   {RunCode([&](HWND) { shownType = schemora::WireTypes().current; }), PickRow(schemora::kWireTypeList, 1),
                    PickRow(32108, 1)});
  Command(schemora::kWireWindowCommand);
  DrawcoreQueueClick(40, 90);
  DrawcoreQueueClick(100, 120);
  DrawcoreQueueClick(100, 120);
  DrawcoreRunScript();
  EXPECT_EQ(shownType, 3) << "lines of two types leave the current type as it was";
  EXPECT_EQ(schemora::WireTypes().current, 3) << "and it is put back after the command";
  std::vector<std::pair<int, int>> found;
  for (const LineRecord& l : Lines()) found.push_back({l.type, l.layer});
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 2}}));
  Escape();
}

}  // namespace
}  // namespace schemoratest
