// The terminal placing sequence of a box part: where a click puts a point, the refusals, the
// context commands, the rubber that leaves the records alone, and the finished box on the grid.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../connect_command_fixture.h"
#include "common/devices/device_model.h"
#include "common/pages/page_hooks.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_sequence.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/cell_bits.h"
#include "grid/sheet_redraw.h"
#include "frame/module_frame.h"
#include "wires/wire_connection.h"
#include "grid/connect_targets.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Drives the placing of a box's points with queued clicks, moves, keys and context commands, then
// checks the point records, the messages and the grid planes. A run started by
// RunBoxTerminalSequence takes the marked points in turn and ends in a store call or an escape.
// StoreDouble stands in for the store, so a finished run leaves its origin cell in g_stored. The
// state is global, so SetUp and TearDown both clear it. A cell is 5 units and rows count
// downwards: x 50 is column 10, y 180 is row 13, y 200 is row 9.
std::vector<std::pair<int, int>> g_stored;
int g_storeResult = 1;
int g_storedNumber = 0;  // the number the store gives a device being entered (0: none)
// The call is recorded before the result is looked at, so a refused attempt counts in g_stored
// too. The new number goes back through DeviceDialog().device, and only when the store succeeds.
int StoreDouble(int column, int row, int symbolFlag, int boxFlag, int fullFlag) {
  EXPECT_EQ(symbolFlag, 0);
  EXPECT_EQ(boxFlag, 1);
  EXPECT_EQ(fullFlag, 0);
  g_stored.emplace_back(column, row);
  if (g_storeResult && g_storedNumber) DeviceDialog().device = g_storedNumber;
  return g_storeResult;
}
int g_boxTerminalSequenceDialogCalls = 0;
int BoxTerminalSequenceDialogDouble() {
  ++g_boxTerminalSequenceDialogCalls;
  return 0;
}

// A point's ownerBox tells its state: kMarkedForPlacing while it waits, the part number (1 here)
// once it is placed, 0 when it is left unplaced.
class BoxSequence : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    g_stored.clear();
    g_storeResult = 1;
    g_storedNumber = 0;
    g_boxTerminalSequenceDialogCalls = 0;
    BoxStore() = BoxStoreServices{StoreDouble};
    BoxServices().runDeviceDialog = BoxTerminalSequenceDialogDouble;
    // The records are zeroed before the box is filled in, so each side, position and box size a
    // test reads starts at 0 and a change must come from the sequence.
    Clear();
    // The box x1 = 50, y1 = 180, x2 = 80, y2 = 200 (columns 10..16, rows 9..13) of device 7,
    // part 1, with points 0..3 marked for placing.
    BoxCommandState& s = BoxCommand();
    s.commandId = 13020;
    s.mode = kBoxNew;
    s.device = 7;
    s.part = 1;
    s.originColumn = 10;
    s.originRow = 13;
    s.x1 = 50;
    s.y1 = 180;
    s.x2 = 80;
    s.y2 = 200;
    s.width = 30;
    s.rows = 4;
    s.outcome = kBoxOutcomeConfirmed;
    // Five points exist but only the first four are marked below. Point 4 keeps ownerBox 0, which
    // lets the tests see that a run passes over a point nobody marked.
    common::CurrentDevice().terminalPointCount = 5;
    for (int i = 0; i < 5; ++i) snprintf(common::CurrentBoxes().points[i].name, 9, "%d", i + 1);
    for (int i = 0; i < 4; ++i) common::CurrentBoxes().points[i].ownerBox = kMarkedForPlacing;
  }
  void TearDown() override {
    ResetBoxStore();
    ResetBoxServices();
    BoxDevicePreview() = BoxEditPreview();
    Clear();
    ConnectCommandFixture::TearDown();
  }
  static void Clear() {
    BoxCommand() = BoxCommandState();
    memset(&common::CurrentDevice(), 0, sizeof common::CurrentDevice());
    memset(&common::CurrentBoxes(), 0, sizeof common::CurrentBoxes());
  }
  static DeviceTerminalPoint& Point(int i) { return common::CurrentBoxes().points[i]; }
  // Queues the click and runs the script at once, so a running sequence has dealt with it by the
  // time this returns. The next check can read the outcome directly.
  static void ClickAt(double x, double y) {
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
};

