// Entering and removing wire segments: what they do to the cells they pass (cable marks,
// connections, symbols, two-cell terminals, bus-wire references) and the bus-wire bookkeeping of
// the direction flags.
#include "wire_fixture.h"

#include "wires/wire_services.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

// The connection name texts the segment engine asked for: (column, row, what) with what 'd'
// drawn, 'e' erased, 'x' the text record deleted.
std::vector<std::vector<int>>& TextCalls() {
  static std::vector<std::vector<int>> calls;
  return calls;
}

class WireSegments : public WireFixture {
 protected:
  void SetUp() override {
    WireFixture::SetUp();
    TextCalls().clear();
    saved = WireCommandServices();
    WireCommandServices().drawCellConnectTexts = [](int c, int r, int flags, int) {
      TextCalls().push_back({c, r, flags == kConnectTextsErase ? 'e' : 'd'});
    };
    WireCommandServices().findConnectTextRecordAtCell = [](int c, int r, int, int del) {
      if (del) TextCalls().push_back({c, r, 'x'});
      return 1;
    };
    RememberedCableMark() = CableMarkMemory();
  }
  void TearDown() override {
    WireCommandServices() = saved;
    WireFixture::TearDown();
  }
  // Bits 1 (right) of the row's cells from..to.
  std::vector<int> RightBits(int row, int from, int to) {
    std::vector<int> out;
    for (int c = from; c <= to; ++c) out.push_back((Kieg(c, row) & kWireRight) ? 1 : 0);
    return out;
  }
  WireServices saved{};
};

TEST_F(WireSegments, AWireOverACableMarkRemembersOnlyAPlainMark) {
  // A part-252 mark: cable 12, core 100, letter index 3, field 5, rotation 1, cable and core
  // entered; its leader length in LOG_Kieg bits 18-28.
  Element(12, 20, kPartCableMark);
  Halo(12, 20) |= 1u << 18;
  Wire(12, 20) = 0x5u | (3u << 3) | (36u << 9) | (12u << 15) | (5u << 25);
  Kieg(12, 20) = (1u << 16) | (40u << 18);
  Element(32, 20, kPartDeviceCableMark, 9);
  Wire(32, 20) = 12u << 15;

  EXPECT_EQ(DrawHorizontalWireSegment(0, 10, 14, 20, 1, 0, 0, 1), 0);
  EXPECT_EQ(Halo(12, 20) & 1u, 0u) << "the mark has left the cell";
  EXPECT_EQ(Leir(12, 20), 0u);
  EXPECT_EQ(Wire(12, 20), 0u);
  EXPECT_EQ(Kieg(12, 20) & ~(1u << 16), static_cast<uint32_t>(kWireRight)) << "the mark's leader and field bits are gone";
  const CableMarkMemory m = RememberedCableMark();
  EXPECT_EQ(m.valid, 1);
  EXPECT_EQ(m.flags, 5);
  EXPECT_EQ(m.cable, 12);
  EXPECT_EQ(m.core, 100);
  EXPECT_EQ(m.letterIndex, 3);
  EXPECT_EQ(m.field, 5);
  EXPECT_EQ(m.rotation, 1);
  EXPECT_EQ(host->logical_page_state, 2);

  RememberedCableMark() = CableMarkMemory();
  EXPECT_EQ(DrawHorizontalWireSegment(0, 30, 34, 20, 1, 0, 0, 1), 0);
  EXPECT_EQ(Halo(32, 20) & 1u, 0u) << "a device cable mark leaves the cell too";
  EXPECT_EQ(RememberedCableMark().valid, 0) << "but its data are not remembered";
}

