// A report list's rows as a user reads them.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include <commctrl.h>

namespace schemoratest {

// Every row of the list with the texts of its first `columns` columns joined by "|".
inline std::vector<std::string> ListRowTexts(HWND list, int columns) {
  std::vector<std::string> rows;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    std::string texts;
    for (int column = 0; column < columns; ++column) {
      char text[128] = "";
      ListView_GetItemText(list, row, column, text, sizeof text);
      texts += std::string(column ? "|" : "") + text;
    }
    rows.push_back(texts);
  }
  return rows;
}

}  // namespace schemoratest
