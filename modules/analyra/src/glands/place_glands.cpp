// The gland choice of step 22 (see place_glands.h).
#include "glands/place_glands.h"

#include <string.h>

#include <algorithm>

#include <hubrix/optical_terminals.h>

namespace analyra {
namespace {

// Splits the record in two: the bytes before clampMin describe the cable, those from clampMin on
// the gland. ClearEntryGland zeroes the second part and AddOrUpdatePlaceGlandEntry compares the
// first, so a field moved across this border changes both.
constexpr size_t kGlandPartAt = offsetof(PlaceGlandEntry, clampMin);
constexpr int kGlandFirstDigitCode = 7;    // digit 6 stored as its code, digit + 1
constexpr int kGlandSecondDigitCode = 10;  // digit 9

bool SameGlandCable(const PlaceGlandEntry& a, const PlaceGlandEntry& b) {
  return a.sideField == b.sideField && a.cableTable == b.cableTable && a.cableIndex == b.cableIndex;
}

void ClearEntryGland(PlaceGlandEntry& e) {
  memset(reinterpret_cast<char*>(&e) + kGlandPartAt, 0, sizeof e - kGlandPartAt);
}

bool SameGlandMakerName(const char* a, const char* b) { return strncmp(a, b, 24) == 0; }

// subGroupSet turns on the groupId test, and groupSet adds the subGroupId test only inside it;
// unless dataBaseSet and subGroupSet are both on, no group is checked.
bool GlandItemFits(const GlandMaterialItem& item, const PlaceGlandEntry& e, const PlaceCableSelectSettings& s, int ipClass) {
  if (s.dataBaseSet && s.subGroupSet) {
    if (item.group != s.groupId) return false;
    if (s.groupSet && item.subGroup != s.subGroupId) return false;
  }
  // Both ends of the range count, so a diameter of 8.0 fits items of 4 to 8 and of 8 to 12; the
  // one listed first is then taken.
  if (e.outerDiameter < item.clampMin || e.outerDiameter > item.clampMax) return false;
  return !s.ipCompare || IPCompare(item.ipClass, ipClass) == 0;
}

void TakeGland(PlaceGlandEntry& e, const GlandMaterialItem& item, const GlandMaterialSource& source,
               const PlaceCableSelectSettings& s, int passFlag) {
  e.clampMin = item.clampMin;
  e.clampMax = item.clampMax;
  e.sizeValue = item.sizeValue;
  e.sizeValue2 = item.sizeValue2;
  e.ipClass = item.ipClass;
  e.subGroup = item.subGroup;
  e.material = item.material;
  if (source.maker[0]) memcpy(e.glandMaker, source.maker, sizeof e.glandMaker);
  memcpy(e.subGroupName, item.subGroupName, sizeof e.subGroupName);
  memcpy(e.materialName, item.materialName, sizeof e.materialName);
  memcpy(e.articleCode, item.articleCode, sizeof e.articleCode);
  e.subGroupName[sizeof e.subGroupName - 1] = 0;
  e.materialName[sizeof e.materialName - 1] = 0;
  e.articleCode[sizeof e.articleCode - 1] = 0;
  e.quantity = 1.0;
  // Clearing both waiting flags is what makes the later passes at raised classes skip this entry.
  e.flags &= ~(kGlandChooseAgain | kGlandNewCable);
  if (s.ipCompare) e.flags |= passFlag;
  if (!(e.flags & kGlandStateKept)) e.glandState = e.coreBytes[2];
}

}  // namespace

bool AddOrUpdatePlaceGlandEntry(const PlaceGlandList& loaded, PlaceGlandList& fresh, const PlaceGlandEntry& entry) {
  if (fresh.entries.size() >= static_cast<size_t>(kPlaceGlandRoom)) return false;
  const PlaceGlandEntry* old = nullptr;
  for (const PlaceGlandEntry& e : loaded.entries)
    if (SameGlandCable(e, entry)) {
      old = &e;
      break;
    }
  PlaceGlandEntry e = entry;
  ClearEntryGland(e);
  if (!old) {
    e.flags = kGlandReadDiameter | kGlandChooseAgain | kGlandNewCable;
  } else {
    // Flags, diameter, third core byte and name are taken from the old entry before the
    // comparison, so that a difference in them alone does not cost the cable its gland.
    e.flags = old->flags;
    e.outerDiameter = old->outerDiameter;
    e.coreBytes[2] = old->coreBytes[2];
    memcpy(e.name, old->name, sizeof e.name);
    if (memcmp(&e, old, kGlandPartAt) == 0) {
      // Nothing else differs, so the whole old entry with its gland is kept, and only the fresh
      // third core byte and name are put back.
      e = *old;
      e.coreBytes[2] = entry.coreBytes[2];
      memcpy(e.name, entry.name, sizeof e.name);
      if (!(e.flags & kGlandStateKept)) e.glandState = e.coreBytes[2];
    } else {
      e.flags |= kGlandReadDiameter | kGlandNewCable;
    }
  }
  fresh.entries.push_back(e);
  fresh.changed = true;
  return true;
}

void InvalidateGlandsOnSelectionChange(PlaceGlandList& list, const PlaceCableSelectSettings& s) {
  if (!s.dataBaseSet) return;
  for (PlaceGlandEntry& e : list.entries) {
    if (e.flags & kGlandLeftAlone) continue;
    bool drop = !SameGlandMakerName(e.glandMaker, s.maker.name);
    // TakeGland stores no group in the entry, so with subGroupSet alone there is nothing to
    // compare and the gland is dropped; with groupSet the stored subGroup decides.
    if (!drop) drop = s.groupSet ? e.subGroup != s.subGroupId : s.subGroupSet != 0;
    if (!drop) continue;
    e.flags = (e.flags | kGlandChooseAgain) & ~kGlandFoundAtClass;
    ClearEntryGland(e);
    list.changed = true;
  }
}

// The order of the sources and of their items decides: the first item that fits ends the search
// for that entry. Entries left alone are skipped before the search, so they never make the result
// 1.
int ChooseGlandsForIpClass(PlaceGlandList& list, const std::vector<GlandMaterialSource>& sources,
                           const PlaceCableSelectSettings& s, int ipClass, int passFlag) {
  int left = 0;
  for (PlaceGlandEntry& e : list.entries) {
    if (!(e.flags & (kGlandChooseAgain | kGlandNewCable)) || (e.flags & kGlandLeftAlone)) continue;
    bool found = false;
    for (const GlandMaterialSource& source : sources) {
      if (s.dataBaseSet && !SameGlandMakerName(source.maker, s.maker.name)) continue;
      for (const GlandMaterialItem& item : source.items) {
        if (!GlandItemFits(item, e, s, ipClass)) continue;
        TakeGland(e, item, source, s, passFlag);
        list.changed = true;
        found = true;
        break;
      }
      if (found) break;
    }
    if (!found) left = 1;
  }
  return left;
}

// The low byte holds the first digit's code, the next byte the second's, and the higher bits pass
// unchanged. For 0x0506 (digits 5 and 4) the results are 0x0507, 0x0606 and 0x0607; a digit at its
// top code stays, so 0x0A07 gives itself three times.
void RaisedIpClasses(int placeClass, int out[3]) {
  const int first = placeClass & 0xFF, second = (placeClass >> 8) & 0xFF, rest = placeClass & ~0xFFFF;
  const int firstUp = first + 1 > kGlandFirstDigitCode ? first : first + 1;
  const int secondUp = second + 1 > kGlandSecondDigitCode ? second : second + 1;
  out[0] = rest | (second << 8) | firstUp;
  out[1] = rest | (secondUp << 8) | first;
  out[2] = rest | (secondUp << 8) | firstUp;
}

void ChooseGlands(PlaceGlandList& list, const std::vector<GlandMaterialSource>& sources,
                  const PlaceCableSelectSettings& s, int placeClass) {
  int left = ChooseGlandsForIpClass(list, sources, s, placeClass, kGlandFoundAtClass);
  // Without ipCompare the class plays no part in the fit, so the raised passes would find nothing
  // new.
  if (left != 1 || !s.ipCompare || !s.ipComparePlus) return;
  int raised[3];
  RaisedIpClasses(placeClass, raised);
  for (int i = 0; i < 3 && left == 1; ++i) left = ChooseGlandsForIpClass(list, sources, s, raised[i], kGlandFoundRaised);
}

bool GlandsToChoose(const PlaceGlandList& list) {
  return std::any_of(list.entries.begin(), list.entries.end(),
                     [](const PlaceGlandEntry& e) { return (e.flags & (kGlandChooseAgain | kGlandNewCable)) != 0; });
}

}  // namespace analyra
