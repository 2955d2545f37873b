// What the tests of the field plan list ("ExternalListingBox", libs/planlist) write and read: the
// page counts of a field store's circuit kinds, as the page services keep them, the first
// column of the list's rows and the field nodes of its tree.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <tabulon.h>
#include <windows.h>

namespace testsupport {

// The page counts of the circuit kinds 1..4 (element 5, segment 2 of the field store at that
// path); false when the store does not open.
inline bool WriteCircuitPageCounts(const std::string& store, std::vector<int16_t> counts) {
  counts.resize(5, 0);
  if (DataBaseUnitOpen(9, store.c_str(), 1) < 0) return false;
  DataBaseSetSegmens(9, 0, 5, 16);
  DataBaseSegmensWrite(9, 0, 5, 2, counts.data(), static_cast<int>(counts.size() * sizeof(int16_t)));
  DataBaseUnitClose(9);
  return true;
}

// The texts of the first column of the page list (control 1651) of the dialog, row by row.
inline std::vector<std::string> PlanListRowTexts(HWND dialog) {
  std::vector<std::string> rows;
  HWND list = GetDlgItem(dialog, 1651);
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    char text[64] = {0};
    ListView_GetItemText(list, row, 0, text, sizeof text);
    rows.push_back(text);
  }
  return rows;
}

// The texts of the nodes right under the root of the dialog's tree (control 8001): the fields.
inline std::vector<std::string> PlanListFieldNodeTexts(HWND dialog) {
  std::vector<std::string> texts;
  HWND tree = GetDlgItem(dialog, 8001);
  HTREEITEM root = TreeView_GetRoot(tree);
  for (HTREEITEM item = root ? TreeView_GetChild(tree, root) : nullptr; item; item = TreeView_GetNextSibling(tree, item)) {
    char text[128] = {0};
    TVITEMA t = {};
    t.mask = TVIF_TEXT;
    t.hItem = item;
    t.pszText = text;
    t.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&t));
    texts.push_back(text);
  }
  return texts;
}

}  // namespace testsupport
