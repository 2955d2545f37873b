// The module's progress dialogs of a worker thread ("ThreadBox", "ThreadKepBox", ...): on opening
// the run flag is set, the two switches (1811 messages, 1812 errors or graphics) and the bar (2080,
// 0..1000) are shown and the registered worker is started (suspended, below normal priority,
// resumed); Cancel clears the run flag and the dialog closes only once the worker has ended and
// posted 21002 to it. One worker at a time: the running flag is the module's.
#pragma once

#include <atomic>

#include <windows.h>

namespace datora {

constexpr int kWorkerEndedCommand = 21002;

// Set by the worker at its start and by the dialog when it opens, cleared by the worker at its end.
std::atomic<int>& WorkerRunning();
// Runs the dialog of the template over the owner with the worker; the two switches in and out.
// The dialog's result (1 when the worker ran to its end, 0 when stopped or not started).
int RunWorkerDialog(HWND owner, const char* templateName, LPTHREAD_START_ROUTINE worker, int* messages, int* second);
INT_PTR CALLBACK WorkerThreadDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The run flag of the application record: 1 while the worker may go on.
bool WorkerMayGoOn();
// The progress dialog while it is open (the worker posts its end there).
HWND WorkerDialog();
// The dialog's second switch (1812: errors or graphics) as it stands now; 1 without a dialog.
int WorkerSecondSwitch();

}  // namespace datora
