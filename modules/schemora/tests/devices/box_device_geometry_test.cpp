// Box devices on the grid: the rectangle's row rules, the placing command 13020 with its checks
// before the dialog, and the untyped box's terminal points rebuilt from its cells.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../connect_command_fixture.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "devices/box_device_geometry.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "common/project/plan_data_records.h"

namespace schemoratest {
namespace {

using namespace schemora;

// What the two doubles below record and what they answer. SetUp resets all four before each test;
// a test that loops over cases clears the counts it compares again for each case.
int g_dialogCalls = 0;
int g_dialogResult = 0;
// Kept apart from g_dialogResult because the two vary separately: for an untyped box, result 1
// with kBoxOutcomeUntyped starts no sequence, while result 1 with kBoxOutcomeConfirmed does.
int g_dialogOutcome = kBoxOutcomeNone;
// A list rather than the last mode, so a comparison with a one-element vector also proves that the
// sequence started exactly once.
std::vector<int> g_sequenceModes;

// Answers in place of the device dialog. The outcome goes into the shared BoxCommand() before the
// result is returned, so the caller finds both as soon as the call ends.
int DialogDouble() {
  ++g_dialogCalls;
  BoxCommand().outcome = g_dialogOutcome;
  return g_dialogResult;
}
void SequenceDouble(int mode) { g_sequenceModes.push_back(mode); }

// Runs the box command against the grid with both services replaced by the doubles. The command
// state, the current device and the box table are globals, so they are cleared on both sides of
// each test; otherwise one test's box would show up in the next.
class BoxPlacing : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    g_dialogCalls = 0;
    g_dialogResult = 0;
    g_dialogOutcome = kBoxOutcomeNone;
    g_sequenceModes.clear();
    BoxServices() = BoxDeviceServices{DialogDouble, SequenceDouble};
    BoxCommand() = BoxCommandState();
    ClearDevice();
  }
  void TearDown() override {
    ClearDevice();
    ResetBoxServices();
    BoxCommand() = BoxCommandState();
    // The plan data holds a raw pointer into placeBlock, which dies with the fixture, so the
    // pointer and its count are dropped while the vector still exists.
    if (!placeBlock.empty()) {
      common::PlanData().places = nullptr;
      common::PlanData().placeCount = 0;
    }
    ConnectCommandFixture::TearDown();
  }
  // Zeroes the device and its box table bytewise, so a point count or owner box found later was
  // written during the test. Both types must stay plain data for this to hold.
  static void ClearDevice() {
    memset(&common::CurrentDevice(), 0, sizeof common::CurrentDevice());
    memset(&common::CurrentBoxes(), 0, sizeof common::CurrentBoxes());
  }
  // The plan's mounting places 1..count.
  void GivePlaces(int count) {
    // One zeroed record follows the last place and is not counted in placeCount. GivePlaces(2)
    // makes three records, numbered 1, 2 and 0. Calling it again may move the block, which is why
    // the pointer is set after assign.
    placeBlock.assign(static_cast<size_t>(count + 1), MountingPlaceRecord{});
    for (int i = 0; i < count; ++i) placeBlock[static_cast<size_t>(i)].place_number = i + 1;
    common::PlanData().places = placeBlock.data();
    common::PlanData().placeCount = count;
  }
  // Command 13020 with its two corners, one click each.
  void PlaceBox(int c1, int r1, int c2, int r2) {
    Command(13020);
    // Clicks and moves are only queued here and take effect in DrawcoreRunScript. The move between
    // the two clicks is what gives the rubber band a pointer position to draw at.
    DrawcoreQueueClick(X(c1), Y(r1));
    DrawcoreQueueMove(X(c2), Y(r2));
    DrawcoreQueueClick(X(c2), Y(r2));
    DrawcoreRunScript();
  }
  std::vector<MountingPlaceRecord> placeBlock;
};

