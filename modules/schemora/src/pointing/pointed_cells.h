// The kinds of cell the pointing and grid pick commands tell apart, in the order they ask.
#pragma once

namespace schemora {

// A symbol cell (LOG_Halo bit 0) with cell code 508.
bool IsPlaceMarkCell(int column, int row);
// A symbol cell with cell code 504 or 502 and no device number (LOG_Leir bits 9-20).
bool IsCableMarkWithoutDevice(int column, int row);
// The symbol covering the cell (FindSymbolCellArea found one): origin, box flag, number and part
// (number: the device for part >= 1, the symbol for part 0).
struct PointedSymbol {
  bool found = false;
  int column = 0, row = 0, box = 0, number = 0, part = 0;
};
PointedSymbol FindPointedSymbol(int column, int row);
bool IsSymbolWithDevice(const PointedSymbol& s);
// The display mode of host layer 9 (0 hidden, 1 normal, 2 background).
int LayerNineMode();

}  // namespace schemora
