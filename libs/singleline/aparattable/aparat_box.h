// The main apparatus table dialog "MainAparatBox" of command 13611: the preview of the current
// group's table over control 1673 and six pages on tab control 1651 ("MainAparatBox_A".."_F",
// modeless children made again on every tab change) that edit the working settings: the group
// (its name, own or common settings, the device list), the placement mode, the column blocks, the
// columns with their separators and widths, the styles and heights, the spin step and the
// defaults. Every change repaints the preview.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

namespace linova {

constexpr int kAparatBoxTabs = 1651, kAparatBoxPreview = 1673, kAparatBoxScanText = 1670;
constexpr int kAparatBoxPages = 6;
constexpr int kAparatBoxTabTitles = 800;   // strings 800..805
constexpr int kAparatBoxTabTips = 810;     // strings 810..815

// The dialog while it is open; the page index stays while the module stays loaded.
struct AparatBoxState {
  HWND dialog = nullptr;
  HWND page = nullptr;
  int pageIndex = 0;
  bool built = false;        // the placed tables scanned and the rows built
  double shown[2] = {0, 0};  // the preview's frame: a table's width and height
  double table[2] = {0, 0};  // the last previewed table's width and height
  ToolTipSet tips{};
  ToolTipSet pageTips{};
};
AparatBoxState& AparatBox();

// The page of the index made on the tab control (none for an index outside 0..5).
HWND CreateMainAparatPage(HWND tabControl, int page);
// Page A's texts, radio buttons and template buttons for the group.
void ShowGroupProperties(HWND pageA, int group);
// Page B's mode buttons after the groups were counted again.
void EnablePlaceModeButtons(HWND pageB);
// Whether the chosen placement mode can run (OK enabled).
bool CanRunPlaceMode();
// The current group's table drawn into the paste store and painted into the preview; with
// resetFrame (or while the previous frame was the previous table's extent) the extent is kept as
// the new frame.
void RefreshTablePreview(HWND dialog, bool resetFrame);

INT_PTR CALLBACK MainAparatBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Command 13611: the dialog over the host main window, then after OK the common settings stored,
// the placed tables rebuilt in place and the new or moved ones placed with the pointer.
void MainAparatTableCommand();

}  // namespace linova
