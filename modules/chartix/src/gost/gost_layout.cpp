// The GOST lists' layout: columns, heads, breaks and wrapped texts.
#include "gost/gost_layout.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/texts.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/titleblock/emblem_pages.h"
#include "devicetable/device_data_column.h"
#include "devicetable/device_table_sheets.h"
#include "gost/gost_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

// Computes where the list's columns stand and carries the writing from one table column or sheet
// to the next. PrepareGostColumns has to run first: it fills the shared layout of Gost() from the
// sheet size and, if the title block contains a fitting head frame, from that frame's lines. The
// position functions derive x and y from this layout and its current column, 0 at the left edge or
// 1 at the right. GostFirstSheet and GostColumnBreak change that column and write the head.
// Callers keep the page and the counter and lend them through GostPageFlow.
constexpr int kGostFrameLineRecord = 2;
constexpr double kGostFrameTolerance = 1.0;

// The built-in head style: italic, centred, 1.8 x 5.0 mm.
TextStyleData GostHeadStyle() {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextItalic = 1;
  style.TextPosition = 4;
  style.TextMeret = 1;
  style.TextWidht = 1.8;
  style.TextHeigth = 5.0;
  return style;
}

// Without settings the style stays all zero, and the lines are still drawn with it.
LineStyleData GostLineStyle(bool cableGrid) {
  LineStyleData style = {};
  if (const ProjectSettingsRecord* s = Settings())
    style = cableGrid ? s->cable_table_grid_line_style : s->device_table_grid_line_style;
  return style;
}

void GostLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WriteTableLine();
}

// The points of the title block's polylines of that many points, in walk order.
std::vector<std::vector<DrawPoint>> TitleBlockPolylines(int points) {
  std::vector<std::vector<DrawPoint>> out;
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  if (!d) return out;
  // The walk switches to another drawing data address and must restore the previous one. The inner
  // braces end the emblem store scope before that happens.
  const int previous = DrawingDataAdress(1);
  {
    common::EmblemStoreScope scope;
    if (scope.Begin(true)) {
      rewind_record();
      for (int kind; (kind = next_record(DC_WALK_ALL, 1)) != 0;) {
        // Skips other record kinds, records that cannot be read and polylines with a different
        // number of points, so callers may index the points they asked for.
        if (kind != kGostFrameLineRecord || record_data_read(kind) == 0 || d->elementPointCount != points) continue;
        out.emplace_back(d->elementPoints, d->elementPoints + points);
      }
    }
  }
  DrawingDataAdress(previous);
  SetWriteLayer(3);
  return out;
}

}  // namespace

GostLayout& Gost() {
  static GostLayout layout;
  return layout;
}

void ReadGostSheetGeometry(GostLayout& g) {
  ApplDllVezMu* host = Host();
  const DrawingSizeBlock* z = host ? host->drawing_size : nullptr;
  double strip = 0, titleBlock = 0;
  // Both values are cleared when there is no custom format, so nothing left in them can shift the
  // edges.
  if (!CustomSheetFormat(&strip, &titleBlock)) strip = titleBlock = 0;
  const double width = z ? z->sheetWidth : 420, height = z ? z->sheetHeight : 297;
  const double x0 = z ? z->originX : -13, y0 = z ? z->originY : -37;
  g.sheetHeight = static_cast<int16_t>(height);
  g.titleBlock = titleBlock;
  // The usable area lies 5 inside the sheet, less the strip on the left and the title block at the
  // bottom. With the fallback size and no custom format this gives left -8, right 402, top 255 and
  // bottom -32.
  g.left = x0 + 5 + strip;
  g.right = width + x0 - 5;
  g.top = height + y0 - 5;
  g.bottom = y0 + 5 + titleBlock;
}

