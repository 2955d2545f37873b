// The project's default strip and position of terminals without their own, as the analysis of
// devices per mounting place gives them: "SzerelesSorkapocsKeszBox" (the shared panel position
// dialog with this module's words, message 442 and help topic 100), opened from the main
// dialog's 503 and shown in its 502.
#pragma once

#include <windows.h>

namespace analyra {

// The main dialog's 502: the default position as text.
void ShowDefaultTerminalPosition(HWND dialog);
// Opens the dialog over the main dialog; OK with a different choice stores it (the record marked
// changed) and refreshes 502. 1 when the choice changed, else 0.
int ShowTerminalPositionDialog(HWND dialog);

INT_PTR CALLBACK TerminalPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace analyra
