// The connection resolution on small grids: what each wire reaches, the marks and bus wires it
// passes, its faults, and the page links followed through the field's page connection file.
#include <string.h>

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "connect_fixture.h"

namespace analyratest {
namespace {

using namespace analyra;

// Lays small wire nets into the cell planes and tests what the resolution finds at their far end.
// A test sets wires, marks and points with the fixture's helpers and calls Resolve with a start
// cell and a direction, 2 for right and 1 for down, with the negative for the opposite way. It
// then compares the code, the outputs, the further values in WireEndResult and the messages.
// Report closes the report, so it comes after the last call whose messages count. Later tests call
// the lookups for parts, boxes and symbol origins directly, and the last one the formatting of
// terminal designations.
class WireEnd : public ConnectFixture {};

TEST_F(WireEnd, AWireThatComesBackToItsStartOrWouldLeaveTheGridReachesNothing) {
  // A closed loop from (10, 10) right, down, left and up again.
  Across(10, 12, 10);
  // A piece of wire is a bit in its left or upper cell: this marks (12, 10) and (12, 11), while
  // the corner (12, 12) carries no bit of its own.
  Down(12, 10, 12);
  Across(10, 12, 12);
  Down(10, 10, 12);
  EXPECT_EQ(Resolve(10, 10, 2).code, kWireEndNone) << "the loop";
  EXPECT_EQ(Resolve(10, 10, 1).code, kWireEndNone) << "the loop the other way round";
  // Wire bits at the edges point off the grid: the direction is refused before any cell is read.
  Kieg(5, 49) |= 1;
  // Column 79 and row 49 are the last ones of the grid, so these bits lead to cells that do not
  // exist.
  Kieg(79, 5) |= 2;
  struct Case { int column, row, direction; };
  for (const Case& c : {Case{5, 49, 1}, Case{79, 5, 2}, Case{0, 5, -2}, Case{5, 0, -1}, Case{79, 0, 8}}) {
    const End e = Resolve(c.column, c.row, c.direction);
    EXPECT_EQ(e.code, kWireEndNone) << c.column << "/" << c.row << " " << c.direction;
    // End starts with 0, so the -1 was written by the call itself, even for a refused direction.
    EXPECT_EQ(e.a, -1);
  }
  EXPECT_EQ(Resolve(20, 20, 2).code, kWireEndNone) << "no wire in that direction";
  EXPECT_EQ(Messages(Report(), 670), 0);
}

TEST_F(WireEnd, TheLastCableMarkPassedCountsAndABranchingAfterItKeepsTheOutputs) {
  Across(10, 20, 5);
  CableMark(12, 5, 7, 2, 3);
  CableMark(15, 5, 9, 4, 70);
  Terminal(20, 5, 11);
  End e = Resolve(10, 5, 2);
  EXPECT_EQ(e.code, kWireEndCable);
  EXPECT_EQ(WireEndResult().markColumn, 15);
  EXPECT_EQ(WireEndResult().markRow, 5);
  EXPECT_EQ(e.b, 9) << "the second mark's cable";
  EXPECT_EQ(e.text[0], 4) << "its sequence";
  // The core has six bits in the cell: 70 = 64 + 6 is stored as 6.
  EXPECT_EQ(e.text[1], 70 & 63) << "its core";
  EXPECT_EQ(e.a, WireEndResult().placeNumber);

  // A mark, then a branching at (30, 10): the pending result, A, B and C untouched.
  Across(25, 32, 10);
  // With the wire from the left and the one going on to the right, this makes three wires at (30,
  // 10).
  Down(30, 10, 12);
  CableMark(27, 10, 5, 1, 1);
  e = Resolve(25, 10, 2);
  EXPECT_EQ(e.code, kWireEndCable);
  EXPECT_EQ(e.a, -1);
  EXPECT_EQ(e.b, -1);
  EXPECT_EQ(e.c, -1);
  EXPECT_EQ(WireEndResult().markColumn, -1) << "reset by the call, not set at a branching";
}

TEST_F(WireEnd, WireFaultsAreReportedAtTheCellWhereTheWalkStopped) {
  struct Case { int id; const char* why; };
  // A branching, a dead end and a wire into a symbol, each on a row of its own.
  Across(1, 6, 1);
  Down(6, 1, 3);
  Kieg(6, 0) |= 1;  // a third wire at (6, 1) from above
  Across(1, 6, 3);  // dead end at (6, 3)
  Across(1, 6, 5);
  Halo(6, 5) |= kSymbol;
  // The 7 stands where a cable mark has 252 and a page connection 253, so the wire runs into an
  // ordinary symbol.
  Leir(6, 5) = 7u << 1;
  EXPECT_EQ(Resolve(1, 1, 2).code, kWireEndError);
  EXPECT_EQ(Resolve(1, 3, 2).code, kWireEndError);
  EXPECT_EQ(Resolve(1, 5, 2).code, kWireEndError);
  const auto lines = Report();
  for (const Case& c : {Case{671, "branching"}, Case{670, "dead end"}, Case{669, "symbol"}})
    EXPECT_EQ(Messages(lines, c.id), 1) << c.why;
}

TEST_F(WireEnd, ConnectionPointsGiveTheirKindNumberAndTexts) {
  Across(1, 5, 1);
  Terminal(5, 1, 12);
  // The lower half, 16, comes back in name[4], the upper half, 33, as the text.
  Term(5, 1) = 16u | (33u << 16);
  End e = Resolve(1, 1, 2);
  EXPECT_EQ(e.code, kWireEndTerminal);
  EXPECT_EQ(e.a, 1) << "the page";
  EXPECT_EQ(e.b, 12);
  // For a connection point the name is no string: its first two bytes are the column and row of
  // the point.
  EXPECT_EQ(e.name[0], 5);
  EXPECT_EQ(e.name[1], 1);
  EXPECT_EQ(e.name[4], 16) << "a number";
  EXPECT_STREQ(e.text, "33");

  Across(1, 5, 3);
  Halo(5, 3) |= kConnectPoint;  // drawing type 0: a junction point, on a bus wire
  // The number from bit 8 up is one higher than the bus wire: 8 is stored and 7 is answered.
  Kieg(5, 3) |= (1u << 4) | (8u << 8);
  e = Resolve(1, 3, 2);
  EXPECT_EQ(e.code, kWireEndJunction);
  EXPECT_EQ(WireEndResult().junctionBusWire, 7);

  Across(1, 5, 7);
  Halo(5, 7) |= kConnectPoint;
  // The drawing type starts at bit 3: 0 gives a junction, 1 a screw point, and 2, as Terminal
  // writes it, a terminal.
  Leir(5, 7) = 1u << 3;  // a screw point
  e = Resolve(1, 7, 2);
  EXPECT_EQ(e.code, kWireEndScrewPoint);
  EXPECT_EQ(e.name[0], 5);
  EXPECT_EQ(e.name[1], 7);
}

TEST_F(WireEnd, APageConnectionWithoutTargetHasNoPartner) {
  Across(1, 5, 1);
  // Field, page, column and row of 0 mean that the element points nowhere.
  PageConnection(5, 1, 0, 0, 0, 0);
  const End e = Resolve(1, 1, 2);
  EXPECT_EQ(e.code, kWireEndNoPartner);
  EXPECT_STREQ(e.name, "Lapot el.:.....");
  EXPECT_STREQ(e.text, "?/?");
  EXPECT_EQ(e.a, 0);
  // Both calls answer the same code, so the message count tells them apart: two calls, one message
  // 615.
  EXPECT_EQ(Resolve(1, 1, 2, 0).code, kWireEndNoPartner) << "page links not resolved";
  EXPECT_EQ(Messages(Report(), 615), 1) << "written by the resolution only";
}

TEST_F(WireEnd, AFieldExitAnswersWithoutAnyPageConnectionFile) {
  Across(1, 5, 1);
  PageConnection(5, 1, 3, 4, 5, 6);
  // Bit 29 makes the element a field exit, and its target is not followed: no file exists for
  // field 3, yet nothing fails. Bit 30 stays clear, so the name is the standard text and not one
  // drawn beside the element.
  Kieg(5, 1) |= 1u << 29;
  const End e = Resolve(1, 1, 2);
  EXPECT_EQ(e.code, kWireEndFieldExit);
  EXPECT_STREQ(e.name, "Mez\xf5t el.:.....");
  EXPECT_STREQ(e.text, "3.");
  EXPECT_EQ(e.a, 0);
  EXPECT_EQ(e.c, 0);
}

TEST_F(WireEnd, ASameFieldLinkTakesThePartnersStoredResolutionFromEitherCurrentHeader) {
  for (const char* header : {"Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:",
                             "Brinvexo_STROVAN Windows'NT/XP V8.00 Lap conectings:"}) {
    Across(1, 5, 1);
    PageConnection(5, 1, 7, 2, 40, 30);
    // The partner sits at the link's target, page 2 (40, 30), and points back to page 1 (5, 1) in
    // field 7, where the wire ends. A partner that points back correctly gives no message 694.
    pageconnect::PageConnectRecord partner = Element(2, 40, 30, 7, 1, 5, 1);
    partner.kind = kWireEndTerminal;
    partner.end_a = 2;
    partner.end_b = 14;
    partner.end_c = 3;
    partner.place_number = 3;
    strcpy(partner.end_name, "X1");
    strcpy(partner.end_text, "14");
    // The first record lies at column 80, off the grid, and has to be passed over to reach the
    // partner behind it.
    PageWire(7, {Element(2, 80, 30, 7, 1, 5, 1), partner}, header);
    const End e = Resolve(1, 1, 2);
    EXPECT_EQ(e.code, kWireEndTerminal) << header;
    EXPECT_EQ(e.b, 14);
    EXPECT_EQ(e.c, 3);
    EXPECT_STREQ(e.name, "X1");
    EXPECT_STREQ(e.text, "14");
    EXPECT_EQ(WireEndResult().placeNumber, 3);
    EXPECT_EQ(LastPageLink().valid, 1);
    EXPECT_EQ(LastPageLink().targetColumn, 40);
  }
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 694), 0);
  EXPECT_EQ(Messages(lines, 615), 0);
}

