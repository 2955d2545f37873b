// The services of the single-line module's later parts, as they are while those parts are missing
// (see later_parts.h).
#include "later_parts.h"

#include "libs/drawmodule/command_rows.h"

namespace linova {

HostElementCommandHook ElementCommandHook() { return nullptr; }
HostElementCallback ElementEventCallback() { return nullptr; }
HostFloatMenuBuilder ContextMenuBuilder() { return nullptr; }

// The single-line equipment is not built yet: said on the message line, and the command ends.
int CreateEquipmentAtPoint(int, double, const DrawPoint&) {
  drawmodule::ReportNotBuilt(1106, "single-line equipment");
  return 1;
}

}  // namespace linova
