/*
 * Adds a copy of a group to a bus-wire table, and corrects a group's remembered bus wire when a
 * new one joins.
 */
#include "buswires/bus_wire_copy.h"

#include <string.h>

#include <algorithm>

#include "libs/buswires/bus_wire_selection.h"

namespace schemora {

int AddBusWireGroupFrom(BusWireTable& table, const BusWireTable& source, int group) {
  int highest = 0, free = -1;
  for (int s = 0; s < kBusWireGroups; ++s) {
    highest = std::max<int>(highest, table.group_order[s]);
    if (free < 0 && table.group_order[s] == 0) free = s;
  }
  // Order 0 marks a free slot and an order is one byte: after 254 the new group gets 255, after
  // 255 none is left.
  if (free < 0 || highest >= 255) return 0;
  memcpy(table.group_names[free], source.group_names[group], sizeof source.group_names[group]);
  table.group_order[free] = static_cast<uint8_t>(highest + 1);
  table.group_flags[free] = source.group_flags[group];
  table.group_line_styles[free] = source.group_line_styles[group];
  return free + 1;
}

void RememberNewBusWire(const BusWireTable& table, int slot) {
  const int g = table.wire_group[slot];
  int& remembered = buswires::RememberedBusWireOf(g >= 1 && g <= kBusWireGroups ? g : buswires::kUngroupedBusWires);
  // A negative or out-of-range remembered value is left alone.
  if (remembered >= 0 && remembered < kBusWires && table.wire_group[remembered] != g) remembered = slot;
}

}  // namespace schemora
