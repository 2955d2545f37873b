// A symbol part's placement from the frame work record (see part_placement.h).
#include "common/devices/part_placement.h"

#include <string.h>

#include <algorithm>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"

// Fills the part's entry in the current part table in place, taking the geometry from whatever
// frame the work record holds, so the matching symbol frame must be loaded first. An index outside
// the table changes nothing.
void SetDevicePartPlacement(int column, int row, int partIndex, int rotation) {
  if (partIndex < 0 || partIndex >= DEVICE_SYMBOL_PARTS) return;
  DevicePartRecord& p = common::CurrentParts().parts[partIndex];
  p.pageNumber = static_cast<int16_t>(common::CurrentPlanPage());
  p.column = static_cast<int16_t>(column);
  p.row = static_cast<int16_t>(row);
  p.rotation = static_cast<int16_t>(rotation);
  // The frame's extent, texts and connection points of that rotation (the frame work record, as
  // the cell extent loaded it).
  const SymbolFrameRecord& f = common::FrameWorkRecord();
  // The low two bits pick one of four stored variants: 5 gives 1 and -1 gives 3. The part itself
  // keeps the rotation as passed, unmasked.
  const int v = rotation & 3;
  const float rect[4] = {f.frame.left[v], f.frame.lower[v], f.frame.right[v], f.frame.upper[v]};
  memcpy(p.rect, rect, sizeof rect);
  auto place = [](const TextPlacement& t, float* x, float* y, float* angle) {
    *x = t.x;
    *y = t.y;
    *angle = t.angle;
  };
  place(f.deviceSign[v], &p.signX, &p.signY, &p.signAngle);
  place(f.pageReference[v], &p.referenceX, &p.referenceY, &p.referenceAngle);
  place(f.freeText[v], &p.freeX, &p.freeY, &p.freeAngle);
  // Bounds the copy by both arrays, and a negative count gives no passes. Terminals past n keep
  // their old values, and the part's terminalCount is not touched here.
  const int n = std::min<int>(std::max<int>(f.connectPointCount, 0), std::min(FRAME_CONNECT_POINTS, DEVICE_PART_TERMINALS));
  for (int i = 0; i < n; ++i) {
    DeviceTerminal& t = p.terminals[i];
    t.x = f.connectPoints[i].position[v][0];
    t.y = f.connectPoints[i].position[v][1];
    place(f.connectPoints[i].name[v], &t.nameX, &t.nameY, &t.nameAngle);
  }
}
