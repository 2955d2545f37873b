// The label tables' settings and their drawing (see label_table.h).
#include "libs/singleline/labels/label_table.h"

#include <math.h>
#include <stddef.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/pagetexts/contents_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/system_state_block.h"

namespace linova {
namespace {

// The kind's fields of the state block, read and written through one list so that the two kinds
// cannot drift apart: each field's offset in the block and its stored size, beside the setting.
// The block is packed; its fields are copied bytewise.
template <class Fn>
void ForEachLabelField(LabelKind kind, LabelSettings& s, Fn fn) {
// Offset and size both come from the block's field name, so a copy follows the type the block
// declares. The type of the setting picks the overload in the reader or the writer.
#define LABEL_FIELD(field, value) fn(offsetof(SystemStateBlock, field), sizeof(SystemStateBlock::field), value)
  if (kind == LabelKind::BusWires) {
    LABEL_FIELD(bus_label_dialog_x, s.dialogX);
    LABEL_FIELD(bus_label_dialog_y, s.dialogY);
    LABEL_FIELD(bus_label_all_bus_wires, s.allEntries);
    LABEL_FIELD(bus_label_auto_blocks, s.autoBlocks);
    LABEL_FIELD(bus_label_block_count, s.blockCount);
    LABEL_FIELD(bus_label_auto_widths, s.autoWidths);
    LABEL_FIELD(bus_label_text_width, s.textWidth);
    LABEL_FIELD(bus_label_name_width, s.nameWidth);
    LABEL_FIELD(bus_label_frame_line, s.frameLine);
    LABEL_FIELD(bus_label_separator_line, s.separatorLine);
    LABEL_FIELD(bus_label_title_style, s.titleStyle);
    LABEL_FIELD(bus_label_name_style, s.nameStyle);
    LABEL_FIELD(bus_label_text_style, s.textStyle);
    LABEL_FIELD(bus_label_header_height, s.headerHeight);
    LABEL_FIELD(bus_label_row_height, s.rowHeight);
  } else {
    LABEL_FIELD(location_dialog_x, s.dialogX);
    LABEL_FIELD(location_dialog_y, s.dialogY);
    // The bus-wire list has no entry for this setting, so the copy leaves it alone there;
    // ReadLabelSettings puts it to 0 for that kind.
    LABEL_FIELD(location_field_names, s.fieldNames);
    LABEL_FIELD(location_all_places, s.allEntries);
    LABEL_FIELD(location_auto_blocks, s.autoBlocks);
    LABEL_FIELD(location_block_count, s.blockCount);
    LABEL_FIELD(location_auto_widths, s.autoWidths);
    LABEL_FIELD(location_text_width, s.textWidth);
    LABEL_FIELD(location_designation_width, s.nameWidth);
    LABEL_FIELD(location_frame_line, s.frameLine);
    LABEL_FIELD(location_separator_line, s.separatorLine);
    LABEL_FIELD(location_title_style, s.titleStyle);
    LABEL_FIELD(location_in_use_style, s.nameStyle);
    LABEL_FIELD(location_unused_style, s.textStyle);
    LABEL_FIELD(location_header_height, s.headerHeight);
    LABEL_FIELD(location_row_height, s.rowHeight);
  }
#undef LABEL_FIELD
}

// A field of the block into its setting; the block count's int16 widened.
struct LabelFieldReader {
  const uint8_t* block;
  // An int32_t setting takes this overload ahead of the template. The stored size then decides:
  // two bytes go through an int16_t and keep their sign (stored FFFF gives -1), any other size is
  // read as four bytes.
  void operator()(size_t offset, size_t size, int32_t& value) const {
    if (size == sizeof(int16_t)) {
      int16_t narrow = 0;
      memcpy(&narrow, block + offset, sizeof narrow);
      value = narrow;
      return;
    }
    memcpy(&value, block + offset, sizeof value);
  }
  // Takes the doubles and the style records. Stored and setting size must agree; on a mismatch
  // nothing is copied and the setting keeps the default of LabelSettings.
  template <class Value>
  void operator()(size_t offset, size_t size, Value& value) const {
    if (size == sizeof value) memcpy(&value, block + offset, sizeof value);
  }
};

// The counterpart of LabelFieldReader, driven by the same list, so a field goes back to the place
// and in the size it was read with. The values come as changeable references because the list is
// shared with the reader; they are not altered here.
struct LabelFieldWriter {
  uint8_t* block;
  void operator()(size_t offset, size_t size, int32_t& value) const {
    if (size == sizeof(int16_t)) {
      // The narrowing keeps the low 16 bits, which loses nothing for the counts 1 to 5 that
      // ReadLabelSettings hands out.
      const int16_t narrow = static_cast<int16_t>(value);
      memcpy(block + offset, &narrow, sizeof narrow);
      return;
    }
    memcpy(block + offset, &value, sizeof value);
  }
  template <class Value>
  void operator()(size_t offset, size_t size, Value& value) const {
    if (size == sizeof value) memcpy(block + offset, &value, sizeof value);
  }
};

// The test is written as not greater than 0 so that a NaN fails it too; infinity is caught by
// isfinite. The fallback is returned as it is, without the bounds. With fallback 4 and bounds 1 to
// 200, a stored 0 gives 4, 0.3 gives 1 and 500 gives 200.
double LabelBounded(double value, double fallback, double least, double most = 1e9) {
  if (!(value > 0) || !isfinite(value)) return fallback;
  return value < least ? least : value > most ? most : value;
}

// The result is above 0 in every case, with 1 standing in for a missing host, a missing size
// record or a scale that is not positive. DrawLabelTable divides by it without a check of its own.
double LabelScale() {
  const ApplDllVezMu* host = common::Module().host;
  const double s = host && host->drawing_size ? host->drawing_size->drawingScale : 1.0;
  return s > 0 ? s : 1.0;
}

double LabelTextWidth(const std::string& text, const TextStyleData& style) {
  if (text.empty()) return 0;
  return TxtBefHosszUserKiszamol(text.c_str(), &style);
}

// The style goes in with the first point, the second passes none, and the record is written at
// once, so each call leaves one finished two-point line.
void LabelLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

// The position is set on a copy, so one style of the settings can serve texts with different
// anchors and goes back to the block unchanged.
void LabelText(const TextStyleData& style, int position, double x, double y, const std::string& text) {
  TextStyleData placed = style;
  placed.TextPosition = position;
  WriteTextRecord(placed, x, y, 0, 0, text.c_str());
}

}  // namespace

// Starts from the defaults of LabelSettings, lays the stored fields over them and then bounds the
// numbers the layout depends on. Dialog position, switches and styles are taken as stored.
LabelSettings ReadLabelSettings(LabelKind kind, const SystemStateBlock& block) {
  LabelSettings s;
  ForEachLabelField(kind, s, LabelFieldReader{reinterpret_cast<const uint8_t*>(&block)});
  if (kind == LabelKind::BusWires) {
    s.fieldNames = 0;
    // The setting is the low half of the stored word, read as a signed 16-bit value: 0x00050001
    // gives 1. Without the cut, a filled high half would count as switched on even with a low half
    // of 0.
    s.autoWidths = static_cast<int16_t>(static_cast<uint32_t>(s.autoWidths) & 0xFFFFu);
  }
  s.blockCount = std::min(kLabelMaxBlocks, std::max(1, static_cast<int>(s.blockCount)));
  s.textWidth = LabelBounded(s.textWidth, 60.0, kLabelMinWidth);
  s.nameWidth = LabelBounded(s.nameWidth, 20.0, kLabelMinWidth);
  s.headerHeight = LabelBounded(s.headerHeight, 5.0, kLabelMinHeight, kLabelMaxHeight);
  s.rowHeight = LabelBounded(s.rowHeight, 4.0, kLabelMinHeight, kLabelMaxHeight);
  return s;
}

void WriteLabelSettings(LabelKind kind, const LabelSettings& settings, SystemStateBlock* block) {
  if (!block) return;
  // The shared field list takes a changeable reference, so it gets a copy of the caller's
  // settings.
  LabelSettings s = settings;
  // The bus-wire label keeps only the low half of its automatic-width word; the high half stays.
  int32_t autoWidthsWord = 0;
  uint8_t* const autoWidthsAt = reinterpret_cast<uint8_t*>(block) + offsetof(SystemStateBlock, bus_label_auto_widths);
  // The old word must be fetched before the field list runs, because the writer overwrites all
  // four bytes. With 0x00050001 stored and the setting now 0, the word put back below is
  // 0x00050000.
  memcpy(&autoWidthsWord, autoWidthsAt, sizeof autoWidthsWord);
  ForEachLabelField(kind, s, LabelFieldWriter{reinterpret_cast<uint8_t*>(block)});
  if (kind == LabelKind::BusWires) {
    autoWidthsWord = static_cast<int32_t>((static_cast<uint32_t>(autoWidthsWord) & 0xFFFF0000u) |
                                          (static_cast<uint32_t>(settings.autoWidths) & 0xFFFFu));
    memcpy(autoWidthsAt, &autoWidthsWord, sizeof autoWidthsWord);
  }
  block->change_marker = 1;
}

LabelBlocks ArrangeLabelBlocks(const LabelSettings& settings, int rows, double availableHeight) {
  const common::ContentsGrid g = common::ArrangeTableColumns(settings.autoBlocks != 0, settings.blockCount,
                                                             settings.rowHeight, rows, availableHeight);
  LabelBlocks b;
  b.count = g.columns;
  b.rows = g.rows;
  return b;
}

double LabelAvailableHeight(double headerHeight) { return common::SheetRoomBelowHeading(headerHeight); }

// The blocks side by side, each its own widths; the rows fill block after block, top down, and the
// blocks after the one with the last row stay empty. Every text is anchored on its row's middle a
// quarter row height right of its column's edge.
LabelGeometry DrawLabelTable(const LabelSettings& s, const LabelTable& table) {
  LabelGeometry g;
  const double scale = LabelScale();
  // Settings that did not pass through ReadLabelSettings may hold a height of 0, so the same
  // defaults are applied here.
  const double rh = s.rowHeight > 0 ? s.rowHeight : 4.0;
  const double header = s.headerHeight > 0 ? s.headerHeight : 5.0;
  // Sizes on paper are divided by the scale to get drawing lengths: a header of 5 at scale 50 is
  // 0.1 high.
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
    // Block k holds the rows from k * p up to, but not including, last. Six rows in five blocks of
    // two fill blocks 0 to 2; block 4 starts at 8 with last at 6, so its loops do not run.
    const int first = k * p, last = std::min(n, first + p);
    if (s.autoWidths) {
      double widestField = 0, widestName = 0, widestText = 0;
      for (int i = first; i < last; ++i) {
        const LabelRow& r = table.rows[i];
        // A gap in the order draws no text and so must not widen a column.
        if (r.empty) continue;
        const TextStyleData& nameStyle = s.nameStyle;
        const TextStyleData& textStyle = locations ? s.nameStyle : s.textStyle;
        widestField = std::max(widestField, LabelTextWidth(r.field, nameStyle));
        widestName = std::max(widestName, LabelTextWidth(r.name, nameStyle));
        widestText = std::max(widestText, LabelTextWidth(r.text, textStyle));
      }
      // The added row height is the margin: the text starts a quarter of it inside the column, and
      // three quarters remain to the right of the widest name.
      nameWidth[k] = widestName + rh / scale;
      fieldWidth[k] = fields ? widestField + rh / scale : 0;
      g.blockWidths[k] = nameWidth[k] + rh + widestText + fieldWidth[k];
    } else {
      nameWidth[k] = s.nameWidth;
      fieldWidth[k] = fields ? s.nameWidth : 0;
      g.blockWidths[k] = s.nameWidth + s.textWidth / scale + fieldWidth[k];
    }
  }
  // The title is measured against the width in the single-block automatic case alone. The extra
  // goes to the block and not to its name column, so the text column takes it up.
  if (c == 1 && s.autoWidths) {
    const double title = LabelTextWidth(table.title, s.titleStyle) + rh * 0.5;
    if (title > g.blockWidths[0]) g.blockWidths[0] = title;
  }
  // Summed after the title may have widened the block, so frame, header line and title centre all
  // use the final width.
  for (double w : g.blockWidths) g.width += w;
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
    // The left edge of the first block is already drawn by the frame. The dividers stop at the
    // header line, which leaves the title across the whole width.
    if (k >= 1) LabelLine(s.frameLine, x0, 0, x0, Hp - hh);
    if (fields) LabelLine(s.separatorLine, x0 + fieldWidth[k], 0, x0 + fieldWidth[k], Hp - hh);
    const double nameEdge = x0 + fieldWidth[k] + nameWidth[k];
    LabelLine(s.separatorLine, nameEdge, 0, nameEdge, Hp - hh);
    double top = Hp - hh;
    const int first = k * p, last = std::min(n, first + p);
    for (int i = first; i < last; ++i) {
      const LabelRow& r = table.rows[i];
      // Rows run down from the header line. At scale 1 with header 5, row height 4 and three rows
      // in one block, the height is 17, the first top is 12 and the middles are 10, 6 and 2.
      const double middle = top - rh / (2 * scale);
      // The first row needs no line above it, since the header line is there.
      if (i > first) LabelLine(s.separatorLine, x0, top, x0 + g.blockWidths[k], top);
      if (!r.empty) {
        double x = x0 + rh / (4 * scale);
        if (locations) {
          const TextStyleData& style = r.unused ? s.textStyle : s.nameStyle;
          if (fields) {
            LabelText(style, 3, x, middle, r.field);
            // Moving on by a whole column width keeps the quarter-row inset in the next column
            // too.
            x += fieldWidth[k];
          }
          LabelText(style, 3, x, middle, r.name);
          LabelText(style, 3, x + nameWidth[k], middle, r.text);
        } else {
          LabelText(s.nameStyle, 3, x, middle, r.name);
          LabelText(s.textStyle, 3, x + nameWidth[k], middle, r.text);
        }
      }
      // Stands outside the test for an empty row, so a gap keeps its height and the rows below it
      // stay in place.
      top -= rh / scale;
    }
    // Closes a block that is not full below its last row; a full block ends on the frame. In a
    // block without rows top has not moved, so the line falls on the header line.
    if (last - first < p) LabelLine(s.separatorLine, x0, top, x0 + g.blockWidths[k], top);
    x0 += g.blockWidths[k];
  }
  // Has to follow the last record of the label: what is written after it goes to the drawing again
  // and not into the paste store.
  DrawingDataAdress(1);
  return g;
}

}  // namespace linova