TEST_F(WireEnd, APartnerThatPointsElsewhereIsReported) {
  Across(1, 5, 1);
  PageConnection(5, 1, 7, 2, 40, 30);
  // The record sits at the link's target but points to page 3 (9, 9) instead of page 1 (5, 1).
  // That is reported, and its stored junction is still the answer.
  pageconnect::PageConnectRecord partner = Element(2, 40, 30, 7, 3, 9, 9);
  partner.kind = kWireEndJunction;
  PageWire(7, {partner});
  EXPECT_EQ(Resolve(1, 1, 2).code, kWireEndJunction);
  EXPECT_EQ(Messages(Report(), 694), 1);
}

TEST_F(WireEnd, AnotherFieldsLinkIsAFieldLinkOrItsPartnersCable) {
  Across(1, 5, 1);
  // Field 2 is not the current field 7, so the partner has to come from the other field's file,
  // which is not there yet.
  PageConnection(5, 1, 2, 3, 10, 11);
  End e = Resolve(1, 1, 2);
  EXPECT_EQ(e.code, kWireEndFieldLink) << "the other field's file is missing";
  // Without a partner the outputs carry the target itself: page 3 in a, column 10 in b, row 11 as
  // connectionIndex and field 2 as linkValue.
  EXPECT_EQ(e.a, 3);
  EXPECT_EQ(e.b, 10);
  EXPECT_EQ(WireEndResult().connectionIndex, 11);
  EXPECT_EQ(WireEndResult().linkValue, 2);
  int16_t own[3];
  // The name holds three 16-bit numbers here, the page, column and row of the wire's own end; they
  // are copied out because a char array need not be aligned for them.
  memcpy(own, e.name, sizeof own);
  EXPECT_EQ(own[0], 1);
  EXPECT_EQ(own[1], 5);
  EXPECT_EQ(own[2], 1);

  pageconnect::PageConnectRecord partner = Element(3, 10, 11, 7, 1, 5, 1);
  partner.kind = kWireEndCable;
  partner.end_b = 42;
  partner.end_c = 2;
  // PageWire also forgets the records of field 2, so the next call reads the new file.
  PageWire(2, {partner});
  e = Resolve(1, 1, 2);
  EXPECT_EQ(e.code, kWireEndCable);
  EXPECT_EQ(e.b, 42);
  EXPECT_EQ(WireEndResult().linkValue, 2);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 653), 1) << "once, for the missing file";
  EXPECT_EQ(Messages(lines, 652), 0);
}

