// Step 6: the bus-wire list (see bus_wire_list.h).
#include "buswires/bus_wire_list.h"

#include <string.h>

#include "common/pages/page_runs.h"
#include "connect/wire_end.h"
#include "connect/wire_lines.h"
#include "libs/sheet/logical_page.h"
#include "lists/flat_list_writer.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using sheet::Plane;

constexpr uint32_t kHaloSymbol = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
// Down and right say that the bus wire goes on to the next cell that way; the vertical bit decides
// which of the two run directions the cell counts for.
constexpr uint32_t kKiegDown = 1u << 0, kKiegRight = 1u << 1, kKiegVertical = 1u << 7;

// One list for the whole step: it gathers records across pages until ResetBusWireList starts it
// anew.
FlatListWriter& List() {
  static FlatListWriter list("BusWire");
  return list;
}

uint32_t KiegOf(int column, int row) { return sheet::CellWord(Plane::Kieg, column, row); }

// The bus wire of a run cell, -1 for a cell of no run of the direction.
int HorizontalRunWire(int column, int row) {
  const uint32_t k = KiegOf(column, row);
  // The vertical bit keeps a cell out of the horizontal runs even when it also goes right, so a
  // cell belongs to one direction at most: a word with the low bits 0x03 counts as horizontal,
  // 0x83 as vertical.
  if (!sheet::GetCellBusWireFlag(column, row) || !(k & kKiegRight) || (k & kKiegVertical)) return -1;
  return sheet::GetCellBusWireIndex(k);
}
int VerticalRunWire(int column, int row) {
  const uint32_t k = KiegOf(column, row);
  if (!sheet::GetCellBusWireFlag(column, row) || !(k & kKiegDown) || !(k & kKiegVertical)) return -1;
  return sheet::GetCellBusWireIndex(k);
}

void Append(const void* data, size_t size) { List().Append(data, size); }

// Appends a run record directly followed by its connection record, so the run is repeated for each
// connection. The first pair carries position_kind -1, later ones 2: three connections give -1, 2,
// 2.
void WritePair(const BusWireRunBounds& run, int* pairFlag, const fieldlists::BusWireContinuation& connection) {
  fieldlists::BusWireRunPart part;
  part.page = static_cast<int16_t>(run.page);
  part.place_index = static_cast<int16_t>(run.placeIndex);
  part.bus_wire = static_cast<int16_t>(run.busWire);
  part.panel = static_cast<uint8_t>(run.panel);
  part.column1 = static_cast<uint8_t>(run.column1);
  part.column2 = static_cast<uint8_t>(run.column2);
  part.row1 = static_cast<uint8_t>(run.row1);
  part.row2 = static_cast<uint8_t>(run.row2);
  part.position_kind = static_cast<int8_t>(*pairFlag);
  Append(&part, sizeof part);
  Append(&connection, sizeof connection);
  *pairFlag = 2;
}

// The taps of a run: the connection points without symbol from its first cell up to its end cell
// (excluded), each resolved in the directions that leave the bus wire and along its wire lines.
void CollectRunTaps(const BusWireRunBounds& run, bool vertical) {
  // The sets differ only in 1 against 2, with their negatives: each leaves out the pair that
  // follows the run itself, which would trace the bus wire instead of a tap.
  static const int kAcrossHorizontal[6] = {1, 4, 8, -1, -4, -8};
  static const int kAcrossVertical[6] = {2, 4, 8, -2, -4, -8};
  const int* directions = vertical ? kAcrossVertical : kAcrossHorizontal;
  // Stays -1 until something is written for the run, across all its taps; the check after the loop
  // relies on that.
  int pairFlag = -1;
  const int first = vertical ? run.row1 : run.column1, end = vertical ? run.row2 : run.column2;
  for (int at = first; at < end; ++at) {
    const int column = vertical ? run.column1 : at, row = vertical ? at : run.row1;
    const uint32_t halo = sheet::CellWord(Plane::Halo, column, row);
    if (!(halo & kHaloConnectPoint) || (halo & kHaloSymbol)) continue;
    int a = -1, b = -1, c = -1;
    char name[kWireEndNameBytes] = {}, text[kWireEndTextBytes] = {};
    for (int i = 0; i < 6; ++i) {
      // The result must be written before the next call, because these variables and the shared
      // WireEndResult are reused for each direction.
      const int code = ResolveWireEnd(column, row, directions[i], &a, &b, name, text, run.page, &c, 1);
      WriteBusWireConnection(code, &pairFlag, run, b, text, c);
    }
    // A fresh scan for each tap: it carries the position from one wire line to the next until
    // kWireEndNone ends the loop.
    WireLineScan scan;
    for (;;) {
      int type = 0;
      const int code = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, run.page, &c, &type);
      if (code == kWireEndNone) break;
      WriteBusWireConnection(code, &pairFlag, run, b, text, c);
    }
  }
  // A run without any recorded connection still gets one pair, with a zeroed connection, so it
  // does not drop out of the list.
  if (pairFlag == -1) WritePair(run, &pairFlag, fieldlists::BusWireContinuation{});
}

