// The reference marks of the emblem page: two guide lines across the visible window through the
// point where the title block is anchored, drawn by the host's redraw hook when the host's page
// frame asks for them.
#pragma once

#include <windows.h>

namespace stampel {

// The host's page frame asks for the marks: bit 0 of its byte 6.
bool EmblemReferenceMarksWanted();
// The anchor of the title block of a page kind: the sheet origin plus the page frame's corner of a
// first or a following page, plus 5. False without a page frame.
bool EmblemReferencePoint(int pageKind, double* x, double* y);
// The host's redraw hook slot's form of DrawEmblemReferenceMarks.
void EmblemReferenceMarksHook(HDC dc);

}  // namespace stampel

// Draws the two marks of the current page kind, each an 8-point polyline with an arrow head at
// both ends, first wide in a light grey (colour slot 31), then narrow in a dark grey (slot 30); the
// two host colours are put back afterwards.
void DrawEmblemReferenceMarks(void);
