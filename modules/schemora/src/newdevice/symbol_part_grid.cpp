// The symbol part grid and part list of the device dialogs (see symbol_part_grid.h).
#include "symbol_part_grid.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Turns the current device's symbol parts into the entries shown by the picture grid and the part
// list, and draws the mark and hover text for them. FillSymbolPartEntries writes the shared entry
// list that the dialogs then recolour, select from and display. Entries are matched by id, while
// their position in the list equals the part index. The entries must be filled before a selection
// is set or a hover text is shown, because both read them.
constexpr int kCaptionChars = 35;
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
const char kHoverHint[] = "T\xf6" "bb szimb\xf3lum kijel\xf6l\xe9se: SHIFT, vagy CTRL";
constexpr int kHoverText = 31101;

// Longer text is cut at 35 characters. The whole field is zeroed first, so nothing of a previous,
// longer caption remains behind a shorter one.
void SetCaption(SymbolGridEntry& entry, const std::string& text) {
  memset(entry.name, 0, sizeof entry.name);
  memcpy(entry.name, text.data(), std::min<size_t>(text.size(), kCaptionChars));
}

// Draws an open line through the points; a closed outline has to repeat its first point. The old
// pen is selected back before the new one is deleted, as GDI must not delete an object still in
// use by a DC.
void Pen(HDC dc, int width, COLORREF colour, const POINT* points, int count) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

int FillSymbolPartEntries(bool markChoosable) {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  const DevicePartRecord* parts = common::CurrentParts().parts;
  const COLORREF unplaced = HostUnplacedColour();
  const int32_t plain = IsWorkColorLow() ? static_cast<int32_t>(RGB(120, 120, 120)) : kGridColourLight;
  const int count = std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  e.count = count;
  g.shownParts = count;
  g.parts = nullptr;
  for (int i = 0; i < count; ++i) {
    const DevicePartRecord& p = parts[i];
    SymbolGridEntry& entry = e.entries[i];
    // Ids start at 2, so part 0 with a symbol gets 2. Id 1 stays free for the selected part
    // without a symbol on a typeless device, see BuildNewDeviceGridCaptions.
    entry.id = static_cast<int16_t>(p.symbolNumber > 0 ? i + 2 : kNoSymbolEntryBase + i);
    const bool placed = p.state == 2;
    int32_t colour = placed ? plain : static_cast<int32_t>(unplaced);
    // Entries without a symbol are recognised by their high id and lose the placed or unplaced
    // colour.
    if (entry.id > 31999) colour = kGridColourNone;
    std::string caption = SymbolPartCaption(i);
    // A placed part shows its position; the choosable mark goes only to unplaced parts with a
    // symbol, and only when the caller asks for it.
    if (placed) caption += " :" + SymbolPartPositionText(p);
    else if (markChoosable && p.symbolNumber > 0) caption += kSymbolPartChoosable;
    SetCaption(entry, caption);
    e.values[i] = colour;
  }
  return count;
}

int BuildNewDeviceGridCaptions(int selected) {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DevicePartRecord* parts = common::CurrentParts().parts;
  const COLORREF unplaced = HostUnplacedColour();
  const int count = FillSymbolPartEntries(true);
  int highlight = -1;
  if (selected >= 0 && selected < count) {
    // A part with no symbol on a device with no type is highlighted by id 1. Its entry is
    // rewritten to the same id, so that highlight and entry agree, and gets the unplaced colour in
    // place of none.
    if (w.typeReference > 0 || parts[selected].symbolNumber > 0) {
      highlight = selected + 2;
    } else {
      highlight = 1;
      e.entries[selected].id = 1;
      e.values[selected] = static_cast<int32_t>(unplaced);
    }
  }
  // The same highlight goes to the grid and to the dialog state, which both keep a copy; the
  // record index is -1 whenever nothing is highlighted.
  g.selectedId = highlight;
  g.selectedRecord = highlight < 0 ? -1 : selected;
  DeviceDialog().entry.gridHighlight = highlight;
  return highlight;
}

