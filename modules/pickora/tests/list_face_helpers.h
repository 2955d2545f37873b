// What the list-face tests share: the dialog's messages pumped while a fill runs, and the scope
// slot and row of every row the list shows (its own empty-list item left out).
#pragma once

#include <utility>
#include <vector>

#include <commctrl.h>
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

}  // namespace pickoratest
