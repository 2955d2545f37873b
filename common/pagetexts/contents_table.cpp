// The contents table: its settings, collecting the context texts of every page, the layout of
// columns and rows, and drawing the table into the paste store.
#include "common/pagetexts/contents_table.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>

#include "common/base/drawing_records.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

constexpr int kMaxColumns = 5;
constexpr double kNoTextYet = 640000;
constexpr int kRunFlag = 0x10;            // host system flags: a page-by-page run
constexpr int kDifferenceDisplay = 0x10000;
constexpr size_t kStateTextLimit = 189;

// The plan-marker set: a 6-byte version text, the current marker, then 30 records of 161 bytes
// whose 64-byte name comes first.
constexpr size_t kMarkerRecords = 7;
constexpr size_t kMarkerRecordSize = 161;
constexpr size_t kMarkerNameSize = 64;
constexpr int kMarkers = 30;


std::string PlanText(int id, const char* fallback, int size) {
  char text[256] = {0};
  if (size > static_cast<int>(sizeof text)) size = sizeof text;
  snprintf(text, sizeof text, "%s", fallback);
  PlanString(id, text, size);
  return text;
}

std::string MarkerName(int index) {
  const Ond* ond = Module().ond;
  if (!ond || !ond->plan_markers || index < 0 || index >= kMarkers) return std::string();
  const char* record = reinterpret_cast<const char*>(ond->plan_markers) + kMarkerRecords + index * kMarkerRecordSize;
  return std::string(record, strnlen(record, kMarkerNameSize - 1));
}

// Collects one loaded page: its context texts from left to right (each found one is marked
// deleted so that the next scan finds the next; the page is loaded again before it is saved).
// False once the table is full.
bool CollectPage(ContentsTable& table, int shownPage, bool difference) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host->drawing_settings;
  DrawingDataAdress(1);
  int flags = 0;
  if (difference) {
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      flags |= static_cast<int>(PageMarkBitsOfGraphicType(GetGrafikType()));
  }
  bool any = false;
  for (;;) {
    char* best = nullptr;
    double smallest = kNoTextYet;
    char text[DC_TEXT_FIELD] = {0};
    int length = 0;
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_TEXT || GetGrafikType() != kContextTextType || !record_data_read(DC_REC_TEXT)) continue;
      if (!(s->elementTextPoint.x < smallest)) continue;
      smallest = s->elementTextPoint.x;
      best = get_record_adress(DC_ADDRESS_CURRENT);
      memcpy(text, s->elementText, sizeof text);
      text[sizeof text - 1] = 0;
      length = s->elementTextLength;
    }
    if (!best) break;
    if (!AddContentsEntry(table, shownPage, text, length, flags)) return false;
    any = true;
    set_record_sign(0, best);
  }
  if (!any && flags && !AddContentsEntry(table, shownPage, "-", 1, flags)) return false;
  return true;
}

void WriteLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

double TextWidth(const std::string& text, const TextStyleData& style) {
  return TxtBefHosszUserKiszamol(text.c_str(), &style);
}

}  // namespace

ContentsState& Contents() {
  static ContentsState state;
  return state;
}

void LoadContentsSettings(ContentsSettings& out) {
  const ProjectSettingsRecord* r = Module().settings;
  if (!r) return;
  out.autoColumns = r->contents_auto_columns;
  out.fixedColumns = r->contents_fixed_columns;
  out.measuredWidth = r->contents_measured_title_width;
  out.titleWidth = r->contents_title_width;
  out.frameLine = r->contents_frame_line_style;
  out.pageLine = r->contents_page_line_style;
  out.headingStyle = r->contents_heading_text_style;
  out.entryStyle = r->contents_page_text_style;
  out.headingHeight = r->contents_heading_row_height;
  out.rowHeight = r->contents_row_height;
}

void StoreContentsSettings(const ContentsSettings& in) {
  ProjectSettingsRecord* r = Module().settings;
  if (!r) return;
  r->contents_auto_columns = in.autoColumns;
  r->contents_fixed_columns = static_cast<int16_t>(in.fixedColumns);
  r->contents_measured_title_width = in.measuredWidth;
  r->contents_title_width = in.titleWidth;
  r->contents_frame_line_style = in.frameLine;
  r->contents_page_line_style = in.pageLine;
  r->contents_heading_text_style = in.headingStyle;
  r->contents_page_text_style = in.entryStyle;
  r->contents_heading_row_height = in.headingHeight;
  r->contents_row_height = in.rowHeight;
}

int ContentsCapacity() { return kContentsEntriesPerPage * PlanPageLimit(); }

