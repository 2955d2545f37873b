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
//           junctions; the bus wire "N" (slot 1) in the junction cell (70, 12), wired to (60, 12)
//           by a wire line; a plain run between the junctions (40, 40) and (50, 40); device 9 with
//           two optical jack parts at (20, 25) and (40, 25), each with a connection point on the
//           top and on the bottom edge of its frame in its column, the second part's with a fibre
//           code (which joins nothing).
//   signs:  page 1: K1 at (12, 30) on the cable run, K2 at (45, 30), a sign without id at
//           (48, 30); page 2 on the run: K3 at (5, 4), "X9" at (7, 4), K1 again at (8, 4);
//           page 3: "L1" at (60, 11) on the bus wire, K4 at (45, 40), a missing potential at
//           (47, 40).
#pragma once

namespace testsupport {

// The potentials of the pages' signs in the project database.
constexpr int kAnalysisK1 = 9001;  // main group 1, sub-group "K" (100 .. 102), series "K"
constexpr int kAnalysisK2 = 9002;
constexpr int kAnalysisK3 = 9003;
constexpr int kAnalysisK4 = 9004;
constexpr int kAnalysisBusText = 9005;  // main group 4, "L1"
constexpr int kAnalysisOwnText = 9006;  // main group 4, "X9"
constexpr int kAnalysisMissing = 999;   // no row

constexpr int kAnalysisPages = 3;
constexpr int kAnalysisPagePoints = 19;
constexpr int kAnalysisPageConnections = 11;
constexpr int kAnalysisPageNets = 9;
constexpr int kAnalysisPageSigns = 8;

inline const char* const* AnalysisPageDump() {
  static const char* const lines[] = {
      "PotentialPointList 19",
      "PotentialConnectionList 11",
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
      "12 1 3 300 185 L1",
      "13 1 3 350 185 N",
      "14 1 3 300 195 L1",
      "15 1 3 200 45",
      "16 1 3 250 45",
      "17 1 3 100 130",
      "18 1 3 100 110",
      "0 WIRE 0 1",
      "1 CORE 2 3",
      "2 BASE 4 5",
      "3 ARROW 1 6",
      "4 BASE 6 7",
      "5 TERMINAL 8 9",
      "6 RAIL 10 11",
      "7 WIRE 12 13",
      "8 BASE 14 12",
      "9 BASE 15 16",
      "10 OPTICAL 17 18",
      nullptr,
  };
  return lines;
}

// The nets and signs the run's stages find on the pages, as the testing call writes them after
// the lists: one line per net "index name signs state", one per sign "index potential-id net text
// flags". "L1" and "N" meet over the wire line of page 3 (reported, both kept); the K potentials
// number 100, 101 and 102 on their nets and the fourth fails with K102 (flags 8 and 4); the sign
// of page 2 of the first K potential is reported and left out; the sign without id is "???", the
// one whose potential is missing "-Not found-" (all flag bits); the signs that differ from their
// nets' names carry flag 8 ("X9", "???", "-Not found-").
inline const char* const* AnalysisNetDump() {
  static const char* const lines[] = {
      "EqualNetList 9",
      "PotentialSignList 8",
      "0 L1 1 0",
      "1 N 0 0",
      "2 K102 2 0",
      "3 K100 1 0",
      "4 K101 2 0",
      "5  0 0",
      "6  0 0",
      "7 K102 2 0",
      "8  0 0",
      "0 9001 4 K100 5",
      "1 9002 5 K101 5",
      "2 0 5 ??? 8",
      "3 9003 3 K102 5",
      "4 9006 3 X9 9",
      "5 9005 1 L1 1",
      "6 9004 8 K102 13",
      "7 -1 8 -Not found- -1",
      nullptr,
  };
  return lines;
}

}  // namespace testsupport
