// The sheet drawers of the wire engine (see sheet_drawers.h).
#include "wires/sheet_drawers.h"

#include <drawcore.h>

#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

void WireDrawCellElement(int, int, int) {}
void WireDrawBusWireName(int, int, int) {}
void WireDrawPageReference(int, int, int, int, int) {}

void WireDrawSymbol(int mode, const SymbolStyleData& style, double x, double y, double angle) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  DrawingSettingsBlock* s = host->drawing_settings;
  s->elementSymbolStyle = style;
  s->elementSymbolPoint = DrawPoint{x, y};
  s->elementSymbolAngle = angle;
  SymDraw(mode);
}

double WireTerminalRadius() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->connection_mark_radius : 0.0;
}

bool WirePotentialsActive() { return false; }
void WireDrawPotentialSign(int, int, int, int) {}
void WireDeleteCellPotencial(int, int) {}

}  // namespace schemora
