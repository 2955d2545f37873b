#include "host/sheet_redraw.h"

#include <drawcore.h>

#include "common/base/module_state.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"

namespace analyra {

namespace {

constexpr int kRedrawMode = 0;

bool PageHeld() { return sheet::Planes().usable() && common::Module().settings; }

void RasterMarks() { schemora::DrawSheetRasterMarks(kRedrawMode); }
void PlaceBorders() {
  if (PageHeld()) schemora::DrawPlaceAreaBorders(kRedrawMode, 1);
}
void Wires() {
  if (PageHeld()) schemora::DrawSheetWires(kRedrawMode);
}
// The elements are read from the host's drawing store and drawn on the sheet's own.
void Elements() {
  if (!PageHeld()) return;
  DrawingDataAdress(0);
  schemora::DrawAllCellSymbols(kRedrawMode);
  DrawingDataAdress(1);
}

}  // namespace

SheetRedrawParts& SheetRedraw() {
  static SheetRedrawParts parts = {RasterMarks, PlaceBorders, Wires, Elements};
  return parts;
}

void RedrawLogicalSheet_Analyra(HDC) {
  const ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings) return;
  const SheetRedrawParts& p = SheetRedraw();
  void (*const steps[])() = {p.rasterMarks, p.placeBorders, p.wires, p.elements};
  bool first = true;
  for (void (*step)() : steps) {
    // The user already doing something else stops the redraw between its parts.
    if (!first && CheckMouseState() != 0) return;
    first = false;
    if (step) step();
  }
}

}  // namespace analyra
