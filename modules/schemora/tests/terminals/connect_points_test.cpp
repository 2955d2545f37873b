// Connection points placed at cells, and the kind a wire end gets.
#include <gtest/gtest.h>

#include <drawcore/testing.h>
#include <standin/call_log.h>

#include <testsupport/sheet_fixture.h>

#include "common/project/plan_data_segments.h"
#include "terminals/connect_points.h"

namespace {

using schemora::ChooseTerminalKindForWire;
using schemora::PlaceConnectPointAtCell;

// The tests place points with a type, a strip index and an option word, then compare the cell's
// words bit by bit: Halo, Leir, Wire and Kieg. Placing returns 2 when the cell was written and -1
// when it was refused; a beep in the call log accompanies the refusals on occupied cells and some
// placings that were changed on the way. The setup clears that log and gives strip entry 0 a
// symbol style, without which a two-cell terminal can't be formed. The later tests cover the kind
// chosen for a wire end, the link numbers in Wire and the walk over the terminals.
class TerminalCells : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    standin::ClearCallLog();
    SymbolStyleData symbol{0, 1, {0, 0, 0}, 5.0, 5.0};
    memcpy(common::PlanData().strips.first_styles[0].bytes, &symbol, sizeof symbol);
    common::PlanData().strips.order[0] = 1;
  }
  int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }
};

TEST_F(TerminalCells, ATerminalIsWrittenWithItsOptionsAndConstructionState) {
  // Designation shown, on the other side, direction code 2, construction state 4, strip index 3.
  const uint32_t options = 1u | 2u | (2u << 2) | (4u << 5);
  // Type 4 goes to Leir from bit 3 and strip index 3 to bits 18 and 19; the whole word is
  // 0x030C0024. Construction state 4 goes to another word, as bit 31 of Wire.
  EXPECT_EQ(PlaceConnectPointAtCell(4, 3, options, 10, 20), 2);
  EXPECT_EQ(Halo(10, 20) & (1u << 16), 1u << 16);
  EXPECT_EQ(Leir(10, 20), (4u << 3) | (3u << 18) | (1u << 2) | (1u << 24) | (1u << 25));
  EXPECT_EQ(Wire(10, 20), 1u << 31);
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(TerminalCells, PlacingIsRefusedOnASymbolAndInAPlaceArea) {
  Halo(10, 20) = 1u;
  // Bit 0 of Halo marks a symbol's cell and bit 1 a place area; either one alone is enough for the
  // refusal.
  Halo(11, 20) = 1u << 1;
  EXPECT_EQ(PlaceConnectPointAtCell(0, 0, 0, 10, 20), -1);
  EXPECT_EQ(PlaceConnectPointAtCell(0, 0, 0, 11, 20), -1);
  EXPECT_EQ(Beeps(), 2);
  // A refused placing leaves the cell's word as it was.
  EXPECT_EQ(Halo(10, 20), 1u);
}

TEST_F(TerminalCells, AScrewPointOffABusWireBecomesAJunction) {
  // The call still returns 2, so the caller learns of the changed type only from the cell: the
  // type field, bits 3 to 7 of Leir, holds 0 instead of 1.
  EXPECT_EQ(PlaceConnectPointAtCell(1, 0, 0, 10, 20), 2);
  EXPECT_EQ((Leir(10, 20) >> 3) & 0x1Fu, 0u);
  EXPECT_EQ(Beeps(), 1);
  // Bit 4 of Kieg makes the cell part of a bus wire, and there the screw point keeps its type 1.
  Kieg(12, 20) = 1u << 4;
  EXPECT_EQ(PlaceConnectPointAtCell(1, 0, 0, 12, 20), 2);
  EXPECT_EQ((Leir(12, 20) >> 3) & 0x1Fu, 1u);
}

TEST_F(TerminalCells, AnAssignedTerminalNumberStaysWhenTheCellIsPlacedAgain) {
  Halo(10, 20) = 1u << 16;
  // The cell starts with type 2, terminal number 17 from bit 8 up, and bit 0 set. Placing type 3
  // replaces the type only: 0x1111 becomes 0x1119.
  Leir(10, 20) = (2u << 3) | (17u << 8) | 1u;
  Wire(10, 20) = 5u;  // a rail: reset by the new placing
  EXPECT_EQ(PlaceConnectPointAtCell(3, 0, 0, 10, 20), 2);
  EXPECT_EQ(Leir(10, 20), (3u << 3) | (17u << 8) | 1u);
  EXPECT_EQ(Wire(10, 20), 0u);
}

TEST_F(TerminalCells, ATwoCellTerminalClaimsItsPartnerAndTakesTheWireBetweenThem) {
  // Bit 1 of Kieg is the wire from this cell to its right neighbour, which the terminal itself
  // will cover; the check below expects it removed.
  Kieg(10, 20) = 2u;
  const uint32_t options = schemora::kOptionTwoCell | schemora::kOptionTwoCellHorizontal;
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, options, 10, 20), 2);
  // Bit 29 marks both cells of the pair. Bit 30 is set only in the cell that was placed, which
  // tells it from its partner.
  EXPECT_EQ(Leir(10, 20) & ((1u << 29) | (1u << 30)), (1u << 29) | (1u << 30));
  EXPECT_EQ(Leir(11, 20) & ((1u << 29) | (1u << 30)), 1u << 29);
  EXPECT_EQ(Halo(11, 20) & ((1u << 16) | (1u << 18)), (1u << 16) | (1u << 18));
  EXPECT_EQ(Kieg(10, 20) & 2u, 0u);
  // The same pair again is accepted; another partner for a paired cell is refused.
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, options, 10, 20), 2);
  // Without the horizontal option the partner would be a different cell, so the existing pair
  // blocks the placing.
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, schemora::kOptionTwoCell, 10, 20), -1);
}

