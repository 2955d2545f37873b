// The two passes that write the table sheets.
#pragma once

#include "devicetable/device_table_sheets.h"

namespace chartix {

// The device-table sheets: WriteDeviceTableSheets (devicetable/device_table_sheets.h).
// The cable-table sheets of the field (cabletable/cable_tables.h); the number of sheets written.
int WriteCableTableSheets();

}  // namespace chartix
