// The main apparatus table drawing (see aparat_drawing.h).
#include "libs/singleline/aparattable/aparat_drawing.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pagetexts/contents_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {
namespace {

// Lays out one table group's device rows as side-by-side blocks and writes them to the drawing as
// line and text records. The group's rows are picked as indices, split into blocks and given
// measured or fixed column widths; the layout then steers the drawing, so both halves must add up
// the columns with the same switches. The origin is the table's top left corner and y runs
// negative downwards. The last layout is kept, with a flag telling whether a text was refused.
std::string AparatCellText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// "?" stands for no entry, like an empty cell. Besides skipping attributes, this decides how far
// stacked values are shifted up.
bool AparatPresent(const char* text, size_t size) {
  const std::string t = AparatCellText(text, size);
  return !t.empty() && t != "?";
}

double AparatMeasure(const std::string& text, const TextStyleData& style) {
  return text.empty() ? 0 : TxtBefHosszUserKiszamol(text.c_str(), &style);
}

// The field is shown before the place with mode 0, and with mode 1 for a device of another field.
bool AparatFieldShown(const MainAparatTableState& s, const MainAparatRow& row) {
  const ProjectSettingsRecord* settings = common::Module().settings;
  // Without project settings the open field counts as 0, so in mode 1 every row with a nonzero
  // field shows it.
  const int open = settings ? settings->current_field : 0;
  return s.fieldNameMode == 0 || (s.fieldNameMode == 1 && row.field != open);
}
// Two lines need the triple row height, which the layout gives only when values are shown in one
// column; hence the last two conditions.
bool AparatTwoLinePlace(const MainAparatTableState& s) {
  return s.fieldOwnLine && s.valuesOneColumn && s.valuesShown;
}

// Only ever widens w, so calling it for each row of a block leaves the widest cell of every
// column. The caller starts from fresh widths.
void MeasureAparatRow(const MainAparatTableState& s, const MainAparatRow& row, AparatBlockWidths* w) {
  const std::string field = AparatCellText(row.fieldText, sizeof row.fieldText);
  const std::string place = AparatCellText(row.placeText, sizeof row.placeText);
  double placeWidth = 0;
  if (AparatTwoLinePlace(s))
    placeWidth = std::max(AparatFieldShown(s, row) ? AparatMeasure(field, s.rowText) : 0, AparatMeasure(place, s.rowText));
  else
    placeWidth = AparatMeasure((AparatFieldShown(s, row) ? field : std::string()) + place, s.rowText);
  w->place = std::max(w->place, placeWidth);
  w->sign = std::max(w->sign, AparatMeasure(AparatCellText(row.designation, sizeof row.designation), s.rowText));
  w->name = std::max(w->name, AparatMeasure(AparatCellText(row.name, sizeof row.name), s.rowText));
  w->type = std::max(w->type, AparatMeasure(AparatCellText(row.type, sizeof row.type), s.rowText));
  w->text = std::max(w->text, AparatMeasure(AparatCellText(row.text, sizeof row.text), s.rowText));
  // Added to every attribute, even an empty one, so the sign has room beside the widest name.
  const double equals = s.attributesShown && s.attributeEquals ? AparatMeasure("=", s.valueText) : 0;
  for (int i = 0; i < 3; ++i) {
    // In one column all three attributes and values share slot 0, and its width becomes the widest
    // of the three.
    const int slot = s.valuesOneColumn ? 0 : i;
    const std::string value = AparatCellText(row.nominal[i], sizeof row.nominal[i]);
    w->attribute[slot] =
        std::max(w->attribute[slot], AparatMeasure(AparatCellText(row.attributes[i], sizeof row.attributes[i]), s.valueText) + equals);
    w->value[slot] = std::max(w->value[slot], AparatMeasure(value == "?" ? std::string() : value, s.valueText));
  }
}

// The columns counted here must match those the drawing loop steps over; a difference would move
// the next block's start away from this block's columns.
double AparatBlockWidth(const MainAparatTableState& s, const AparatBlockWidths& w) {
  double b = w.sign + w.type;
  if (s.placeShown) b += w.place;
  if (s.nameShown) b += w.name;
  if (s.textShown) b += w.text;
  if (s.valuesShown) {
    for (int i = 0; i < 3; ++i) {
      if (i > 0 && s.valuesOneColumn) break;
      if (s.attributesShown) b += w.attribute[i];
      b += w.value[i];
    }
  }
  return b;
}

// The style goes with the first point only; the second is passed a null style before the record is
// written.
void AparatLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

// Set when a text of the table found no room in the paste store: the table is incomplete.
bool& AparatTableCut() {
  static bool cut = false;
  return cut;
}

// Empty text writes no record and doesn't count as refused.
void AparatText(const TextStyleData& style, double x, double y, const std::string& text) {
  if (!text.empty() && !WriteTextRecord(style, x, y, 0, 0, text.c_str())) AparatTableCut() = true;
}

AparatTableLayout& KeptAparatLayout() {
  static AparatTableLayout layout;
  return layout;
}

}  // namespace