TEST_F(BoxSequence, ClicksLandOnTheNearestSideOrEdge) {
  struct Case { double x, y; int result, side, position, message; const char* why; };
  // The side field is -1 for the left side and 32000 for the right, with position as the height
  // above y1: (85, 185) gives 32000 and 185 - 180 = 5. On the top and bottom edges side is the
  // offset from x1 and position is the box height or 0: (65, 199) lies above the middle at 190, so
  // it gives 65 - 50 = 15 and 20.
  const Case kCases[] = {
      {50, 180, 1, 0, 0, 377, "the lower-left corner"},
      {40, 205, 1, 0, 0, 377, "beside the box, above it"},
      {50, 190, 0, -1, 10, 0, "left side"},
      {85, 185, 0, 32000, 5, 0, "beyond the right side"},
      {65, 199, 0, 15, 20, 0, "upper half: the top edge"},
      {60, 181, 0, 10, 0, 0, "lower half: the bottom edge"},
  };
  for (const Case& c : kCases) {
    // The reset drops the messages of the case before, so Messages() below holds this case's
    // alone. The host record is set again after it.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    Point(0).ownerBox = kMarkedForPlacing;
    Point(0).side = Point(0).position = 0;
    EXPECT_EQ(AssignBoxTerminalPosition(c.x, c.y, 1, 0), c.result) << c.why;
    // Result 0 means the point was taken and now belongs to part 1. With result 1 the mark stays,
    // so the same point can be asked for again.
    EXPECT_EQ(Point(0).ownerBox, c.result ? kMarkedForPlacing : 1) << c.why << ": a refusal leaves the point";
    EXPECT_EQ(Point(0).side, c.side) << c.why;
    EXPECT_EQ(Point(0).position, c.position) << c.why;
    EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.why;
  }
  // Placing a point also writes the size of the box, 80 - 50 = 30 by 200 - 180 = 20. The rubber
  // must not do this, as the abandoned run checks.
  EXPECT_EQ(common::CurrentBoxes().boxes[0].width, 30);
  EXPECT_EQ(common::CurrentBoxes().boxes[0].height, 20);
}

// The cases build on each other: a point accepted in one row stays in the records and limits the
// rows after it, so their order matters. A distance of exactly 5 units is refused (heights 10 and
// 15), while 9 units is enough (10 and 19). Only points on the same side or edge are compared, so
// offset 15 is refused on the bottom edge beside 10 but accepted on the top edge.
TEST_F(BoxSequence, PointsOfOneSideKeepACellApart) {
  ASSERT_EQ(AssignBoxTerminalPosition(50, 190, 1, 0), 0);  // left side at 10
  struct Case { double x, y; int index, result; const char* why; };
  const Case kCases[] = {
      {50, 195, 1, 1, "left side 5 units above"},
      {45, 185, 1, 1, "left side 5 units below"},
      {50, 200 - 1, 1, 0, "left side 9 units above"},
      {50, 200 - 1, 2, 1, "the height point 1 just took"},
      {80, 190, 2, 0, "the same height on the other side"},
      {60, 181, 3, 0, "bottom edge at 10"},
      {65, 182, 4, 1, "bottom edge 5 units beside it"},
      {65, 199, 4, 0, "the top edge at the same offset"},
  };
  std::vector<int> expected;
  for (const Case& c : kCases) {
    EXPECT_EQ(AssignBoxTerminalPosition(c.x, c.y, 1, c.index), c.result) << c.why;
    if (c.result) expected.push_back(378);
  }
  EXPECT_EQ(Messages(), expected);
}

TEST_F(BoxSequence, AbandonedRunLeavesTheMarksAsTheyWere) {
  RunBoxTerminalSequence(-1);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_EQ(BoxCommand().currentTerminal, 0);
  EXPECT_EQ(BoxDevicePreview().running, 1) << "the sheet redraw draws the sequence again";
  // The three moves carry the rubber over the left side, the top edge and the right side. All
  // three are places a click would take, so a record written by the rubber would show below.
  DrawcoreQueueMove(50, 190);
  DrawcoreQueueMove(65, 199);
  DrawcoreQueueMove(80, 185);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Point(i).ownerBox, kMarkedForPlacing) << i;
    EXPECT_EQ(Point(i).side, 0) << i;
    EXPECT_EQ(Point(i).position, 0) << i;
  }
  EXPECT_EQ(common::CurrentBoxes().boxes[0].width, 0) << "the rubber writes no box size";
  EXPECT_TRUE(g_stored.empty());
  EXPECT_EQ(BoxDevicePreview().running, 0);
  for (uint32_t w : planes[0]) ASSERT_EQ(w, 0u);
}

