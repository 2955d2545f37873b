// Command 13032 on an untyped box: the side picked, dragged and applied on the grid; and on a
// device's box, the question before a shrink takes points off.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "../connect_command_fixture.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "devices/box_device_geometry.h"
#include "devices/box_resize.h"
#include "libs/sheet/cell_bits.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "frame/module_frame.h"
#include "grid/connect_targets.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxResizeCommand : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    Clear();
    // The untyped box columns 10..16, rows 9..13, with a terminal point on its left side (row 11)
    // and one on its bottom edge (column 12).
    MarkBoxDeviceCells(0, 0, 10, 13, X(10), Y(13), X(16), Y(9));
    Halo(10, 11) |= kHaloConnectPoint;
    Halo(12, 13) |= kHaloConnectPoint;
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
  void Drag(int c1, int r1, int c2, int r2) {
    Command(13032);
    Click(c1, r1);
    DrawcoreQueueMove(X(c2), Y(r2));
    DrawcoreQueueClick(X(c2), Y(r2));
    DrawcoreRunScript();
  }
  bool Box(int c, int r) { return (Halo(c, r) & kHaloElement) && (Leir(c, r) & kLeirBox); }
};

// The side pick's cursor follows the cell under it: the sizing cursors on the sides (corners
// count as left or right), "Question" inside, "BadCursor" off the box; with the cursors not
// animated it is left alone.
TEST_F(BoxResizeCommand, TheSidePickCursorShowsWhichSideWouldMove) {
  const HCURSOR ns = LoadCursorA(nullptr, IDC_SIZENS), we = LoadCursorA(nullptr, IDC_SIZEWE);
  struct Case {
    int c, r;
    HCURSOR cursor;
    const char* why;
  } cases[] = {
      {12, 9, ns, "top edge"},   {13, 13, ns, "bottom edge"},  {10, 11, we, "left side"},
      {16, 12, we, "right side"}, {10, 9, we, "a corner"},     {12, 11, PointingCursor("Question"), "inside"},
      {30, 30, PointingCursor("BadCursor"), "off the box"},
  };
  ASSERT_TRUE(ns && we && PointingCursor("Question") && PointingCursor("BadCursor"));
  const int kept = Frame().animateCursor;
  Frame().animateCursor = 1;
  Command(13032);
  for (const Case& c : cases) {
    DrawcoreQueueMove(X(c.c), Y(c.r));
    DrawcoreRunScript();
    EXPECT_EQ(DrawcorePointInputCursor(), c.cursor) << c.why;
  }
  Frame().animateCursor = 0;
  DrawcoreQueueMove(X(12), Y(9));
  DrawcoreRunScript();
  EXPECT_EQ(DrawcorePointInputCursor(), PointingCursor("BadCursor")) << "not animated: left as it was";
  Frame().animateCursor = kept;
}

TEST_F(BoxResizeCommand, GrowingTheRightSideKeepsThePointsAndMarksTheNewCells) {
  Drag(16, 11, 18, 11);
  for (int r = 9; r <= 13; ++r)
    for (int c = 10; c <= 18; ++c) EXPECT_TRUE(Box(c, r)) << c << "," << r;
  EXPECT_FALSE(Leir(16, 11) & kLeirEdge) << "the old right side is inside now";
  EXPECT_TRUE(Leir(18, 11) & kLeirEdge);
  EXPECT_TRUE(Halo(10, 13) & kHaloOrigin);
  EXPECT_TRUE(Halo(10, 11) & kHaloConnectPoint) << "the left point stays";
  EXPECT_TRUE(Halo(12, 13) & kHaloConnectPoint) << "the bottom point stays";
  EXPECT_TRUE(DrawcoreToolbarPressed(13032)) << "the command starts again";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BoxResizeCommand, ShrinkingTheBottomFreesTheRowAndDropsTheSidePointSilently) {
  Halo(10, 12) |= kHaloConnectPoint;  // a left point 5 units above the bottom
  Drag(12, 13, 12, 11);  // at least three rows: the bottom stops at row 12
  for (int c = 10; c <= 16; ++c) EXPECT_EQ(Halo(c, 13), 0u) << c;
  EXPECT_TRUE(Halo(10, 12) & kHaloOrigin);
  EXPECT_FALSE(Halo(10, 12) & kHaloConnectPoint) << "the point on the lost strip is gone";
  EXPECT_TRUE(Halo(10, 11) & kHaloConnectPoint) << "10 - 5: still on the side";
  EXPECT_TRUE(Halo(12, 12) & kHaloConnectPoint) << "the bottom point moves with the edge";
  EXPECT_TRUE(Messages().empty()) << "an untyped box asks nothing";
}

