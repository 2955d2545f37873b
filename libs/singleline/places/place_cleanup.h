// The cleanup of the facility's mounting places that the place delete list ("SzerhelyDeleteBox")
// runs on OK: which places and panels the plan's devices use, and the places and panels set right
// from that: used panels without a name named, unused named panels given a placeholder, places that
// nothing uses deleted, and the order numbers closed up and made unique.
#pragma once

#include <stdint.h>

#include "common/project/plan_data_records.h"

namespace linova {

// One row a place record (by its 1-based position in the table), byte 0 the place itself and bytes
// 1..62 its panels: 1 used, 255 not used.
constexpr int kPlaceUsagePlaces = 255, kPlaceUsageColumns = kMountingPlaceRails + 1;
constexpr uint8_t kPlaceUsed = 1, kPlaceNotUsed = 255;
struct PlaceUsageMap {
  uint8_t used[kPlaceUsagePlaces][kPlaceUsageColumns];
};

struct PlaceUsageScan {
  int marked = 0;        // device marks made
  int skipped = 0;       // devices naming a place or panel outside the map
  bool complete = true;  // false: a device record could not be read and the scan stopped there
};

// Every device of the plan's designation code table that its single-line equipment shows (a
// single-line symbol, or shown without a symbol or as a box with its box count above 0) marks its
// place and panel. A device whose place is outside 1..255 or whose panel is above 62 is skipped;
// their number is reported once on the message line.
PlaceUsageScan ScanPlaceUsage(int unit, PlaceUsageMap* map);

// The panel name of panel index j (0..61): "A".."Z", "AA".."AZ", "BA".."BJ".
void PanelLetters(int j, char* out, int size);

// The cleanup over the n place records. With perform false nothing changes and the result says
// whether anything would (1) or not (0); with perform true the records change and the elements of
// deleted places are deleted from the plan store's level 1 on `unit`. The passes, in order:
// numbered places (panels named and placeholders given, unused places deleted with the numbers
// after them moved down), unnumbered panel places (used panels named), unnumbered used places
// (numbered after the highest), the numbers renumbered by rank from 1 without gaps, and every
// second place of a number numbered after the highest.
int CleanupPlaces(MountingPlaceRecord* places, int n, const PlaceUsageMap& map, bool perform, int unit);

}  // namespace linova
