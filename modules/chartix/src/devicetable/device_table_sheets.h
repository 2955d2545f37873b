// The device-table sheets: the rows in their final order laid down the sheets of the device-table
// series (plan kind 3) on layer 3. A cursor counts whole millimetres down from the table's top line
// (y 245); an entry that no longer fits, and every new field, starts the next sheet. Each sheet
// gets the field's texts in its title block, the place headings, the rules between entries and the
// quantity of each entry.
#pragma once

#include <stddef.h>

#include <drawcore.h>

#include "devicetable/device_table_rows.h"

namespace chartix {

constexpr double kTableTop = 245.0;
constexpr int kDefaultTableHeight = 250;
constexpr double kTableLeftEdge = -8.0;
constexpr double kDataColumnRule = 20.0;
constexpr double kQuantityX = 175.0;
constexpr double kTableRightEdge = 402.0;
constexpr int kEntryMinimumHeight = 50;
constexpr int kBareEntryHeight = 15;  // a device without symbol parts and terminal points

// The sheet cursor of a run (reset at its start).
struct DeviceSheetCursor {
  int y = -1;            // the top of the entry in hand; -1 no sheet started
  int pending = 0;       // its height, added by the next advance
  int page = 0;          // the sheet in hand
  int sheets = 0;        // sheets started
  int tableHeight = kDefaultTableHeight;
  int fieldIndex = -1;   // field - 1 of the sheet in hand
  int place = -1;
  bool headingWritten = false;
  bool firstOfField = false;
  bool groupOpen = false;
  bool full = false;     // nothing more is written: the series' page limit was reached, or a
                         // sheet could not be stored (saveFailed)
  bool saveFailed = false;  // a sheet could not be stored (reported): the run ended on it
  // The labels of the progress texts (shared strings 158, 163 and 194), loaded by each run.
  char deviceLabel[12] = "K\xe9sz\xfcl\xe9k...";
  char typeLabel[9] = "T\xedpus...";
  char dataLabel[8] = "Adat...";
  double leftEdge = kTableLeftEdge;
  double headingX = kTableLeftEdge + 1.5;
  double stripWidth = 0;  // the custom sheet format's border strip (0: the standard format)
};
DeviceSheetCursor& DeviceSheets();

// The sheet loop over the sorted rows, or in its place the list given (the GOST element list) with
// the same settings, cursor and drawing scales; the number of sheets written (the last one saved).
// The drawing scales are 1 while it runs and are put back afterwards, also when the run is stopped.
int WriteDeviceTableSheets(const DeviceTableRows& rows, void (*list)(const DeviceTableRows&) = nullptr);
// Moves the cursor on by the pending height and makes h the pending height: 2 when a new sheet was
// started (no sheet yet, or cursor + pending + h + extra above the table height), else -1. A sheet
// past the series' page limit is never started: the cursor is marked full and stays (-1).
int AdvanceDeviceTableCursor(int h, int extra);
// 1 when the sheet's title-block drawing holds no text of that graphic type, else 0 (the text found
// is left in the host's element buffer); the write layer is 3 afterwards.
int HasNoTextOfGraphicType(int type);
// The field's sign and name and its group's sign and description over the title block's
// placeholders (graphic types 660004, 660104, 660103), on layer 3.
void WriteSheetFieldTexts();
// The heading of a place on the sheet in hand; the page-title part of the place.
void WritePlaceHeading(int place);
// 1 when the two rows belong to one entry: the same type key and sub-device structure.
bool SameDeviceEntryKey(const DeviceTableRow& a, const DeviceTableRow& b);
// A rule under the entry in hand: from the data column (mode -1) or the left edge (any other).
void WriteTableRule(int mode);
// The polyline in hand (the shared polyline's points) as a line of the tables on layer 3, drawn
// at once while the run draws.
void WriteTableLine();
// The quantity of the entry at (175, top - 2.5) and its data column from the top; the y of the
// column's last line.
double WriteDeviceTypeEntry(const DeviceTableRow& row, int count, int unit);
// The least height of the entry of the device whose work record is current: 15 without symbol
// parts and terminal points, else 50.
int EntryHeightLowerBound();
// The height of the entry whose first row is in hand: the lower bound, or what its data column
// needs when that is more (a unit outside 1..127 is not measured).
int MeasureDeviceDataHeight(const DeviceTableRow& row, int unit);
// The device database of the manufacturer (the project's own, unit 2, for none); a manufacturer
// whose database cannot be opened is reported (810) and gives -1.
int EntryDeviceUnit(const char* manufacturer, size_t width, const char* designation, size_t designationWidth);

// A text of the tables on layer 3, drawn at once while the run draws; the style of a slot of the
// project's eight device-table text styles.
void WriteTableText(const TextStyleData& style, double x, double y, double angle, const char* text);
TextStyleData TableTextStyle(int slot);

}  // namespace chartix
