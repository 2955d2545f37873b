// The device dialogs' symbol picture grids (see device_symbol_grid.h).
#include "device_symbol_grid.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/pages/picture_grid.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "placement_steps.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Shows a device's symbol parts as a scrolling window of picture cells, four to a row, beside a
// combo box with the same entries. The build functions fill one shared entry list and set the
// selection; the init, select and scroll functions then copy a window of that list into the cells,
// and the drawing functions paint from the cells. Entries must therefore be built before cells are
// filled. A cell carries an item number, which a loader turns back into a part's symbol just
// before painting. The lists, both grid states and the drawing buffer live in one module object
// shared by all callers.
constexpr int kColumns = 4;
constexpr int kGridScrollWidth = 14;
// Symbol numbers outside 1 to this value are not loaded; the grid's default symbol stands in for
// them.
constexpr int kLastSymbolNumber = 4096;
// Entries with a higher id get the no-colour value when the lists are built, which is painted as
// plain button face.
constexpr int kHighestPartId = 31999;
constexpr int kUnplacedColourEntry = 6;  // drawing settings' display colour of unplaced parts (entry 3026)
constexpr int kPickButton = 1513;
// Caption ending for a part without a symbol, or for an unplaced part that has the current symbol.
// The accented letters are single bytes because the captions go to the ANSI window calls.
const char kChoosable[] = "-V\xe1laszthat\xf3.....";

// The state behind the accessors below. ResetDeviceSymbolGrids renews everything here except the
// drawing buffer, which stays allocated for the next dialog.
struct GridModule {
  DeviceGridEntryList entries;
  DeviceGridState partGrid;
  DeviceGridState entryGrid;
  std::vector<uint8_t> buffer;
  int subDeviceDialogOpen = 0;
  EditedPartList edited;
};
GridModule& M() {
  static GridModule module;
  return module;
}

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// A grid can be pointed at its own part array; without one it shows the current device's parts.
DevicePartRecord* GridParts(const DeviceGridState& g) { return g.parts ? g.parts : common::CurrentParts().parts; }

}  // namespace

// Item numbers run from 2, so item 5 reads parts[3] when at least four parts are shown. Item 1,
// items past the shown parts and a null part array all give the default symbol.
int DeviceGridItemSymbol(int item, const DevicePartRecord* parts) {
  const DeviceGridState& g = DevicePartGrid();
  int symbol = g.defaultSymbol;
  const int shown = Clamp(g.shownParts, DEVICE_SYMBOL_PARTS);
  if (parts && item >= 2 && item <= shown + 1) {
    const int number = parts[item - 2].symbolNumber;
    if (number >= 1 && number <= kLastSymbolNumber) symbol = number;
  }
  return symbol;
}

namespace {

// The cell's rectangle in the dialog's client coordinates, from its control when not set.
RECT CellRect(HWND dialog, int controlId, DeviceGridCell& c) {
  // An empty rectangle means not measured yet. The measured one is kept in the cell, so a control
  // moved later is not measured again until the rectangle is emptied.
  if (c.rect.right <= c.rect.left || c.rect.bottom <= c.rect.top) {
    if (HWND control = GetDlgItem(dialog, controlId)) {
      RECT r;
      GetWindowRect(control, &r);
      POINT a = {r.left, r.top}, b = {r.right, r.bottom};
      ScreenToClient(dialog, &a);
      ScreenToClient(dialog, &b);
      c.rect = RECT{a.x, a.y, b.x, b.y};
    }
  }
  return c.rect;
}

// LineTo leaves out the end pixel, so an outline that must close repeats its first point at the
// end.
void Path(HDC dc, const POINT* points, int count) {
  if (count < 2) return;
  MoveToEx(dc, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
}

void PenPath(HDC dc, int width, COLORREF colour, const POINT* points, int count) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  Path(dc, points, count);
  // The old pen goes back first, because a pen still selected into a device context must not be
  // deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// After filling from an empty list, last is -1 and no index counts as visible.
bool Visible(const DeviceGridState& g, int index) { return index >= g.first && index <= g.last && g.last >= 0; }

// The cells take the entries from the grid's first entry on; cells past the list stay as they are.
int FillCellsFrom(DeviceGridState& g) {
  const DeviceGridEntryList& e = DeviceGridEntries();
  int filled = 0;
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    const int index = g.first + k;
    if (index >= e.count) continue;
    DeviceGridCell& c = g.cells[k];
    c.item = e.entries[index].id;
    c.value = e.values[index];
    c.record = index;
    c.filled = 1;
    ++filled;
  }
  // Index of the last entry shown, not of the last cell. With 20 entries and first 8, twelve cells
  // are filled and last is 19.
  g.last = std::min(g.first + kDeviceGridShownCells, e.count) - 1;
  return filled;
}

// The rectangles are kept, so the controls need not be measured again. The record becomes -1
// because 0 is a valid entry index.
void ClearCells(DeviceGridState& g) {
  for (DeviceGridCell& c : g.cells) {
    c.item = 0;
    c.record = -1;
    c.value = kGridColourNone;
    c.drawn = 0;
    c.filled = 0;
    c.state = 0;
  }
}

void RefillCombo(HWND dialog, int selectedId) {
  const DeviceGridEntryList& e = DeviceGridEntries();
  if (!dialog) return;
  SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_RESETCONTENT, 0, 0);
  int selected = -1;
  for (int i = 0; i < e.count; ++i) {
    // One byte more than is copied, so a name that fills all 36 bytes still ends in a zero.
    char caption[37] = {};
    memcpy(caption, e.entries[i].name, 36);
    const LRESULT at =
        SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption));
    // The entry index travels with the line, and ChooseDevicePartGridEntry reads it back from
    // there instead of relying on the line number.
    if (at >= 0) SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_SETITEMDATA, static_cast<WPARAM>(at), i);
    // Only the first entry with the wanted id is taken if the id occurs more than once.
    if (e.entries[i].id == selectedId && selected < 0) selected = i;
  }
  if (selected >= 0) SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void SetScrollRangeFor(DeviceGridState& g, int count) {
  if (!g.scrollBar) return;
  // Rounded up to whole rows: 18 entries make 5 rows and an upper end of 19. With a page of 16 the
  // thumb can then go no further than 4, one row down. An empty list gives the range 0 to 0.
  const int rows = (std::max(count, 0) + kColumns - 1) / kColumns;
  SCROLLINFO info;
  memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = std::max(rows * kColumns - 1, 0);
  info.nPage = kDeviceGridShownCells;
  SetScrollInfo(g.scrollBar, SB_CTL, &info, TRUE);
}

}  // namespace

