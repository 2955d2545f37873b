// The terminal lookups at a cell over the current device's part and box tables.
#include <gtest/gtest.h>

#include "common/devices/device_model.h"
#include "devices/terminal_lookups.h"

namespace {

using schemora::FindBoxTerminalAtCell;
using schemora::FindPartTerminalAtCell;

class TerminalLookups : public ::testing::Test {
 protected:
  void SetUp() override { common::Devices() = common::DeviceModelState(); }
  void TearDown() override { common::Devices() = common::DeviceModelState(); }
};

// Symbol part 1 placed with its origin at (20, 20); the cell (22, 21) lies 10 units right of and 5 units
// below it. One terminal of the part, at (x, y), behind `before` terminals far away.
TEST_F(TerminalLookups, APartTerminalIsFoundWithinFiveThirdsOfTheCellOffset) {
  struct Case {
    const char* what;
    float x, y;
    int before;
    int count;  // the part's terminal count; -1: before + 1
    int part;   // the part looked up
    int expected;
  } cases[] = {
      {"on the offset", 10, -5, 0, -1, 1, 0},
      {"just inside in x", 11.6f, -5, 0, -1, 1, 0},
      {"just inside in y", 10, -6.6f, 0, -1, 1, 0},
      {"just outside in x", 11.7f, -5, 0, -1, 1, -1},
      {"just outside in y", 10, -3.3f, 0, -1, 1, -1},
      {"the mirrored offset", -10, 5, 0, -1, 1, -1},
      {"after two others", 10, -5, 2, -1, 1, 2},
      {"beyond the terminal count", 10, -5, 2, 2, 1, -1},
      {"a part without terminals", 10, -5, 0, 0, 1, -1},
      {"another part", 10, -5, 0, -1, 2, -1},
      {"part 0", 10, -5, 0, -1, 0, -1},
      {"a part number beyond the table", 10, -5, 0, -1, DEVICE_SYMBOL_PARTS + 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Devices() = common::DeviceModelState();
    DevicePartRecord& part = common::CurrentParts().parts[0];
    for (int i = 0; i < c.before; ++i) part.terminals[i].x = 40, part.terminals[i].y = 40;
    part.terminals[c.before].x = c.x;
    part.terminals[c.before].y = c.y;
    part.terminalCount = static_cast<int16_t>(c.count < 0 ? c.before + 1 : c.count);
    EXPECT_EQ(FindPartTerminalAtCell(c.part, 20, 20, 22, 21), c.expected);
  }
}

TEST_F(TerminalLookups, TheFirstPartTerminalInReachWins) {
  DevicePartRecord& part = common::CurrentParts().parts[0];
  part.terminalCount = 3;
  part.terminals[0] = {-5, 0, 0, 0, 0, 0, "1"};
  part.terminals[1] = {0.5f, 0.5f, 0, 0, 0, 0, "2"};
  part.terminals[2] = {0, 0, 0, 0, 0, 0, "3"};
  EXPECT_EQ(FindPartTerminalAtCell(1, 20, 20, 20, 20), 1);
  EXPECT_EQ(FindPartTerminalAtCell(1, 20, 20, 19, 20), 0);
}

// Box part 2, 20 wide (right edge in column 14) and stored 10 high (read as 15), with its origin,
// the lower left corner, at (10, 30); a point of box part 1 lies where one of box 2 would.
class BoxTerminals : public TerminalLookups {
 protected:
  void SetUp() override {
    TerminalLookups::SetUp();
    DeviceBoxTable& t = common::CurrentBoxes();
    t.boxes[1].width = 20;
    t.boxes[1].height = 10;
    const struct {
      int owner, side, position;
    } points[] = {
        {1, -1, 5},      // 0: box 1, left edge
        {2, -1, 5},      // 1: left edge, one row up
        {2, 32000, 10},  // 2: right edge, two rows up
        {2, 10, 15},     // 3: top edge, at the raised height
        {2, 5, 0},       // 4: bottom edge
        {2, 15, 10},     // 5: the stored height, which is too low
        {2, 0, 20},      // 6: beyond the point count
    };
    for (size_t i = 0; i < sizeof points / sizeof points[0]; ++i) {
      t.points[i].ownerBox = static_cast<int16_t>(points[i].owner);
      t.points[i].side = static_cast<int16_t>(points[i].side);
      t.points[i].position = static_cast<int16_t>(points[i].position);
    }
    common::CurrentDevice().terminalPointCount = 6;
  }
};

TEST_F(BoxTerminals, ThePointOfTheBoxAtTheCell) {
  struct Case {
    const char* what;
    int box, column, row;
    int expected;
  } cases[] = {
      {"left edge", 2, 10, 29, 1},
      {"left edge of the other box", 1, 10, 29, 0},
      {"right edge, read from 32000", 2, 14, 28, 2},
      {"top edge at the height raised to 15", 2, 12, 27, 3},
      {"bottom edge", 2, 11, 30, 4},
      {"left edge without a point", 2, 10, 28, -1},
      {"bottom edge without a point", 2, 13, 30, -1},
      {"top edge at the stored height", 2, 13, 28, -1},
      {"a point beyond the count", 2, 10, 26, -1},
      {"a box without points", 3, 10, 29, -1},
      {"box 0", 0, 10, 29, -1},
      {"a box number beyond the table", DEVICE_BOX_PARTS + 1, 10, 29, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FindBoxTerminalAtCell(c.box, 10, 30, c.column, c.row), c.expected);
  }
}

}  // namespace
