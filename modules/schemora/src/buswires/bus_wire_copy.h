// Bus-wire groups and bus wires taken over from another bus-wire table (a block's, a source
// field's) into the plan's.
#pragma once

#include "common/project/plan_data_records.h"

namespace schemora {

// A copy of group slot `group` of `source` (name, flags, line style) in the first free group slot
// of `table`, ordered after the highest group: the new slot + 1, or 0 when no slot is free or the
// orders are used up.
int AddBusWireGroupFrom(BusWireTable& table, const BusWireTable& source, int group);
// A group whose remembered bus wire has left it remembers the new bus wire `slot` of the table.
void RememberNewBusWire(const BusWireTable& table, int slot);

}  // namespace schemora
