// The search run behind the progress window, and its selection dialog "ListaDialogBox".
#pragma once

#include <windows.h>

#include "records/project_settings_record.h"

namespace analyra {

// The kind of the run in hand (-1 every search whose switch is set, 3, 5, 8 one search).
int& SearchRunKind();
// The search of `own` kind is chosen: its switch is set in a run of every search, or the run is
// of its kind.
bool SearchChosen(const ProjectSettingsRecord& s, int kind, int own);
// The ticks of the run: P for the page loads, P + 1 for each chosen search.
int SearchProgressTotal(const ProjectSettingsRecord& s, int kind, int pages);

// The main dialog's search button: the selection dialog, whose buttons start the run.
void OpenSearchSelectionDialog();
// Beeps while a run is busy; otherwise runs the searches of the kind behind the progress window.
void StartSearchRun(int kind);
DWORD WINAPI SearchRunThread(LPVOID);
// The launcher's start of a search or recording run: a beep and false while a run is busy;
// otherwise the run flag cleared and the step code stored.
bool PrepareSideRun(int stepCode);
// The start of the worker of a search or recording run: the window's caption, the report opened
// with its title, the summary and the start time. 0 to go on; 1 when the run already ended (a
// report that cannot be made: the stopped end; a field without places: line 601 and the normal
// end with doneText).
int BeginRunReport(int caption, const char* captionDefault, int title, const char* titleDefault, int doneText);
// The body of the worker after the report was opened: the page loop and the steps after it;
// 0 completed, 1 stopped.
int RunSearches(int kind);

}  // namespace analyra

INT_PTR CALLBACK ListaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
