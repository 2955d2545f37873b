// The host's wire drawing records: line records of graphic types 800000 + wire type - 1 (wire
// types 1..128) in the current store of the host's graphics library.
#pragma once

#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace sheet {

// The host's element buffer, which record_data_read fills; null without a host record.
inline DrawingSettingsBlock* RecordElementBuffer() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}
// The point count of the line in the element buffer, limited to the buffer's room.
inline int RecordPointCount(const DrawingSettingsBlock* d) {
  if (!d) return 0;
  const int n = d->elementPointCount;
  return n < 0 ? 0 : (n > DC_MAX_LINE_POINTS ? DC_MAX_LINE_POINTS : n);
}
inline DrawPoint RecordPoint(const DrawingSettingsBlock* d, int i) {
  DrawPoint p;
  memcpy(&p, &d->elementPoints[i], sizeof p);
  return p;
}

constexpr int kFirstWireGraphicType = 800000;
constexpr int kLastWireGraphicType = 800127;

// Walks the wire line records of the current store from its first record: each is made current,
// read into the host's element buffer and handed to visit(), which answers true to stop the walk
// there (the record stays current). A visitor that walks or reads other records itself makes its
// record current again (set_record_adress) before it answers false. True when it was stopped.
template <typename Visit>
bool WalkWireLineRecords(Visit visit) {
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE) continue;
    const int graphic = GetGrafikType();
    if (graphic < kFirstWireGraphicType || graphic > kLastWireGraphicType) continue;
    if (!record_data_read(DC_REC_LINE)) continue;
    if (visit()) return true;
  }
  return false;
}

}  // namespace sheet
