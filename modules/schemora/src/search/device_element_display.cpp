// A device element shown on its circuit page (see device_element_display.h).
#include "search/device_element_display.h"

#include <math.h>
#include <stdio.h>

#include <windows.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

// Resolves a symbol part or box terminal index to a page and grid position, then moves the cursor,
// switches the page and draws the frames there. ShowDeviceElementOnSheet reads the part and box
// tables loaded at the time, so they must belong to DeviceDialog().device;
// ShowDeviceElementOfDevice loads them first and hands over. Index and position checks come before
// the cursor or the page changes.
constexpr int kMaxDevice = 4090;
constexpr int kMaxPage = 512, kMaxColumn = 79, kMaxRow = 49;
// Two reserved values of a terminal's side; another value is a distance from the box's left edge,
// five units to a cell.
constexpr int kLeftSide = -1, kRightSide = 32000;
constexpr int kStopIcon = 16;
constexpr int kElementMarker = 2;

// The format takes one %i, which gets the message number. Callers return the box's answer as their
// own result.
int Tell(const char* format) {
  char text[64];
  snprintf(text, sizeof text, format, kDeviceElementError);
  return StrovanBoxQuestion(MainWindow(), Resources(), kDeviceElementError, text, kStopIcon, 0);
}

// Pages count from 1, columns and rows from 0, with the upper limits included.
bool OnSheet(int page, int column, int row) {
  return page >= 1 && page <= kMaxPage && column >= 0 && column <= kMaxColumn && row >= 0 && row <= kMaxRow;
}

void MoveCursorTo(double x, double y) {
  POINT screen{0, 0};
  PointFromUserToSreen(x, y, &screen);
  if (HWND main = MainWindow()) ClientToScreen(main, &screen);
  SetCursorPos(screen.x, screen.y);
}

// The frame over the cells of the element at its origin: 0, or the extent search's answer.
int FrameElement(int device, int part, int column, int row, int style) {
  int left = 0, bottom = 0, right = 0, top = 0;
  const int found = GetSymbolCellExtent(device, part, column, row, &left, &bottom, &right, &top);
  // A failed search draws nothing, and its answer goes back unchanged.
  if (found != 0) return found;
  DrawCellRangeHighlight(left, bottom, right, top, -2.5, -2.5, 2.5, 2.5, static_cast<uint8_t>(style), 1, 1);
  return 0;
}

}  // namespace

void MakeHitPageCurrent(int page, bool redraw) {
  PlanStateRecord* plan = PlanState();
  if (!plan || page == plan->current_page) return;
  // The old page must be saved under its own number before current_page is overwritten.
  SaveCurrentPlanPage(plan->current_page);
  plan->current_page = static_cast<int16_t>(page);
  plan->change_marker = 1;
  LoadPlanPage(page);
  SetDrawingSize();
  ViewSet();
  SetSrollButtom();
  if (redraw) WindowRedraw();
  UpdatePageNavigationButtons();
}

