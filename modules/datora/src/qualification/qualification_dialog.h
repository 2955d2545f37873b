// The symbol qualification run: the shell's command, the compare worker behind the dialog
// "SymbolToQulifiedBox", the dialog with its filtered rows of own and certified frames or symbols,
// and the manual choice of a candidate in "SymbolToQulifiedAssignBox".
#pragma once

#include <string>

#include <windows.h>

#include "qualification/qualification_state.h"

namespace datora {

// The qualification of the kind (1 frames, 2 circuit symbols, 3 single-line symbols) of the own
// store open on `masterUnit` against the certified store of the kind: the settings loaded, the
// dialog run, on OK the changed assignments saved (a failed record named after the save), the
// settings saved and the lists emptied. Another kind beeps. The dialog's result, 0 when it did not
// open.
int SymbolQualificationCommand(HWND owner, int kind, int masterUnit);

// Starts the compare worker: busy while it runs; message 50 when it cannot be started.
void StartSymbolCompareThread(HWND owner);
DWORD WINAPI SymbolCompareThread(LPVOID);
// Pumps the calling thread's messages until the worker has ended and the dialog has taken its
// end (at most the given milliseconds); true when it has.
bool WaitForSymbolCompare(HWND dialog, DWORD milliseconds);

INT_PTR CALLBACK SymbolQualificationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SymbolAssignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The filter's rows into the list; the five filter texts; the three buttons.
void FillSymbolQualificationList(HWND dialog);
void UpdateFilterCounts(HWND dialog);
void UpdateAssignButtons(HWND dialog);
void RevokeSymbolAssignment(HWND dialog);
// The manual choice for the current row: 2 without a valid row or without edit permission (a
// beep), else the assignment dialog's result (the choice taken on IDOK).
INT_PTR AssignSymbolManually(HWND dialog);
// The Cancel question while rows are revoked: true when the dialog is to stay open.
bool AskRevokedOnCancel(HWND owner);

}  // namespace datora
