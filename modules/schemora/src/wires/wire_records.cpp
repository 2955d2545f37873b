// The host's wire drawing records at a grid cell: finding, drawing again and deleting the line
// records of the wires (graphic types 800000..800127) through or ending at a cell, and the page or
// field connections lying at their ends.
#include "wires/wire_engine.h"

#include <math.h>

#include <drawcore.h>

#include "common/base/plane_geometry.h"
#include "frame/circuit_state.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/wire_line_records.h"
#include "records/appl_dll_vez_mu.h"
#include "wires/sheet_drawers.h"
#include "wires/wire_cells.h"
#include "wires/wire_services.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr double kOnLineTolerance = 0.1;
constexpr double kLineEndToCell = 0.5;
constexpr double kLineEndNearCell = 1.25;  // times the terminal circle radius

// The line in the host's element buffer (the record read last); null without a host record.
const DrawingSettingsBlock* CurrentLine(int* count) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return nullptr;
  const DrawingSettingsBlock* s = host->drawing_settings;
  int n = s->elementPointCount;
  *count = n < 0 ? 0 : (n > DC_MAX_LINE_POINTS ? DC_MAX_LINE_POINTS : n);
  return s;
}

// What a found record goes through: drawn again, deleted, and the connections and potentials at
// it handled. The record is the current one and in the element buffer.
void HandleWireRecord(int redrawFlag, int mode, int deleteFlag) {
  char* record = get_record_adress(DC_ADDRESS_CURRENT);
  if (redrawFlag) Callbacks().lineDraw(mode);
  if (deleteFlag) {
    set_record_sign(0, record);
    set_command_arrow();
  }
  ClearPageConnectAtLineEnds(redrawFlag, mode, deleteFlag);
  // Drawing the connections used the element buffer, and may have walked the store: the record
  // is read again for its potentials, and the walk goes on after it.
  set_record_adress(record);
  if (WirePotentialsActive()) {
    record_data_read(DC_REC_LINE);
    WireCommandServices().updateWireRecordPotencials(mode, deleteFlag);
    set_record_adress(record);
  }
}

}  // namespace

int IsRecordLineClearOfCells(int firstColumn, int lastRow, int lastColumn, int firstRow) {
  int n = 0;
  const DrawingSettingsBlock* s = CurrentLine(&n);
  if (!s || n < 2) return 1;
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      DrawPoint p;
      CellToPoint(c, r, &p.x, &p.y);
      for (int i = 0; i + 1 < n; ++i)
        if (ProjectPointOnSegment(&s->elementPoints[i], &s->elementPoints[i + 1], &p, nullptr, kOnLineTolerance))
          return 0;
    }
  return 1;
}

int FindWireRecordThroughCell(int column, int row, int redrawFlag, int mode, int deleteFlag) {
  if (!OnGrid(column, row)) return 0;
  DrawPoint p;
  CellToPoint(column, row, &p.x, &p.y);
  if (!WalkWireLineRecords([&] { return IsPointOnElementPolyline(&p) != 0; })) return 0;
  if (deleteFlag) CommandTypeChange();
  HandleWireRecord(redrawFlag, mode, deleteFlag);
  return 1;
}

int RedrawWireRecordsAtCell(int mode, int eraseFlag, int column, int row) {
  if (!OnGrid(column, row)) return 0;
  double x, y;
  CellToPoint(column, row, &x, &y);
  const double near = kLineEndNearCell * WireTerminalRadius();
  int found = 0;
  WalkWireLineRecords([&] {
    if (!GetPointNearLineEnd(x, y, near)) return false;
    if (eraseFlag && found == 0) CommandTypeChange();
    ++found;
    HandleWireRecord(1, mode, eraseFlag);
    return false;
  });
  return found;
}

int GetPointNearLineEnd(double x, double y, double distance) {
  int n = 0;
  const DrawingSettingsBlock* s = CurrentLine(&n);
  if (!s || n < 1) return 0;
  if (PointDistance2D(x, y, s->elementPoints[0].x, s->elementPoints[0].y) <= distance) return 1;
  if (PointDistance2D(x, y, s->elementPoints[n - 1].x, s->elementPoints[n - 1].y) <= distance) return 2;
  return 0;
}

int GetLineEndCell(int end, int* column, int* row) {
  int n = 0;
  const DrawingSettingsBlock* s = CurrentLine(&n);
  if (!s || n < 1) return 0;
  const DrawPoint& p = s->elementPoints[end ? n - 1 : 0];
  PointToCell(p.x, p.y, column, row);
  double cx, cy;
  CellToPoint(*column, *row, &cx, &cy);
  return PointDistance2D(p.x, p.y, cx, cy) <= kLineEndToCell ? 1 : 0;
}

void ClearPageConnectAtLineEnds(int redrawFlag, int mode, int deleteFlag) {
  // Both cells first: drawing a connection again may read other records into the element buffer.
  int cells[2][2];
  bool atCell[2];
  for (int end = 0; end < 2; ++end) atCell[end] = GetLineEndCell(end, &cells[end][0], &cells[end][1]) != 0;
  for (int end = 0; end < 2; ++end) {
    const int c = cells[end][0], r = cells[end][1];
    if (!atCell[end] || !IsSpecialElement(c, r, kPartPageConnection)) continue;
    if (redrawFlag) RedrawWireElement(mode, c, r);
    if (deleteFlag) ClearConnectionCell(mode, c, r, kHaloConnectElementBits);
  }
}

}  // namespace schemora