TEST_F(BoxResizeCommand, RefusalsChangeNothing) {
  const std::vector<uint32_t> leir = planes[1];
  MarkSymbolCell(3, 1, 1, 0, 0, 0, 18, 11);  // a taken cell where the box would grow
  const std::vector<uint32_t> taken = planes[0];
  Drag(16, 11, 19, 11);
  EXPECT_EQ(Messages(), std::vector<int>{370});
  EXPECT_EQ(planes[0], taken);
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  Command(13032);
  Click(13, 11);  // inside the box
  EXPECT_EQ(Messages(), std::vector<int>{387});
  Click(30, 30);  // no box
  EXPECT_EQ(Messages(), (std::vector<int>{387, 110}));
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  Drag(16, 11, 16, 11);  // the unchanged size
  EXPECT_EQ(planes[0], taken);
  EXPECT_EQ(planes[1][sheet::CellIndex(16, 11)], leir[sheet::CellIndex(16, 11)]);
}

// Device 6's box part 1 on the same cells, stored with a left point 5 above the bottom and a
// bottom point at 10: the bottom dragged up one row takes the left point off. With the
// ask-before-acting option on question 360 comes first and No keeps everything; with it off the
// point goes silently.
TEST_F(BoxResizeCommand, ShrinkingADevicesBoxOverAPointAsksFirstOnlyWithTheOptionOn) {
  struct Case {
    int confirm, answer;
    bool asked, removed;
    const char* why;
  } cases[] = {
      {1, IDNO, true, false, "asked, No: nothing changes"},
      {1, IDYES, true, true, "asked, Yes: the point goes"},
      {0, 0, false, true, "the option off: the point goes silently"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Clear();
    for (auto& plane : planes) plane.assign(kGridCells, 0);
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designation, sizeof w.designation, "A1");
    w.terminalPointCount = 2;
    DeviceBoxTable& t = common::CurrentBoxes();
    DeviceBoxPart& b = t.boxes[0];
    b.state = 2;
    b.width = 30;
    b.height = 20;
    b.pageNumber = 3;
    b.column = 10;
    b.row = 13;
    t.points[0] = DeviceTerminalPoint{};
    t.points[0].ownerBox = 1, t.points[0].side = -1, t.points[0].position = 5;
    t.points[1].ownerBox = 1, t.points[1].side = 10, t.points[1].position = 0;
    snprintf(t.points[0].name, sizeof t.points[0].name, "1");
    snprintf(t.points[1].name, sizeof t.points[1].name, "2");
    ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, 6, 1, 0, 1), 0);
    MarkBoxDeviceCells(6, 1, 10, 13, X(10), Y(13), X(16), Y(9));
    ASSERT_TRUE(Halo(10, 12) & kHaloConnectPoint);
    system.confirm_questions = c.confirm;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    if (c.answer) hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    Drag(12, 13, 12, 12);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    EXPECT_EQ(Messages(), c.asked ? std::vector<int>{360} : std::vector<int>{});
    EXPECT_EQ(Box(12, 13), !c.removed) << "the bottom row";
    EXPECT_EQ(static_cast<bool>(Halo(10, 12) & kHaloConnectPoint), !c.removed);
    ReadDeviceWorkRecord(common::Stores().fieldUnit, 6, 0, 1);
    EXPECT_EQ(common::CurrentBoxes().points[0].ownerBox, c.removed ? 0 : 1);
    EXPECT_EQ(common::CurrentBoxes().boxes[0].height, c.removed ? 15 : 20);
    EXPECT_EQ(common::CurrentBoxes().points[1].position, 0) << "the bottom point moves with the edge";
  }
  system.confirm_questions = 0;
}

}  // namespace
}  // namespace schemoratest
