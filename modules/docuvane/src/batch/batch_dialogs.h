// The windows of the batch runs: the commands that start them (1010 the print run, 32101 the DXF
// run with its settings dialog "DXFFileMadeBox"), the progress dialog ("NyomtatasBox",
// "DXFFilesBox") that starts the worker and shows its progress, and the worker thread.
#pragma once

#include <windows.h>

namespace docuvane {

// Command 1010: the print run behind "NyomtatasBox" (a beep while a worker runs).
void StartBatchPrint(HWND owner);
// Command 32101: "DXFFileMadeBox", then the project folder (message 74 when it cannot be made) and
// the run behind "DXFFilesBox".
void StartBatchDxf(HWND owner);

// A progress dialog of the module's templates whose worker is the given thread body; the body posts
// 21002 to BatchProgressWindow() when it ends, and Cancel sets the batch run's cancel flag.
void RunBatchProgressDialog(HWND owner, const char* name, LPTHREAD_START_ROUTINE worker);

INT_PTR CALLBACK BatchProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DxfFileMadeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
DWORD WINAPI BatchOutputThread(LPVOID);

}  // namespace docuvane
