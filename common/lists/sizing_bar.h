// The sizing bar between the two panes of a resizable list window (a tree and a list): a thin
// child window with the west-east sizing cursor whose left button starts a drag that the owner
// follows on its WM_SETCURSOR messages.
#pragma once

#include <windows.h>

namespace common {

struct SizingBar {
  HWND window = nullptr;  // cleared when the bar is destroyed
  int dragging = 0;       // the left button went down on the bar and is still held
};

// Registers the class "ZarvoSizeingWnd" of the instance once per load of the library (again after
// unregistering when the first try fails, which replaces a class an earlier load left behind;
// "Dlg ERROR!!!" / "Create SizeIngWindow" when that fails too) and creates the bar as a visible
// child of the parent.
void CreateSizeingWindow(HWND parent, HINSTANCE instance, SizingBar* bar);

// The split of a drag (1/100000 of the panes' width) for the cursor's x: a value within
// 9000..91000 is clamped to 10000..90000 and the drag goes on; outside, the split becomes 10000
// or 90000 and the drag ends (dragging set to 0).
int TrackSizingSplit(int cursorX, int paneLeft, int panesWidth, int* dragging);

}  // namespace common
