// The GOST cable list: a row per cable under the cable heads with its designation, type, both
// targets, the cores and cross-section, the number of connected cores and, for every connected
// core, the name of its potential from the project database ("{n}" in colour 2 where none is
// found), the markings wrapped over as many lines as they need.
#pragma once

#include <string>
#include <vector>

namespace chartix {

// The marking of a core of the loaded cable.
struct GostCoreMark {
  bool connected = false;
  bool notFound = false;
  std::string text;  // the potential's name (or what the lookup left) of a connected core
};
std::vector<GostCoreMark>& GostCoreMarks();

// The potentials of the loaded cable's connected cores (looked up in the current field; the
// lookup reports what it does not find).
void LookUpCoreMarks();
// The markings as written: "{n}" (1-based core) where nothing was found, "," after one whose next
// core is connected.
struct GostMarkItem {
  std::string text;
  bool notFound = false;
  int line = 0;
  double x = 0;  // from the marking column's left edge + 1
};
std::vector<GostMarkItem> LayoutCoreMarks();
// The units of the markings: 2 a line (2 for a cable without connected cores).
int CountCoreMarkLines();
// The units of the loaded cable's row: 4, and 2 more for every marking line after the second.
int GostCableRowUnits();
// The loaded cable as the row at the counter of the cable pass; the counter grows by its units.
void WriteGostCableRow(int number, const std::string& start, const std::string& end);

}  // namespace chartix