DeviceGridEntryList& DeviceGridEntries() { return M().entries; }
DeviceGridState& DevicePartGrid() { return M().partGrid; }
DeviceGridState& DeviceEntryGrid() { return M().entryGrid; }
EditedPartList& EditedParts() { return M().edited; }

// The states are replaced, but the control windows are not destroyed. The paint function and
// scroll bar must be set again by one of the functions that create or lay out the grid.
void ResetDeviceSymbolGrids() {
  GridModule& m = M();
  m.entries = DeviceGridEntryList();
  m.partGrid = DeviceGridState();
  m.entryGrid = DeviceGridState();
  m.subDeviceDialogOpen = 0;
  m.edited = EditedPartList();
}

uint8_t* DeviceGridDrawingBuffer() {
  std::vector<uint8_t>& b = M().buffer;
  // Allocated on first use and never resized after that, so the returned pointer stays valid
  // between calls.
  if (b.empty()) b.assign(kDeviceGridBufferBytes, 0);
  return b.data();
}

int LoadDevicePartSymbol(int item, void* buffer) {
  const DeviceGridState& g = DevicePartGrid();
  return LoadSymbolGraphics(g.symbolUnit, DeviceGridItemSymbol(item, GridParts(g)), buffer);
}

// Reads the backup image of the selected sub-device instead of the current device's parts. Without
// a backup or a valid slot the part array is null and the default symbol is loaded.
int LoadSubDevicePartSymbol(int item, void* buffer) {
  const DeviceGridState& g = DevicePartGrid();
  const SubDevicePartBackup* backup = PartBackup();
  const int slot = DeviceDialog().selectedSubDevice;
  const DevicePartRecord* parts =
      backup && slot >= 0 && slot < DEVICE_SUB_DEVICES ? backup->images[slot].parts : nullptr;
  return LoadSymbolGraphics(g.symbolUnit, DeviceGridItemSymbol(item, parts), buffer);
}

// Asked anew for each cell drawn, so the flag set by SetSubDeviceDialogOpen takes effect from the
// next cell on.
DeviceGridSymbolLoader ExampleSymbolLoader() {
  return M().subDeviceDialogOpen ? LoadSubDevicePartSymbol : LoadDevicePartSymbol;
}

void SetSubDeviceDialogOpen(int open) { M().subDeviceDialogOpen = open ? 1 : 0; }

int OnDeviceSymbolGridDrawItem(HWND dialog, int controlId, const DRAWITEMSTRUCT* item) {
  if (controlId < kDeviceGridFirstId || controlId > kDeviceGridLastId || !item) return 0;
  DeviceGridState& g = DevicePartGrid();
  const int cell = controlId - kDeviceGridFirstId;
  DeviceGridCell& c = g.cells[cell];
  if ((item->itemAction & ODA_SELECT) && c.filled) {
    // Framing shifts the picture already on the screen, so this branch expects the cell to have
    // been drawn before.
    DrawDeviceSymbolGridCellFrame(dialog, controlId, cell);
    g.selectedRecord = c.record;
    // The cell framed before comes up again.
    if (g.pendingFrame && g.selectedCell >= 0 && g.selectedCell != cell)
      DrawDeviceSymbolGridCell(dialog, kDeviceGridFirstId + g.selectedCell, g.selectedCell);
    g.pendingFrame = 1;
    g.selectedCell = cell;
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the combo follows the cell without starting a second
    // selection.
    SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_SETCURSEL, static_cast<WPARAM>(g.first + cell), 0);
  } else if (item->itemAction & ODA_DRAWENTIRE) {
    DrawDeviceSymbolGridCell(dialog, controlId, cell);
    // A whole redraw wipes the frame. restoreSelection asks for it to be put back once and is
    // cleared here, so later redraws of this cell leave it plain.
    if (c.filled && c.record == g.selectedRecord && g.restoreSelection) {
      DrawDeviceSymbolGridCellFrame(dialog, controlId, cell);
      g.pendingFrame = 1;
      g.selectedCell = cell;
      g.restoreSelection = 0;
    }
  }
  return 1;
}

