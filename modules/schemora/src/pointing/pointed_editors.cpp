// The editors the pointing commands open at a cell (see pointed_editors.h).
#include "pointing/pointed_editors.h"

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
  // A box without device becomes a box device through the box device dialog.
  return OpenBoxDeviceDialogForBoxWithoutDevice(column, row, highlight);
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
