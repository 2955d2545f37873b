// Drawing the logical grid: callbacks, styled lines and wire runs.
#include "libs/sheet/sheet_drawing.h"

#include <drawcore.h>

#include <string.h>

#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/potential_seam.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;

namespace {

// The functions must stand in the member order of DrawingCallbacks: eight of the nine share one
// type, so the compiler would not notice two of them swapped.
const DrawingCallbacks kHostCallbacks = {LineDraw,   TextDraw, ArcDraw,     FillLineDraw,   FillArcDraw,
                                         PasteRedraw, SymDraw, EllipseDraw, FillEllipseDraw};

// A connection point with a marker of its own (terminal, screw point): wires stop short of it.
bool TypedConnectPoint(int c, int r) {
  // The grid test comes first because the diagonal wires ask about neighbours at c + 1 and row + 1
  // or row - 1, which can lie off the grid.
  return OnGrid(c, r) && (CellWord(Plane::Halo, c, r) & kHaloConnectPoint) && GetCellConnectDrawType(c, r) > 0;
}
// A typed point in an element cell does not break a run; it still shortens the run's ends, which
// test TypedConnectPoint.
bool FreeTypedConnectPoint(int c, int r) { return TypedConnectPoint(c, r) && !IsElementCell(c, r); }

// The style of a straight run whose end is at a cell: the bus-wire style when the cell before the
// end (on the left, or above) carries a bus wire of the run's direction, else the wire style.
LineStyleData RunStyle(int beforeColumn, int beforeRow, int direction) {
  const ProjectSettingsRecord* s = Settings();
  LineStyleData style{};
  if (!s) return style;
  if (OnGrid(beforeColumn, beforeRow) && GetCellBusFlagForDirection(beforeColumn, beforeRow, direction)) {
    style = DrawSwitches().busWireStyleA ? s->bus_wire_line_style_a : s->bus_wire_line_style_b;
    // Works on the style chosen above, so it has to come after that assignment.
    GetCellBusWireGroupStyle(&style, beforeColumn, beforeRow);
    return style;
  }
  return s->wire_line_style;
}

// A straight run along rows (horizontal) or columns (vertical). `along` steps the cells of the
// run; the run starts, breaks and ends as the cells' direction bit says.
struct RunWalker {
  int mode;
  double r;
  bool horizontal;
  bool open = false;
  // Coordinate along the run (x or y), already moved past a typed start point; meaningful while
  // open is true.
  double start = 0;

  // The first cell with the bit opens a run and the next one without it draws the line, so a walk
  // must reach the cell behind the last flagged one. With x = 10, 15, 20 and bits 1, 1, 0 one line
  // from 10 to 20 results, less r at a typed end.
  void Cell(int c, int row, bool bit) {
    double x, y;
    CellToPoint(c, row, &x, &y);
    const double pos = horizontal ? x : y;
    // Along a horizontal run the points grow to the right; along a vertical one they fall.
    const double toward = horizontal ? r : -r;
    const bool typed = TypedConnectPoint(c, row);
    if (bit && !open) {
      start = typed ? pos + toward : pos;
      open = true;
      if (GetCellBusWireFlag(c, row)) DrawCellPageReference(mode, c, row, kReferenceStart, Direction());
    } else if (bit && open && FreeTypedConnectPoint(c, row)) {
      // The run is cut around the marker. With r = 1 and the point at x = 50 this piece ends at 49
      // and the next starts at 51; on a vertical run toward is -1, so at y = 50 the piece ends at
      // 51 and the next starts at 49.
      Draw(c, row, pos - toward);
      start = pos + toward;
    } else if (!bit && open) {
      Draw(c, row, typed ? pos - toward : pos);
      open = false;
      // The closing cell lacks the direction bit, so the bus flag is read from the cell before it.
      const int bc = horizontal ? c - 1 : c, br = horizontal ? row : row - 1;
      if (OnGrid(bc, br) && GetCellBusFlagForDirection(bc, br, horizontal ? kWireRight : kWireDown))
        DrawCellPageReference(mode, c, row, kReferenceEnd, Direction());
    }
  }