void DrawDeviceSymbolGridCell(HWND dialog, int controlId, int cell) {
  if (cell < 0 || cell >= kDeviceGridTableCells) return;
  DeviceGridState& g = DevicePartGrid();
  DeviceGridCell& c = g.cells[cell];
  const RECT r = CellRect(dialog, controlId, c);
  // A cell without an item is only greyed, with no symbol loaded and the view settings left alone.
  if (c.item <= 0) {
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, GetStockObject(GRAY_BRUSH));
    Rectangle(dc, r.left + 1, r.top, r.right, r.bottom - 1);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return;
  }
  // The settings changed below are shared by all drawing, so a call that arrives while a cell is
  // being drawn returns at once. Otherwise it would save the temporary view as if it were the
  // sheet's.
  if (g.drawing) return;
  g.drawing = 1;
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  DrawingSizeBlock* z = host ? host->drawing_size : nullptr;
  // The symbol is drawn from the paste store without a transform at scale 1; the sheet's view
  // and scale come back afterwards.
  DrawingDataAdress(0);
  DrawPoint viewMin = {}, viewMax = {};
  if (s) viewMin = s->viewWindowMin, viewMax = s->viewWindowMax;
  const double scale = z ? z->drawingScale : 1.0;
  SetTranszform(0, nullptr, nullptr, nullptr);
  if (z) z->drawingScale = 1.0;
  // The symbol must be loaded before the paint function runs, because that function only redraws
  // what is in the paste store.
  if (uint8_t* buffer = DeviceGridDrawingBuffer()) ExampleSymbolLoader()(c.item, buffer);
  if (g.paint) g.paint(dialog, controlId, c.value);
  HDC dc = GetDC(dialog);
  // Drawn after the picture so that the edges lie on top of it.
  DrawDeviceSymbolGridCellBevel(dc, c, 1);
  ReleaseDC(dialog, dc);
  c.drawn = 1;
  DrawingDataAdress(1);
  if (s) {
    s->viewWindowMin = viewMin, s->viewWindowMax = viewMax;
    // The view rectangle is taken from the host and not from a saved copy, while the window limits
    // come back from the values saved above.
    const RECT& v = host->view_rect;
    s->viewRect[0] = v.left, s->viewRect[1] = v.top, s->viewRect[2] = v.right, s->viewRect[3] = v.bottom;
  }
  if (z) z->drawingScale = scale;
  // Called last, once the window, rectangle and scale are all back, so that the view is set from
  // the sheet's values.
  ViewSet();
  g.drawing = 0;
}

// A normal cell gets a white and grey raised edge; a selected one gets red edges with a white line
// inside. For a cell from (0, 0) to (100, 80) the light edge runs from (2, 76) up to (2, 1) and
// across to (97, 1). The rectangle is used as it stands, so it must be set before the call.
void DrawDeviceSymbolGridCellBevel(HDC dc, const DeviceGridCell& cell, int normal) {
  if (!dc) return;
  const int L = cell.rect.left, T = cell.rect.top, R = cell.rect.right, B = cell.rect.bottom;
  const POINT light[] = {{L + 2, B - 4}, {L + 2, T + 1}, {R - 3, T + 1}};
  PenPath(dc, 3, normal ? RGB(255, 255, 255) : RGB(255, 0, 0), light, 3);
  const POINT dark[] = {{L + 4, B - 3}, {R - 3, B - 3}, {R - 3, T + 4}};
  PenPath(dc, 3, normal ? RGB(168, 168, 168) : RGB(168, 0, 0), dark, 3);
  if (!normal) {
    const POINT inner[] = {{L + 6, B - 6}, {L + 6, T + 6}, {R - 6, T + 6}};
    PenPath(dc, 4, RGB(255, 255, 255), inner, 3);
  }
  const POINT outline[] = {{L + 1, B - 2}, {R - 1, B - 2}, {R - 1, T}, {L + 1, T}, {L + 1, B - 2}};
  PenPath(dc, 1, RGB(0, 0, 0), outline, 5);
  // One unbroken path that visits all four corners, drawing the short diagonals and the inner edge
  // between them without lifting the pen.
  const POINT corners[] = {{L + 1, B - 2}, {L + 4, B - 5}, {R - 4, B - 5}, {R - 1, B - 2}, {R - 4, B - 5},
                           {R - 4, T + 3}, {R - 1, T},     {R - 1, T + 1}, {R - 4, T + 3}, {L + 4, T + 3},
                           {L + 1, T},     {L + 4, T + 3}, {L + 4, B - 5}};
  PenPath(dc, 1, RGB(128, 128, 128), corners, 13);
}

void DrawDeviceSymbolGridCellFrame(HWND dialog, int controlId, int cell) {
  if (cell < 0 || cell >= kDeviceGridTableCells) return;
  DeviceGridCell& c = DevicePartGrid().cells[cell];
  // An unfilled cell has no picture to press, so it is never framed.
  if (!c.filled) return;
  const RECT r = CellRect(dialog, controlId, c);
  HDC dc = GetDC(dialog);
  const RECT inner = {r.left + 5, r.top + 4, r.right - 3, r.bottom - 3};
  // Moving the picture three pixels right and down makes the cell look pressed. This comes before
  // the bevel, which would otherwise move along with it; the strip left open at the left and top
  // is covered by the bevel's inner line.
  ScrollDC(dc, 3, 3, &inner, &inner, nullptr, nullptr);
  DrawDeviceSymbolGridCellBevel(dc, c, 0);
  ReleaseDC(dialog, dc);
  c.drawn = 0;
}

