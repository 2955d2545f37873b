// The kinds of pointed cell (see pointed_cells.h).
#include "pointing/pointed_cells.h"

#include <drawcore.h>

#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Classifies the cell under the pointer from the sheet's grid planes and from the symbol area
// search. Cell codes come from LOG_Leir with bit 0 masked off, so they are even numbers. This
// helper does no range check itself; its callers test OnGrid first.
int CellCode(int c, int r) { return static_cast<int>(LeirOf(c, r) & 0x1FEu); }

}  // namespace

bool IsPlaceMarkCell(int c, int r) { return sheet::OnGrid(c, r) && IsElementCell(c, r) && CellCode(c, r) == 508; }

bool IsCableMarkWithoutDevice(int c, int r) {
  if (!sheet::OnGrid(c, r) || !IsElementCell(c, r) || CellDevice(c, r) != 0) return false;
  const int code = CellCode(c, r);
  return code == 504 || code == 502;
}

PointedSymbol FindPointedSymbol(int c, int r) {
  PointedSymbol s;
  if (!sheet::OnGrid(c, r)) return s;
  s.found = FindSymbolCellArea(c, r, &s.column, &s.row, &s.box, &s.number, &s.part, 0) == 0;
  return s;
}

// For part 0 the number is that of the symbol, so number alone does not prove a device.
bool IsSymbolWithDevice(const PointedSymbol& s) { return s.found && s.number >= 1 && s.part >= 1; }

int LayerNineMode() {
  const ApplDllVezMu* host = Host();
  return host && host->drawing_size ? host->drawing_size->layerStates[8] : 0;
}

}  // namespace schemora
