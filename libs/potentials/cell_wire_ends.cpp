/*
 * Finds the cells at the two ends of the wire under a cell and tells whether both ends lie in one
 * place. A grid wire is followed from the cell in one direction and then in the opposite one. A
 * drawn line is looked for among the line records, each read from the host's shared drawing
 * settings block while the walk stands on it. The place test tries the grid first and turns to
 * drawn lines only when asked.
 */
#include "cell_wire_ends.h"

#include <math.h>

#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_line_records.h"
#include "libs/sheet/wire_trace.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace potentials {

using namespace sheet;

namespace {

constexpr int kNoDirection = 0x8000;
constexpr double kLineEndNearCell = 1.25;  // times the connection-point size

bool IsDirection(int d) {
  const int a = d < 0 ? -d : d;
  return a == 1 || a == 2 || a == 4 || a == 8;
}

}  // namespace

// Both ends start as the cell itself. They stay so when the function returns false, and also when
// it returns true because the next direction is not a single one of 1, 2, 4 or 8.
bool FindGridWireEnds(int column, int row, int* firstColumn, int* firstRow, int* lastColumn, int* lastRow) {
  *firstColumn = *lastColumn = column;
  *firstRow = *lastRow = row;
  if (!OnGrid(column, row) || GetCellFirstWireDirection(column, row) == 0) return false;
  const int d = GetNextWireDirection(column, row, 16);
  if (!IsDirection(d)) return true;
  FollowWireToEnd(firstColumn, firstRow, d);
  FollowWireToEnd(lastColumn, lastRow, -d);
  return true;
}

// The outputs are written only on success; a line with just one accepted end changes nothing but
// the locals.
bool FindDrawnWireEnds(int column, int row, int* firstColumn, int* firstRow, int* lastColumn, int* lastRow) {
  ApplDllVezMu* host = common::Module().host;
  const ProjectSettingsRecord* settings = common::Module().settings;
  if (!host || !host->drawing_settings || !settings || !OnGrid(column, row)) return false;
  DrawPoint p;
  CellToPoint(column, row, &p.x, &p.y);
  // With a mark radius of 2, an end may lie up to 2.5 from its cell point on each axis.
  const double limit = kLineEndNearCell * settings->connection_mark_radius;
  const DrawingSettingsBlock* s = host->drawing_settings;
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  // An end counts on a connection point or a page connection close to its cell's point.
  auto endCell = [&](const DrawPoint& end, int* c, int* r) {
    PointToCell(end.x, end.y, c, r);
    double cx, cy;
    CellToPoint(*c, *r, &cx, &cy);
    if (fabs(end.x - cx) > limit || fabs(end.y - cy) > limit) return false;
    const int k = ClassifyWireStep(*c, *r, kNoDirection);
    return k == kTraceConnectPoint || k == kTraceBranch;
  };
  const bool found = WalkWireLineRecords([&] {
    // The count is capped so that the last index stays inside the point array.
    const int n = s->elementPointCount > DC_MAX_LINE_POINTS ? DC_MAX_LINE_POINTS : s->elementPointCount;
    if (n < 2 || !IsPointOnElementPolyline(&p)) return false;
    return endCell(s->elementPoints[0], &c1, &r1) && endCell(s->elementPoints[n - 1], &c2, &r2);
  });
  if (!found) return false;
  *firstColumn = c1;
  *firstRow = r1;
  *lastColumn = c2;
  *lastRow = r2;
  return true;
}

bool IsWireWithinOnePlace(int column, int row, bool searchDrawn) {
  int c1 = column, r1 = row, c2 = column, r2 = row;
  if (!FindGridWireEnds(column, row, &c1, &r1, &c2, &r2) &&
      !(searchDrawn && FindDrawnWireEnds(column, row, &c1, &r1, &c2, &r2)))
    return searchDrawn;
  return GetCellPlaceNumber(r1 * kGridColumns, c1, nullptr, nullptr) ==
         GetCellPlaceNumber(r2 * kGridColumns, c2, nullptr, nullptr);
}

}  // namespace potentials
