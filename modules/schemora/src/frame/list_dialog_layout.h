// Window services of the module's list dialogs: a list dialog given a new list height with the
// button row below the list moved along, and the two drop cursors (accept and refuse) loaded once.
// The rows of a list view on screen are redrawn by common/lists' RedrawListVisibleItems.
#pragma once

#include <windows.h>

namespace schemora {

// The list is control 32102, the help button 2082 and the OK button 1 lie below it; 1810, 7 and 2
// are moved when present. With the flag the box grows by a button row for 1810 above the buttons.
// The dialog ends up centred on the host's main window.
void LayoutListDialogHeight(HWND dialog, int listHeight, int flag);
// The accept and refuse cursors "OkCursor" and "BadCursor" (loaded on the first call).
void LoadDropCursors();
HCURSOR AcceptCursor();
HCURSOR RefuseCursor();

}  // namespace schemora
