// The two passes that write the table sheets. The cable pass is not built yet: it says so in the
// run report and writes no sheet, so the series' pages stay as they were (nothing is cut).
#pragma once

#include "devicetable/device_table_sheets.h"

namespace chartix {

// The device-table sheets: WriteDeviceTableSheets (devicetable/device_table_sheets.h).
// The cable-table sheets of the field; the number of sheets written.
int WriteCableTableSheets();

}  // namespace chartix
