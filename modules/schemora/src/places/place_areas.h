// The mounting-place keys of a sheet's cells and the outlines of their areas, worked on the
// sheet's LOG_Halo plane (80 x 50 cells, index row * 80 + column): bits 2-9 the place, bits 10-15
// the panel, bit 1 the area outline flag. A cell's key is place * 100 + panel; the page default is
// the key of cell (0, 0).
#pragma once

#include <stdint.h>

namespace schemora {

constexpr int kAreaColumns = 80;
constexpr int kAreaRows = 50;

// The place of a halo word: 0 or a place above the record count reads as 1.
int HaloPlace(uint32_t halo, int placeCount);
int HaloPanel(uint32_t halo);
int HaloKey(uint32_t halo, int placeCount);

// The cell's place and panel set; with mode 1 the outline flag is set when the new key differs
// from the default key, else (mode 0) cleared. A mode below 0 leaves the cell.
void SetHaloPlace(uint32_t& halo, int defaultKey, int place, int panel, int mode);

// Slivers of one or two cells between other keys go back to the page default, interior cells
// whose eight neighbours share their key lose the outline, and with `edges` the cells of the sheet's
// border rows and columns outside the default area get it.
void RefreshPlaceBordersInPlane(uint32_t* halo, int placeCount, bool edges);

// A place area's cells: columns c..n, rows d..e.
struct PlaceRectangle {
  int c = 0, d = 0, n = 0, e = 0;
};
// The two corner cells ordered; a rectangle from cell (0, 0) starts at column 1, so that the cell
// that holds the page default keeps it.
PlaceRectangle OrderPlaceRectangle(int column0, int row0, int column1, int row1);

// Writes place P, panel N over the rectangle. Mode 1 takes over the cells of other places (their
// areas trimmed along the rectangle), mode 2 leaves them. The outlines are refreshed after.
void WritePlaceRectangle(uint32_t* halo, int placeCount, int place, int panel, int mode, const PlaceRectangle& area);

// The place identifier mark of a cell: cell code 508 in LOG_Leir (the word masked with 0x1FE
// equals 0x1FC) with LOG_Halo bit 0 set.
bool IsPlaceIdentifierMark(uint32_t leir);
// Puts the mark into an empty cell's words: rotation cleared, bit 0 set, code 508.
void SetPlaceIdentifierMarkBits(uint32_t& halo, uint32_t& leir);
// Takes it out again: LOG_Halo bit 0 and LOG_Leir bits 1-8 cleared.
void ClearPlaceIdentifierMarkBits(uint32_t& halo, uint32_t& leir);
// Turns the mark: rotation 0 becomes 1, anything else 0.
void TurnPlaceIdentifierMark(uint32_t& halo);

}  // namespace schemora
