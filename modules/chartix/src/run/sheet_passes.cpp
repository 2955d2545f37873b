// The cable pass of a run.
#include "run/sheet_passes.h"

#include "cabletable/cable_tables.h"

namespace chartix {

int WriteCableTableSheets() { return BuildCableTables(); }

}  // namespace chartix
