// The page walk after the cable mark modify dialog wrote a cable with a new core order or with
// signs that all its marks show: every cable mark of the cable on every page of the field gets
// its new core number (the core records move with them), and the signs of all its marks are laid
// out again. It runs on the page worker behind "KabelErGeneralasBox". Once it renumbered a mark it
// finishes every page that holds a moved core and writes the cable with all its moved cores, so
// marks and core records always agree; a stop before that writes nothing.
#pragma once

#include <windows.h>

#include "common/fieldfiles/cable_records.h"

namespace schemora {

// Pages 1..512 of a plan can hold marks of the cable.
constexpr int kCoreWalkPages = 512;

// Opens the progress dialog with the worker (its place and show-pages option from the
// "CableWireSort" settings, written back after it closed); a beep while a page run is busy.
// Without a host window the walk runs in the caller.
void StartCoreRenumbering();
DWORD WINAPI CableCoreRenumberWorker(LPVOID);
// The walk itself (the worker's body, without the end of the run): the pages visited.
int CableCoreRenumberWalk();
// One loaded page: the marks of the work cable whose cores move get their new numbers and the
// moved cores are taken from savedCores; *changed = 1 when a mark changed. The marks renumbered.
int RenumberCoresOnPage(int* changed, const CableCoreRecord* savedCores);
// One loaded page: the marks of the cable take the sign visibility and their signs are laid out
// again.
void RefreshCableSignsOnPage(int field, int cable);

// What the last walk did, for the callers and the tests.
struct CoreWalkReport {
  int visited = 0;     // pages loaded
  int renumbered = 0;  // marks given a new core number
  int total = 0;       // the progress total
  bool stopped = false;  // stopped before its first renumbered mark: nothing written
  bool written = false;  // the cable was written
  bool wholePages = false;  // the pages were loaded and saved whole (else only their grids)
};
const CoreWalkReport& LastCoreWalk();
// 1 while the walk runs.
int CoreRenumberRunning();
// Called after each page the walk saved (the tests stop the run there); null for none.
void SetCoreWalkPageHook(void (*hook)(int page));

}  // namespace schemora
