// The graphic codes of plan-marker records and the page mark word they give. One rule for every
// place that reads marks off a sheet: the page titles, the contents table, the central library's
// marker commands, its page order and its toolbar greying.
//
// Codes by marker (outline, background fill, marker fill, text):
//   marker 0   10107, 10105, 10106, 10108   earlier codes 10101-10104
//   marker 1   10117, 10115, 10116, 10118   earlier codes 10111-10114
//   marker k   10111 + 5k .. 10114 + 5k     k = 2..29 (10121 .. 10259)
// Mark word bits: 0 the earlier codes of marker 0, 1 those of marker 1, 2 marker 0, 3 marker 1,
// k + 2 marker k. The codes 10261-10274 lie inside the marker range but belong to no marker: they
// give no bit and no marker command counts, moves or deletes them.
#pragma once

#include <stdint.h>

namespace common {

constexpr int kMarkerCodeFirst = 10101;
constexpr int kMarkerCodeLast = 10274;
constexpr int kPlanMarkerCount = 30;

// The marker a graphic code belongs to (0..29), or -1; *earlier is set for the earlier codes of
// markers 0 and 1.
int MarkerOfGraphicType(int graphicType, bool* earlier);
// The mark word bit of a graphic code, 0 when it gives none.
uint32_t PageMarkBitsOfGraphicType(int graphicType);
// The bits of the marks (earlier codes included) of one marker.
uint32_t MarkerMaskBits(int marker);

}  // namespace common