  int Direction() const { return horizontal ? kReferenceHorizontal : kReferenceVertical; }

  // The whole piece takes one style, from the cell before its end, even where its earlier cells
  // differ.
  void Draw(int c, int row, double end) {
    const LineStyleData style = horizontal ? RunStyle(c - 1, row, kWireRight) : RunStyle(c, row - 1, kWireDown);
    double x, y;
    CellToPoint(c, row, &x, &y);
    if (horizontal)
      DrawStyledLine(mode, &style, start, y, end, y);
    else
      DrawStyledLine(mode, &style, x, start, x, end);
  }
};

}  // namespace

// One table shared by the drawers; a replaced entry stays in force until it is put back.
DrawingCallbacks& Callbacks() {
  static DrawingCallbacks callbacks = kHostCallbacks;
  return callbacks;
}

// The tests add up: 7 puts back lineDraw to symDraw and leaves both ellipse entries alone, 0 or
// less changes nothing.
void ResetDrawingCallbacks(int count) {
  DrawingCallbacks& cb = Callbacks();
  if (count > 0) cb.lineDraw = kHostCallbacks.lineDraw;
  if (count > 1) cb.textDraw = kHostCallbacks.textDraw;
  if (count > 2) cb.arcDraw = kHostCallbacks.arcDraw;
  if (count > 3) cb.fillLineDraw = kHostCallbacks.fillLineDraw;
  if (count > 4) cb.fillArcDraw = kHostCallbacks.fillArcDraw;
  if (count > 5) cb.pasteRedraw = kHostCallbacks.pasteRedraw;
  if (count > 6) cb.symDraw = kHostCallbacks.symDraw;
  if (count > 7) cb.ellipseDraw = kHostCallbacks.ellipseDraw;
  if (count > 8) cb.fillEllipseDraw = kHostCallbacks.fillEllipseDraw;
}

SheetDrawSwitches& DrawSwitches() {
  static SheetDrawSwitches switches;
  return switches;
}

namespace {

DrawingSettingsBlock* Record() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// Points 0 and 1 are the corners of the box around the circle, 2 and 3 the arc's start and end,
// equal for a full circle. Centre (10, 20) and radius 3 give (7, 17), (13, 23) and twice (13, 20).
void SetCircle(DrawingSettingsBlock* s, double x, double y, double radius) {
  s->elementArc[0] = {x - radius, y - radius};
  s->elementArc[1] = {x + radius, y + radius};
  s->elementArc[2] = {x + radius, y};
  s->elementArc[3] = {x + radius, y};
}

}  // namespace

// One byte is kept for the NUL. With outSize 8, out "ABCDE", text "12345" and most 4, used is 5
// and n is cut from 4 to 2, which gives "ABCDE12".
void AppendLimited(char* out, size_t outSize, const char* text, size_t most) {
  if (!out || !text || outSize == 0) return;
  const size_t used = strnlen(out, outSize - 1);
  size_t n = strnlen(text, most);
  if (used + n > outSize - 1) n = outSize - 1 - used;
  memcpy(out + used, text, n);
  out[used + n] = 0;
}

double TerminalRadius() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->connection_mark_radius : 0.0;
}

void DrawSheetRasterMarks(int mode) {
  (void)mode;
  constexpr int kRasterFirst = 2;
  constexpr int kRasterStep = 5;
  ApplDllVezMu* host = Host();
  const ProjectSettingsRecord* s = Settings();
  if (!host || !host->drawing_settings || !s || DrawSwitches().rasterMarks != 1) return;
  DrawingSettingsBlock* record = host->drawing_settings;
  record->elementSymbolStyle = s->raster_symbol_style;
  record->elementSymbolAngle = 0;
  SetTranszform(0, nullptr, nullptr, nullptr);
  const DrawPoint lo = record->viewWindowMin, hi = record->viewWindowMax;
  for (int r = kRasterFirst; r < kGridRows; r += kRasterStep)
    for (int c = kRasterFirst; c < kGridColumns; c += kRasterStep) {
      const double x = CellX(c), y = CellY(r);
      // Points exactly on the window's edge are drawn too.
      if (x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y) DrawScreenCrossMarker(x, y);
    }
}