TEST_F(TerminalCells, ATwoCellTerminalAtTheGridEdgeIsPlacedAsOneCell) {
  const uint32_t options = schemora::kOptionTwoCell | schemora::kOptionTwoCellHorizontal;
  // Column 79 is the last one, so the partner would fall on column 80. The placing goes through
  // without the pair bit and beeps once.
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, options, 79, 20), 2);
  EXPECT_EQ(Leir(79, 20) & (1u << 29), 0u);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(TerminalCells, AWireEndTakesTheRememberedKindOfItsCell) {
  const int field = settings.current_field;
  // The remembered value is one above the type: 3 gives type 2, and 2 gives type 1. The field
  // number counts from 1, hence field - 1 as the index.
  settings.per_field_slot_kind[1][field - 1] = 3;  // ordinary ends: a terminal of entry 0
  settings.terminal_slot_strip[1] = 2;
  settings.wire_end_terminal_options = 0x21;
  settings.per_field_slot_kind[2][field - 1] = 2;  // bus-wire ends: a screw point
  int type = 0, strip = 0;
  uint32_t options = 0;
  EXPECT_EQ(ChooseTerminalKindForWire(&type, &strip, &options, 10, 20), 1);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(strip, 2);
  EXPECT_EQ(options, 0x21u);
  // With bit 4 of Kieg set the cell lies on a bus wire, so the choice comes from row 2 of the
  // remembered kinds instead of row 1.
  Kieg(12, 20) = 1u << 4;
  EXPECT_EQ(ChooseTerminalKindForWire(&type, &strip, &options, 12, 20), 1);
  EXPECT_EQ(type, 1) << "a bus-wire cell";
}

TEST_F(TerminalCells, ARememberedScrewPointForOrdinaryEndsIsForgotten) {
  const int field = settings.current_field;
  settings.per_field_slot_kind[1][field - 1] = 2;
  // The outputs start at 5, so the checks show that each one is overwritten even when the answer
  // is 0.
  int type = 5, strip = 5;
  uint32_t options = 5;
  EXPECT_EQ(ChooseTerminalKindForWire(&type, &strip, &options, 10, 20), 0);
  EXPECT_EQ(type, -1);
  EXPECT_EQ(strip, 0);
  EXPECT_EQ(options, 0u);
  // A screw point can't stand on an ordinary wire end, so the remembered value is set to 0 and the
  // settings are marked changed.
  EXPECT_EQ(settings.per_field_slot_kind[1][field - 1], 0);
  EXPECT_EQ(settings.change_marker, 1);
}

