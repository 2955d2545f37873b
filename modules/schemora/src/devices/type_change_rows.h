// The colours and marks of a type-change comparison row: the state colours of the old (left) and
// new (right) halves, the colours of the match and back-match arrows by match kind, and the red
// block arrow of an old part whose symbol occurs in more than one new part.
#pragma once

#include <windows.h>

namespace schemora {

// What decides a row's colours.
struct TypeChangeRowState {
  bool placeholder = false;   // the list's placeholder item (32000)
  bool selected = false;
  bool focused = false;
  bool redirect = false;      // drawn in the redirect dialog
  bool redirectRow = false;   // ... and this row is the old part being redirected
  bool currentPart = false;   // the device dialog's current part (comparison only)
  bool oldHasSymbol = false;
  bool oldPlaced = false;
  bool oldHasTarget = false;
  bool newHasSymbol = false;
  bool newHasOld = false;           // the new part already holds an old part
  bool newOldIsRedirectRow = false; // ... the one being redirected
  bool newCompatible = false;       // the new part may take the redirect row's old part
};

struct TypeChangeRowColours {
  COLORREF left = 0, text = 0, right = 0, rightText = 0;
};
// `window` is the list's window colour.
TypeChangeRowColours TypeChangeRowColoursFor(const TypeChangeRowState& s, COLORREF window);

// The match arrow of an old part by its match kind (0 same symbol, 1 same frame, 2 same layout,
// 16 or more after a turn); faded for the other rows of the redirect dialog.
COLORREF MatchLineColour(int kind, bool faded);
// The back-match arrow of a new part by its frame's match-kind byte.
COLORREF BackMatchColour(int kind, bool compatibleWithRedirectRow);

// The right-pointing block arrow filling the rectangle: its nine corners, and the arrow filled
// with pen and brush in the colour.
void MatchArrowPolygon(int left, int top, int right, int bottom, POINT (&points)[9]);
void DrawMatchArrowPolygon(HDC dc, int left, int top, int right, int bottom, COLORREF colour);

}  // namespace schemora
