// The wire connection command on a sheet: snapping, the wire written into the grid with its ends,
// the open end, the input rules, and the cable mode pass.
#include <gtest/gtest.h>

#include "common/project/plan_data_segments.h"
#include "libs/sheet/potential_seam.h"
#include "terminals/connect_points.h"
#include "wire_command_fixture.h"
#include "wires/cable_marks.h"
#include "wires/wire_connection.h"

namespace {

using schemoratest::WireCommandFixture;

// Drives the wire connection command with queued clicks and keys and reads the outcome from the
// grid planes. A test first lays something a wire may start from, starts the command and gives its
// points. An end on a terminal or a wire finishes the wire at once, while an end on a free cell
// needs that cell given twice. A committed or refused wire leaves the command running with no
// points. The cable mode tests add two place areas and look for the marks and terminals that the
// finished wire brings with it.
class WireConnection : public WireCommandFixture {
 protected:
  int RecordCount() {
    int n = 0;
    // The walk goes on from the current record, so without the rewind a count would depend on what
    // ran before.
    rewind_record();
    while (next_record(DC_WALK_ALL, 1)) ++n;
    return n;
  }
  int PointCount() { return schemora::WireConnection().line.count; }
};

TEST(WireSnapping, APointFollowsTheLongerOffsetOrTakesOneDiagonalCell) {
  struct Case {
    double dx, dy, ex, ey;
    const char* why;
  };
  const Case cases[] = {
      {7, 3, 7, 0, "more across than up: horizontal"},
      {3, -7, 0, -7, "more up than across: vertical"},
      {-4, 4, -5, 5, "equal offsets: one diagonal cell"},
      {10, -10, 5, -5, "a longer diagonal is still one cell"},
      {0, 0, 0, 0, "the same point stays"},
  };
  // The start lies on a grid point and the offsets are whole numbers, so the results can be
  // compared exactly: (-4, 4) goes from (46, 104) to (45, 105).
  const double x0 = 50, y0 = 100;
  for (const Case& c : cases) {
    double x = x0 + c.dx, y = y0 + c.dy;
    schemora::SnapWirePoint(x0, y0, &x, &y);
    EXPECT_EQ(x, x0 + c.ex) << c.why;
    EXPECT_EQ(y, y0 + c.ey) << c.why;
  }
}

TEST_F(WireConnection, AWireFinishedOnAFreeCellEndsInAPageConnection) {
  Junction(10, 20);
  // Bit n - 1 stands for number n, so 0x07 takes 1, 2 and 3 and the open end gets 4.
  common::PlanData().numbers.taken[0] = 0x07;  // numbers 1 to 3 are taken
  schemora::StartWireConnection();
  Click(10, 20);
  Click(30, 20);
  EXPECT_EQ(Kieg(20, 20) & 2u, 0u) << "a corner only: nothing written yet";
  Click(30, 20);
  // A horizontal segment is kept in the cell at its left end, so the wire from column 10 to 30
  // marks columns 10 to 29 and leaves the end cell without a wire bit.
  for (int c = 10; c < 30; ++c) EXPECT_EQ(Kieg(c, 20) & 0xFu, 2u) << c;
  EXPECT_EQ(Kieg(30, 20) & 0xFu, 0u);
  // The mask also covers bit 16, the connection point bit, which has to stay clear here; the
  // rotation sits in bits 18 and 19.
  EXPECT_EQ(Halo(30, 20) & 0xF0001u, 1u | (1u << 17) | (1u << 18)) << "element, origin, rotation 1";
  EXPECT_EQ(Leir(30, 20) & 0x1FEu, 506u);
  EXPECT_EQ((Leir(30, 20) >> 9) & 0xFFFu, 4u) << "the first free device number";
  EXPECT_EQ(Wire(30, 20), 0u);
  EXPECT_EQ(host->logical_page_state, 2);
  EXPECT_EQ(RecordCount(), 0) << "the command writes no drawing record";
  EXPECT_EQ(DrawcoreIsCommandRunning(), 1) << "the command starts again for the next wire";
  EXPECT_EQ(PointCount(), 0);
}

TEST_F(WireConnection, TheOpenEndIsTurnedByTheLastSegment) {
  struct Case {
    int c, r;
    uint32_t rotation;
    const char* why;
  };
  const Case cases[] = {{10, 10, 2, "upwards"}, {10, 30, 0, "downwards"}, {25, 20, 1, "to the right"}};
  for (const Case& k : cases) {
    // The wire and open end of the pass before would otherwise still lie on the sheet.
    for (auto& p : planes) p.assign(kGridCells, 0);
    Junction(10, 20);
    schemora::StartWireConnection();
    Click(10, 20);
    Click(k.c, k.r);
    Click(k.c, k.r);
    EXPECT_EQ((Halo(k.c, k.r) >> 18) & 3u, k.rotation) << k.why;
    EXPECT_EQ(Leir(k.c, k.r) & 0x1FEu, 506u) << k.why;
    // The command has started again by itself after the commit, so it is ended before the next
    // pass starts it anew.
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
}

TEST_F(WireConnection, AFirstPointOnASymbolOrAnEmptyCellIsRefusedAndTheCommandStartsAgain) {
  Element(5, 5, 1, 3);
  schemora::StartWireConnection();
  Click(5, 5);
  Click(40, 40);
  EXPECT_EQ(Messages(), (std::vector<int>{381, 382}));
  EXPECT_EQ(DrawcoreIsCommandRunning(), 1);
  EXPECT_EQ(PointCount(), 0);
}

TEST_F(WireConnection, StepBackRestartsAOnePointWireAndEndsAnEmptyOne) {
  Junction(10, 20);
  schemora::StartWireConnection();
  Click(10, 20);
  ASSERT_EQ(PointCount(), 1);
  // Key 101 is the step back: with one point it drops the point and restarts, and with none it
  // ends the command.
  Key(101);
  EXPECT_EQ(PointCount(), 0);
  EXPECT_EQ(DrawcoreIsCommandRunning(), 1) << "restarted";
  Key(101);
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0) << "ended";
}

TEST_F(WireConnection, AfterTheFirstPointTheHostKnowsAWireIsBeingDrawn) {
  Junction(10, 20);
  host->menu_state_bits = 0;
  schemora::StartWireConnection();
  EXPECT_EQ(host->menu_state_bits & 0x80, 0x80);
  Click(10, 20);
  // Taken as unsigned because 0x80000000 is the sign bit of a 32-bit integer.
  const uint32_t bits = static_cast<uint32_t>(host->menu_state_bits);
  for (uint32_t b : {0x80u, 0x100u, 0x1000000u, 0x80000000u}) EXPECT_EQ(bits & b, b) << std::hex << b;
  EXPECT_EQ(host->running_command_id, 13022);
  EXPECT_NE(host->rubber_redraw_callback, nullptr) << "the pending wire is redrawn while points exist";
  EXPECT_EQ(DrawcoreToolbarPressed(13022), 1);
}

TEST_F(WireConnection, TheSixtyFourthPointBeepsAndTheWireIsCommittedWithSixtyThree) {
  Junction(0, 0);
  schemora::StartWireConnection();
  Click(0, 0);
  // A staircase of free cells: right, down, right, down ...
  int c = 0, r = 0;
  // 62 clicks, each one cell away and each turning the corner, follow the first point: 63 points
  // in all, ending at cell (31, 31).
  for (int i = 1; i < 63; ++i) {
    if (i % 2) ++c;
    else ++r;
    Click(c, r);
  }
  ASSERT_EQ(PointCount(), 63);
  EXPECT_EQ(Beeps(), 0);
  Click(c + 1, r);
  EXPECT_EQ(Beeps(), 1);
  int segments = 0;
  for (int rr = 0; rr < kGridRows; ++rr)
    for (int cc = 0; cc < kGridColumns; ++cc) segments += (Kieg(cc, rr) & 1u) + ((Kieg(cc, rr) >> 1) & 1u);
  EXPECT_EQ(segments, 62) << "the 63 points' segments, not the 64th";
  // The refused point at (32, 31) would have set the right-hand bit of this last cell.
  EXPECT_EQ(Kieg(c, r) & 2u, 0u);
  EXPECT_EQ(PointCount(), 0) << "committed and restarted";
}

TEST_F(WireConnection, AWireEndingOnAWireGetsTheRememberedJunctionThere) {
  Junction(10, 20);
  // The run starts at column 5 and goes ten cells to the right, so the new wire comes down onto
  // its middle at (10, 30) and needs no repeated click.
  LayRun(5, 30, 2, 10);
  settings.per_field_slot_kind[1][settings.current_field - 1] = 1;  // a junction point (type 0)
  schemora::StartWireConnection();
  Click(10, 20);
  Click(10, 30);
  EXPECT_EQ(settings.terminal_slot_kind[1], 1) << "the choice takes the field's kind";
  EXPECT_EQ(Halo(10, 30) & (1u << 16), 1u << 16);
  EXPECT_EQ((Leir(10, 30) >> 3) & 0x1Fu, 0u);
  for (int r = 20; r < 30; ++r) EXPECT_EQ(Kieg(10, r) & 1u, 1u) << r;
}

TEST_F(WireConnection, WithoutARememberedKindAWireEndOnAWireWritesNothing) {
  Junction(10, 20);
  LayRun(5, 30, 2, 10);
  // The end on the wire asks what to place (the terminal choice, whose box this fixture's module
  // has no resources for: it ends as a cancel does; the terminal tests answer the box itself).
  schemora::StartWireConnection();
  Click(10, 20);
  Click(10, 30);
  EXPECT_EQ(Kieg(10, 20) & 1u, 0u) << "as after a cancel";
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0);
  for (const auto& m : drawcore::MessageLog()) EXPECT_NE(m.id, 32000) << "no \"not built yet\" report";
}