// The place index and panel a run is written with: those of the cell that ends it.
void TakePlaceOfCell(BusWireRunBounds& run, int column, int row) {
  int panel = 0;
  // The place number counts from 1 and the index from 0, hence the subtraction below; the first
  // argument is the offset of the row's first cell.
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, &panel);
  run.placeIndex = place - 1;
  run.panel = panel;
}

}  // namespace

const std::string& BusWireListBytes() { return List().Bytes(); }

void ResetBusWireList(int pageCount) {
  SetProgressMessageText(AnalysisText('M', 189));
  List().Reset(fieldlists::kBusWireHeaderV9, fieldlists::kBusWireHeaderBytes, pageCount);
  StepPageProgressBar(0);
}

bool WriteBusWireList() { return List().Write(); }

void CollectPageBusWires(int page) {
  SetProgressMessageText(AnalysisText('M', 191));
  // Horizontal runs, row by row; a run ends at the first cell of no run or of another bus wire.
  for (int row = 0; row < kGridRows; ++row) {
    int wire = -1;
    BusWireRunBounds run;
    // Goes one step past the last column, where the wire is taken as -1, so that a run reaching
    // the edge is closed too. Its column2 is then kGridColumns, and the place comes from the last
    // real cell.
    for (int column = 0; column <= kGridColumns; ++column) {
      // A stop leaves at once and skips PageDone, so the list is not told that this page is
      // complete.
      if (!common::PageRunMayGoOn()) return;
      const int here = column < kGridColumns ? HorizontalRunWire(column, row) : -1;
      // Closing comes before opening so that one cell can do both: with wire 3 in columns 5 to 9
      // and wire 5 from 10 on, the first run gets column2 10 and the second starts at column1 10.
      if (wire >= 0 && here != wire) {
        run.column2 = column;
        TakePlaceOfCell(run, column < kGridColumns ? column : kGridColumns - 1, row);
        CollectHorizontalBusRun(run);
        wire = -1;
      }
      if (here >= 0 && wire < 0) {
        wire = here;
        // Place and panel stay 0 and column2 provisional until the run is closed.
        run = BusWireRunBounds{page, 0, 0, here, column, column, row, row};
      }
    }
  }
  // Vertical runs, column by column.
  for (int column = 0; column < kGridColumns; ++column) {
    int wire = -1;
    BusWireRunBounds run;
    // The same extra step as for the rows: a run down to the last row ends with row2 equal to
    // kGridRows.
    for (int row = 0; row <= kGridRows; ++row) {
      if (!common::PageRunMayGoOn()) return;
      const int here = row < kGridRows ? VerticalRunWire(column, row) : -1;
      if (wire >= 0 && here != wire) {
        run.row2 = row;
        TakePlaceOfCell(run, column, row < kGridRows ? row : kGridRows - 1);
        CollectVerticalBusRun(run);
        wire = -1;
      }
      if (here >= 0 && wire < 0) {
        wire = here;
        run = BusWireRunBounds{page, 0, 0, here, column, column, row, row};
      }
    }
  }
  StepPageProgressBar(1);
  List().PageDone(page);
}

void CollectHorizontalBusRun(const BusWireRunBounds& run) { CollectRunTaps(run, false); }
void CollectVerticalBusRun(const BusWireRunBounds& run) { CollectRunTaps(run, true); }

void WriteBusWireConnection(int result, int* pairFlag, const BusWireRunBounds& run, int b, const char* text, int c) {
  // Place and panel come from the latest wire resolution, not from the parameters, so this must
  // run straight after the call that gave the result.
  const WireEndResultValues& w = WireEndResult();
  fieldlists::BusWireContinuation connection{};
  if (result == kWireEndCable) {
    // For a cable mark b is the page of the other end, c its field index, and the text holds the
    // row in byte 0 and the column zone in byte 1.
    connection.page = static_cast<int16_t>(b);
    connection.place_number = static_cast<int16_t>(w.placeNumber);
    connection.kind = 1;
    connection.column_zone = static_cast<uint8_t>(text[1]);
    connection.row_number = static_cast<uint8_t>(text[0]);
    connection.panel = static_cast<uint8_t>(w.panelNumber);
    connection.field_index = static_cast<int8_t>(c);
  } else if (result == kWireEndTerminal) {
    // A terminal in the run's own place and panel is no connection to record. c counts places from
    // 1: for a run with place index 2 in panel 1, c = 3 with panel 1 is skipped, but with panel 2
    // it is written.
    if (c == run.placeIndex + 1 && w.panelNumber == run.panel) return;
    connection.place_number = static_cast<int16_t>(w.placeNumber);
    connection.kind = 2;
    connection.panel = static_cast<uint8_t>(w.panelNumber);
  } else if (result == kWireEndFieldExit || result == kWireEndFieldLink) {
    // Field connections carry the kind alone; the other members stay zero.
    connection.kind = 3;
  } else {
    // Other results write nothing and leave pairFlag untouched, so the run may still get its empty
    // pair.
    return;
  }
  WritePair(run, pairFlag, connection);
}

}  // namespace analyra
