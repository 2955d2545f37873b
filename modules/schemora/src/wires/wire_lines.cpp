// Drawn wire lines (see wire_lines.h).
#include "wires/wire_lines.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/plane_geometry.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/project/project_paths.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/potential_seam.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/connect_points.h"
#include "wires/plan_wire_table.h"
#include "wires/sheet_drawers.h"
#include "wires/wire_engine.h"

namespace schemora {

// Cuts drawn wire lines into records that leave gaps at connection points, and cuts again, joins,
// moves or deletes those records when the plan changes. Most edits follow one path: a walk reads a
// line record into the element buffer, its points go to the shared polyline, the old record is
// deleted, and RewriteWireLine writes the polyline again through WriteWireLineRecords. Polyline,
// style and current layer are shared through this one state, so the points must be set before a
// rewrite, and layer and type taken while the old record is still current. The last functions
// match the wire layer's name and number with the settings files and the host's layer table.
WireLineState& WireLines() {
  static WireLineState state;
  return state;
}

namespace {

// Tested on each axis separately, so the reach is a square of side 1.0 around the cell point, not
// a circle.
constexpr double kCellPointReach = 0.5;
// Line ends are written a gap short of a terminal's centre, so an end is looked up by its cell
// with a reach wider than the circle: with a radius of 0.8 it is 1.0.
constexpr double kLineEndNear = 1.25;  // times the terminal circle radius
// A walk step below this would never leave a cell; the project's step is held to it.
constexpr double kLeastStep = 0.05;

// The step divides segment lengths, so it must stay above zero. A setting of 0.02 gives 0.05, and
// without project settings 0.75 holds.
double Step() {
  const ProjectSettingsRecord* s = Settings();
  double step = s ? s->connection_mark_radius : 0.75;
  return step >= kLeastStep ? step : kLeastStep;
}

// A gap below zero would make AdvancePointToward move the point away from its target.
double NonNegative(double v) { return v > 0 ? v : 0; }

const DrawingSettingsBlock* Element() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// The host's count is held between 0 and DC_MAX_LINE_POINTS before it is used to index
// elementPoints.
int ElementPointCount() {
  const DrawingSettingsBlock* e = Element();
  if (!e) return 0;
  const int n = e->elementPointCount;
  return n < 0 ? 0 : (n > DC_MAX_LINE_POINTS ? DC_MAX_LINE_POINTS : n);
}

DrawPoint CellPoint(int column, int row) {
  DrawPoint p{0, 0};
  sheet::CellToPoint(column, row, &p.x, &p.y);
  return p;
}

bool NearPoint(const DrawPoint& a, const DrawPoint& b, double distance) {
  return PointDistance2D(a.x, a.y, b.x, b.y) <= distance;
}

double LineEndReach() { return kLineEndNear * WireTerminalRadius(); }

// One walk over the page's wire line records that stops at the record count of its start, so the
// records it writes are not visited. The visitor gets the record, current and read into the
// element buffer, and answers true to stop. The walk goes on after the record, which the visitor
// may have deleted.
template <typename Visit>
void WalkWireLinesOnce(Visit visit) {
  rewind_record();
  // Taken before the first visit. Rewritten lines get records beyond this address, so a visitor
  // that writes pieces does not meet them again and the walk ends.
  char* end = get_record_adress(DC_ADDRESS_END);
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    if (!record || record >= end) break;
    if (type != DC_REC_LINE) continue;
    const int graphic = GetGrafikType();
    if (graphic < kWireLineGraphicBase || graphic > kWireLineGraphicLast) continue;
    // The visitors work on the element buffer, so a record that cannot be read into it is skipped.
    if (!record_data_read(DC_REC_LINE)) continue;
    if (visit(record)) return;
    // A visitor that deletes and rewrites leaves another record current; without this the next
    // step would go on from there.
    set_record_adress(record);
  }
}

// The record's layer and type position, read while it is current.
struct LineIdentity {
  int layer = 0;
  int type = 0;
};
LineIdentity CurrentIdentity() { return {get_record_layer(), GetGrafikType() - kWireLineGraphicBase}; }

// Erases and deletes the record (the walk's undo step is opened by the caller).
void DeleteLineRecord(char* record) {
  // The record is erased by drawing it with mask 0, which uses the element buffer. The record must
  // therefore have been read into the buffer before the call, and the mask goes back to 1 so that
  // later drawing is visible.
  set_draw_maszk(0);
  Callbacks().lineDraw(3);
  set_draw_maszk(1);
  set_record_sign(0, record);
  set_command_arrow();
}

// The element buffer's points as a list.
std::vector<DrawPoint> ElementPoints() {
  std::vector<DrawPoint> out;
  const DrawingSettingsBlock* e = Element();
  const int n = ElementPointCount();
  if (!e) return out;
  for (int i = 0; i < n && i < kWirePolylineRoom; ++i) out.push_back(e->elementPoints[i]);
  return out;
}

void SetLinePoints(const std::vector<DrawPoint>& points) {
  WirePolyline& line = WireLines().line;
  line.count = 0;
  for (const DrawPoint& p : points) {
    if (line.count >= kWirePolylineRoom) break;
    line.x[line.count] = p.x;
    line.y[line.count] = p.y;
    ++line.count;
  }
}

}  // namespace

