// The symbol picture grids of the device dialogs: 4 x 4 owner-drawn cells (ids 31000 to 31015,
// 31016 accepted too) beside combo 31102, over a module-wide entry list (one entry per symbol part
// of the device, or per symbol offered for a new device) that scrolls by rows of 4.
//
// Two grids with their own cell tables: the grid of the device entry dialogs, drawn by the
// framework's picture grid cells, and the part grid of the modify, structure and append dialogs,
// drawn here (a raised bevel, a pressed frame, a picture painted by the owning dialog). A cell's
// item is the entry id: 0 or less empty, 1 the default (current) symbol, n >= 2 symbol part n - 2
// of the part table the grid shows; its record number is the entry index, by which the selection
// is found again after a scroll.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/lists/list_control.h"
#include "common/pages/picture_grid.h"

namespace schemora {

constexpr int kDeviceGridFirstId = 31000;
constexpr int kDeviceGridLastId = 31016;
constexpr int kDeviceGridCombo = 31102;
constexpr int kDeviceGridShownCells = 16;
constexpr int kDeviceGridTableCells = 17;
constexpr int kDeviceGridEntryRoom = DEVICE_SYMBOL_PARTS;
constexpr int kDeviceGridBufferBytes = 128000;
// Entry codes: 2 + part index for a part with a symbol, 32001 + part index for one without.
constexpr int kNoSymbolEntryBase = 32001;
// Colour values the cell painter treats specially: 1 the light default, 2 no colour.
constexpr int32_t kGridColourLight = 1;
constexpr int32_t kGridColourNone = 2;

// The entry list: id and 36-byte caption (35 characters), and the colour handed to the painter.
struct DeviceGridEntryList {
  int count = 0;
  SymbolGridEntry entries[kDeviceGridEntryRoom] = {};
  int32_t values[kDeviceGridEntryRoom] = {};
};
DeviceGridEntryList& DeviceGridEntries();

struct DeviceGridCell {
  int item = 0;        // the entry id shown (0 or less: empty)
  int record = -1;     // the entry index, -1 none
  int32_t value = kGridColourNone;
  RECT rect = {0, 0, 0, 0};  // in the dialog's client coordinates (taken from the control when empty)
  int drawn = 0;       // 1 after a plain drawing, 0 after a pressed one
  int filled = 0;      // the cell shows an entry
  int state = 0;       // 1 must be redrawn
};

// Loads the drawing of an item's symbol into the buffer; the loader's byte count.
typedef int (*DeviceGridSymbolLoader)(int item, void* buffer);
// Draws the loaded symbol into the cell of the control.
typedef void (*DeviceGridPainter)(HWND dialog, int controlId, int32_t value);

// One grid's state (the part grid and the entry grid each have one).
struct DeviceGridState {
  DeviceGridCell cells[kDeviceGridTableCells];
  int first = 0;            // the first entry shown, a multiple of 4
  int last = -1;            // the last entry shown
  int selectedCell = -1;
  int pendingFrame = 0;     // a pressed frame is drawn on the selected cell
  int selectedRecord = -1;  // the selected entry index
  int selectedId = -1;      // its id
  int restoreSelection = 0; // draw the selected record pressed when its cell is drawn next
  int hoverIndex = -1;
  int shownParts = 0;       // the symbol parts the grid shows (at most 248)
  int16_t defaultSymbol = 0;
  int symbolUnit = 4;       // the circuit symbol unit
  // The part table the grid shows and edits (null: the current device's table).
  DevicePartRecord* parts = nullptr;
  DeviceGridPainter paint = nullptr;
  HWND scrollBar = nullptr; // the grid's scroll bar control
  int scrollPosition = 0;
  int drawing = 0;          // a cell is being drawn: nested drawing is refused
};
DeviceGridState& DevicePartGrid();
DeviceGridState& DeviceEntryGrid();
// Both grids and the entry list as a dialog opening finds them.
void ResetDeviceSymbolGrids();

// The shared drawing buffer (kDeviceGridBufferBytes), null when it cannot be had.
uint8_t* DeviceGridDrawingBuffer();

// The loaders: part item - 2 of the grid's table, or of the selected sub-device's image in the
// part backup; items 0 and 1, items past the shown parts + 1 and symbol numbers outside 1..4096
// load the default symbol.
int LoadDevicePartSymbol(int item, void* buffer);

int LoadSubDevicePartSymbol(int item, void* buffer);
// The example slot: the device loader, the sub-device loader while a sub-device dialog (the
// structure preview, the append dialog) is open. The part grid's cells take their pictures
// through it too.
DeviceGridSymbolLoader ExampleSymbolLoader();
// The symbol number an item shows of the given parts (null parts: the default symbol).
int DeviceGridItemSymbol(int item, const DevicePartRecord* parts);
void SetSubDeviceDialogOpen(int open);

// WM_DRAWITEM of the part grid's cells: 1 handled, 0 for another control.
int OnDeviceSymbolGridDrawItem(HWND dialog, int controlId, const DRAWITEMSTRUCT* item);
void DrawDeviceSymbolGridCell(HWND dialog, int controlId, int cell);
void DrawDeviceSymbolGridCellBevel(HDC dc, const DeviceGridCell& cell, int normal);
void DrawDeviceSymbolGridCellFrame(HWND dialog, int controlId, int cell);
void FillRectWithCornerTick(HDC dc, int left, int top, int right, int bottom, HBRUSH brush);

// The part grid reset for the entry list, showing the rows that hold the selected entry.
void InitDeviceSymbolGrid(int selected);
// 1 selected (scrolled into view when needed), 0 for an index out of range.
int SelectDeviceSymbolGridSlot(int index, HWND dialog);
// Selects only an entry other than the selected one: 0 out of range, 1 otherwise.
int SelectDeviceSymbolGridSlotIfNew(int index, HWND dialog);
// Captions and colours of every symbol part of the current device into the entry list; the
// selected id (-1 none, 1 a typeless device's empty current part, else current + 2).
int BuildDeviceSymbolGridEntries(int current);
// Captions and colours of the selected sub-device's symbol parts (its image in the part backup):
// prefix and separator before each caption, the sheet position of a placed part, the unplaced
// colour of one not placed; the grid selects the current part when it lies within them.
void BuildSubDeviceGridEntries();
// The turn of one part of the grid's table, with the symbol's geometry for that turn.
void ApplySymbolRotationToSlot(int slot, int turn);

// The list a typeless device's parts are edited in (set by the dialog that shows it).
struct EditedPartList {
  HWND list = nullptr;
  ListControlDesc* desc = nullptr;
};
EditedPartList& EditedParts();
// The selected row's part given a symbol chosen in the selection library: 1 chosen, else 0.
int PickSymbolForPartSlot(HWND dialog);

// Filling and scrolling: the cells from the first entry, every cell drawn, the selected one
// pressed, combo 31102 refilled with every entry.
void FillDeviceSymbolGrid(HWND dialog);
void FillSubDeviceSymbolGrid(HWND dialog);
void ScrollSubDeviceSymbolGrid(HWND dialog, int first);
void UpdateDeviceSymbolGridScrollPos();

// The part grid's 16 cells (4 rows of 4) and its scroll bar laid over `area` of the dialog's
// client (once per dialog: nothing when cell 31000 exists), the cells drawn by
// PaintDevicePartGridCell.
void CreateDevicePartGridCells(HWND dialog, const RECT& area);
// Where a dialog lays its part grid: the grid's corner at xParts / xWhole of the dialog's client
// width and yParts / yWhole of its client height, each cut to whole pixels.
struct DeviceGridLayout {
  int xParts, xWhole, yParts, yWhole;
};
// The whole-device structure preview's grid at the dialog's left, the sub-device dialogs' (the
// append dialog, the sub-device structure preview) right of their lists.
constexpr DeviceGridLayout kDeviceGridLayoutLeft = {2, 172, 2, 194};
constexpr DeviceGridLayout kDeviceGridLayoutRight = {434, 578, 2, 194};
// The new-device and device entry dialogs' grid right of their fields.
constexpr DeviceGridLayout kDeviceGridLayoutNewDevice = {339, 372, 2, 194};
// The part grid laid out by its layout (once per dialog: nothing when cell 31000 exists): the
// 16 picture grid cells of 110 x 100 pixels from the corner, the scroll bar beside them as high
// as the grid (placeholder 31100 hidden), under the grid the caption 31101, the list 31102 and
// the control `below` (0 none) in that order at the grid's left, the caption and the list as wide
// as grid and scroll bar; the dialog grown to hold them and kept on the screen. The cells drawn
// by PaintDevicePartGridCell.
void LayDevicePartGrid(HWND dialog, const DeviceGridLayout& layout, int below);
// The same from a corner given in pixels of the dialog's client.
void LayDevicePartGridAt(HWND dialog, POINT corner, int below);
// The symbol loaded into the paste store drawn into a cell of the part grid on its colour.
void PaintDevicePartGridCell(HWND dialog, int controlId, int32_t value);
// WM_DRAWITEM of a part grid cell drawn whole (the chosen cell is framed by the step that chose
// it): 1 handled, 0 for another control.
int OnDevicePartGridCellDrawItem(HWND dialog, int controlId, const DRAWITEMSTRUCT* item);
// A cell (31000..31015) or a line of combo 31102 (on its selection change) chosen: the entry made
// the current part, the captions rebuilt (of the selected sub-device, or of the device) and the
// grid filled with it selected. 1 chosen, -1 for an empty cell or a line outside the entries, 0
// for another control or another combo notification.
int ChooseDevicePartGridEntry(HWND dialog, int controlId, int code, bool subDevice);
// The grid shows the selected sub-device's parts (its image in the part backup) from the top,
// no part selected: codes part + 2 with a symbol, 32001 + part without, then their captions.
void ResetSubDeviceSymbolGrid();

}  // namespace schemora
