// The device sheets: one sheet per device type of the device database, stacked on the list pages
// (or one per page): the header with the type's device data and its nominal-data table, the symbol
// parts of the type with their connection point names and its box connection points, its
// single-line symbols and the arrangement pictures of the type and of its nominal records.
//
// A sheet is placed as a cell of the usable width; its sections are rows placed after it that
// start at the sheet's top, to the right of the header column, and the rest of the header column
// is reserved by a last row.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace listora {

constexpr double kDeviceSlot = 5;

// The header column: 110 wide, 120 with the identifier shown.
double DeviceHeaderWidth(bool identifier);
// The 5-unit slots of a section row: (usable width - 5 - header width - 3) / 5, at least 1.
int DeviceSectionSlots(double usableWidth, double headerWidth);
// The sheet's height from its header (25 + 5 per nominal record, 4 more with the terminal
// property, 4 more with the identifier), at least the sections' height.
double DeviceSheetHeight(int nominals, bool terminalProperty, bool identifier, double sections);
// The slots of a symbol part: max(5 x points, frame width) units (5 more for a part without
// points whose frame has no width), rounded up to whole slots.
int SymbolPartSlots(int points, double frameWidth);

// One row of the symbol section: parts first..last (kind 1), the box-point marker (kind 3) or
// box points first..last (kind 2), its width in slots.
struct SymbolSectionRow {
  int kind;
  int first;
  int last;
  int slots;
};
enum : int { kPartRow = 1, kBoxPointRow = 2, kMarkerRow = 3 };
// The rows of the section: consecutive parts as many as fit the available slots (one slot more
// per row; a part wider than the room still gets a row of its own, a part is never split), the
// marker row when asked and there are box points, then the box points one slot each.
std::vector<SymbolSectionRow> SplitSymbolSection(const std::vector<int>& partSlots, int boxPoints, bool marker,
                                                 int availableSlots);
// The rows of the single-line section: 40 units per symbol, as many to a row as fit the slots (at
// least one).
int SingleLineSymbolsPerRow(int slots);
int SingleLineRows(int symbols, int slots);

// The point order of a part's connection point names: the names sorted, the empty slots last.
std::vector<int> SortedPointOrder(const std::vector<std::string>& names);

// A long connection-point text (at most 72 characters) broken for its turned lines: each part at
// most `maxLength` long by the measure, broken at the last blank that keeps it so (or where it
// must), at most two parts.
std::vector<std::string> SplitLongText(const std::string& text, double maxLength,
                                       const std::function<double(const std::string&)>& measure);

// The source of an arrangement picture by its reference: "Típushoz:" for an arrangement symbol of
// the type (1..2048), "Adathoz:" for one of a nominal record (5001..7048 as the Part numbers it,
// 10001..12048 as the stored reference reads), the texts of the type's and the nominal record's own
// drawings (5000, 10000), "<--- Hiba!!! --->" for anything else.
std::string ArrangementSourceText(int reference);
// The arrangement symbol of a reference (0: none).
int ArrangementSymbolOf(int reference);

}  // namespace listora

// The builder of the run (graphic list 6).
void MakeDeviceSheetList(void);
// The sheet of a device type (the walk's index; -1 for a device without types: nothing drawn).
void DrawDeviceSheet(int index);