void ForEachWireLineOnce(const std::function<bool(char* record)>& visit) { WalkWireLinesOnce(visit); }
void DeleteWireLineRecord(char* record) { DeleteLineRecord(record); }
// The record must be current and read. Its points are saved to the polyline first, because the
// rewrite takes them from there after the record is gone.
void RetypeWireLineRecord(char* record, int layer, int typePosition, int drawFlag) {
  CopyLineRecordToPolyline();
  DeleteWireLineRecord(record);
  RewriteWireLine(layer, typePosition, drawFlag);
}
int CurrentWireLineLayer() { return CurrentIdentity().layer; }
int CurrentWireLineType() { return CurrentIdentity().type; }

// For a cell point at (10, 20), the point (10.4, 20.5) is still on it and gives 0, while (10.6,
// 20) gives 1.
int IsAwayFromCellPoint(double x, double y) {
  int c = 0, r = 0;
  sheet::PointToCell(x, y, &c, &r);
  const DrawPoint p = CellPoint(c, r);
  return fabs(x - p.x) > kCellPointReach || fabs(y - p.y) > kCellPointReach ? 1 : 0;
}

// The distance is not limited to the target: from (0, 0) toward (3, 4) by 10 the point lands on
// (6, 8). Callers that must stay on the segment check with IsPointBetween afterwards. A point
// already on the target has no direction and stays, which also avoids a division by zero.
void AdvancePointToward(DrawPoint* point, const DrawPoint& target, double distance) {
  if (!point) return;
  const double dx = target.x - point->x, dy = target.y - point->y;
  const double length = sqrt(dx * dx + dy * dy);
  if (length <= 0) return;
  point->x += dx / length * distance;
  point->y += dy / length * distance;
}

// The result 1 only says that the point lies on a cell point; onConnectPoint says whether a
// connection point is there. One exam must be passed along the whole line, because pairNumber is
// carried from call to call and is left alone by points away from cell points.
int ExamineWireLinePoint(double x, double y, WireLinePointExam* exam) {
  if (!exam) return 0;
  const ProjectSettingsRecord* s = Settings();
  exam->gap = NonNegative(s ? s->connection_mark_radius : 0.75);
  exam->kind = 0;
  exam->linked = 0;
  exam->onConnectPoint = false;
  if (IsAwayFromCellPoint(x, y)) return 0;
  int c = 0, r = 0;
  sheet::PointToCell(x, y, &c, &r);
  if (sheet::GetCellConnectKind(c, r, 0) != 1) {
    exam->pairNumber = 0;
    exam->device = 0;
    exam->part = 0;
  } else {
    exam->onConnectPoint = true;
    // Draw types 0 and 1 both end up as kind 1 and differ only in the gap, junction or screw
    // radius. Other draw types keep their number as kind and the connection mark radius as gap.
    const int draw = sheet::GetCellConnectDrawType(c, r);
    if (draw == 0) {
      exam->gap = NonNegative(s ? s->junction_radius : 0.675);
      exam->kind = 1;
    } else {
      if (draw == 1) exam->gap = NonNegative(s ? s->screw_radius : 0.675);
      exam->kind = draw;
    }
    // Both cells of a two-cell terminal are one element: the number of the first met holds.
    if (sheet::IsCellPairSecond(c, r)) {
      // At column 4, row 2 the number becomes 5 * 3 = 15. If the other cell of the terminal comes
      // next it finds 15 already set and keeps it, so both report the same device and part and the
      // line is not cut between them.
      if (exam->pairNumber == 0) exam->pairNumber = (c + 1) * (r + 1);
      exam->linked = 1;
      exam->device = exam->pairNumber;
      exam->part = 249;
    } else {
      exam->pairNumber = 0;
    }
  }
  // For these kinds the device and part of the cell replace the pair number, so connection points
  // of one device part compare as one element.
  if ((exam->kind == -1 || exam->kind == 100) && IsElementCell(c, r) && (HaloOf(c, r) & kHaloConnectPoint)) {
    exam->linked = 1;
    exam->device = CellDevice(c, r);
    exam->part = CellPart(c, r);
  }
  return 1;
}

