// The device's symbol list window (see symbol_list_window.h).
#include "symbol_list_window.h"

#include <string.h>

#include <algorithm>

#include "common/devices/device_model.h"
#include "device_grid_scroll.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "new_device_grid.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

// Runs the modeless list window in which the user picks the device's current symbol part. Opening
// it lays out the grid, fills it from the current device and places the window below its owner; a
// click in the grid or the list goes through Select, which updates the shared dialog and grid
// state and repaints. The Window handle and the symbolListOpen flag describe the same fact and are
// changed together, on opening, on closing and when the window is destroyed from outside.
constexpr int kGap = 4;

HWND& Window() {
  static HWND window = nullptr;
  return window;
}

// Under the owner; when the two do not fit above the bottom of the host's window, the owner moves
// up, and when that is not enough it is shrunk as well.
void PlaceBelowOwner(HWND dialog) {
  // A dialog without an owner falls back to its parent; with neither, it stays where it was
  // created.
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (!owner) owner = GetParent(dialog);
  if (!owner) return;
  RECT o, r, area;
  GetWindowRect(owner, &o);
  GetWindowRect(dialog, &r);
  HWND host = MainWindow();
  // Without a usable main window the whole primary screen is the limit.
  if (!host || !GetWindowRect(host, &area)) area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const int height = r.bottom - r.top;
  // Example: owner 60 to 700, dialog 300 high, area 0 to 900. The overflow is 700 + 4 + 300 - 900
  // = 104; the owner moves up 60 to the top edge, and the remaining 44 are cut from its height.
  // Its bottom is then 596 and the dialog spans 600 to 900.
  int overflow = o.bottom + kGap + height - area.bottom;
  if (overflow > 0) {
    // The outer max keeps an owner that already sticks out above the area from being pushed down
    // by a negative distance.
    const int up = std::max(0, std::min(overflow, static_cast<int>(o.top - area.top)));
    o.top -= up, o.bottom -= up, overflow -= up;
    if (overflow > 0) o.bottom -= std::min(overflow, static_cast<int>(o.bottom - o.top));
    SetWindowPos(owner, nullptr, o.left, o.top, o.right - o.left, o.bottom - o.top, SWP_NOZORDER);
  }
  SetWindowPos(dialog, nullptr, o.left, o.bottom + kGap, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The part index is also the entry index here. An invalid one only beeps and changes nothing.
void Select(HWND dialog, int part) {
  const DeviceGridEntryList& e = DeviceGridEntries();
  if (part < 0 || part >= e.count) {
    MessageBeep(0);
    return;
  }
  DeviceDialogState& d = DeviceDialog();
  DeviceGridState& g = DevicePartGrid();
  // Choosing the selected part again returns early, which spares a refill of the grid.
  if (g.selectedId == e.entries[part].id) return;
  d.entry.selectedPart = part;
  d.entry.gridHighlight = e.entries[part].id;
  g.selectedId = e.entries[part].id;
  g.selectedRecord = part;
  // The rows move only when the part is out of sight.
  if (part < g.first || part > g.last) InitDeviceSymbolGrid(part);
  FillSubDeviceSymbolGrid(dialog);
  UpdateDeviceSymbolGridScrollPos();
}

}  // namespace

void InitDeviceSymbolSelection() {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  DeviceDialogState& d = DeviceDialog();
  d.typeNumber = common::CurrentDevice().typeReference;
  d.entry.gridHighlight = -1;
  const int count = FillSymbolPartEntries(false);
  const int selected = d.entry.selectedPart;
  // The highlight holds the entry's id, not the part index, so the entries have to be filled
  // first. It stays -1 when the selected part lies outside the current device's list.
  if (selected >= 0 && selected < count) d.entry.gridHighlight = e.entries[selected].id;
  InitDeviceSymbolGrid(selected >= 0 && selected < count ? selected : -1);
  g.selectedId = d.entry.gridHighlight;
}

HWND SymbolListWindow() { return Window(); }

void RefreshSymbolListWindow() {
  HWND window = Window();
  if (!window) return;
  ShownGridCaptionCell() = -1;
  InitDeviceSymbolSelection();
  FillSubDeviceSymbolGrid(window);
  UpdateDeviceSymbolGridScrollPos();
}

void CloseSzimbolListaBox() {
  HWND window = Window();
  // Cleared before DestroyWindow, which sends WM_DESTROY before it returns; the handler then finds
  // another value and skips its own clean-up.
  Window() = nullptr;
  DeviceDialog().symbolListOpen = 0;
  if (window) DestroyWindow(window);
}

int ToggleSymbolListWindow(HWND owner) {
  if (Window()) {
    CloseSzimbolListaBox();
    return 0;
  }
  HWND window = CreateDialogParamA(Resources(), "SzimbolListaBox", owner, SymbolListDlg, 0);
  if (!window) return 0;
  // WM_INITDIALOG has already run inside CreateDialogParamA, before the handle is stored. Code
  // reached from there must use the dialog argument, since SymbolListWindow still returns null.
  Window() = window;
  DeviceDialog().symbolListOpen = 1;
  ShowWindow(window, SW_SHOW);
  return 1;
}

INT_PTR CALLBACK SymbolListDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ShownGridCaptionCell() = -1;
      LayDevicePartGridAt(dialog, POINT{10, 2}, 0);
      InitDeviceSymbolSelection();
      FillSubDeviceSymbolGrid(dialog);
      UpdateDeviceSymbolGridScrollPos();
      PlaceBelowOwner(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) {
        if (Window() == dialog) CloseSzimbolListaBox();
        else DestroyWindow(dialog);
        return TRUE;
      }
      if (id == kDeviceGridCombo) {
        if (HIWORD(wParam) != CBN_SELCHANGE) return TRUE;
        const LRESULT line = SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETCURSEL, 0, 0);
        // An empty combo selection is passed on as -1, which Select answers with a beep.
        Select(dialog, line < 0 ? -1
                                : static_cast<int>(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETITEMDATA,
                                                                       static_cast<WPARAM>(line), 0)));
        return TRUE;
      }
      if (id >= kDeviceGridFirstId && id < kDeviceGridFirstId + kDeviceGridShownCells) {
        const DeviceGridCell& c = DevicePartGrid().cells[id - kDeviceGridFirstId];
        // Clicks on empty grid cells are ignored without a sound.
        if (c.filled && c.item > 0) Select(dialog, c.record);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (static_cast<int>(wParam) == kDeviceGridCombo) {
        DrawDeviceSymbolListItem(item, kListDeviceModify);
        return TRUE;
      }
      return OnNewDeviceGridDrawItem(dialog, static_cast<int>(wParam), item, false) ? TRUE : FALSE;
    }
    case WM_SETCURSOR:
      ShowSymbolGridHoverCaption(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)), dialog);
      // FALSE leaves the cursor itself to the default handling; the message serves here only to
      // notice which control the mouse is over.
      return FALSE;
    case WM_VSCROLL:
      OnDeviceSymbolGridScroll(wParam, dialog);
      return TRUE;
    case WM_DESTROY:
      // Catches a destruction that did not come through CloseSzimbolListaBox, for example together
      // with the owner, so no stale handle remains.
      if (Window() == dialog) {
        Window() = nullptr;
        DeviceDialog().symbolListOpen = 0;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