bool AddContentsEntry(ContentsTable& table, int page, const char* title, int length, int flags) {
  if (table.count < 0) table.count = 0;
  if (table.count >= common::ContentsCapacity()) return false;
  ContentsEntry& e = table.entries[table.count++];
  memset(&e, 0, sizeof e);
  e.page = static_cast<int16_t>(page);
  size_t n = strnlen(title ? title : "", sizeof e.title - 1);
  if (length >= 0 && static_cast<size_t>(length) < n) n = static_cast<size_t>(length);
  if (title) memcpy(e.title, title, n);
  e.flags = flags;
  return true;
}

double SheetRoomBelowHeading(double headingHeight) {
  const ApplDllVezMu* host = Host();
  double t = 240 - headingHeight + (CurrentPlanPage() > 1 ? 27 : 0);
  const uint8_t* frame = host ? static_cast<const uint8_t*>(host->stamp_area_block) : nullptr;
  if (frame && host->drawing_settings) {
    int32_t bits = 0;
    memcpy(&bits, frame + 6, sizeof bits);
    if (bits & 1) {
      double first = 0, later = 0;
      memcpy(&first, frame + 18, sizeof first);
      memcpy(&later, frame + 34, sizeof later);
      const DrawingSettingsBlock* d = host->drawing_settings;
      t = (d->frameMaxY - d->frameMinY) - 20 - headingHeight - (CurrentPlanPage() > 1 ? later : first);
    }
  }
  return t;
}

double ContentsAvailableHeight(const ContentsSettings& s) { return SheetRoomBelowHeading(s.headingHeight); }

ContentsGrid ArrangeContents(const ContentsSettings& s, int entries, double availableHeight) {
  return ArrangeTableColumns(s.autoColumns != 0, s.fixedColumns, s.rowHeight, entries, availableHeight);
}

ContentsGrid ArrangeTableColumns(bool automatic, int fixedColumns, double rowHeight, int entries,
                                 double availableHeight) {
  ContentsGrid g;
  if (entries < 0) entries = 0;
  if (automatic) {
    const double r = rowHeight > 0 ? rowHeight : 1;
    // The count is taken in the double and held to the entries before it becomes an int.
    const double fit = availableHeight / r;
    int rows = fit >= 1 ? static_cast<int>(std::min(fit, static_cast<double>(entries > 1 ? entries : 1))) : 1;
    if (rows < entries) {
      g.columns = (entries - 1) / rows + 1;
      g.rows = rows;
      if (g.columns > kMaxColumns) {
        g.columns = kMaxColumns;
        g.rows = (entries + kMaxColumns - 1) / kMaxColumns;
      }
    } else {
      // Everything fits in one column: the table is as long as its entries.
      g.columns = 1;
      g.rows = entries;
    }
  } else {
    g.columns = std::min(kMaxColumns, std::max(1, fixedColumns));
    g.rows = (entries + g.columns - 1) / g.columns;
  }
  return g;
}

void ContentsStateText(int flags, char* out, int size) {
  if (!out || size <= 0) return;
  std::string text;
  if (flags) {
    auto add = [&](const std::string& part) {
      if (text.size() >= kStateTextLimit) return;
      if (!text.empty()) text += "/";
      text += part;
      if (text.size() >= kStateTextLimit) text += ", ...";
    };
    if (flags & 5) add(PlanText(287, "Bont\xe1s........", 16));
    if (flags & 10) add(PlanText(288, "\xc9p\xedt\xe9s........", 16));
    if (RewindMarkeredList(flags)) {
      int index = 0;
      // The walk gives each further marker once; the bound keeps a walk that does not end finite.
      for (int step = 0; step < kMarkers && text.size() < kStateTextLimit && NextMarkeredList(&index); ++step) {
        const std::string name = MarkerName(index);
        if (!name.empty()) add(name);
      }
    }
  }
  snprintf(out, static_cast<size_t>(size), "%s", text.c_str());
}

}  // namespace common

using common::Contents;

void CollectContentsEntries(HWND dialog) {
  common::ContentsState& c = Contents();
  ApplDllVezMu* host = common::Host();
  if (!c.table || !host) return;
  c.table->count = 0;
  AppendContentsEntries(dialog);
}

void AppendContentsEntries(HWND dialog) {
  common::ContentsState& c = Contents();
  ApplDllVezMu* host = common::Host();
  if (!c.table || !host) return;
  const bool difference = (host->page_state_flags & common::kDifferenceDisplay) != 0;
  char progress[64] = "lapon keres.....";
  LoadStringA(common::Module().resources, 1203, progress, sizeof progress);
  const int pages = common::Pages().pageCount;
  for (int page = 1; page <= pages; ++page) {
    const int shown = page + common::Pages().pageOffset;
    char text[96];
    snprintf(text, sizeof text, "%3i. %s", shown, progress);
    if (dialog) SetDlgItemTextA(dialog, 12023, text);
    const int flags = host->system_flags;
    host->system_flags |= common::kRunFlag;
    common::LoadPlanPageForRun(page);
    host->system_flags = (host->system_flags & ~common::kRunFlag) | (flags & common::kRunFlag);
    // A full table ends the collection: further texts have no room.
    if (!common::CollectPage(*c.table, shown, difference)) break;
  }
}

