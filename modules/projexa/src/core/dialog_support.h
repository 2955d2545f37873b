// What the project manager's dialogs share: the help at a context and the tooltip messages.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

namespace projexa {

// The module's help file at a context (the dialogs' help).
void OpenHelpAt(HWND dialog, int context);
// The mouse, timer and destroy messages that feed a dialog's tooltips; true when the message was
// one of them (the dialog procedure then returns 0).
bool FeedToolTips(ToolTipSet* tips, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace projexa
