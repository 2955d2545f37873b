// The new-device dialogs' picture grid (see new_device_grid.h).
#include "new_device_grid.h"

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/pages/picture_grid.h"
#include "devices/device_record_ops.h"
#include "devices/device_symbol_grid.h"
#include "devices/device_work_state.h"
#include "device_grid_scroll.h"
#include "multi_part_selection.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

constexpr int kPlaceholder = 31100, kScrollWidth = 14, kColumns = 4;

// Draws the symbol loaded into the paste store into a cell of the part grid on its colour.
void PaintCell(HWND dialog, int controlId, int32_t value) {
  const int cell = controlId - kDeviceGridFirstId;
  if (cell < 0 || cell >= kDeviceGridShownCells) return;
  const DeviceGridCell& c = DevicePartGrid().cells[cell];
  HDC dc = GetDC(dialog);
  if (!dc) return;
  const COLORREF back = value == kGridColourLight  ? RGB(255, 255, 255)
                        : value == kGridColourNone ? GetSysColor(COLOR_BTNFACE)
                                                   : static_cast<COLORREF>(value);
  const RECT inner = {c.rect.left + 4, c.rect.top + 4, c.rect.right - 4, c.rect.bottom - 4};
  int32_t savedRect[4] = {};
  double savedWindow[4] = {};
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, back, &inner, -15.0, -15.0, 15.0, 15.0, savedRect, savedWindow, nullptr, &mode);
  PasteRedraw(1, 0, 252);
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  ReleaseDC(dialog, dc);
}

int EntryCount() { return DeviceGridEntries().count; }

}  // namespace

void CreateNewDeviceGrid(HWND dialog) {
  DeviceGridState& g = DevicePartGrid();
  g.paint = PaintCell;
  if (GetDlgItem(dialog, kDeviceGridFirstId)) return;
  HWND placeholder = GetDlgItem(dialog, kPlaceholder);
  if (!placeholder) return;
  RECT p;
  GetWindowRect(placeholder, &p);
  POINT a = {p.left, p.top}, b = {p.right, p.bottom};
  ScreenToClient(dialog, &a);
  ScreenToClient(dialog, &b);
  ShowWindow(placeholder, SW_HIDE);
  const int width = (b.x - a.x - kScrollWidth) / kColumns, height = (b.y - a.y) / kColumns;
  if (width <= 0 || height <= 0) return;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(dialog, GWL_HINSTANCE));
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    const int x = a.x + (k % kColumns) * width, y = a.y + (k / kColumns) * height;
    CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, y, width, height, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDeviceGridFirstId + k)), instance, nullptr);
    g.cells[k].rect = RECT{x, y, x + width, y + height};
  }
  g.scrollBar = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, a.x + kColumns * width, a.y,
                                kScrollWidth, kColumns * height, dialog, nullptr, instance, nullptr);
}

void RefreshNewDeviceGrid(HWND dialog, bool entry) {
  DeviceDialogState& d = DeviceDialog();
  DeviceGridState& g = DevicePartGrid();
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
  if (part == d.partIndex) return 1;
  if (WarnDeviceAlreadyUsed(dialog, part, entry ? 1 : 0)) return 0;
  TakeNewDevicePart(dialog, part, entry);
  return 1;
}

void TakeNewDevicePart(HWND dialog, int part, bool entry) {
  DeviceDialogState& d = DeviceDialog();
  d.partIndex = part;
  d.entry.selectedPart = part;
  const int16_t symbol = common::CurrentParts().parts[part].symbolNumber;
  if (symbol > 0) d.symbol = symbol;
  RefreshNewDeviceGrid(dialog, entry);
}

int OnNewDeviceGridCommand(HWND dialog, int controlId, bool entry) {
  if (controlId < kDeviceGridFirstId || controlId >= kDeviceGridFirstId + kDeviceGridShownCells) return 0;
  const DeviceGridState& g = DevicePartGrid();
  const DeviceGridCell& c = g.cells[controlId - kDeviceGridFirstId];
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
  if (controlId < kDeviceGridFirstId || controlId >= kDeviceGridFirstId + kDeviceGridShownCells) return 0;
  // The cell's own selection drawing is a plain redraw here: the chosen part is framed by the
  // refresh that follows the cell's command.
  DRAWITEMSTRUCT plain = *item;
  plain.itemAction = ODA_DRAWENTIRE;
  return OnDeviceSymbolGridDrawItem(dialog, controlId, &plain);
}

void TrackNewDeviceGridHover(HWND dialog, HWND window, UINT mouseMessage) {
  const int cell = window ? GetDlgCtrlID(window) - kDeviceGridFirstId : -1;
  const DeviceGridState& g = DevicePartGrid();
  if (cell < 0 || cell >= kDeviceGridShownCells || GetDlgItem(dialog, kDeviceGridFirstId + cell) != window ||
      !g.cells[cell].filled || g.cells[cell].item <= 0) {
    TrackExampleWindowHover(dialog, nullptr, -1, 0);
    return;
  }
  if (mouseMessage == WM_MOUSEMOVE) TrackExampleWindowHover(dialog, window, cell, g.cells[cell].item);
}

void ShowNewDeviceGridExample(HWND dialog) {
  KillTimer(dialog, kExampleHoverTimer);
  // The popup's record is the cell's entry code; the part comes from the same table as the cells'
  // pictures.
  const bool sub = ExampleSymbolLoader() == LoadSubDevicePartSymbol;
  SetExampleRecordPreparation(sub ? PrepareSubDevicePartExample : PrepareDevicePartExample);
  ShowExampleWindowOnTimer(dialog, sub ? PaintSubDevicePartExample : PaintDevicePartExample);
}

}  // namespace schemora
