// The tab strip of a cabinet symbol's views under the editor's drawing area (window class
// "ZarvoPageTool"): one tab per view and the "next view" placeholder, the scroll buttons, the tab
// menu with rename, insert, move, delete and the plate cut-out plan, and the tooltip of a tab.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace datora {

// The strip's commands (its buttons and its tab menu).
enum ViewStripCommand {
  kScrollPageLeft = 256, kScrollPageRight = 257, kScrollOneRight = 258, kScrollOneLeft = 259,
  kInsertViewCommand = 1614, kDeleteViewCommand = 1615, kMoveViewCommand = 1616, kRenameViewCommand = 1617,
  kDeletePlanCommand = 1637, kPlanCommand = 1641,
};

void CreateViewStrip(HWND editor);
// Under the drawing area: 2 pixels below it, as wide as it and 17 high.
void PlaceViewStrip(const RECT& drawingArea);
void DestroyViewStrip();
// The tabs laid out again for the views and the strip redrawn.
void ShowViews();
HWND ViewStripWindow();

// What the strip shows, worked out without a window: each tab's left edge and width (text width
// + 18), the scroll offset that keeps the current tab in view within the area's width.
struct StripLayout {
  std::vector<int> left, width;
  int offset = 0;
};
StripLayout LayoutViewTabs(const std::vector<int>& textWidths, int current, int areaWidth);
// The tab menu of a tab: its items (id and text, greyed or not) as the strip shows them.
struct StripMenuItem {
  int id;
  std::string text;
  bool enabled;
};
std::vector<StripMenuItem> ViewTabMenu(int tab);
// A command of the strip on the clicked tab (the menu's choice): false when it does not apply.
bool RunViewStripCommand(HWND strip, int command, int tab);

}  // namespace datora
