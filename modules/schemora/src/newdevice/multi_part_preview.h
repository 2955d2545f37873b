// The picture of the parts chosen in the multi-part placing box: each part's symbol turned for the
// placing direction with its label, the parts spaced along a row and, when placed together, the
// frame around the row and the mechanical link line. It is composed in the preview's own drawing
// store, shown in the box's preview window over control 1673, and left as the paste store's
// content for the group rubber. Also the filling of a part record's symbol data for a turn.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// What the latest picture left: the arrangement's extent, the frame rectangle (x, y, width,
// height), the link line length and the preview's bounds (lowest x, y, highest x, y).
struct PlacingPreviewResult {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  double frame[4] = {0, 0, 0, 0};
  double linkLength = 0;
  double bounds[4] = {-10, -10, 10, 10};
  int parts = 0;  // the parts drawn
};
const PlacingPreviewResult& PlacingPreview();

// The chosen parts drawn in the direction (0..3). With fit the preview's bounds are set from what
// was drawn: at least -15..15 both ways, -10..10 when nothing is shown. With no part chosen the
// current part, when unplaced, becomes the one chosen part. Nothing of the sheet is written.
void DrawPlacingPreview(int direction, int fit);
// DrawPlacingPreview(0, 1); with resetView the preview's view is fitted to the bounds; then the
// preview window repaints.
void RefreshPlacingPreview(HWND dialog, int resetView);
// The bounds become the preview window's view.
void FitPreviewView();
// The preview window's painter: the composed picture drawn into it.
void PreviewWindowRedraw();
// The preview's drawing store given back (the box closing).
void FreePlacingPreview();

// One part's symbol and its label placeholder built into the current store (the paste store),
// turned for the part's rotation; nothing for a part without a symbol. `index` is the part's place in the device.
void DrawPreviewPart(const DevicePartRecord& part, int index);
// The part's symbol data for the turn: its symbol frame's connection count, extents, label anchors
// and connection points for the turn, then the label switch bytes, block and flag from the
// module's defaults.
void StorePartSymbolData(DevicePartRecord& part, int rotation);

}  // namespace schemora
