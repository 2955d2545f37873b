// What the project manager's dialogs share: the help at a context and the tooltip messages.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

#include "common/base/dialog_tooltips.h"

namespace projexa {

// The module's help file at a context (the dialogs' help).
void OpenHelpAt(HWND dialog, int context);
// The tooltip messages of a dialog (common/base/dialog_tooltips.h).
using common::FeedToolTips;

}  // namespace projexa