void DrawStyledLine(int mode, const LineStyleData* style, double x1, double y1, double x2, double y2) {
  const double points[2][2] = {{x1, y1}, {x2, y2}};
  DrawStyledPolyline(mode, style, points, 2);
}

// The callback receives just the mode, so style and points travel in the shared host record and
// must be filled in before the call. A count outside 2..DC_MAX_LINE_POINTS draws nothing rather
// than a shortened line.
void DrawStyledPolyline(int mode, const LineStyleData* style, const double (*points)[2], int count) {
  DrawingSettingsBlock* s = Record();
  if (!s || !style || !points || count < 2 || count > DC_MAX_LINE_POINTS) return;
  s->elementLineStyle = *style;
  s->elementPointCount = count;
  for (int i = 0; i < count; ++i) s->elementPoints[i] = {points[i][0], points[i][1]};
  Callbacks().lineDraw(mode);
}

void DrawStyledText(int mode, const TextStyleData& style, double x, double y, double angle, int alignment,
                    const char* text) {
  DrawingSettingsBlock* s = Record();
  if (!s || !text || !text[0]) return;
  const size_t length = strnlen(text, DC_MAX_TEXT_LENGTH);
  // Removes what a longer earlier text left in the shared buffer.
  memset(s->elementText, 0, sizeof s->elementText);
  memcpy(s->elementText, text, length);
  s->elementTextLength = static_cast<int32_t>(length);
  s->elementTextPoint = {x, y};
  s->elementTextStyle = style;
  // Angle and alignment follow the style copy, which would otherwise overwrite them.
  s->elementTextStyle.TextDirection = angle;
  s->elementTextStyle.TextPosition = alignment;
  if (mode & kPrepareOnly) return;
  Callbacks().textDraw(mode);
}

void DrawCircle(int mode, const LineStyleData& style, double x, double y, double radius) {
  DrawingSettingsBlock* s = Record();
  if (!s) return;
  s->elementLineStyle = style;
  SetCircle(s, x, y, radius);
  Callbacks().arcDraw(mode);
}

void DrawFilledCircle(int mode, const FillStyleData& fill, double x, double y, double radius) {
  DrawingSettingsBlock* s = Record();
  if (!s) return;
  s->elementFillStyle = fill;
  SetCircle(s, x, y, radius);
  Callbacks().fillArcDraw(mode);
}

void DrawFilledPolygon(int mode, const FillStyleData& fill, const double (*points)[2], int count) {
  DrawingSettingsBlock* s = Record();
  if (!s || !points || count < 3 || count > DC_MAX_LINE_POINTS) return;
  s->elementFillStyle = fill;
  s->elementPointCount = count;
  for (int i = 0; i < count; ++i) s->elementPoints[i] = {points[i][0], points[i][1]};
  Callbacks().fillLineDraw(mode);
}

void DrawSymbolAt(int mode, const SymbolStyleData& style, double x, double y, double angle) {
  DrawingSettingsBlock* s = Record();
  if (!s) return;
  s->elementSymbolStyle = style;
  s->elementSymbolPoint = {x, y};
  // The record is shared between symbols, so the factors are set to 1 each time.
  s->elementSymbolFactors = {1, 1};
  s->elementSymbolAngle = angle;
  Callbacks().symDraw(mode);
}

