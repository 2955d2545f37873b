// The gland choice of step 22: each cable end at a mounting place gets a gland of the gland
// materials whose clamping range holds the cable's outer diameter and whose protection class is
// the place's (or, when the settings allow, a raised one); a cable that stayed as it was keeps
// its gland, a changed one loses it and is chosen again.
#pragma once

#include <vector>

#include "libs/analysissettings/gland_selection.h"
#include "glands/place_gland_records.h"

namespace analyra {

using analysissettings::PlaceCableSelectSettings;

// Takes a freshly built entry of a cable into the new list: an entry of the same cable in the
// loaded list keeps its gland when the cable's data are unchanged, else the cable is marked to be
// chosen again; a cable not in the loaded list is appended as new. Refused (false) when the new
// list is full. The new list is marked changed.
bool AddOrUpdatePlaceGlandEntry(const PlaceGlandList& loaded, PlaceGlandList& fresh, const PlaceGlandEntry& entry);
// With "Select.DataBaseSet" on: the glands that no longer match the chosen database, group or
// sub-group are dropped and marked to be chosen again.
void InvalidateGlandsOnSelectionChange(PlaceGlandList& list, const PlaceCableSelectSettings& settings);
// One pass over the entries to be chosen at protection class `ipClass`, the found ones marked
// with `passFlag` (when "Select.IPCompare" is on). 1 when an entry found no gland, else 0.
int ChooseGlandsForIpClass(PlaceGlandList& list, const std::vector<GlandMaterialSource>& sources,
                           const PlaceCableSelectSettings& settings, int ipClass, int passFlag);
// The place's class first; with "Select.IPCompare" and "Select.IPComparePlus" on, the classes
// raised in the first digit, the second, then both, while entries are left without a gland.
void ChooseGlands(PlaceGlandList& list, const std::vector<GlandMaterialSource>& sources,
                  const PlaceCableSelectSettings& settings, int placeClass);
// Whether any entry waits for a gland (flag 4 or 8).
bool GlandsToChoose(const PlaceGlandList& list);
// The three raised classes tried after the place's own: first digit + 1 (at most 6), second
// digit + 1 (at most 9), both.
void RaisedIpClasses(int placeClass, int out[3]);

}  // namespace analyra