TEST_F(WireSegments, AWireOverAPageConnectionTakesItAwayUnlessAskedToLeaveIt) {
  struct Case {
    int column;  // of the connection on the wire from column 10 to 14
    int enterFlag;
    bool stays;
    const char* why;
  };
  const Case kCases[] = {
      {12, 1, false, "a connection on the wire"},
      {14, 1, false, "a connection at the wire's end"},
      {12, 2, true, "enter flag 2 leaves connections alone"},
      {14, 2, true, "at the end too"},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.why);
    for (auto& p : planes) p.assign(kGridCells, 0);
    TextCalls().clear();
    Element(k.column, 20, kPartPageConnection);
    Kieg(k.column, 20) = (1u << 30) | (1u << 29) | (1u << 31);  // named field connection, field bit 7
    Wire(k.column, 20) = 7u | (3u << 7);
    DrawHorizontalWireSegment(0, 10, 14, 20, k.enterFlag, 0, 0, 1);
    if (k.stays) {
      EXPECT_EQ(Halo(k.column, 20) & 1u, 1u);
      EXPECT_EQ(Wire(k.column, 20), 7u | (3u << 7));
      EXPECT_TRUE(TextCalls().empty());
    } else {
      EXPECT_EQ(Halo(k.column, 20) & 1u, 0u);
      EXPECT_EQ(Leir(k.column, 20), 0u);
      EXPECT_EQ(Wire(k.column, 20), 0u);
      EXPECT_EQ(Kieg(k.column, 20) & 0xFFFE0000u, 0u);
      EXPECT_EQ(TextCalls(), (std::vector<std::vector<int>>{{k.column, 20, 'e'}, {k.column, 20, 'x'}}));
    }
    EXPECT_EQ(RightBits(20, 10, 14), (std::vector<int>{1, 1, 1, 1, 0}));
  }
}

TEST_F(WireSegments, ASegmentStopsAtASymbolWithTheCellsBeforeItEntered) {
  for (int c = 15; c <= 17; ++c) Element(c, 20, 2, 30);
  EXPECT_EQ(DrawHorizontalWireSegment(3, 10, 20, 20, 1, 0, 0, 1), kSegmentIntoSymbol);
  EXPECT_EQ(RightBits(20, 10, 16), (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));

  // A segment that starts inside the symbol enters nothing.
  for (auto& p : planes) p.assign(kGridCells, 0);
  for (int c = 15; c <= 17; ++c) Element(c, 20, 2, 30);
  EXPECT_EQ(DrawHorizontalWireSegment(3, 15, 20, 20, 1, 0, 0, 1), kSegmentIntoSymbol);
  EXPECT_EQ(RightBits(20, 15, 20), (std::vector<int>(6, 0)));
}

TEST_F(WireSegments, AWireThroughATwoCellTerminalStopsShortOfBothCells) {
  // A vertical pair at rows 10 and 11 of column 40: the wire from row 5 to row 15 is entered
  // above and below it, not between its cells, and drawn as two lines 0.75 short of them.
  Terminal(40, 10);
  Terminal(40, 11);
  Leir(40, 10) |= (1u << 29) | (1u << 30);
  Leir(40, 11) |= 1u << 29;
  EXPECT_EQ(DrawVerticalWireSegment(3, 40, 5, 15, 1, 0, 0, 1), 0);
  for (int r = 5; r < 15; ++r) EXPECT_EQ((Kieg(40, r) & kWireDown) != 0, r != 10) << "row " << r;
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{200, 220, 200, 195 + 0.75}, {200, 190 - 0.75, 200, 170}}));
}

