// Large generated fields for the connection walk's benchmark and its equality test: page n of a
// field of N circuit pages, laid straight into the current grid planes (sheet::Planes()) and the
// current Drawcore store, not through the user interface. Deterministic: the same page every time.
//
// A page holds 8 chains of 10 junctions joined by grid runs (every third through a cable mark),
// 16 wire lines between pairs of junctions, 12 through terminals, a rail over 15 terminal ends of
// its number, 4 vertical bus-wire runs (the field's bus wires 0..3, one net each over all pages)
// and 2 page connections to the next page (the last page's to page 1): about 170 points and 120
// connections a page. A page connection holds a target page of 9 bits: the one to page 512 holds
// none, and in a field of two pages the two pages' connections are the same pairs.
#pragma once

struct BusWireTable;

namespace testsupport {

constexpr int kGeneratedConnectionsPerPage = 120;

// Empties the planes and the store and lays page `page` (1-based) of a field of `pages` pages.
void GenerateAnalysisPage(int page, int pages);
// The names of the generated bus wires ("L1" .. "L4" for bus wires 0 .. 3) into the table.
void NameGeneratedBusWires(BusWireTable* table);

}  // namespace testsupport
