// The logical page store: the grid of every circuit page lives in the field store of the current
// field, one element per page on level 4 (element = page number), one plane per segment, in the
// layout of records/logical_grid.h. Pages with an older tag, and pages stored before tags
// existed, are upgraded in place when they are loaded; a newer tag makes the field store
// read-only for the rest of the module's run.
#pragma once

#include <stdint.h>

#include "records/logical_grid.h"

namespace sheet {

// Results of the store: -1 done (also when there was nothing to save), 2 failed.
constexpr int kStoreDone = -1;
constexpr int kStoreFailed = 2;

// Writes the current planes as the page's element when the page is marked changed.
int SaveLogicalPage(int page);
// Reads the page's element into the current planes and upgrades an older layout. A failed read
// leaves the planes empty (ClearLogicalPlanes) and returns 2.
int LoadLogicalPage(int page);
// Empties the planes to an empty circuit page: every cell keeps the place and panel of the page
// loaded before, cell (2, 2) holds the place sign; the page is marked unchanged.
void ClearLogicalPlanes();

// True when the planes need the fifth segment: a connection-point cell with terminal text (a
// non-zero first byte) or a potential-sign cell with a potential id (a non-zero word).
bool NeedsTermSegment();

// The planes an upgrade step changed.
enum ChangedPlanes : unsigned {
  kChangedWire = 1,
  kChangedKieg = 2,
  kChangedLeir = 4,
  kChangedHalo = 8,
};

// The in-place upgrades of older layouts (each walks all 4000 cells row by row and returns the
// set of planes it changed) and the wire-slot repacking they share.
unsigned UpgradeLogicalPageUntagged();
unsigned UpgradeLogicalPageV800();
unsigned UpgradeLogicalPageV824();
unsigned UpgradeLogicalPageV841();
uint32_t RepackCellWireWord(uint32_t word);

// Where a stored tag stands on the ladder.
enum class PageTag { Current, Newer, V841, V824, V800, Untagged };
PageTag ClassifyPageTag(const char* name);

}  // namespace sheet
