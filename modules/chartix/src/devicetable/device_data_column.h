// The data column of a device-table entry (x 20 to 145): what the entry's devices are, from the
// master device database: the device name and type, up to three attribute names with the values
// of the nominal, the nominal's further named values, or in their place the nominal's cost-data
// description justified in its column, the manufacturer line, and the same for each sub-device.
// Every writer also measures: with the write flag off only the data cursor moves, so that the
// sheet loop can reserve the entry's height before it writes.
#pragma once

#include <string>

#include <drawcore.h>

#include "devicetable/device_table_rows.h"

namespace chartix {

constexpr double kDataTextX = 21.5;    // names and labels
constexpr double kDataTypeX = 71.5;    // type and attribute names
constexpr double kDataValueX = 109.5;  // "= value"
constexpr double kDescriptionWidth = 121.7;
constexpr double kDataLinePitch = 3.0;

// The data cursor: the y of the last line the writers wrote (the entry's top before its first).
double& DeviceDataCursor();
// At a run's start: the cursor at the top and the manufacturer label to be loaded again.
void ResetDeviceDataColumn();

// 1 when the character at the position may end a line: codes 1 to 32 and " -/=.:;?!".
int IsTextBreakChar(const char* text, int position);
// The text spread over the width from x: its words (a break character stays with its word, blanks
// are dropped, a doubled break character stays inside the word) with equal gaps, the last word
// ending at x + width; one word is written once at x.
void WriteJustifiedLine(const TextStyleData& style, double x, double y, double width, const std::string& text);
// The cost data's description (common::ElementRecords().cost.text) justified in 121.7 mm from
// x 21.5, the first line 2.5 below the cursor, 3 mm a line: CR LF ends a paragraph (its last line
// left-aligned; an empty line when nothing was pending), a word wider than the column is cut into
// lines ending with "-". The height to move the cursor by so that it stands on the last line;
// with write off the same lines are only counted.
double WriteJustifiedDescription(bool write);
// The label (plan string 189, "Gyártó/Forgalmazó:" without it) and the cost data's manufacturer.
void WriteManufacturerLine(double xLabel, double xText, double y, bool write);
// The type texts of a device or sub-device: the name at 21.5, the type and the attribute names at
// 71.5, "= value" ("= -" for an empty or "?" value, "= ?" without a nominal) at 109.5, then the
// nominal's extended values; a device without type (type below 1) shows its own texts. The cost
// data of the nominal is read by the caller (for the manufacturer line).
void WriteTypeDataTexts(int type, int nominal, bool manufacturerLine, bool write, int unit);
// The master-data texts of a type: its name (the type's parent; the no-type text without one), its
// type text, its three attribute names and the nominal's text ("" without a nominal).
struct DeviceTypeTexts {
  std::string name, type;
  char attributes[3][21] = {{0}};
  char nominal[64] = {0};
  int nameElement = 0;
};
DeviceTypeTexts ReadDeviceTypeTexts(int type, int nominal, int unit);
// The nominal's cost-data description when it has one, else the type texts.
void WriteCostDataOrTypeTexts(int type, int nominal, bool manufacturerLine, bool write, int unit);
// The sub-device lines of the entry (while the project lists sub-devices), each 1 mm below the
// last line: its description or type texts; a sub-device whose database cannot be opened is
// reported and left out. Written, a sub-device that no longer fits starts the next sheet (the
// cursor at its top, the place heading again).
void WriteSubDeviceLines(const DeviceTableRow& row, bool write);
// The height a sub-device's lines take from the entry's top, in whole millimetres.
int MeasureSubDeviceDataHeight(const DeviceTableRow& row, int k, int unit);
// The data column of the entry whose first row is in hand (its device's work record current),
// from the cursor's top: the description or type texts as the project's switches say, then the
// sub-device lines. The y of the column's last line.
double WriteEntryDataColumn(const DeviceTableRow& row, double top, bool write, int unit);

}  // namespace chartix
