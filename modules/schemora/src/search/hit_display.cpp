// Search hits on the sheet (see hit_display.h).
#include "search/hit_display.h"

#include <windows.h>

#include <drawcore.h>

#include "buswires/bus_wire_runs.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/connect_texts.h"
#include "pageconnect/page_connect_element.h"
#include "potentials/potential_signs.h"
#include "records/plan_state_record.h"
#include "search/device_element_display.h"
#include "search/search_list_files.h"
#include "terminals/terminal_links.h"

namespace schemora {

namespace {

constexpr int kMode = 3;  // with the current draw mask
constexpr int kTerminalTextType = 32001;
// Both limits are inclusive: a hit is shown for pages 1 to 512 and panels 0 to 62.
constexpr int kMaxPage = 512, kMaxPanel = 62;

// Without a plan state this gives 0, a page number that the checks in the hit functions never
// accept.
int CurrentPage() { return PlanState() ? PlanState()->current_page : 0; }

// What column and row mean depends on the kind. The two bus-wire kinds end in the default and draw
// nothing here, because a run needs both its ends; RedrawMarkedElements pairs them itself.
void DrawMarked(int kind, int column, int row) {
  switch (kind) {
    case kDeviceElementMarker: RedrawCellSymbol(kMode, column, row); return;
    case kPlaceMarker: DrawCellPlaceSign(kMode, column, row * kGridColumns, row); return;
    case kScrewPointMarker: DrawCellConnectPoint(kMode, column, row, 1); return;
    case kTerminalPairMarker:
      RedrawCellAndPartner(kMode, column, row);
      RedrawCellTextRecords(column, row, kTerminalTextType, kMode);
      return;
    case kLineRecordMarker: RedrawLineRecordOfType(column, 0); return;
    case kCableMarkMarker: DrawCellCableMark(kMode, row * kGridColumns, column, row, 1); return;
    case kConnectElementMarker: {
      // Both texts start empty and are dropped on return; only the drawing matters here.
      char first[kConnectTextBytes] = {}, second[kConnectTextBytes] = {};
      DrawPageConnectWithTexts(column, row, first, second, 1);
      return;
    }
    case kPotentialSignMarker: DrawCellPotencialSign(kMode, column, row); return;
    default: return;
  }
}

// The row's entry of the buffer, -1 when the row or its entry is not valid.
int SelectedEntry(const int16_t* rows) {
  const SearchListState& s = SearchLists();
  if (!rows || s.selectedRow < 0 || s.selectedRow >= s.rowCount) return -1;
  // The selected row is a position in the filtered rows, not in the entries. With selectedRow 2
  // and rows[2] equal to 7, the result is 7 if there are at least 8 entries, otherwise -1.
  const int e = rows[s.selectedRow];
  return e >= 0 && e < s.entryCount ? e : -1;
}

bool PlaceAndPanelValid(int placeIndex, int panel) {
  return placeIndex >= 0 && placeIndex < common::PlanData().placeCount && panel >= 0 && panel <= kMaxPanel;
}

}  // namespace

void RedrawMarkedElements(int flag) {
  if (flag == 0) {
    ClearHighlightMarkers(1);
    return;
  }
  if (CountHighlightMarkers() <= 0) return;
  const int current = CurrentPage();
  // The drawing state set up here is undone after the loop, so nothing in between may return
  // early.
  set_draw_maszk(1);
  ScreenON();
  SetHighLight();
  int kind = 0, page = 0, column = 0, row = 0;
  bool endHeld = false;
  int endColumn = 0, endRow = 0;
  while (NextHighlightMarker(&kind, &page, &column, &row, nullptr)) {
    // Markers of other pages are skipped before the pairing, so they can neither supply nor use up
    // a held end.
    if (page != current) continue;
    if (kind == kBusWireEndMarker) {
      endHeld = true;
      endColumn = column;
      endRow = row;
    } else if (kind == kBusWireStartMarker) {
      // An end held at column 12, row 5 and a start at column 4, row 5 draw the run from column 4
      // to 12. A start with no held end draws nothing, and clearing the flag keeps one end from
      // serving two starts.
      if (endHeld) DrawBusWireRun(kMode, column, endColumn, row, endRow);
      endHeld = false;
    } else {
      DrawMarked(kind, column, row);
    }
  }
  SetDrawLight();
  ScreenOFF();
}

void ShowScrewPointHit() {
  const SearchListState& s = SearchLists();
  // A missing list passes null rows, which gives -1, so the list is not dereferenced below.
  const int e = SelectedEntry(s.screws ? s.screws->rows : nullptr);
  if (e < 0) return;
  const ScrewPointEntry& x = s.screws->entries[e];
  if (x.page < 1 || x.page > kMaxPage) return;
  // The page is switched first because the marker call takes no page number.
  MakeHitPageCurrent(x.page, false);
  DrawCellRangeHighlight(x.column, x.row, x.column, x.row, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
  AddCellHighlightMarker(kScrewPointMarker, x.column, x.row);
  WindowRedraw();
}

void ShowBusWireHit() {
  const SearchListState& s = SearchLists();
  const int e = SelectedEntry(s.busWires ? s.busWires->rows : nullptr);
  if (e < 0) return;
  const BusWireRunPart& x = s.busWires->runs[e];
  if (x.page < 1 || x.page > kMaxPage || !PlaceAndPanelValid(x.place_index, x.panel)) return;
  MakeHitPageCurrent(x.page, false);
  // A vertical run goes down the sheet from its first row (rows count from the top, y upwards):
  // its frame reaches up from the first row and down from the second.
  if (x.column1 == x.column2 && x.row1 < x.row2)
    DrawCellRangeHighlight(x.column1, x.row1, x.column2, x.row2, -2.5, 2.5, 2.5, -2.5, 1, 1, 1);
  else
    DrawCellRangeHighlight(x.column1, x.row1, x.column2, x.row1, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
  // The end must be added before the start: RedrawMarkedElements draws a run on meeting its start,
  // with the end it already holds.
  AddCellHighlightMarker(kBusWireEndMarker, x.column2, x.row2);
  AddCellHighlightMarker(kBusWireStartMarker, x.column1, x.row1);
  WindowRedraw();
}

// Every row of the sheet is walked in runs of consecutive cells of the place and panel, each run
// one frame; the symbols inside get a marker each.
void ShowPlaceHit() {
  const SearchListState& s = SearchLists();
  const int e = SelectedEntry(s.places ? s.places->rows : nullptr);
  if (e < 0) return;
  const PlaceListRecord& x = s.places->records[e];
  if (x.page < 1 || x.page > kMaxPage || !PlaceAndPanelValid(x.place_index, x.panel)) return;
  MakeHitPageCurrent(x.page, true);
  // The record's place index counts from 0, the cell's place number from 1: index 4 matches number
  // 5.
  const int place = x.place_index + 1;
  for (int r = 0; r < kGridRows; ++r) {
    int start = -1;
    // The extra step past the last column counts as outside, which closes a run that reaches the
    // sheet's right edge.
    for (int c = 0; c <= kGridColumns; ++c) {
      bool inside = false;
      if (c < kGridColumns) {
        int panel = 0;
        inside = sheet::GetCellPlaceNumber(r * kGridColumns, c, nullptr, &panel) == place && panel == x.panel;
        if (inside && IsElementCell(c, r)) AddCellHighlightMarker(kPlaceMarker, c, r);
      }
      if (inside && start < 0) start = c;
      if (!inside && start >= 0) {
        // With columns 3 to 6 inside, start stays 3 until column 7 ends the run, and one frame
        // covers 3 to 6.
        DrawCellRangeHighlight(start, r, c - 1, r, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
        start = -1;
      }
    }
  }
  WindowRedraw();
}

}  // namespace schemora
