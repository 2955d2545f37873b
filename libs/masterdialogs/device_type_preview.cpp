#include "libs/masterdialogs/device_type_preview.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/lists/example_window.h"
#include "libs/masterdialogs/device_records.h"
#include "libs/masterdialogs/dialog_host.h"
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
  if (type < 1 || !buffer) return 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, kDeviceTypes, type, kTypeGraphicSegment, buffer, bytes, &length) < 0) return 0;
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
