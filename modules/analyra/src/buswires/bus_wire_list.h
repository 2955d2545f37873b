// Step 6 of the analysis: the field's bus-wire list "BusWire.Inf". For every run of bus-wire
// cells of every page (horizontal, then vertical) it records what hangs on the run: the cable
// marks, the terminals of another place or panel and the field connections reached from the
// connection points on the run. The file is made in memory page by page and written beside the old
// one and renamed over it after the last page: a stopped step leaves the old file.
#pragma once

#include <string>

#include "libs/fieldlists/flat_list_records.h"

namespace analyra {

// The run's bounds as written: horizontal from column1 to the end column column2 in row1 (= row2),
// vertical from row1 to the end row row2 in column1 (= column2).
struct BusWireRunBounds {
  int page = 0, placeIndex = 0, panel = 0, busWire = 0;
  int column1 = 0, column2 = 0, row1 = 0, row2 = 0;
};

// The list made anew for a run of pageCount pages (written at once when there are none).
void ResetBusWireList(int pageCount);
void CollectPageBusWires(int page);
void CollectHorizontalBusRun(const BusWireRunBounds& run);
void CollectVerticalBusRun(const BusWireRunBounds& run);
// One wire result of a tap: a run record and its connection record, or nothing. `pairFlag` is -1
// until the run's first pair is written, then 2.
void WriteBusWireConnection(int result, int* pairFlag, const BusWireRunBounds& run, int b, const char* text, int c);
// Writes the list collected so far (also called after the last page); false when it failed.
bool WriteBusWireList();
// The list's bytes collected so far.
const std::string& BusWireListBytes();

}  // namespace analyra