void MarkSelectedGridCell(HWND dialog, int controlId, int cell) {
  if (cell < 0 || cell >= kDeviceGridShownCells) return;
  DeviceGridCell& c = DevicePartGrid().cells[cell];
  if (c.item < 1) return;
  HWND control = GetDlgItem(dialog, controlId);
  // An empty stored rectangle is worked out from the control and kept in the cell. Window
  // rectangles are in screen coordinates, but the drawing below uses the dialog's client area.
  if (control && (c.rect.right <= c.rect.left || c.rect.bottom <= c.rect.top)) {
    RECT r;
    GetWindowRect(control, &r);
    POINT a = {r.left, r.top}, b = {r.right, r.bottom};
    ScreenToClient(dialog, &a);
    ScreenToClient(dialog, &b);
    c.rect = RECT{a.x, a.y, b.x, b.y};
  }
  HDC dc = GetDC(dialog);
  if (!dc) return;
  const int L = c.rect.left, T = c.rect.top, R = c.rect.right, B = c.rect.bottom;
  const RECT inner = {L + 5, T + 4, R - 3, B - 3};
  // Shifts the picture 3 pixels right and down, so the cell looks pressed in and the frame lines
  // have room at the left and top. This has to happen before drawing, or the lines would be moved
  // too.
  ScrollDC(dc, 3, 3, &inner, &inner, nullptr, nullptr);
  const POINT dark[] = {{L + 2, B - 4}, {L + 2, T + 1}, {R - 3, T + 1}};
  Pen(dc, 3, RGB(140, 16, 16), dark, 3);
  const POINT red[] = {{L + 4, B - 3}, {R - 3, B - 3}, {R - 3, T + 4}};
  Pen(dc, 3, RGB(168, 0, 0), red, 3);
  // The order of the strokes matters: the wide coloured and white lines overlap, and the thin
  // outline and bevel go on last to stay visible.
  const POINT white[] = {{L + 6, B - 6}, {L + 6, T + 6}, {R - 6, T + 6}};
  Pen(dc, 4, kWhite, white, 3);
  const POINT outline[] = {{L + 1, B - 2}, {R - 1, B - 2}, {R - 1, T}, {L + 1, T}, {L + 1, B - 2}};
  Pen(dc, 1, kBlack, outline, 5);
  const POINT bevel[] = {{L + 1, B - 2}, {L + 4, B - 5}, {R - 4, B - 5}, {R - 1, B - 2}, {R - 4, B - 5},
                         {R - 4, T + 3}, {R - 1, T},     {R - 1, T + 1}, {R - 4, T + 3}, {L + 4, T + 3},
                         {L + 1, T},     {L + 4, T + 3}, {L + 4, B - 5}};
  Pen(dc, 1, RGB(128, 128, 128), bevel, 13);
  ReleaseDC(dialog, dc);
  c.state = 0;
}

int& ShownHoverCode() {
  // Starts at -2, which differs from -1 for no part and from the positive cell codes, so the first
  // call does set the text.
  static int code = -2;
  return code;
}

void ShowSymbolPartGridHoverText(HWND window, HWND dialog) {
  const DeviceGridState& g = DevicePartGrid();
  const DeviceGridEntryList& e = DeviceGridEntries();
  int code = -1, record = -1;
  // Looks for the control under the mouse among the grid cells. A null window skips the search and
  // leads to the hint text, as does an empty cell.
  for (int k = 0; k < kDeviceGridShownCells && window; ++k) {
    if (GetDlgItem(dialog, kDeviceGridFirstId + k) != window) continue;
    const DeviceGridCell& c = g.cells[k];
    if (c.filled && c.item > 0 && c.record >= 0 && c.record < e.count) code = c.item, record = c.record;
    break;
  }
  int& shown = ShownHoverCode();
  // The text is set only when the code changes, so mouse moves within one cell don't rewrite the
  // control.
  if (code == shown) return;
  shown = code;
  if (code < 0) {
    SetDlgItemTextA(dialog, kHoverText, kHoverHint);
    return;
  }
  char caption[37] = {};
  // The full name field is copied into a zeroed buffer of 37 bytes, so the field must not grow
  // beyond that size; the zeros end the text.
  memcpy(caption, e.entries[record].name, sizeof e.entries[record].name);
  SetDlgItemTextA(dialog, kHoverText, caption);
}

}  // namespace schemora
