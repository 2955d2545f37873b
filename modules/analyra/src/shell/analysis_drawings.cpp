/*
 * Draws page elements and wire runs, and hands the analysis passes their highlighted drawings
 * through the table that Drawings() returns. SetAnalysisDrawings fills that table, partly with
 * small adapters that fix the highlight mode, a cell index or a trailing argument.
 * DrawAnalysisWireRun walks a wire with the sheet's trace steps and draws its straight pieces
 * through DrawCellToCellLine, which turns cells into points.
 */
#include "shell/analysis_drawings.h"

#include "common/base/module_state.h"
#include "libs/potentials/cell_sign_drawing.h"
#include "libs/potentials/potential_sign_drawing.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/wire_trace.h"
#include "potentials/connection_walk.h"
#include "records/project_settings_record.h"

namespace analyra {

namespace {

constexpr int kHighlight = 1;
constexpr int kRowWords = 80;  // a row's offset in the connection-element drawer's cell index

void HighlightedCellSymbol(int column, int row) { schemora::RedrawCellSymbol(kHighlight, column, row); }
void ConnectPointOfCell(int mode, int column, int row) { schemora::DrawCellConnectPoint(mode, column, row, 1); }
void CableMarkOfCell(int mode, int column, int row) {
  // Row 3 gives the index 240, passed beside the plain column and row.
  schemora::DrawCellCableMark(mode, row * kRowWords, column, row, 0);
}
void SignAtCell(int mode, int column, int row, const potentials::PotencialSignRecord& record) {
  potentials::DrawPotencialSignAtCell(mode, column, row, record);
}
void HighlightedWireRun(int column, int row, int direction) { DrawAnalysisWireRun(kHighlight, column, row, direction); }

}  // namespace

void DrawPageConnectTarget(int mode, int column, int row) {
  schemora::DrawCellConnectElement(mode, row * kRowWords, column, row);
}

void DrawCellToCellLine(int mode, const LineStyleData* style, int column1, int row1, int column2, int row2) {
  // Both cells are checked before CellToPoint sees them; a null style or a cell off the grid draws
  // nothing.
  if (!style || !sheet::OnGrid(column1, row1) || !sheet::OnGrid(column2, row2)) return;
  double x1, y1, x2, y2;
  sheet::CellToPoint(column1, row1, &x1, &y1);
  sheet::CellToPoint(column2, row2, &x2, &y2);
  schemora::DrawStyledLine(mode, style, x1, y1, x2, y2);
}

// The run is followed as the wire trace follows it: a straight run ends where the trace cuts it
// (a corner, a branch, a connection), and the line of each ends there; the trace's step bound ends
// a run that would go round for ever.
void DrawAnalysisWireRun(int mode, int column, int row, int direction) {
  const ProjectSettingsRecord* s = common::Module().settings;
  if (!s || !sheet::OnGrid(column, row) || !sheet::IsWireDirection(direction)) return;
  if (!sheet::CellHasWire(column, row, direction)) return;
  // The start pair holds where the undrawn straight piece begins; c, r and d hold the walk itself
  // and move on at each step.
  int startColumn = column, startRow = row;
  int c = column, r = row, d = direction;
  for (int steps = 0; steps < sheet::kMaxTraceSteps; ++steps) {
    int nc = c, nr = r;
    sheet::StepCellInWireDirection(&nc, &nr, d);
    if (!sheet::OnGrid(nc, nr)) break;
    c = nc, r = nr;
    bool cut = false;
    const bool goesOn = sheet::TraceStep(&c, &r, &d, &cut);
    if (cut || !goesOn || (c == column && r == row)) {
      // A wire from column 2, row 5 to a corner at column 6 and down to row 9 gives two lines, the
      // second starting at the corner where the first ended.
      DrawCellToCellLine(mode, &s->wire_line_style, startColumn, startRow, c, r);
      startColumn = c, startRow = r;
    }
    // Back at the cell it set out from, a closed loop is complete; its last piece was drawn just
    // above.
    if (!goesOn || (c == column && r == row)) break;
  }
}

void SetAnalysisDrawings() {
  PassDrawings& d = Drawings();
  d.connectElement = DrawPageConnectTarget;
  d.connectPoint = ConnectPointOfCell;
  d.cellSymbol = HighlightedCellSymbol;
  d.signAtCell = SignAtCell;
  d.cableMark = CableMarkOfCell;
  d.cellAndPartner = schemora::RedrawCellAndPartner;
  d.wireRun = HighlightedWireRun;
}

}  // namespace analyra
