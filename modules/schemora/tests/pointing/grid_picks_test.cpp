// The grid pick commands: what a click on each kind of cell deletes, toggles or refuses, the
// symbol delete's question, and the box terminal point removal.
#include "../connect_command_fixture.h"
#include "common/base/small_routines.h"
#include "frame/command_table.h"
#include "pointing/grid_picks.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Builds symbols straight into the cell planes, clicks on them through the running commands and
// compares the planes afterwards. Halo is plane 0 and Leir plane 1; in Halo, bit 0 marks a taken
// cell, bit 16 a connection point and bit 17 the symbol's origin.
class GridPicks : public ConnectCommandFixture {
 protected:
  // A device part (device 5, part 1) over the rectangle, its origin at the top left cell.
  void DevicePart(int left, int top, int right, int bottom) {
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        Halo(c, r) = 1u;
        // The device number stands from bit 9 up and the part from bit 1 up: device 5, part 1 is
        // 2560 + 2 = 2562.
        Leir(c, r) = (5u << 9) | (1u << 1);
      }
    // Added after the loop, which assigns whole words and would wipe the bit.
    Halo(left, top) |= 1u << 17;
  }
  // A box symbol without device over the rectangle, its origin at the bottom left cell.
  void BoxWithoutDevice(int left, int top, int right, int bottom) {
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        Halo(c, r) = 1u;
        Leir(c, r) = 1u << 22;
      }
    Halo(left, bottom) |= 1u << 17;
  }
};

TEST_F(GridPicks, DeleteByPointingTakesTheMarkNotTheSymbolAndBeepsOnlyWhenNothingIsThere) {
  DevicePart(20, 20, 22, 22);
  // These two lines replace the symbol's own words in its middle cell, so the cell holds a mark
  // while the eight cells around it still belong to the part.
  Halo(21, 21) = 1u;
  Leir(21, 21) = 508;  // a place mark inside the symbol
  Command(10103);
  EXPECT_TRUE(DrawcoreToolbarPressed(13036));
  // The whole plane is copied and only the expected change made in the copy. Comparing all of it
  // also catches a change in a cell far from the click.
  std::vector<uint32_t> leir = planes[1];
  Click(21, 21);
  leir[sheet::CellIndex(21, 21)] = 0;
  EXPECT_EQ(planes[1], leir) << "the symbol is not deleted, only the mark";
  EXPECT_EQ(Halo(21, 21) & 1u, 0u);

  // A label of a bus-wire cell goes.
  Kieg(40, 10) = 2u | 16u | (1u << 8);
  Halo(40, 10) = 1u;
  // 510 is the label of a bus-wire cell, as 508 is the mark of an ordinary place.
  Leir(40, 10) = 510;
  Click(40, 10);
  EXPECT_EQ(Halo(40, 10) & 1u, 0u);
  EXPECT_EQ(Leir(40, 10), 0u);

  const int beeps = Beeps();
  Click(60, 40);
  EXPECT_EQ(Beeps(), beeps + 1) << "nothing, no terminal line either";
  EXPECT_TRUE(DrawcoreIsCommandRunning());
}

// What a click puts down depends on the cell: 510 on a bus wire, 508 on an empty cell. Symbol
// cells and connection points are refused with a beep.
TEST_F(GridPicks, TheToggleCommandPutsALabelOnABusWireCellAndRefusesSymbolCells) {
  Kieg(40, 10) = 2u | 16u | (1u << 8);
  Command(13035);
  EXPECT_TRUE(DrawcoreToolbarPressed(13035));
  Click(40, 10);
  EXPECT_EQ(Leir(40, 10), 510u) << "a bus-wire cell gets its label";
  Click(40, 10);
  EXPECT_EQ(Leir(40, 10), 0u) << "and loses it again";

  DevicePart(20, 20, 22, 22);
  const int beeps = Beeps();
  Click(21, 21);
  EXPECT_EQ(Beeps(), beeps + 1) << "a symbol cell";
  // Bit 16 alone, without the taken bit 0, is enough for the refusal.
  Halo(30, 30) = 1u << 16;
  Click(30, 30);
  EXPECT_EQ(Beeps(), beeps + 2) << "a connection point";
  Click(60, 40);
  // The mask keeps bits 1 to 8, where the mark stands; 0x1FC is 508.
  EXPECT_EQ(Leir(60, 40) & 0x1FEu, 0x1FCu) << "an empty cell: a place mark";
  EXPECT_EQ(Halo(60, 40) & 1u, 1u);
}

