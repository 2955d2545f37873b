// Bus-wire runs on the sheet (see bus_wire_runs.h).
#include "buswires/bus_wire_runs.h"

#include <drawcore.h>
#include <windows.h>

#include "buswires/bus_wire_connect.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/small_routines.h"
#include "common/project/plan_data_segments.h"
#include "common/project/plan_data_records.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"

namespace schemora {

namespace {

constexpr int kRunPrompt = 362;
constexpr uint32_t kSlotBits = 0xFFu << 8;
constexpr uint32_t kLabelCode = 510;

// A single cell counts as horizontal.
bool IsVerticalLine(int c1, int c2, int r1, int r2) { return c1 == c2 && r1 != r2; }

// The default style is filled in first and then handed to the cell's group lookup.
LineStyleData CellBusWireStyle(int column, int row) {
  LineStyleData style = buswires::DefaultBusWireLineStyle();
  sheet::GetCellBusWireGroupStyle(&style, column, row);
  return style;
}

// The run's line from its first to its last cell point.
struct RunLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
RunLine LineOf(int c1, int c2, int r1, int r2) {
  RunLine l;
  PageGridCellToPoint(c1, r1, &l.x1, &l.y1);
  PageGridCellToPoint(c2, r2, &l.x2, &l.y2);
  return l;
}
void DrawLine(int mode, const LineStyleData& style, const RunLine& l) {
  DrawStyledLine(mode, &style, l.x1, l.y1, l.x2, l.y2);
}

}  // namespace

// The mask takes bits 1 to 20 and ignores bit 0. The 510 written by PlaceBusWireLabel passes,
// while 1022, the same code with bit 9 set, does not.
bool IsBusWireLabelCell(int column, int row) {
  return sheet::OnGrid(column, row) && (HaloOf(column, row) & kHaloElement) &&
         (LeirOf(column, row) & 0x1FFFFEu) == kLabelCode;
}

void DrawBusWireRun(unsigned char mode, int c1, int c2, int r1, int r2) {
  const bool vertical = IsVerticalLine(c1, c2, r1, r2);
  // An extent in descending order draws nothing.
  if (vertical ? r1 > r2 : c1 > c2) return;
  if (vertical) {
    for (int r = r1; r <= r2; ++r)
      if (sheet::OnGrid(c1, r) && (HaloOf(c1, r) & kHaloElement)) DrawCellBusWireName(mode, c1, r * kGridColumns, r);
  } else {
    for (int c = c1; c <= c2; ++c)
      if (sheet::OnGrid(c, r1) && (HaloOf(c, r1) & kHaloElement)) DrawCellBusWireName(mode, c, r1 * kGridColumns, r1);
  }
  DrawStraightWireLine(mode, c1, c2, r1, r2);
}

void SetBusWireRunNumber(int c1, int c2, int r1, int r2) {
  const bool vertical = IsVerticalLine(c1, c2, r1, r2);
  const int from = vertical ? r1 : c1, to = vertical ? r2 : c2;
  const uint32_t number = static_cast<uint32_t>(BusWireConnect().slot + 1) & 0xFFu;
  // The loop stops before the last cell, which belongs to whatever follows the run. Slot 4 is
  // stored as 5 in bits 8 to 15.
  for (int i = from; i < to; ++i) {
    const int c = vertical ? c1 : i, r = vertical ? i : r1;
    if (!sheet::OnGrid(c, r)) continue;
    const bool label = (HaloOf(c, r) & kHaloElement) != 0;
    if (label) {
      // The old name has to be taken off before the number changes, because the drawing call gets
      // only the cell; afterwards it would be drawn with the new bus wire's name.
      set_draw_maszk(0);
      DrawCellBusWireName(3, c, r * kGridColumns, r);
    }
    sheet::SetCellWord(sheet::Plane::Kieg, c, r, (KiegOf(c, r) & ~kSlotBits) | (number << 8));
    sheet::MarkLogicalPageChanged();
    set_draw_maszk(1);
    if (label) DrawCellBusWireName(3, c, r * kGridColumns, r);
  }
}

int ReassignBusWireRun(int column, int row, int highlight) {
  int c1 = 0, c2 = 0, r1 = 0, r2 = 0;
  const int slot = GetBusWireRunExtent(column, row, &c1, &c2, &r1, &r2);
  const RunLine line = LineOf(c1, c2, r1, r2);
  // Read before the cells change, since the old line must be erased in the style it was drawn
  // with.
  const LineStyleData oldStyle = CellBusWireStyle(column, row);
  if (highlight) {
    SetHighLight();
    DrawLine(1, oldStyle, line);
    SetDrawLight();
  }
  BusWireConnectState& b = BusWireConnect();
  const int before = b.slot;
  // The dialog works on the connection's slot, so it is set to the run's bus wire and opens there.
  // Cancelling puts the former slot back; otherwise the chosen one stays current for the next run
  // as well.
  b.slot = slot;
  BuildBusWireOrderTables();
  if (buswires::OrderedBusWireGroups() > 0 && slot >= 0 && slot < ::kBusWires) {
    const int group = common::PlanData().busWires.wire_group[slot];
    // A group number outside the table selects the ungrouped bus wires.
    buswires::BusWireSelection().currentGroup = group >= 1 && group <= ::kBusWireGroups ? group : buswires::kUngroupedBusWires;
  }
  const int chosen = ShowKorvezetekValasztBox(MainWindow());
  // Draws over the highlighted line in normal light, whether or not the dialog was cancelled.
  if (highlight) DrawLine(1, oldStyle, line);
  if (!chosen) {
    b.slot = before;
    return 1;
  }
  // The order matters: old line off, new numbers in, then the new line, whose style is looked up
  // from the renumbered cell.
  set_draw_maszk(0);
  DrawLine(3, oldStyle, line);
  SetBusWireRunNumber(c1, c2, r1, r2);
  set_draw_maszk(1);
  DrawLine(3, CellBusWireStyle(column, row), line);
  return 0;
}

void StartReassignBusWireRunCommand() {
  StartCellPick(kReassignBusWireRunCommand, kRunPrompt, ReassignBusWireRunStep);
}

void ReassignBusWireRunStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kReassignBusWireRunCommand, &c, &r)) return;
  if (sheet::GetCellBusWireFlag(c, r) != 16) {
    MessageBeep(0);
    StartReassignBusWireRunCommand();
    return;
  }
  // Cancelling the dialog ends the command; after a change the next run is asked for.
  if (ReassignBusWireRun(c, r, 1)) {
    EnabledToolBarAll();
    return;
  }
  StartReassignBusWireRunCommand();
}

void StartBusWireLabelCommand() { StartCellPick(kBusWireLabelCommand, kRunPrompt, BusWireLabelStep); }

void BusWireLabelStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kBusWireLabelCommand, &c, &r)) return;
  // The label is tested first because a label cell also carries the bus flag; the other way round,
  // a label could not be taken off here.
  if (IsBusWireLabelCell(c, r))
    RemoveBusWireLabel(r * kGridColumns, c, r);
  else if (sheet::GetCellBusWireFlag(c, r) == 16)
    PlaceBusWireLabel(r * kGridColumns, c, r);
  else
    MessageBeep(0);
  StartBusWireLabelCommand();
}

}  // namespace schemora
