// The walks behind the designation of a wire and of an empty mounting-place cell: the wire from
// one of its cells through its runs and bends to its end, the marks met on it, and the outline of
// the region of cells of one mounting place and panel. They fill the module's current logical
// polyline, which the element tool's point list shows.
#pragma once

#include <drawcore.h>

namespace schemora {

constexpr int kLogicalPolylinePoints = DC_LOGICAL_POLYLINE_POINTS;

// The current logical polyline of the host's drawing-size block (a count, then 64 X and 64 Y
// values, page units); a block of the module's own while no host record is attached.
int LogicalPointCount();
DrawPoint LogicalPoint(int index);
void ClearLogicalPolyline();
// Appends the point while the polyline has room: false when it was full.
bool AppendLogicalPoint(double x, double y);

// The last cable mark a wire walk met: kind 0 none, 1 cable mark, 2 field cable mark.
struct LastCableMarkMet {
  int kind = 0;
  int column = 0, row = 0;
};
LastCableMarkMet& LastCableMark();

// Walks the wire from the cell in the direction. designate 0: the polyline only; designate 1 with
// box 0: every point also into the host's designation point list (index 0 the start, then 1, 2
// ... for the bends); designate 1 with box non-zero: the drawing mode (the marks met redrawn, the
// segments drawn, the points drawn as designation points). A wire of more than 64 points keeps its
// first 64 in the polyline; the later ones are still walked, drawn and indexed.
void TraceWireDesignationPoints(int mode, int box, int column, int row, int direction, int designate);
// One cell met on a wire: a cable mark, field cable mark or bus-wire label is redrawn and gets its
// designation point (drawn, or added with index 258, 259, 260); a page connection is redrawn with
// its texts. draw non-zero: the drawing mode.
void DesignateWireCellElement(int mode, int draw, int column, int row);
// The outline of the mounting-place region of the cell: its corners (at most 63) into the
// polyline and the host's polyline buffer (count = corners - 1), drawn with draw non-zero. Nothing
// for a cell outside a place area.
void TracePlaceAreaOutline(int mode, int column, int row, int draw);

}  // namespace schemora
