// A symbol's drawing in the paste store made one element before it is placed on a list page: a
// head record with the drawing's box, its corners and no symbol of a database, the records behind
// it, and the element's end record.
#pragma once

namespace listora {

// The records of the symbol's own parts lie on this layer of its drawing.
constexpr int kSymbolOwnPartsLayer = 2;

// Works on the paste store and leaves the sheet store selected. With dropLayer2 the records of
// layer 2 are left out of the element (and the head says so). The box is widened by the points of
// the lines, filled figures, arcs and ellipses (arcs and ellipses as their polylines); texts and
// symbols are moved into the element but leave the box, which stays at 1e10 / -1e10 without any
// such record. The mirror flags are 0 for the list writers. The host's answer to the element
// length check switched on again.
int BuildPasteElement(int mirrorFlags, bool dropLayer2);

}  // namespace listora
