// The plan-marker codes and their mark word bits (see marker_codes.h).
#include "common/pages/marker_codes.h"

namespace common {

int MarkerOfGraphicType(int graphicType, bool* earlier) {
  if (earlier) *earlier = false;
  if (graphicType >= 10101 && graphicType <= 10108) {
    if (earlier) *earlier = graphicType <= 10104;
    return 0;
  }
  if (graphicType >= 10111 && graphicType <= 10118) {
    if (earlier) *earlier = graphicType <= 10114;
    return 1;
  }
  if (graphicType >= 10121 && graphicType <= kMarkerCodeLast) {
    // Each marker from 2 on spans five codes: 10121 to 10125 give marker 2 and 10260 gives 139 / 5
    // + 2 = 29. From 10261 on the result is 30, which is rejected.
    const int marker = (graphicType - 10121) / 5 + 2;
    return marker < kPlanMarkerCount ? marker : -1;
  }
  return -1;
}

uint32_t PageMarkBitsOfGraphicType(int graphicType) {
  bool earlier = false;
  const int marker = MarkerOfGraphicType(graphicType, &earlier);
  if (marker < 0) return 0;
  if (marker == 0) return earlier ? 0x1u : 0x4u;
  if (marker == 1) return earlier ? 0x2u : 0x8u;
  // Marker 2 lands on bit 4, clear of the four bits above, and marker 29 on bit 31, which needs
  // the unsigned shift.
  return 1u << (marker + 2);
}

uint32_t MarkerMaskBits(int marker) {
  if (marker == 0) return 0x1u | 0x4u;
  if (marker == 1) return 0x2u | 0x8u;
  if (marker >= 2 && marker < kPlanMarkerCount) return 1u << (marker + 2);
  return 0;
}

}  // namespace common
