// The master-data pruning command (main dialog 2014): the options dialog "AmputationBox", then the
// run in a worker thread under the progress dialog "ThreadBox": the usage of every field and list
// file is collected, and, unless the run was stopped or something could not be read, the chosen
// databases of the facility's ".All" folder are pruned.
#pragma once

#include <windows.h>

#include <string>

#include "pruning/master_pruning.h"

namespace projexa {

// The command: the options, the dialog, the run; changed options are written back on OK.
void StartDataAmputation(HWND owner);
INT_PTR CALLBACK AmputationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowAmputationOptions(HWND dialog);
// Runs "ThreadBox" with the worker over the owner; the progress dialog's two switches are taken
// back into the options afterwards.
void RunDataAmputationThread(HWND owner);
DWORD WINAPI DataAmputationWorker(LPVOID);

// The run's work buffers (the marks and the material code list); 1 when they cannot be had.
int AllocAmputationBuffers();
void FreeAmputationBuffers();
// The module string as the progress message, while messages are on.
void ShowAmputationStep(int textId);

// The body of one run (what the worker does between its start and its end), with the facility's
// ".All" folder: the collection, then the pruning unless stopped or incomplete. What the last run
// could not read ("" when nothing failed).
void RunDataAmputation(PruneRun& run);
const std::string& LastAmputationFailure();

}  // namespace projexa
