// The circuit page's sheet drawing on the printer.
#include "print/sheet_output.h"

#include <string>

#include "common/devices/device_model.h"
#include "common/masterdata/masterdata_files.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/print_page.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/potential_seam.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/wire_steps.h"

namespace {

// The hooks of the print running; the drawing callbacks reach them through the adapters below.
pageoutput::SheetOutputHooks& Hooks() {
  static pageoutput::SheetOutputHooks hooks{};
  return hooks;
}

void Line(int) { if (Hooks().line) Hooks().line(); }
void Text(int) { if (Hooks().text) Hooks().text(); }
void Arc(int) { if (Hooks().arc) Hooks().arc(); }
void FilledPolygon(int) { if (Hooks().filledPolygon) Hooks().filledPolygon(); }
void FilledArc(int) { if (Hooks().filledArc) Hooks().filledArc(); }
void StoreWalk(int mode, int colour, int filter) { if (Hooks().storeWalk) Hooks().storeWalk(mode, colour, filter); }
void Symbol(int) { if (Hooks().symbol) Hooks().symbol(); }

// The first seven drawing callbacks go to the printer; the two ellipse slots stay on the host's.
void Install(const pageoutput::SheetOutputHooks& hooks) {
  Hooks() = hooks;
  schemora::DrawingCallbacks& c = schemora::Callbacks();
  c.lineDraw = Line;
  c.textDraw = Text;
  c.arcDraw = Arc;
  c.fillLineDraw = FilledPolygon;
  c.fillArcDraw = FilledArc;
  c.pasteRedraw = StoreWalk;
  c.symDraw = Symbol;
}

}  // namespace

namespace schemora {

// This module has no potential model: no sign is drawn, no cell has one.
PotentialServices& Potentials() {
  static PotentialServices services = NoPotentialServices();
  return services;
}

// The sheet is only drawn here, never edited: there are no wires to take away with a symbol.
void EraseWiresInRect(double, double, double, double) {}
int DeleteWireLinesInArea(double, double, double, double) { return 0; }

}  // namespace schemora

namespace docuvane {

void BindSheetOutput() {
  pageoutput::SheetDrawing& sheet = pageoutput::Sheet();
  sheet.install = Install;
  sheet.placeAreaBorders = schemora::DrawPlaceAreaBorders;
  sheet.sheetWires = schemora::DrawSheetWires;
  sheet.allCellSymbols = schemora::DrawAllCellSymbols;
}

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
  if (s.symbolUnit >= 0 || !s.ProjectFolderPath[0]) return;
  // The project's own circuit symbols, where the circuit module draws them from.
  const std::string path = std::string(s.ProjectFolderPath) + "Radadevo.Msf";
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  if (OpenMasterDataFile(common::kCircuitSymbolUnit, s.ProjectFolderPath, MASTERDATA_CIRCUIT_SYMBOLS, "Radadevo",
                         common::kCircuitSymbolSignature, 0) >= 0)
    s.symbolUnit = common::kCircuitSymbolUnit;
}

void CloseSheetStores() {
  DocuvaneState& s = State();
  if (s.symbolUnit >= 0) CloseDataBaseUnitQuiet(s.symbolUnit);
  s.symbolUnit = -1;
  CloseFieldStore();
}

}  // namespace docuvane
