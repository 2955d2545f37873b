// The designation of the circuit sheet's logical elements (see designation.h).
#include "elementtool/designation.h"

#include <drawcore.h>

#include "buswires/bus_wire_runs.h"
#include "common/base/small_routines.h"
#include "elementtool/designation_walkers.h"
#include "elementtool/element_kinds.h"
#include "elementtool/request_callback.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_trace.h"
#include "pageconnect/connect_texts.h"
#include "pageconnect/page_connect_element.h"
#include "potentials/potential_context.h"
#include "potentials/potential_signs.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Turns a logical element, given as a kind and a packed cell position, into handles on the sheet.
// One path registers the handles, one redraws the element and marks them, and one sets the
// reference point from the host's current point; the window selection finds elements cell by cell
// and feeds the registering path. Registering and drawing share the same geometry helpers, so a
// handle keeps its position and index in both. A change to the handles of a kind therefore has to
// be made in both switches.
constexpr int kMode = 3;  // with the host's current draw mask
constexpr int kTerminalTextType = 32001;
// Lies above the indexes 0 to 7 that a symbol's handles can use.
constexpr int kPartnerHandle = 10;

DrawPoint CellPoint(int c, int r) {
  DrawPoint p{};
  PageGridCellToPoint(c, r, &p.x, &p.y);
  return p;
}

// The symbol of a kind 105 or 107 element whose anchor is the cell, with its part number matching
// the kind; the seven further handles of a box symbol.
struct SymbolHandles {
  // False when no symbol was found or its part number does not fit the kind. A valid result holds
  // either 1 handle, the origin, or 8.
  bool valid = false;
  int count = 0;
  DrawPoint points[8];
};

SymbolHandles SymbolHandlesOf(int kind, int c, int r) {
  SymbolHandles h;
  int oc = 0, orow = 0, box = 0, device = 0, part = 0;
  if (FindSymbolCellArea(c, r, &oc, &orow, &box, &device, &part, 0) != 0) return h;
  // The plain symbol kind needs part number 0 and the device symbol kind a part number other than
  // 0; either mismatch returns no handles.
  if ((kind == kKindSymbol) != (part == 0)) return h;
  h.valid = true;
  const DrawPoint o = CellPoint(oc, orow);
  h.points[h.count++] = o;
  // The box bit is read at the symbol's origin, not at the cell asked for, which may be another
  // cell of the same symbol.
  if (!(LeirOf(oc, orow) & kLeirBox)) return h;
  int left = oc, bottom = orow, right = oc, top = orow;
  // A failed extent lookup still returns a valid symbol, with its origin as the only handle.
  if (GetSymbolCellExtent(device, part, oc, orow, &left, &bottom, &right, &top) != 0) return h;
  // O the origin (first column, first row), F the opposite corner (last column, last row).
  const DrawPoint f = CellPoint(right, top);
  const DrawPoint m{(o.x + f.x) / 2, (o.y + f.y) / 2};
  // The order fixes the indexes 1 to 7: three corners, then the side middles. With O at (0,0) and
  // F at (40,20), the middle is (20,10) and handles 4 to 7 are (0,10), (40,10), (20,20) and
  // (20,0).
  const DrawPoint more[7] = {CellPoint(left, top), f, CellPoint(right, bottom), {o.x, m.y},
                             {f.x, m.y},           {m.x, f.y}, {m.x, o.y}};
  for (const DrawPoint& p : more) h.points[h.count++] = p;
  return h;
}

struct RunExtent {
  int firstColumn, lastColumn, firstRow, lastRow;
};
RunExtent RunOf(int c, int r) {
  // Starts as the single cell, which remains the run wherever the lookup writes nothing.
  RunExtent e{c, c, r, r};
  GetBusWireRunExtent(c, r, &e.firstColumn, &e.lastColumn, &e.firstRow, &e.lastRow);
  return e;
}

// The far end of the wire through the cell and the direction that walks back from it.
bool WireFarEnd(int* c, int* r, int* back) {
  // No valid direction means that no wire leaves the cell, and the position is then left
  // unchanged.
  const int d = sheet::GetNextWireDirection(*c, *r, 16);
  if (!sheet::IsWireDirection(d)) return false;
  *back = -sheet::FollowWireToEnd(c, r, d);
  // The cell has already been moved to the far end by now, even when the result is false. The
  // direction is negated because the walk arrived along it and the trace has to go back.
  return sheet::IsWireDirection(*back);
}

