// The facility builder's analysis pages ("call SchemoraFacility.Dll SchemoraMakeAnalysisPages"):
// pages 1 to 3 of field 1 with one case of each connection walk pass, and what the walk over
// them finds, as the analysis' testing call writes its dump: one line per point "index field
// page x y [bus-wire name]", one per connection "index kind first end", in list order.
//
//   page 1: a wire line (800005) from the junction (10, 20) to the page connection element
//           (30, 20), whose target is field 1, page 2, cell (3, 4); a grid run between the
//           terminals (10, 30) and (20, 30) through a cable mark (504) at (15, 30); a plain run
//           between the junctions (40, 30) and (50, 30).
//   page 2: a run from the junction (3, 4), where the page connection lands, to (9, 4); a two-cell
//           through terminal (10, 10) over (10, 11); a rail 30003 over the terminal ends (20, 40)
//           and (30, 40) of wire number A 3.
//   page 3: the bus wire "L1" (slot 0) in the three cells (60, 10) .. (60, 12) between two
//           junctions; device 9 with two optical jack parts at (20, 25) and (40, 25), each with
//           a connection point on the top and on the bottom edge of its frame in its column, the
//           second part's with a fibre code (which joins nothing).
#pragma once

namespace testsupport {

constexpr int kAnalysisPages = 3;
constexpr int kAnalysisPagePoints = 16;
constexpr int kAnalysisPageConnections = 9;

inline const char* const* AnalysisPageDump() {
  static const char* const lines[] = {
      "PotentialPointList 16",
      "PotentialConnectionList 9",
      "0 1 1 50 145",
      "1 1 1 150 145",
      "2 1 1 50 95",
      "3 1 1 100 95",
      "4 1 1 200 95",
      "5 1 1 250 95",
      "6 1 2 15 225",
      "7 1 2 45 225",
      "8 1 2 50 190",
      "9 1 2 50 195",
      "10 1 2 100 45",
      "11 1 2 150 45",
      "12 1 3 300 195 L1",
      "13 1 3 300 185 L1",
      "14 1 3 100 130",
      "15 1 3 100 110",
      "0 WIRE 0 1",
      "1 CORE 2 3",
      "2 BASE 4 5",
      "3 ARROW 1 6",
      "4 BASE 6 7",
      "5 TERMINAL 8 9",
      "6 RAIL 10 11",
      "7 BASE 12 13",
      "8 OPTICAL 14 15",
      nullptr,
  };
  return lines;
}

}  // namespace testsupport
