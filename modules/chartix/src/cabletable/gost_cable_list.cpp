// The GOST cable list.
#include "cabletable/gost_cable_list.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/texts.h>

#include "base/chartix_state.h"
#include "cabletable/cable_tables.h"
#include "cabletable/core_potential.h"
#include "common/base/drawing_records.h"
#include "common/fieldfiles/cable_file.h"
#include "devicetable/device_table_sheets.h"
#include "gost/gost_layout.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

constexpr int kGostMarkColumn = 5;
constexpr int kGostNotFoundColour = 2;
constexpr double kGostMarkGap = 1.0;
constexpr double kGostMarkLineStep = 4.0;

// The record's text fields have a fixed width and may fill it without a terminator, so the length
// is bounded by the field's size.
std::string GostCableText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// Used both for measuring and for writing the markings, so the measured widths match the drawn
// text.
TextStyleData GostMarkStyle() {
  TextStyleData style = {};
  if (const ProjectSettingsRecord* s = Settings()) style = s->cable_table_small_number_text_style;
  style.TextPosition = 3;
  return style;
}

}  // namespace

// Shared state describing one cable: LookUpCoreMarks must run after a cable is loaded and before
// its row is measured or written, or the previous cable's marks are used.
std::vector<GostCoreMark>& GostCoreMarks() {
  static std::vector<GostCoreMark> marks;
  return marks;
}

void LookUpCoreMarks() {
  std::vector<GostCoreMark>& marks = GostCoreMarks();
  // Resets every slot, so no mark of the cable before survives; the index is the 0-based core.
  marks.assign(kCableCores, GostCoreMark());
  const CableRecordBuffer& buffer = common::CableFile().record;
  const ProjectSettingsRecord* s = Settings();
  const int field = s ? s->current_field : 0;
  for (int j = 0; j < buffer.record.core_count && j < kCableCores; ++j) {
    // Read as a signed byte: 0 and values from 0x80 up count as not connected.
    if (static_cast<int8_t>(buffer.cores[j].used) <= 0) continue;
    GostCoreMark& m = marks[j];
    m.connected = true;
    // Place and cable -1 select the loaded cable, so the core is passed 0-based and no file is
    // read again.
    m.notFound = GetCableCorePotential(field, -1, -1, j, &m.text, true) == 0;
  }
}

std::vector<GostMarkItem> LayoutCoreMarks() {
  std::vector<GostMarkItem> items;
  const std::vector<GostCoreMark>& marks = GostCoreMarks();
  const TextStyleData style = GostMarkStyle();
  // The markings end 1 mm inside the table's right edge, as they are written.
  const double room = GostColumnWidth(kGostMarkColumn) - 2;
  double x = 0;
  int line = 0;
  for (size_t j = 0; j < marks.size(); ++j) {
    if (!marks[j].connected) continue;
    GostMarkItem item;
    item.notFound = marks[j].notFound;
    if (item.notFound) {
      char text[16];
      snprintf(text, sizeof text, "{%i}", static_cast<int>(j) + 1);
      item.text = text;
    } else {
      item.text = marks[j].text;
    }
    // The comma is added before measuring, so it counts in the width. With cores 1, 2 and 4
    // connected only the first gets one, as core 3 breaks the run.
    if (j + 1 < marks.size() && marks[j + 1].connected) item.text += ",";
    const double width = item.text.empty() ? 0 : TxtBefHosszUserKiszamol(item.text.c_str(), &style);
    // A marking at the line's start stays there even if it is too wide, which avoids an empty
    // line. With room 30 and widths of 12, markings start at 0 and 13; the third would end at 38
    // and wraps.
    if (x > 0 && x + width > room) {
      ++line;
      x = 0;
    }
    item.line = line;
    item.x = x;
    x += width + kGostMarkGap;
    items.push_back(item);
  }
  return items;
}

int CountCoreMarkLines() {
  const std::vector<GostMarkItem> items = LayoutCoreMarks();
  return 2 * (items.empty() ? 1 : items.back().line + 1);
}

int GostCableRowUnits() {
  // Two marking lines fit in the basic row, so one or two lines give 4 units, three give 6 and
  // five give 10.
  const int lines = CountCoreMarkLines() / 2;
  return kGostLineUnits + 2 * (lines > 2 ? lines - 2 : 0);
}

void WriteGostCableRow(int number, const std::string& start, const std::string& end) {
  (void)number;
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  CableTablePass& c = CableTables();
  const GostLayout& g = Gost();
  const CableRecordBuffer& buffer = common::CableFile().record;
  const CableRecord& r = buffer.record;
  const int units = GostCableRowUnits();
  const double x0 = GostTableLeft();
  // Heights run downwards from the head, so the fill below gets a negative height. At counter 6 a
  // row of 4 units starts 12 mm under the head and ends 8 mm lower.
  const double top = GostHeadBottom() - kGostUnit * c.row, bottom = top - kGostUnit * units;
  const double y = top - 2;
  WriteCableStateFill(r.zero_78, x0, top, g.tableWidth, -(top - bottom));
  WriteGostColumnText(s->cable_table_designation_text_style, 0, y, GostCableText(r.field_id, sizeof r.field_id));
  WriteGostColumnText(s->cable_table_type_text_style, 1, y, GostCableText(r.type_name, sizeof r.type_name));
  WriteGostColumnText(s->cable_table_place_text_style, 2, y, start);
  WriteGostColumnText(s->cable_table_place_text_style, 2, y - 4, end);
  WriteGostColumnText(s->cable_table_type_text_style, 3, y,
                      GostCableText(r.construction_name, sizeof r.construction_name));
  int connected = 0;
  for (const GostCoreMark& m : GostCoreMarks()) connected += m.connected ? 1 : 0;
  char count[16];
  snprintf(count, sizeof count, "%i", connected);
  WriteGostColumnText(s->cable_table_core_text_style, 4, y, count);
  const double markLeft = GostColumnLeft(kGostMarkColumn) + 1;
  // The same layout that set the row's units is repeated here; a line step of 4 mm equals the 2
  // units counted per line.
  for (const GostMarkItem& item : LayoutCoreMarks()) {
    TextStyleData style = GostMarkStyle();
    if (item.notFound) style.TextColor = kGostNotFoundColour;
    WriteTableText(style, markLeft + item.x, y - kGostMarkLineStep * item.line, 0, item.text.c_str());
  }
  DrawGostRowLines(s->cable_table_grid_line_style, top, bottom);
  // Advanced last, since the row's top is taken from the counter; without settings the early
  // return leaves it unchanged.
  c.row += units;
}

}  // namespace chartix
