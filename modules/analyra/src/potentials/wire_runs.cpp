/*
 * Follows a wire cell by cell from a start cell to a connection point, a symbol or a dead end, and
 * leaves its corners in the shared buffer of TracePoints(). TraceWireRun empties that buffer on
 * each call, Record fills it and Ends reports a cut run, so the points must be read before the
 * next trace. After a false result the buffer may still hold part of a run.
 */
#include "wire_runs.h"

#include <stdio.h>

#include "common/base/small_routines.h"
#include "common/base/module_state.h"
#include "common/report/error_report.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
#include "records/plan_state_record.h"

namespace analyra {
namespace {

constexpr uint32_t kHaloElementOrigin = (1u << 0) | (1u << 17);
constexpr uint32_t kLeirCellCode = 0x1FE;
constexpr uint32_t kCodeDeviceCableMark = 502;
constexpr uint32_t kCodeCableMark = 504;

void Record(TracePointBuffer& t, int column, int row) {
  double x, y;
  PageGridCellToPoint(column, row, &x, &y);
  if (t.count == TracePointBuffer::kCapacity) {
    // Full: the last place takes the newest point, so that the run's end stays last.
    t.cut = true;
    t.points[t.count - 1] = DrawPoint{x, y};
    return;
  }
  t.points[t.count++] = DrawPoint{x, y};
}

bool Ends(TracePointBuffer& t, int column, int row) {
  if (t.cut) {
    const PlanStateRecord* plan = common::Module().planState;
    char text[120];
    snprintf(text, sizeof text, "Wire run with more than %i corners cut: page %i, cell (%i, %i)",
             TracePointBuffer::kCapacity, plan ? plan->current_page : 0, column, row);
    WriteErrorReportLine(REPORT_CONTINUATION, text);
  }
  return true;
}

}  // namespace

int GetWireLinkInDirection(int column, int row, int direction) {
  return sheet::CellHasWire(column, row, direction) ? direction : 0;
}

bool IsCableMarkCell(int column, int row) {
  if ((sheet::CellWord(sheet::Plane::Halo, column, row) & kHaloElementOrigin) != kHaloElementOrigin) return false;
  // The mask leaves the code unshifted and drops bit 0, so a word whose low nine bits are 502 or
  // 503 gives 502.
  const uint32_t code = sheet::CellWord(sheet::Plane::Leir, column, row) & kLeirCellCode;
  return code == kCodeDeviceCableMark || code == kCodeCableMark;
}

bool TraceWireRun(int column, int row, int direction, bool* cableMark) {
  TracePointBuffer& t = TracePoints();
  t.count = 0;
  t.cut = false;
  // The test for 0 is needed on its own: GetWireLinkInDirection gives 0 for direction 0 either
  // way, which would pass the comparison.
  if (GetWireLinkInDirection(column, row, direction) != direction || direction == 0) return false;
  if ((direction == 2 || direction == -2) && sheet::GetCellBusWireFlag(column, row)) return false;
  Record(t, column, row);
  int c = column, r = row, d = direction;
  // Every (cell, direction) is met at most once before a trace repeats itself: a loop that does
  // not pass the start cell again is no run either.
  for (int steps = 0; steps < sheet::kMaxTraceSteps; ++steps) {
    sheet::StepCellInWireDirection(&c, &r, d);
    if (c == column && r == row) return false;
    const int k = sheet::ClassifyWireStep(c, r, d);
    if (k == sheet::kTraceConnectPoint || k == sheet::kTraceSymbol) {
      Record(t, c, r);
      return Ends(t, column, row);
    }
    if (k == sheet::kTraceNoStraight || k == sheet::kTraceBranch) {
      // A bend is stored once and the trace goes on in the new direction. A dead end is stored
      // again below as the run's end, so a straight run into one holds three points, the last two
      // equal.
      Record(t, c, r);
      const int next = sheet::GetNextWireDirection(c, r, d);
      if (sheet::IsWireDirection(next)) {
        d = next;
        continue;
      }
      Record(t, c, r);
      return Ends(t, column, row);
    }
    // Only cells passed without a bend, branch or end are tested, not the start cell. The flag is
    // never reset here, so the caller sets it to false beforehand.
    if (cableMark && !*cableMark && IsCableMarkCell(c, r)) *cableMark = true;
    if (d != 1 && d != -1 && d != 2 && d != -2) Record(t, c, r);
  }
  return false;
}

}  // namespace analyra