TEST_F(BoxPlacing, RowRulesGiveFourRowsAtLeastAndKeepTheBoxOnTheGrid) {
  struct Case {
    int firstColumn, firstRow, column, row;
    int left, right, top, bottom;
    const char* why;
  };
  // Rows count inclusively, so four rows are a difference of three. From row 20 with the cursor on
  // 20 the box is 20..23, and with the cursor on 19 it grows upwards to 17..20. Where that would
  // leave the grid the box is shifted, not shortened: 47..50 becomes 46..49, and -2..1 becomes
  // 0..3.
  const Case kCases[] = {
      {10, 20, 16, 20, 10, 16, 20, 23, "same row: four rows downwards"},
      {10, 20, 16, 19, 10, 16, 17, 20, "cursor one row above: upwards"},
      {16, 20, 10, 22, 10, 16, 20, 23, "two rows below made three; columns ordered"},
      {10, 47, 16, 48, 10, 16, 46, 49, "first on row 47, cursor on 48: rows 46..49"},
      {10, 1, 16, 0, 10, 16, 0, 3, "above the grid: rows 0..3"},
      {10, 30, 16, 10, 10, 16, 10, 30, "far enough: as given"},
  };
  for (const Case& c : kCases) {
    const BoxCells b = BoxCellsFromCorners(c.firstColumn, c.firstRow, c.column, c.row);
    EXPECT_EQ(b.left, c.left) << c.why;
    EXPECT_EQ(b.right, c.right) << c.why;
    EXPECT_EQ(b.top, c.top) << c.why;
    EXPECT_EQ(b.bottom, c.bottom) << c.why;
  }
  DeviceBoxPart box{};
  // 15 is the height of the smallest box the row rules give: three row steps of 5 units.
  box.height = 10;
  EXPECT_EQ(BoxPartHeight(box), 15) << "a stored height below 15 is read as 15";
  box.height = 40;
  EXPECT_EQ(BoxPartHeight(box), 40);
}

TEST_F(BoxPlacing, RubberWithNeitherFlagReportsItsCode) {
  DobozRubber(0);
  EXPECT_EQ(drawcore::RubberErrors(), std::vector<std::string>{"030.006"});
}

TEST_F(BoxPlacing, ConfirmedBoxGoesToTheSequenceWithItsRectangle) {
  g_dialogResult = 1;
  g_dialogOutcome = kBoxOutcomeConfirmed;
  // The clicks are the top left and bottom right corners, yet the origin is the bottom left cell,
  // column 10 and row 13. Columns and rows are 5 units apart, so the width is (16 - 10) * 5 = 30.
  PlaceBox(10, 9, 16, 13);
  ASSERT_EQ(g_dialogCalls, 1);
  const BoxCommandState& s = BoxCommand();
  EXPECT_EQ(s.originColumn, 10);
  EXPECT_EQ(s.originRow, 13);
  EXPECT_EQ(s.width, 30);
  // The difference 13 - 9, not the number of rows touched, which is five.
  EXPECT_EQ(s.rows, 4);
  EXPECT_DOUBLE_EQ(s.x1, 50);
  // Drawing y grows upwards while rows grow downwards: the bottom row 13 lies at 180 and the top
  // row 9 at 200. Point 1 is therefore the lower left corner and the start point.
  EXPECT_DOUBLE_EQ(s.y1, 180);
  EXPECT_DOUBLE_EQ(s.x2, 80);
  EXPECT_DOUBLE_EQ(s.y2, 200);
  EXPECT_DOUBLE_EQ(s.startX, 50);
  EXPECT_DOUBLE_EQ(s.startY, 180);
  EXPECT_EQ(s.place, 1);
  EXPECT_EQ(g_sequenceModes, std::vector<int>{kBoxNew});
  EXPECT_TRUE(Messages().empty());
  // The dialog starts every new box with the designation shown and the other option bytes 0.
  EXPECT_EQ(DeviceDialog().optionA, 1);
  EXPECT_EQ(DeviceDialog().optionB, 0);

  // The rubber band drew the outline in highlight while the pointer moved.
  bool outline = false;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::Line && d.light == 1) outline = true;
  EXPECT_TRUE(outline);
}

