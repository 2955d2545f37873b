// Resizing a box: the dragged rectangle's limits and the terminal points that follow the sides.
#include <string.h>

#include <gtest/gtest.h>

#include "common/devices/device_model.h"
#include "devices/box_resize.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks the two steps of a resize apart from the command: first the new cell limits from the
// picked side and the pointed cell, then the terminal points carried from the old limits to the
// new ones. The first step is tested on values alone; the second works on the shared
// CurrentBoxes() and CurrentDevice(), which its fixture clears and fills. A column or row step is
// 5 units, so columns 10..16 and rows 9..13 make a box 30 wide and 20 high, with rows counted
// downwards.
TEST(BoxResize, DraggedSideKeepsTheOppositeSideAndTheSmallestBox) {
  // The box columns 10..16, rows 9..13.
  const BoxCells box{10, 16, 9, 13};
  struct Case { int side, column, row; BoxCells expected; const char* why; };
  // Only the picked side moves, and it stops two column steps or three row steps from the opposite
  // one: left dragged to 30 becomes 16 - 2 = 14, top dragged to 20 becomes 13 - 3 = 10.
  const Case kCases[] = {
      {kSideLeft, 30, 11, {14, 16, 9, 13}, "left beyond the right: two column steps stay"},
      {kSideLeft, 5, 11, {5, 16, 9, 13}, "left grown"},
      {kSideRight, 2, 11, {10, 12, 9, 13}, "right beyond the left"},
      {kSideRight, 18, 40, {10, 18, 9, 13}, "right to column 18; the row does not count"},
      {kSideTop, 12, 20, {10, 16, 10, 13}, "top below the bottom: three rows stay"},
      {kSideTop, 12, 4, {10, 16, 4, 13}, "top grown"},
      {kSideBottom, 12, 2, {10, 16, 9, 12}, "bottom above the top"},
      {kSideBottom, 12, 20, {10, 16, 9, 20}, "bottom grown"},
      {kSideInside, 30, 30, {10, 16, 9, 13}, "inside: unchanged"},
  };
  for (const Case& c : kCases) {
    const BoxCells b = ApplyDraggedBoxSide(c.side, box, c.column, c.row);
    EXPECT_EQ(b.left, c.expected.left) << c.why;
    EXPECT_EQ(b.right, c.expected.right) << c.why;
    EXPECT_EQ(b.top, c.expected.top) << c.why;
    EXPECT_EQ(b.bottom, c.expected.bottom) << c.why;
  }
}

class BoxResizePoints : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  // Zeroed records mean no points and no owners, as owner 0 marks a point that belongs to no box.
  static void Clear() {
    memset(&common::CurrentDevice(), 0, sizeof common::CurrentDevice());
    memset(&common::CurrentBoxes(), 0, sizeof common::CurrentBoxes());
  }
  // Points of part 1 on the box 30 wide and 20 high: left side at 5 and 15, right side at 10,
  // bottom edge at 5, top edge at 25; point 5 belongs to part 2.
  static void Give() {
    // Owner, side, position. Side -1 is the left and 32000 the right, with the position measured
    // up from the bottom; any other side value is the distance from the left along an edge, where
    // position 0 is the bottom edge and the box height, here 20, the top edge.
    const int16_t kPoints[6][3] = {{1, -1, 5}, {1, -1, 15}, {1, 32000, 10}, {1, 5, 0}, {1, 25, 20}, {2, 5, 0}};
    for (int i = 0; i < 6; ++i) {
      DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
      p.ownerBox = kPoints[i][0];
      p.side = kPoints[i][1];
      p.position = kPoints[i][2];
    }
    common::CurrentDevice().terminalPointCount = 6;
  }
};

TEST_F(BoxResizePoints, PointsKeepTheirSheetPlacesOrFallOff) {
  const BoxCells box{10, 16, 9, 13};
  struct Case {
    int side;
    BoxCells after;
    int lost;
    // A lost point is zeroed but keeps its slot, so the points after it keep their indexes.
    int16_t expected[6][3];
    const char* why;
  };
  // Heights count from the bottom, so moving the bottom two rows down adds 10 to each side point,
  // and moving it one row up turns 5 into 0, which is off the side. The upper end is excluded too:
  // at height 15 the side point at 15 is lost. Moving the left side shifts the edge distances in
  // the same way.
  const Case kCases[] = {
      {kSideBottom, {10, 16, 9, 15}, 0,
       {{1, -1, 15}, {1, -1, 25}, {1, 32000, 20}, {1, 5, 0}, {1, 25, 30}, {2, 5, 0}},
       "bottom grown by 10: side points keep their places, the bottom edge moves with it"},
      {kSideBottom, {10, 16, 9, 12}, 1,
       {{0, 0, 0}, {1, -1, 10}, {1, 32000, 5}, {1, 5, 0}, {1, 25, 15}, {2, 5, 0}},
       "bottom up by 5: the point at 5 falls off"},
      {kSideLeft, {8, 16, 9, 13}, 0,
       {{1, -1, 5}, {1, -1, 15}, {1, 32000, 10}, {1, 15, 0}, {1, 35, 20}, {2, 5, 0}},
       "left grown by 10: edge points move right"},
      {kSideLeft, {11, 16, 9, 13}, 1,
       {{1, -1, 5}, {1, -1, 15}, {1, 32000, 10}, {0, 0, 0}, {1, 20, 20}, {2, 5, 0}},
       "left shrunk by 5: the edge point at 5 falls off"},
      {kSideRight, {10, 14, 9, 13}, 1,
       {{1, -1, 5}, {1, -1, 15}, {1, 32000, 10}, {1, 5, 0}, {0, 0, 0}, {2, 5, 0}},
       "right shrunk to 20: the edge point at 25 falls off"},
      {kSideTop, {10, 16, 10, 13}, 1,
       {{1, -1, 5}, {0, 0, 0}, {1, 32000, 10}, {1, 5, 0}, {1, 25, 15}, {2, 5, 0}},
       "top down to a height of 15: the side point at 15 falls off, the top edge follows"},
      {kSideTop, {10, 16, 7, 13}, 0,
       {{1, -1, 5}, {1, -1, 15}, {1, 32000, 10}, {1, 5, 0}, {1, 25, 30}, {2, 5, 0}},
       "top grown"},
  };
  for (const Case& c : kCases) {
    // Filled again for each case, because the move below changes the points in place.
    Give();
    // Counted before the move, while the points still have their old places. Part 1 is named, so
    // the last point, owned by part 2, stays even where an equal place on part 1 is lost.
    EXPECT_EQ(CountPointsLostByResize(c.side, box, c.after, 1), c.lost) << c.why;
    MovePointsForResize(c.side, box, c.after, 1);
    for (int i = 0; i < 6; ++i) {
      const DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
      EXPECT_EQ(p.ownerBox, c.expected[i][0]) << c.why << " point " << i;
      EXPECT_EQ(p.side, c.expected[i][1]) << c.why << " point " << i;
      EXPECT_EQ(p.position, c.expected[i][2]) << c.why << " point " << i;
    }
  }
}

}  // namespace
}  // namespace schemoratest
