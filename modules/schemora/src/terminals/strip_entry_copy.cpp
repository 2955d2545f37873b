/*
 * Finds room in a terminal strip list and copies one entry's data between lists; the copy never
 * writes the order byte, so a free entry that was filled still counts as free until the caller
 * gives it an order.
 */
#include "terminals/strip_entry_copy.h"

#include <string.h>

#include <algorithm>

namespace schemora {

int FindFreeStripEntry(const TerminalStripList& list, int* highest) {
  int free = -1;
  *highest = 0;
  // The loop goes on after the first free entry because *highest must cover the whole list: orders
  // 2, 0, 3 and then zeros give entry 1 and highest 3.
  for (int s = 0; s < kTerminalStrips; ++s) {
    *highest = std::max<int>(*highest, list.order[s]);
    if (free < 0 && list.order[s] < 1) free = s;
  }
  return free;
}

void CopyStripEntry(TerminalStripList& list, int to, const TerminalStripList& source, int from) {
  memset(list.names[to], 0, sizeof list.names[to]);
  memset(list.part_codes[to], 0, sizeof list.part_codes[to]);
  memcpy(list.names[to], source.names[from], sizeof list.names[to]);
  memcpy(list.part_codes[to], source.part_codes[from], sizeof list.part_codes[to]);
  list.function[to] = source.function[from];
  list.type_numbers[to] = source.type_numbers[from];
  list.part_numbers[to] = source.part_numbers[from];
  list.maker_references[to] = source.maker_references[from];
  list.first_styles[to] = source.first_styles[from];
  list.second_styles[to] = source.second_styles[from];
  memcpy(list.optical_jack_codes[to], source.optical_jack_codes[from], sizeof list.optical_jack_codes[to]);
  memcpy(list.level_data[to], source.level_data[from], sizeof list.level_data[to]);
}

}  // namespace schemora