void AddHandle(const DrawPoint& p, int index) { DesignationPointListaAdd(p.x, p.y, index); }
// Index 0, the element's main handle, has a mark of its own; the others, the partner's 10
// included, share the second one.
void DrawHandle(const DrawPoint& p, int index) { DrawDesignationPoint(p.x, p.y, index == 0 ? 0 : 1, 0); }

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void AddElementDesignationPoints(int kind, int value) {
  int c = 0, r = 0;
  UnpackCellPosition(value, &c, &r);
  const DrawPoint p = CellPoint(c, r);
  switch (kind) {
    case kKindPlaceMark:
    case kKindPageConnection:
    case kKindCableMark:
    case kKindBusWireName:
    case kKindFieldCableMark: AddHandle(p, 0); return;
    case kKindPotentialSign:
      // Without the potential model the sign has no handle; the reference, drawing and window
      // paths make the same test.
      if (PotencialModelInUse()) AddHandle(p, 0);
      return;
    case kKindConnectPoint: {
      AddHandle(p, 0);
      int pc = c, pr = r;
      // Both cells of a pair get a handle, while the element itself stays a single entry under
      // this cell.
      if (sheet::GetCellPairPartner(c, r, &pc, &pr)) AddHandle(CellPoint(pc, pr), kPartnerHandle);
      return;
    }
    case kKindSymbol:
    case kKindDeviceSymbol: {
      const SymbolHandles h = SymbolHandlesOf(kind, c, r);
      for (int i = 0; i < h.count; ++i) AddHandle(h.points[i], i);
      return;
    }
    case kKindBusWireRun: {
      const RunExtent e = RunOf(c, r);
      // Handle 0 is the given cell, which may lie anywhere on the run; 1 and 2 are the run's ends.
      // When the given cell is the first one, handles 0 and 1 coincide.
      AddHandle(p, 0);
      AddHandle(CellPoint(e.firstColumn, e.firstRow), 1);
      AddHandle(CellPoint(e.lastColumn, e.lastRow), 2);
      return;
    }
    case kKindWire: {
      int back = 0;
      // The trace starts at the far end, since the helper has replaced c and r. Mode 0 and a
      // second argument of 0 are used here, against the draw mode and 1 when drawing.
      if (WireFarEnd(&c, &r, &back)) TraceWireDesignationPoints(0, 0, c, r, back, 1);
      return;
    }
    default: return;
  }
}

void SetElementDesignationReference(int kind) {
  const ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  // The position comes from the host's current point, not from a stored element, so that point
  // must be set before the call.
  const DrawPoint at = host->drawing_settings->currentPoint;
  int c = 0, r = 0;
  PointToPageGridCell(at.x, at.y, &c, &r);
  switch (kind) {
    case kKindSymbol:
    case kKindDeviceSymbol: {
      const SymbolHandles h = SymbolHandlesOf(kind, c, r);
      // The reference goes to the symbol's origin, which can differ from the cell under the
      // current point. Without a fitting symbol the former reference stays.
      if (h.valid) SetDesignationReference(h.points[0].x, h.points[0].y, 0);
      return;
    }
    case kKindWire: {
      const DrawPoint p = CellPoint(c, r);
      // A wire is given index -1 here, where the other kinds that set a reference use 0.
      SetDesignationReference(p.x, p.y, -1);
      return;
    }
    case kKindBoxSymbol:
    // These kinds leave the existing reference as it is.
    case kKindPlaceAreaCell: return;
    case kKindPotentialSign:
      if (!PotencialModelInUse()) return;
      [[fallthrough]];
    default: {
      const DrawPoint p = CellPoint(c, r);
      SetDesignationReference(p.x, p.y, 0);
      return;
    }
  }
}

