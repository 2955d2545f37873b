/*
 * Keeps the one preview record that the symbol loaders read, and fills it for the picker about to
 * run. PrepareSymbolPreview must come before any loader call.
 */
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

void PrepareSymbolPreview(int unit, ExampleLoadProc load, const double* extent) {
  SymbolPreview& p = Preview();
  p.unit = unit;
  p.load = load;
  p.paint = ExamplePaint;
  p.pasteBuffer = GetPasteDataAdress();
  ApplDllVezMu* host = Host();
  // The record is already complete here, so a missing extent or host skips only the drawing frame.
  if (!extent || !host || !host->drawing_settings) return;
  host->drawing_settings->frameMinX = extent[0];
  host->drawing_settings->frameMinY = extent[1];
  host->drawing_settings->frameMaxX = extent[2];
  host->drawing_settings->frameMaxY = extent[3];
}

int LoadCircuitSymbolPreview(int symbolNumber, void* buffer) {
  return LoadSymbolGraphics(Preview().unit, symbolNumber, buffer);
}

}  // namespace pickora
