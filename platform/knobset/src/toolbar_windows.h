// The window of a shown toolbar: a child window of the host main window, of Knobset's own
// class. It only stands for the toolbar on screen; the toolbar's state lives in memory.
#pragma once

#include <string>

#include "win32/base_types.h"

struct ApplDllVezMu;

namespace knobset {

// The host main window named by the host record, null without a record.
HWND HostMainWindow(const ApplDllVezMu* hostRecord);

// Creates a toolbar window under the parent (null when there is no parent window or the window
// cannot be created). row places it below the main toolbar's row.
HWND CreateToolbarWindow(HWND parent, const std::string& title, int controlId, int row, int buttons);
void DestroyToolbarWindow(HWND* window);

}  // namespace knobset
