// The logical grid of the current circuit sheet: five planes of 50 rows x 80 columns of 32-bit
// cells (cell index row * 80 + column, row 0 at the top), the geometry that ties a cell to its
// reference point on the sheet, and the small accessors through which the module reads and
// writes the fields of single cells.
//
//   LOG_Halo  occupancy: element and connection-point flags, origin, rotation, place and panel
//   LOG_Kieg  wires: direction flags, bus wire, potential sign, extension bits of the others
//   LOG_Leir  description: part and device of an element, or of a connection point
//   LOG_Wire  numbers: wire slots, cable and core of a cable mark, page connection targets
//   LOG_Term  text: a terminal's text or number, or the potential id of a potential sign
//
// Every writer marks the page changed (the host's logical-page-changed word := 2), which is what
// the page store looks for before it writes. Readers take cells on the grid unless they say
// otherwise; a field holding an out-of-range value is read through its mask.
#pragma once

#include <stdint.h>

#include "records/logical_grid.h"
#include "records/style_records.h"

struct MountingPlaceRecord;

namespace sheet {

constexpr double kCellPitch = 5.0;

// The host's logical-page-changed word: no unsaved change, and changed.
constexpr int32_t kLogicalPageUnchanged = -1;
constexpr int32_t kLogicalPageChanged = 2;

// The planes of the current page. They point at the module's own plane blocks while a sheet is
// loaded; the block code points them at its block planes for the time of its work. All null
// before the module allocated them. Inline, as every cell read goes through them: the object is
// the library's own (each module that carries the library has its planes).
extern LogicalGridPlanes currentPagePlanes;
inline LogicalGridPlanes& Planes() { return currentPagePlanes; }

// What the library knows of the loaded page: the mounting place and panel of cell (0, 0) and the
// place's field - 1, and whether the page came with an older tag and was not rewritten.
struct LoadedPage {
  int currentPlaceNumber = 1;
  int currentPlacePanel = 0;
  int currentPlaceFieldIndex = 0;
  int oldFormatPage = 0;
};
LoadedPage& Loaded();

enum class Plane { Halo, Leir, Wire, Kieg, Term };

// Element codes of LOG_Leir bits 1..8 (the part): 0..248 symbol parts, then the one-cell special
// elements.
enum ElementPart {
  kPartDeviceCableMark = 251,
  kPartCableMark = 252,
  kPartPageConnection = 253,
  kPartPlaceSign = 254,
  kPartBusWireLabel = 255,
};

// Wire directions of LOG_Kieg bits 0..3; the reverse directions are their negatives.
enum WireDirection { kWireDown = 1, kWireRight = 2, kWireDownRight = 4, kWireUpRight = 8 };

inline bool OnGrid(int column, int row) { return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows; }
inline int CellIndex(int column, int row) { return row * kGridColumns + column; }

// The cells of a plane of the current page; null while the planes are not allocated.
inline uint32_t* PlaneWords(Plane plane) {
  LogicalGridPlanes& p = Planes();
  switch (plane) {
    case Plane::Halo: return p.halo;
    case Plane::Leir: return p.leir;
    case Plane::Wire: return p.wire;
    case Plane::Kieg: return p.kieg;
    case Plane::Term: return p.term;
  }
  return nullptr;
}

// The whole word of a cell; 0 for a cell off the grid or planes not allocated. Inline: the passes
// read every cell of a sheet through it, tens of millions of times in a run.
inline uint32_t CellWord(Plane plane, int column, int row) {
  if (!OnGrid(column, row)) return 0;
  const uint32_t* data = PlaneWords(plane);
  return data ? data[CellIndex(column, row)] : 0;
}
// Writes the whole word (nothing off the grid) and marks the page changed.
void SetCellWord(Plane plane, int column, int row, uint32_t value);
// Replaces the bits of mask by those of value and marks the page changed.
void SetCellBits(Plane plane, int column, int row, uint32_t mask, uint32_t value);
// The host's logical-page-changed word := 2.
void MarkLogicalPageChanged();

// Geometry: cell (0, 0) has the point (0, 245), cell (79, 49) the point (395, 0); a point belongs
// to the nearest cell, clamped onto the grid.
void CellToPoint(int column, int row, double* x, double* y);
void PointToCell(double x, double y, int* column, int* row);

// ---- Place and panel (LOG_Halo bits 1, 2-9, 10-15) ----
// The place number of the cell at index rowTimes80 + column: 1 when the stored number is 0 or
// above the plan's place count. The border flag (non-zero when bit 1 is set) and the panel field
// go to the out arguments (each may be null).
int GetCellPlaceNumber(int rowTimes80, int column, int* border, int* panel);
// The LOG_Halo panel when it is not 0, else the terminal's own LOG_Leir bits 18-23 + 1.
int GetCellPanelNumber(int column, int row);
// The field number of the cell's mounting place (offset 4 of its record); 0 without a record.
int GetCellPlaceField(int column, int row);
// The plan's record of a mounting place number (through the place index, or by position while
// the index has no entry for it); null without one.
const MountingPlaceRecord* PlaceRecordOfNumber(int place);
int GetCellRotation90Bit(int column, int row);
int GetCellRotation180Bit(int column, int row);

// ---- Connection points and terminals ----
// 1 for a connection-point cell (LOG_Halo bit 16 set, bit 0 clear), else 0.
int IsConnectPointCell(int column, int row);
int IsCellPairSecond(int column, int row);  // LOG_Leir bit 29
int IsCellPairFirst(int column, int row);   // LOG_Leir bit 30
// The other cell of a two-cell terminal: 1 with the partner on the grid, else 0; the out values
// start as the cell itself.
int GetCellPairPartner(int column, int row, int* partnerColumn, int* partnerRow);
// Element cell: -1 when connection points are not shown or the cell is a box part, else 100.
// Other cells: LOG_Leir bits 3-7 (0 junction, 1 screw point, 2.. terminal of strip entry - 2).
int GetCellConnectPointType(int column, int row);
// As above, but a terminal gives its strip's marker type (at least 2).
int GetCellConnectDrawType(int column, int row);
// The terminal's own text (up to four characters, terminated, into a 5-byte buffer), or for a
// LOG_Term word whose first byte is 16 an empty text and the 16-bit number of bytes 2-3 (0
// otherwise).
void GetCellTerminalText(int column, int row, char* text, int16_t* number);
// Wire slots A..D of a terminal (LOG_Wire bits 0-6, 7-13, 14-20, 21-27); -1 for an empty slot.
int GetCellWireNumberA(int column, int row);
int GetCellWireNumberB(int column, int row);
int GetCellWireNumberC(int column, int row);
int GetCellWireNumberD(int column, int row);
int GetCellKiegBit6(int column, int row);   // 0 or 64: slot A flag
int GetCellLeirBit28(int column, int row);  // 0 or non-zero: slot C flag
int GetCellWireKind(int column, int row);   // 4 when LOG_Wire bit 31 is set, else bits 28-29
// The terminal's construction state as the cell shows it: bits 28, 29 and 31 cleared, then states
// 1-3 into bits 28-29 and state 4 as bit 31 (0 and states outside 1..4 leave no mark). The page
// is marked changed; nothing happens off the grid.
void SetCellTerminalStateMark(int column, int row, int state);
int GetCellWireBit30(int column, int row);
// 2 when the terminal has an attached wire on its side (mode 1 vertical, 0 horizontal), -1
// otherwise and off the grid.
int GetCellWireStub(int mode, int column, int row);

// ---- Bus wires (LOG_Kieg bits 4, 7, 8-15) ----
// 16 or 0. Inline: the bus-wire passes ask it of every cell.
inline int GetCellBusWireFlag(int column, int row) { return (CellWord(Plane::Kieg, column, row) & (1u << 4)) ? 16 : 0; }
// Direction 2: 16 for a horizontal bus wire; direction 1: 16 for a vertical one; else 0.
int GetCellBusFlagForDirection(int column, int row, int direction);
// The bus-wire index 0..254 of a LOG_Kieg word, -1 for none.
int GetCellBusWireIndex(uint32_t kiegWord);
// The cell's bus wire's group line style into *style (nothing for a cell off the grid).
void GetCellBusWireGroupStyle(LineStyleData* style, int column, int row);
// The group's own line style of a bus wire (0..254) into *style when its group 1..32 has one;
// otherwise *style is left as it is.
void GetBusWireGroupStyle(LineStyleData* style, int busWireIndex);
// With a group line and group text colour of its own, the text style takes the line's colour.
void GetBusWireGroupTextColour(TextStyleData* style, int busWireIndex);
// The bus-wire index (0..254, -1 for a cell without bus wire) and the extent of the straight run
// through the cell: the chain of cells carrying the same bus wire, down the column for a cell of
// LOG_Kieg bit 0, else along the row. The extent is the run's first cell and the cell after its
// last bus-wire cell, where its last piece ends; off the grid the cell itself and -1.
int GetBusWireRunExtent(int column, int row, int* firstColumn, int* lastColumn, int* firstRow, int* lastRow);

// ---- Cable marks ----
// The cable mark's field 1..255 (LOG_Wire bits 25-31, LOG_Kieg bit 31 as bit 7); a stored 0 is
// the project's current field.
int GetCellCableField(int column, int row);
int GetCableNumberBits(uint32_t wireWord);
void SetCableNumberBits(uint32_t* wireWord, int number);
// Stores the core's low 6 bits in LOG_Wire bits 9-14 and bit 6 in LOG_Kieg bit 16.
void SetCellCableCore(int column, int row, int core);
// The core number (0..127) of a cable-mark cell.
int GetCellCableCore(int column, int row);

// ---- Connection kind ----
// 1 connection-point cell; 2 a wire touches the cell (its own directions, the reverse ones of its
// neighbours, or with the flag a wire line record of the sheet through the cell's point); 3
// element cell; 4 empty.
int GetCellConnectKind(int column, int row, int withRecords);

// The switch of the sheet display that the connection-point accessors consult (connection
// points shown). It stays on until the sheet drawing settings say otherwise.
struct SheetDisplaySwitches {
  bool connectionPointsShown = true;
};
SheetDisplaySwitches& DisplaySwitches();

}  // namespace sheet
