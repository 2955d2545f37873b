// The module entry: the only way in from the central library. OndApplMain checks the two shared
// records, keeps the library's pointers, takes over the host's main window procedure and runs the
// module start; CloseModule gives the host its procedure back.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;

// 0: the module was entered and its start has run; 1: a record check failed (its message shown).
WIN32_API int OndApplMain(ApplDllVezMu* host, Ond* ond);

// Puts ApplWndProc into the host's window-procedure slot, once (counted in the host record).
void HookHostWindowProc();
// Passes a message on to the host procedure that the hook saved; its result unchanged.
LRESULT CallHostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Puts the saved procedure back. Called while a call through it is still running on this thread,
// it restores the slot when the outermost such call returns.
void UnhookHostWindowProc();
// Sets the host's module close request.
void SetHostCloseFlag();
// Ends the module's hold on the host: drops the running command, disables the module's buttons,
// clears the area-marking state, unhooks and sets the close request.
void CloseModule();

namespace common {
// True while the restore of the host procedure waits for a call through it to return.
bool HostRestorePending();
// A step the library runs when it is unloaded (DLL_PROCESS_DETACH): what it loaded for a caller
// that never enters the module is freed there. One step per library; null removes it.
void SetLibraryDetachStep(void (*step)());
}  // namespace common