void FillRectWithCornerTick(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  if (!dc) return;
  const RECT r = {left, top, right, bottom};
  FillRect(dc, &r, brush);
  // The two strokes are three pixels each and cross at (left + 1, top + 1), forming a small plus
  // in the corner. They use the pen selected in dc; the brush is for the fill only.
  MoveToEx(dc, left, top + 1, nullptr);
  LineTo(dc, left + 3, top + 1);
  MoveToEx(dc, left + 1, top, nullptr);
  LineTo(dc, left + 1, top + 3);
}

void InitDeviceSymbolGrid(int selected) {
  DeviceGridState& g = DevicePartGrid();
  const DeviceGridEntryList& e = DeviceGridEntries();
  g.selectedRecord = selected;
  // An index outside the list, such as -1 for no selection, gives the id -1, and the window then
  // starts at the first entry.
  g.selectedId = selected >= 0 && selected < e.count ? e.entries[selected].id : -1;
  g.selectedCell = 0;
  g.hoverIndex = -1;
  g.pendingFrame = 0;
  g.restoreSelection = 0;
  // Cleared before filling, because FillCellsFrom leaves cells past the end of the list untouched.
  ClearCells(g);
  SetScrollRangeFor(g, e.count);
  // The first row whose window of 16 holds the selected entry or reaches past the last one.
  int first = 0;
  while (!(selected < first + kDeviceGridShownCells || first + kDeviceGridShownCells >= e.count)) first += kColumns;
  // With 30 entries and entry 21 selected, first goes 0, 4, 8 and stops there, since 21 is below
  // 24. With entry 29 it stops at 16, where the window reaches past the end.
  g.first = first;
  FillCellsFrom(g);
}

// Returns 0 for an index outside the list and 1 once the entry is selected. A visible entry only
// gets its frame; for any other the window is moved, refilled and drawn again.
int SelectDeviceSymbolGridSlot(int index, HWND dialog) {
  DeviceGridState& g = DevicePartGrid();
  const DeviceGridEntryList& e = DeviceGridEntries();
  if (index < 0 || index >= e.count) return 0;
  // The frame is removed by drawing the old cell afresh, which must happen while selectedCell
  // still names it.
  if (g.selectedCell >= 0 && g.selectedCell < kDeviceGridShownCells && g.cells[g.selectedCell].filled &&
      Visible(g, g.first + g.selectedCell))
    DrawDeviceSymbolGridCell(dialog, kDeviceGridFirstId + g.selectedCell, g.selectedCell);
  g.selectedRecord = index;
  g.selectedId = e.entries[index].id;
  DeviceDialog().partIndex = index;
  if (Visible(g, index)) {
    const int cell = index - g.first;
    DrawDeviceSymbolGridCellFrame(dialog, kDeviceGridFirstId + cell, cell);
    g.selectedCell = cell;
    g.pendingFrame = 1;
    return 1;
  }
  // The window moves by rows until it holds the entry, never past the last entry.
  while (index < g.first) g.first -= kColumns;
  while (index > g.first + kDeviceGridShownCells - 1) g.first += kColumns;
  // first has moved by whole rows by now, so it stays a multiple of four. From first 0, entry 21
  // moves it to 8, showing entries 8 to 23.
  ClearCells(g);
  FillCellsFrom(g);
  g.selectedCell = -1;
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    DeviceGridCell& c = g.cells[k];
    if (!c.filled) continue;
    // State 1 marks a filled cell still to be drawn plain. The selected cell is set back to 0 so
    // that it is left out of that pass and drawn after the others.
    c.state = 1;
    if (c.item == g.selectedId && c.record == index) {
      g.selectedCell = k;
      c.state = 0;
    }
  }
  // The new window drawn: the cells marked, then the selected one pressed.
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    if (g.cells[k].state != 1) continue;
    DrawDeviceSymbolGridCell(dialog, kDeviceGridFirstId + k, k);
    g.cells[k].state = 0;
  }
  if (g.selectedCell >= 0) {
    // Drawn plain first, because the frame works by shifting the picture that is on the screen.
    DrawDeviceSymbolGridCell(dialog, kDeviceGridFirstId + g.selectedCell, g.selectedCell);
    DrawDeviceSymbolGridCellFrame(dialog, kDeviceGridFirstId + g.selectedCell, g.selectedCell);
    g.pendingFrame = 1;
  }
  UpdateDeviceSymbolGridScrollPos();
  return 1;
}

int SelectDeviceSymbolGridSlotIfNew(int index, HWND dialog) {
  const DeviceGridState& g = DevicePartGrid();
  const DeviceGridEntryList& e = DeviceGridEntries();
  if (index < 0 || index >= e.count) return 0;
  // Both must match. An entry rebuilt under another id at the same index, as a typeless device's
  // empty part is, therefore counts as new and is drawn again.
  if (g.selectedId == e.entries[index].id && g.selectedRecord == index) return 1;
  return SelectDeviceSymbolGridSlot(index, dialog);
}

