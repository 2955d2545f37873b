// What each module library provides to the entry layer: its start and its window procedure. The
// entry calls StartModule last; HookHostWindowProc puts ApplWndProc into the host's slot.
#pragma once

#include <windows.h>

// The module's start (no arguments, no result): loads the resource library, sets up the module
// and runs its initialisation; a failure shows its own message and posts command 21002.
void StartModule();

// The module's window procedure. It hands every message it does not consume to
// CallHostWindowProc and calls CloseModule on command 21002, on a module switch to another module
// and on the window's close command.
WIN32_API LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
