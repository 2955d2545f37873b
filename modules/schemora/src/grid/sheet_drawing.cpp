// Drawing the logical grid: callbacks, styled lines and wire runs.
#include "sheet_drawing.h"

#include <drawcore.h>

#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;

namespace {

constexpr uint32_t kHaloElement = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;

const DrawingCallbacks kHostCallbacks = {LineDraw,   TextDraw, ArcDraw,     FillLineDraw,   FillArcDraw,
                                         PasteRedraw, SymDraw, EllipseDraw, FillEllipseDraw};

// A connection point with a marker of its own (terminal, screw point): wires stop short of it.
bool TypedConnectPoint(int c, int r) {
  return OnGrid(c, r) && (CellWord(Plane::Halo, c, r) & kHaloConnectPoint) && GetCellConnectDrawType(c, r) > 0;
}
bool FreeTypedConnectPoint(int c, int r) {
  return TypedConnectPoint(c, r) && !(CellWord(Plane::Halo, c, r) & kHaloElement);
}

double TerminalRadius() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->connection_mark_radius : 0.0;
}

// The style of a straight run whose end is at a cell: the bus-wire style when the cell before the
// end (on the left, or above) carries a bus wire of the run's direction, else the wire style.
LineStyleData RunStyle(int beforeColumn, int beforeRow, int direction) {
  const ProjectSettingsRecord* s = Settings();
  LineStyleData style{};
  if (!s) return style;
  if (OnGrid(beforeColumn, beforeRow) && GetCellBusFlagForDirection(beforeColumn, beforeRow, direction)) {
    style = DrawSwitches().busWireStyleA ? s->bus_wire_line_style_a : s->bus_wire_line_style_b;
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
  double start = 0;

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
    } else if (bit && open && FreeTypedConnectPoint(c, row)) {
      Draw(c, row, pos - toward);
      start = pos + toward;
    } else if (!bit && open) {
      Draw(c, row, typed ? pos - toward : pos);
      open = false;
    }
  }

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

DrawingCallbacks& Callbacks() {
  static DrawingCallbacks callbacks = kHostCallbacks;
  return callbacks;
}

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

void DrawStyledLine(int mode, const LineStyleData* style, double x1, double y1, double x2, double y2) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings || !style) return;
  DrawingSettingsBlock* s = host->drawing_settings;
  s->elementLineStyle = *style;
  s->elementPointCount = 2;
  s->elementPoints[0].x = x1;
  s->elementPoints[0].y = y1;
  s->elementPoints[1].x = x2;
  s->elementPoints[1].y = y2;
  Callbacks().lineDraw(mode);
}

void DrawSheetWires(int mode) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !Planes().usable()) return;
  const double r = TerminalRadius();
  for (int row = 0; row < kGridRows; ++row) {
    RunWalker run{mode, r, true};
    for (int c = 0; c < kGridColumns; ++c) {
      const uint32_t kieg = CellWord(Plane::Kieg, c, row);
      double x, y;
      CellToPoint(c, row, &x, &y);
      const bool typed = TypedConnectPoint(c, row);
      if (kieg & kWireDownRight) {
        const double s0 = typed ? r : 0, e0 = TypedConnectPoint(c + 1, row + 1) ? r : 0;
        DrawStyledLine(mode, &s->wire_line_style, x + s0, y - s0, x + 5 - e0, y - 5 + e0);
      }
      if (kieg & kWireUpRight) {
        const double s0 = typed ? r : 0, e0 = TypedConnectPoint(c + 1, row - 1) ? r : 0;
        DrawStyledLine(mode, &s->wire_line_style, x + s0, y + s0, x + 5 - e0, y + 5 - e0);
      }
      run.Cell(c, row, (kieg & kWireRight) != 0);
    }
  }
  for (int c = 0; c < kGridColumns; ++c) {
    RunWalker run{mode, r, false};
    for (int row = 0; row < kGridRows; ++row) run.Cell(c, row, (CellWord(Plane::Kieg, c, row) & kWireDown) != 0);
  }
}

}  // namespace schemora
