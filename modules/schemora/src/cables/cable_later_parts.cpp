// The cable parts not built yet (see cable_later_parts.h).
#include "cables/cable_later_parts.h"

#include "frame/command_table.h"

namespace schemora {

void AllCableTypeChangeNotBuilt() { ReportNotBuilt(1640, "cable type change in the whole project"); }

}  // namespace schemora
