// The element tool's attribute rows in a test: a two-column report list, and its rows as they stand
// (label, value and the flag word in the item data).
#pragma once

#include <commctrl.h>
#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

namespace schemoratest {

struct ListRow {
  std::string label, value;
  uint32_t flags;
};

// A report list of two columns for the rows to go into.
inline HWND MakeTwoColumnList() {
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 300, 100, nullptr, nullptr, nullptr, nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  column.cx = 60;
  for (int i = 0; i < 2; ++i) ListView_InsertColumn(list, i, &column);
  return list;
}

inline std::vector<ListRow> ReadListRows(HWND list) {
  std::vector<ListRow> rows;
  const int count = ListView_GetItemCount(list);
  for (int i = 0; i < count; ++i) {
    char label[300] = {}, value[300] = {};
    ListView_GetItemText(list, i, 0, label, sizeof label);
    ListView_GetItemText(list, i, 1, value, sizeof value);
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    ListView_GetItem(list, &item);
    rows.push_back({label, value, static_cast<uint32_t>(item.lParam)});
  }
  return rows;
}

// A sub-dialog stand-in for the list handlers: a window with a report list of `columns` columns
// and the locate button (IDOK), and the texts and item data of the list's rows.
struct SubDialogWindowsForTest {
  HWND dialog = nullptr, list = nullptr, button = nullptr;
  void Make(int columns) {
    dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 300, 100, dialog, nullptr, nullptr, nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 40;
    for (int i = 0; i < columns; ++i) ListView_InsertColumn(list, i, &column);
    button = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 10, 10, dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr);
  }
  std::string Text(int row, int column) const {
    char text[100] = {};
    ListView_GetItemText(list, row, column, text, sizeof text);
    return text;
  }
  uint32_t Flags(int row) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    ListView_GetItem(list, &item);
    return static_cast<uint32_t>(item.lParam);
  }
};

}  // namespace schemoratest
