// The editors of later parts as they are while those parts are missing (see
// pointing_later_parts.h).
#include "pointing/pointing_later_parts.h"

#include <windows.h>

#include "devices/box_device_geometry.h"
#include "devices/box_terminal_move.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "grid/cell_bits.h"
#include "grid/symbol_cells.h"

namespace schemora {

int EditBoxSymbolData(int column, int row, int highlight) {
  // An untyped box becomes a box device; a box device's own data editor is not built yet.
  if (CellDevice(column, row) == 0 && CellPart(column, row) == 0)
    return OpenBoxDeviceDialogForUntypedBox(column, row, highlight);
  ReportNotBuilt(10107, "box device data \"EditBoxSymbolData\"");
  return 0;
}
int ExchangeBoxTerminal(int, int, int) {
  ReportNotBuilt(13031, "box terminal exchange \"ExchangeBoxTerminal\"");
  return 0;
}
int RemoveBoxDeviceTerminal(int column, int row, int device) {
  int originColumn, originRow, box, cellDevice, part;
  if (FindSymbolCellArea(column, row, &originColumn, &originRow, &box, &cellDevice, &part, 1) != 0) return 0;
  return RemoveBoxTerminalAtCell(column, row, originColumn, originRow, device, part);
}
int AssignDeviceToSymbol(int column, int row, int symbol, int highlight) {
  return AssignDeviceToPlacedSymbol(column, row, symbol, highlight);
}
void PlaceIdentifierMark(int, int) { ReportNotBuilt(13035, "place mark \"PlaceIdentifierMark\""); }
void DeletePlaceIdentifierMark(int, int) { ReportNotBuilt(13036, "place mark delete \"DeletePlaceIdentifierMark\""); }
void RotatePlaceNameMark(int, int) { ReportNotBuilt(13030, "place name turn \"RotatePlaceNameMark\""); }
int DeleteTerminalLineAtPoint(double, double) {
  ReportNotBuilt(13036, "terminal line delete \"DeleteTerminalLineAtPoint\"");
  return 0;
}
int ChangeWireLineTypeAtPoint(double, double) {
  ReportNotBuilt(13030, "wire line type change \"ChangeWireLineTypeAtPoint\"");
  MessageBeep(0);
  return 0;
}

}  // namespace schemora
