// The symbol frames of the current device's parts (see part_symbol_frames.h).
#include "devices/part_symbol_frames.h"

#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"

namespace schemora {

namespace {

// Fills the parts of the current device with the geometry of their symbols' frames. The loader
// goes through the parts in order, reads each frame into the one shared frame work record and
// copies variant 0 from there into the part. As that record is reused from part to part, a frame
// has to be placed before the next one is read. Names and numbers of the frames go into a static
// table that is cleared at the start of a load.
constexpr int kPointsOfAPartWithoutSymbol = 16;
constexpr int kCircuitSymbolKind = 4;
constexpr int kPartSymbolNameLevel = 1, kPartFrameNameLevel = 2;

}  // namespace

PartSymbolFrames& CurrentPartFrames() {
  static PartSymbolFrames frames;
  return frames;
}

void PlaceFrameIntoPart(const SymbolFrameRecord& frame, int rotation, DevicePartRecord& p) {
  // The mask keeps the index within the four variants, for negative values too: 5 gives 1 and -1
  // gives 3.
  const int r = rotation & 3;
  // The count comes from the stored frame: the part has room for 16 points, the frame for 16.
  p.terminalCount = static_cast<int16_t>(std::clamp<int>(frame.connectPointCount, 0, DEVICE_PART_TERMINALS));
  p.rect[0] = frame.frame.left[r];
  p.rect[1] = frame.frame.lower[r];
  p.rect[2] = frame.frame.right[r];
  p.rect[3] = frame.frame.upper[r];
  const TextPlacement &sign = frame.deviceSign[r], &reference = frame.pageReference[r], &free = frame.freeText[r];
  p.signX = sign.x, p.signY = sign.y, p.signAngle = sign.angle, p.signJustification = sign.sizeCode;
  p.referenceX = reference.x, p.referenceY = reference.y, p.referenceAngle = reference.angle;
  p.referenceJustification = reference.sizeCode;
  p.freeX = free.x, p.freeY = free.y, p.freeAngle = free.angle, p.freeJustification = free.sizeCode;
  // Slots from terminalCount on keep their former content, so the count decides which points are
  // valid.
  for (int k = 0; k < p.terminalCount; ++k) {
    DeviceTerminal& t = p.terminals[k];
    t.x = frame.connectPoints[k].position[r][0];
    t.y = frame.connectPoints[k].position[r][1];
    const TextPlacement& n = frame.connectPoints[k].name[r];
    t.nameX = n.x, t.nameY = n.y, t.nameAngle = n.angle, t.nameJustification = n.sizeCode;
  }
}

void CopySymbolFrameToPart(int partIndex) {
  if (partIndex < 0 || partIndex >= DEVICE_SYMBOL_PARTS) return;
  PlaceFrameIntoPart(common::FrameWorkRecord(), 0, common::CurrentParts().parts[partIndex]);
}

void LoadDevicePartSymbolFrames() {
  PartSymbolFrames& frames = CurrentPartFrames();
  memset(&frames, 0, sizeof frames);
  const int count = std::clamp<int>(common::CurrentDevice().symbolPartCount, 0, DEVICE_SYMBOL_PARTS);
  for (int i = 0; i < count; ++i) {
    DevicePartRecord& part = common::CurrentParts().parts[i];
    // The part's entry in the frame table stays as the memset left it: an empty name and number 0.
    if (part.symbolNumber < 1) {
      part.terminalCount = kPointsOfAPartWithoutSymbol;
      continue;
    }
    part.rotation = 0;
    const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, part.symbolNumber, kCircuitSymbolKind);
    const int number = SymbolNumber_From_SymbolNumber(part.symbolNumber);
    // Stays -1 when the symbol database gives no unit, and is stored as such below.
    int frame = -1;
    if (unit >= 0) GetSymbolFrameNumber(unit, number, &frame);
    // The default goes into the work record first. Without it, a part with no database unit would
    // take over the frame of the part before it.
    InitDefaultSymbolFrame();
    if (unit >= 0) ReadSymbolFrameRecord(unit, frame, &common::FrameWorkRecord());
    CopySymbolFrameToPart(i);
    if (unit >= 0) {
      DataBaseNameRead(unit, kPartSymbolNameLevel, number, part.connectionList, sizeof part.connectionList);
      if (frame > 0) DataBaseNameRead(unit, kPartFrameNameLevel, frame, frames.names[i], kPartFrameNameBytes);
    }
    frames.numbers[i] = frame;
    if (part.state == 0) part.optionA = part.optionB = 1;
  }
}

}  // namespace schemora