void PrepareGostColumns(int kind) {
  GostLayout& g = Gost();
  // Starting from a fresh layout drops the frame, widths and column of an earlier list. The
  // geometry must come next, since the frame search compares against these edges.
  g = GostLayout();
  g.kind = kind;
  ReadGostSheetGeometry(g);
  if (kind == kGostElementKind) {
    std::copy(kGostElementWidths, kGostElementWidths + kGostElementColumns, g.widths);
    g.columns = kGostElementColumns;
  } else {
    std::copy(kGostCableWidths, kGostCableWidths + kGostCableColumns, g.widths);
    g.columns = kGostCableColumns;
  }
  // The built-in widths are set before this call, because a successful search overwrites them and
  // a failed one leaves them standing.
  const double width = FindTitleBlockTableFrame(kind);
  if (width > 0) {
    g.frame = true;
    g.frameWidth = width;
    g.tableWidth = width;
    // A frame wider than half the usable width leaves no room for a second one beside it. With
    // edges -8 and 402 the bound is (410 - 1) * 0.5 = 204.5: a frame of 185 gives two table
    // columns a sheet, one of 210 only one.
    g.singleColumn = width > (g.right - g.left - 1) * 0.5;
  }
  double used = 0;
  for (int i = 0; i + 1 < g.columns; ++i) used += g.widths[i];
  // The last column takes what is left, so the columns add up to the table width: 185 with 20, 110
  // and 10 used leaves 45.
  g.widths[g.columns - 1] = g.tableWidth - used;
}

double FindTitleBlockTableFrame(int kind) {
  GostLayout& g = Gost();
  for (const std::vector<DrawPoint>& line : TitleBlockPolylines(3)) {
    bool inside = true;
    for (const DrawPoint& p : line)
      if (p.x < g.left - kGostFrameTolerance || p.x > g.right + kGostFrameTolerance || p.y < g.bottom - kGostFrameTolerance ||
          p.y > g.top + kGostFrameTolerance)
        inside = false;
    if (!inside) continue;
    // One end of the three-point line has to lie on the left edge, within the tolerance, for the
    // line to count as the frame of the head.
    if (fabs(line[0].x - g.left) > kGostFrameTolerance && fabs(line[2].x - g.left) > kGostFrameTolerance) continue;
    // The first line that passes ends the search.
    const double width = fabs(line[0].x - line[2].x), height = fabs(line[0].y - line[2].y);
    // When the column lines do not match, the result is 0 without trying further frames, and the
    // built-in head is used.
    if (!MeasureFrameColumns(kind, width, height)) return 0;
    g.headHeight = height;
    return width;
  }
  return 0;
}

bool MeasureFrameColumns(int kind, double width, double height) {
  GostLayout& g = Gost();
  // The lines wanted are the inner separators, one fewer than the columns: 3 for the four element
  // columns, 5 for the cable columns.
  const size_t wanted = kind == kGostElementKind ? 3 : 5;
  std::vector<double> slots;
  for (const std::vector<DrawPoint>& line : TitleBlockPolylines(2)) {
    if (slots.size() == wanted) break;
    bool inside = true;
    for (const DrawPoint& p : line)
      if (p.x < g.left - kGostFrameTolerance || p.x > g.left + width + kGostFrameTolerance ||
          p.y < g.top - height - kGostFrameTolerance || p.y > g.top + kGostFrameTolerance)
        inside = false;
    // Only the x of the first point is used, taken relative to the left edge; whether the line is
    // upright is not tested.
    if (inside) slots.push_back(line[0].x - g.left);
  }
  // Returning before any width is written keeps the built-in widths whole.
  if (slots.size() < wanted) return false;
  // The lines come in walk order, so they are sorted before the differences are taken: 60, 20, 130
  // become 20, 60, 130 and give widths 20, 40 and 70. PrepareGostColumns sets the last width.
  std::sort(slots.begin(), slots.end());
  double previous = 0;
  for (size_t i = 0; i < wanted; ++i) {
    g.widths[i] = slots[i] - previous;
    previous = slots[i];
  }
  g.columns = static_cast<int>(wanted) + 1;
  return true;
}

int GostUnitLimit() {
  const GostLayout& g = Gost();
  // Half the height left below the head, as a unit is 2 mm. A sheet of 297 with no title block and
  // a head of 15 leaves 266, which is 133 units; a fraction is dropped.
  return static_cast<int>((g.sheetHeight - 5 - 5 - g.titleBlock - 6 - g.headHeight) * 0.5);
}