// Two terminals in two mounting places: the wire crosses the edge of each place area.
class CableMode : public WireConnection {
 protected:
  // The areas span columns 5 to 15 and 25 to 35 with a terminal inside each, so a wire along row
  // 20 from column 10 to 30 meets area edges at columns 15 and 25.
  void SetUp() override {
    WireConnection::SetUp();
    PlaceArea(1, 5, 15, 15, 25);
    PlaceArea(2, 25, 15, 35, 25);
    Terminal(10, 20);
    Terminal(30, 20);
  }
  void DrawWire() {
    schemora::StartWireConnection();
    Click(10, 20);
    Click(30, 20);
  }
};

TEST_F(CableMode, AWireBetweenTwoPlacesGetsOneCableMarkWhereItFirstMeetsAPlaceArea) {
  DrawWire();
  // Going right from (10, 20), the first edge cell is column 15; the edge at column 25 gets no
  // mark of its own.
  ASSERT_EQ(CableMarks(), (std::vector<std::pair<int, int>>{{15, 20}}));
  EXPECT_EQ(Halo(15, 20) & ((1u << 0) | (1u << 17)), (1u << 0) | (1u << 17));
  EXPECT_EQ(Wire(15, 20), 11u << 25) << "the field of place 1";
  EXPECT_EQ(schemora::LastCableModeMark().placed, 1);
  EXPECT_EQ(schemora::LastCableModeMark().placeA, 1);
  EXPECT_EQ(schemora::LastCableModeMark().placeB, 2);
  DrawWire();
  EXPECT_EQ(CableMarks().size(), 1u) << "a second wire over the same run gets none";
}

