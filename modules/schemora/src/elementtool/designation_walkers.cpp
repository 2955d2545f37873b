// The wire and place-area walks of the designation (see designation_walkers.h).
#include "elementtool/designation_walkers.h"

#include <string.h>

#include <initializer_list>

#include "common/base/small_routines.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/wire_trace.h"
#include "pageconnect/page_connect_element.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr uint32_t kCodeMask = 0x1FE;
constexpr uint32_t kCodeFieldCableMark = 502;
constexpr uint32_t kCodeCableMark = 504;
constexpr uint32_t kCodePageConnection = 506;
constexpr uint32_t kCodeBusWireName = 510;
constexpr int kIndexCableMark = 258;
constexpr int kIndexFieldCableMark = 259;
constexpr int kIndexBusWireName = 260;
constexpr int kMaxOutlineCorners = 63;

struct OwnPolyline {
  int32_t count = 0;
  double x[kLogicalPolylinePoints] = {};
  double y[kLogicalPolylinePoints] = {};
};

// The host's polyline fields, or the module's own block without a host.
struct PolylineFields {
  int32_t* count;
  double* x;
  double* y;
};

PolylineFields Polyline() {
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) {
    DrawingSizeBlock* b = host->drawing_size;
    return {&b->logicalPointCount, b->logicalPointsX, b->logicalPointsY};
  }
  static OwnPolyline own;
  return {&own.count, own.x, own.y};
}

DrawPoint CellPoint(int c, int r) {
  DrawPoint p{};
  PageGridCellToPoint(c, r, &p.x, &p.y);
  return p;
}

DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

const LineStyleData* WireLineStyle() {
  const ProjectSettingsRecord* s = Settings();
  return s ? &s->wire_line_style : nullptr;
}

// The designation of one point of the walk: drawn (first style 0 for the start, 1 after it),
// added with its index, or only collected.
struct WalkDesignation {
  int mode;
  bool drawing;    // the drawing mode
  bool adding;     // the add-points mode
  int index = 0;
  DrawPoint previous{};

  void Point(const DrawPoint& p, bool first) {
    if (drawing) {
      if (!first) DrawStyledLine(mode, WireLineStyle(), previous.x, previous.y, p.x, p.y);
      DrawDesignationPoint(p.x, p.y, first ? 0 : 1, 0);
    } else if (adding) {
      DesignationPointListaAdd(p.x, p.y, first ? 0 : ++index);
    }
    previous = p;
  }
};

// A place-area cell: its place, its panel and the area flag (LOG_Halo bit 1; bit 16 is the
// connection point's).
struct PlaceCell {
  int place = 0, panel = 0;
  bool area = false;
};

PlaceCell PlaceOf(int c, int r) {
  PlaceCell p;
  if (!sheet::OnGrid(c, r)) return p;
  int border = 0;
  p.place = sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, &p.panel);
  p.area = (HaloOf(c, r) & kHaloPlaceBorder) != 0;
  return p;
}

}  // namespace

int LogicalPointCount() {
  const int n = *Polyline().count;
  return n < 0 ? 0 : n > kLogicalPolylinePoints ? kLogicalPolylinePoints : n;
}

DrawPoint LogicalPoint(int index) {
  PolylineFields f = Polyline();
  if (index < 0 || index >= kLogicalPolylinePoints) return DrawPoint{};
  return DrawPoint{f.x[index], f.y[index]};
}

void ClearLogicalPolyline() { *Polyline().count = 0; }

bool AppendLogicalPoint(double x, double y) {
  PolylineFields f = Polyline();
  const int n = LogicalPointCount();
  if (n >= kLogicalPolylinePoints) return false;
  f.x[n] = x;
  f.y[n] = y;
  *f.count = n + 1;
  return true;
}

LastCableMarkMet& LastCableMark() {
  static LastCableMarkMet last;
  return last;
}

void DesignateWireCellElement(int mode, int draw, int c, int r) {
  const uint32_t halo = HaloOf(c, r);
  if (!(halo & kHaloElement) || (halo & kHaloPlaceBorder)) return;
  const DrawPoint p = CellPoint(c, r);
  auto point = [&](int index) {
    if (draw) DrawDesignationPoint(p.x, p.y, 1, 0);
    else DesignationPointListaAdd(p.x, p.y, index);
  };
  switch (LeirOf(c, r) & kCodeMask) {
    case kCodeCableMark:
      DrawCellCableMark(mode, r * kGridColumns, c, r, 1);
      point(kIndexCableMark);
      LastCableMark() = {1, c, r};
      break;
    case kCodeFieldCableMark:
      DrawCellCableMark(mode, r * kGridColumns, c, r, 0);
      point(kIndexFieldCableMark);
      LastCableMark() = {2, c, r};
      break;
    case kCodeBusWireName:
      DrawCellBusWireName(mode, c, r * kGridColumns, r);
      point(kIndexBusWireName);
      break;
    case kCodePageConnection:
      DrawCellConnectElement(mode, r * kGridColumns, c, r);
      if (KiegOf(c, r) & kKiegNamedConnection) {
        char text1[128] = {}, text2[128] = {};
        DrawPageConnectWithTexts(c, r, text1, text2, 1);
      }
      break;
    default: break;
  }
}

