// Step 5 of the analysis: the mounting places list "Place.Inf" of the field: for every page one
// record per active place and panel its cells belong to, with the count of those cells and a mark
// for the page's own place (that of its cell at column 0, row 0); cells whose panel does not fit
// their place are reported (438, 439). The file is made over the pages and written after the last
// one (lists/flat_list_writer.h).
#pragma once

namespace analyra {

void ResetPlaceList(int pageCount);
void CollectPagePlaces(int page);
// Appends a record; a negative count is the page's own place, written as its absolute value with
// the own-place flag 1.
void WritePlaceRecord(int page, int placeIndex, int panel, int signedCount);
// Writes the list collected so far; false when it failed.
bool WritePlaceList();

}  // namespace analyra
