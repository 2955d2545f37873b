// The documentation module's shell: the start bound into the dialog-module shell, the open step
// of the main dialog, the close step, the two redraw hooks and the main dialog.
#pragma once

#include <windows.h>

namespace docuvane {

// The module start after the resource library loaded (the shell has set the permission words,
// the help path and the module-active flag): the module texts and the page tree forbidden; 0.
int StartDocumentationModule();
// Loads the module texts from the string tables; a missing string keeps its built-in default.
void LoadModuleTexts();
// The open step at WM_INITDIALOG: 0 ready, 1 failed (the dialog then closes as command 2 does).
int OpenDocumentationModule(HWND dialog);
// The close step, run once by the shell when the module unloads.
void CloseDocumentationModule();

// The host's redraw hooks (host record +6343 and +6347).
void StampRedrawHook(HDC dc);
void PageContentRedrawHook(HDC dc);

// Stops the running worker and waits for its end, delivering the messages it sends meanwhile;
// nothing without a worker. The thread is never terminated: a killed run would leave its file half
// written, its print job and units open and use blocks the close step frees.
void StopModuleWorker();

// Writes the main dialog's template name, "ApplDialogBoxLog" (at least 17 bytes).
void GetMainDialogTemplateName(char* buffer);

}  // namespace docuvane

WIN32_API INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
