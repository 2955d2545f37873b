// Command 13021 on an untyped box: a border cell flagged as a terminal point, a cell apart from
// the others.
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../connect_command_fixture.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"

#include "common/devices/device_model.h"
#include "frame/module_frame.h"
#include "grid/connect_targets.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxTerminalAdd : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    // The untyped box columns 10..16, rows 9..13 with a point on its left side at row 11.
    MarkBoxDeviceCells(0, 0, 10, 13, X(10), Y(13), X(16), Y(9));
    Halo(10, 11) |= kHaloConnectPoint;
  }
};

// The cursor of 13021 over an untyped box shows whether a click would flag the cell there, and a
// box device's cell always takes the click (its points are chosen in the list).
TEST_F(BoxTerminalAdd, TheCursorShowsWhereAClickWouldAddAPoint) {
  MarkBoxDeviceCells(3, 1, 30, 13, X(30), Y(13), X(36), Y(9));  // a device's box
  const int kept = Frame().animateCursor;
  Frame().animateCursor = 1;
  const HCURSOR ok = PointingCursor("OkCursor"), bad = PointingCursor("BadCursor");
  ASSERT_TRUE(ok && bad && ok != bad);
  struct Case { int column, row; HCURSOR cursor; const char* why; };
  const Case kCases[] = {
      {10, 10, bad, "next to the flagged cell"}, {16, 11, ok, "the free right side"}, {10, 13, bad, "the corner"},
      {12, 10, ok, "upper half: the top edge"},  {10, 5, bad, "no box"},          {33, 11, ok, "a device's box"},
  };
  Command(13021);
  for (const Case& c : kCases) {
    DrawcoreQueueMove(X(c.column), Y(c.row));
    DrawcoreRunScript();
    EXPECT_EQ(DrawcorePointInputCursor(), c.cursor) << c.why;
  }
  // Where a point can go, the tentative point is shown with a highlighted line from the cursor's
  // cell to its place (the top edge at 10 here); where it cannot, nothing is drawn.
  auto previewLine = [] {
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == drawcore::DisplayOp::Line && d.light == 1 && d.points.size() == 2 && d.points[0].x == 60 &&
          d.points[0].y == 195 && d.points[1].x == 60 && d.points[1].y == 200)
        return true;
    return false;
  };
  drawcore::ClearDisplayList();
  DrawcoreQueueMove(X(12), Y(10));
  DrawcoreRunScript();
  EXPECT_TRUE(previewLine());
  drawcore::ClearDisplayList();
  DrawcoreQueueMove(X(10), Y(10));
  DrawcoreRunScript();
  EXPECT_FALSE(previewLine());
  // The tentative point is no record of the table: only the box's own point is there.
  DrawcoreQueueMove(X(16), Y(11));
  DrawcoreRunScript();
  EXPECT_EQ(common::CurrentDevice().terminalPointCount, 1);
  for (int i = 1; i < DEVICE_TERMINAL_POINTS; ++i) ASSERT_EQ(common::CurrentBoxes().points[i].ownerBox, 0) << i;
  Frame().animateCursor = kept;
}

TEST_F(BoxTerminalAdd, BorderCellsAreFlaggedACellApart) {
  // The pick's cell, the cell that gets the flag (none: -1), the message.
  struct Case { int column, row, flaggedColumn, flaggedRow, message; const char* why; };
  const Case kCases[] = {
      {10, 10, -1, -1, 378, "left side one row above the flagged cell"},
      {10, 12, -1, -1, 378, "one row below it"},
      {10, 13, -1, -1, 377, "the lower-left corner"},
      {10, 5, -1, -1, 110, "no box there"},
      {16, 11, 16, 11, 0, "the right side beside the flagged row: another side"},
      {12, 10, 12, 9, 0, "upper half: the top edge"},
      {13, 12, 13, 13, 0, "lower half: the bottom edge"},
  };
  const std::vector<uint32_t> start = planes[0];
  for (const Case& c : kCases) {
    planes[0] = start;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    Command(13021);
    Click(c.column, c.row);
    EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.why;
    std::vector<uint32_t> want = start;
    if (c.flaggedColumn >= 0) want[sheet::CellIndex(c.flaggedColumn, c.flaggedRow)] |= kHaloConnectPoint;
    EXPECT_EQ(planes[0], want) << c.why;
    EXPECT_TRUE(DrawcoreIsCommandRunning()) << c.why << ": the command starts again";
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
  // Two rows above a flagged cell is a cell apart.
  planes[0] = start;
  Halo(10, 11) &= ~kHaloConnectPoint;
  Halo(10, 12) |= kHaloConnectPoint;
  Command(13021);
  Click(10, 10);
  EXPECT_TRUE(Halo(10, 10) & kHaloConnectPoint);
}

}  // namespace
}  // namespace schemoratest
