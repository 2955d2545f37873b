// The cells of the logical grid: geometry, the place and panel fields, terminals and their pairs,
// bus wires, cable marks and the connection kind of a cell.
#include <drawcore.h>

#include <testsupport/sheet_fixture.h>

namespace sheettest {
namespace {

using namespace sheet;

using GridCells = testsupport::SheetFixture;

TEST_F(GridCells, CellsAndPointsMeetOnTheFivePitch) {
  struct Case {
    double x, y;
    int column, row;
    const char* why;
  };
  // Column is x / 5 and row (245 - y) / 5, rounded to the nearest cell, so rows count down from y
  // 245. 2.4 / 5 = 0.48 stays in column 0, while 2.5 / 5 = 0.5 goes up to column 1. The point (-3,
  // 250) would round to cell (-1, -1) and is pulled back to (0, 0).
  const Case kPoints[] = {
      {0, 245, 0, 0, "reference point of the top left cell"},
      {395, 0, 79, 49, "reference point of the bottom right cell"},
      {397.4, -2.4, 79, 49, "beyond the last cell: clamped"},
      {-3, 250, 0, 0, "before the first cell: clamped"},
      {2.4, 242.6, 0, 0, "within half a pitch"},
      {2.5, 242.4, 1, 1, "half a pitch right and a little more than half down: the next cell both ways"},
  };
  for (const Case& c : kPoints) {
    int column = -1, row = -1;
    PointToCell(c.x, c.y, &column, &row);
    EXPECT_EQ(column, c.column) << c.why;
    EXPECT_EQ(row, c.row) << c.why;
  }
  double x = -1, y = -1;
  CellToPoint(0, 0, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 245);
  CellToPoint(79, 49, &x, &y);
  EXPECT_EQ(x, 395);
  EXPECT_EQ(y, 0);
}

TEST_F(GridCells, PlaceNumberFallsBackToPlaceOne) {
  GivePlaces(3);
  struct Case {
    uint32_t place;
    int expected;
    const char* why;
  };
  const Case kCases[] = {
      {0, 1, "no place stored"},
      {2, 2, "a place of the plan"},
      {3, 3, "the last place"},
      {4, 1, "above the place count"},
      {255, 1, "far above the place count"},
  };
  for (const Case& c : kCases) {
    // The Halo word holds the border flag in bit 1, the place in the eight bits from 2 and the
    // panel from bit 10. Place 255 fills bits 2 to 9 completely, and the panel must still read 9
    // beside it.
    Halo(5, 3) = (c.place << 2) | (9u << 10) | 2u;
    int border = 0, panel = 0;
    // The first argument is the index of the row's first cell, 3 * 80 = 240, and not the row
    // number; the column is added to it.
    EXPECT_EQ(GetCellPlaceNumber(3 * 80, 5, &border, &panel), c.expected) << c.why;
    EXPECT_NE(border, 0) << c.why;
    EXPECT_EQ(panel, 9) << c.why;
  }
  Halo(5, 3) = 2u << 2;
  EXPECT_EQ(GetCellPlaceField(5, 3), 12) << "the field of place 2's record";
}

TEST_F(GridCells, TerminalKeepsItsOwnPanelWherePlaceDataHasNone) {
  // Leir keeps the terminal's own panel one lower than its number, from bit 18, so a stored 4
  // reads as 5. Halo keeps the number itself, so 7 reads as 7.
  Leir(4, 4) = 4u << 18;
  EXPECT_EQ(GetCellPanelNumber(4, 4), 5);
  Halo(4, 4) = 7u << 10;
  EXPECT_EQ(GetCellPanelNumber(4, 4), 7) << "the place data's panel wins";
}

TEST_F(GridCells, CableMarkFieldAndCore) {
  Wire(6, 6) = 3u << 25;
  Kieg(6, 6) = 1u << 31;
  EXPECT_EQ(GetCellCableField(6, 6), 131);
  Wire(6, 6) = 0;
  Kieg(6, 6) = 0;
  EXPECT_EQ(GetCellCableField(6, 6), 7) << "a stored 0 is the current field";

  // Core 100 is 64 + 36: the low six bits go to Wire from bit 9, the 64 to bit 16 of Kieg. Writing
  // 5 afterwards has to clear that bit too, or the core would read back as 69.
  SetCellCableCore(6, 6, 100);
  EXPECT_EQ((Wire(6, 6) >> 9) & 0x3F, 36u);
  EXPECT_NE(Kieg(6, 6) & (1u << 16), 0u);
  EXPECT_EQ(GetCellCableCore(6, 6), 100);
  SetCellCableCore(6, 6, 5);
  EXPECT_EQ(Kieg(6, 6) & (1u << 16), 0u) << "a small core clears bit 6";
  EXPECT_EQ(GetCellCableCore(6, 6), 5);

  uint32_t word = 0xFFFFFFFFu;
  SetCableNumberBits(&word, 0x1234);  // only the low 10 bits are kept
  EXPECT_EQ(GetCableNumberBits(word), 0x234);
  EXPECT_EQ(word | (0x3FFu << 15), 0xFFFFFFFFu) << "the other bits stay";
}

// Bit 29 of Leir marks a paired cell, bit 30 with it the first of the two, and bit 18 of Halo
// makes the pair side by side. The partner's position is written even when it lies off the grid,
// so a caller has to check the result before using it as an index.
TEST_F(GridCells, PairPartners) {
  struct Case {
    int column, row;
    uint32_t leir, halo;
    int result, partnerColumn, partnerRow;
    const char* why;
  };
  const Case kCases[] = {
      {10, 49, 3u << 29, 0, 0, 10, 50, "first of a vertical pair in row 49: partner off the grid"},
      {10, 20, 3u << 29, 0, 1, 10, 21, "first of a vertical pair: the cell below"},
      {10, 20, 3u << 29, 1u << 18, 1, 11, 20, "first of a side-by-side pair: the cell to the right"},
      {79, 20, 3u << 29, 1u << 18, 0, 80, 20, "side by side in the last column"},
      {10, 20, 1u << 29, 0, 1, 10, 19, "second of a vertical pair: the cell above"},
      {0, 20, 1u << 29, 1u << 18, 0, -1, 20, "second of a side-by-side pair in column 0"},
      {10, 20, 0, 0, 0, 10, 20, "no pair: the cell itself"},
  };
  for (const Case& c : kCases) {
    Leir(c.column, c.row) = c.leir;
    Halo(c.column, c.row) = c.halo;
    int pc = -9, pr = -9;
    EXPECT_EQ(GetCellPairPartner(c.column, c.row, &pc, &pr), c.result) << c.why;
    EXPECT_EQ(pc, c.partnerColumn) << c.why;
    EXPECT_EQ(pr, c.partnerRow) << c.why;
    Leir(c.column, c.row) = 0;
    Halo(c.column, c.row) = 0;
  }
}

TEST_F(GridCells, ConnectionPointTypes) {
  EXPECT_EQ(GetCellConnectPointType(1, 1), 0) << "an empty cell reads as a junction";
  EXPECT_EQ(IsConnectPointCell(1, 1), 0);
  Halo(1, 1) = 1u << 16;
  EXPECT_EQ(IsConnectPointCell(1, 1), 1);
  // The type is stored from bit 3 of Leir. Type 5 means strip entry 3, two lower, since 0 and 1
  // are the junction and the screw point; the draw type is then looked up in that strip's
  // function.
  Leir(1, 1) = 5u << 3;  // terminal of strip entry 3
  EXPECT_EQ(GetCellConnectPointType(1, 1), 5);
  common::PlanData().strips.function[3] = 4;
  EXPECT_EQ(GetCellConnectDrawType(1, 1), 4) << "the strip's marker type";
  common::PlanData().strips.function[3] = 0;
  EXPECT_EQ(GetCellConnectDrawType(1, 1), 2) << "marker types start at 2";
  Leir(1, 1) = 1u << 3;
  EXPECT_EQ(GetCellConnectDrawType(1, 1), 1) << "a screw point stays";

  // Bit 0 of Halo marks an element cell. With it, the point in bit 16 belongs to the element and
  // gets type 100 instead of counting as a free connection point.
  Halo(2, 2) = 1u | (1u << 16);
  EXPECT_EQ(IsConnectPointCell(2, 2), 0) << "an element's own connection point";
  EXPECT_EQ(GetCellConnectPointType(2, 2), 100);
  Leir(2, 2) = 1u << 22;
  EXPECT_EQ(GetCellConnectDrawType(2, 2), -1) << "a box part";
  Leir(2, 2) = 0;
  DisplaySwitches().connectionPointsShown = false;
  EXPECT_EQ(GetCellConnectPointType(2, 2), -1) << "connection points not shown";
}

TEST_F(GridCells, TerminalTextsNumbersAndWireSlots) {
  char text[5];
  int16_t number = -1;
  // Term holds up to four characters, lowest byte first, hence five bytes of buffer with the
  // closing zero. A low byte of 16 marks a number instead: it is read from bit 16 up and the text
  // comes back empty.
  Term(3, 3) = 'X' | ('1' << 8) | ('2' << 16);
  GetCellTerminalText(3, 3, text, &number);
  EXPECT_STREQ(text, "X12");
  EXPECT_EQ(number, 0);
  Term(3, 3) = 16u | (321u << 16);
  GetCellTerminalText(3, 3, text, &number);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(number, 321);

  // Four wire numbers of seven bits each start at bits 0, 7, 14 and 21. A stored 0 reads as -1, so
  // 0 cannot serve as a wire number.
  Wire(3, 3) = 5u | (6u << 7) | (7u << 14) | (1u << 30);
  EXPECT_EQ(GetCellWireNumberA(3, 3), 5);
  EXPECT_EQ(GetCellWireNumberB(3, 3), 6);
  EXPECT_EQ(GetCellWireNumberC(3, 3), 7);
  EXPECT_EQ(GetCellWireNumberD(3, 3), -1) << "an empty slot";
  EXPECT_EQ(GetCellWireBit30(3, 3), 1);
  Wire(3, 3) = 2u << 28;
  EXPECT_EQ(GetCellWireKind(3, 3), 2);
  Wire(3, 3) = (1u << 31) | (3u << 28);
  EXPECT_EQ(GetCellWireKind(3, 3), 4) << "bit 31 is kind 4";
  Kieg(3, 3) = 1u << 6;
  Leir(3, 3) = 1u << 28;
  EXPECT_EQ(GetCellKiegBit6(3, 3), 64);
  EXPECT_NE(GetCellLeirBit28(3, 3), 0);
}

// The first argument is 1 for a vertical terminal and 0 for a horizontal one; 2 reports a stub and
// -1 none. A wire is stored in the cell it starts from, so the one entering (5, 5) from above is
// the down bit of (5, 4).
TEST_F(GridCells, WireStubOfATerminal) {
  EXPECT_EQ(GetCellWireStub(0, 80, 3), -1) << "off the grid";
  EXPECT_EQ(GetCellWireStub(1, 5, 5), -1);
  Kieg(5, 4) = kWireDown;
  EXPECT_EQ(GetCellWireStub(1, 5, 5), 2) << "vertical: a wire comes down from above";
  EXPECT_EQ(GetCellWireStub(1, 5, 0), -1) << "row 0 has no cell above";
  Kieg(6, 6) = kWireDown;
  EXPECT_EQ(GetCellWireStub(1, 6, 6), -1) << "its own wire down counts only with both sides";
  Leir(6, 6) = 1u << 2;
  EXPECT_EQ(GetCellWireStub(1, 6, 6), 2);

  Kieg(8, 8) = 16;
  EXPECT_EQ(GetCellWireStub(0, 8, 8), 2) << "horizontal: a bus wire";
  Kieg(9, 9) = 0;
  // This wire ends in (9, 9). Unlike a bus wire in the terminal's own cell, it counts for a
  // horizontal terminal only when bit 2 of Leir opens both sides.
  Kieg(8, 9) = kWireRight;
  EXPECT_EQ(GetCellWireStub(0, 9, 9), -1);
  Leir(9, 9) = 1u << 2;
  EXPECT_EQ(GetCellWireStub(0, 9, 9), 2) << "both sides: the wire from the left";
}

TEST_F(GridCells, BusWires) {
  // The bus wire is stored one higher than its index, from bit 8: 3 is index 2, and 0 means no bus
  // wire.
  Kieg(4, 4) = 16u | 128u | (3u << 8);
  EXPECT_EQ(GetCellBusWireFlag(4, 4), 16);
  EXPECT_EQ(GetCellBusFlagForDirection(4, 4, 1), 16) << "vertical bus wire, direction down";
  EXPECT_EQ(GetCellBusFlagForDirection(4, 4, 2), 0);
  EXPECT_EQ(GetCellBusFlagForDirection(4, 4, 4), 0);
  EXPECT_EQ(GetCellBusWireIndex(Kieg(4, 4)), 2);
  EXPECT_EQ(GetCellBusWireIndex(0), -1);

  BusWireTable& t = common::PlanData().busWires;
  // Groups are numbered from 1: bus wire 2 is in group 5, whose flags and line style sit at index
  // 4. That is how cell (4, 4) comes to colour 9.
  t.wire_group[2] = 5;
  t.group_flags[4] = 3;
  t.group_line_styles[4] = LineStyleData{2, 9, 1};
  LineStyleData style{0, 1, 0};
  GetCellBusWireGroupStyle(&style, 4, 4);
  EXPECT_EQ(style.LineColor, 9);
  TextStyleData text;
  memset(&text, 0, sizeof text);
  GetBusWireGroupTextColour(&text, 2);
  EXPECT_EQ(text.TextColor, 9);

  t.group_flags[4] = 1;
  text.TextColor = 1;
  GetBusWireGroupTextColour(&text, 2);
  EXPECT_EQ(text.TextColor, 1) << "no text colour of its own";
  style = LineStyleData{0, 1, 0};
  // An index or cell out of range leaves the caller's style as it was, so the style needs usable
  // values before the call.
  GetBusWireGroupStyle(&style, 255);
  EXPECT_EQ(style.LineColor, 1) << "no bus wire 255";
  GetCellBusWireGroupStyle(&style, -1, 4);
  EXPECT_EQ(style.LineColor, 1) << "off the grid";
}

// A wire is stored at one end only, so a cell's kind also depends on its neighbours' words: (11,
// 19) holds nothing itself. The result is 1 for a connection point, 2 for a wire, 3 for an element
// and 4 for none of these.
TEST_F(GridCells, ConnectionKindSeesWiresFromBothEnds) {
  Kieg(10, 20) = kWireUpRight;  // the wire from (10, 20) to (11, 19)
  EXPECT_EQ(GetCellConnectKind(10, 20, 0), 2);
  EXPECT_EQ(GetCellConnectKind(11, 19, 0), 2) << "seen as direction -8";
  EXPECT_EQ(GetCellConnectKind(12, 19, 0), 4);
  Halo(12, 19) = 1;
  EXPECT_EQ(GetCellConnectKind(12, 19, 0), 3);
  Halo(13, 19) = 1u << 16;
  EXPECT_EQ(GetCellConnectKind(13, 19, 0), 1);
  Kieg(30, 30) = kWireDown;
  EXPECT_EQ(GetCellConnectKind(30, 31, 0), 2) << "from above";
  Kieg(40, 40) = kWireDownRight;
  EXPECT_EQ(GetCellConnectKind(41, 41, 0), 2) << "from above left";
}

TEST_F(GridCells, ConnectionKindFindsWireLinesOfTheSheet) {
  DrawingDataAdress(1);
  grafik_layers_clear();
  // y 100 is row (245 - 100) / 5 = 29, and x 100 to 150 spans columns 20 to 30.
  DrawPoint line[2] = {{100, 100}, {150, 100}};  // along row 29, through column 25
  LineStyleData style{0, 1, 0};
  SetLine(&style, 2, line);
  SetWriteGrafikType(800003);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  SetWriteGrafikType(0);
  SetLine(&style, 2, line);
  DrawPoint other[2] = {{0, 50}, {50, 50}};
  SetLine(&style, 2, other);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);  // a plain line, no wire

