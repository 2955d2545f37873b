// The designation navigator link inside the central library: the gate hands it the navigator
// commands, the page-tree window opens its test dialog.
#pragma once

#include <windows.h>

namespace hubrix {

// Commands 2048 and 2049 with the address of the designation text (0 = none).
void NavigatorCommand(const char* text);
// True once for the 2049 that NavigatorCommand itself posted for the circuit module (the text's
// address), so that the gate passes it on instead of handling it again.
bool TakeForwardedNavigatorText(LPARAM text);
// 0 when the circuit module is active on the named project and 2049 may follow; otherwise 1 (a
// message was shown, or the module switch was posted).
int NavigatorSelectProject(const char* text);
// The modal test dialog "TestingNAVIGATORBox"; its result.
INT_PTR ShowNavigatorTestDialog(HWND owner);
// Composes a designation of the current project from the parts and posts it.
void SendNavigatorDesignation(const char* field, const char* place, const char* device, const char* connection);
// Set when the circuit module is started on behalf of the navigator; the module's project opening
// takes it (and clears it) to keep the project chosen here.
bool NavigatorPending();
void SetNavigatorPending(bool pending);

}  // namespace hubrix
