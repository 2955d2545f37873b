// The symbol frames of the current device's parts: a frame's variant placed into a part record
// (its rectangle, its three text placements and its connection points), and the loader that
// reads the frame of every part of the current device from the symbol database.
#pragma once

#include "common/devices/device_records.h"
#include "common/masterdata/symbol_records.h"

namespace schemora {

constexpr int kPartFrameNameBytes = 36;

// The frame names and numbers of the current device's parts, as the loader left them.
struct PartSymbolFrames {
  char names[DEVICE_SYMBOL_PARTS][kPartFrameNameBytes];
  int numbers[DEVICE_SYMBOL_PARTS];
};
PartSymbolFrames& CurrentPartFrames();

// Variant `rotation` (0..3, taken modulo 4) of the frame into the part: the point count (at most
// the part's 16 slots), the rectangle, the device sign, page reference and free text placements,
// and per point its position and its name placement. The part's other fields stay.
void PlaceFrameIntoPart(const SymbolFrameRecord& frame, int rotation, DevicePartRecord& part);

// The module's frame work record (variant 0) into part record `partIndex` (0-based) of the
// current device; nothing outside the table.
void CopySymbolFrameToPart(int partIndex);

// For every part of the current device (its part count): a part without symbol gets the point
// count 16 and keeps everything else; a part with a symbol gets variant 0 of its symbol's frame
// (the default frame when the symbol has none), its rotation cleared, the symbol's name, and,
// while it carries no data (state 0), its two option bytes set; the frame names and numbers are
// kept in CurrentPartFrames().
void LoadDevicePartSymbolFrames();

}  // namespace schemora