namespace {

COLORREF UnplacedPartColour() {
  const ApplDllVezMu* host = common::Module().host;
  return host && host->drawing_settings
             ? static_cast<COLORREF>(host->drawing_settings->displayColours[kUnplacedColourEntry])
             : RGB(255, 255, 255);
}

// A placed part's caption cut to 19 characters and followed by " :" and its sheet position.
std::string WithPosition(const std::string& caption, const DevicePartRecord& p) {
  char position[24] = {};
  FormatGridPositionText(p.pageNumber + common::Pages().pageOffset, p.column, p.row, position);
  // The 19 characters and the separator take 21 of the 35 that StoreCaption keeps, leaving 14 for
  // the position.
  return caption.substr(0, 19) + " :" + position;
}

void StoreCaption(SymbolGridEntry& entry, const std::string& caption) {
  // Zeroing the whole name first ends the caption with a zero however short it is, and leaves
  // nothing of a longer earlier one.
  memset(entry.name, 0, sizeof entry.name);
  memcpy(entry.name, caption.data(), std::min<size_t>(caption.size(), 35));
}

std::string PartCaption(const DevicePartRecord& p) {
  // The list is copied into a larger zeroed buffer because it may fill its 35 bytes without a
  // terminator.
  char text[36] = {};
  memcpy(text, p.connectionList, 35);
  return text;
}

}  // namespace

void BuildSubDeviceGridEntries() {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  const DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const SubDevicePartBackup* backup = PartBackup();
  const int slot = d.selectedSubDevice;
  const bool valid = backup && slot >= 0 && slot < DEVICE_SUB_DEVICES;
  // Without a backup or a selected sub-device the list becomes empty, so the loop below never
  // reads the missing images.
  const int count = valid ? Clamp(backup->counts[slot], kDeviceGridEntryRoom) : 0;
  const bool dark = IsWorkColorLow() != 0;
  // A separator character of zero is replaced by a colon, which keeps the prefix and the
  // connections apart.
  char separator[2] = {common::TerminalSeparator() ? common::TerminalSeparator() : ':', 0};
  std::string prefix;
  if (valid) prefix.assign(w.subPrefixes[slot], strnlen(w.subPrefixes[slot], sizeof w.subPrefixes[slot] - 1));
  e.count = count;
  g.shownParts = count;
  for (int i = 0; i < count; ++i) {
    const DevicePartRecord& p = backup->images[slot].parts[i];
    SymbolGridEntry& entry = e.entries[i];
    // A part with a symbol gets its index + 2, the number DeviceGridItemSymbol maps back to the
    // part. One without a symbol gets an id counted from kNoSymbolEntryBase.
    entry.id = static_cast<int16_t>(p.symbolNumber > 0 ? i + 2 : kNoSymbolEntryBase + i);
    std::string caption = prefix.empty() ? PartCaption(p) : prefix + separator + PartCaption(p);
    int32_t colour = dark ? static_cast<int32_t>(RGB(120, 120, 120)) : kGridColourLight;
    if (entry.id > kHighestPartId) colour = kGridColourNone;
    // This test comes last, so an unplaced part shows the unplaced colour even when its id had
    // given it none. Only placed parts get a sheet position in the caption.
    if (p.state != 2) colour = static_cast<int32_t>(UnplacedPartColour());
    else caption = WithPosition(caption, p);
    StoreCaption(entry, caption);
    e.values[i] = colour;
  }
  // The selection follows the dialog's part only when that part is in the list; otherwise the
  // grid's earlier selection stays.
  if (d.partIndex >= 0 && d.partIndex < count) {
    g.selectedId = e.entries[d.partIndex].id;
    g.selectedRecord = d.partIndex;
  }
}

// Returns an entry id, not an index: -1 for no selection, 1 for a typeless device's empty part,
// otherwise current + 2. The index itself is left in the grid's selectedRecord.
int BuildDeviceSymbolGridEntries(int current) {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  const DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DevicePartRecord* parts = GridParts(g);
  const COLORREF unplaced = UnplacedPartColour();
  const bool dark = IsWorkColorLow() != 0;
  const int count = Clamp(w.symbolPartCount, kDeviceGridEntryRoom);
  char separator[2] = {common::TerminalSeparator() ? common::TerminalSeparator() : ':', 0};
  e.count = count;
  g.shownParts = count;
  for (int i = 0; i < count; ++i) {
    const DevicePartRecord& p = parts[i];
    SymbolGridEntry& entry = e.entries[i];
    entry.id = static_cast<int16_t>(i + 2);
    std::string caption;
    char prefix[8] = {};
    if (GetSubDevicePrefix(i, 0, prefix)) caption = std::string(prefix) + separator;
    caption += PartCaption(p);
    const bool placed = p.state == 2;
    const bool currentSymbol = d.symbol > 0 && p.symbolNumber == d.symbol;
    int32_t colour = dark ? static_cast<int32_t>(RGB(120, 120, 120)) : kGridColourLight;
    // On a light background a part with the current symbol is RGB(255, 222, 206) when placed and
    // takes the unplaced colour when not. Other parts are grey-blue while unplaced and keep the
    // plain value once placed.
    if (currentSymbol) {
      if (placed) colour = dark ? RGB(108, 36, 0) : RGB(255, 222, 206);
      else colour = static_cast<int32_t>(unplaced);
    } else if (!placed) {
      colour = dark ? RGB(58, 76, 78) : RGB(184, 199, 201);
    }
    if (entry.id > kHighestPartId) colour = kGridColourNone;
    if (placed) caption = WithPosition(caption, p);
    // Added after the position, so in a long caption this ending is what StoreCaption cuts off
    // first.
    if ((currentSymbol && !placed) || p.symbolNumber <= 0) caption += kChoosable;
    StoreCaption(entry, caption);
    e.values[i] = colour;
  }
  int selected;
  if (current < 0 || current >= count) {
    selected = -1;
  } else if (w.typeReference > 0 || parts[current].symbolNumber > 0) {
    selected = current + 2;
  } else {
    // A typeless device's empty part: the current symbol with the connection numbers it would get.
    selected = 1;
    SymbolGridEntry& entry = e.entries[current];
    // Id 1 lies below the part ids, so the cell shows the grid's default symbol and not the part's
    // missing one.
    entry.id = 1;
    LoadSymbolFrame(g.symbolUnit, d.symbol);
    // Six numbers at most go into the caption, even when the symbol has more connection points.
    const int connections = std::min(Clamp(common::FrameWorkRecord().connectPointCount, DEVICE_PART_TERMINALS), 6);
    char name[9] = {};
    snprintf(name, sizeof name, "%.8s", d.symbolName);
    std::string caption = name;
    // Numbers are ten times the part's ordinal plus the connection's index: the part at index 2
    // with three connections adds ",30,31,32".
    for (int k = 0; k < connections; ++k) caption += "," + std::to_string((current + 1) * 10 + k);
    StoreCaption(entry, caption);
    e.values[current] = static_cast<int32_t>(unplaced);
  }
  g.selectedId = selected;
  g.selectedRecord = selected < 0 ? -1 : current;
  return selected;
}

