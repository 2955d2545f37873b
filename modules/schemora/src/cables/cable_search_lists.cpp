// The cable search lists: the place cable list, the row filters, the shown end order.
#include "cables/cable_search_lists.h"

#include <string.h>

#include <new>

#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "cables/escape_key.h"
#include "cables/field_connect_file.h"
#include "common/base/small_routines.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"

namespace schemora {

namespace {

constexpr int kCableFields = 254;

// Without an owner window no key is polled, so such a load cannot be cut short by the user.
bool Escape(HWND owner) { return owner && PollEscapeKey(owner); }

// The field a 1-based mounting place belongs to; 0 for no place.
int PlaceField(int place) {
  const MountingPlaceRecord* p = place >= 1 ? common::PlaceAt(place) : nullptr;
  return p ? p->field_number : 0;
}

// The order of a 1-based mounting place among the plan's places (its place number).
int PlaceOrder(int place) {
  // No place, or one the plan does not know, gives 0 and so sorts before places with a positive
  // number.
  const MountingPlaceRecord* p = place >= 1 ? common::PlaceAt(place) : nullptr;
  return p ? p->place_number : 0;
}

// Makes room for two more entries, because one cable can append its field's header and itself
// after a single call. With a capacity of 1024 the step to 2048 comes at size 1023, as 1023 + 2
// exceeds 1024. False means no memory; the entries already there stay as they were.
bool Grow(std::vector<PlaceCable>& entries) {
  try {
    if (entries.size() + 2 > entries.capacity()) entries.reserve(entries.capacity() + 1024);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The kind rule of both lists: rows of data not loaded always pass, headers only without a field
// filter, other kinds never; 0 or 1 when the kind decides, -1 for a cable row.
int KindPasses(uint8_t kind, uint8_t cableKind, uint8_t headerKind) {
  if (kind == 0) return 1;
  if (kind == headerKind) return CableSearch().FieldFilterMode == 0 ? 1 : 0;
  if (kind != cableKind) return 0;
  return -1;
}

// The direction of the cable does not count: a search between places 3 and 8 finds 3 to 8 as well
// as 8 to 3.
bool BetweenSearchPlaces(int a, int b) {
  const CableSearchState& s = CableSearch();
  return (a == s.SearchPlace && b == s.SearchOtherPlace) || (a == s.SearchOtherPlace && b == s.SearchPlace);
}

}  // namespace

CableSearchState& CableSearch() {
  static CableSearchState state;
  return state;
}

PlaceCableList& PlaceCables() {
  static PlaceCableList list;
  return list;
}

void FreePlaceCableList() {
  PlaceCableList& list = PlaceCables();
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<PlaceCable>().swap(list.entries);
  list.count = 0;
}

// Walks the cable fields in number order and every cable index of each, so a field's cables follow
// one another behind their header. Only a failed first reservation returns 1; when memory runs out
// later, the loading stops and the rows gathered so far remain as the list, with 0 returned.
int LoadPlaceCableList(HWND owner) {
  BeginWaitCursor();
  FreePlaceCableList();
  PlaceCableList& list = PlaceCables();
  if (!Grow(list.entries)) {
    EndWaitCursor();
    return 1;
  }
  CableSearchState& s = CableSearch();
  MarkUsedCableFields();
  const int current = CurrentField();
  int firstOther = 0;
  bool ended = false;
  for (int n = 1; n <= kCableFields && !ended; ++n) {
    if (Escape(owner)) {
      ended = true;
      list.entries.emplace_back();  // Kind 0: the data are not loaded
      break;
    }
    if (CableFieldMarks()[n] != 2 || LoadPlaceCableTable(n) == -1) continue;
    bool header = false;
    for (int i = 0; i < 1022; ++i) {
      if (Escape(owner)) {
        ended = true;
        if (Grow(list.entries)) list.entries.emplace_back();
        break;
      }
      if (ReadCableRecord(i, 2) != 2) continue;
      if (!Grow(list.entries)) {
        ended = true;
        break;
      }
      // The header waits for the field's first readable cable, so a field without cables leaves no
      // header row.
      if (!header) {
        PlaceCable h;
        h.Kind = kPlaceCableFieldHeader;
        h.CableFieldIndex = static_cast<uint8_t>(n - 1);
        list.entries.push_back(h);
        header = true;
        // A field chosen before this load is kept; only an unset filter takes the first other
        // field that has cables.
        if (s.PlaceCableFieldFilter == 0 && n != current) s.PlaceCableFieldFilter = n;
        if (firstOther == 0 && n != current) firstOther = n;
      }
      list.entries.emplace_back();
      PlaceCable& e = list.entries.back();
      e.Kind = kPlaceCableEntry;
      e.CableFieldIndex = static_cast<uint8_t>(n - 1);
      e.CableNumber = static_cast<int16_t>(i + 1);
      int sp = 0, spn = 0, ep = 0, epn = 0;
      // The row takes its own copy of places, marks and record: the table and the work record are
      // filled again for the next field and the next cable.
      e.EndsSwapped = static_cast<uint8_t>(GetCableEndPlaces(i, &sp, &spn, &ep, &epn));
      e.StartPlace = sp;
      e.StartPanel = spn;
      e.EndPlace = ep;
      e.EndPanel = epn;
      const CableTableEntry& entry = CableEntry(i);
      e.RMark = entry.r_mark;
      e.Sequence = static_cast<uint8_t>(entry.sequence);
      e.ManualSequence = static_cast<uint8_t>(entry.manual_sequence);
      e.Cable = WorkCable();
    }
  }
  list.count = static_cast<int>(list.entries.size());
  list.entries.shrink_to_fit();
  // The field shown: the chosen field when it has cables in the list, else the first other field.
  if (s.PlaceCableFieldFilter) {
    MarkListedCableFields(false);
    bool has = false;
    for (const PlaceCable& e : list.entries)
      has |= e.Kind == kPlaceCableEntry && e.CableFieldIndex + 1 == s.PlaceCableFieldFilter;
    if (!has) s.PlaceCableFieldFilter = firstOther ? firstOther : current;
  }
  ShowCableSearchField(owner, s.PlaceCableFieldFilter ? s.PlaceCableFieldFilter : current);
  EndWaitCursor();
  return 0;
}

int PlaceCableRowPasses(int row) {
  const PlaceCableList& list = PlaceCables();
  if (row < 0 || row >= list.count) return 0;
  const PlaceCable& e = list.entries[row];
  const int kind = KindPasses(e.Kind, kPlaceCableEntry, kPlaceCableFieldHeader);
  if (kind >= 0) return kind;
  const CableSearchState& s = CableSearch();
  const int current = CurrentField();
  switch (s.PlaceFilterMode) {
    case 0: {
      // An end without a place has field 0, so with a current field from 1 on such a cable counts
      // as leaving the field.
      const bool inner = PlaceField(e.StartPlace) == current && PlaceField(e.EndPlace) == current;
      if (!(inner ? s.ShowInnerCables : s.ShowCrossFieldCables)) return 0;
      break;
    }
    case 1:
      if (e.StartPlace != s.SearchPlace && e.EndPlace != s.SearchPlace) return 0;
      break;
    case 2:
      if (!BetweenSearchPlaces(e.StartPlace, e.EndPlace)) return 0;
      break;
  }
  // The field filter looks at the field whose cable file holds the cable, not at the fields of its
  // ends. The index is 0-based: with current field 7 the rows with CableFieldIndex 6 pass.
  if (s.FieldFilterMode == 1) return e.CableFieldIndex + 1 == current;
  if (s.FieldFilterMode == 2) return e.CableFieldIndex + 1 == s.PlaceCableFieldFilter;
  return 1;
}

int FieldConnectRowPasses(int row) {
  const FieldConnectList& list = FieldConnectListState();
  if (row < 0 || row >= list.count) return 0;
  const FieldConnectCable& e = list.entries[row];
  const int kind = KindPasses(e.Kind, kFieldConnectCableEntry, kFieldConnectFieldHeader);
  if (kind >= 0) return kind;
  const CableSearchState& s = CableSearch();
  // Place filter mode 0 has no test here, so the two toggles of the place cable tab do not affect
  // these rows.
  if (s.PlaceFilterMode == 1 && e.StartPlaceNo != s.SearchPlace && e.EndPlaceNo != s.SearchPlace) return 0;
  if (s.PlaceFilterMode == 2 && !BetweenSearchPlaces(e.StartPlaceNo, e.EndPlaceNo)) return 0;
  if (s.FieldFilterMode == 1) return 0;  // the current field sends no cable to itself
  // The field compared is the one the cable comes from, not the field of its cable file.
  if (s.FieldFilterMode == 2) return e.SourceField + 1 == FieldConnectFieldFilter();
  return 1;
}

int FieldConnectShownEnd(const FieldConnectCable& row, int column) {
  const bool a = row.StartPlaceNo >= 1, b = row.EndPlaceNo >= 1;
  int first = 0;  // end A
  if (!a && b) {
    first = 1;
  } else if (a && b) {
    const CableSearchState& s = CableSearch();
    // In a place search the searched place leads. Otherwise the end with the lower place number
    // does: A at 5 and B at 2 gives first = 1, so column 0 shows B and column 1 shows A; equal
    // numbers also put B first.
    if (s.PlaceFilterMode == 1 || s.PlaceFilterMode == 2) first = row.EndPlaceNo == s.SearchPlace ? 1 : 0;
    else first = PlaceOrder(row.StartPlaceNo) < PlaceOrder(row.EndPlaceNo) ? 0 : 1;
  }
  return column == 0 ? first : 1 - first;
}

void SetPlaceCableToggle(int id, int on) {
  CableSearchState& s = CableSearch();
  // Any id other than 32107 is taken as the cross-field toggle.
  int& mine = id == 32107 ? s.ShowInnerCables : s.ShowCrossFieldCables;
  int& other = id == 32107 ? s.ShowCrossFieldCables : s.ShowInnerCables;
  mine = on ? 1 : 0;
  // With both toggles off mode 0 would let no cable through. Example: cross-field is off and 32107
  // is switched off, so mine and other are both 0 and cross-field becomes 1.
  if (!mine && !other) other = 1;
}

}  // namespace schemora