  EXPECT_EQ(GetCellConnectKind(25, 29, 1), 2);
  EXPECT_EQ(GetCellConnectKind(25, 29, 0), 4) << "without the records";
  EXPECT_EQ(GetCellConnectKind(5, 39, 1), 4) << "a line that is no wire";
}

TEST_F(GridCells, WritersMarkThePageChanged) {
  EXPECT_EQ(host->logical_page_state, -1);
  EXPECT_EQ(CellWord(Plane::Halo, 80, 0), 0u) << "off the grid";
  SetCellWord(Plane::Halo, 80, 0, 5);
  EXPECT_EQ(host->logical_page_state, -1) << "nothing written off the grid";
  SetCellBits(Plane::Leir, 1, 2, 0xF0, 0xAB);
  EXPECT_EQ(Leir(1, 2), 0xA0u);
  EXPECT_EQ(host->logical_page_state, 2);
}

// The state mark written from every state over every earlier mark reads back as the state, and
// leaves the wire slots and bit 30 as they were.
TEST_F(GridCells, TerminalStateMarkReadsBackAsItsState) {
  // The slots reach up to bit 27, and bit 30 lies between the mark bits 28, 29 and 31, so a mark
  // written with too wide a mask shows here.
  const uint32_t slots = 5u | (6u << 7) | (7u << 14) | (8u << 21) | (1u << 30);
  const uint32_t earlier[] = {0, 1u << 28, 3u << 28, 1u << 31, (1u << 31) | (3u << 28)};
  struct Case {
    int state;
    int kind;  // as GetCellWireKind reads it
    uint32_t bits;
  } cases[] = {{0, 0, 0}, {1, 1, 1u << 28}, {2, 2, 2u << 28}, {3, 3, 3u << 28}, {4, 4, 1u << 31}, {5, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases)
    for (uint32_t before : earlier) {
      Wire(4, 6) = slots | before;
      SetCellTerminalStateMark(4, 6, c.state);
      EXPECT_EQ(GetCellWireKind(4, 6), c.kind) << "state " << c.state << " over " << std::hex << before;
      EXPECT_EQ(Wire(4, 6), slots | c.bits) << "state " << c.state << " over " << std::hex << before;
    }
  // The writes in the loop left the state at 2; without this reset the check could not tell
  // whether the write off the grid touched it.
  host->logical_page_state = -1;
  SetCellTerminalStateMark(80, 6, 4);
  EXPECT_EQ(host->logical_page_state, -1) << "nothing written off the grid";
  SetCellTerminalStateMark(4, 6, 2);
  EXPECT_EQ(host->logical_page_state, 2);
}

}  // namespace
}  // namespace sheettest
