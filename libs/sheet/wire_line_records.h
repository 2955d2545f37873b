// The host's wire drawing records: line records of graphic types 800000 + wire type - 1 (wire
// types 1..128) in the current store of the host's graphics library.
#pragma once

#include <drawcore.h>

namespace sheet {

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