double GostTableLeft() {
  const GostLayout& g = Gost();
  return g.column == 1 ? g.right - g.tableWidth : g.left;
}

double GostHeadBottom() { return Gost().top - Gost().headHeight; }

double GostColumnLeft(int column) {
  double x = GostTableLeft();
  // A column equal to the number of columns gives the right edge of the table; larger ones give
  // the same.
  for (int i = 0; i < column && i < Gost().columns; ++i) x += Gost().widths[i];
  return x;
}

double GostColumnWidth(int column) { return column >= 0 && column < Gost().columns ? Gost().widths[column] : 0; }

void DrawGostOuterEdge(const LineStyleData& style, double top, double bottom) {
  const GostLayout& g = Gost();
  const double x0 = GostTableLeft();
  // The side lying on the sheet's usable edge is left out: the right side for the right table
  // column, the left side for the left one.
  if (g.column == 1) {
    AddPolylinePoint(&style, x0, top);
    AddPolylinePoint(nullptr, x0, bottom);
    AddPolylinePoint(nullptr, x0 + g.tableWidth, bottom);
  } else {
    AddPolylinePoint(&style, x0, bottom);
    AddPolylinePoint(nullptr, x0 + g.tableWidth, bottom);
    AddPolylinePoint(nullptr, x0 + g.tableWidth, top);
  }
  WriteTableLine();
}

void DrawGostRowLines(const LineStyleData& style, double top, double bottom) {
  const GostLayout& g = Gost();
  for (int i = 1; i < g.columns; ++i) {
    AddPolylinePoint(&style, GostColumnLeft(i), top);
    AddPolylinePoint(nullptr, GostColumnLeft(i), bottom);
    WriteTableLine();
  }
  DrawGostOuterEdge(style, top, bottom);
}

void WriteGostHead() {
  if (Gost().kind == kGostElementKind) WriteGostDeviceHead();
  else WriteGostCableHead();
}

namespace {

void WriteHeadColumns(const GostHeadColumn* heads, bool cable) {
  const GostLayout& g = Gost();
  const double yh = g.top - g.headHeight * 0.5;
  const TextStyleData style = GostHeadStyle();
  for (int i = 0; i < g.columns; ++i) {
    const double mid = GostColumnLeft(i) + GostColumnWidth(i) * 0.5;
    int lines = 0;
    while (lines < 3 && heads[i].lines[lines]) ++lines;
    // Two lines stand 2.5 above and below the centre line, three 5 mm apart.
    const double step = lines == 3 ? 5.0 : 2.5;
    for (int k = 0; k < lines; ++k) {
      // One line stands on the centre, two at +2.5 and -2.5, three at +5, 0 and -5.
      const double y = lines == 1 ? yh : lines == 2 ? yh + step - 2 * step * k : yh + step - step * k;
      WriteTableText(style, mid, y, 0, heads[i].lines[k]);
    }
  }
  const double bottom = GostHeadBottom();
  for (int i = 1; i < g.columns; ++i) {
    const bool grid = cable || i == 1;
    GostLine(GostLineStyle(grid), GostColumnLeft(i), g.top, GostColumnLeft(i), bottom);
  }
  DrawGostOuterEdge(GostLineStyle(cable), g.top, bottom);
}

}  // namespace

void WriteGostDeviceHead() {
  // When the title block has its own frame, the head is already part of the sheet and nothing is
  // drawn over it.
  if (!Gost().frame) WriteHeadColumns(kGostElementHeads, false);
}

void WriteGostCableHead() {
  if (!Gost().frame) WriteHeadColumns(kGostCableHeads, true);
}

bool GostFirstSheet(const GostPageFlow& flow) {
  // The page after the limit is the page manager's scratch page: no sheet goes there.
  if (*flow.page >= common::PlanPageLimit()) {
    *flow.full = true;
    return false;
  }
  ++*flow.page;
  ++*flow.sheets;
  LoadPlanPageWithProgress(*flow.page);
  *flow.counter = 0;
  WriteSheetFieldTexts();
  // The column is set before the head is written, because the head takes its x positions from it.
  Gost().column = 0;
  WriteGostHead();
  return true;
}

