#include "planappend/append_cable_copy.h"

#include <string.h>

#include "planappend/append_redirect_apply.h"
#include "planappend/append_state.h"

namespace schemora {

namespace {

constexpr int kHighestChosenLetter = 61;

bool SameEnds(const AppendCableEntry& a, const AppendCableEntry& b) {
  const bool straight = a.startPlace == b.startPlace && a.startPanel == b.startPanel && a.endPlace == b.endPlace &&
                        a.endPanel == b.endPanel;
  const bool crossed = a.startPlace == b.endPlace && a.startPanel == b.endPanel && a.endPlace == b.startPlace &&
                       a.endPanel == b.startPanel;
  return straight || crossed;
}

bool Copied(const AppendCableEntry& e) { return (e.flags & kCableCopied) != 0; }

}  // namespace

int MapAppendPlaceNumber(int place) {
  const PlanAppendState& s = PlanAppend();
  if (place < 1 || place > kAppendPlaces) return 0;
  const int redirect = s.placeRedirect[place - 1], automatic = s.placeAutoTarget[place - 1];
  if (!AppendSourceDiffers()) return redirect ? redirect : automatic ? automatic : place;
  for (int i = 0; s.mergedPlaces && i < s.mergedPlaceCount; ++i) {
    const uint8_t* mark = s.mergedPlaces[i].carried_v900;
    int32_t from = 0;
    memcpy(&from, mark + 1, sizeof from);
    if (mark[0] == 2 && from == place) return i + 1;
  }
  return redirect ? redirect : automatic;
}

int FindCableSlot(int wished, int* number, int field) {
  AppendCableList& list = PlanAppend().cableSets;
  *number = wished;
  if (!list.entries) return -1;
  int header = -1, insertAt = list.count;
  for (int k = 0; k < list.count; ++k) {
    const AppendCableEntry& e = list.entries[k];
    if (e.kind != kAppendCableFieldHeader) continue;
    if (e.field == field) {
      header = k;
      break;
    }
    if (e.field > field && insertAt == list.count) insertAt = k;
  }
  if (header < 0) {
    if (list.count + 1 >= list.capacity) return -1;  // no room: the caller refuses the entry
    memmove(&list.entries[insertAt + 1], &list.entries[insertAt],
            (list.count - insertAt) * sizeof(AppendCableEntry));
    memset(&list.entries[insertAt], 0, sizeof(AppendCableEntry));
    list.entries[insertAt].kind = kAppendCableFieldHeader;
    list.entries[insertAt].field = static_cast<uint8_t>(field);
    ++list.count;
    header = insertAt;
  }
  int end = header + 1;
  while (end < list.count && list.entries[end].kind != kAppendCableFieldHeader) ++end;
  int w = wished;
  bool taken = false;
  for (int k = header + 1; k < end; ++k)
    if (list.entries[k].kind == kAppendCable && list.entries[k].number == w) taken = true;
  if (taken) {
    // The run is in increasing number: each number not above w pushes it up to the lowest free.
    w = 1;
    for (int k = header + 1; k < end; ++k)
      if (list.entries[k].kind == kAppendCable && list.entries[k].number <= w) ++w;
  }
  *number = w;
  for (int k = header + 1; k < end; ++k)
    if (list.entries[k].kind == kAppendCable && list.entries[k].number > w) return k;
  return end >= list.count ? -1 : end;
}

int ChooseCableBreakLetter(int i, int mode, int* holder) {
  if (holder) *holder = -1;
  const AppendCableList& list = PlanAppend().cableSets;
  if (!list.entries || i < 0 || i >= list.count) return kNoBreakLetter;
  const AppendCableEntry& cable = list.entries[i];
  if (cable.breakLetter > kHighestChosenLetter) return cable.breakLetter;
  int heldBy[kAllBreakLettersHeld + 1];  // the first entry that holds the letter, -1 none
  for (int& h : heldBy) h = -1;
  for (int k = 0; k < list.count; ++k) {
    if (k == i) continue;
    const AppendCableEntry& other = list.entries[k];
    const int letter = other.breakLetter;
    if (letter < 1 || letter > kAllBreakLettersHeld) continue;
    const bool group = other.kind == kAppendCable && other.field == cable.field && SameEnds(other, cable);
    bool counts = false;
    if (group && !Copied(other)) counts = true;  // the target's cables
    if (group && Copied(other) && (other.flags & kCableBreakKept) && other.breakMark) counts = true;
    if (mode == kBreakUnbroken && k < i && SameEnds(other, cable)) counts = true;
    if (mode == kBreakBroken && group && Copied(other) && other.breakMark) counts = true;
    if (counts && heldBy[letter] < 0) heldBy[letter] = k;
  }
  if (mode != kBreakUnbroken && cable.breakMark) {
    if (cable.breakLetter == 0) return kNoBreakLetter;
    if (heldBy[cable.breakLetter] < 0) return cable.breakLetter;
  }
  int letter = kAllBreakLettersHeld;
  for (int l = 1; l <= kHighestChosenLetter; ++l)
    if (heldBy[l] < 0) {
      letter = l;
      break;
    }
  if (holder && cable.breakLetter >= 1 && cable.breakLetter <= kAllBreakLettersHeld) *holder = heldBy[cable.breakLetter];
  return letter;
}

}  // namespace schemora
