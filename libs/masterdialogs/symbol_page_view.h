// The page view of the symbol selection "SymbolSelectList_Box": the shown symbols of the open
// store as a list of data cards (one row each), chosen by the same modes and scope as the grid;
// its placement, row height and hide switches are kept per symbol kind in Qualified.Ini.
#pragma once

#include <string>

#include <windows.h>

namespace datora {

constexpr int kNotSet = -16384;
constexpr int kPageList = 1651;

struct PageViewSettings {
  int left = kNotSet, top = kNotSet, width = kNotSet, height = kNotSet;
  int rowHeight = 10;  // text lines of 14 pixels, 4..28
  bool hideFrame = false;
  bool hideOutline = false;
  bool hideDimensions = false;
  bool picker = false;  // the selection library's pickers keep their own settings and layouts
};
PageViewSettings& PageView();

// The Qualified.Ini keys of the kind's settings (frames with "F" appended; the picker's keys with
// "-" for "." and "-Y" appended).
struct PageViewKeys {
  std::string left, top, width, height, rowHeight, frame, sign, dimension;
};
PageViewKeys PageViewSettingKeys(int kind, bool picker);
// The UserList.ini sections of the symbol rows and of the group rows.
std::string PageListSection(int kind, bool picker);
std::string PageGroupSection(int kind, bool picker);
// The pixel height of a row of rowHeight lines.
inline int PageRowPixels(int rowHeight) { return rowHeight * 14 + 2; }

void LoadSymbolPageViewSettings(HWND owner);
void SaveSymbolPageViewSettings(HWND owner);

// 1 when the number is in the shown list (now current, its row selected), else 0.
int SelectSymbolByNumber(HWND dialog, int number, bool combo);
// 1 when a shown symbol has exactly that name (made current), else 0.
int SelectSymbolByName(const char* name);
// After a scope change: the card cache emptied and the mode set up again.
void RefreshSymbolPageView();
INT_PTR CALLBACK SymbolPageViewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
