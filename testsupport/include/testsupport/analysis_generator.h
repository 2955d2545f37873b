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
struct MountingPlaceRecord;

namespace testsupport {

constexpr int kGeneratedConnectionsPerPage = 120;

// Empties the planes and the store and lays page `page` (1-based) of a field of `pages` pages.
void GenerateAnalysisPage(int page, int pages);
// The names of the generated bus wires ("L1" .. "L4" for bus wires 0 .. 3) into the table.
void NameGeneratedBusWires(BusWireTable* table);

}  // namespace testsupport

// The field around generated pages for a whole analysis run (a large realistic field scaled per
// page): its mounting places, the first `panelledPlaces` of them panelled with kGeneratedPanels
// panels each; 7.5 devices a page (8 on odd pages, 7 on even ones), each one symbol part of four
// connections wired to the next device's; 30 strip terminals a page in two strips taking turns; a
// screw connection point on bus wire 0 with a wire to a junction point.
//
// The left half of page p (columns 0..39) lies in place (p - 1) % places + 1, the right half in
// the place half the places on; in a panelled place row r lies in panel 1 + (r / 7) % 8.
namespace testsupport {

constexpr int kGeneratedPanels = 8;
constexpr int kGeneratedDeviceConnections = 4;

struct GeneratedFieldShape {
  int pages = 64;
  int places = 150;
  int panelledPlaces = 30;
};

// The devices of a page and the number of its first one (device numbers run on over the pages).
int GeneratedDevicesOnPage(int page);
int FirstGeneratedDevice(int page);
// The place and panel of a cell of page `page`.
int GeneratedCellPlace(const GeneratedFieldShape& shape, int page, int column);
int GeneratedCellPanel(const GeneratedFieldShape& shape, int place, int row);

// Fills shape.places records: numbered 1.. in field `field`, planned, each with its list element
// (the first 127), the panelled ones of kind 2 with their panels named "P1" .. "P8", every other
// rail with its default name of a rail not in use ("./I" ..).
void GenerateAnalysisPlaces(const GeneratedFieldShape& shape, int field, MountingPlaceRecord* places);
// Writes every device of the field's pages into the plan unit `unit` (open), with the designation
// code groups that the device steps walk. False when a write failed.
bool WriteGeneratedDevices(const GeneratedFieldShape& shape, int unit);
// GenerateAnalysisPage, then the places, devices, terminals and the screw point of the page.
void GenerateAnalysisRunPage(int page, const GeneratedFieldShape& shape);

}  // namespace testsupport