TEST_F(GridPicks, ADeclinedDeleteQuestionLeavesEveryCellAndTheDeviceIsNotLeftBehind) {
  DevicePart(20, 20, 22, 22);
  // With this setting on, the delete asks first, and the next line gives the answer No in advance.
  system.confirm_questions = 1;
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  const std::vector<uint32_t> halo = planes[0], leir = planes[1];
  // The cell is in the bottom row of the part, away from its origin at (20, 20): the symbol is
  // found from any of its cells.
  EXPECT_EQ(DeleteSymbolAtCell(21, 22), 0);
  EXPECT_EQ(planes[0], halo);
  EXPECT_EQ(planes[1], leir);
  EXPECT_EQ(Messages().back(), 365);

  // Confirmed: the device part stays while its device (5, not stored) cannot be read.
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  // Even after a Yes the result is 0 and the plane is unchanged. Clearing the cells without
  // reaching the device would leave a device whose part is no longer on the sheet.
  EXPECT_EQ(DeleteSymbolAtCell(21, 22), 0);
  EXPECT_EQ(planes[1], leir);

  EXPECT_EQ(DeleteSymbolAtCell(60, 40), 0) << "no symbol there";
  Command(10115);
  const int beeps = Beeps();
  Click(60, 40);
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(GridPicks, RemovingABoxTerminalPointOfABoxWithoutDeviceClearsOnlyItsConnectionPointBit) {
  BoxWithoutDevice(30, 20, 34, 24);
  // Added to the word with the taken bit, as the point is part of the box and not a cell of its
  // own.
  Halo(32, 20) |= 1u << 16;  // a terminal point in the top edge
  system.confirm_questions = 0;
  EXPECT_EQ(IsBoxTerminalPointCell(32, 20), 1);
  EXPECT_EQ(IsBoxTerminalPointCell(33, 20), 0) << "no connection point there";
  // All five planes are copied and one bit is cleared in the copy, so the test fails if the
  // removal touches anything else of the box.
  std::vector<uint32_t> want[5] = {planes[0], planes[1], planes[2], planes[3], planes[4]};
  want[0][sheet::CellIndex(32, 20)] &= ~(1u << 16);
  Command(10116);
  Click(32, 20);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(planes[i], want[i]) << "plane " << i;
  EXPECT_EQ(host->logical_page_state, 2);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  const int beeps = Beeps();
  Click(32, 20);
  // The first click cleared bit 16, so the same cell is now a plain edge cell.
  EXPECT_EQ(Beeps(), beeps + 1) << "no terminal point any more";
}

// The mark is a line of four points, and its first and last points tell which way it opens. The
// function gets the left column, the bottom row and the right column, but no top row: (32, 20)
// lies on none of these three edges and is drawn as the top.
TEST_F(GridPicks, TheBoxTerminalMarkIsABracketReachingIntoTheBox) {
  struct Case { int c, r; double x1, y1, x2, y2; const char* why; };
  const Case kCases[] = {
      {30, 22, X(30) + 5, Y(22) - 5, X(30) + 5, Y(22) + 5, "left edge: to the right"},
      {34, 22, X(34) - 5, Y(22) - 5, X(34) - 5, Y(22) + 5, "right edge: to the left"},
      {32, 20, X(32) - 5, Y(20) - 5, X(32) + 5, Y(20) - 5, "top row: down"},
      {32, 24, X(32) - 5, Y(24) + 5, X(32) + 5, Y(24) + 5, "bottom row: up"},
  };
  for (const Case& k : kCases) {
    drawcore::ClearDisplayList();
    DrawBoxTerminalMark(k.c, k.r, 30, 24, 34);
    const std::vector<drawcore::DisplayItem> items = drawcore::DisplayList();
    ASSERT_FALSE(items.empty()) << k.why;
    // The mark is the last thing drawn, so it is taken from the end of the list.
    const auto& p = items.back().points;
    ASSERT_EQ(p.size(), 4u) << k.why;
    EXPECT_DOUBLE_EQ(p[0].x, k.x1) << k.why;
    EXPECT_DOUBLE_EQ(p[0].y, k.y1) << k.why;
    EXPECT_DOUBLE_EQ(p[3].x, k.x2) << k.why;
    EXPECT_DOUBLE_EQ(p[3].y, k.y2) << k.why;
  }
}

}  // namespace
}  // namespace schemoratest