TEST_F(WireEnd, ARecordOffTheGridIsNoPartner) {
  Across(1, 5, 1);
  PageConnection(5, 1, 7, 2, 80, 30);  // the cell's target column 80 is no cell
  // The record matches the cell's target exactly, so only the grid's limit can keep it from being
  // the partner.
  pageconnect::PageConnectRecord off = Element(2, 80, 30, 7, 1, 5, 1);
  off.kind = kWireEndTerminal;
  PageWire(7, {off});
  EXPECT_EQ(Resolve(1, 1, 2).code, kWireEndNoPartner);
}

TEST_F(WireEnd, TheRecordsOfAFieldAreReadOnceUntilTheyAreForgotten) {
  Across(1, 5, 1);
  PageConnection(5, 1, 7, 2, 40, 30);
  pageconnect::PageConnectRecord partner = Element(2, 40, 30, 7, 1, 5, 1);
  partner.kind = kWireEndJunction;
  PageWire(7, {partner});
  EXPECT_EQ(Resolve(1, 1, 2).code, kWireEndJunction);
  // Only the stored kind changes, so the second answer shows which records were used: junction for
  // those held in memory, terminal for those in the new file.
  partner.kind = kWireEndTerminal;
  PageWire(7, {partner});  // forgets the field's records as the run's writer does
  EXPECT_EQ(Resolve(1, 1, 2).code, kWireEndTerminal);
}

