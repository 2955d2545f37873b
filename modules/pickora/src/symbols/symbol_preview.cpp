#include "symbols/symbol_preview.h"

#include <drawcore.h>

#include "common/masterdata/symbol_graphics.h"
#include "frame/library_state.h"
#include "records/appl_dll_vez_mu.h"

namespace pickora {

SymbolPreview& Preview() {
  static SymbolPreview preview;
  return preview;
}

void PrepareSymbolPreview(int unit, ExampleLoadProc load, double minX, double minY, double maxX, double maxY) {
  SymbolPreview& p = Preview();
  p.unit = unit;
  p.load = load;
  p.paint = ExamplePaint;
  p.pasteBuffer = GetPasteDataAdress();
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  host->drawing_settings->frameMinX = minX;
  host->drawing_settings->frameMinY = minY;
  host->drawing_settings->frameMaxX = maxX;
  host->drawing_settings->frameMaxY = maxY;
}

int LoadCircuitSymbolPreview(int symbolNumber, void* buffer) {
  return LoadSymbolGraphics(Preview().unit, symbolNumber, buffer);
}

}  // namespace pickora
