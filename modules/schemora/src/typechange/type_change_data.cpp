/*
 * Holds the one shared session of a type change and derives counts and the picker's request from
 * its list. Marks and scope decide which entries count: InScope filters for both
 * NeededTypeChangeCounts and BuildTypeChangeRequest. RecountUsedParts covers the whole list,
 * whatever the scope, and has to run after symbolSequence changes.
 */
#include "typechange/type_change_data.h"

#include <string.h>

namespace schemora {

TypeChangeSession& TypeChange() {
  static TypeChangeSession session;
  return session;
}

void ClearTypeChangeSession() {
  TypeChangeSession& s = TypeChange();
  s.list.clear();
  s.list.shrink_to_fit();
  s.collected = false;
  memset(&s.source, 0, sizeof s.source);
  memset(&s.target, 0, sizeof s.target);
  s.outcome = kOutcomeNone;
  s.structureDifference = s.someChangeable = s.approximate = false;
}

bool InScope(const TypeChangeSession& s, const TypeChangeListEntry& e) {
  switch (s.scope) {
    case kScopePlace:
      return e.place == s.editedPlace;
    case kScopeCode:
      // The compare is bounded by the field width, so a code filling all four bytes needs no
      // terminator.
      return strncmp(e.designationCode, s.editedCode, sizeof e.designationCode) == 0;
    default:
      return true;
  }
}

NeededCounts NeededTypeChangeCounts(const TypeChangeSession& s) {
  NeededCounts n;
  for (const TypeChangeListEntry& e : s.list) {
    if (!e.marked || !InScope(s, e)) continue;
    // Scans down only to the maximum found so far: after an entry reaching 3, the next one is
    // searched from 247 to 3, and a part at position 5 raises the result to 6.
    for (int i = kTypeChangeParts - 1; i >= n.symbolParts; --i)
      if (e.placedParts[i]) {
        n.symbolParts = i + 1;
        break;
      }
    for (int i = kTypeChangeBoxes - 1; i >= n.boxElements; --i)
      if (e.placedBoxes[i]) {
        n.boxElements = i + 1;
        break;
      }
  }
  return n;
}

namespace {

// With positions 0, 2 and 5 placed, sequence on gives 3 and off gives 6.
int16_t UsedCount(const uint8_t* placed, int count, bool sequence) {
  int used = 0;
  for (int i = 0; i < count; ++i)
    if (placed[i]) used = sequence ? used + 1 : i + 1;
  return static_cast<int16_t>(used);
}

}  // namespace

void RecountUsedParts(TypeChangeSession& s) {
  for (TypeChangeListEntry& e : s.list) {
    e.usedSymbolParts = UsedCount(e.placedParts, kTypeChangeParts, s.symbolSequence != 0);
    e.usedBoxElements = UsedCount(e.placedBoxes, kTypeChangeBoxes, s.symbolSequence != 0);
  }
}

void BuildTypeChangeRequest(const TypeChangeSession& s, TypeChangeRequest* out) {
  memset(out, 0, sizeof *out);
  const NeededCounts needed = NeededTypeChangeCounts(s);
  out->symbolSequence = s.symbolSequence;
  out->partNumber = static_cast<int16_t>(s.partNumber);
  out->sourceSymbolParts = s.source.symbolPartCount;
  out->sourceBoxElements = s.source.boxElementCount;
  out->symbolPartsNeeded = static_cast<int16_t>(needed.symbolParts);
  out->boxElementsNeeded = static_cast<int16_t>(needed.boxElements);
  // The count is limited to 0..248 for the copy, so an odd count cannot run past the symbol array.
  const int count = s.source.symbolPartCount < 0 ? 0 : s.source.symbolPartCount > kTypeChangeParts ? kTypeChangeParts
                                                                                                  : s.source.symbolPartCount;
  for (int i = 0; i < count; ++i) out->sourceSymbols[i] = s.source.symbols[i];
  for (const TypeChangeListEntry& e : s.list) {
    if (!e.marked || !InScope(s, e)) continue;
    for (int i = 0; i < kTypeChangeParts; ++i)
      if (e.placedParts[i]) out->partUsed[i] = 1;
  }
}

}  // namespace schemora