TEST_F(BoxPlacing, ChecksBeforeTheDialogRefuseAndRestart) {
  enum Prepare { kNothing, kTwoPlaces, kOccupied, kBusWire };
  struct Case {
    Prepare prepare;
    int c1, r1, c2, r2;
    std::vector<int> messages;
    const char* why;
  };
  const Case kCases[] = {
      {kNothing, 10, 9, 10, 13, {}, "equal columns: nothing, no message"},
      {kNothing, 10, 9, 11, 13, {128}, "columns one apart: too narrow"},
      {kTwoPlaces, 10, 9, 16, 13, {390}, "across two mounting places"},
      {kOccupied, 10, 9, 16, 13, {370}, "an occupied cell"},
      {kBusWire, 10, 9, 16, 13, {455}, "a bus wire in the area"},
  };
  // The dialog would confirm if it were reached, so a check that let a bad rectangle through would
  // show in both g_dialogCalls and g_sequenceModes.
  g_dialogResult = 1;
  g_dialogOutcome = kBoxOutcomeConfirmed;
  for (const Case& c : kCases) {
    // Each case writes its own obstacle into the grid and expects its own messages, so both are
    // emptied first. The host record is set after the reset so that it is in place when the
    // command runs.
    for (auto& p : planes) p.assign(kGridCells, 0);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    g_dialogCalls = 0;
    switch (c.prepare) {
      case kTwoPlaces:
        GivePlaces(2);
        // The mounting place number sits in the halo word from bit 2 upwards. Columns 14 and up
        // get place 2, so a box over columns 10..16 straddles the border between 13 and 14.
        for (int r = 0; r < kGridRows; ++r)
          for (int col = 14; col < kGridColumns; ++col) Halo(col, r) = 2u << 2;
        break;
      case kOccupied: MarkSymbolCell(3, 1, 1, 0, 0, 0, 12, 11); break;
      // Both bits are needed: the flag without a wire starting in the cell does not count as a bus
      // wire.
      case kBusWire: Kieg(12, 11) = sheet::kWireRight | kKiegBusWire; break;
      case kNothing: break;
    }
    PlaceBox(c.c1, c.r1, c.c2, c.r2);
    EXPECT_EQ(g_dialogCalls, 0) << c.why;
    EXPECT_EQ(Messages(), c.messages) << c.why;
    EXPECT_TRUE(DrawcoreIsCommandRunning()) << c.why << ": the command starts again";
    EXPECT_TRUE(DrawcoreToolbarPressed(13020)) << c.why;
    // A refused command is still waiting for a first corner, so it has to be ended before the next
    // case starts it anew.
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    if (!placeBlock.empty()) {
      common::PlanData().places = nullptr;
      common::PlanData().placeCount = 0;
      placeBlock.clear();
    }
  }
  // Not cleared inside the loop, so this one check covers all five cases.
  EXPECT_TRUE(g_sequenceModes.empty());
}

TEST_F(BoxPlacing, MessagesOffBeepInstead) {
  system.system_messages = 0;
  // The same one-column box that gives message 128 when messages are on.
  PlaceBox(10, 9, 11, 13);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(BoxPlacing, CancelledDialogErasesTheRectangleAndEndsTheCommand) {
  // Unlike a refused rectangle, which starts the command again, a cancelled dialog ends it and
  // releases the toolbar button.
  g_dialogResult = 0;
  PlaceBox(10, 9, 16, 13);
  ASSERT_EQ(g_dialogCalls, 1);
  EXPECT_TRUE(g_sequenceModes.empty());
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_FALSE(DrawcoreToolbarPressed(13020));
  bool erased = false;
  // A line drawn with mask 0 is the erasing pass over the rubber band's outline.
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::Line && d.mask == 0) erased = true;
  EXPECT_TRUE(erased);
  for (uint32_t w : planes[0]) ASSERT_EQ(w, 0u) << "a cancelled dialog leaves the grid alone";
}