TEST_F(WireEnd, ASymbolConnectionMatchesWithinFiveThirdsOfTheCellsOffset) {
  DevicePartRecord& part = common::CurrentParts().parts[0];
  const int16_t count = 2;
  memcpy(&part.terminalCount, &count, sizeof count);
  // A cell is 5 units wide, so the limit is 5 / 3, about 1.67. Connection 1 at (10, 6.6) is 1.6
  // from the offset (10, 5) and matches; connection 0 at (11.7, 0) is 1.7 from (10, 0) and does
  // not.
  const float far[2] = {10.0f + 1.7f, 0.0f}, near[2] = {10.0f, 5.0f + 1.6f};
  memcpy(&part.terminals[0].x, &far[0], sizeof(float));
  memcpy(&part.terminals[0].y, &far[1], sizeof(float));
  memcpy(&part.terminals[1].x, &near[0], sizeof(float));
  memcpy(&part.terminals[1].y, &near[1], sizeof(float));
  // The cell two columns right of and one row above the origin: offset (10, 5).
  EXPECT_EQ(FindPartConnection(1, 20, 20, 22, 19, 1), 1) << "1.6 away";
  EXPECT_EQ(FindPartConnection(1, 20, 20, 22, 20, 1), -1) << "connection 0 is 1.7 away from (10, 0)";
  EXPECT_EQ(Messages(Report(), 616), 1);
  // The part table is shared by all tests, so the entry is emptied again.
  memset(&part, 0, sizeof part);
}

TEST_F(WireEnd, ABoxTerminalPointOnTheRightSideMatchesTheCellAtTheBoxesRightEdge) {
  // Box numbers count from 1: box 2, the owner of both points, is index 1.
  DeviceBoxPart& box = common::CurrentBoxes().boxes[1];
  const int16_t width = 40, height = 10;
  memcpy(&box.width, &width, sizeof width);
  memcpy(&box.height, &height, sizeof height);
  const int16_t points = 2;
  memcpy(&common::CurrentDevice().terminalPointCount, &points, sizeof points);
  DeviceTerminalPoint& left = common::CurrentBoxes().points[0];
  DeviceTerminalPoint& right = common::CurrentBoxes().points[1];
  // Position 10 is two rows of 5 units, which takes row 30 up to 28. Side -1 lies at the origin's
  // column 10, and 32000, far beyond the width of 40, counts as the right edge, column 10 + 8 =
  // 18.
  const int16_t owner = 2, leftSide = -1, rightSide = 32000, position = 10;
  for (DeviceTerminalPoint* p : {&left, &right}) {
    memcpy(&p->ownerBox, &owner, sizeof owner);
    memcpy(&p->position, &position, sizeof position);
  }
  memcpy(&left.side, &leftSide, sizeof leftSide);
  memcpy(&right.side, &rightSide, sizeof rightSide);
  EXPECT_EQ(FindBoxTerminalPoint(2, 10, 30, 18, 28, 1), 1) << "origin column + 40 / 5, two rows up";
  EXPECT_EQ(FindBoxTerminalPoint(2, 10, 30, 10, 28, 1), 0) << "the left side";
  EXPECT_EQ(FindBoxTerminalPoint(2, 10, 30, 14, 28, 1), -1) << "inside the box";
  int16_t raised;
  // The lookup changes the shared box record itself, so the height is read back after the calls:
  // 10 has become 15.
  memcpy(&raised, &box.height, sizeof raised);
  EXPECT_EQ(raised, 15) << "a box lower than 15 is raised";
  EXPECT_EQ(Messages(Report(), 617), 1);
  memset(&common::CurrentBoxes(), 0, sizeof(DeviceBoxTable));
  memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
}

