// The single-line wire table (10554): a legend of the plan's wire types, one row a type with its
// name and a sample line in the type's own line style under a title row. Its settings are the
// module's, kept in User.ini [SinglWireTable] with four style sections of their own; the dialog
// "VezetekBelyegBox" edits them with a preview, and the table is placed once at a click.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

namespace linova {

#pragma pack(push, 1)
struct WireTableSettings {          // 180 bytes
  int32_t dialogX;                  // "WireDlgX", host-client coordinates, 0..4048
  int32_t dialogY;                  // "WireDlgY"
  int32_t autoWidth;                // "AutColumnWidht": the name column as wide as the widest name + 3
  double nameWidth;                 // "WireNameWidht", 1..200, when not automatic
  double sampleWidth;               // "WireSignWidht", 1..200
  double headerHeight;              // "HeaderHeight", 1..200
  double rowHeight;                 // "DataHeight", 1..200
  TextStyleData headerText;         // [SinglWireTableHeadTxt], alignment 4
  TextStyleData rowText;            // [SinglWireTableDataTxt], alignment 3
  LineStyleData frameLine;          // [SinglWireTableFrLine]: the frame and the header's line
  LineStyleData rowLine;            // [SinglWireTableDtLine]: the column separator and row lines
  double step;                      // "ValueDelta", 0.1..5.0: the spin buttons' step
};
#pragma pack(pop)
static_assert(sizeof(WireTableSettings) == 180);
static_assert(offsetof(WireTableSettings, nameWidth) == 12);
static_assert(offsetof(WireTableSettings, headerText) == 44);
static_assert(offsetof(WireTableSettings, rowText) == 96);
static_assert(offsetof(WireTableSettings, frameLine) == 148);
static_assert(offsetof(WireTableSettings, rowLine) == 160);
static_assert(offsetof(WireTableSettings, step) == 172);

// The built-in settings ("Defaults" in the dialog copies them whole).
WireTableSettings DefaultWireTableSettings();

// The module's settings: the current values, the values as read (only keys that differ from them
// are written), whether they were read since the module was loaded, and the title.
struct WireTableState {
  WireTableSettings current = DefaultWireTableSettings();
  WireTableSettings asRead = DefaultWireTableSettings();
  bool read = false;
  char title[17] = "Vezet\xE9" "kek:......";
};
WireTableState& WireTableWork();

// Reads the settings once while the module stays loaded: the title (plan text 186, at most 16
// characters), the defaults, then every key (a missing key or "*" keeps the default, a number is
// clamped to its bounds).
void ReadWireTableSettings();
// Writes every key whose value differs from the value read (all while write-all is on); the
// written values count as read afterwards.
void WriteWireTableSettings();

// What the drawing set out: the name column's width, the total width and height, the rows.
struct WireTableGeometry {
  double nameWidth = 0;
  double width = 0;
  double height = 0;
  int rows = 0;
};
// Draws the table into the paste store from the plan wire table held now (libs/sheet), its
// top-left corner at (0, 0), growing down and to the right; the sheet is the drawing store again
// afterwards.
WireTableGeometry DrawWireTable();

// 10554.
void PlaceWireTableCommand();
INT_PTR CALLBACK WireTableDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova
