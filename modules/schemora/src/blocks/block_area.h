// The grid work the block commands share on a marked area of the current planes: keeping the
// area, redrawing the wire runs that cross its edges, joining bus wires cut at its border,
// stretching it by whole columns or rows, and the cell tests of the area commands.
//
// Edge masks of one cell's runs: 1 top edge, 8 bottom edge, 128 left edge, 2 right edge, 16 every
// run of the cell. A stretch direction is 1 vertical (rows) or 2 horizontal (columns).
#pragma once

namespace schemora {

constexpr int kEdgeTop = 1, kEdgeRight = 2, kEdgeBottom = 8, kEdgeInside = 16, kEdgeLeft = 128;
constexpr int kStretchVertical = 1, kStretchHorizontal = 2;

// Releases the block buffers, stores the area as the block selection of the current block mode
// (place 1, panel 0) and captures it; with a window the selection's page is the current page and
// the window is redrawn, without one a stretch selection gets page -2.
void SetBlockAreaState(int redraw, int left, int top, int right, int bottom);
// The area's frame in the drawing mode when the selection lies on the current page.
void RedrawBlockAreaMarker(int mode);
// The runs leaving the area across its edges (no top edge on row 0, no bottom edge on row 49, no
// left edge on column 0, no right edge on column 79); with the inside flag every run inside too.
void RedrawAreaBorderWires(int inside, int mode, int left, int top, int right, int bottom, int direction);
// The runs of one cell that the edge mask selects (a stretch direction leaves its own runs out);
// 1 when one was drawn.
int RedrawCellBorderWires(int mode, int column, int row, int mask, int direction);
void JoinBusWiresAtAreaBorder(int left, int bottom, int right, int top);
void StretchAreaCells(int direction, int newLeft, int newBottom, int newRight, int newTop, int oldLeft, int oldTop,
                      int oldRight, int oldBottom);
int IsCellBlockedForArea(int column, int row);
int AreCellsSameElement(int column1, int row1, int column2, int row2);
int GetCellStretchWire(int direction, int column, int row);
// Recomputes the cell's place-border flag from its neighbours and writes place and panel back
// through the place writer; the flag written.
int UpdateCellPlaceBorder(int key, int column, int row);

}  // namespace schemora
