// The device symbol grid's scrolling and hover caption (see device_grid_scroll.h).
#include "device_grid_scroll.h"

#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "part_picture.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// The grid shows 16 cells in rows of 4, so the tops computed below move in steps of 4 and the last
// entry is in view once top + 16 reaches the count.
constexpr int kRow = 4, kShown = 16, kCaption = 31101, kLastSymbol = 4096;

// The selected sub-device's parts in the part backup, null without one.
const DevicePartRecord* SubDeviceParts() {
  // The slot is range-checked before it indexes the images, so an unselected or out-of-range
  // sub-device gives null, and DevicePartExampleSymbol then falls back to the chosen symbol.
  const SubDevicePartBackup* backup = PartBackup();
  const int slot = DeviceDialog().selectedSubDevice;
  return backup && slot >= 0 && slot < DEVICE_SUB_DEVICES ? backup->images[slot].parts : nullptr;
}

// The frame of the item's symbol, then the frame or the part's texts, with the host's colour
// setting off meanwhile.
void PaintExample(int item, int frameFlag, int cell, const DevicePartRecord* parts, void (*texts)(int)) {
  if (item < 1) return;
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  // The value is kept before the first drawing call and put back after the redraw. Nothing returns
  // in between, so a new early exit here would leave the host's setting at 0.
  const int32_t kept = settings ? settings->displayColours[2] : 0;
  if (settings) settings->displayColours[2] = 0;
  LoadSymbolFrame(common::kCircuitSymbolUnit, DevicePartExampleSymbol(item, parts));
  if (frameFlag) KeretRajz();
  else texts(cell);
  aktual_layer_redraw(1);
  if (settings) settings->displayColours[2] = kept;
}

// Loads nothing when the item gives no symbol or the grid has no drawing buffer; the buffer then
// keeps what it held.
void PrepareExample(int item, const DevicePartRecord* parts) {
  const int symbol = DevicePartExampleSymbol(item, parts);
  uint8_t* buffer = DeviceGridDrawingBuffer();
  if (symbol > 0 && buffer) LoadSymbolGraphics(common::kCircuitSymbolUnit, symbol, buffer);
}

}  // namespace

int& ShownGridCaptionCell() {
  static int cell = -1;
  return cell;
}

// The cases that break out have hit an end and share the beep at the bottom; returning -1 directly
// means no movement and no sound. With 20 entries, a line down from 0 gives 4, and the next one
// beeps because 4 + 16 reaches 20.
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
      // From top 20 the steps are 16, 12, 8, 4. From top 8 they are 4 and 0, where the loop stops
      // because another row would go negative.
      for (int i = 0; i < 3 && next - kRow >= 0; ++i) next -= kRow;
      return next;
    }
    case SB_PAGEDOWN: {
      if (top + kShown >= count) break;
      // Up to four rows, stopping at the row that brings the last entry in.
      int next = top;
      // With 22 entries and top 0, the first step gives 4 (4 + 16 = 20, still short) and the
      // second gives 8 (24 covers 22), so the result is 8.
      for (int i = 0; i < 4; ++i) {
        next += kRow;
        if (next + kShown >= count) break;
      }
      return next;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The thumb position is rounded down to a row start: 10 becomes 8. From top 4 that is a move
      // to 8; from top 8 it is less than a row, so the result is -1 and the grid isn't redrawn for
      // every pixel of a drag.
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
  // The range test comes first because the cell number is also the index into g.cells; the
  // controls outside the grid give numbers beyond it.
  const bool filled = cell >= 0 && cell < kShown && g.cells[cell].item > 0;
  if (filled) {
    // The message repeats while the mouse stays over a cell, so the text is set once and left
    // alone until another control id arrives.
    if (controlId == shown) return;
    const int entry = g.first + cell;
    if (entry < 0 || entry >= list.count) return;
    char caption[37] = {};
    memcpy(caption, list.entries[entry].name, sizeof list.entries[entry].name);
    SetDlgItemTextA(dialog, kCaption, caption);
    shown = controlId;
    return;
  }
  if (shown != -1) {
    SetDlgItemTextA(dialog, kCaption, "");
    shown = -1;
  }
}

int DevicePartExampleSymbol(int item, const DevicePartRecord* parts) {
  if (item < 1) return 0;
  const int chosen = DeviceDialog().symbol;
  // The shown count is clamped to the array size, which keeps item - 2 a valid index below. With 3
  // parts shown, items 2 to 4 read parts 0 to 2, and item 5 gets the chosen symbol.
  const int shown = std::min(std::max(DevicePartGrid().shownParts, 0), DEVICE_SYMBOL_PARTS);
  if (!parts || item < 2 || item > shown + 1) return chosen;
  const int number = parts[item - 2].symbolNumber;
  return number >= 1 && number <= kLastSymbol ? number : chosen;
}

void PrepareDevicePartExample(int item, int) { PrepareExample(item, common::CurrentParts().parts); }

void PrepareSubDevicePartExample(int item, int) { PrepareExample(item, SubDeviceParts()); }

void PaintDevicePartExample(int item, int frameFlag, int cell) {
  PaintExample(item, frameFlag, cell, common::CurrentParts().parts, DrawSymbolPartExampleTexts);
}

void PaintSubDevicePartExample(int item, int frameFlag, int cell) {
  PaintExample(item, frameFlag, cell, SubDeviceParts(), DrawSubDevicePartExampleTexts);
}

void TrackDevicePartGridHover(HWND dialog, HWND window, UINT mouseMessage) {
  const int cell = window ? GetDlgCtrlID(window) - kDeviceGridFirstId : -1;
  const DeviceGridState& g = DevicePartGrid();
  // A control id alone doesn't prove that the window is a grid cell, since a child of another
  // window can carry the same number; the handle must match the dialog's own control.
  if (cell < 0 || cell >= kShown || GetDlgItem(dialog, kDeviceGridFirstId + cell) != window || !g.cells[cell].filled ||
      g.cells[cell].item <= 0) {
    TrackExampleWindowHover(dialog, nullptr, -1, 0);
    return;
  }
  // Over a filled cell, a message other than a mouse move makes no call, so a click there neither
  // arms nor stops the popup from here.
  if (mouseMessage == WM_MOUSEMOVE) TrackExampleWindowHover(dialog, window, cell, g.cells[cell].item);
}

void ShowDevicePartGridExample(HWND dialog) {
  // A Windows timer repeats until it is killed, so it is stopped before the popup opens.
  KillTimer(dialog, kExampleHoverTimer);
  // The popup's record is the cell's entry code; the part comes from the same table as the cells'
  // pictures.
  const bool sub = ExampleSymbolLoader() == LoadSubDevicePartSymbol;
  // Preparation and painter are picked by the same test, so the drawing and the texts come from
  // one part table.
  SetExampleRecordPreparation(sub ? PrepareSubDevicePartExample : PrepareDevicePartExample);
  ShowExampleWindowOnTimer(dialog, sub ? PaintSubDevicePartExample : PaintDevicePartExample);
}

}  // namespace schemora
