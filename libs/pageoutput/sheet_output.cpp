// The circuit sheet's grid on the page output.
#include "libs/pageoutput/sheet_output.h"

#include "libs/potentials/cell_sign_drawing.h"
#include "libs/sheet/potential_seam.h"
#include "libs/sheet/sheet_drawing.h"

namespace {

// The hooks of the output running; the drawing callbacks reach them through the adapters below.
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

}  // namespace

namespace schemora {

namespace {

// A printed or exported sheet shows the potential signs as the screen does: each from its row of
// the project database, which the output library opens with the project; a row that cannot be
// read goes into the report, not into a box over the print.
void DrawOutputPotencialSign(int mode, int column, int row) {
  potentials::DrawStoredCellPotencialSign(mode, column, row, nullptr);
}

}  // namespace

// An output library draws the signs and changes none: no cell's potential is deleted or set.
PotentialServices& Potentials() {
  static PotentialServices services = [] {
    PotentialServices s = NoPotentialServices();
    s.drawSign = DrawOutputPotencialSign;
    return s;
  }();
  return services;
}

}  // namespace schemora

namespace pageoutput {

void InstallSheetHooks(const SheetOutputHooks& hooks) {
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

}  // namespace pageoutput
