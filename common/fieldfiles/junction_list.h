// The junction list unit of the current field ("JunctionList.Inf", unit 12): per mounting place a
// junction list and three search lists of connection chains and connection points, written by the
// analysis and read by the jumper, connection-point and connection-chain searches. Opening checks
// the signature and brings an older unit to the current one; the loaders read the lists of one
// place into module-wide buffers, converting superseded record layouts in memory.
#pragma once

#include <windows.h>

#include "common/fieldfiles/junction_list_records.h"

WIN32_BEGIN_DECLS

// -1 when unit 12 is open and usable; 0 when the file is missing and the create flag is not set
// (nothing shown); else 310 (message 310 shown with the show flag), the list-use flag cleared and
// the unit closed.
int OpenJunctionListFile(int create, int showMessage);
// Compacts unit 12 in place; with the reopen flag it is opened again read-write, without it (or
// when there is no memory) it is left closed.
void CompactJunctionList(int reopen);
// The junction list of the place at a 1-based index.
void LoadPlaceJunctionList(int placeIndex);
// The search lists of the module's current place: the chain list and its points from segment
// s + 2, the connection points from segment 1; the alternate flag reads levels 3 and 4 in place
// of 1 and 2.
void LoadJunctionChainList(int segment, int alternate);
void LoadJunctionChainPointList(int segment, int alternate);
void LoadJunctionPointList(int alternate);

WIN32_END_DECLS

namespace common {

// The loaded lists and the selection index of each search list in the search dialogs (-1: none).
struct JunctionListState {
  bool oldFile = false;  // the unit carries the "V6.0" signature: its lists read as empty
  JunctionList* junctions = nullptr;
  JunctionChainList* chains = nullptr;
  JunctionChainPointList* chainPoints = nullptr;
  JunctionPointList* points = nullptr;
  int chainSelection = -1;
  int chainPointSelection = -1;
  int pointSelection = -1;
};
JunctionListState& JunctionLists();
// Frees the loaded lists and clears the selections (a module's close: the lists live in the module,
// and the next load makes them anew).
void FreeJunctionLists();

}  // namespace common