// A single cell (c1 = c2, r1 = r2) is walked as a horizontal run. Cells off the grid are skipped
// one by one, so the ends may lie outside it.
void DrawStraightWireLine(int mode, int c1, int c2, int r1, int r2) {
  if (!Settings() || !Planes().usable()) return;
  const bool vertical = c1 == c2 && r1 != r2;
  RunWalker run{mode, TerminalRadius(), !vertical};
  if (vertical) {
    for (int row = r1; row <= r2; ++row)
      if (OnGrid(c1, row)) run.Cell(c1, row, (CellWord(Plane::Kieg, c1, row) & kWireDown) != 0);
  } else {
    for (int c = c1; c <= c2; ++c)
      if (OnGrid(c, r1)) run.Cell(c, r1, (CellWord(Plane::Kieg, c, r1) & kWireRight) != 0);
  }
}

void DrawSheetWires(int mode) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !Planes().usable()) return;
  const double r = TerminalRadius();
  // Taken once before the loops because the call clears the mark; asking per cell would draw the
  // signs again from the second request on.
  const bool signsDrawn = TakePlaceSignsDrawn();
  for (int row = 0; row < kGridRows; ++row) {
    // A new walker per row keeps a run still open at the right edge from joining the next row.
    RunWalker run{mode, r, true};
    for (int c = 0; c < kGridColumns; ++c) {
      if (!signsDrawn && IsElementCell(c, row)) DrawCellPlaceSign(mode, c, row * kGridColumns, row);
      const uint32_t kieg = CellWord(Plane::Kieg, c, row);
      double x, y;
      CellToPoint(c, row, &x, &y);
      const bool typed = TypedConnectPoint(c, row);
      // Rows grow downward while y falls, so the lower right neighbour is at (x + 5, y - 5). The
      // radius is taken off on both axes: from (50, 100) with r = 1 and typed points at both ends
      // the line goes from (51, 99) to (54, 96).
      if (kieg & kWireDownRight) {
        const double s0 = typed ? r : 0, e0 = TypedConnectPoint(c + 1, row + 1) ? r : 0;
        DrawStyledLine(mode, &s->wire_line_style, x + s0, y - s0, x + 5 - e0, y - 5 + e0);
      }
      if (kieg & kWireUpRight) {
        const double s0 = typed ? r : 0, e0 = TypedConnectPoint(c + 1, row - 1) ? r : 0;
        DrawStyledLine(mode, &s->wire_line_style, x + s0, y + s0, x + 5 - e0, y + 5 - e0);
      }
      // Unflagged cells are passed on too, since they close the runs.
      run.Cell(c, row, (kieg & kWireRight) != 0);
    }
  }
  for (int c = 0; c < kGridColumns; ++c) {
    RunWalker run{mode, r, false};
    for (int row = 0; row < kGridRows; ++row) run.Cell(c, row, (CellWord(Plane::Kieg, c, row) & kWireDown) != 0);
  }
  if (s->offset_line_switch) DrawTerminalLevelLinks(mode);
  const bool potentials = PotentialModelActive();
  for (int c = 0; c < kGridColumns; ++c)
    for (int row = 0; row < kGridRows; ++row) {
      // A connection point takes precedence over a potential sign in the same cell.
      if (IsConnectPointCell(c, row))
        DrawCellConnectPoint(mode, c, row, 0);
      else if (potentials && (CellWord(Plane::Kieg, c, row) & kKiegPotentialSign))
        Potentials().drawSign(mode, c, row);
    }
}

void DrawGridMarkerSymbol(int column, int row, int colour) {
  constexpr int kMarkerSymbolSet = 0;
  constexpr int kMarkerSymbol = 8;
  constexpr double kMarkerSize = 4.0;
  if (!OnGrid(column, row)) return;
  SymbolStyleData style{};
  style.symbol_set = kMarkerSymbolSet;
  style.symbol_number = kMarkerSymbol;
  style.attributes[0] = colour;
  style.width = kMarkerSize;
  style.height = kMarkerSize;
  double x, y;
  CellToPoint(column, row, &x, &y);
  set_draw_maszk(1);
  // Goes through the symDraw callback like other symbols, so a replaced callback receives the
  // marker too.
  DrawSymbolAt(3, style, x, y, 0);
}

}  // namespace schemora