TEST_F(CableMode, IsOffWhenTheUserSettingSaysSo) {
  // Written before the command starts, so that the setting is there when the wire is finished. The
  // wire itself is still laid.
  SetUserIni("LogicalWireCable", "CableMode", "0");
  DrawWire();
  EXPECT_TRUE(CableMarks().empty());
  EXPECT_EQ(Kieg(20, 20) & 2u, 2u);
}

TEST_F(CableMode, AnEndInTheOpenGetsACableEndTerminalInsideItsPlace) {
  // Takes away the terminal laid by SetUp but leaves the cell's place number, so the wire ends in
  // the open inside place 2 and needs the repeated click.
  Halo(30, 20) &= ~(1u << 16);
  Leir(30, 20) = 0;
  common::PlanData().strips.order[0] = 1;
  common::PlanData().strips.function[0] = 2;  // a strip for cable ends
  schemora::StartWireConnection();
  Click(10, 20);
  Click(30, 20);
  Click(30, 20);
  EXPECT_EQ(CableMarks().size(), 1u);
  // Going back from the open end at column 30 towards the area's edge at column 25, the last cell
  // before the edge is column 26.
  EXPECT_EQ(Halo(26, 20) & (1u << 16), 1u << 16) << "the cell before the place area, seen from the open end";
  EXPECT_EQ((Leir(26, 20) >> 3) & 0x1Fu, 2u) << "a terminal of strip entry 0";
}

// A two-cell cable-end terminal whose partner would lie outside the grid becomes a one-cell one.
TEST_F(WireConnection, ACableEndTerminalNeverReachesOutsideTheGrid) {
  SymbolStyleData symbol{0, 1, {0, 0, 0}, 5.0, 5.0};
  memcpy(common::PlanData().strips.first_styles[0].bytes, &symbol, sizeof symbol);
  struct Case {
    int c, r, direction;
    bool twoCell;
    const char* why;
  };
  // The direction points from the terminal to its partner: 2 is right, -2 left and -1 up. Bit 29
  // of the Leir word tells whether the two-cell form was kept.
  const Case cases[] = {
      {0, 20, -2, false, "partner left of column 0"},
      {5, 0, -1, false, "partner above row 0"},
      {79, 20, 2, false, "partner right of column 79"},
      {5, 20, 2, true, "partner inside, to the right"},
  };
  for (const Case& k : cases) {
    for (auto& p : planes) p.assign(kGridCells, 0);
    schemora::PlaceCableEndTerminal(k.direction, 2, 0, schemora::kOptionTwoCell, k.c, k.r);
    EXPECT_EQ(Halo(k.c, k.r) & (1u << 16), 1u << 16) << k.why;
    EXPECT_EQ((Leir(k.c, k.r) & (1u << 29)) != 0, k.twoCell) << k.why;
    // In a grid stored row by row, column -1 of row 20 is the same cell as (79, 19), so a partner
    // written without a range check would show up there.
    EXPECT_EQ(Halo(79, 19) | Halo(79, 49) | Leir(79, 19), 0u) << k.why << ": nothing written off the grid";
  }
}

}  // namespace
