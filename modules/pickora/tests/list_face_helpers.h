// What the list-face tests share: the dialog's messages pumped while a fill runs, the scope slot
// and row of every row the list shows (its own empty-list item left out), how far a control over
// a column moves with it, and what a dialog draws of one of its owner-drawn controls.
#pragma once

#include <string>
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

// The rows the list shows, each by its most precise name (name(row) of its slot's row), comma
// separated.
template <typename Slots, typename Name>
std::string ShownRowNames(HWND dialog, int listId, const Slots& slots, Name name) {
  std::string out;
  for (const auto& [slot, row] : ShownListRows(dialog, listId))
    out += std::string(out.empty() ? "" : ",") + name(slots[slot].rows[static_cast<size_t>(row)]);
  return out;
}

// How far a control moves when the list's column widens by 40 pixels (the header's end of a drag
// notified to the dialog).
inline int MovedByWiderColumn(HWND dialog, int listId, int column, int control) {
  HWND list = GetDlgItem(dialog, listId);
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  NMHDR nm = {header, 0, static_cast<UINT>(HDN_ENDTRACKA)};
  SendMessageA(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));  // placed over the rows as they are
  RECT before = {}, after = {};
  GetWindowRect(GetDlgItem(dialog, control), &before);
  const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
  SendMessageA(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width + 40);
  SendMessageA(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
  GetWindowRect(GetDlgItem(dialog, control), &after);
  return after.left - before.left;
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
