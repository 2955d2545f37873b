// The equipment entry of the symbol placement while the single-line equipment is not built.
#include "libs/drawmodule/command_rows.h"
#include "symbols/symbol_placement.h"

namespace linova {

int CreateEquipmentAtPoint(int, double, const DrawPoint&) {
  drawmodule::ReportNotBuilt(1106, "single-line equipment");
  return 1;
}

}  // namespace linova
