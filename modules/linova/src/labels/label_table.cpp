// The label tables' settings and their drawing (see label_table.h).
#include "labels/label_table.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/pagetexts/contents_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/system_state_block.h"

namespace linova {
namespace {

// The kind's fields of the state block, read and written through one list so that the two kinds
// cannot drift apart.
template <class Block, class Fn>
void ForEachLabelField(LabelKind kind, Block& b, LabelSettings& s, Fn fn) {
  // Each line pairs one stored field with one setting, and both the reader and the writer walk
  // this list, so a setting added here is loaded and saved together. The bus-wire list has no
  // field for the field-name switch; ReadLabelSettings sets that one itself.
  if (kind == LabelKind::BusWires) {
    fn(b.bus_label_dialog_x, s.dialogX);
    fn(b.bus_label_dialog_y, s.dialogY);
    fn(b.bus_label_all_bus_wires, s.allEntries);
    fn(b.bus_label_auto_blocks, s.autoBlocks);
    fn(b.bus_label_block_count, s.blockCount);
    fn(b.bus_label_auto_widths, s.autoWidths);
    fn(b.bus_label_text_width, s.textWidth);
    fn(b.bus_label_name_width, s.nameWidth);
    fn(b.bus_label_frame_line, s.frameLine);
    fn(b.bus_label_separator_line, s.separatorLine);
    fn(b.bus_label_title_style, s.titleStyle);
    fn(b.bus_label_name_style, s.nameStyle);
    fn(b.bus_label_text_style, s.textStyle);
    fn(b.bus_label_header_height, s.headerHeight);
    fn(b.bus_label_row_height, s.rowHeight);
    return;
  }
  // For the location label the shared settings carry other meanings: nameWidth is the designation
  // width, nameStyle the style of rows in use and textStyle that of unused rows. DrawLabelTable
  // relies on this when it picks a row's style.
  fn(b.location_dialog_x, s.dialogX);
  fn(b.location_dialog_y, s.dialogY);
  fn(b.location_field_names, s.fieldNames);
  fn(b.location_all_places, s.allEntries);
  fn(b.location_auto_blocks, s.autoBlocks);
  fn(b.location_block_count, s.blockCount);
  fn(b.location_auto_widths, s.autoWidths);
  fn(b.location_text_width, s.textWidth);
  fn(b.location_designation_width, s.nameWidth);
  fn(b.location_frame_line, s.frameLine);
  fn(b.location_separator_line, s.separatorLine);
  fn(b.location_title_style, s.titleStyle);
  fn(b.location_in_use_style, s.nameStyle);
  fn(b.location_unused_style, s.textStyle);
  fn(b.location_header_height, s.headerHeight);
  fn(b.location_row_height, s.rowHeight);
}

// Packed fields are copied bytewise; a field of another width than its setting is converted.
struct LabelFieldReader {
  template <class Stored, class Value>
  void operator()(const Stored& stored, Value& value) const {
    // The bytes go into an aligned local of the stored type first, and only then is the value
    // converted, so the field and its setting may differ in width.
    Stored copy;
    memcpy(&copy, &stored, sizeof copy);
    value = static_cast<Value>(copy);
  }
  void operator()(const LineStyleData& stored, LineStyleData& value) const { memcpy(&value, &stored, sizeof value); }
  void operator()(const TextStyleData& stored, TextStyleData& value) const { memcpy(&value, &stored, sizeof value); }
};

// The reverse of LabelFieldReader: the setting is converted to the stored type before its bytes
// are copied, so the copy never runs past the field, and a value too wide for it is narrowed.
struct LabelFieldWriter {
  template <class Stored, class Value>
  void operator()(Stored& stored, Value& value) const {
    const Stored copy = static_cast<Stored>(value);
    memcpy(&stored, &copy, sizeof copy);
  }
  void operator()(LineStyleData& stored, LineStyleData& value) const { memcpy(&stored, &value, sizeof value); }
  void operator()(TextStyleData& stored, TextStyleData& value) const { memcpy(&stored, &value, sizeof value); }
};

// The negated comparison also catches NaN, so zero, negative, NaN and infinite values give the
// fallback, while a positive value below the least is raised to it. A stored row height of -1 thus
// reads as 4.0.
double LabelBounded(double value, double fallback, double least) {
  if (!(value > 0) || !isfinite(value)) return fallback;
  return value < least ? least : value;
}

// The drawing scale by which sizes are divided. It is 1.0 without a host or drawing size, or when
// the stored scale is not positive, so the divisions in DrawLabelTable never meet zero.
double LabelScale() {
  const ApplDllVezMu* host = common::Module().host;
  const double s = host && host->drawing_size ? host->drawing_size->drawingScale : 1.0;
  return s > 0 ? s : 1.0;
}

double LabelTextWidth(const std::string& text, const TextStyleData& style) {
  if (text.empty()) return 0;
  return TxtBefHosszUserKiszamol(text.c_str(), &style);
}

// The two points are collected first and then written as one record; only the first call passes
// the line style.
void LabelLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

// The style is copied because the anchor position differs per call while the caller's style must
// stay as it is.
void LabelText(const TextStyleData& style, int position, double x, double y, const std::string& text) {
  TextStyleData placed = style;
  placed.TextPosition = position;
  WriteTextRecord(placed, x, y, 0, 0, text.c_str());
}

}  // namespace

// Loads the kind's fields and then brings them into range, so that the arranging and drawing get
// at least one block and positive sizes whatever the block held.
LabelSettings ReadLabelSettings(LabelKind kind, const SystemStateBlock& block) {
  LabelSettings s;
  ForEachLabelField(kind, block, s, LabelFieldReader());
  if (kind == LabelKind::BusWires) {
    s.fieldNames = 0;
    // Only the low 16 bits of the bus-wire word are the switch: a stored 0x00010000 reads as 0,
    // 0x00010001 as 1.
    s.autoWidths = static_cast<int16_t>(static_cast<uint32_t>(s.autoWidths) & 0xFFFFu);
  }
  s.blockCount = std::min(kLabelMaxBlocks, std::max(1, static_cast<int>(s.blockCount)));
  s.textWidth = LabelBounded(s.textWidth, 60.0, kLabelMinWidth);
  s.nameWidth = LabelBounded(s.nameWidth, 20.0, kLabelMinWidth);
  s.headerHeight = LabelBounded(s.headerHeight, 5.0, kLabelMinHeight);
  s.rowHeight = LabelBounded(s.rowHeight, 4.0, kLabelMinHeight);
  return s;
}

// A null block is ignored. The values are stored as given, since the limits are applied on
// reading, and the change marker is set even when nothing differs.
void WriteLabelSettings(LabelKind kind, const LabelSettings& settings, SystemStateBlock* block) {
  if (!block) return;
  LabelSettings s = settings;
  // The bus-wire label keeps only the low half of its automatic-width word; the high half stays.
  int32_t autoWidthsWord = 0;
  // Must be read before the field list is written, because that pass overwrites the whole word.
  // With 0x00050001 stored and the setting now 0, the merge below gives 0x00050000.
  memcpy(&autoWidthsWord, &block->bus_label_auto_widths, sizeof autoWidthsWord);
  ForEachLabelField(kind, *block, s, LabelFieldWriter());
  if (kind == LabelKind::BusWires) {
    autoWidthsWord = static_cast<int32_t>((static_cast<uint32_t>(autoWidthsWord) & 0xFFFF0000u) |
                                          (static_cast<uint32_t>(settings.autoWidths) & 0xFFFFu));
    memcpy(&block->bus_label_auto_widths, &autoWidthsWord, sizeof autoWidthsWord);
  }
  block->change_marker = 1;
}

// Uses the contents table's column arrangement: its columns become the label's blocks, its rows
// the row capacity of each block.
LabelBlocks ArrangeLabelBlocks(const LabelSettings& settings, int rows, double availableHeight) {
  const common::ContentsGrid g = common::ArrangeTableColumns(settings.autoBlocks != 0, settings.blockCount,
                                                             settings.rowHeight, rows, availableHeight);
  LabelBlocks b;
  b.count = g.columns;
  b.rows = g.rows;
  return b;
}

double LabelAvailableHeight(double headerHeight) { return common::TableAvailableHeight(headerHeight); }

// The blocks side by side, each its own widths; the rows fill block after block, top down, and the
// blocks after the one with the last row stay empty. Every text is anchored on its row's middle a
// quarter row height right of its column's edge.
LabelGeometry DrawLabelTable(const LabelSettings& s, const LabelTable& table) {
  LabelGeometry g;
  const double scale = LabelScale();
  const double rh = s.rowHeight > 0 ? s.rowHeight : 4.0;
  const double header = s.headerHeight > 0 ? s.headerHeight : 5.0;
  const double hh = header / scale;
  const bool locations = table.kind == LabelKind::Locations;
  const bool fields = locations && s.fieldNames != 0;
  const int n = static_cast<int>(table.rows.size());
  g.blocks = ArrangeLabelBlocks(s, n, LabelAvailableHeight(header));
  const int c = g.blocks.count, p = g.blocks.rows;

  // Column widths of each block: the field column (location label with field names), the name or
  // designation column; the rest of the block is the text column.
  std::vector<double> fieldWidth(c, 0), nameWidth(c, 0);
  g.blockWidths.assign(c, 0);
  for (int k = 0; k < c; ++k) {
    // Block k takes rows k*p up to the smaller of n and k*p + p. With 7 rows and 3 per block the
    // ranges are 0-2, 3-5 and 6. For a block past the last row, last can be below first, and the
    // row loops simply do not run.
    const int first = k * p, last = std::min(n, first + p);
    if (s.autoWidths) {
      double widestField = 0, widestName = 0, widestText = 0;
      for (int i = first; i < last; ++i) {
        const LabelRow& r = table.rows[i];
        if (r.empty) continue;
        const TextStyleData& nameStyle = s.nameStyle;
        const TextStyleData& textStyle = locations ? s.nameStyle : s.textStyle;
        widestField = std::max(widestField, LabelTextWidth(r.field, nameStyle));
        widestName = std::max(widestName, LabelTextWidth(r.name, nameStyle));
        widestText = std::max(widestText, LabelTextWidth(r.text, textStyle));
      }
      // The added row height is the text's margin: a quarter lies left of it, where drawing
      // starts, and three quarters right. At row height 4 and scale 2 that is 0.5 and 1.5.
      nameWidth[k] = widestName + rh / scale;
      fieldWidth[k] = fields ? widestField + rh / scale : 0;
      g.blockWidths[k] = nameWidth[k] + rh + widestText + fieldWidth[k];
    } else {
      nameWidth[k] = s.nameWidth;
      fieldWidth[k] = fields ? s.nameWidth : 0;
      g.blockWidths[k] = s.nameWidth + s.textWidth / scale + fieldWidth[k];
    }
  }
  // A lone block with automatic widths is widened to hold the title. The name column is already
  // fixed, so the extra goes to the text column.
  if (c == 1 && s.autoWidths) {
    const double title = LabelTextWidth(table.title, s.titleStyle) + rh * 0.5;
    if (title > g.blockWidths[0]) g.blockWidths[0] = title;
  }
  for (double w : g.blockWidths) g.width += w;
  // Ten rows of 4 with a header of 5 give 45 at scale 1 and 22.5 at scale 2.
  g.height = (p * rh + header) / scale;
  const double W = g.width, Hp = g.height;

  // The paste store holds only the label.
  DrawingDataAdress(0);
  grafik_layers_clear();
  Sort_grafik_layers_clear();
  SetRectanglePolyline(&s.frameLine, 0, 0, W, Hp);
  WritePolylineRecordAt(0, 0);
  LabelLine(s.frameLine, 0, Hp - hh, W, Hp - hh);
  LabelText(s.titleStyle, 4, W / 2, Hp - hh / 2, table.title);

  double x0 = 0;
  for (int k = 0; k < c; ++k) {
    // The first block's left edge is already the frame's side.
    if (k >= 1) LabelLine(s.frameLine, x0, 0, x0, Hp - hh);
    if (fields) LabelLine(s.separatorLine, x0 + fieldWidth[k], 0, x0 + fieldWidth[k], Hp - hh);
    const double nameEdge = x0 + fieldWidth[k] + nameWidth[k];
    LabelLine(s.separatorLine, nameEdge, 0, nameEdge, Hp - hh);
    double top = Hp - hh;
    const int first = k * p, last = std::min(n, first + p);
    for (int i = first; i < last; ++i) {
      const LabelRow& r = table.rows[i];
      const double middle = top - rh / (2 * scale);
      // The first row has the header line above it, so separators start with the second.
      if (i > first) LabelLine(s.separatorLine, x0, top, x0 + g.blockWidths[k], top);
      // An empty row draws no text but still takes its height.
      if (!r.empty) {
        double x = x0 + rh / (4 * scale);
        if (locations) {
          const TextStyleData& style = r.unused ? s.textStyle : s.nameStyle;
          if (fields) {
            LabelText(style, 3, x, middle, r.field);
            // Moving by whole column widths keeps the quarter-row margin in each column.
            x += fieldWidth[k];
          }
          LabelText(style, 3, x, middle, r.name);
          LabelText(style, 3, x + nameWidth[k], middle, r.text);
        } else {
          LabelText(s.nameStyle, 3, x, middle, r.name);
          LabelText(s.textStyle, 3, x + nameWidth[k], middle, r.text);
        }
      }
      top -= rh / scale;
    }
    // Closes the last row of a partly filled block. A full block ends at y = 0, on the frame's
    // bottom line, and needs none.
    if (last - first < p) LabelLine(s.separatorLine, x0, top, x0 + g.blockWidths[k], top);
    x0 += g.blockWidths[k];
  }
  // Ends the drawing into store 0 selected above; a return added between the two calls would leave
  // that store selected.
  DrawingDataAdress(1);
  return g;
}

}  // namespace linova
