// The sheet drawers of the wire engine (see sheet_drawers.h): the element, connection and
// reference drawers of the sheet drawing, and the potential model's door.
#include "wires/sheet_drawers.h"

#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/potential_seam.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"

namespace schemora {

void WireDrawCellElement(int mode, int column, int row) { DrawCellElement(mode, sheet::CellIndex(0, row), column, row); }
void WireDrawBusWireName(int mode, int column, int row) { DrawCellBusWireName(mode, column, sheet::CellIndex(0, row), row); }
void WireDrawPageReference(int mode, int column, int row, int end, int direction) {
  DrawCellPageReference(mode, column, row, end, direction);
}
void WireDrawSymbol(int mode, const SymbolStyleData& style, double x, double y, double angle) {
  DrawSymbolAt(mode, style, x, y, angle);
}
double WireTerminalRadius() { return TerminalRadius(); }

bool WirePotentialsActive() { return PotentialModelActive(); }
// The seam draws one form of sign; the along-wire form comes with the potential model's drawer.
void WireDrawPotentialSign(int mode, int column, int row, int) { Potentials().drawSign(mode, column, row); }
void WireDeleteCellPotencial(int column, int row) { Potentials().deleteCellPotencial(column, row); }

}  // namespace schemora
