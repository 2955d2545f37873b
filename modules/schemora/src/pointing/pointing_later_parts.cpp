// The editors of later parts as they are while those parts are missing (see
// pointing_later_parts.h).
#include "pointing/pointing_later_parts.h"

#include <windows.h>

#include "devices/box_device_geometry.h"
#include "devices/box_terminal_move.h"
#include "devices/box_terminal_replace.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/symbol_cells.h"

namespace schemora {

int EditBoxSymbolData(int column, int row, int highlight) {
  // An untyped box becomes a box device; a box device's own data editor is not built yet.
  if (CellDevice(column, row) == 0 && CellPart(column, row) == 0)
    return OpenBoxDeviceDialogForUntypedBox(column, row, highlight);
  ReportNotBuilt(10107, "box device data \"EditBoxSymbolData\"");
  return 0;
}
int ExchangeBoxTerminal(int column, int row, int) {
  int originColumn, originRow, box, device, part;
  if (FindSymbolCellArea(column, row, &originColumn, &originRow, &box, &device, &part, 1) != 0) return 0;
  return ReplaceBoxTerminalAtCell(column, row, originColumn, originRow, device, part);
}
int RemoveBoxDeviceTerminal(int column, int row, int device) {
  int originColumn, originRow, box, cellDevice, part;
  if (FindSymbolCellArea(column, row, &originColumn, &originRow, &box, &cellDevice, &part, 1) != 0) return 0;
  return RemoveBoxTerminalAtCell(column, row, originColumn, originRow, device, part);
}
int AssignDeviceToSymbol(int column, int row, int symbol, int highlight) {
  return AssignDeviceToPlacedSymbol(column, row, symbol, highlight);
}
}  // namespace schemora
