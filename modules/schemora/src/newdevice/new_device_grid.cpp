// The new-device dialogs' picture grid (see new_device_grid.h).
#include "new_device_grid.h"

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/pages/picture_grid.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_grid_scroll.h"
#include "multi_part_selection.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

// Shows the current device's symbol parts in the shared device part grid and makes a clicked cell
// or a chosen list line the part to place. ChooseNewDevicePart and OnNewDeviceGridCommand do their
// own checks and then meet in TakeNewDevicePart, which stores the part in the dialog state and
// ends in RefreshNewDeviceGrid. The entry flag handed through them tells the device entry dialog
// from the new-device dialog and selects the caption builder, the form of the used-device question
// and the list drawing.
constexpr int kPlaceholder = 31100, kColumns = 4;

int EntryCount() { return DeviceGridEntries().count; }

}  // namespace

void CreateNewDeviceGrid(HWND dialog) {
  DevicePartGrid().paint = PaintDevicePartGridCell;
  // A first cell that already exists means the grid was built for this dialog; a second call then
  // renews just the paint callback.
  if (GetDlgItem(dialog, kDeviceGridFirstId)) return;
  HWND placeholder = GetDlgItem(dialog, kPlaceholder);
  if (!placeholder) return;
  RECT p;
  GetWindowRect(placeholder, &p);
  POINT a = {p.left, p.top}, b = {p.right, p.bottom};
  ScreenToClient(dialog, &a);
  ScreenToClient(dialog, &b);
  ShowWindow(placeholder, SW_HIDE);
  CreateDevicePartGridCells(dialog, RECT{a.x, a.y, b.x, b.y});
}

void RefreshNewDeviceGrid(HWND dialog, bool entry) {
  DeviceDialogState& d = DeviceDialog();
  DeviceGridState& g = DevicePartGrid();
  // Read before the rebuild so that the scroll position can be put back afterwards. With 16 cells
  // shown and top 8, selected part 13 keeps the rows, while part 5 lies above them and leaves the
  // position set by InitDeviceSymbolGrid.
  const int top = g.first;
  const int selected = d.partIndex;
  if (entry) BuildDeviceSymbolGridEntries(selected);
  else BuildNewDeviceGridCaptions(selected);
  InitDeviceSymbolGrid(selected);
  // The rows stay where they were while they still show the selected part.
  if (top >= 0 && top % kColumns == 0 && top < EntryCount() && selected >= top &&
      selected < top + kDeviceGridShownCells)
    g.first = top;
  d.entry.gridTop = g.first;
  d.entry.gridHighlight = g.selectedId;
  FillSubDeviceSymbolGrid(dialog);
  // The other parts chosen for a placement of several parts carry their mark.
  const SymbolPartListMarks& marks = PartListMarks();
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    const DeviceGridCell& c = g.cells[k];
    if (c.filled && c.record >= 0 && c.record < DEVICE_SYMBOL_PARTS && c.item != g.selectedId &&
        marks.selectionOrder[c.record] > 0)
      MarkSelectedGridCell(dialog, kDeviceGridFirstId + k, k);
  }
  UpdateDeviceSymbolGridScrollPos();
}

int ChooseNewDevicePart(HWND dialog, int part, bool entry) {
  DeviceDialogState& d = DeviceDialog();
  if (part < 0 || part >= EntryCount() || part >= DEVICE_SYMBOL_PARTS) return 0;
  // Choosing the current part again succeeds without the used-device question.
  if (part == d.partIndex) return 1;
  if (WarnDeviceAlreadyUsed(dialog, part, entry ? 1 : 0)) return 0;
  TakeNewDevicePart(dialog, part, entry);
  return 1;
}

void TakeNewDevicePart(HWND dialog, int part, bool entry) {
  DeviceDialogState& d = DeviceDialog();
  d.partIndex = part;
  d.entry.selectedPart = part;
  // A part without a symbol (0 or less) leaves the current symbol as it is, so it can take that
  // one.
  const int16_t symbol = common::CurrentParts().parts[part].symbolNumber;
  if (symbol > 0) d.symbol = symbol;
  RefreshNewDeviceGrid(dialog, entry);
}

int OnNewDeviceGridCommand(HWND dialog, int controlId, bool entry) {
  if (controlId < kDeviceGridFirstId || controlId >= kDeviceGridFirstId + kDeviceGridShownCells) return 0;
  const DeviceGridState& g = DevicePartGrid();
  const DeviceGridCell& c = g.cells[controlId - kDeviceGridFirstId];
  // An empty cell beeps but still counts as handled.
  if (!c.filled || c.record < 0) {
    MessageBeep(0);
    return 1;
  }
  DeviceDialogState& d = DeviceDialog();
  const int part = c.record;
  if (part >= EntryCount() || part >= DEVICE_SYMBOL_PARTS) {
    MessageBeep(0);
    return 1;
  }
  // Refused: the highlight stays where it was.
  if (part != d.partIndex && WarnDeviceAlreadyUsed(dialog, part, entry ? 1 : 0)) return 1;
  // Before the refresh in TakeNewDevicePart, so that the marks drawn there already show the new
  // choice. Parts without a symbol stay out of it.
  if (!entry && common::CurrentParts().parts[part].symbolNumber > 0)
    SelectPartsWithKeys(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, part);
  TakeNewDevicePart(dialog, part, entry);
  return 1;
}

int OnNewDeviceGridDrawItem(HWND dialog, int controlId, const DRAWITEMSTRUCT* item, bool entry) {
  if (!item) return 0;
  if (controlId == kDeviceGridCombo) {
    DrawDeviceSymbolListItem(item, entry ? kListDeviceEntry : kListNewDevice);
    return 1;
  }
  return OnDevicePartGridCellDrawItem(dialog, controlId, item);
}

void TrackNewDeviceGridHover(HWND dialog, HWND window, UINT mouseMessage) {
  TrackDevicePartGridHover(dialog, window, mouseMessage);
}

void ShowNewDeviceGridExample(HWND dialog) { ShowDevicePartGridExample(dialog); }

}  // namespace schemora
