// The live preview of the sign direction dialog "KabelSignDirBox": the picked cable mark drawn
// with the dialog's values (direction, cable, sequence, core, field, visibility) beside the wire
// stubs of its cell, in the dialog's example control.
#pragma once

#include <windows.h>

namespace schemora {

// Paints the preview into control 1616 of the dialog (not while a paint of it runs).
void DrawSignDirectionPreview(HWND dialog, int control);
// The host's example-paint callback: the stubs and the mark of the picked cell.
void PaintSignPreview();
// The wire directions of a cell as half-cell stubs from its centre (diagonals a quarter), and a
// place border through it when both neighbours along a line lie in a mounting place.
void DrawCellWireStubs(int column, int row);
// The direction the preview shows: the dialog's, or for 2 the picked cell's wire (down: along the
// row, 0; else 1).
int PreviewSignDirection();

}  // namespace schemora
