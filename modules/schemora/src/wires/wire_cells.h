// The cell fields the wire engine reads and clears, shared by its files (not part of its
// interface: the rest of the module goes through wire_engine.h and the grid accessors).
#pragma once

#include <stdint.h>

#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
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

using sheet::CellHasWire;
using sheet::IsWireDirection;
using sheet::kMaxTraceSteps;
using sheet::TraceStep;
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

}  // namespace schemora
