// Element groups put on the current sheet for the single-line tests: one line as the group's
// member, the head naming a device (at +128) and, for a plain symbol, the symbol's kind (at +187)
// and number (at +178).
#pragma once

#include <stdint.h>
#include <string.h>

#include <drawcore.h>

#include "libs/recordgroups/record_groups.h"

namespace linovatest {

// One line drawn into the paste store, cleared first: the member of a group built from it.
inline void DrawPasteLine(DrawPoint from, DrawPoint to) {
  DrawingDataAdress(0);
  grafik_layers_clear();
  const LineStyleData style{0, 1, 1};
  const DrawPoint points[2] = {from, to};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
}

inline void PlaceTestGroup(int graphicType, int device, int kind, DrawPoint at, int32_t symbolNumber = 0) {
  recordgroups::ResetGroupHead();
  uint8_t* head = reinterpret_cast<uint8_t*>(recordgroups::GroupHead());
  memcpy(head + 128, &device, sizeof device);
  memcpy(head + recordgroups::kSymbolHeadKind, &kind, sizeof kind);
  memcpy(head + recordgroups::kSymbolHeadNumber, &symbolNumber, sizeof symbolNumber);
  DrawPasteLine({-2, 0}, {2, 0});
  const double box[4] = {-2, 0, 2, 0}, place[3] = {at.x, at.y, 0};
  recordgroups::SetGroupGeometry(box, place);
  SetWriteGrafikType(graphicType);
  recordgroups::PlaceGroupFromPaste(3);
  SetWriteGrafikType(0);
}

}  // namespace linovatest
