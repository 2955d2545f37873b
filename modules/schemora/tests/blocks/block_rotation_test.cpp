// Turning the block planes: cells, wire directions, bus wires, element rotations and terminal
// orientations after quarter and half turns.
#include <gtest/gtest.h>

#include "block_fixture.h"

namespace {

using namespace schemora;

// The tests that turn a block write cells of the unturned block straight into the rotation set
// through From, run Turn, and read the result back through Kieg, Leir and CellRotation. Tests with
// several cases share one rotation set, so they zero its planes before each case. The expected
// places follow one rule: with last column L, a turn of 1 takes cell (c, r) to (r, L - c).
class BlockRotation : public schemoratest::BlockFixture {
 protected:
  // The rotation planes must exist before From writes through their pointers. A failed ASSERT here
  // makes gtest skip the test body.
  void SetUp() override {
    BlockFixture::SetUp();
    ASSERT_EQ(AllocateBlockRotationPlanes(), 1);
  }
  // A cell of the unturned block (in the rotation set).
  uint32_t& From(int plane, int c, int r) { return Blocks().rotationPlanes.plane[plane][sheet::CellIndex(c, r)]; }
  // c and r are the last column and row of the unturned block, not its size: Turn(1, 3, 1) turns 4
  // columns by 2 rows.
  void Turn(int turn, int c, int r) { TurnBlockPlanes(turn, c, r); }
  // The cells with any direction flag, as (column, row, flags).
  std::vector<std::vector<int>> Flags() {
    std::vector<std::vector<int>> out;
    // Scans the whole grid, not just the block, so a stray segment anywhere makes the comparison
    // fail. The result is ordered by row, then by column.
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if (Kieg(c, r) & 0xF) out.push_back({c, r, static_cast<int>(Kieg(c, r) & 0xF)});
    return out;
  }
};

TEST_F(BlockRotation, AQuarterTurnMovesASegmentToItsTurnedCellsStoredAtTheUpperEnd) {
  From(3, 0, 0) = 2;  // right from (0, 0)
  // The segment's ends (0, 0) and (1, 0) go to (0, 3) and (0, 2). The flag therefore does not
  // simply follow its own cell: it changes to the other end, which is now the upper one.
  Turn(1, 3, 1);
  EXPECT_EQ(Flags(), (std::vector<std::vector<int>>{{0, 2, 1}})) << "between (0, 3) and (0, 2), on (0, 2)";
  EXPECT_EQ(Blocks().lastColumn, 1);
  EXPECT_EQ(Blocks().lastRow, 3);
}

TEST_F(BlockRotation, EverySegmentDirectionTurnsAsTheCellsDo) {
  // A block of 5 x 5 with one segment of each kind from its middle cell (2, 2); after each turn
  // the segment must join the turned places of its two cells.
  struct Seg {
    int flag, dc, dr;
  };
  // Flag 1 runs down, 2 right, 4 right and down, 8 right and up. No flag runs left or straight up,
  // so a turn that reverses a segment must store it on its other cell.
  const Seg kSegs[] = {{1, 0, 1}, {2, 1, 0}, {4, 1, 1}, {8, 1, -1}};
  for (int turn = 1; turn <= 3; ++turn)
    for (const Seg& s : kSegs) {
      for (uint32_t* p : Blocks().rotationPlanes.plane) memset(p, 0, kPlaneBytes);
      From(3, 2, 2) = static_cast<uint32_t>(s.flag);
      Turn(turn, 4, 4);
      // The expected place of column k, row i, worked out independently of the code under test.
      // The 4 is the last index of both columns and rows, so this holds only for a square block of
      // 5 x 5.
      auto turned = [turn](int k, int i) {
        return turn == 1 ? std::pair<int, int>{i, 4 - k}
                         : turn == 2 ? std::pair<int, int>{4 - k, 4 - i} : std::pair<int, int>{4 - i, k};
      };
      const auto a = turned(2, 2), b = turned(2 + s.dc, 2 + s.dr);
      // The stored form: the left end (the upper one for a vertical segment).
      auto lower = a.first < b.first || (a.first == b.first && a.second < b.second) ? a : b;
      auto other = lower == a ? b : a;
      const int dc = other.first - lower.first, dr = other.second - lower.second;
      // Reads the flag back from the step between the ends. Flag 8 after turn 1: (2, 2) stays and
      // (3, 1) goes to (1, 1), so the step from (1, 1) is (1, 1) and the flag becomes 4.
      const int flag = dc == 0 ? 1 : dr == 0 ? 2 : dr > 0 ? 4 : 8;
      EXPECT_EQ(Flags(), (std::vector<std::vector<int>>{{lower.first, lower.second, flag}}))
          << "turn " << turn << ", flag " << s.flag;
    }
}

TEST_F(BlockRotation, BusWiresTurnWithTheirDirection) {
  for (int turn : {1, 2}) {
    for (uint32_t* p : Blocks().rotationPlanes.plane) memset(p, 0, kPlaneBytes);
    // Bit 4 marks the bus wire, bit 7 is its vertical flag (clear here), and bits 8 to 15 hold the
    // number, which must come through the turn unchanged.
    for (int c = 0; c < 3; ++c) From(3, c, 1) = 2 | (1u << 4) | (6u << 8);  // horizontal bus wire 5
    Turn(turn, 3, 2);
    int vertical = 0, horizontal = 0;
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if (Kieg(c, r) & (1u << 4)) {
          EXPECT_EQ((Kieg(c, r) >> 8) & 0xFF, 6u);
          (Kieg(c, r) & (1u << 7) ? vertical : horizontal)++;
        }
    if (turn == 1) EXPECT_EQ(vertical, 3) << "a quarter turn makes it vertical";
    else EXPECT_EQ(horizontal, 3) << "a half turn keeps it horizontal";
  }
}

TEST_F(BlockRotation, ElementRotationsAndTerminalOrientations) {
  struct Case {
    int turn, part, rotation, expected;
    const char* why;
  };
  // An ordinary part adds the turn to its rotation modulo 4: 3 + 1 gives 0, 1 + 2 gives 3. Part
  // 252 only swaps 0 and 1 on odd turns, and part 254 ignores the turn.
  const Case kCases[] = {
      {1, 252, 1, 0, "a cable mark standing lies after a quarter turn"},
      {3, 252, 0, 1, "and stands up again"},
      {2, 252, 1, 1, "a half turn keeps it"},
      {1, 254, 3, 3, "a place sign at rotation 3 keeps it"},
      {1, 5, 3, 0, "a symbol part turns with the block"},
      {2, 5, 1, 3, ""},
  };
  for (const Case& c : kCases) {
    for (uint32_t* p : Blocks().rotationPlanes.plane) memset(p, 0, kPlaneBytes);
    // The rotation is stored from bit 18 up. With a block of one cell the place cannot change, so
    // only the cell's contents are tested.
    From(0, 0, 0) = 1u | (1u << 17) | (static_cast<uint32_t>(c.rotation) << 18);
    From(1, 0, 0) = static_cast<uint32_t>(c.part) << 1;
    Turn(c.turn, 0, 0);
    EXPECT_EQ(CellRotation(0, 0), c.expected) << c.why;
  }
  // Terminals: vertical flag (LOG_Leir bit 24) and text placement (bits 25-27).
  struct Terminal {
    int turn;
    bool vertical;
    uint32_t placement;
    bool newVertical;
    uint32_t newPlacement;
    const char* why;
  };
  // The names carry the placement as the messages count it; the stored codes are 3, 1 and 5 for
  // placements 1, 2 and 3.
  const uint32_t p1 = 3u << 25, p2 = 1u << 25, p3 = 5u << 25;
  const Terminal kTerminals[] = {
      {1, true, p1, false, p3, "vertical with placement 1 becomes horizontal with 3"},
      {1, false, p2, true, p2, "horizontal keeps its placement and stands up"},
      {2, true, p3, true, p1, "a half turn exchanges 1 and 3"},
      {3, false, p3, true, p1, "horizontal with 3 stands up with 1"},
  };
  for (const Terminal& t : kTerminals) {
    for (uint32_t* p : Blocks().rotationPlanes.plane) memset(p, 0, kPlaneBytes);
    From(0, 0, 0) = 1u << 16;
    From(1, 0, 0) = (t.vertical ? 1u << 24 : 0u) | t.placement;
    Turn(t.turn, 0, 0);
    EXPECT_EQ((Leir(0, 0) >> 24) & 1, t.newVertical ? 1u : 0u) << t.why;
    // The bits are compared in place, without a shift, because the expected placements are already
    // shifted to bit 25.
    EXPECT_EQ(Leir(0, 0) & (7u << 25), t.newPlacement) << t.why;
  }
}

TEST_F(BlockRotation, AQuarterTurnNeedsTheLastColumnToFitAsALastRow) {
  // The grid's last cell is (79, 49). A quarter turn makes the last column the last row, so 49 is
  // the highest that fits and 50 is one too many. Turns 0 and 2 keep the sides, so a full sheet
  // fits.
  EXPECT_EQ(BlockRotationFits(1, 49, 10), 1);
  EXPECT_EQ(BlockRotationFits(3, 50, 10), 0);
  EXPECT_EQ(BlockRotationFits(2, 79, 49), 1);
  EXPECT_EQ(BlockRotationFits(0, 79, 49), 1);
}

}  // namespace