void ApplySymbolRotationToSlot(int slot, int turn) {
  if (slot < 0 || slot >= DEVICE_SYMBOL_PARTS) return;
  DeviceGridState& g = DevicePartGrid();
  DevicePartRecord& p = GridParts(g)[slot];
  const DeviceDialogState& d = DeviceDialog();
  // The part's symbolNumber must already be set, because the terminal count and the geometry below
  // are read from the frame loaded here.
  LoadSymbolFrame(g.symbolUnit, p.symbolNumber);
  const SymbolFrameRecord& f = common::FrameWorkRecord();
  p.rotation = static_cast<int16_t>(turn);
  // Held within the room for a part's terminals, whatever count the symbol's frame gives.
  p.terminalCount = static_cast<int16_t>(Clamp(f.connectPointCount, DEVICE_PART_TERMINALS));
  CopyFrameGeometryForTurn(f, turn, p);
  p.optionA = d.optionA;
  p.optionB = d.optionB;
  p.optionE = d.optionE;
}

int PickSymbolForPartSlot(HWND dialog) {
  const EditedPartList& edited = EditedParts();
  if (!edited.desc) return 0;
  const int rows = edited.desc->item_count;
  const int row = edited.desc->current_item;
  // The list row is used directly as a part index, so a list longer than the part array is refused
  // as well as a row outside the list.
  if (rows > DEVICE_SYMBOL_PARTS || row < 0 || row >= rows) return 0;
  if (!CallPickoraSetAramSzimbol(dialog)) return 0;
  DevicePartRecord* parts = GridParts(DevicePartGrid());
  DevicePartRecord& p = parts[row];
  // Tested before the new number is stored, since only a part that had no symbol until now needs
  // its button enabled.
  if (p.symbolNumber <= 0) EnableWindow(GetDlgItem(dialog, kPickButton), TRUE);
  p.symbolNumber = static_cast<int16_t>(PickedCircuitSymbolNumber());
  // A newly picked symbol starts at turn 0, which also replaces the terminal count and geometry
  // left from the old symbol.
  ApplySymbolRotationToSlot(row, 0);
  // The row's texts are refreshed by the list's own selection handling; here it is redrawn.
  if (edited.list) {
    ListView_RedrawItems(edited.list, row, row);
    UpdateWindow(edited.list);
  }
  // OK stays disabled while the parts do not differ, for instance after the same symbol is picked
  // again.
  EnableWindow(GetDlgItem(dialog, IDOK), SymbolPartsChanged() ? TRUE : FALSE);
  return 1;
}

namespace {

void DrawEntryGridCells(HWND dialog, DeviceGridState& g) {
  common::SymbolGridState& framework = common::SymbolGrid();
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    // The cell drawing of the shared grid is given only a cell number, so the item is handed over
    // through its state before the call, even for a cell without a button.
    framework.cells[k].entryId = g.cells[k].item;
    HWND button = GetDlgItem(dialog, kDeviceGridFirstId + k);
    if (!button) continue;
    HDC dc = GetDC(button);
    RECT r;
    GetClientRect(button, &r);
    DrawSymbolGridCell(dialog, k, dc, &r);
    // The pressed look is put on after the picture, within the same device context, which belongs
    // to the button and not to the dialog.
    if (g.cells[k].filled && g.cells[k].record == g.selectedRecord) {
      PressSymbolGridCell(dc, &r);
      g.selectedCell = k;
    }
    ReleaseDC(button, dc);
  }
}

void DrawPartGridCells(HWND dialog, DeviceGridState& g) {
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    DrawDeviceSymbolGridCell(dialog, kDeviceGridFirstId + k, k);
    // The filled test matters when nothing is selected: a cleared cell has record -1, the same
    // value as an empty selection.
    if (g.cells[k].filled && g.cells[k].record == g.selectedRecord) {
      DrawDeviceSymbolGridCellFrame(dialog, kDeviceGridFirstId + k, k);
      g.selectedCell = k;
      g.pendingFrame = 1;
    }
  }
}

}  // namespace

void FillDeviceSymbolGrid(HWND dialog) {
  DeviceGridState& g = DeviceEntryGrid();
  FillCellsFrom(g);
  // The shared grid keeps a first index of its own, which has to match before its cells are drawn.
  common::SymbolGrid().first = g.first;
  DrawEntryGridCells(dialog, g);
  RefillCombo(dialog, g.selectedId);
}

