// The page loads and saves of an analysis run: the framework's page store and the sheet's
// logical grid store, through one table so that tests can count what a run loads and saves.
#pragma once

namespace analyra {

struct PageHost {
  int (*loadPlanPage)(int page);         // the page in full (drawing and grid)
  int (*loadLogicalPage)(int page);      // the grid alone
  int (*saveCurrentPlanPage)(int page);  // the page in full
  int (*saveLogicalPage)(int page);      // the grid alone
};

// The table in use (the framework's and the sheet's stores unless a test put its own).
PageHost& Pages();
// The framework's and the sheet's stores.
PageHost HostPages();

}  // namespace analyra
