// Checks of a device dialog's part grid and part list 31102 as a user sees them.
#pragma once

#include <ctype.h>

#include <string>

#include <windows.h>

#include "devices/device_symbol_grid.h"

// After <windows.h>, whose DrawText macro names the painting call too.
#include <standin/display_list.h>

namespace schemoratest {

inline RECT ClientRectOf(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  POINT a = {r.left, r.top}, b = {r.right, r.bottom};
  ScreenToClient(dialog, &a);
  ScreenToClient(dialog, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

// What a part grid must look like after it was laid out from its corner (pixels of the client):
// the 16 cells of 110 x 100 in rows of 4, the caption 31101 and the list 31102 under the grid, the
// dialog holding them, and no other visible control of the dialog under the grid. The faults
// found, one a line ("" when none).
inline std::string GridLayoutFaultsAt(HWND dialog, POINT corner) {
  std::string faults;
  auto fault = [&](const std::string& what) { faults += what + "\n"; };
  const int x = corner.x, y = corner.y;
  for (int k = 0; k < 16; ++k) {
    HWND cell = GetDlgItem(dialog, 31000 + k);
    if (!cell) {
      fault("no cell " + std::to_string(31000 + k));
      continue;
    }
    const RECT r = ClientRectOf(dialog, cell);
    const RECT want = {x + k % 4 * 110, y + k / 4 * 100, x + k % 4 * 110 + 110, y + k / 4 * 100 + 100};
    if (!EqualRect(&r, &want))
      fault("cell " + std::to_string(k) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
            std::to_string(r.right) + "," + std::to_string(r.bottom) + ", wanted " + std::to_string(want.left) + "," +
            std::to_string(want.top) + "-" + std::to_string(want.right) + "," + std::to_string(want.bottom));
  }
  const RECT grid = {x, y, x + 440, y + 400};
  const RECT caption = ClientRectOf(dialog, GetDlgItem(dialog, 31101));
  const RECT combo = ClientRectOf(dialog, GetDlgItem(dialog, 31102));
  if (caption.left != x || caption.top < grid.bottom) fault("31101 not under the grid");
  if (combo.left != x || combo.top < caption.bottom) fault("31102 not under 31101");
  RECT client{};
  GetClientRect(dialog, &client);
  if (client.right < grid.right + 14 || client.bottom < combo.bottom) fault("the dialog does not hold the grid");
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    if ((id >= 31000 && id < 31016) || !(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
    const RECT r = ClientRectOf(dialog, child);
    RECT both{};
    char cls[32] = {};
    GetClassNameA(child, cls, sizeof cls);
    std::string name(cls);
    for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (name == "scrollbar") continue;  // the grid's own
    if (IntersectRect(&both, &r, &grid)) fault("control " + std::to_string(id) + " lies under the grid");
  }
  return faults;
}

// The same for the corner its layout gives for the template's size (dialog units).
inline std::string GridLayoutFaults(HWND dialog, int templateWidth, int templateHeight,
                                    const schemora::DeviceGridLayout& layout) {
  RECT t = {0, 0, templateWidth, templateHeight};
  MapDialogRect(dialog, &t);
  const POINT corner = {t.right * layout.xParts / layout.xWhole, t.bottom * layout.yParts / layout.yWhole};
  return GridLayoutFaultsAt(dialog, corner);
}

// One line of list 31102 as the dialog draws it on WM_DRAWITEM: its background, text colour, first
// text (the caption) and second (a placed part's position).
struct DrawnPartLine {
  COLORREF back = 0, text = 0;
  std::string caption, position;
};
inline DrawnPartLine DrawPartListLine(HWND dialog, int line) {
  HWND combo = GetDlgItem(dialog, 31102);
  standin::gdi::ClearPaintings();
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_COMBOBOX;
  item.CtlID = 31102;
  item.hwndItem = combo;
  item.hDC = GetDC(combo);
  item.itemID = static_cast<UINT>(line);
  item.itemData = static_cast<ULONG_PTR>(SendMessageA(combo, CB_GETITEMDATA, line, 0));
  item.rcItem = RECT{0, 0, 400, 14};
  SendMessageA(dialog, WM_DRAWITEM, 31102, reinterpret_cast<LPARAM>(&item));
  ReleaseDC(combo, item.hDC);
  DrawnPartLine seen;
  for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(combo).ops) {
    if (op.call == standin::gdi::Call::FillRect) seen.back = op.brush.color;
    if (op.call != standin::gdi::Call::DrawText) continue;
    seen.text = op.textColor;
    (seen.caption.empty() ? seen.caption : seen.position) = op.text;
  }
  return seen;
}

}  // namespace schemoratest
