// The cell fields the wire engine reads and clears, shared by its files (not part of its
// interface: the rest of the module goes through wire_engine.h and the grid accessors).
#pragma once

#include <stdint.h>

#include "grid/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "records/style_records.h"

namespace schemora {

constexpr uint32_t kHaloSideBySide = 1u << 18;
// What an element leaves in LOG_Halo and LOG_Leir when it is taken off a cell.
constexpr uint32_t kHaloElementBits = 0x1F0001u;        // bits 0 and 16-20
constexpr uint32_t kHaloConnectElementBits = 0xF0001u;  // bits 0 and 16-19
constexpr uint32_t kLeirElementBits = 0x1FFFFEu;        // bits 1-20
constexpr uint32_t kLeirPairFirst = 1u << 30;
constexpr uint32_t kKiegBusNumber = 0xFFu << 8;
constexpr uint32_t kKiegCableMarkBits = 0x9FFEFF00u;  // bits 8-15, 17-28 and 31
constexpr uint32_t kKiegConnectionBits = 0xFFFE0000u;  // bits 17-31

// LOG_Halo bit 16: a connection point, free or of an element.
inline bool IsConnectPoint(int c, int r) { return (HaloOf(c, r) & kHaloConnectPoint) != 0; }
// An element cell, not a connection point, holding the part.
inline bool IsSpecialElement(int c, int r, int part) {
  return IsElementCell(c, r) && !IsConnectPoint(c, r) && CellPart(c, r) == part;
}
// The one-cell elements a wire may run over: cable marks, connections and bus-wire labels.
inline bool IsWireElement(int part) {
  return part == sheet::kPartDeviceCableMark || part == sheet::kPartCableMark || part == sheet::kPartPageConnection ||
         part == sheet::kPartBusWireLabel;
}

bool IsWireDirection(int direction);
// True when a segment leaves the cell in the direction (own bit for 1, 2, 4, 8; the neighbour's
// bit into the cell for the reverses), where the grid has room for it.
bool CellHasWire(int column, int row, int direction);
// One step of a trace at the cell just reached in *direction: true when the wire goes on (the
// direction may have turned), false at its end. *cut tells whether a straight run ends here. A
// page or field connection on the way cuts a run and the search goes on from it; with
// endAtConnection (following a wire to its end) the wire ends there.
bool TraceStep(int* column, int* row, int* direction, bool* cut, bool endAtConnection = false);
// The line style of a segment: the wire style, or for a bus segment (bus flag 16) the bus-wire
// style A or B replaced by the group line of its bus wire (number + 1) when the group has one.
LineStyleData WireSegmentStyle(int busFlag, int busNumberPlus1);
// Draws a special element again (cable mark, connection, bus-wire label); a named connection
// with its name texts.
void RedrawWireElement(int mode, int column, int row);
bool IsNamedConnection(int column, int row);
// Takes a page or field connection off its cell: its name texts (erased, their record deleted),
// its LOG_Wire target, LOG_Kieg bits 17-31, the LOG_Halo bits given and LOG_Leir bits 1-20.
void ClearConnectionCell(int mode, int column, int row, uint32_t haloBits);
// A trace visits each (cell, direction) at most once before it would repeat itself.
constexpr int kMaxTraceSteps = kGridCells * 8;

}  // namespace schemora
