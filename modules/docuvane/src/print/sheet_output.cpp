// The circuit page's sheet drawing on the printer.
#include "print/sheet_output.h"

#include <string>

#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/sheet_output.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"

namespace docuvane {

// Connects the page output to the sheet drawers and manages what they read while a page prints.
// BindSheetOutput sets the drawing slots, PointLogicalPlanes hands over the grid buffers, and the
// remaining functions open and close the stores. A negative symbolUnit in the shared state means
// that no symbol store is open.
void BindSheetOutput() {
  pageoutput::SheetDrawing& sheet = pageoutput::Sheet();
  sheet.install = pageoutput::InstallSheetHooks;
  sheet.placeAreaBorders = schemora::DrawPlaceAreaBorders;
  sheet.sheetWires = schemora::DrawSheetWires;
  sheet.allCellSymbols = schemora::DrawAllCellSymbols;
}

// Copies pointers, not contents, so it has to be called again whenever the buffers are allocated
// or released.
void PointLogicalPlanes() {
  void* const* b = State().PageSegmentBuffers;
  LogicalGridPlanes& p = sheet::Planes();
  p.halo = static_cast<uint32_t*>(b[0]);
  p.leir = static_cast<uint32_t*>(b[1]);
  p.wire = static_cast<uint32_t*>(b[2]);
  p.kieg = static_cast<uint32_t*>(b[3]);
  p.term = static_cast<uint32_t*>(b[4]);
}

void OpenSheetSymbolStore() {
  DocuvaneState& s = State();
  // A second call does nothing while the store is open. The folder path must end with a separator,
  // since the file name is appended directly.
  if (s.symbolUnit >= 0 || !s.ProjectFolderPath[0]) return;
  // The project's own circuit symbols, where the circuit module draws them from.
  const std::string path = std::string(s.ProjectFolderPath) + "Radadevo.Msf";
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  if (OpenMasterDataFile(common::kCircuitSymbolUnit, s.ProjectFolderPath, MASTERDATA_CIRCUIT_SYMBOLS, "Radadevo",
                         common::kCircuitSymbolSignature, 0) >= 0)
    s.symbolUnit = common::kCircuitSymbolUnit;
}

void CloseSheetSymbolStore() {
  DocuvaneState& s = State();
  // Repeated calls are harmless, because the unit is set to -1 afterwards.
  if (s.symbolUnit >= 0) CloseDataBaseUnitQuiet(s.symbolUnit);
  s.symbolUnit = -1;
}

void CloseSheetStores() {
  CloseSheetSymbolStore();
  CloseFieldStore();
}

}  // namespace docuvane
