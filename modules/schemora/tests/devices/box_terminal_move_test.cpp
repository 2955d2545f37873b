// Command 13043 on an untyped box: a terminal point picked at its cell and moved along the border;
// and a device's point taken off its box.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../connect_command_fixture.h"
#include "common/devices/device_model.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_move.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "frame/module_frame.h"
#include "grid/connect_targets.h"
#include "wires/wire_connection.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxTerminalMove : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    Clear();
    // The untyped box columns 10..16, rows 9..13 (x 50..80, y 180..200) with points on its left
    // side at row 11 and on its top edge at column 13.
    MarkBoxDeviceCells(0, 0, 10, 13, X(10), Y(13), X(16), Y(9));
    Halo(10, 11) |= kHaloConnectPoint;
    Halo(13, 9) |= kHaloConnectPoint;
  }
  void TearDown() override {
    Clear();
    ConnectCommandFixture::TearDown();
  }
  static void Clear() {
    BoxCommand() = BoxCommandState();
    memset(&common::CurrentDevice(), 0, sizeof common::CurrentDevice());
    memset(&common::CurrentBoxes(), 0, sizeof common::CurrentBoxes());
  }
  static void ClickAt(double x, double y) {
    DrawcoreQueueMove(x, y);
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
};

TEST_F(BoxTerminalMove, APointMovesAlongTheBorderAndItsCellsFollow) {
  Command(13043);
  Click(10, 11);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  ClickAt(75, 199);  // the top edge at 25
  EXPECT_FALSE(Halo(10, 11) & kHaloConnectPoint) << "the old cell loses its flag";
  EXPECT_TRUE(Halo(15, 9) & kHaloConnectPoint) << "the new cell gains it";
  EXPECT_TRUE(Halo(13, 9) & kHaloConnectPoint) << "the other point stays";
  EXPECT_TRUE(Halo(10, 13) & kHaloOrigin);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(DrawcoreToolbarPressed(13043)) << "the command starts again";
}

// With box connection on, a point moved to a place picked from a connection point beside the box
// is joined to it by a wire stub, entered into the grid with the move; with it off, or from a
// bare cell, no wire is entered.
TEST_F(BoxTerminalMove, AMovedPointPickedFromAConnectionPointGetsAWireStub) {
  struct Case {
    int boxConnect;
    bool junction;
    bool wire;
    const char* why;
  } cases[] = {
      {1, true, true, "box connection from a junction"},
      {0, true, false, "box connection off"},
      {1, false, false, "the cursor on a bare cell"},
  };
  const int keptConnect = Frame().boxConnect, keptCableMode = WireConnection().cableMode;
  WireConnection().cableMode = 0;
  for (const Case& c : cases) {
    for (auto& p : planes) p.assign(kGridCells, 0);
    MarkBoxDeviceCells(0, 0, 10, 13, X(10), Y(13), X(16), Y(9));
    Halo(10, 11) |= kHaloConnectPoint;
    Halo(13, 9) |= kHaloConnectPoint;
    if (c.junction) Halo(7, 12) = kHaloConnectPoint;  // x 35, y 185: three cells left of the box
    Frame().boxConnect = c.boxConnect;
    Command(13043);
    Click(10, 11);
    ClickAt(35, 185);  // the left side at 5, from the junction
    ASSERT_TRUE(Halo(10, 12) & kHaloConnectPoint) << c.why << ": the point moved";
    for (int col = 7; col <= 9; ++col)
      EXPECT_EQ((Kieg(col, 12) & sheet::kWireRight) != 0, c.wire) << c.why << ": column " << col;
    EXPECT_EQ(Kieg(10, 12) & sheet::kWireRight, 0u) << c.why << ": the stub ends at the box";
    EXPECT_EQ(BoxCommand().stubDrawn[BoxCommand().currentTerminal], 0) << c.why;
  }
  Frame().boxConnect = keptConnect;
  WireConnection().cableMode = keptCableMode;
}

// The animated cursors of 13043: at the pick a point's cell shows "OkCursor", a box cell without
// a point "Question" and anything else "BadCursor"; at the new place "OkCursor" where the point
// can go and "BadCursor" where it cannot.
TEST_F(BoxTerminalMove, TheCursorsTellWhereAPickOrAPlaceWouldBeTaken) {
  const int kept = Frame().animateCursor;
  Frame().animateCursor = 1;
  const HCURSOR ok = PointingCursor("OkCursor"), question = PointingCursor("Question"), bad = PointingCursor("BadCursor");
  ASSERT_TRUE(ok && question && bad && ok != question && question != bad);
  struct Case {
    double x, y;
    HCURSOR cursor;
    const char* why;
  };
  Command(13043);
  for (const Case& c : {Case{X(10), Y(11), ok, "a point's cell"}, Case{X(12), Y(11), question, "a box cell without a point"},
                        Case{X(30), Y(30), bad, "no box"}}) {
    DrawcoreQueueMove(c.x, c.y);
    DrawcoreRunScript();
    EXPECT_EQ(DrawcorePointInputCursor(), c.cursor) << c.why;
  }
  Click(10, 11);
  for (const Case& c : {Case{75, 199, ok, "the top edge"}, Case{70, 199, bad, "beside the top point"},
                        Case{50, 180, bad, "the corner"}}) {
    DrawcoreQueueMove(c.x, c.y);
    DrawcoreRunScript();
    EXPECT_EQ(DrawcorePointInputCursor(), c.cursor) << c.why;
  }
  Frame().animateCursor = kept;
}

TEST_F(BoxTerminalMove, ANeighbourPlaceIsRefusedAndThePromptStays) {
  Command(13043);
  Click(10, 11);
  ClickAt(70, 199);  // one cell beside the top point at 15
  EXPECT_EQ(Messages(), std::vector<int>{378});
  EXPECT_TRUE(Halo(10, 11) & kHaloConnectPoint) << "nothing moved";
  EXPECT_FALSE(Halo(14, 9) & kHaloConnectPoint);
  ClickAt(40, 185);  // the left side at 5: accepted at the same prompt
  EXPECT_TRUE(Halo(10, 12) & kHaloConnectPoint);
  EXPECT_FALSE(Halo(10, 11) & kHaloConnectPoint);
}

TEST_F(BoxTerminalMove, PicksOffAPointAreRefused) {
  Command(13043);
  Click(12, 11);  // inside, no point
  Click(30, 30);  // no box
  EXPECT_EQ(Messages(), (std::vector<int>{388, 110}));
  EXPECT_TRUE(DrawcoreIsCommandRunning());
}

TEST_F(BoxTerminalMove, RemovingAPointWithoutTheQuestion) {
  // Device 0's records as the untyped box's: the removal needs no answer with the option off.
  BuildUntypedBoxTerminals(0, 0, 10, 13, 16, 9);
  ASSERT_EQ(common::CurrentDevice().terminalPointCount, 2);
  EXPECT_EQ(RemoveBoxTerminalAtCell(12, 11, 10, 13, 0, 1), 0) << "no point there";
  EXPECT_EQ(Messages(), std::vector<int>{121});
  EXPECT_EQ(RemoveBoxTerminalAtCell(10, 11, 10, 13, 0, 1), 1);
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  int placed = 0;
  for (int i = 0; i < 2; ++i) placed += points[i].ownerBox == 1;
  EXPECT_EQ(placed, 1);
}

}  // namespace
}  // namespace schemoratest