// With animated cursors the placing rubber shows "OkCursor" where the point can go and
// "BadCursor" where it cannot; without them the cursor is left alone.
TEST_F(BoxSequence, ThePlacingCursorShowsWhetherTheClickWouldBeTaken) {
  const int kept = Frame().animateCursor;
  const HCURSOR ok = PointingCursor("OkCursor"), bad = PointingCursor("BadCursor");
  // If the two cursors were missing or equal, the comparisons below would pass without telling
  // anything.
  ASSERT_TRUE(ok && bad && ok != bad);
  Frame().animateCursor = 1;
  RunBoxTerminalSequence(-1);
  struct Case { double x, y; HCURSOR cursor; const char* why; };
  for (const Case& c : {Case{50, 190, ok, "left side"}, Case{50, 180, bad, "the corner"}, Case{65, 199, ok, "top edge"},
                        Case{40, 205, bad, "beside the box, above it"}}) {
    DrawcoreQueueMove(c.x, c.y);
    DrawcoreRunScript();
    EXPECT_EQ(DrawcorePointInputCursor(), c.cursor) << c.why;
  }
  // The last case left the bad cursor showing. The move to (50, 190) would bring the good one if
  // animation were on, so finding the bad one still there proves the cursor was not touched.
  Frame().animateCursor = 0;
  DrawcoreQueueMove(50, 190);
  DrawcoreRunScript();
  EXPECT_EQ(DrawcorePointInputCursor(), bad) << "not animated: left as it was";
  Frame().animateCursor = kept;
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

// The prompt names a sub-device's point with its prefix, as the lists and marks show it; the
// move of a point asks with the same text.
TEST_F(BoxSequence, ThePromptNamesASubDevicesPointWithItsPrefix) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 1;
  // The sub-device covers points 0 and 1, two points from index 0. Point 0 therefore gets the
  // prefix K2, and point 2 is the first one outside its range.
  w.subFirstPoint = 0;
  w.subPointCounts[0] = 2;
  snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "K2");
  snprintf(Point(0).description, sizeof Point(0).description, "Coil");
  RunBoxTerminalSequence(-1);
  const std::string shown = drawcore::CurrentMessageLine();
  EXPECT_NE(shown.find("K2"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Coil"), std::string::npos) << shown;
  EXPECT_EQ(BoxTerminalPromptText(0), shown);
  EXPECT_EQ(BoxTerminalPromptText(2).find("K2"), std::string::npos) << "a point of the device itself";
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

// Kept at namespace scope so that the hook below, a lambda without captures, can reach it.
std::vector<int> g_savedPages;

TEST_F(BoxSequence, PlacedPointsAndTheFinishedBoxOnTheGrid) {
  // The destructor puts the hooks back even when an ASSERT leaves the test early, so the replaced
  // save hook cannot leak into later tests.
  struct KeptHooks {
    common::ModulePageHooks kept = common::PageHooks();
    ~KeptHooks() { common::PageHooks() = kept; }
  } keptHooks;
  g_savedPages.clear();
  common::PageHooks().saveLogicalPage = [](int page) {
    g_savedPages.push_back(page);
    return -1;
  };
  RunBoxTerminalSequence(-1);
  // The click lies 2 units outside the box and still lands on the left side, at height 190 - 180 =
  // 10.
  ClickAt(48, 190);   // left side at 10
  ClickAt(50, 180);   // refused: the corner; the same point again
  EXPECT_EQ(BoxCommand().currentTerminal, 1);
  ClickAt(65, 199);   // top edge at 15
  // Command 1 skips the current point and goes on to the next. Command 2 ends the run, leaves the
  // remaining marked points unplaced and stores the box.
  BoxTerminalSequenceCommand(1);  // point 2 left unplaced
  BoxTerminalSequenceCommand(2);  // stop: point 3 too
  ASSERT_EQ(g_stored, (std::vector<std::pair<int, int>>{{10, 13}}));
  EXPECT_EQ(Point(0).ownerBox, 1);
  EXPECT_EQ(Point(0).side, -1);
  EXPECT_EQ(Point(0).position, 10);
  EXPECT_EQ(Point(1).ownerBox, 1);
  EXPECT_EQ(Point(1).side, 15);
  EXPECT_EQ(Point(1).position, 20);
  EXPECT_EQ(Point(2).ownerBox, 0);
  EXPECT_EQ(Point(3).ownerBox, 0);
  EXPECT_EQ(Point(4).ownerBox, 0);
  // The box fills 7 columns by 5 rows, and inner cells carry the box mark and device number as
  // well as the border.
  for (int r = 9; r <= 13; ++r)
    for (int c = 10; c <= 16; ++c) {
      EXPECT_TRUE(Halo(c, r) & kHaloElement) << c << "," << r;
      EXPECT_TRUE(Leir(c, r) & kLeirBox) << c << "," << r;
      EXPECT_EQ(CellDevice(c, r), 7);
      EXPECT_EQ(CellPart(c, r), 1);
      const bool border = c == 10 || c == 16 || r == 9 || r == 13;
      EXPECT_EQ((Leir(c, r) & kLeirEdge) != 0, border) << c << "," << r;
      EXPECT_EQ((Halo(c, r) & kHaloOrigin) != 0, c == 10 && r == 13);
      // The placed points turn into cells from the origin (10, 13). Height 10 on the left side is
      // two rows up, giving (10, 11); offset 15 on the top edge is three columns along, giving
      // (13, 9).
      const bool terminal = (c == 10 && r == 11) || (c == 13 && r == 9);
      EXPECT_EQ((Halo(c, r) & kHaloConnectPoint) != 0, terminal) << c << "," << r;
    }
  EXPECT_EQ(Messages(), std::vector<int>{377});
  EXPECT_TRUE(DrawcoreToolbarPressed(13020)) << "the command starts again";
  const std::vector<drawcore::MessageLineEntry> prompts = drawcore::MessageLog();
  ASSERT_FALSE(prompts.empty());
  EXPECT_EQ(prompts.back().id, 593) << "at the first corner of the next box";
  EXPECT_EQ(g_savedPages, std::vector<int>{3}) << "the current page is saved with the box";
  EXPECT_EQ(g_boxTerminalSequenceDialogCalls, 0);
}

TEST_F(BoxSequence, BackFinishAndNoMarkedPoint) {
  BoxTerminalSequenceCommand(2);  // no run: the context commands change nothing
  EXPECT_EQ(Point(0).ownerBox, kMarkedForPlacing);
  EXPECT_TRUE(g_stored.empty());
  RunBoxTerminalSequence(-1);
  BoxTerminalSequenceCommand(0);  // back on the first point: the same point again
  EXPECT_EQ(BoxCommand().currentTerminal, 0);
  EXPECT_EQ(Point(0).ownerBox, kMarkedForPlacing);
  ClickAt(50, 190);
  EXPECT_EQ(BoxCommand().currentTerminal, 1);
  // Going back undoes the placing as well as the step: the point is marked again and its position
  // returns to 0, so it no longer holds its place on the side.
  BoxTerminalSequenceCommand(0);  // back: point 0 marked again and current
  EXPECT_EQ(BoxCommand().currentTerminal, 0);
  EXPECT_EQ(Point(0).ownerBox, kMarkedForPlacing);
  EXPECT_EQ(Point(0).position, 0);
  BoxTerminalSequenceCommand(-1);  // 31740 changes nothing
  EXPECT_EQ(BoxCommand().currentTerminal, 0);
  EXPECT_TRUE(g_stored.empty());

  // The finish answer at every prompt stores the box with every point unplaced.
  for (int i = 0; i < 4 && g_stored.empty(); ++i) {
    // The loop stops at the first store and tries at most four times, once for each marked point.
    DrawcoreQueueKey(2);
    DrawcoreRunScript();
  }
  ASSERT_EQ(g_stored.size(), 1u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Point(i).ownerBox, 0) << i;

  // No marked point: the run finishes at once.
  g_stored.clear();
  // The first finished box left its marks in the planes. They are cleared so that the origin
  // checked below can only come from the second run.
  for (auto& p : planes) p.assign(kGridCells, 0);
  RunBoxTerminalSequence(-1);
  EXPECT_EQ(g_stored.size(), 1u);
  EXPECT_TRUE(Halo(10, 13) & kHaloOrigin);
}

TEST_F(BoxSequence, RefusedStoreMarksNothingAndWireAtABareBorderRefusesTheBox) {
  g_storeResult = 0;
  common::CurrentBoxes().points[0].ownerBox = 0;
  // With no point marked the run goes straight to the store, which is the step this test is about.
  for (int i = 0; i < 4; ++i) Point(i).ownerBox = 0;
  RunBoxTerminalSequence(-1);
  EXPECT_EQ(g_stored.size(), 1u);
  // The grid is marked only after the store accepts the box, so a refusal leaves the whole plane
  // at 0.
  for (uint32_t w : planes[0]) ASSERT_EQ(w, 0u);

  g_storeResult = 1;
  g_stored.clear();
  // Column 9 is the cell just left of the box, and its wire runs right into the border at row 11.
  // The check comes before the store, so g_stored stays empty.
  Kieg(9, 11) = sheet::kWireRight;  // a wire ending at the left side where no point is
  RunBoxTerminalSequence(-1);
  EXPECT_TRUE(g_stored.empty());
  EXPECT_EQ(Messages(), std::vector<int>{385});
  for (int c = 10; c <= 16; ++c) ASSERT_EQ(Halo(c, 11), 0u);
}

TEST_F(BoxSequence, ADeviceBeingEnteredMarksTheCellsWithTheNumberItIsStoredUnder) {
  // Both records start with the placeholder for a device that has no number yet. The cells must be
  // marked after the store has given 12, or they would carry the placeholder.
  BoxCommand().device = kDeviceBeingEntered;
  DeviceDialog().device = kDeviceBeingEntered;
  g_storedNumber = 12;
  for (int i = 0; i < 4; ++i) Point(i).ownerBox = 0;
  RunBoxTerminalSequence(-1);
  ASSERT_EQ(g_stored.size(), 1u);
  for (int r = 9; r <= 13; ++r)
    for (int c = 10; c <= 16; ++c) ASSERT_EQ(CellDevice(c, r), 12) << c << "," << r;
  EXPECT_EQ(BoxCommand().device, 12);
  // Clear() does not touch the dialog record, so the device is reset here.
  DeviceDialog().device = 0;
}

// With box connection on, a point clicked from a connection point beside the box gets a wire
// stub from there: shown while the sequence runs, entered into the grid only when the box is
// finished, and never with box connection off, from a cell that is no connection point, or when
// the run is abandoned.
TEST_F(BoxSequence, AClickFromAConnectionPointEntersAWireStubWhenTheBoxIsFinished) {
  struct Case {
    int boxConnect;
    bool junction;
    bool escape;
    bool wire;
    const char* why;
  } cases[] = {
      {1, true, false, true, "box connection from a junction"},
      {0, true, false, false, "box connection off"},
      {1, false, false, false, "the cursor on a bare cell"},
      {1, true, true, false, "the run abandoned"},
  };
  const int keptConnect = Frame().boxConnect, keptCableMode = WireConnection().cableMode;
  WireConnection().cableMode = 0;
  for (const Case& c : cases) {
    for (auto& p : planes) p.assign(kGridCells, 0);
    g_stored.clear();
    // Each case needs fresh points, because the case before left point 0 placed and may have left
    // the others unplaced.
    for (int i = 0; i < 4; ++i) Point(i) = DeviceTerminalPoint{}, Point(i).ownerBox = kMarkedForPlacing;
    Frame().boxConnect = c.boxConnect;
    if (c.junction) Halo(7, 11) = kHaloConnectPoint;  // x 35, y 190: three cells left of the box
    RunBoxTerminalSequence(-1);
    // The move puts the cursor on the connection point before the click. x 35 is 15 units outside
    // the box, so the point lands on the left side at height 10, level with the stub.
    DrawcoreQueueMove(35, 190);
    DrawcoreQueueClick(35, 190);
    DrawcoreRunScript();
    EXPECT_EQ(Point(0).side, -1) << c.why;
    EXPECT_EQ(Point(0).position, 10) << c.why;
    // The flag only says the stub is shown. The abandoned case expects it too, although its wire
    // is never entered.
    EXPECT_EQ(BoxCommand().stubDrawn[0], c.wire || (c.escape && c.boxConnect)) << c.why << ": drawn, not entered";
    for (int col = 7; col <= 9; ++col) ASSERT_EQ(Kieg(col, 11) & sheet::kWireRight, 0u) << c.why << ": not before the finish";
    if (c.escape) {
      DrawcoreQueueEscape();
      DrawcoreRunScript();
    } else {
      BoxTerminalSequenceCommand(2);
      ASSERT_EQ(g_stored.size(), 1u) << c.why;
    }
    // The stub runs from column 7 up to the box border at column 10, so columns 7, 8 and 9 each
    // carry a wire to the right.
    for (int col = 7; col <= 9; ++col)
      EXPECT_EQ((Kieg(col, 11) & sheet::kWireRight) != 0, c.wire) << c.why << ": column " << col;
    EXPECT_EQ(Kieg(6, 11) & sheet::kWireRight, 0u) << c.why << ": the stub starts at the connection point";
    EXPECT_EQ(BoxCommand().stubDrawn[0], c.escape && c.boxConnect) << c.why << ": the finish clears the flag";
  }
  Frame().boxConnect = keptConnect;
  WireConnection().cableMode = keptCableMode;
}

}  // namespace
}  // namespace schemoratest
