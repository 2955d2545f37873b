// Resizing a placed box by one side: the new rectangle for the dragged side and the cursor cell,
// and what happens to the box part's terminal points (they keep their sheet places where their
// side stays; points on a lost strip fall off).
#pragma once

#include <drawcore.h>

#include "box_device_geometry.h"

namespace schemora {

enum BoxSide { kSideInside = 0, kSideLeft = 1, kSideRight = 2, kSideTop = 3, kSideBottom = 4, kSideNone = 255 };

// The rectangle after dragging the side to the cursor cell: the opposite side stays, at least
// two column steps and three rows stay.
BoxCells ApplyDraggedBoxSide(int side, const BoxCells& box, int column, int row);

// The terminal points of the owner (box part number, 1 for an untyped box) that would fall off
// when the box changes from `before` to `after` by its side; the count.
int CountPointsLostByResize(int side, const BoxCells& before, const BoxCells& after, int owner);
// Moves the owner's points for the new rectangle and takes the lost ones off (owner, x, y 0).
void MovePointsForResize(int side, const BoxCells& before, const BoxCells& after, int owner);

// The wire work of a resize, defined by the wire engine (wires/box_wire_lines.cpp).
// The drawn wire lines lying wholly inside the rectangle erased and deleted: their count.
int DeleteWireLineRecordsInArea(double x1, double y1, double x2, double y2);
// The drawn wire lines with an end on a cell of the rectangle of cells: that end moved by
// (dx, dy) and the line written again.
void StretchWireEndsAtCells(int firstColumn, int lastColumn, int topRow, int bottomRow, double dx, double dy);
// The wires that met the old border of a shrunk box continued through its freed strip to the
// new border, and the drawn lines that ended there stretched to it. Side codes: 1 the top moved
// down, -1 the bottom moved up, 2 the left side moved right, -2 the right side moved left.
void ExtendWiresIntoFreedCells(int firstColumn, int bottomRow, int lastColumn, int topRow, int sideCode);

}  // namespace schemora

namespace schemora {

// Command 13032: the side picked on a placed box, dragged, and the box applied at its new size.
void StartResizeBoxCommand();

}  // namespace schemora

WIN32_BEGIN_DECLS
// The side under the cursor while picking; the dragged rectangle; the pick and the apply steps.
WIN32_API void BoxSideCursorRubber(int flags);
WIN32_API void BoxResizeRubber(int flags);
WIN32_API void ResizeBoxPickStep(void);
WIN32_API void ResizeBoxStep(void);
WIN32_END_DECLS