TEST_F(WireSegments, AVerticalBusThroughAHorizontalBusCutsIt) {
  // A horizontal bus (bus wire 5) along row 10 from column 3 to 7, its label on (4, 10).
  for (int c = 3; c < 7; ++c) {
    Lay(c, 10, 2);
    Bus(c, 10, false, 5);
  }
  Element(4, 10, kPartBusWireLabel);
  EXPECT_EQ(DrawVerticalWireSegment(0, 5, 9, 11, 1, 16, 8, 1), 0);
  EXPECT_EQ(Kieg(5, 10) & 0xFFFFu, kWireDown | (1u << 4) | (1u << 7) | (8u << 8))
      << "a vertical bus cell of bus wire 8, its horizontal segment to the right gone";
  EXPECT_EQ(Kieg(4, 10) & 0xFFFFu, 0u) << "the segment from the left neighbour and its bus are gone";
  EXPECT_EQ(Halo(4, 10) & 1u, 0u) << "with the label lying there";
  EXPECT_EQ(Kieg(3, 10) & 0xFFFFu, kWireRight | (1u << 4) | (5u << 8)) << "the rest of the bus stays";
  EXPECT_EQ(Kieg(5, 9) & 0xFFFFu, kWireDown | (1u << 4) | (1u << 7) | (8u << 8));
}

TEST_F(WireSegments, RemovingADirectionKeepsABusThatGoesOnTheOtherWay) {
  struct Case {
    uint32_t kieg;
    int direction;
    uint32_t left;
    const char* why;
  };
  const uint32_t vertical = kWireDown | (1u << 4) | (1u << 7) | (5u << 8);
  const uint32_t horizontal = kWireRight | (1u << 4) | (5u << 8);
  const Case kCases[] = {
      {vertical | kWireRight, 2, vertical, "a vertical bus goes on down: its number stays"},
      {horizontal, 2, 0, "the horizontal bus ends: flag and number go"},
      {horizontal | kWireDown, 1, horizontal, "a horizontal bus goes on right"},
      {vertical, 1, 0, "the vertical bus ends: flag, direction bit and number go"},
  };
  for (const Case& k : kCases) {
    Kieg(50, 30) = k.kieg;
    SetCellWireDirection(30, 50, 0, k.direction, 0, 0);
    EXPECT_EQ(Kieg(50, 30), k.left) << k.why;
  }
  Kieg(50, 30) = horizontal;
  SetCellWireDirection(30, 50, 0, 2, 0, -1);
  EXPECT_EQ(Kieg(50, 30), horizontal & ~static_cast<uint32_t>(kWireRight)) << "add flag below 0: the bit alone";
}

TEST_F(WireSegments, RemovingABusSegmentClearsTheReferenceTargetsAtItsEnds) {
  for (int c = 10; c < 13; ++c) {
    Lay(c, 30, 2);
    Bus(c, 30, false, 3);
  }
  Wire(10, 30) = (4u << 7) | (20u << 16);  // start reference: page 4, column 20
  Wire(13, 30) = (6u << 7) | (35u << 16);  // end reference on the plain cell after the run
  DrawHorizontalWireSegment(0, 10, 13, 30, 1, 16, 3, 0);
  EXPECT_EQ(Wire(10, 30), 0u);
  EXPECT_EQ(Wire(13, 30), 0u);
  EXPECT_EQ(RightBits(30, 10, 13), (std::vector<int>(4, 0)));
  EXPECT_EQ(Kieg(11, 30), 0u) << "the bus is taken off with its segments";
}

TEST_F(WireSegments, ADiagonalStepStopsShortOfTypedConnectionPoints) {
  Terminal(20, 20);
  Junction(21, 21);  // a junction has no marker type: the line reaches it
  EXPECT_EQ(DrawDiagonalWireStep(3, 20, 20, 4, 1, 0, 0, 1), 0);
  EXPECT_EQ(Kieg(20, 20) & 0xFu, static_cast<uint32_t>(kWireDownRight));
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{100.75, 145 - 0.75, 105, 140}}));
  // The segment engine takes a diagonal from the two buffer points.
  drawcore::ClearDisplayList();
  WirePoints().points[0] = DrawPoint{105, 140};
  WirePoints().points[1] = DrawPoint{110, 145};
  WirePoints().count = 2;
  DrawWireSegment(3, 1, 1, 0, 0, 1);
  EXPECT_EQ(Kieg(21, 21) & 0xFu, static_cast<uint32_t>(kWireUpRight));
}

}  // namespace
}  // namespace schemoratest