TEST_F(BoxPlacing, UntypedBoxTerminalsComeFromItsFlaggedBorderCells) {
  // The untyped box with left column 0, right 5, top row 0, bottom row 4.
  MarkBoxDeviceCells(0, 0, 0, 4, X(0), Y(4), X(5), Y(0));
  // The flag is removed from the whole box first, so the three cells set below are the only
  // possible terminals.
  for (int r = 0; r <= 4; ++r)
    for (int c = 0; c <= 5; ++c) Halo(c, r) &= ~kHaloConnectPoint;
  Halo(2, 4) |= kHaloConnectPoint;
  Halo(3, 4) |= kHaloConnectPoint;
  Halo(0, 3) |= kHaloConnectPoint;
  BuildUntypedBoxTerminals(0, 0, 0, 4, 5, 0);
  const DeviceBoxTable& t = common::CurrentBoxes();
  ASSERT_EQ(common::CurrentDevice().terminalPointCount, 3);
  // Side and position are offsets in units from the bottom left corner. Cell (2, 4) on the bottom
  // row gives 2 * 5 = 10 and 0. A cell on the left border has side -1 and its height as position:
  // row 3 is one row above row 4, so 5. The order counts too, bottom row before left border.
  const int expected[3][2] = {{10, 0}, {15, 0}, {-1, 5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.points[i].ownerBox, 1) << i;
    EXPECT_EQ(t.points[i].side, expected[i][0]) << i;
    EXPECT_EQ(t.points[i].position, expected[i][1]) << i;
  }
  // The slot behind the last point stays zero, so no fourth point was written.
  EXPECT_EQ(t.points[3].ownerBox, 0);
  EXPECT_EQ(t.boxes[0].width, 25);
  EXPECT_EQ(t.boxes[0].height, 20);
}

TEST_F(BoxPlacing, AnUntypedBoxBecomesABoxDeviceThroughTheDialog) {
  MarkBoxDeviceCells(0, 0, 10, 13, X(10), Y(13), X(16), Y(9));
  Halo(12, 9) |= kHaloConnectPoint;
  // Cell (12, 11) lies inside the box, but only the origin cell (10, 13) opens the dialog. The 0
  // returned here looks like the one after a confirmed dialog, so the call count tells them apart.
  EXPECT_EQ(OpenBoxDeviceDialogForUntypedBox(12, 11, 0), 0) << "not the origin";
  EXPECT_EQ(g_dialogCalls, 0);
  g_dialogResult = 1;
  g_dialogOutcome = kBoxOutcomeUntyped;
  EXPECT_EQ(OpenBoxDeviceDialogForUntypedBox(10, 13, 1), 1) << "not confirmed: the dialog's result";
  EXPECT_TRUE(g_sequenceModes.empty());
  g_dialogOutcome = kBoxOutcomeConfirmed;
  EXPECT_EQ(OpenBoxDeviceDialogForUntypedBox(10, 13, 1), 0);
  EXPECT_EQ(g_sequenceModes, std::vector<int>{kBoxFromUntyped});
  const BoxCommandState& s = BoxCommand();
  EXPECT_EQ(s.width, 30);
  EXPECT_EQ(s.rows, 4);
  EXPECT_DOUBLE_EQ(s.x2, 80);
  EXPECT_DOUBLE_EQ(s.y2, 200);
  EXPECT_EQ(common::CurrentDevice().terminalPointCount, 1) << "the points rebuilt from the cells";
  EXPECT_EQ(common::CurrentBoxes().points[0].side, 10);
  // A point on the top border has the box height as its position: (13 - 9) * 5 = 20.
  EXPECT_EQ(common::CurrentBoxes().points[0].position, 20);
  EXPECT_TRUE(Messages().empty());
}

