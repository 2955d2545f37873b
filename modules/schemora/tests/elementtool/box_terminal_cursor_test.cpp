// The terminal point of a box under the mouse pointer: the cell under the pointer compared as the
// cell lookup compares it (the top and bottom edges at the height 0), else the box's first point.
#include <gtest/gtest.h>

#include <initializer_list>

#include <drawcore.h>
#include <windows.h>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "devices/terminal_lookups.h"
#include "grid/cell_pick.h"
#include "element_tool_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxTerminalUnderCursor : public ElementToolFixture {
 protected:
  void SetUp() override {
    ElementToolFixture::SetUp();
    common::Devices() = common::DeviceModelState();
    ShowSheetOnView();
    SetCursorPos(300, 200);
    double x = 0, y = 0;
    CursorPageCell(&x, &y, &column_, &row_);
    common::CurrentBoxes().boxes[0].width = 20;
    common::CurrentBoxes().boxes[0].height = 10;
  }
  void TearDown() override {
    common::Devices() = common::DeviceModelState();
    ElementToolFixture::TearDown();
  }
  void Points(std::initializer_list<DeviceTerminalPoint> points) {
    int n = 0;
    for (const DeviceTerminalPoint& p : points) common::CurrentBoxes().points[n++] = p;
    common::CurrentDevice().terminalPointCount = static_cast<int16_t>(n);
  }
  static DeviceTerminalPoint Point(int box, int side, int position) {
    DeviceTerminalPoint p{};
    p.ownerBox = static_cast<int16_t>(box);
    p.side = static_cast<int16_t>(side);
    p.position = static_cast<int16_t>(position);
    return p;
  }

  int column_ = 0, row_ = 0;
};

TEST_F(BoxTerminalUnderCursor, ThePointUnderThePointerElseTheBoxsFirstPoint) {
  ASSERT_TRUE(column_ >= 5 && column_ <= 70 && row_ >= 5 && row_ <= 45) << column_ << "," << row_;
  // The pointer on the left edge, one row above the origin: the point at height 5.
  Points({Point(2, -1, 5), Point(1, -1, 10), Point(1, -1, 5), Point(1, 32000, 5)});
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_, row_ + 1, 1), 2);
  EXPECT_EQ(FindBoxTerminalAtCell(1, column_, row_ + 1, column_, row_), 2);
  // On the right edge (32000 read as the width).
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_ - 4, row_ + 1, 1), 3);
  // An edge without a point there: the box's first point.
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_, row_ + 3, 1), 1);
  EXPECT_EQ(FindBoxTerminalAtCell(1, column_, row_ + 3, column_, row_), -1);
  // The top edge: the cell lookup compares the height (raised to 15), the pointer's lookup 0.
  Points({Point(1, -1, 10), Point(1, 5, 15), Point(1, 5, 0)});
  EXPECT_EQ(FindBoxTerminalAtCell(1, column_ - 1, row_ + 1, column_, row_), 1);
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_ - 1, row_ + 1, 1), 2);
  // A box without points, and boxes outside the table.
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_, row_ + 1, 3), -1);
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_, row_ + 1, 0), -1);
  EXPECT_EQ(FindBoxTerminalUnderCursor(column_, row_ + 1, DEVICE_BOX_PARTS + 1), -1);
}

}  // namespace
}  // namespace schemoratest
