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
// The strip's scroll offset now (pixels, zero or negative).
int ViewStripOffset();

// What the strip shows, worked out without a window. The tabs stand in the tab area between the
// two pairs of scroll buttons (from x 34, the strip's width less 68 wide); a tab's left edge is
// its place in the row of tabs plus the scroll offset (pixels, zero or negative).
struct StripLayout {
  std::vector<int> left, width;
  int offset = 0;
};
int TabAreaWidth(int stripWidth);
// Each tab as wide as its text + 18, the tabs side by side; when they do not fit into the area the
// offset keeps the current tab in view: nothing scrolls near the start, near the end the last tab
// ends at the area's right edge, otherwise the current tab is centred.
StripLayout LayoutViewTabs(const std::vector<int>& textWidths, int current, int areaWidth);
// The first and the last tab (1-based) that show at least in part; 0 and 0 without tabs.
struct VisibleTabs {
  int first = 0, last = 0;
};
VisibleTabs VisibleViewTabs(const StripLayout& layout, int areaWidth);
// The offset after a scroll button: 256 back by as many whole tabs as fit into the area, 257
// forward the same way, 258 one tab forward, 259 one tab back; forward never past the last tab
// ending at the right edge. The same offset when the button cannot move the tabs.
int ScrollViewTabs(const StripLayout& layout, int command, int areaWidth);
// The buttons back (256, 259) while tabs lie left of the area, forward (257, 258) while they
// reach past its right edge.
bool CanScrollBack(const StripLayout& layout);
bool CanScrollForward(const StripLayout& layout, int areaWidth);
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
