// What the list-face tests share: the dialog's messages pumped while a fill runs, the scope slot
// and row of every row the list shows (its own empty-list item left out), and what a dialog draws
// of one of its owner-drawn controls.
#pragma once

#include <utility>
#include <vector>

#include <commctrl.h>
#include <standin/display_list.h>
#include <windows.h>

namespace pickoratest {

inline void PumpWhile(bool (*running)()) {
  while (running()) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(1);
  }
}

inline std::vector<std::pair<int, int>> ShownListRows(HWND dialog, int listId = 1651) {
  HWND list = GetDlgItem(dialog, listId);
  std::vector<std::pair<int, int>> out;
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (item.lParam == 32000) continue;
    out.emplace_back((static_cast<int>(item.lParam) >> 1) & 511, (static_cast<int>(item.lParam) >> 16) & 32767);
  }
  return out;
}

// The owner-drawn control's item drawn by its parent (WM_DRAWITEM on a DC of the control) in the
// given state: what was painted.
inline standin::gdi::DisplayList DrawnItem(HWND parent, HWND control, UINT type, UINT state, RECT rect,
                                           UINT itemId = 0, ULONG_PTR data = 0) {
  standin::gdi::ClearPaintings();
  HDC dc = GetDC(control);
  DRAWITEMSTRUCT item = {};
  item.CtlType = type;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
  item.itemID = itemId;
  item.itemState = state;
  item.hwndItem = control;
  item.hDC = dc;
  item.rcItem = rect;
  item.itemData = data;
  SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  ReleaseDC(control, dc);
  return standin::gdi::WindowPainting(control);
}

}  // namespace pickoratest
