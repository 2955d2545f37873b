// The mounting places' cleanup (see place_cleanup.h).
#include "libs/singleline/places/place_cleanup.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "common/devices/device_model.h"

namespace linova {
namespace {

// Finds out which mounting places and panels the devices of a plan use, and puts the place table
// in order from that. ScanPlaceUsage must fill the usage map first; CleanupPlaces then takes the
// table through its passes and looks up the map by record index. Records keep their index
// throughout, a deleted one being cleared and marked where it stands, so the map stays valid to
// the last pass. A check run and a performing run share the same passes and differ in whether they
// write.
constexpr int kPlaceElementLevel = 1;
constexpr uint8_t kShownWithoutSymbol = 2;
constexpr uint8_t kShownAsBoxBit = 0x10;
constexpr int kFreeMessageText = 32000;  // the message line shows the text set last

// Copied bytewise, so the access does not depend on the declared type or alignment of the field;
// SetPlaceNumberOf is its counterpart.
int32_t PlaceNumberOf(const MountingPlaceRecord& p) {
  int32_t number = 0;
  memcpy(&number, &p.place_number, sizeof number);
  return number;
}

void SetPlaceNumberOf(MountingPlaceRecord& p, int32_t number) { memcpy(&p.place_number, &number, sizeof number); }

// The mark that DeletePlace sets. The passes test it before they touch a record, since a deleted
// one keeps its slot in the table.
bool PlaceDeleted(const MountingPlaceRecord& p) { return p.designation[0] == '#'; }

// A name that starts with a dot is a placeholder such as "./B" and counts as no name. That keeps a
// second cleanup from changing it again, and lets the panel get its letters once a device uses it.
bool PanelNamed(const MountingPlaceRecord& p, int j) { return p.panel_names[j][0] != 0 && p.panel_names[j][0] != '.'; }

// Panel index j sits in column j + 1, because column 0 stands for the place itself. A device with
// panel 3 therefore marks index 2, whose letters are "C".
bool PanelUsed(const PlaceUsageMap& map, int place, int j) {
  return place < kPlaceUsagePlaces && map.used[place][j + 1] == kPlaceUsed;
}

bool PlaceItselfUsed(const PlaceUsageMap& map, int place) {
  return place < kPlaceUsagePlaces && map.used[place][0] == kPlaceUsed;
}

// Starts from 0, so in a table without numbers the next one given is 1.
int HighestPlaceNumber(const MountingPlaceRecord* places, int n) {
  int32_t highest = 0;
  for (int i = 0; i < n; ++i) highest = std::max(highest, PlaceNumberOf(places[i]));
  return highest;
}

void SetPanelName(MountingPlaceRecord& p, int j, const char* name) {
  // Clearing the whole field first leaves no rest of a longer old name behind the new one.
  memset(p.panel_names[j], 0, sizeof p.panel_names[j]);
  snprintf(p.panel_names[j], sizeof p.panel_names[j], "%s", name);
}

// The used panels without a name get their letters.
int NameUsedPanels(MountingPlaceRecord& p, const PlaceUsageMap& map, int place, bool perform) {
  int changed = 0;
  for (int j = 0; j < kMountingPlaceRails; ++j) {
    if (!PanelUsed(map, place, j) || PanelNamed(p, j)) continue;
    // Set before the test of perform, so a check run reports the same need without writing.
    changed = 1;
    if (!perform) continue;
    char name[8];
    PanelLetters(j, name, sizeof name);
    SetPanelName(p, j, name);
  }
  return changed;
}

// The place's element deleted, the record cleared and marked deleted, the numbers after it moved
// down by one.
void DeletePlace(MountingPlaceRecord* places, int n, int i, int unit) {
  MountingPlaceRecord& p = places[i];
  int32_t element = 0;
  memcpy(&element, &p.list_element, sizeof element);
  // The number has to be taken before the record is cleared, as the loop below compares against
  // it. Deleting number 2 of 1, 2, 3 turns 3 into 2. Numbers moved were above a positive one, so
  // they stay at least 1.
  const int32_t number = PlaceNumberOf(p);
  if (element > 0) DataBaseDeleteElem(unit, kPlaceElementLevel, element);
  memset(&p, 0, sizeof p);
  p.designation[0] = '#';
  for (int k = 0; k < n; ++k)
    if (PlaceNumberOf(places[k]) > number) SetPlaceNumberOf(places[k], PlaceNumberOf(places[k]) - 1);
}

}  // namespace

// Index 0 gives "A", 28 gives "AC" and 61 gives "BJ". An index out of range gives an empty string;
// without a buffer nothing is written.
void PanelLetters(int j, char* out, int size) {
  if (!out || size < 1) return;
  if (j < 0 || j >= kMountingPlaceRails) {
    out[0] = 0;
    return;
  }
  if (j < 26) snprintf(out, static_cast<size_t>(size), "%c", 'A' + j);
  else if (j < 52) snprintf(out, static_cast<size_t>(size), "A%c", 'A' + (j - 26));
  else snprintf(out, static_cast<size_t>(size), "B%c", 'A' + (j - 52));
}

PlaceUsageScan ScanPlaceUsage(int unit, PlaceUsageMap* map) {
  PlaceUsageScan scan;
  // Works as a fill value because the map consists of single bytes; everything is unused until a
  // device marks it.
  memset(map, kPlaceNotUsed, sizeof *map);
  if (ReadGroupIndexTable(unit) < 0) return scan;
  common::DeviceModelState& d = common::Devices();
  // The code table and each code's list are copied before the device records are read into the
  // same state.
  std::vector<DesignationCodeEntry> codes(d.codes, d.codes + std::max(0, std::min(d.codeCount, DESIGNATION_CODES)));
  for (const DesignationCodeEntry& code : codes) {
    if (ReadDeviceGroupItems(unit, code.groupElement) < 0) continue;
    std::vector<DesignationGroupItem> items(d.group, d.group + std::max(0, std::min(d.groupCount, DESIGNATION_GROUP_ROOM)));
    for (const DesignationGroupItem& item : items) {
      if (item.device <= 0) continue;
      if (ReadDeviceWorkRecord(unit, item.device, 0, 0) < 0) {
        // The marks made so far stay in the map, but places of unread devices would look unused,
        // so the caller has to check this flag before it judges by the map.
        scan.complete = false;
        return scan;
      }
      const DeviceWorkRecord& w = common::CurrentDevice();
      int32_t boxes = 0;
      memcpy(&boxes, &w.block_14240, sizeof boxes);
      const uint8_t shown = w.value_13776;
      // Both low bits are compared, so a value of 3 does not pass as 2. With shown 0x12 and no
      // boxes the device counts only if it has a symbol; with one box it counts either way.
      const bool counts = w.singleLineSymbol > 0 || ((shown & 3) == kShownWithoutSymbol && boxes > 0) ||
                          ((shown & kShownAsBoxBit) != 0 && boxes > 0);
      if (!counts) continue;
      const int place = w.placeNumber, panel = w.panelNumber;
      if (place < 1 || place > kPlaceUsagePlaces || panel < 0 || panel >= kPlaceUsageColumns) {
        ++scan.skipped;
        continue;
      }
      // The place row is 0-based, while the panel number is the column as it stands: panel 0 marks
      // the place itself.
      map->used[place - 1][panel] = kPlaceUsed;
      ++scan.marked;
    }
  }
  if (scan.skipped > 0) {
    char text[96];
    snprintf(text, sizeof text, "Hib\xe1s hely vagy panel miatt kihagyott k\xe9sz\xfcl\xe9kek: %d", scan.skipped);
    SetMessageText(text);
    MessageLine(kFreeMessageText);
  }
  return scan;
}

int CleanupPlaces(MountingPlaceRecord* places, int n, const PlaceUsageMap& map, bool perform, int unit) {
  if (!places || n <= 0) return 0;
  // The map has no rows beyond this, so later records are left untouched.
  n = std::min(n, kPlaceUsagePlaces);
  int changed = 0;
  // Numbered places: panels named, placeholders given, places that nothing uses deleted.
  for (int i = 0; i < n; ++i) {
    MountingPlaceRecord& p = places[i];
    if (PlaceDeleted(p) || PlaceNumberOf(p) <= 0) continue;
    bool remove = false;
    if (p.panel_kind != 0) {
      changed |= NameUsedPanels(p, map, i, perform);
      for (int j = 0; j < kMountingPlaceRails; ++j) {
        // Leaves the named panels that no device uses. An unused panel called "Left" at index 1
        // becomes "./B".
        if (PanelUsed(map, i, j) || !PanelNamed(p, j)) continue;
        changed = 1;
        if (!perform) continue;
        char letters[8], placeholder[12];
        PanelLetters(j, letters, sizeof letters);
        snprintf(placeholder, sizeof placeholder, "./%s", letters);
        SetPanelName(p, j, placeholder);
      }
      remove = true;
      // After a performing run the used panels have names and the unused ones placeholders, so the
      // names alone decide. A check run has written neither and must ask the map as well. Unused
      // names still standing there keep the place, but changed is already 1 by then.
      for (int j = 0; j < kMountingPlaceRails; ++j)
        if (PanelNamed(p, j) || (!perform && PanelUsed(map, i, j))) remove = false;
    } else {
      remove = !PlaceItselfUsed(map, i);
      for (int j = 0; j < kMountingPlaceRails && remove; ++j)
        if (PanelUsed(map, i, j)) remove = false;
    }
    if (!remove) continue;
    changed = 1;
    if (perform) DeletePlace(places, n, i, unit);
  }
  // Unnumbered panel places: their used panels named.
  for (int i = 0; i < n; ++i) {
    MountingPlaceRecord& p = places[i];
    if (PlaceDeleted(p) || PlaceNumberOf(p) > 0 || p.panel_kind == 0) continue;
    changed |= NameUsedPanels(p, map, i, perform);
  }
  // Unnumbered used places: numbered after the highest.
  for (int i = 0; i < n; ++i) {
    MountingPlaceRecord& p = places[i];
    if (PlaceDeleted(p) || PlaceNumberOf(p) > 0 || !PlaceItselfUsed(map, i)) continue;
    changed = 1;
    // The highest number is looked up anew for each place, so two of them after 1 and 2 become 3
    // and 4.
    if (perform) SetPlaceNumberOf(p, HighestPlaceNumber(places, n) + 1);
  }
  // Gaps: the numbers replaced by their rank among the numbers in use, 1 upwards, in one pass
  // (places that share a number share its rank; the next pass parts them).
  std::vector<int32_t> numbers;
  for (int i = 0; i < n; ++i)
    if (!PlaceDeleted(places[i]) && PlaceNumberOf(places[i]) > 0) numbers.push_back(PlaceNumberOf(places[i]));
  std::sort(numbers.begin(), numbers.end());
  // Numbers 2, 5, 5, 9 shrink to 2, 5, 9 and so become 1, 2, 2, 3. The list is a snapshot, so
  // numbers written in the loop below do not disturb the lookups still to come.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (int i = 0; i < n; ++i) {
    MountingPlaceRecord& p = places[i];
    if (PlaceDeleted(p) || PlaceNumberOf(p) <= 0) continue;
    const int32_t rank =
        static_cast<int32_t>(std::lower_bound(numbers.begin(), numbers.end(), PlaceNumberOf(p)) - numbers.begin()) + 1;
    if (rank == PlaceNumberOf(p)) continue;
    changed = 1;
    if (perform) SetPlaceNumberOf(p, rank);
  }
  // Duplicates: the second and later place of a number numbered after the highest.
  std::vector<bool> seen(static_cast<size_t>(HighestPlaceNumber(places, n)) + 1, false);
  for (int i = 0; i < n; ++i) {
    MountingPlaceRecord& p = places[i];
    const int32_t number = PlaceNumberOf(p);
    if (PlaceDeleted(p) || number <= 0) continue;
    // The first place in table order keeps the number. From 1, 2, 2, 3 the second 2 becomes 4,
    // which leaves the numbers unique and without a gap.
    if (static_cast<size_t>(number) < seen.size() && !seen[static_cast<size_t>(number)]) {
      seen[static_cast<size_t>(number)] = true;
      continue;
    }
    changed = 1;
    if (perform) SetPlaceNumberOf(p, HighestPlaceNumber(places, n) + 1);
  }
  return changed;
}

}  // namespace linova
