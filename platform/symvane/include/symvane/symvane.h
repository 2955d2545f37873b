// Symvane, the outside symbol-graphics editor (a stand-in of ours): SzimbolMain takes the host
// record, opens the editor's window and returns it. The editor ends when its window closes: it
// posts message 1074 with its own library handle as wParam to the host's main window. The
// stand-in's window closes as soon as the caller's message loop delivers its first message (a
// user who opens the editor and leaves it); a test may look in before that with the close hook.
#pragma once

#include <windows.h>

struct ApplDllVezMu;

constexpr UINT kSymvaneEndedMessage = 1074;

WIN32_BEGIN_DECLS

WIN32_API HWND SzimbolMain(ApplDllVezMu* host);
// Called with the editor's window when it is about to close (null: none).
WIN32_API void SymvaneSetCloseHook(void (*hook)(HWND editor));

WIN32_END_DECLS
