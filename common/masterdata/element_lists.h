// The element lists of the master stores as their editors lay them out: an owner element's
// segment 1 holds a tag and its items (each starting with the listed element's number) and one
// empty item; the owner's one-word attribute holds the count. And the listed elements themselves:
// their names, segments and the parent's number in segment 2.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include <tabulon.h>

namespace common {

// The list into segment 1 of the owner element of the open unit: `tagBytes` bytes of the tag,
// then the items. False when either write fails.
template <class Item>
bool WriteElementList(int unit, int level, int owner, const std::vector<Item>& items, const char* tag, int tagBytes) {
  std::vector<char> bytes(static_cast<size_t>(tagBytes) + (items.size() + 1) * sizeof(Item), 0);
  memcpy(bytes.data(), tag, strlen(tag));
  if (!items.empty()) memcpy(bytes.data() + tagBytes, items.data(), items.size() * sizeof(Item));
  const int16_t count = static_cast<int16_t>(items.size());
  return DataBaseJellemzoWrite(unit, level, owner, &count, 1) >= 0 &&
         DataBaseSegmensWrite(unit, level, owner, 1, bytes.data(), static_cast<int>(bytes.size())) >= 0;
}

// The element with its name and segments; a parent above 0 goes into segment 2. False when a
// write fails.
inline bool WriteNamedElement(int unit, int level, int element, const char* name, int parent, int segments) {
  if (DataBaseSetSegmens(unit, level, element, segments) < 0 || DataBaseNameWrite(unit, level, element, name) < 0)
    return false;
  const int16_t p = static_cast<int16_t>(parent);
  return parent < 1 || DataBaseSegmensWrite(unit, level, element, 2, &p, sizeof p) >= 0;
}

}  // namespace common
