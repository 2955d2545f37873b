// The device symbol grid's scrolling and hover caption (see device_grid_scroll.h).
#include "device_grid_scroll.h"

#include <string.h>

#include <algorithm>

#include "devices/device_symbol_grid.h"

namespace schemora {

namespace {

// Works out where the device symbol grid moves on a scroll request and keeps the hover caption in
// step with the cell under the mouse. The grid shows 16 cells in rows of 4, and its top is the
// index of the first entry shown. The arithmetic stands apart from the window code: the scroll
// handler passes in the position and count, then beeps or scrolls by the answer.
constexpr int kRow = 4, kShown = 16, kCaption = 31101;

}  // namespace

// Holds the control id of the captioned cell, not its index; -1 means the caption is empty.
int& ShownGridCaptionCell() {
  static int cell = -1;
  return cell;
}

// Returns the new top entry, or -1 for no move. Leaving the switch by break means the grid is
// already at that end, and only then is the beep asked for.
int DeviceGridTopAfterScroll(int request, int thumb, int top, int count, bool* beep) {
  *beep = false;
  switch (request) {
    case SB_LINEUP:
      if (top <= 0) break;
      return std::max(top - kRow, 0);
    case SB_LINEDOWN:
      if (top + kShown >= count) break;
      return top + kRow;
    case SB_PAGEUP: {
      if (top <= 0) break;
      // One row, then up to three more while the top stays on the grid.
      int next = std::max(top - kRow, 0);
      // From top 20 the first step gives 16 and the loop goes on to 4; from top 8 it stops at 0.
      for (int i = 0; i < 3 && next - kRow >= 0; ++i) next -= kRow;
      return next;
    }
    case SB_PAGEDOWN: {
      if (top + kShown >= count) break;
      // Up to four rows, stopping at the row that brings the last entry in.
      int next = top;
      // With top 0 and 22 entries it stops at 8, since 8 + 16 covers the last entry while 4 + 16
      // does not.
      for (int i = 0; i < 4; ++i) {
        next += kRow;
        if (next + kShown >= count) break;
      }
      return next;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // Rounds down to a row start: thumb 10 gives 8. A move of less than a row returns -1, so
      // dragging within a row does not redraw the grid.
      const int next = std::max(thumb, 0) / kRow * kRow;
      return abs(next - top) < kRow ? -1 : next;
    }
    default:
      return -1;
  }
  *beep = true;
  return -1;
}

void OnDeviceSymbolGridScroll(WPARAM request, HWND dialog) {
  DeviceGridState& g = DevicePartGrid();
  bool beep = false;
  const int top = DeviceGridTopAfterScroll(LOWORD(request), static_cast<short>(HIWORD(request)), g.first,
                                           DeviceGridEntries().count, &beep);
  if (beep) MessageBeep(0);
  if (top >= 0) ScrollSubDeviceSymbolGrid(dialog, top);
}

void ShowSymbolGridHoverCaption(int controlId, HWND dialog) {
  const DeviceGridState& g = DevicePartGrid();
  const DeviceGridEntryList& list = DeviceGridEntries();
  int& shown = ShownGridCaptionCell();
  const int cell = controlId - kDeviceGridFirstId;
  const bool filled = cell >= 0 && cell < kShown && g.cells[cell].item > 0;
  if (filled) {
    // The same cell again needs no new text.
    if (controlId == shown) return;
    const int entry = g.first + cell;
    if (entry < 0 || entry >= list.count) return;
    char caption[37] = {};
    memcpy(caption, list.entries[entry].name, sizeof list.entries[entry].name);
    SetDlgItemTextA(dialog, kCaption, caption);
    shown = controlId;
    return;
  }
  // Clears the caption once; further moves over empty cells find -1 and do nothing.
  if (shown != -1) {
    SetDlgItemTextA(dialog, kCaption, "");
    shown = -1;
  }
}

}  // namespace schemora
