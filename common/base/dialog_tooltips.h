// The messages that feed a dialog's tooltips (hubrix/tooltips.h): the dialog procedure hands every
// message it does not handle itself to FeedToolTips.
#pragma once

#include <stddef.h>

#include <windows.h>

#include <hubrix/tooltips.h>

namespace common {

// The mouse, timer and destroy messages of a dialog's tooltips; true when the message was one of
// them (the dialog procedure then returns 0).
bool FeedToolTips(ToolTipSet* tips, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// One tooltip of a dialog: the control and its text in the module's resource library.
struct ModuleToolTip {
  int control;
  int text;
};
// The set cleared and every control of the table given its tooltip.
void RegisterModuleToolTips(ToolTipSet* tips, HWND dialog, const ModuleToolTip* table, size_t count);
template <size_t N>
void RegisterModuleToolTips(ToolTipSet* tips, HWND dialog, const ModuleToolTip (&table)[N]) {
  RegisterModuleToolTips(tips, dialog, table, N);
}

}  // namespace common
