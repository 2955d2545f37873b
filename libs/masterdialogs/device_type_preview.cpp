#include "libs/masterdialogs/device_type_preview.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/lists/example_window.h"
#include "libs/masterdialogs/device_records.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {

void FitDeviceTypePreview() {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  const double view[4] = {35.0, 2.0, 90.0, 32.0};
  memcpy(host->drawing_settings->viewValues, view, sizeof view);
}

void PaintDeviceTypePreview() {
  DrawingDataAdress(1);
  WindowRedrawExt();
}

int ReadDeviceTypeDrawing(int unit, int type, void* buffer, int bytes) {
  DrawingDataAdress(1);
  Sort_grafik_layers_clear();
  int length = 0;
  if (type < 1 || !buffer || DataBaseSegmensRead(unit, kDeviceTypes, type, kTypeGraphicSegment, buffer, bytes, &length) < 0)
    length = 0;
  // Read into the editors' drawing store, the drawing is what the store holds now: its length
  // follows (nothing for no drawing), so that no part of the drawing before stays in view.
  SymbolDrawBuffers& store = DrawBuffers();
  if (buffer && buffer == store.data) {
    store.state.walkCursor = 0;
    store.state.usedLength = length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  }
  return length;
}

void EnableDeviceTypePreview(bool enable) {
  if (HWND window = common::example::BoxExample().window) EnableWindow(window, enable ? TRUE : FALSE);
}

void RestoreDeviceTypePreviewView() {
  if (!common::example::BoxExample().window) return;
  AttachBoxExampleView();
  RedrawBoxExample(1);
}

}  // namespace datora
