// The label tables of a single-line page: the bus-wire label (13610) and the location label
// (13609). Both are a title over one to five column blocks of rows, drawn into the host's paste
// store as plain line and text records and placed once with the paste rubber band; their settings
// live in the system state block ("System.Sta"), each kind in its own part of it.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "records/style_records.h"

struct SystemStateBlock;

namespace linova {

enum class LabelKind { BusWires, Locations };

// The settings of one label kind as the dialog edits them. The location label's second and third
// text styles are those of places in use and not in use; the bus-wire label's those of the names
// and the texts. The bus-wire label has no field names (fieldNames stays 0).
struct LabelSettings {
  int32_t dialogX = 76, dialogY = 82;
  int32_t fieldNames = 0;
  int32_t allEntries = 1;
  int32_t autoBlocks = 1;
  int32_t blockCount = 1;
  int32_t autoWidths = 1;
  double textWidth = 60.0;
  double nameWidth = 20.0;
  LineStyleData frameLine{};
  LineStyleData separatorLine{};
  TextStyleData titleStyle{};
  TextStyleData nameStyle{};
  TextStyleData textStyle{};
  double headerHeight = 5.0;
  double rowHeight = 4.0;
};

constexpr int kLabelMaxBlocks = 5;
constexpr double kLabelMinWidth = 5.0, kLabelMinHeight = 1.0;
// The header and row heights are held to 1..200 mm, as the other tables of the state block hold theirs.
constexpr double kLabelMaxHeight = 200.0;

// The kind's settings of the block, brought into their bounds: a block count outside 1..5 (a
// damaged or foreign state file) is clamped, a width or height of 0 or less (or not a number)
// takes its default, one below its bound or above 200 mm the bound.
LabelSettings ReadLabelSettings(LabelKind kind, const SystemStateBlock& block);
// The settings into the kind's part of the block; the block is marked changed (first byte 1).
void WriteLabelSettings(LabelKind kind, const LabelSettings& settings, SystemStateBlock* block);

// How n rows are set out: the number of blocks and of rows a block.
struct LabelBlocks {
  int count = 1;
  int rows = 0;
};
// Automatic: as many rows a block as the available height holds (at least 1); everything in one
// block when it fits, else more blocks, at most five (their rows then n / 5 rounded up). Fixed:
// the block count (1..5) and n / count rounded up.
LabelBlocks ArrangeLabelBlocks(const LabelSettings& settings, int rows, double availableHeight);
// The height the automatic block count may fill on the current page: with a drawing frame the
// frame's height less 20, the header and the title block (that of the first page or of the
// following ones), else 240 less the header (27 more from page 2 on).
double LabelAvailableHeight(double headerHeight);

// One row of a label: its texts and the style they are drawn in; an empty row (a gap in the order)
// takes its place and draws nothing.
struct LabelRow {
  bool empty = false;
  std::string field;        // the location label's field text
  std::string name;         // the bus wire's name, the place designation
  std::string text;         // the bus wire's or the place's text
  bool unused = false;      // a place not in use: the third style for the whole row
};

struct LabelTable {
  LabelKind kind = LabelKind::BusWires;
  std::string title;
  std::vector<LabelRow> rows;
};

// What the drawing set out, for the preview and the tests: blocks, rows a block, each block's
// width, the total width and height.
struct LabelGeometry {
  LabelBlocks blocks;
  std::vector<double> blockWidths;
  double width = 0;
  double height = 0;
};

// Draws the label into the paste store (the sorted layer list emptied first), standing on (0, 0)
// and growing up and to the right; the sheet is the drawing store again afterwards.
LabelGeometry DrawLabelTable(const LabelSettings& settings, const LabelTable& table);

}  // namespace linova
