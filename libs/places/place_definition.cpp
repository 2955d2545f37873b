// The definition dialog's rules on the working copy.
#include "libs/places/place_definition.h"

#include <stdlib.h>
#include <string.h>

#include <vector>

#include <tabulon.h>

#include "libs/places/place_template_file.h"

namespace schemora {

namespace {

// Applies the edits of place records to an array that the caller owns: texts and first numbers are
// checked and stored, kinds toggled, records added, and new records finally given their elements
// in the store. Each function reports by its result whether something was stored, so the caller
// can choose a message or mark a change. Until they are committed, new records carry element -1
// and an odd panel kind.
constexpr int kPlaceLevel = 1;
constexpr int kPlaceSegments = 16;
constexpr int kLastFirstNumber = 8976;

// Typed and compared texts both pass through here, so "+A1" and "A1" are the same designation.
// Null counts as empty.
std::string Designation(const char* typed) {
  std::string text = typed ? typed : "";
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  if (text.size() > 16) text.resize(16);
  return text;
}

}  // namespace

bool PlaceDesignationUsed(const MountingPlaceRecord* table, int count, int field, const char* designation,
                          int except) {
  // Records with place_number 0 are free and do not block a designation; pass -1 as the exception
  // to check against all records.
  const std::string text = Designation(designation);
  for (int i = 0; table && i < count; ++i)
    if (i != except && table[i].place_number > 0 && table[i].field_number == field &&
        strncmp(table[i].designation, text.c_str(), 16) == 0)
      return true;
  return false;
}

PlaceTextCommit CommitPlaceDesignation(MountingPlaceRecord* table, int count, int current, const char* typed) {
  if (!table || current < 0 || current >= count) return PlaceTextCommit::Unchanged;
  MountingPlaceRecord& place = table[current];
  const std::string text = Designation(typed);
  if (current == 0 && place.place_number == 0 && !text.empty() && text[0] == '?') return PlaceTextCommit::Unchanged;
  if (text.empty()) return PlaceTextCommit::Empty;
  if (PlaceDesignationUsed(table, count, place.field_number, text.c_str(), current)) return PlaceTextCommit::Used;
  if (strncmp(place.designation, text.c_str(), 16) == 0) return PlaceTextCommit::Unchanged;
  // Zeroed first, since the copy brings no terminator and a shorter text would leave the old tail
  // behind.
  memset(place.designation, 0, sizeof place.designation);
  memcpy(place.designation, text.data(), text.size());
  return PlaceTextCommit::Stored;
}

bool CommitFirstNumber(MountingPlaceRecord& place, int slot, const char* typed) {
  if (slot < 0 || slot >= kMountingPlaceRails || !typed) return false;
  char* end = nullptr;
  const long value = strtol(typed, &end, 10);
  if (end == typed || *end != 0 || value < 1 || value > kLastFirstNumber) return false;
  // Stored as an offset: 1 becomes 0 and 8976 becomes 8975. An unchanged number returns false like
  // a bad one.
  if (place.strip_number_offsets[slot] == value - 1) return false;
  place.strip_number_offsets[slot] = static_cast<int16_t>(value - 1);
  return true;
}

bool ToggleSmallPanels(MountingPlaceRecord& place) {
  switch (place.panel_kind) {
    case 2: place.panel_kind = 4; return true;
    case 4: place.panel_kind = 2; return true;
    case 3: place.panel_kind = 5; return true;
    case 5: place.panel_kind = 3; return true;
    default: return false;
  }
}

bool ToggleNewPlacePanels(MountingPlaceRecord& place) {
  switch (place.panel_kind) {
    case 1: place.panel_kind = 3; return true;
    case 3:
    case 5: place.panel_kind = 1; return true;
    default: return false;
  }
}

NewPlaceResult AddPlaceRecord(MountingPlaceRecord* table, int* count, int capacity, const char* designation,
                              int field, int kind, int ipCode, const char* unnamedName, int* position) {
  const std::string text = Designation(designation);
  if (text.empty()) return NewPlaceResult::Empty;
  if (PlaceDesignationUsed(table, *count, field, text.c_str(), -1)) return NewPlaceResult::Used;
  // One pass finds the highest number in use and the first free record. A new place gets the
  // highest plus one, so gaps are not filled: 1, 2, 5 leads to 6.
  int highest = 0, at = -1;
  for (int i = 0; i < *count; ++i) {
    if (table[i].place_number > highest) highest = table[i].place_number;
    if (at < 0 && table[i].place_number == 0) at = i;
  }
  if (at < 0) {
    // A table of 126 records may still grow to 127; a free record is reused whatever the count.
    if (*count > kMostPlacesBeforeNew || *count >= capacity) return NewPlaceResult::Full;
    at = (*count)++;
  }
  MountingPlaceRecord& place = table[at];
  FillNewPlace(place, field, highest + 1, unnamedName);
  memcpy(place.designation, text.data(), text.size());
  place.panel_kind = static_cast<uint8_t>(kind);
  place.protection_class = ipCode;
  if (position) *position = at;
  return NewPlaceResult::Added;
}

bool CommitNewPlaceElements(MountingPlaceRecord* table, int count, int unit) {
  std::vector<int> taken;  // the element given to each new record, in record order
  std::vector<int> records;
  // The search for the next free element starts behind the last one taken, so two records cannot
  // get the same one.
  int next = 1;
  for (int i = 0; table && i < count; ++i) {
    if (table[i].list_element != -1) continue;
    int element = -1;
    const bool ok = DataBaseFirstEmpty(unit, kPlaceLevel, next, &element) == 0 && element > 0 &&
                    DataBaseSetSegmens(unit, kPlaceLevel, element, kPlaceSegments) >= 0;
    if (!ok) {
      // No record has been written yet, so giving the elements back is enough to undo the step.
      for (int e : taken) DataBaseDeleteElem(unit, kPlaceLevel, e);
      return false;
    }
    taken.push_back(element);
    records.push_back(i);
    next = element + 1;
  }
  for (size_t k = 0; k < records.size(); ++k) table[records[k]].list_element = taken[k];
  // Runs over the whole table, not just the new records: 1, 3 and 5 become 0, 2 and 4.
  for (int i = 0; table && i < count; ++i)
    if (table[i].panel_kind == 1 || table[i].panel_kind == 3 || table[i].panel_kind == 5) --table[i].panel_kind;
  return true;
}

}  // namespace schemora
