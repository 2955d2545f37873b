// The two passes that write the table sheets. They are not built yet: each says so in the run
// report and writes no sheet, so the series' pages stay as they were (nothing is cut).
#pragma once

#include "devicetable/device_table_rows.h"

namespace chartix {

// The device-table sheets from the rows in their final order; the number of sheets written.
int WriteDeviceTableSheets(const DeviceTableRows& rows);
// The cable-table sheets of the field; the number of sheets written.
int WriteCableTableSheets();

}  // namespace chartix