void FillSubDeviceSymbolGrid(HWND dialog) {
  DeviceGridState& g = DevicePartGrid();
  FillCellsFrom(g);
  DrawPartGridCells(dialog, g);
  RefillCombo(dialog, g.selectedId);
}

void ScrollSubDeviceSymbolGrid(HWND dialog, int first) {
  DeviceGridState& g = DevicePartGrid();
  if (first == g.first) return;
  // Near the end of the list fewer cells are filled, and the rest must be empty so that they are
  // greyed and do not show old entries.
  ClearCells(g);
  g.first = first;
  FillCellsFrom(g);
  g.selectedCell = -1;
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    DeviceGridCell& c = g.cells[k];
    if (!c.filled || c.item != g.selectedId) continue;
    g.selectedCell = k;
    c.drawn = 0;
    // The frame is asked for again because the owner-drawn cells may still receive a whole redraw
    // after the scroll, and that would wipe it.
    g.restoreSelection = 1;
  }
  for (int k = 0; k < kDeviceGridShownCells; ++k) DrawDeviceSymbolGridCell(dialog, kDeviceGridFirstId + k, k);
  // A selected entry outside the new window is left at -1 and not framed, but selectedId keeps it,
  // so scrolling back shows it again.
  if (g.selectedCell >= 0) {
    DrawDeviceSymbolGridCellFrame(dialog, kDeviceGridFirstId + g.selectedCell, g.selectedCell);
    g.pendingFrame = 1;
  }
  UpdateDeviceSymbolGridScrollPos();
}

void UpdateDeviceSymbolGridScrollPos() {
  DeviceGridState& g = DevicePartGrid();
  int low = 0, high = 0;
  if (g.scrollBar) GetScrollRange(g.scrollBar, SB_CTL, &low, &high);
  int position = g.first;
  if (g.first <= 0) position = low;
  else if (g.first + 12 >= DeviceGridEntries().count) position = high;
  g.scrollPosition = position;
  if (g.scrollBar) SetScrollPos(g.scrollBar, SB_CTL, position, TRUE);
}

void CreateDevicePartGridCells(HWND dialog, const RECT& area) {
  DeviceGridState& g = DevicePartGrid();
  // Set before the early returns, so a dialog that already has its cells still gets the paint
  // function.
  g.paint = PaintDevicePartGridCell;
  // The first cell's control shows that the grid exists, which keeps a second call from creating
  // the buttons twice.
  if (!dialog || GetDlgItem(dialog, kDeviceGridFirstId)) return;
  // The scroll bar's width is taken off first: an area 414 wide gives cells of 100. The height is
  // divided by the same four because sixteen cells in four columns make four rows.
  const int width = (area.right - area.left - kGridScrollWidth) / kColumns, height = (area.bottom - area.top) / kColumns;
  if (width <= 0 || height <= 0) return;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(dialog, GWL_HINSTANCE));
  for (int k = 0; k < kDeviceGridShownCells; ++k) {
    const int x = area.left + (k % kColumns) * width, y = area.top + (k / kColumns) * height;
    CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, y, width, height, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDeviceGridFirstId + k)), instance, nullptr);
    // Stored in client coordinates, which spares CellRect the measuring.
    g.cells[k].rect = RECT{x, y, x + width, y + height};
  }
  g.scrollBar = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, area.left + kColumns * width,
                                area.top, kGridScrollWidth, kColumns * height, dialog, nullptr, instance, nullptr);
}

void LayDevicePartGrid(HWND dialog, const DeviceGridLayout& layout, int below) {
  DevicePartGrid().paint = PaintDevicePartGridCell;
  // Both wholes are divisors below, so a layout with zero in either is refused.
  if (!dialog || layout.xWhole <= 0 || layout.yWhole <= 0) return;
  RECT client{};
  GetClientRect(dialog, &client);
  // The corner is a fraction of the client area: 1 part of 2 in a client 600 wide puts it at 300.
  const POINT corner = {client.right * layout.xParts / layout.xWhole, client.bottom * layout.yParts / layout.yWhole};
  LayDevicePartGridAt(dialog, corner, below);
}

