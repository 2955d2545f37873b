// The rows of the symbol-parts sub-dialog: one owner-drawn row of 114 pixels per symbol part of the
// current device with its terminals, labelled values (symbol, frame, page and grid cell), a small
// drawing of the part's symbol, the terminals' function texts and, for a device with optical
// parts, the fibre, port and connector data.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kSymbolPartRowHeight = 114;
constexpr int kSymbolPartRowLine = 14;
// At most this many terminals of a part are listed in its row.
constexpr int kSymbolPartRowTerminals = 8;

// The row's colours by its state and part, in the order of the tests.
struct SymbolPartRowColours {
  COLORREF fill, text, preview;
};
SymbolPartRowColours SymbolPartRowColoursFor(bool selected, bool focused, bool placed, bool current);

// Set while a part's preview is being drawn (the sub-dialog's close puts the drawing target back
// when it is destroyed in the middle of one).
bool& SymbolPreviewDrawing();

// WM_DRAWITEM of the symbol-parts list: nothing unless the request is for a list view with the
// descriptor's control id. The part is the request's item index.
void DrawSymbolPartRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc);
// Draws the paste store's drawing into the rectangle on the background colour: a drawing strictly
// inside the square (-15, -15)..(15, 15) in that square, a larger one fitted to its extent.
void DrawSymbolPartPreview(HDC dc, COLORREF background, const RECT& rect);

}  // namespace schemora
