// Connection resolution: from a cell of the loaded page and one of the eight wire directions, the
// wire is followed through straight cells and bends to what ends it, a connection point (terminal,
// junction point, screw connection point), a device's connection, a page or field connection, a
// branching or nothing, noting a cable mark or bus wire passed on the way. The answer is a result
// code, the caller's outputs and the module-wide WireEndResult; a page or field connection is
// followed through the field's "PageWire.Inf" to its partner (page_link.h).
//
// Directions: 1 down, 2 right, 4 down-right, 8 up-right and their negatives; a segment is the
// LOG_Kieg bit (0-3) of the cell it leaves, a negative one the bit of the neighbour it comes from.
#pragma once

#include <stdint.h>

namespace analyra {

enum WireEndCode {
  kWireEndNone = -1,       // no wire, off the grid, back at the start, or nothing at the end
  kWireEndCable = 1,       // a cable mark was passed (the last one counts)
  kWireEndDevice = 2,      // a device connection (symbol part connection or box terminal point)
  kWireEndTerminal = 3,
  kWireEndJunction = 4,
  kWireEndBusWire = 5,
  kWireEndFieldExit = 6,   // a page connection that leaves the field
  kWireEndNoPartner = 7,   // a page connection without partner
  kWireEndScrewPoint = 8,
  kWireEndFieldLink = 9,   // a field link resolved without a cable result
  kWireEndError = 64,      // messages 669, 670 or 671 written
};

// Reset by every ResolveWireEnd call, read by the callers after it.
struct WireEndResultValues {
  int placeNumber = 0;
  int panelNumber = 0;
  int deviceNumber = -1;
  int partIndex = -1;
  int connectionIndex = -1;
  int linkValue = 0;
  int markColumn = -1;
  int markRow = -1;
  int terminalBusWire = -1;
  int junctionBusWire = -1;
};
WireEndResultValues& WireEndResult();

// The last same-field page link followed; its users clear it before a call.
struct LastPageLinkValues {
  int valid = 0;
  int16_t ownPage = 0;
  uint8_t ownColumn = 0;
  int ownRow = 0;
  int16_t targetField = 0;
  int16_t targetPage = 0;
  uint8_t targetColumn = 0;
  int targetRow = 0;
  int16_t place = 0;
  int16_t panel = 0;
};
LastPageLinkValues& LastPageLink();

constexpr int kWireEndNameBytes = 17;
constexpr int kWireEndTextBytes = 9;

// Follows the wire from the cell in the direction. A, B and C start as -1, name (17 bytes) and
// text (9 bytes) as zeros; what they hold per result is the result's (see WireEndCode). The page
// is used in messages and outputs; with resolvePageLinks 0 a page connection answers 7.
int ResolveWireEnd(int column, int row, int direction, int* a, int* b, char* name, char* text, int page, int* c,
                   int resolvePageLinks);
// What the end cell (column, row) is, for the pending result of the walk (1 a cable mark passed,
// 5 a bus wire) and the mark's cell: 1, 2, 3, 4, 5, 8 or -1.
int ClassifyWireEndCell(int pending, int column, int row, int markColumn, int markRow, int* a, int* b, char* name,
                        char* text, int page, int* c);
// From a cell of a symbol to the symbol's origin cell (LOG_Halo bit 17): 0 with the column and row
// at the origin, the device number and symbol part and the plain and box flags; 1 with message
// 618 (no symbol cell) or 619 (the walk left the symbol).
int FindSymbolOrigin(int* column, int* row, int* device, int* part, int page, int* plain, int* box);
// The connection of the current device's symbol part (1-based) lying at the cell: the first whose
// offset from the origin is within 5/3 of the cell's in x and y; -1 with message 616.
int FindPartConnection(int part, int originColumn, int originRow, int column, int row, int page);
// The current device's terminal point of the box part (1-based) at the cell, the origin being the
// box's lower-left cell; -1 with message 617. A box lower than 15 is raised to 15 in the table.
int FindBoxTerminalPoint(int boxPart, int originColumn, int originRow, int column, int row, int page);
// 1 for an occupied symbol origin cell (LOG_Halo bits 0 and 17) of a page connection (cell code 506).
int IsPageConnectOriginCell(int column, int row);
// The shown designation of a terminal that ResolveWireEnd found: the panel's strip name (17
// bytes) and the number text (10 bytes) with the level suffix.
void FormatTerminalDesignation(char* stripName, char* numberText, int placeNumber, int terminalNumber, int panel,
                               int textKind, int level, const char* terminalText);

}  // namespace analyra