// The walk goes cell by cell; a trace visits each cell and direction at most once before it would
// repeat itself, so the walk is bounded by that count as well as by its own end.
void TraceWireDesignationPoints(int mode, int box, int column, int row, int direction, int designate) {
  WalkDesignation w{mode, designate && box, designate && !box};
  const DrawPoint start = CellPoint(column, row);
  if (w.drawing) DesignateWireCellElement(mode, 0, column, row);
  if (designate) w.Point(start, true);
  LastCableMark() = LastCableMarkMet();
  ClearLogicalPolyline();
  AppendLogicalPoint(start.x, start.y);

  int c = column, r = row, d = direction;
  for (int step = 0; step < sheet::kMaxTraceSteps && sheet::IsWireDirection(d); ++step) {
    sheet::StepCellInWireDirection(&c, &r, d);
    if (c == column && r == row) return;  // a closed loop
    if (w.drawing) DesignateWireCellElement(mode, 0, c, r);
    const int kind = sheet::ClassifyWireStep(c, r, d);
    if (kind == d) continue;  // straight on
    const DrawPoint p = CellPoint(c, r);
    if (designate) w.Point(p, false);
    AppendLogicalPoint(p.x, p.y);
    if (kind == sheet::kTraceConnectPoint || kind == sheet::kTraceSymbol) return;
    if (kind == sheet::kTraceNoStraight || kind == sheet::kTraceBranch) {
      const int next = sheet::GetNextWireDirection(c, r, d);
      if (next >= sheet::kTraceNoStraight || !sheet::IsWireDirection(next)) {
        AppendLogicalPoint(p.x, p.y);  // the end point
        return;
      }
      d = next;
    }
  }
}

// The outline is walked along the region's border cells with the region on the right: at every
// cell the walk turns left when the region goes on there (it continues sideways), else goes
// straight, else turns right, else back; a change of direction is a corner.
void TracePlaceAreaOutline(int mode, int column, int row, int draw) {
  ClearLogicalPolyline();
  const PlaceCell own = PlaceOf(column, row);
  if (!own.area) return;
  auto belongs = [&](int c, int r) {
    const PlaceCell p = PlaceOf(c, r);
    return p.area && p.place == own.place && p.panel == own.panel;
  };
  int c = column, r = row;
  while (belongs(c - 1, r)) --c;
  while (belongs(c, r - 1)) --r;
  static const int kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // right, down, left, up
  struct Corner {
    int c, r;
  };
  Corner corners[kMaxOutlineCorners + 1];
  int count = 0;
  corners[count++] = {c, r};
  const Corner first = {c, r};
  int heading = 0;
  for (int step = 0; step < kGridCells * 4 && count < kMaxOutlineCorners; ++step) {
    int turn = -1;
    for (int t : {3, 0, 1, 2}) {
      const int h = (heading + t) % 4;
      if (belongs(c + kStep[h][0], r + kStep[h][1])) {
        turn = h;
        break;
      }
    }
    if (turn < 0) break;  // a single cell
    if (turn != heading) {
      const Corner here = {c, r};
      bool known = false;
      for (int i = 1; i < count; ++i) known = known || (corners[i].c == here.c && corners[i].r == here.r);
      if (known) break;
      if (here.c != corners[count - 1].c || here.r != corners[count - 1].r) corners[count++] = here;
      heading = turn;
    }
    c += kStep[heading][0];
    r += kStep[heading][1];
    if (c == first.c && r == first.r) {
      corners[count++] = first;
      break;
    }
  }

  DrawingSettingsBlock* s = HostSettings();
  if (const ProjectSettingsRecord* settings = Settings(); s && settings) {
    s->elementLineStyle = settings->place_border_line_style;
    s->elementPointCount = 2;
  }
  if (draw && s) {
    for (int i = 0; i + 1 < count; ++i) {
      DrawPoint a = CellPoint(corners[i].c, corners[i].r), b = CellPoint(corners[i + 1].c, corners[i + 1].r);
      // Each segment from its left end, a vertical one from its upper end.
      if (b.x < a.x || (b.x == a.x && b.y > a.y)) {
        const DrawPoint t = a;
        a = b;
        b = t;
      }
      s->elementPointCount = 2;
      s->elementPoints[0] = a;
      s->elementPoints[1] = b;
      LineDraw(mode);
    }
    for (int i = 0; i < count; ++i) {
      const DrawPoint p = CellPoint(corners[i].c, corners[i].r);
      DrawDesignationPoint(p.x, p.y, i == 0 ? 0 : 1, 0);
    }
  }
  const int points = count - 1;
  ClearLogicalPolyline();
  for (int i = 0; i < points; ++i) {
    const DrawPoint p = CellPoint(corners[i].c, corners[i].r);
    AppendLogicalPoint(p.x, p.y);
    if (s && i < DC_MAX_LINE_POINTS) s->elementPoints[i] = p;
  }
  if (s) s->elementPointCount = points > 0 ? points : 0;
}

}  // namespace schemora