void DrawElementDesignation(int kind, int value) {
  int c = 0, r = 0;
  UnpackCellPosition(value, &c, &r);
  // The drawing calls below read the cell's data, so a position outside the grid is dropped before
  // any of them.
  if (!sheet::OnGrid(c, r)) return;
  const DrawPoint p = CellPoint(c, r);
  // The row's offset in the linear cell numbering, which several drawing routines take along with
  // or in place of the row: row 2 gives twice kGridColumns.
  const int rowTimes80 = r * kGridColumns;
  switch (kind) {
    case kKindPlaceMark:
      DrawCellPlaceSign(kMode, c, rowTimes80, r);
      DrawHandle(p, 0);
      return;
    case kKindPageConnection: {
      char first[kConnectTextBytes] = {}, second[kConnectTextBytes] = {};
      DrawPageConnectWithTexts(c, r, first, second, 1);
      DrawHandle(p, 0);
      return;
    }
    case kKindCableMark:
    case kKindFieldCableMark:
      DrawCellCableMark(kMode, rowTimes80, c, r, kind == kKindCableMark ? 1 : 0);
      DrawHandle(p, 0);
      return;
    case kKindConnectPoint: {
      RedrawCellAndPartner(kMode, c, r);
      DrawHandle(p, 0);
      int pc = c, pr = r;
      if (sheet::GetCellPairPartner(c, r, &pc, &pr)) DrawHandle(CellPoint(pc, pr), kPartnerHandle);
      // The text records come after the symbol and both handles, so they are drawn over them.
      RedrawCellTextRecords(c, r, kTerminalTextType, kMode);
      return;
    }
    case kKindSymbol:
    case kKindDeviceSymbol: {
      const SymbolHandles h = SymbolHandlesOf(kind, c, r);
      // An element that no longer matches its kind is neither redrawn nor marked.
      if (!h.valid) return;
      RedrawCellSymbol(kMode, c, r);
      for (int i = 0; i < h.count; ++i) DrawHandle(h.points[i], i);
      return;
    }
    case kKindBusWireRun: {
      const RunExtent e = RunOf(c, r);
      DrawBusWireRun(kMode, e.firstColumn, e.lastColumn, e.firstRow, e.lastRow);
      DrawHandle(p, 0);
      DrawHandle(CellPoint(e.firstColumn, e.firstRow), 1);
      DrawHandle(CellPoint(e.lastColumn, e.lastRow), 2);
      return;
    }
    case kKindBusWireName:
      DrawCellBusWireName(kMode, c, rowTimes80, r);
      DrawHandle(p, 0);
      return;
    case kKindWire: {
      int back = 0;
      if (WireFarEnd(&c, &r, &back)) TraceWireDesignationPoints(kMode, 1, c, r, back, 1);
      return;
    }
    case kKindPlaceAreaCell: TracePlaceAreaOutline(kMode, c, r, 1); return;
    case kKindPotentialSign:
      if (!PotencialModelInUse()) return;
      DrawCellPotencialSign(kMode, c, r);
      DrawHandle(p, 0);
      return;
    default: return;
  }
}

// The window's cells column by column; each element is taken once, at its anchor, and only when
// the anchor lies inside the window.
void DesignateElementsInWindow() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  const DrawingSettingsBlock* s = host->drawing_settings;
  // The first input point and the current point are opposite corners of the window, in either
  // order.
  const DrawPoint a = s->inputPoints[0], b = s->currentPoint;
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  PointToPageGridCell(a.x, a.y, &c1, &r1);
  PointToPageGridCell(b.x, b.y, &c2, &r2);
  // Sorting the corners lets the window be drawn in any direction: columns 9 and 4 give the range
  // 4 to 9. Both ends are included.
  const int firstColumn = c1 < c2 ? c1 : c2, lastColumn = c1 < c2 ? c2 : c1;
  const int firstRow = r1 < r2 ? r1 : r2, lastRow = r1 < r2 ? r2 : r1;
  const bool potentials = PotencialModelInUse();
  auto inside = [&](int32_t anchor) {
    int ac = 0, ar = 0;
    UnpackCellPosition(anchor, &ac, &ar);
    return InRange(ac, firstColumn, lastColumn) && InRange(ar, firstRow, lastRow);
  };
  auto add = [](int kind, int32_t anchor) {
    // Handles are added only if the list accepts the element; a refused entry must not leave
    // handles without an element.
    if (DesignationElemListaAdd(kind, anchor, 0)) AddElementDesignationPoints(kind, anchor);
  };
  for (int c = firstColumn; c <= lastColumn; ++c)
    for (int r = firstRow; r <= lastRow; ++r) {
      const LogicalElement e = GetLogicalElementAtCell(c, r, b.x, b.y);
      // Only kinds 101 to 113 go on to the switch.
      if (e.kind <= 100 || e.kind >= 114) continue;
      switch (e.kind) {
        case kKindPotentialSign:
          if (!potentials) break;
          [[fallthrough]];
        case kKindPlaceMark:
        case kKindPageConnection:
        case kKindCableMark:
        case kKindSymbol:
        case kKindDeviceSymbol:
        case kKindFieldCableMark:
          if (inside(e.anchor)) add(e.kind, e.anchor);
          break;
        case kKindConnectPoint:
          // A pair cell without the first-half mark is passed over, so the pair is offered by its
          // other half alone.
          if (sheet::IsCellPairSecond(c, r) && !sheet::IsCellPairFirst(c, r)) break;
          if (inside(e.anchor)) add(e.kind, e.anchor);
          break;
        case kKindBusWireName:
        case kKindBusWireRun: {
          // A cell with a name can give two elements: the name, when its anchor is inside, and
          // then the run the cell belongs to.
          if (e.kind == kKindBusWireName && inside(e.anchor)) add(kKindBusWireName, e.anchor);
          const RunExtent run = RunOf(c, r);
          // The anchor is the run's first cell and not the cell being visited, so every cell of
          // one run yields the same value.
          const int32_t anchor = PackCellPosition(run.firstColumn, run.firstRow);
          if ((run.firstColumn == c && run.lastColumn <= lastColumn) || (run.firstRow == r && run.lastRow <= lastRow))
            add(kKindBusWireRun, anchor);
          break;
        }
        default: break;  // box symbols, wires and empty place cells are not taken by a window
      }
    }
}

}  // namespace schemora