void LayDevicePartGridAt(HWND dialog, POINT corner, int below) {
  DeviceGridState& g = DevicePartGrid();
  g.paint = PaintDevicePartGridCell;
  if (!dialog || GetDlgItem(dialog, kDeviceGridFirstId)) return;
  RECT client{};
  GetClientRect(dialog, &client);
  if (HWND placeholder = GetDlgItem(dialog, common::kGridPlaceholder)) ShowWindow(placeholder, SW_HIDE);
  RECT rects[kDeviceGridShownCells];
  CreateSymbolGridCellsAt(dialog, corner, rects);
  for (int k = 0; k < kDeviceGridShownCells; ++k) g.cells[k].rect = rects[k];
  const int gridWidth = kColumns * common::kGridCellWidth, gridHeight = kColumns * common::kGridCellHeight;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(dialog, GWL_HINSTANCE));
  g.scrollBar = CreateWindowExA(0, "scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, corner.x + gridWidth, corner.y,
                                kGridScrollWidth, gridHeight, dialog, nullptr, instance, nullptr);
  // These two track the lowest and rightmost edges used so far, first by the grid and then by the
  // controls stacked under it.
  int right = corner.x + gridWidth + kGridScrollWidth, bottom = corner.y + gridHeight;
  for (int id : {common::kGridNameText, kDeviceGridCombo, below}) {
    HWND control = id ? GetDlgItem(dialog, id) : nullptr;
    if (!control) continue;
    RECT r{};
    GetWindowRect(control, &r);
    // The name text and the combo are stretched to the width of grid and scroll bar, while the
    // control passed as below keeps its own. An id of 0 was skipped above.
    const int width = id == below ? r.right - r.left : gridWidth + kGridScrollWidth, height = r.bottom - r.top;
    MoveWindow(control, corner.x, bottom + 4, width, height, TRUE);
    bottom += 4 + height;
    right = std::max(right, static_cast<int>(corner.x + width));
  }
  RECT window{};
  GetWindowRect(dialog, &window);
  // What title bar and borders add to the client area, needed because MoveWindow takes the outer
  // size.
  const int frameX = (window.right - window.left) - client.right, frameY = (window.bottom - window.top) - client.bottom;
  // The dialog only ever grows: each side is the larger of the present client size and the space
  // used plus a margin of 8.
  SIZE size = {std::max(static_cast<int>(client.right), right + 8) + frameX,
               std::max(static_cast<int>(client.bottom), bottom + 8) + frameY};
  if (size.cx == window.right - window.left && size.cy == window.bottom - window.top) return;
  POINT at = {window.left, window.top};
  // Both values go in by address and are used afterwards as the place and size for the move.
  MoveDialogBoxToPoint(&at, &size);
  MoveWindow(dialog, at.x, at.y, size.cx, size.cy, TRUE);
}

void PaintDevicePartGridCell(HWND dialog, int controlId, int32_t value) {
  const int cell = controlId - kDeviceGridFirstId;
  if (cell < 0 || cell >= kDeviceGridShownCells) return;
  const DeviceGridCell& c = DevicePartGrid().cells[cell];
  HDC dc = GetDC(dialog);
  if (!dc) return;
  // Two of the values are markers and not colours, standing for white and for the button face; any
  // other value is used as the colour itself.
  const COLORREF back = value == kGridColourLight  ? RGB(255, 255, 255)
                        : value == kGridColourNone ? GetSysColor(COLOR_BTNFACE)
                                                   : static_cast<COLORREF>(value);
  // Four pixels on each side are left free for the bevel that is drawn afterwards.
  const RECT inner = {c.rect.left + 4, c.rect.top + 4, c.rect.right - 4, c.rect.bottom - 4};
  int32_t savedRect[4] = {};
  double savedWindow[4] = {};
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, back, &inner, -15.0, -15.0, 15.0, 15.0, savedRect, savedWindow, nullptr, &mode);
  PasteRedraw(1, 0, 252);
  // The saved view must be put back before the device context is released, and with the same
  // values that SetPreviewViewOnDc filled in.
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  ReleaseDC(dialog, dc);
}

int OnDevicePartGridCellDrawItem(HWND dialog, int controlId, const DRAWITEMSTRUCT* item) {
  if (!item || controlId < kDeviceGridFirstId || controlId >= kDeviceGridFirstId + kDeviceGridShownCells) return 0;
  DRAWITEMSTRUCT plain = *item;
  // Turns a press into a plain redraw, so the selection changes only through
  // ChooseDevicePartGridEntry and not while painting.
  plain.itemAction = ODA_DRAWENTIRE;
  return OnDeviceSymbolGridDrawItem(dialog, controlId, &plain);
}

// Returns 0 when the message is not for the grid, -1 when it names no entry, and 1 after a
// selection.
int ChooseDevicePartGridEntry(HWND dialog, int controlId, int code, bool subDevice) {
  DeviceDialogState& d = DeviceDialog();
  const DeviceGridState& g = DevicePartGrid();
  int part = -1;
  if (controlId == kDeviceGridCombo) {
    if (code != CBN_SELCHANGE) return 0;
    const LRESULT line = SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETCURSEL, 0, 0);
    // With no line chosen the combo answers with a negative value, and part stays -1.
    if (line >= 0) part = static_cast<int>(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETITEMDATA, line, 0));
  } else if (controlId >= kDeviceGridFirstId && controlId < kDeviceGridFirstId + kDeviceGridShownCells) {
    const DeviceGridCell& c = g.cells[controlId - kDeviceGridFirstId];
    part = c.filled ? g.first + (controlId - kDeviceGridFirstId) : -1;
  } else {
    return 0;
  }
  if (part < 0 || part >= DeviceGridEntries().count) return -1;
  // Stored before the rebuild, because BuildSubDeviceGridEntries takes the selection from
  // partIndex. part is the same choice counted from 1.
  d.partIndex = part;
  d.part = part + 1;
  if (subDevice) BuildSubDeviceGridEntries();
  else BuildDeviceSymbolGridEntries(part);
  SelectDeviceSymbolGridSlot(part, dialog);
  // The rebuild may have changed captions and colours of any entry, so the visible cells and the
  // combo are refreshed even when the window did not move.
  FillSubDeviceSymbolGrid(dialog);
  return 1;
}

void ResetSubDeviceSymbolGrid() {
  DeviceDialogState& d = DeviceDialog();
  // With -1 the build leaves the old selection alone; InitDeviceSymbolGrid(-1) then removes it and
  // goes back to the first row.
  d.partIndex = -1;
  d.part = 0;
  BuildSubDeviceGridEntries();
  InitDeviceSymbolGrid(-1);
}

}  // namespace schemora