// Layer, graphic type and style must be set by the caller. The line is sampled in small steps
// along each segment, and each connection point closes the open piece and starts another behind
// it, so one polyline can give several records.
void WriteWireLineRecords(int drawFlag) {
  WirePolyline& line = WireLines().line;
  const int n = line.count < 0 ? 0 : (line.count > kWirePolylineRoom ? kWirePolylineRoom : line.count);
  if (n < 2) return;
  const double step = Step();
  const LineStyleData style = WireLines().style;

  std::vector<DrawPoint> p(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = DrawPoint{line.x[i], line.y[i]};
  // Stored ends lie a gap short of their cell points. Putting them back on the cell points first
  // keeps a line from getting shorter each time it is cut again. Inner corners stay where they
  // are.
  for (int end : {0, n - 1}) {
    int c = 0, r = 0;
    sheet::PointToCell(p[static_cast<size_t>(end)].x, p[static_cast<size_t>(end)].y, &c, &r);
    p[static_cast<size_t>(end)] = CellPoint(c, r);
  }

  bool open = false;
  auto begin = [&](const DrawPoint& m) {
    // The first point of a piece carries the style, the further ones pass null. The open flag must
    // follow this, since it decides whether a later point continues a piece or needs a new one.
    AddPolylinePoint(&style, m.x, m.y);
    open = true;
  };
  auto add = [&](const DrawPoint& m) { AddPolylinePoint(nullptr, m.x, m.y); };
  auto write = [&] {
    WritePolylineRecordAt(0, 0);
    if (drawFlag) Callbacks().lineDraw(3);
    open = false;
  };

  WireLinePointExam exam;
  int prevLinked = 0, prevDevice = 0, prevPart = 0;
  int lastCell = -1;  // the connection point handled last, so that a step back onto it is no new one

  // A connection point met at M (already examined): the open piece ends before it, unless the
  // point belongs to the element of the one met before; the next piece begins after it. False
  // when the point was the one handled last.
  auto meet = [&](DrawPoint* m, const DrawPoint& from, const DrawPoint& to) {
    int c = 0, r = 0;
    sheet::PointToCell(m->x, m->y, &c, &r);
    const int cell = sheet::CellIndex(c, r);
    // With a step of 0.25 up to five samples fall within reach of one cell point; only the first
    // may cut the line.
    if (cell == lastCell) return;
    lastCell = cell;
    *m = CellPoint(c, r);
    // Compared with the connection point met before, not with the last sample, so plain cells in
    // between do not matter here.
    const bool same = exam.linked && prevLinked && exam.device == prevDevice && exam.part == prevPart;
    prevLinked = exam.linked;
    prevDevice = exam.device;
    prevPart = exam.part;
    if (same) return;  // the line runs on between two points of one element
    // For a point at x = 10 reached from the left with a gap of 0.75, the piece ends at 9.25.
    if (exam.kind > 0) AdvancePointToward(m, from, exam.gap);
    if (open) {
      add(*m);
      write();
    }
    // The double gap crosses the point from the near side to the far side: 9.25 + 1.5 = 10.75. If
    // that lies beyond the segment no piece is begun here, and the next segment opens its own.
    AdvancePointToward(m, to, 2 * exam.gap);
    if (IsPointBetween(&from, m, &to)) begin(*m);
  };

  for (int i = 0; i + 1 < n; ++i) {
    const DrawPoint a = p[static_cast<size_t>(i)], b = p[static_cast<size_t>(i + 1)];
    // Two equal points give no direction to step in.
    if (a.x == b.x && a.y == b.y) continue;
    DrawPoint m = a;
    const int onPoint = ExamineWireLinePoint(m.x, m.y, &exam);
    if (onPoint && exam.onConnectPoint) {
      int c = 0, r = 0;
      sheet::PointToCell(m.x, m.y, &c, &r);
      // The start point is noted as handled, so that the first steps, still within its reach, do
      // not cut the line there again.
      lastCell = sheet::CellIndex(c, r);
      prevLinked = exam.linked;
      prevDevice = exam.device;
      prevPart = exam.part;
      if (exam.kind > 0) AdvancePointToward(&m, b, exam.gap);
    }
    // A piece still open from the segment before already has this corner as its last point, so
    // nothing is added.
    if (!open) {
      if (onPoint && exam.onConnectPoint && exam.kind < 0) AdvancePointToward(&m, b, exam.gap);
      begin(m);
    }
    const double length = PointDistance2D(a.x, a.y, b.x, b.y);
    // Only an upper bound: a length of 10 with step 0.75 gives 13 + 4 = 17 steps. Normally the
    // loop ends earlier, when the point leaves the segment.
    int steps = static_cast<int>(length / step) + 4;
    while (steps-- > 0) {
      AdvancePointToward(&m, b, step);
      if (!IsPointBetween(&a, &m, &b)) break;
      if (!ExamineWireLinePoint(m.x, m.y, &exam)) {
        // Once the walk is clear of cell points, the next connection point counts as newly met,
        // even in the same cell.
        lastCell = -1;
        continue;
      }
      // A cell without a connection point cuts nothing. The values of the connection point met
      // before stay, to be compared with the next one.
      if (!exam.onConnectPoint) continue;
      meet(&m, a, b);
      if (!IsPointBetween(&a, &m, &b)) break;
    }
    // The segment's end: a connection point there ends the piece before it, whatever the steps
    // met of it.
    DrawPoint e = b;
    if (ExamineWireLinePoint(e.x, e.y, &exam) && exam.onConnectPoint) {
      int c = 0, r = 0;
      sheet::PointToCell(e.x, e.y, &c, &r);
      // A different cell means the steps passed over this point. Only the line's last point is
      // then pulled back by the gap; an inner corner is kept whole, and the next segment handles
      // the point as its start.
      if (sheet::CellIndex(c, r) != lastCell) {
        const bool same = exam.linked && prevLinked && exam.device == prevDevice && exam.part == prevPart;
        // The steps met this point and closed the piece before it, so adding the corner would have
        // no piece to go to.
        if (!same && exam.kind > 0 && i + 2 == n) AdvancePointToward(&e, a, exam.gap);
      } else if (!open) {
        continue;
      }
    }
    if (open) add(e);
  }
  if (open) write();
}

// Writes the shared polyline with the given layer and type, then sets the graphic type back to 0
// and the layer to the current wire layer, so that later writes do not inherit them. A type
// position without a record leaves the style in the state as it was.
void RewriteWireLine(int layer, int typePosition, int drawFlag) {
  if (WireLines().line.count < 2) return;
  DrawingSettingsBlock* settings = Host() ? Host()->drawing_settings : nullptr;
  if (drawFlag) set_draw_maszk(1);
  const WireTypeRecord* type = WireTypeAt(typePosition);
  if (type) memcpy(&WireLines().style, &type->line_style, sizeof(LineStyleData));
  if (settings) settings->writeGraphicType = kWireLineGraphicBase + typePosition;
  SetWriteLayer(layer);
  WriteWireLineRecords(drawFlag);
  if (settings) settings->writeGraphicType = 0;
  SetWriteLayer(WireLines().currentLayer);
}

// Uses the style already in the state and opens its own undo step. The connect points chosen for
// the ends are placed after the line is cut, and a type below 0 means that the end gets none.
void WriteNewWireLine(int startColumn, int startRow, int endColumn, int endRow) {
  if (WireLines().line.count < 2) return;
  DrawingSettingsBlock* settings = Host() ? Host()->drawing_settings : nullptr;
  set_draw_maszk(1);
  CommandTypeChange();
  if (settings) settings->writeGraphicType = kWireLineGraphicBase + WireTypes().current;
  SetWriteLayer(WireLines().currentLayer);
  WriteWireLineRecords(1);
  const WireConnectionState& wire = WireConnection();
  if (wire.start.type >= 0) PlaceConnectPointAtCell(wire.start.type, wire.start.strip, wire.start.options, startColumn, startRow);
  if (wire.end.type >= 0) PlaceConnectPointAtCell(wire.end.type, wire.end.strip, wire.end.options, endColumn, endRow);
  if (settings) settings->writeGraphicType = 0;
  SetWriteLayer(WireLines().currentLayer);
}

// Takes whatever line was last read into the element buffer, so no other record may be read
// between the walk's read and this call.
void CopyLineRecordToPolyline() { SetLinePoints(ElementPoints()); }
void SetWireLinePoints(const std::vector<DrawPoint>& points) { SetLinePoints(points); }

int CountWireLineEndsAtCell(int column, int row) {
  if (!sheet::OnGrid(column, row)) return 0;
  const DrawPoint p = CellPoint(column, row);
  const double reach = LineEndReach();
  int count = 0;
  // Counts records, not ends: a line with both ends near the cell adds one.
  WalkWireLinesOnce([&](char*) {
    if (GetPointNearLineEnd(p.x, p.y, reach)) ++count;
    return false;
  });
  return count;
}

void DeleteWireLinesBetweenCells(int column1, int row1, int column2, int row2) {
  const DrawPoint p1 = CellPoint(column1, row1), p2 = CellPoint(column2, row2);
  const double reach = LineEndReach();
  bool opened = false;
  WalkWireLinesOnce([&](char* record) {
    const std::vector<DrawPoint> points = ElementPoints();
    if (points.size() < 2) return false;
    const DrawPoint& f = points.front();
    const DrawPoint& l = points.back();
    // A line may have been drawn either way round, so both assignments of its ends to the two
    // cells are tried.
    const bool between = (NearPoint(f, p1, reach) && NearPoint(l, p2, reach)) ||
                         (NearPoint(f, p2, reach) && NearPoint(l, p1, reach));
    if (!between) return false;
    // The undo step is opened at the first hit, so a call that finds nothing leaves no empty step
    // and several deletions share one.
    if (!opened) CommandTypeChange();
    opened = true;
    DeleteLineRecord(record);
    return false;
  });
}

// The corners may come in any order. Each line touching the rectangle is replaced by the pieces
// that the present connection points give, with its own layer and type.
void CutWireLinesInCellRect(int column1, int row1, int column2, int row2) {
  const int firstColumn = column1 < column2 ? column1 : column2, lastColumn = column1 < column2 ? column2 : column1;
  const int firstRow = row1 < row2 ? row1 : row2, lastRow = row1 < row2 ? row2 : row1;
  bool opened = false;
  WalkWireLinesOnce([&](char* record) {
    if (IsRecordLineClearOfCells(firstColumn, lastRow, lastColumn, firstRow)) return false;
    // Layer and type belong to the current record and must be read before it is deleted.
    const LineIdentity id = CurrentIdentity();
    CopyLineRecordToPolyline();
    if (!opened) CommandTypeChange();
    opened = true;
    DeleteLineRecord(record);
    RewriteWireLine(id.layer, id.type, 1);
    return false;
  });
}

void RecutWireLinesInArea(double x1, double y1, double x2, double y2) {
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  PointToPageGridCell(x1, y1, &c1, &r1);
  PointToPageGridCell(x2, y2, &c2, &r2);
  CutWireLinesInCellRect(c1, r1, c2, r2);
}

void RecutWireLinesAtCell(int column, int row) {
  if (!sheet::OnGrid(column, row)) return;
  CutWireLinesInCellRect(column, row, column, row);
}

namespace {

// Which end of the points lies near the point: 1 the first, 2 the last, 0 neither.
int NearEnd(const std::vector<DrawPoint>& points, const DrawPoint& p, double reach) {
  // When both ends lie near the point, the first one is reported.
  if (points.empty()) return 0;
  if (NearPoint(points.front(), p, reach)) return 1;
  if (NearPoint(points.back(), p, reach)) return 2;
  return 0;
}

// The end segment at that end is vertical (kind 1) or horizontal (kind 2).
bool EndFits(const std::vector<DrawPoint>& points, int end, int kind) {
  if (points.size() < 2) return false;
  // The end point and its inner neighbour are compared exactly, so a slightly slanted segment fits
  // neither kind.
  const DrawPoint& a = end == 1 ? points[0] : points[points.size() - 1];
  const DrawPoint& b = end == 1 ? points[1] : points[points.size() - 2];
  return kind == 1 ? a.x == b.x : a.y == b.y;
}

// The points turned so that the given end is last.
std::vector<DrawPoint> EndLast(std::vector<DrawPoint> points, int end) {
  if (end == 1) std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace

// Joins only when each cell has exactly one line end and its segment runs in the direction of
// kind. A cell where a line does not fit, or where a second one ends, is marked as taken; the
// lines then stay apart and that cell gets a connect point.
void JoinWireLinesAtCells(int column1, int column2, int row1, int row2, int kind) {
  const DrawPoint p1 = CellPoint(column1, row1), p2 = CellPoint(column2, row2);
  const double reach = LineEndReach();
  struct Found {
    char* record = nullptr;
    int end = 0;
    std::vector<DrawPoint> points;
    LineIdentity id;
  } a, b;
  bool taken1 = false, taken2 = false;
  WalkWireLinesOnce([&](char* record) {
    const std::vector<DrawPoint> points = ElementPoints();
    const int end2 = NearEnd(points, p2, reach), end1 = NearEnd(points, p1, reach);
    if (end2) {
      if (!EndFits(points, end2, kind) || b.record) taken2 = true;
      else b = Found{record, end2, points, CurrentIdentity()};
    }
    // A line chosen for the second cell cannot be its own partner, even if its other end lies at
    // the first cell.
    if (end1 && record != b.record) {
      if (!EndFits(points, end1, kind) || a.record) taken1 = true;
      else a = Found{record, end1, points, CurrentIdentity()};
    }
    return false;
  });
  if (a.record && b.record && a.record != b.record && !taken1 && !taken2) {
    CommandTypeChange();
    // The walk has left other data in the element buffer. Each record is made current and read
    // again before its deletion, so that the right line is erased.
    set_record_adress(b.record);
    record_data_read(DC_REC_LINE);
    DeleteLineRecord(b.record);
    set_record_adress(a.record);
    record_data_read(DC_REC_LINE);
    DeleteLineRecord(a.record);
    // B with its P2 end last, that end replaced by P1, then A from P1 on.
    std::vector<DrawPoint> joined = EndLast(b.points, b.end);
    // With B from (0, 5) to (9.2, 5), P1 at (20, 5) and A from (20.8, 5) to (30, 5), the result is
    // (0, 5), (20, 5), (30, 5). The first point of A is left out because P1 stands for it.
    joined.back() = p1;
    std::vector<DrawPoint> rest = a.points;
    if (a.end == 2) std::reverse(rest.begin(), rest.end());
    joined.insert(joined.end(), rest.begin() + 1, rest.end());
    SetLinePoints(joined);
    RewriteWireLine(a.id.layer, a.id.type, 1);
  }
  if (taken1) DrawCellConnectPoint(3, column1, row1, 1);
  if (taken2) DrawCellConnectPoint(3, column2, row2, 1);
}

// Joins the first two lines found with an end at the cell, whatever their directions; further ones
// stay untouched. The joined line takes the layer and type of the second.
void JoinWireLinesAtCell(int column, int row) {
  if (!sheet::OnGrid(column, row)) return;
  const DrawPoint p = CellPoint(column, row);
  const double reach = LineEndReach();
  struct Found {
    char* record = nullptr;
    int end = 0;
    std::vector<DrawPoint> points;
    LineIdentity id;
  } first, second;
  WalkWireLinesOnce([&](char* record) {
    const std::vector<DrawPoint> points = ElementPoints();
    const int end = NearEnd(points, p, reach);
    if (!end) return false;
    Found f{record, end, points, CurrentIdentity()};
    if (!first.record) {
      first = f;
      return false;
    }
    second = f;
    // Two lines are enough, so the walk stops here.
    return true;
  });
  if (!first.record || !second.record) return;
  CommandTypeChange();
  set_record_adress(first.record);
  record_data_read(DC_REC_LINE);
  DeleteLineRecord(first.record);
  set_record_adress(second.record);
  record_data_read(DC_REC_LINE);
  DeleteLineRecord(second.record);
  std::vector<DrawPoint> joined = EndLast(first.points, first.end);
  // The two cut-back ends become one corner on the cell point: (0, 0) to (9.25, 0) and (10, 0.75)
  // to (10, 8) give (0, 0), (10, 0), (10, 8).
  joined.back() = p;
  std::vector<DrawPoint> rest = second.points;
  if (second.end == 2) std::reverse(rest.begin(), rest.end());
  joined.insert(joined.end(), rest.begin() + 1, rest.end());
  SetLinePoints(joined);
  RewriteWireLine(second.id.layer, second.id.type, 1);
}

void MoveWireLineEndsInArea(int firstColumn, int lastColumn, int topRow, int bottomRow, double dx, double dy) {
  const double reach = LineEndReach();
  bool opened = false;
  WalkWireLinesOnce([&](char* record) {
    std::vector<DrawPoint> points = ElementPoints();
    if (points.size() < 2) return false;
    for (int r = topRow; r <= bottomRow; ++r)
      for (int c = firstColumn; c <= lastColumn; ++c) {
        if (!sheet::OnGrid(c, r)) continue;
        // Only the end points are compared with the cells, so a line that merely passes through
        // the area is not moved.
        const int end = NearEnd(points, CellPoint(c, r), reach);
        if (!end) continue;
        DrawPoint& moved = end == 1 ? points.front() : points.back();
        moved.x += dx;
        moved.y += dy;
        const LineIdentity id = CurrentIdentity();
        if (!opened) CommandTypeChange();
        opened = true;
        DeleteLineRecord(record);
        SetLinePoints(points);
        RewriteWireLine(id.layer, id.type, 1);
        // The record is deleted by now and its pieces are written, so it must not be tried against
        // further cells.
        return false;
      }
    return false;
  });
}

// The line record must have been read before the call, and the shared polyline is overwritten. The
// line is sampled as in the cutting, but here the start of each segment is tested too.
void DrawPotencialSignsAlongLine(int drawMode, int deleteFlag) {
  CopyLineRecordToPolyline();
  const WirePolyline& line = WireLines().line;
  const double step = Step();
  int lastCell = -1;
  for (int i = 0; i + 1 < line.count; ++i) {
    const DrawPoint a{line.x[i], line.y[i]}, b{line.x[i + 1], line.y[i + 1]};
    DrawPoint m = a;
    int steps = static_cast<int>(PointDistance2D(a.x, a.y, b.x, b.y) / step) + 2;
    while (steps-- > 0 && IsPointBetween(&a, &m, &b)) {
      if (!IsAwayFromCellPoint(m.x, m.y)) {
        int c = 0, r = 0;
        sheet::PointToCell(m.x, m.y, &c, &r);
        const int cell = sheet::CellIndex(c, r);
        // Several samples fall on one cell, and a corner is sampled from both of its segments; the
        // comparison keeps the sign from being handled twice in a row.
        if (cell != lastCell && Potentials().hasSign(c, r)) {
          Potentials().drawSign(drawMode, c, r);
          if (deleteFlag) Potentials().deleteCellPotencial(c, r);
        }
        lastCell = cell;
      }
      AdvancePointToward(&m, b, step);
    }
  }
}

// Testing the points is enough, because a straight segment between two points inside a rectangle
// stays inside. Points on the border count as inside, the window's corners may come in any order,
// and without an element buffer the answer is 1.
int IsLineOutsideWindow(double x1, double y1, double x2, double y2) {
  const double left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
  const double bottom = y1 < y2 ? y1 : y2, top = y1 < y2 ? y2 : y1;
  const DrawingSettingsBlock* e = Element();
  const int n = ElementPointCount();
  if (!e) return 1;
  for (int i = 0; i < n; ++i) {
    const DrawPoint& p = e->elementPoints[i];
    if (p.x < left || p.x > right || p.y < bottom || p.y > top) return 1;
  }
  return 0;
}

// ---- The wire layer ----

bool IsHostLayerUsed(int layer) {
  ApplDllVezMu* host = Host();
  // Layer numbers start at 1 while the name table starts at 0. A layer counts as used when its
  // name is not empty.
  if (!host || !host->drawing_size || layer < 1 || layer > DC_LAYER_COUNT) return false;
  return host->drawing_size->layerNames[layer - 1][0] != 0;
}

int HostCurrentLayer() {
  ApplDllVezMu* host = Host();
  return host && host->drawing_size ? host->drawing_size->currentLayer : 0;
}

namespace {

constexpr const char* kLayerSection = "LogicalPlan";
constexpr const char* kLayerKey = "WireLayer";

void ProjectSettingsFile(char* out, int size) { BuildUserSettingsIniPath(out, size, 0); }

}  // namespace

// Runs once per program run. The project's value wins over the user's: with WIRE1 in User.ini and
// WIRE2 in the project file the name is WIRE2, and without the project key it is WIRE1. Both
// values are kept so that writing can tell what changed.
void ReadWireLayerSetting() {
  WireLineState& w = WireLines();
  if (w.layerSettingRead) return;
  w.layerSettingRead = true;
  char value[kWireLayerNameBytes] = {};
  char fallback[kWireLayerNameBytes] = {};
  ReadUserIniString(kLayerSection, kLayerKey, value, fallback, kWireLayerNameBytes - 1);
  memcpy(w.userValue, value, sizeof value);
  memcpy(w.layerName, value, sizeof value);
  char path[MAX_PATH] = {};
  ProjectSettingsFile(path, MAX_PATH);
  SetUserIniFile(path);
  char project[kWireLayerNameBytes] = {};
  memcpy(fallback, w.layerName, sizeof fallback);
  ReadUserIniString(kLayerSection, kLayerKey, project, fallback, kWireLayerNameBytes - 1);
  // The ini routines must be turned back to the user's file, or later settings would go to the
  // project file.
  SetUserIniFile(nullptr);
  // Without the key the project file gives the User.ini value back.
  memcpy(w.projectValue, project, sizeof project);
  memcpy(w.layerName, project, sizeof project);
}

void WriteWireLayerSetting() {
  WireLineState& w = WireLines();
  // Each file is written only when its remembered value differs from the present name, so an
  // unchanged name leaves both alone.
  if (strcmp(w.userValue, w.layerName) != 0) WriteUserIniString(kLayerSection, kLayerKey, w.userValue, w.layerName);
  if (strcmp(w.projectValue, w.layerName) != 0) {
    char path[MAX_PATH] = {};
    ProjectSettingsFile(path, MAX_PATH);
    SetUserIniFile(path);
    WriteUserIniString(kLayerSection, kLayerKey, w.projectValue, w.layerName);
    SetUserIniFile(nullptr);
  }
}

// With takeName 0 a used layer number decides and the name follows it. Otherwise, or when that
// number is not in use, the name decides and the number is looked up.
void ResolveWireLayer(int takeName) {
  WireLineState& w = WireLines();
  ApplDllVezMu* host = Host();
  if (!takeName && IsHostLayerUsed(w.currentLayer)) {
    memset(w.layerName, 0, sizeof w.layerName);
    memcpy(w.layerName, host->drawing_size->layerNames[w.currentLayer - 1], 32);
    return;
  }
  bool found = false;
  if (w.layerName[0] && host && host->drawing_size) {
    // The search runs to the end, so of two layers with the same name the higher number holds.
    for (int layer = 1; layer <= DC_LAYER_COUNT; ++layer)
      if (IsHostLayerUsed(layer) && strncmp(host->drawing_size->layerNames[layer - 1], w.layerName, 32) == 0) {
        w.currentLayer = layer;
        found = true;
      }
  }
  // A name no used layer carries, or no name and a layer the host does not use: the host's
  // current layer.
  if (!found && (w.layerName[0] || !IsHostLayerUsed(w.currentLayer))) w.currentLayer = HostCurrentLayer();
}

}  // namespace schemora