bool GostColumnBreak(const GostPageFlow& flow) {
  GostLayout& g = Gost();
  // The right half of the same sheet is used first, with no page saved. A layout with a single
  // column, or one already in column 1, goes on to a new sheet.
  if (g.column == 0 && !g.singleColumn) {
    *flow.counter = 0;
    g.column = 1;
  } else {
    // The page after the limit is the page manager's scratch page: no sheet goes there.
    if (*flow.page >= common::PlanPageLimit()) {
      *flow.full = true;
      return false;
    }
    // The page being left must be stored before the next one is loaded. A failed save also sets
    // full, so callers that test only full stop too, and page still names the unsaved sheet.
    if (SavePlanPageWithProgress(*flow.page, 1) == common::kPlanPageNotStored) {
      *flow.full = *flow.saveFailed = true;
      return false;
    }
    ++*flow.page;
    ++*flow.sheets;
    LoadPlanPageWithProgress(*flow.page);
    *flow.counter = 0;
    g.column = 0;
    WriteSheetFieldTexts();
  }
  WriteGostHead();
  return true;
}

void WriteGostColumnText(const TextStyleData& style, int column, double y, const std::string& text) {
  if (text.empty()) return;
  const double left = GostColumnLeft(column), width = GostColumnWidth(column);
  // The remainder selects the horizontal alignment: 0 left, 1 centred, 2 right, with a margin of 1
  // at the sides.
  const int horizontal = style.TextPosition % 3;
  const double x = horizontal == 1 ? left + width * 0.5 : horizontal == 2 ? left + width - 1 : left + 1;
  WriteTableText(style, x, y, 0, text.c_str());
}

std::vector<std::string> WrapGostText(const TextStyleData& style, double width, const std::string& text) {
  std::vector<std::string> lines;
  auto measure = [&style](const std::string& t) { return t.empty() ? 0.0 : TxtBefHosszUserKiszamol(t.c_str(), &style); };
  const double blank = measure(" ");
  size_t at = 0;
  // A text ending in a line break gets no extra line, while an empty paragraph in between does:
  // "A\r\n\r\nB" gives A, an empty line and B. An empty text gives no lines.
  while (at <= text.size()) {
    size_t end = text.find("\r\n", at);
    const std::string paragraph = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::string rest = paragraph;
    while (!rest.empty()) {
      if (measure(rest) <= width) {
        lines.push_back(rest);
        break;
      }
      // The longest start that fits, then its last break character.
      size_t fit = 0;
      while (fit < rest.size() && measure(rest.substr(0, fit + 1)) <= width) ++fit;
      size_t cut = std::string::npos;
      // The cut falls behind the break character, so a visible one stays at the end of its line
      // while blanks there are trimmed.
      for (size_t k = fit; k > 0; --k)
        if (IsTextBreakChar(rest.c_str(), static_cast<int>(k - 1))) {
          cut = k;
          break;
        }
      std::string line;
      if (cut != std::string::npos) {
        line = rest.substr(0, cut);
        rest.erase(0, cut);
        while (!line.empty() && line.back() == ' ') line.pop_back();
      } else {
        // A word without a break character: cut where it and a blank reach the width.
        size_t keep = 1;
        while (keep < rest.size() && measure(rest.substr(0, keep + 1)) + blank < width) ++keep;
        line = rest.substr(0, keep) + "-";
        rest.erase(0, keep);
      }
      while (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    if (paragraph.empty()) lines.emplace_back();
    at = end + 2;
  }
  return lines;
}

int WriteWrappedText(const TextStyleData& style, bool write, double x, double y, double width, double lineStep,
                     int unitsPerLine, const std::string& text) {
  int units = 0;
  for (const std::string& line : WrapGostText(style, width, text)) {
    if (write && !line.empty()) WriteTableText(style, x, y, 0, line.c_str());
    // Empty lines move y and count their units although nothing is drawn, so measuring and writing
    // return the same height.
    y -= lineStep;
    units += unitsPerLine;
  }
  return units;
}

}  // namespace chartix
