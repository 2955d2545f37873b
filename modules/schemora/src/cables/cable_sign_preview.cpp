// The sign direction preview (see cable_sign_preview.h).
#include "cables/cable_sign_preview.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "cables/cable_state.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Draws a picked cell's wires and cable mark into a dialog control, as they would look with the
// dialog's unsaved values. DrawSignDirectionPreview aims the host's view window at the cell and
// lends the host PaintSignPreview as its paint callback, then puts both back. PaintSignPreview
// draws the wires first, then the mark from grid words that hold the dialog's values only for that
// one call. The picked cell and the values come from the shared CableWork() state.
constexpr double kHalfCell = 7.5, kQuarterCell = 3.75, kBorderHalf = 5.0;
constexpr double kPreviewReach = 13.0;

// Yields 0 off the grid, so callers can ask for neighbours of an edge cell without checking first.
int Directions(int column, int row) {
  return sheet::OnGrid(column, row) ? static_cast<int>(KiegOf(column, row) & 0xFu) : 0;
}

bool InPlace(int column, int row) {
  if (!sheet::OnGrid(column, row)) return false;
  int border = 0;
  return sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, nullptr) > 0 &&
         (HaloOf(column, row) & (0xFFu << 2)) != 0;
}

// The picked cell as the dialog would write it, for the mark's drawer.
void WriteDialogValues(int column, int row) {
  // Only the picked cell's words change here, and nothing is saved: the caller must copy wire,
  // halo and kieg before and write them back after drawing.
  const CableEditState& w = CableWork();
  LogicalGridPlanes& p = sheet::Planes();
  const int cell = sheet::CellIndex(column, row);
  uint32_t wire = p.wire[cell] & 0x7u;
  // The field number is split: its low seven bits go to the top of the wire word, bit 7 to the top
  // bit of kieg. Field 200 gives 72 here and 1 there.
  wire |= static_cast<uint32_t>(w.CableField & 0x7F) << 25;
  sheet::SetCableNumberBits(&wire, w.CurrentCable);
  wire |= static_cast<uint32_t>(w.SequenceNumber & 0x3F) << 3;
  if (w.SequenceFixedShown) wire |= 2u;
  p.wire[cell] = wire;
  sheet::SetCellCableCore(column, row, w.CoreNumber);
  p.kieg[cell] = (p.kieg[cell] & 0x7FFFFFFFu) | (static_cast<uint32_t>((w.CableField >> 7) & 1) << 31);
  p.halo[cell] = (p.halo[cell] & ~(3u << 18) & ~kHaloCableMarkHidden) |
                 (static_cast<uint32_t>(PreviewSignDirection()) << 18) | (w.SignHidden ? kHaloCableMarkHidden : 0u);
}

// Counts paints in progress, so that a paint request arriving during ExamplePaint returns instead
// of swapping the callback and window a second time.
struct PreviewState {
  int running = 0;
};
PreviewState& P() {
  static PreviewState s;
  return s;
}

}  // namespace

int PreviewSignDirection() {
  const CableEditState& w = CableWork();
  if (w.SignDirection != 2) return w.SignDirection;
  // The conditional covers the whole && expression, so a picked cell off the grid gives 1, like a
  // cell without a downward wire.
  return sheet::OnGrid(w.PickedColumn, w.PickedRow) && (KiegOf(w.PickedColumn, w.PickedRow) & sheet::kWireDown) ? 0 : 1;
}

void DrawCellWireStubs(int column, int row) {
  if (!sheet::OnGrid(column, row)) return;
  const ProjectSettingsRecord* settings = Settings();
  LineStyleData wire{}, border{};
  if (settings) wire = settings->wire_line_style, border = settings->place_border_line_style;
  const double x = CellX(column), y = CellY(row);
  const int own = Directions(column, row);
  if (own & sheet::kWireRight) DrawStyledLine(1, &wire, x, y, x + kHalfCell, y);
  if (Directions(column - 1, row)) DrawStyledLine(1, &wire, x - kHalfCell, y, x, y);
  // Drawing y grows upwards while row numbers grow downwards, hence the minus for a wire going
  // down.
  if (own & sheet::kWireDown) DrawStyledLine(1, &wire, x, y, x, y - kHalfCell);
  if (Directions(column, row - 1)) DrawStyledLine(1, &wire, x, y + kHalfCell, x, y);
  if (own & sheet::kWireDownRight) DrawStyledLine(1, &wire, x, y, x + kQuarterCell, y - kQuarterCell);
  if (own & sheet::kWireUpRight) DrawStyledLine(1, &wire, x, y, x + kQuarterCell, y + kQuarterCell);
  // A diagonal is stored in the cell at its left end, so the parts reaching this centre from the
  // left are read from the two left-hand diagonal neighbours.
  if (Directions(column - 1, row - 1) & sheet::kWireDownRight)
    DrawStyledLine(1, &wire, x - kQuarterCell, y + kQuarterCell, x, y);
  if (Directions(column - 1, row + 1) & sheet::kWireUpRight)
    DrawStyledLine(1, &wire, x - kQuarterCell, y - kQuarterCell, x, y);
  if (InPlace(column - 1, row) && InPlace(column + 1, row))
    DrawStyledLine(1, &border, x - kBorderHalf, y, x + kBorderHalf, y);
  if (InPlace(column, row - 1) && InPlace(column, row + 1))
    DrawStyledLine(1, &border, x, y + kBorderHalf, x, y - kBorderHalf);
}

void PaintSignPreview() {
  const CableEditState& w = CableWork();
  const int column = w.PickedColumn, row = w.PickedRow;
  if (!sheet::OnGrid(column, row) || !sheet::Planes().usable()) return;
  DrawCellWireStubs(column, row);
  // The mark is drawn from its cell's words: the dialog's values stand in them for the drawing.
  LogicalGridPlanes& p = sheet::Planes();
  const int cell = sheet::CellIndex(column, row);
  // All three words must be copied before WriteDialogValues, or the dialog's values would stay in
  // the sheet.
  const uint32_t halo = p.halo[cell], wire = p.wire[cell], kieg = p.kieg[cell];
  WriteDialogValues(column, row);
  DrawCableMarkNumbers(1, column, row, 1);
  p.halo[cell] = halo;
  p.wire[cell] = wire;
  p.kieg[cell] = kieg;
}

void DrawSignDirectionPreview(HWND dialog, int control) {
  PreviewState& s = P();
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
  if (s.running || !host || !e) return;
  ++s.running;
  DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  const HostHookCallback callbackBefore = host->point_input_callback;
  host->point_input_callback = PaintSignPreview;
  SetTranszform(0, nullptr, nullptr, nullptr);
  const DrawPoint minBefore = e->viewWindowMin, maxBefore = e->viewWindowMax;
  const CableEditState& w = CableWork();
  const double x = CellX(w.PickedColumn), y = CellY(w.PickedRow);
  // The window spans 26 units each way around the cell's centre, so the 7.5 unit stubs end well
  // inside it.
  e->viewWindowMin = DrawPoint{x - kPreviewReach, y - kPreviewReach};
  e->viewWindowMax = DrawPoint{x + kPreviewReach, y + kPreviewReach};
  ExamplePaint(dialog, control, 0);
  e->viewWindowMin = minBefore;
  e->viewWindowMax = maxBefore;
  host->point_input_callback = callbackBefore;
  // Runs after the window limits are back, so that the view is set from the restored values and
  // not from the preview's.
  ViewSet();
  DrawingDataAdress(1);
  --s.running;
}

}  // namespace schemora