int DrawContentsTable(void) {
  common::ContentsState& c = Contents();
  ApplDllVezMu* host = common::Host();
  if (!c.table || !host || !host->drawing_settings) return 0;
  const common::ContentsSettings& s = c.settings;
  DrawingSettingsBlock* d = host->drawing_settings;
  const double scale = host->drawing_size && host->drawing_size->drawingScale > 0 ? host->drawing_size->drawingScale : 1;
  DrawingDataAdress(0);
  grafik_layers_clear();
  Sort_grafik_layers_clear();
  d->scaleX = d->scaleY = 1.0;
  const bool difference = (host->page_state_flags & common::kDifferenceDisplay) != 0;
  const int h = std::min(std::max(c.table->count, 0), common::ContentsCapacity());
  const double r = s.rowHeight / scale;
  const double hh = s.headingHeight / scale;
  const std::string suffix = common::PlanText(5, "", 32);

  // The page column.
  double a = 12 / scale;
  if (s.measuredWidth) a = common::TextWidth("888." + suffix, s.entryStyle) + r / 2;
  const common::ContentsGrid grid = common::ArrangeContents(s, h, common::ContentsAvailableHeight(s));
  const int rows = grid.rows;

  // Column widths, and the construction-state part of each column.
  std::vector<double> widths(grid.columns, 0), stateWidths(grid.columns, 0);
  std::vector<std::string> states(h);
  for (int i = 0; i < h; ++i) {
    char text[300];
    common::ContentsStateText(difference ? c.table->entries[i].flags : 0, text, sizeof text);
    states[i] = text;
  }
  for (int col = 0; col < grid.columns; ++col) {
    const int first = col * rows, last = std::min((col + 1) * rows, h);
    if (!s.measuredWidth) {
      widths[col] = a + s.titleWidth / scale;
    } else {
      double widest = 0;
      for (int i = first; i < last; ++i) widest = std::max(widest, common::TextWidth(c.table->entries[i].title, s.entryStyle));
      widths[col] = a + r + widest;
    }
    if (difference) {
      double widest = 0;
      for (int i = first; i < last; ++i) widest = std::max(widest, common::TextWidth(states[i], s.entryStyle));
      stateWidths[col] = widest + r / 2;
      widths[col] += stateWidths[col];
    }
  }
  const double headingWidth = common::TextWidth(c.heading, s.headingStyle) + r / 2;
  if (grid.columns == 1 && headingWidth > widths[0]) widths[0] = headingWidth;
  double total = 0;
  for (double w : widths) total += w;
  const double height = rows * r + hh;

  // Frame, the heading's lower border and the heading.
  SetRectanglePolyline(&s.frameLine, 0, -height, total, height);
  WritePolylineRecordAt(0, 0);
  common::WriteLine(s.frameLine, 0, -hh, total, -hh);
  TextStyleData heading = s.headingStyle;
  heading.TextPosition = 4;
  WriteTextRecord(heading, total / 2, -hh / 2, 0, 0, c.heading);

  TextStyleData entry = s.entryStyle;
  entry.TextPosition = 3;
  double x0 = 0;
  for (int col = 0; col < grid.columns; ++col) {
    const double w = widths[col];
    const int first = col * rows, last = std::min((col + 1) * rows, h);
    if (col > 0) common::WriteLine(s.frameLine, x0, 0, x0, -height);
    common::WriteLine(s.pageLine, x0 + a, -hh, x0 + a, -height);
    if (difference) common::WriteLine(s.pageLine, x0 + w - stateWidths[col], -hh, x0 + w - stateWidths[col], -height);
    for (int i = first; i < last; ++i) {
      const ContentsEntry& e = c.table->entries[i];
      const double top = -hh - (i - first) * r;
      const double middle = top - r / 2;
      if (i == first || e.page != c.table->entries[i - 1].page) {
        if (i != first) common::WriteLine(s.pageLine, x0, top, x0 + w, top);
        char number[64];
        snprintf(number, sizeof number, "%-3i.%s", e.page, suffix.c_str());
        WriteTextRecord(entry, x0 + r * 0.25, middle, 0, 0, number);
      }
      if (difference && !states[i].empty())
        WriteTextRecord(entry, x0 + w - stateWidths[col] + r * 0.25, middle, 0, 0, states[i].c_str());
      WriteTextRecord(entry, x0 + r * 0.25 + a, middle, 0, 0, e.title);
    }
    // A shorter column is closed below its last row.
    if (last - first < rows && last > first) {
      const double bottom = -hh - (last - first) * r;
      common::WriteLine(s.frameLine, x0, bottom, x0 + w, bottom);
    }
    x0 += w;
  }
  return DrawingDataAdress(1);
}