TEST_F(WireEnd, TheSymbolOriginIsFoundByTheZigzagWalk) {
  // A symbol of device 5, part 2 on columns 30..32, rows 10..12, its origin at the top right.
  for (int c = 30; c <= 32; ++c)
    for (int r = 10; r <= 12; ++r) {
      Halo(c, r) |= kSymbol;
      // The device number starts at bit 9 and the part number at bit 1; the walk returns them as 5
      // and 2.
      Leir(c, r) = (5u << 9) | (2u << 1);
    }
  Halo(32, 10) |= kOrigin;
  // Column and row are both input and output: the search starts in the middle of the symbol and
  // leaves the origin's cell in them.
  int column = 31, row = 11, device = 0, part = 0, plain = 0, box = 0;
  EXPECT_EQ(FindSymbolOrigin(&column, &row, &device, &part, 1, &plain, &box), 0);
  EXPECT_EQ(column, 32);
  EXPECT_EQ(row, 10);
  EXPECT_EQ(device, 5);
  EXPECT_EQ(part, 2);
  EXPECT_EQ(plain, 1);
  Halo(32, 10) &= ~kOrigin;
  // The first call has moved both to the origin, so the start is set again.
  column = 31, row = 11;
  EXPECT_EQ(FindSymbolOrigin(&column, &row, &device, &part, 1, &plain, &box), 1);
  // No symbol covers (50, 11). This failure and the one before, a symbol without an origin, write
  // different messages, one each.
  column = 50, row = 11;
  EXPECT_EQ(FindSymbolOrigin(&column, &row, &device, &part, 1, &plain, &box), 1);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 619), 1);
  EXPECT_EQ(Messages(lines, 618), 1);
}

}  // namespace
}  // namespace analyratest

namespace analyratest {
namespace {

// Tests how place, panel, number, kind and level become a strip name and a shown number; no wires
// are needed.
class TerminalDesignation : public ConnectFixture {};

TEST_F(TerminalDesignation, TheStripNameAndNumberTextCarryTheOffsetAndTheLevel) {
  GivePlaces(2);
  // Place and panel count from 1, so place 2, panel 3 reads index 1 and sign 2. The strip name
  // ends at the space: "X3 rest" gives "X3".
  strcpy(placeBlock[1].rail_signs[2], "X3 rest");
  placeBlock[1].strip_number_offsets[2] = 100;
  settings.level_suffix_switch = 1;
  settings.level_separator = '.';
  settings.level_first_letter = 'a';
  struct Case { int place, number, panel, kind, level; const char* text; const char* strip; const char* shown; };
  // With the offset, number 5 becomes 100 + 5 = 105. Level 2 adds the separator and the second
  // letter, "105.b", while level 0 adds nothing. Number 0 gives "?" without a level. Kind 1 shows
  // the text alone and kind 17 the text with its level, "PE.a". Place 9 has no strip name here, so
  // its number stays 5.
  const Case kCases[] = {
      {2, 5, 3, 0, 0, "", "X3", "105"},
      {2, 5, 3, 0, 2, "", "X3", "105.b"},
      {2, 0, 3, 0, 2, "", "X3", "?"},
      {2, 5, 3, 1, 1, "PE", "X3", "PE"},
      {2, 5, 3, 17, 1, "PE", "X3", "PE.a"},
      {9, 5, 70, 0, 0, "", "", "5"},  // the last place, panel 62
  };
  for (const Case& c : kCases) {
    char strip[17], shown[10];
    analyra::FormatTerminalDesignation(strip, shown, c.place, c.number, c.panel, c.kind, c.level, c.text);
    EXPECT_STREQ(strip, c.strip) << c.shown;
    EXPECT_STREQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace analyratest