// The cell words of the placing cases the other terminal Parts rely on.
TEST_F(TerminalCells, TheCellWordsOfAPlacedPointFollowTheOptionWord) {
  // Option bit 0 alone gives Leir 0x14: type 2 shifted to bit 3 is 0x10, and the shown designation
  // adds bit 2.
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, 0x1, 10, 9), 2);
  EXPECT_EQ(Halo(10, 9), 0x10000u);
  EXPECT_EQ(Leir(10, 9), 0x14u);
  EXPECT_EQ(host->logical_page_state, 2);
  // Shown, other side, direction 3, construction state 2, strip index 3.
  EXPECT_EQ(PlaceConnectPointAtCell(2, 3, 0x4F, 11, 9), 2);
  // 0x0B0C0014 is the 0x14 from above, strip index 3 as 0x0C0000, and bits 24, 25 and 27 for side
  // and direction. Construction state 2 sets bit 29 of Wire, where state 4 sets bit 31.
  EXPECT_EQ(Leir(11, 9), 0x0B0C0014u);
  EXPECT_EQ(Wire(11, 9), 0x20000000u);
}

TEST_F(TerminalCells, ATwoCellOptionWithoutAUsableSymbolPlacesOneCellSilently) {
  const uint32_t options = schemora::kOptionTwoCell | schemora::kOptionTwoCellHorizontal;
  // Type 3 belongs to entry 1, just as type 2 belongs to entry 0. The setup gave a style only to
  // the first, so no pair can be formed here. Unlike at the grid's edge, there is no beep.
  common::PlanData().strips.order[1] = 2;  // entry 1 has no symbol
  EXPECT_EQ(PlaceConnectPointAtCell(3, 0, options, 10, 9), 2);
  EXPECT_EQ(Leir(10, 9) & (3u << 29), 0u);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(TerminalCells, TheLinkSettersWriteTheirSideFieldsOnly) {
  using schemora::SetCellJumperNumber;
  using schemora::SetCellRailNumber;
  Wire(10, 9) = 1u << 31;  // construction state 4 stays
  const struct {
    // Both setters have the same signature, so one table can drive them. The cases build on each
    // other: each expected word still holds the numbers written by the cases before it.
    void (*set)(int, int, int, int);
    int side, number;
    uint32_t expected;
    const char* why;
  } cases[] = {
      {SetCellJumperNumber, 0, 130, (2u << 7) | (1u << 31), "130 & 0x7f = 2 in bits 7-13"},
      {SetCellJumperNumber, 0, 0, 1u << 31, "0 clears the field"},
      {SetCellJumperNumber, 1, 63, (63u << 21) | (1u << 31), "second side: bits 21-27"},
      {SetCellRailNumber, 0, 5, (63u << 21) | 5u | (1u << 31), "first-side rail: bits 0-6"},
      {SetCellRailNumber, 1, 9, (63u << 21) | 5u | (9u << 14) | (1u << 31), "second-side rail: bits 14-20"},
      {SetCellRailNumber, 1, -3, (63u << 21) | 5u | (1u << 31), "a number below 1 clears"},
  };
  for (const auto& c : cases) {
    // Put to -1 before each call, so the 2 below proves that this call marked the page, even when
    // it only cleared a field.
    host->logical_page_state = -1;
    c.set(c.side, 10, 9, c.number);
    EXPECT_EQ(Wire(10, 9), c.expected) << c.why;
    EXPECT_EQ(host->logical_page_state, 2) << c.why;
  }
}

// A visit with consistent arguments counts 1 and a wrong one 100, so a bad row offset can't hide
// in the total. Cell (6, 7), for example, has to arrive with 560.
int CountVisit(int column, int row, int rowTimes80) { return rowTimes80 == row * 80 && column >= 0 ? 1 : 100; }

TEST_F(TerminalCells, OnlyTerminalsAreVisited) {
  EXPECT_EQ(PlaceConnectPointAtCell(0, 0, 0, 3, 3), 2);
  Kieg(4, 4) = 1u << 4;
  EXPECT_EQ(PlaceConnectPointAtCell(1, 0, 0, 4, 4), 2);
  EXPECT_EQ(schemora::ForEachTerminalCell(CountVisit), 0) << "junction and screw points";
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, 0, 5, 5), 2);
  EXPECT_EQ(PlaceConnectPointAtCell(2, 0, 0, 6, 7), 2);
  // Bit 16 is set as for a placed point, but bit 0 makes it a symbol's cell, so the walk passes it
  // over and the count stays at 2.
  Halo(7, 7) = (1u << 16) | 1u;  // a symbol's connection cell
  EXPECT_EQ(schemora::ForEachTerminalCell(CountVisit), 2);
}

}  // namespace