// The element's position is checked before anything moves; the cursor goes first, then the page,
// then the frames, so that a frame outside the view scrolls the page the cursor is on.
int ShowDeviceElementOnSheet(int kind, int terminal, int part, int markAll) {
  const int device = DeviceDialog().device;
  if (device < 1 || device > kMaxDevice) return 0;
  int page = 0, column = 0, row = 0, extentPart = 0, style = 0;
  double x = 0, y = 0;
  int tc = 0, tr = 0, side = 0;
  if (kind == kShowSymbolPart) {
    if (part < 0) return part;
    if (part >= DEVICE_SYMBOL_PARTS) return Tell(" Err= %i. (pikt.number)");
    const DevicePartRecord& p = common::CurrentParts().parts[part];
    if (p.state <= 0) return part;
    page = p.pageNumber, column = p.column, row = p.row;
    if (!OnSheet(page, column, row)) return Tell(" Err= %i. (pikt.poz)");
    PageGridCellToPoint(column, row, &x, &y);
    // The connection number is one-based; one outside the part's count or the array leaves the
    // cursor at the symbol's origin.
    if (terminal > 0 && terminal <= p.terminalCount && terminal <= DEVICE_PART_TERMINALS) {
      x += p.terminals[terminal - 1].x;
      y += p.terminals[terminal - 1].y;
    }
    style = 1;
    // Part numbers in the cells count from 1, so index 0 is searched as part 1.
    extentPart = part + 1;
  } else if (kind == kShowBoxTerminal) {
    if (terminal < 0) return terminal;
    if (terminal >= DEVICE_TERMINAL_POINTS) return Tell(" Err= %i. (box.part.mun)");
    const DeviceTerminalPoint& t = common::CurrentBoxes().points[terminal];
    if (t.ownerBox < 1 || t.ownerBox > DEVICE_BOX_PARTS) return Tell(" Err= %i. (box.number)");
    const DeviceBoxPart& b = common::CurrentBoxes().boxes[t.ownerBox - 1];
    page = b.pageNumber, column = b.column, row = b.row;
    if (!OnSheet(page, column, row)) return Tell(" Err= %i. (box.poz)");
    side = t.side;
    const int h = side == kRightSide ? b.width : side;
    const int m = t.position;
    // The negative divisor turns the subtraction into an addition: column 10 with h = 20 gives 10
    // - (-4) = 14.
    tc = side == kLeftSide ? column : column - static_cast<int>(trunc(h / -5.0));
    // Positive positions go toward smaller rows: row 30 with m = 12 gives 30 - 2 = 28.
    tr = m > 0 ? row - static_cast<int>(trunc(m / 5.0)) : row - 1;
    PageGridCellToPoint(tc, m != 0 ? tr : tr + 1, &x, &y);
    style = 0;
    extentPart = t.ownerBox;
  } else {
    return kind;
  }
  MoveCursorTo(x, y);
  // No redraw here, because the frames and markers are still to come and WindowRedraw follows
  // them.
  MakeHitPageCurrent(page, false);
  const int found = FrameElement(device, extentPart, column, row, style);
  if (found != 0) return found;
  if (kind == kShowBoxTerminal) {
    // The terminal frame reaches inward from a side edge, or one column to both sides for a
    // terminal between the edges.
    if (side == kLeftSide) DrawCellRangeHighlight(tc, tr - 1, tc + 1, tr + 1, 0, 0, 0, 0, 1, 1, 1);
    else if (side == kRightSide) DrawCellRangeHighlight(tc - 1, tr - 1, tc, tr + 1, 0, 0, 0, 0, 1, 1, 1);
    else DrawCellRangeHighlight(tc - 1, tr, tc + 1, tr + 1, 0, 0, 0, 0, 1, 1, 1);
  }
  AddCellHighlightMarker(kElementMarker, column, row);
  if (markAll) {
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c) {
        // The chosen element already has its frame and marker.
        if (c == column && r == row) continue;
        if (!(HaloOf(c, r) & kHaloElement) || !(HaloOf(c, r) & kHaloOrigin)) continue;
        const uint32_t leir = LeirOf(c, r);
        // Bits 1 to 8 hold the part and bits 9 to 20 the device: 35846 is part 3 of device 70.
        const int cellPart = static_cast<int>((leir >> 1) & 0xFF);
        if (cellPart < 1 || cellPart > DEVICE_SYMBOL_PARTS || static_cast<int>((leir >> 9) & 0xFFF) != device) continue;
        if (FrameElement(device, cellPart, c, r, 0) == 0) AddCellHighlightMarker(kElementMarker, c, r);
      }
  }
  WindowRedraw();
  return 1;
}

int ShowDeviceElementOfDevice(int device, int kind, int terminal, int part, int markAll) {
  if (device < 1 || device > kMaxDevice || ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 1) < 0) return 0;
  // Set after a successful read, so a failed one leaves the dialogs' device number unchanged.
  DeviceDialog().device = device;
  return ShowDeviceElementOnSheet(kind, terminal, part, markAll);
}

}  // namespace schemora
