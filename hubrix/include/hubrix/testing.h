// Control calls of the central library for the stand-in host program and the tests: waiting for the
// start-up thread and reading back how the splash ended. None of this is called by the system.
#pragma once

#include <windows.h>

#define HUBRIX_SPLASH_CLOSED_BY_TIMER 1         // its 2 seconds ended after the installation
#define HUBRIX_SPLASH_CLOSED_BY_INSTALLATION 2  // the installation ended after its 2 seconds
#define HUBRIX_SPLASH_CANCELLED 3

struct HubrixStartupTrace {
  DWORD splashShownTick;       // GetTickCount at the splash's first paint (its timer starts)
  DWORD installationDoneTick;  // GetTickCount when the installation finished
  DWORD splashClosedTick;      // GetTickCount when the splash closed (0: not yet)
  int closedBy;                // HUBRIX_SPLASH_CLOSED_BY_* (0: not closed)
};

WIN32_BEGIN_DECLS

// Waits (real time, at most `milliseconds`) for the start-up thread to end: 1 when it has ended or
// never ran, 0 after the time.
WIN32_API int HubrixWaitStartupThread(DWORD milliseconds);
WIN32_API HubrixStartupTrace HubrixGetStartupTrace(void);
// The application record the library hands to the modules (the host reaches it only through them).
WIN32_API struct Ond* HubrixApplicationRecord(void);

// The central library's last step of the terminal-strip list upgrade on a 5466-byte list (the
// library's own loader runs it on the list it reads).
WIN32_API void HubrixUpgradeTerminalStripList(void* list);
// The central library's read-only open of the current field's data file (its page tree's build of
// the field open uses it): 0 when opened with an accepted signature, else 1.
WIN32_API int HubrixOpenFieldDataFileForRead(HWND owner, int showError);
// 1 while the circuit module is being started for the designation navigator (the flag its project
// opening takes), else 0.
WIN32_API int HubrixNavigatorPending(void);
// The navigator's test dialog "TestingNAVIGATORBox" (the page-tree window opens it); its result.
WIN32_API INT_PTR HubrixShowNavigatorTestDialog(HWND owner);

WIN32_END_DECLS
