// An element of a record-database unit written from a target's input and read back into that
// layout (fuzz::ElementInput): the inputs of the readers that take their records from a store.
#pragma once

#include <string>
#include <vector>

#include <tabulon.h>

#include "fuzz_support.h"

namespace fuzz {

// The element gets the input's name and exactly its segments (an element of an earlier input
// loses all it had).
inline void WriteStoreElement(int unit, int level, int element, const ElementInput& input) {
  DataBaseSetSegmens(unit, level, element, 0);
  DataBaseNameWrite(unit, level, element, input.name.c_str());
  DataBaseSetSegmens(unit, level, element, static_cast<int>(input.segments.size()));
  for (size_t s = 0; s < input.segments.size(); ++s)
    DataBaseSegmensWrite(unit, level, element, static_cast<int>(s + 1), input.segments[s].data(),
                         static_cast<int>(input.segments[s].size()));
}

inline ElementInput ReadStoreElement(int unit, int level, int element) {
  ElementInput out;
  int count = 0;
  DataBaseGetSegmens(unit, level, element, &count, nullptr, 0);
  char name[64] = {0};
  DataBaseNameRead(unit, level, element, name, sizeof name);
  out.name = name;
  std::vector<char> buffer(1 << 17);
  for (int s = 1; s <= count && s <= 7; ++s) {
    int length = 0;
    DataBaseSegmensRead(unit, level, element, s, buffer.data(), static_cast<int>(buffer.size()), &length);
    out.segments.emplace_back(buffer.data(), static_cast<size_t>(length));
  }
  return out;
}

}  // namespace fuzz
