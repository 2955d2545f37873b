// The tooltips of the selection and numbering dialogs: texts of the module's string table, one set
// per dialog template (none of them opens over itself).
#pragma once

#include <initializer_list>

#include <windows.h>

#include <hubrix/tooltips.h>

namespace pageselection {

struct DialogTip {
  int control;
  int text;
};

// Registers the controls' tips (the set zeroed first).
void RegisterDialogTips(ToolTipSet& set, HWND dialog, std::initializer_list<DialogTip> tips);
// A registered control takes another text of the string table.
void ChangeDialogTip(ToolTipSet& set, HWND dialog, int control, int text);
// The tooltip side of a dialog's messages; the set is destroyed with the dialog. True when the
// message needs nothing more.
bool DialogTipMessage(ToolTipSet& set, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace pageselection
