// The circuit sheet's grid on the page output.
#include "core/sheet_output.h"

#include "core/printel_state.h"
#include "libs/pageoutput/sheet_output.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"

namespace {

bool PlanesPresent() { return sheet::Planes().usable(); }
bool TablesPresent() {
  const printel::PageData& p = printel::State().page;
  return PlanesPresent() && p.strips && p.busWires;
}

}  // namespace

namespace printel {

void DrawPlaceAreaBordersIfPresent(int mode, int frame) {
  if (PlanesPresent() && State().page.places) schemora::DrawPlaceAreaBorders(mode, frame);
}

void DrawAllCellSymbolsIfPresent(int mode) {
  if (TablesPresent()) schemora::DrawAllCellSymbols(mode);
}

void DrawSheetWiresIfPresent(int mode) {
  if (TablesPresent()) schemora::DrawSheetWires(mode);
}

void BindSheetOutput() {
  pageoutput::SheetDrawing& sheet = pageoutput::Sheet();
  sheet.install = pageoutput::InstallSheetHooks;
  sheet.placeAreaBorders = DrawPlaceAreaBordersIfPresent;
  sheet.sheetWires = DrawSheetWiresIfPresent;
  sheet.allCellSymbols = DrawAllCellSymbolsIfPresent;
}

}  // namespace printel