// Modify by pointing on a box without device opens the box device dialog on it, also when its
// cells still carry a part number: its flagged cells become the first box part's points, and a
// confirmed dialog starts the terminal sequence.
TEST_F(BoxPlacing, PointingAtABoxWithoutDeviceEntersItsDevice) {
  for (const int part : {0, 3}) {
    SCOPED_TRACE(part);
    g_dialogCalls = 0;
    g_sequenceModes.clear();
    // The points of the previous pass would otherwise still be in the table and could satisfy the
    // checks below.
    ClearDevice();
    MarkBoxDeviceCells(0, part, 10, 13, X(10), Y(13), X(16), Y(9));
    Halo(12, 9) |= kHaloConnectPoint;
    g_dialogResult = 1;
    g_dialogOutcome = kBoxOutcomeConfirmed;
    Command(10101);
    // An inner cell, not the origin: the command finds the origin (10, 13) from it.
    Click(13, 11);
    EXPECT_EQ(g_dialogCalls, 1) << "the box device dialog";
    EXPECT_EQ(g_sequenceModes, std::vector<int>{kBoxFromUntyped});
    ASSERT_EQ(common::CurrentDevice().terminalPointCount, 1);
    EXPECT_EQ(common::CurrentBoxes().points[0].ownerBox, 1);
    EXPECT_EQ(common::CurrentBoxes().points[0].side, 10);
    EXPECT_EQ(common::CurrentBoxes().boxes[0].width, 30);
    EXPECT_EQ(BoxCommand().originColumn, 10);
    EXPECT_EQ(BoxCommand().originRow, 13);
    // Escape ends the pointing command, so the next pass begins with none running.
    DrawcoreQueueKey(27);
    DrawcoreRunScript();
  }
}

TEST_F(BoxPlacing, CellStatesAndBusWiresOfAnArea) {
  MarkBoxDeviceCells(4, 1, 10, 13, X(10), Y(13), X(16), Y(9));
  Halo(10, 11) |= kHaloConnectPoint;
  MarkSymbolCell(5, 0, 1, 0, 0, 0, 30, 30);  // a library symbol's cell
  struct Case { int column, row, state; const char* why; };
  // State 1 is a cell of a device's box part, 2 such a cell with a terminal point, and 0 anything
  // else, including a cell off the grid.
  const Case kCases[] = {
      {12, 11, 1, "inside the box"},
      {10, 11, 2, "a terminal point's cell"},
      {20, 11, 0, "a free cell"},
      {30, 30, 0, "a symbol, not a box"},
      {-1, 0, 0, "off the grid"},
  };
  for (const Case& c : kCases) EXPECT_EQ(GetBoxTerminalCellState(c.column, c.row), c.state) << c.why;
  // An untyped box (part 0) is no box part of a device.
  MarkBoxDeviceCells(0, 0, 40, 13, X(40), Y(13), X(44), Y(9));
  EXPECT_EQ(GetBoxTerminalCellState(42, 11), 0);

  EXPECT_EQ(AreaHasBusWire(20, 30, 25, 20), 0);
  Kieg(22, 25) = kKiegBusWire;  // a bus-wire flag without a wire starting there
  EXPECT_EQ(AreaHasBusWire(20, 30, 25, 20), 0);
  Kieg(22, 25) |= sheet::kWireDown;
  EXPECT_EQ(AreaHasBusWire(20, 30, 25, 20), 1);
  EXPECT_EQ(AreaHasBusWire(25, 20, 20, 30), 1) << "corners in either order";
  // A plain assignment, which drops the bus flag and keeps the wire, the reverse of the flag-only
  // case above.
  Kieg(22, 25) = sheet::kWireDown;
  EXPECT_EQ(AreaHasBusWire(20, 30, 25, 20), 0) << "a plain wire";
}

}  // namespace
}  // namespace schemoratest
