#include "host/sheet_redraw.h"

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace analyra {

SheetRedrawParts& SheetRedraw() {
  static SheetRedrawParts parts;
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
