// The cable tables on the cable-table sheets (plan kind 4, layer 3): every cable of the cable files
// of the field's used mounting places as a row of 12 mm, with its number, designation, the target
// texts of both ends, one core line every 6 mm with the page and zone of the core's connection, a
// continuation row after 48 cores, the construction-state fill and mark, the comment and the type.
#pragma once

namespace chartix {

constexpr int kCableRowsPerTable = 20;
constexpr int kCableCoresPerRow = 48;
constexpr double kCableRowHeight = 12.0;
constexpr double kCableTableTop = 239.0;
constexpr double kCableCoreStep = 6.0;
// The message of a cable the construction-state filter leaves out (its designation and state).
constexpr int kCableLeftOutMessage = 812;

// The pass over the places and cables (reset by each run).
struct CableTablePass {
  int rowsPerTable = kCableRowsPerTable;
  int row = -1;     // the row of the table in hand; -1 no table started
  int place = -1;   // place letter - 1 of the cable file in hand
  int page = 0;     // the sheet in hand; 0 none loaded
  int sheets = 0;
  bool full = false;  // nothing more is written: the series' page limit was reached, or a sheet
                      // could not be stored (saveFailed)
  bool saveFailed = false;  // a sheet could not be stored (reported): the pass ended on it
  bool custom = false;  // the host's custom sheet format
  double x0 = -7.3;
  double width = 409.6;
  int leftOut = 0;  // cables the construction-state filter left out
  bool gost = false;  // the GOST cable list: the row counts units of 2 mm, rowsPerTable its limit
};
CableTablePass& CableTables();

// Rows per table: 20, or with the custom sheet format 20 - n, n the 12-mm rows the following
// sheets' title block takes above 24 mm (48 mm: 18, 49 mm: 17).
int CableRowsPerTable();
// The next row of a cable table: 2 when a sheet was started (the first, or the next after a full
// table), else -1. A sheet past the series' page limit is never started: the pass is marked full.
int AdvanceCableTableLine();
// The GOST cable list's next row: the first sheet with its head, or the next table column or sheet
// when the loaded cable's row no longer fits; 2 when a sheet was started.
int AdvanceGostCableLine();
// The construction-state fill of a cable of that state row over the rectangle (while the cables
// are marked and the row's fill bit is set).
void WriteCableStateFill(int state, double x, double top, double width, double height);
// The loaded cable (index i of the place's cable file) as the row in hand, with a continuation row
// per further 48 cores.
void WriteCableRow(int i);
// The cable run of the current field: the number of sheets written (the last one saved).
int BuildCableTables();
// 1 when the construction-state filter keeps a cable of that state row (while the cables are
// marked, a state row 1..4 stays only when its bit is in the marks word).
int CableStateShown(int state);

}  // namespace chartix
