#include "devices/type_window_defaults.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kLayerFormatText = 103;
constexpr int kDrawingLayerText = 144;
constexpr int kTextLayerText = 145;
constexpr int kNumberedLayers = 16;

void NameLayer(DrawingSizeBlock& z, int index, const char* text) {
  snprintf(z.layerNames[index], sizeof z.layerNames[index], "%s", text);
}

}  // namespace

void SetTypeWindowDrawingDefaults() {
  ApplDllVezMu* host = Host();
  DrawingSizeBlock* z = host ? host->drawing_size : nullptr;
  if (!z) return;
  // The sheet follows the scale the window had before this call.
  const double before = z->drawingScale;
  z->sheetWidth = static_cast<int16_t>(floor(600 * before));
  z->sheetHeight = static_cast<int16_t>(floor(1200 * before));
  z->scaleValue59 = 1.0;
  memcpy(z->scaleText, "M=1:10  ", 9);
  z->gridSpacing76 = 0.1;
  z->drawingScale = 0.1;
  z->textModeWord = 2;
  z->originX = -25.0;
  z->originY = -25.0;
  memset(z->layerNames, 0, sizeof z->layerNames);
  char text[64] = {0};
  LoadStringA(Resources(), kDrawingLayerText, text, sizeof text);
  NameLayer(*z, 0, text);
  text[0] = 0;
  LoadStringA(Resources(), kTextLayerText, text, sizeof text);
  NameLayer(*z, 1, text);
  char format[64] = {0};
  LoadStringA(Resources(), kLayerFormatText, format, sizeof format);
  if (!format[0]) snprintf(format, sizeof format, "%%i");
  for (int n = 1; n <= kNumberedLayers; ++n) {
    snprintf(text, sizeof text, format, n);
    NameLayer(*z, n + 1, text);
  }
}

}  // namespace datora
