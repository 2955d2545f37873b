// A symbol's drawing put on the sheet: read from a symbol store into the paste store, then placed
// with its origin at a point, turned by an angle, on the write layer.
#pragma once

namespace drawmodule {

// The symbol's drawing of the unit as the paste store's records; false when it has none.
bool LoadSymbolPicture(int unit, int number);
// The paste store placed on the page with its origin at (x, y) turned by the angle, drawn on the
// screen too while the page run draws.
void PlaceSymbolPicture(double x, double y, double angle);

}  // namespace drawmodule