// Groups are numbered from 0 here but from 1 in the rows: group 2 picks rows with tableGroup 3.
// Rows with tableGroup 0 belong to no group and are never picked.
std::vector<int> AparatGroupRows(const std::vector<MainAparatRow>& rows, int group) {
  std::vector<int> out;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].tableGroup == group + 1) out.push_back(static_cast<int>(i));
  return out;
}

// Needs l->rowHeight set beforehand. With no rows in automatic mode it gives one block of 0 rows,
// so only the header is drawn.
void SplitAparatBlocks(const MainAparatTableState& s, int n, double room, AparatTableLayout* l) {
  const double r = l->rowHeight > 0 ? l->rowHeight : 1;
  l->rowCount = n;
  if (s.autoColumns) {
    // Whole rows that fit, at least one: room 95 with rows of 10 gives 9. The floor of 1 also
    // keeps the division below valid when the room is smaller than a row.
    const int m = std::max(1, static_cast<int>(room / r));
    if (n <= m) {
      l->blocks = 1;
      l->perBlock = n;
    } else {
      // Rounded up: 25 rows at 10 per block give 24 / 10 + 1 = 3 blocks, holding 10, 10 and 5.
      l->blocks = (n - 1) / m + 1;
      l->perBlock = m;
      if (l->blocks > kMostAparatBlocks) {
        l->blocks = kMostAparatBlocks;
        // At the block limit the blocks grow longer than the room instead, so that no row is
        // dropped.
        l->perBlock = (n + kMostAparatBlocks - 1) / kMostAparatBlocks;
      }
    }
  } else {
    l->blocks = std::min(std::max(s.columnCount, 1), kMostAparatBlocks);
    // Rounded up as well: 7 rows in 3 blocks give 3 per block, held as 3, 3 and 1.
    l->perBlock = (n + l->blocks - 1) / l->blocks;
  }
  // Each block takes its run of rows up to the last row; the blocks after it stay empty.
  for (int k = 0; k < kMostAparatBlocks; ++k) {
    l->first[k] = k * l->perBlock;
    l->last[k] = std::min(k * l->perBlock + l->perBlock - 1, n - 1);
    // An empty block gets last = first - 1, so row loops run zero times and its count is 0. With 4
    // rows in 3 blocks of 2, the third would start at 4, past row 3, and ends at 3.
    if (k >= l->blocks || l->first[k] > n - 1) l->last[k] = l->first[k] - 1;
  }
}

AparatTableLayout LayoutMainAparatTable(const MainAparatTableState& s, const std::vector<MainAparatRow>& rows,
                                        const std::vector<int>& groupRows, double scale, double room) {
  AparatTableLayout l;
  const double S = scale > 0 ? scale : 1.0;
  // Stacked values need three lines per row. This must precede the split, which divides the room
  // by the row height.
  l.rowHeight = s.valuesShown && s.valuesOneColumn ? 3 * s.rowHeight : s.rowHeight;
  SplitAparatBlocks(s, static_cast<int>(groupRows.size()), room, &l);
  // Twice the inset used when drawing, so a measured text has a quarter row height free on each
  // side.
  const double allowance = s.rowHeight * 0.5 / S;
  for (int k = 0; k < l.blocks; ++k) {
    AparatBlockWidths& w = l.widths[k];
    if (s.autoWidths) {
      for (int q = l.first[k]; q <= l.last[k]; ++q) MeasureAparatRow(s, rows[groupRows[q]], &w);
      for (double* v : {&w.place, &w.sign, &w.name, &w.type, &w.text, &w.attribute[0], &w.attribute[1], &w.attribute[2],
                        &w.value[0], &w.value[1], &w.value[2]})
        *v += allowance;
    } else {
      w.place = s.placeWidth;
      w.sign = s.signWidth;
      w.name = s.nameWidth;
      w.type = s.typeWidth;
      w.text = s.textWidth;
      for (int i = 0; i < 3; ++i) {
        w.attribute[i] = s.attributeWidth;
        w.value[i] = s.valueWidth;
      }
    }
    w.block = AparatBlockWidth(s, w);
  }
  // A title wider than a one-block table widens it.
  const std::string title = AparatCellText(s.title, sizeof s.title);
  const double titleWidth = AparatMeasure(title, s.headerText) + s.headerHeight * 0.5;
  // Only the block widens, not its columns: the frame and row lines reach the new edge, and the
  // extra space stays right of the last column.
  if (l.blocks == 1 && titleWidth > l.widths[0].block) l.widths[0].block = titleWidth;
  for (int k = 0; k < l.blocks; ++k) l.width += l.widths[k].block;
  // Sized by the fullest block, and negative because the table hangs below its origin: 10 rows of
  // 5 under a header of 8 at scale 1 give -58.
  l.height = -(l.perBlock * l.rowHeight + s.headerHeight) / S;
  return l;
}

