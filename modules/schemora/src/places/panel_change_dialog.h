// Command 22026, the panel change of the mounting places over every page of the field, with its
// dialogs "SzerhelyPanelCsereBox" and "PanelCsereBox".
#pragma once

#include <windows.h>

#include <vector>

#include "places/panel_change.h"

namespace schemora {

// The command: the change rows built, the dialog on the page's current place and panel, and the
// dialog's place and slot back into the page.
void PanelChangeCommand();
// The collected changes applied (the question first): 7 when nothing is pending, the answer when
// it was not Yes (IDCANCEL keeps the dialog open), 1 when the places and every page were rewritten.
int ApplyPanelChanges(HWND dialog);
// The change rows the dialog works on (one per record of the place table).
std::vector<PanelChangeRow>& PanelChangeRows();

}  // namespace schemora

WIN32_BEGIN_DECLS
WIN32_API INT_PTR CALLBACK SzerhelyPanelCsereDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK PanelCsereDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_END_DECLS
