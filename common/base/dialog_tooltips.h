// The messages that feed a dialog's tooltips (hubrix/tooltips.h): the dialog procedure hands every
// message it does not handle itself to FeedToolTips.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

namespace common {

// The mouse, timer and destroy messages of a dialog's tooltips; true when the message was one of
// them (the dialog procedure then returns 0).
bool FeedToolTips(ToolTipSet* tips, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace common
