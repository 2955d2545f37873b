// The full redraw of a circuit sheet: the host calls it (its redraw hook) whenever it repaints
// the sheet. In steps: the drawing callbacks set back to the host's, the difference colours, the
// raster marks, the place borders, the wires and the elements, and the preview of a running
// box-device edit; the redraw gives way to the user between its first steps.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/sheet/sheet_drawing.h"  // the raster marks

namespace schemora {

void RedrawLogicalSheet(HDC dc);

// The central library's difference colours: the colour of differences and the saved colours of
// the host's 32 colour slots. Until the central library hands them out there are none, and the
// difference display leaves the colours alone.
struct DifferenceColours {
  int32_t difference;
  int32_t saved[32];
};
using DifferenceColourSource = const DifferenceColours* (*)();
DifferenceColourSource& CentralDifferenceColours();

// The preview of a running box-device edit, drawn again at the end of a redraw (the device
// dialogs set it while their edit runs).
struct BoxEditPreview {
  int running = 0;
  void (*draw)() = nullptr;
};
BoxEditPreview& BoxDevicePreview();

}  // namespace schemora