AparatTableLayout DrawMainAparatTable() { return DrawMainAparatTableOf(AparatTables().shownGroup); }

// Draws with the working settings whichever group is passed; the group chooses the rows and the
// letter in the message. The text positions set below remain in the working state afterwards.
AparatTableLayout DrawMainAparatTableOf(int group) {
  AparatTablesState& t = AparatTables();
  MainAparatTableState& s = t.working;
  s.headerText.TextPosition = 4;
  s.rowText.TextPosition = 3;
  s.valueText.TextPosition = 3;
  const ApplDllVezMu* host = common::Module().host;
  const double S = host && host->drawing_size && host->drawing_size->drawingScale > 0 ? host->drawing_size->drawingScale : 1.0;
  const std::vector<MainAparatRow>& rows = AparatRows().rows;
  const std::vector<int> groupRows = AparatGroupRows(rows, group);
  const AparatTableLayout l =
      LayoutMainAparatTable(s, rows, groupRows, S, common::SheetRoomBelowHeading(s.headerHeight));
  const double r = l.rowHeight, hh = s.headerHeight / S, W = l.width, H = l.height;
  // Cleared for each drawing, or a refusal from an earlier table would mark this one incomplete.
  AparatTableCut() = false;
  // The frame, the header line and the title.
  SetRectanglePolyline(&s.frameLine, 0, 0, W, H);
  WritePolylineRecordAt(0, 0);
  AparatLine(s.frameLine, 0, -hh, W, -hh);
  AparatText(s.headerText, W / 2, -hh / 2, AparatCellText(s.title, sizeof s.title));

  double x0 = 0;
  const double inset = s.rowHeight / (4 * S);
  // e is the step between stacked value lines, based on a single line's height; d is based on the
  // full row and spaces the two-line place.
  const double e = 0.85 * s.rowHeight / S, d = 0.85 * r / S;
  for (int k = 0; k < l.blocks; ++k) {
    const AparatBlockWidths& w = l.widths[k];
    if (k >= 1) AparatLine(s.frameLine, x0, -hh, x0, H);
    // The column separators.
    double x = x0;
    auto separate = [&](bool shown, double width, bool line) {
      if (!shown) return;
      // A shown column moves x even when its separator is off, so the later lines still fall on
      // their columns.
      x += width;
      if (line) AparatLine(s.separatorLine, x, -hh, x, H);
    };
    separate(s.placeShown, w.place, s.placeSeparator);
    separate(true, w.sign, s.signSeparator);
    separate(s.nameShown, w.name, s.nameSeparator);
    separate(true, w.type, s.typeSeparator);
    separate(s.textShown, w.text, s.textSeparator);
    // Each attribute and its value share one cell, with no line between them. The third pair gets
    // no separator, as the block's edge follows it.
    if (s.valuesShown && !s.valuesOneColumn)
      for (int i = 0; i < 3; ++i) separate(true, (s.attributesShown ? w.attribute[i] : 0) + w.value[i], s.valueSeparators && i < 2);
    // The rows.
    double yTop = -hh;
    for (int q = l.first[k]; q <= l.last[k]; ++q) {
      const MainAparatRow& row = rows[groupRows[q]];
      // Text is placed at the row's middle: a row of 10 starting at -8 at scale 1 is written at y
      // = -13.
      const double yMid = yTop - r / (2 * S);
      // The first row needs no line above it because the header line is already there.
      if (q > l.first[k]) AparatLine(s.separatorLine, x0, yTop, x0 + w.block, yTop);
      double cx = x0 + inset;
      const std::string field = AparatCellText(row.fieldText, sizeof row.fieldText);
      const std::string place = AparatCellText(row.placeText, sizeof row.placeText);
      if (s.placeShown) {
        const bool fieldShown = AparatFieldShown(s, row);
        if (AparatTwoLinePlace(s) && fieldShown) {
          AparatText(s.rowText, cx, yMid + d / 4, field);
          AparatText(s.rowText, cx, yMid - d / 4, place);
        } else {
          AparatText(s.rowText, cx, yMid, (fieldShown && !AparatTwoLinePlace(s) ? field : std::string()) + place);
        }
        cx += w.place;
      }
      AparatText(s.rowText, cx, yMid, AparatCellText(row.designation, sizeof row.designation));
      cx += w.sign;
      if (s.nameShown) {
        AparatText(s.rowText, cx, yMid, AparatCellText(row.name, sizeof row.name));
        cx += w.name;
      }
      AparatText(s.rowText, cx, yMid, AparatCellText(row.type, sizeof row.type));
      cx += w.type;
      if (s.textShown) {
        AparatText(s.rowText, cx, yMid, AparatCellText(row.text, sizeof row.text));
        cx += w.text;
      }
      if (s.valuesShown) {
        const double equalsWidth = AparatMeasure("=", s.valueText);
        auto attribute = [&](int i, double slot, double y) {
          if (!AparatPresent(row.attributes[i], sizeof row.attributes[i])) return;
          AparatText(s.valueText, cx, y, AparatCellText(row.attributes[i], sizeof row.attributes[i]));
          // Set against the slot's right end, so the signs line up whatever the names' lengths.
          // With inset 1, sign width 2 and a slot of 14 the sign starts at cx + 11 and ends on the
          // slot's edge at cx + 13.
          if (s.attributeEquals) AparatText(s.valueText, cx + slot - equalsWidth - inset, y, "=");
        };
        auto value = [&](int i, double y) {
          const std::string v = AparatCellText(row.nominal[i], sizeof row.nominal[i]);
          if (v != "?") AparatText(s.valueText, cx, y, v);
        };
        if (s.valuesOneColumn) {
          double y1 = yMid;
          // Centres the stack on the row: each present second or third attribute lifts the start
          // by half a step. With both, the lines lie at yMid + e, yMid and yMid - e; with only the
          // first, it stays at yMid.
          if (AparatPresent(row.attributes[1], sizeof row.attributes[1])) y1 += e / 2;
          if (AparatPresent(row.attributes[2], sizeof row.attributes[2])) y1 += e / 2;
          if (s.attributesShown) {
            for (int i = 0; i < 3; ++i) attribute(i, w.attribute[0], y1 - i * e);
            // All three lines share one attribute column, so cx moves once and the values start at
            // the same x.
            cx += w.attribute[0];
          }
          for (int i = 0; i < 3; ++i) value(i, y1 - i * e);
        } else {
          for (int i = 0; i < 3; ++i) {
            if (s.attributesShown) {
              attribute(i, w.attribute[i], yMid);
              cx += w.attribute[i];
            }
            value(i, yMid);
            cx += w.value[i];
          }
        }
      }
      yTop -= r / S;
    }
    // A block with fewer rows than the others is closed under its last row (an empty one at the
    // header's foot).
    const int held = l.last[k] - l.first[k] + 1;
    if (held < l.perBlock) AparatLine(s.separatorLine, x0, yTop, x0 + w.block, yTop);
    x0 += w.block;
  }
  KeptAparatLayout() = l;
  // Set after the copy, because the computed layout knows nothing of refused texts; assigning it
  // later would wipe the flag.
  KeptAparatLayout().cut = AparatTableCut();
  if (AparatTableCut()) {
    // A table larger than the paste store takes is not drawn whole: said, not passed over.
    char line[160];
    snprintf(line, sizeof line, "A(z) %c t\xE1" "bl\xE1zat nem f\xE9rt el eg\xE9szen (%i k\xE9sz\xFCl\xE9k).",
             'A' + group, l.rowCount);
    SetMessageText(line);
    MessageLine(32000);
  }
  return KeptAparatLayout();
}

// The reference is to the kept layout itself, so the next drawing changes what it shows. Before
// any drawing it holds a default layout.
const AparatTableLayout& LastAparatTableLayout() { return KeptAparatLayout(); }

}  // namespace linova
