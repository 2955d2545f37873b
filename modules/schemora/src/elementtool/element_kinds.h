// The kinds of the elements the host designates and the element tool shows: the host's drawing
// records (1-8, 21, 22, 248) and the logical elements of the circuit sheet (101-113), whose value
// is the packed position of their anchor cell.
#pragma once

#include <stdint.h>

namespace schemora {

enum ElementKind : uint8_t {
  kKindSymbolRecord = 1,
  kKindPolyline = 2,
  kKindArc = 3,
  kKindSymbolRecord2 = 4,
  kKindText = 5,
  kKindFilledPolygon = 6,
  kKindFilledCircle = 7,
  kKindOtherRecord = 8,
  kKindEllipse = 21,
  kKindFilledEllipse = 22,
  kKindGroup = 248,
  kKindPlaceMark = 101,
  kKindPageConnection = 102,
  kKindCableMark = 103,
  kKindConnectPoint = 104,
  kKindSymbol = 105,
  kKindBoxSymbol = 106,
  kKindDeviceSymbol = 107,
  kKindBusWireRun = 108,
  kKindBusWireName = 109,
  kKindWire = 110,
  kKindPlaceAreaCell = 111,
  kKindFieldCableMark = 112,
  kKindPotentialSign = 113,
};

inline bool IsLogicalKind(int kind) { return kind >= 101 && kind <= 199; }

// Column in bits 0-7, row in bits 8-15, the rest zero.
inline int32_t PackCellPosition(int column, int row) {
  return static_cast<int32_t>((static_cast<uint32_t>(column) & 0xFF) | ((static_cast<uint32_t>(row) & 0xFF) << 8));
}
inline void UnpackCellPosition(int32_t value, int* column, int* row) {
  if (column) *column = value & 0xFF;
  if (row) *row = (value >> 8) & 0xFF;
}

}  // namespace schemora
