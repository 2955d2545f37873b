// The GOST element list: the device tables as a list under the GOST heads. Per mounting place a
// heading row, per panel of the place a panel row, then one row (8 mm a text line) per run of equal
// devices: the designations shortened to their runs, the type's name, code and nominal values, the
// quantity, and the manufacturer or a dash in the note column; with the sub-devices listed, a name
// block per group of equal sub-devices below.
#pragma once

#include "devicetable/device_table_rows.h"

namespace chartix {

// Within each place the rows grouped by panel in ascending order, rows of one panel keeping their
// order (the rows the table points at are reordered). Rows without a panel (0) come first, under
// the place's own heading.
void OrderGostRowsByPanel(const DeviceTableRows& table);
// The list in place of the sheet loop (WriteDeviceTableSheets' list): the columns from page 1's
// title block, then the list.
void WriteGostElementList(const DeviceTableRows& table);
// The list over the sorted rows.
void WriteGostDeviceList(const DeviceTableRows& table);
// The list's cursor: the first sheet with its head (2), else, when a separating step no longer
// fits, the next table column or sheet (-1 either way).
int AdvanceGostDeviceCursor();
// The place row of a place (a fresh table column), its page-title part.
void GostPlaceHeading(int place, int panel);
// The heading row of a place (panel flag 0: in a fresh table column, the place's name in the name
// column) or of a panel (flag 1: a break when fewer than 12 units are left, else a blank row
// first); both with the place and panel designation in the note column.
void WriteGostPlaceRow(int place, int panel, int panelFlag);
// The row of the run rows[first] .. rows[first + count - 1], breaking to the next table column or
// sheet first when it does not fit; the units it takes in the column it ends in.
int PlaceGostDeviceRow(const DeviceTableRows& table, int first, int count);
// The same row measured (write off) or written; the units.
int MeasureOrWriteGostDeviceRow(bool write, const DeviceTableRows& table, int first, int count);
// The lines of a row of that many units from the counter: the inner column lines, the bottom and
// the outer edge, and a line between each two text lines (from the first column's right edge when
// the designation cell stays open).
void DrawGostDeviceRowLines(int units, bool openFirstColumn);

}  // namespace chartix
