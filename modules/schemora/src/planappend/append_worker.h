// The copy of a plan append: after the append dialog closed with OK, the chosen source pages are
// copied into the open field by a worker thread under the page progress box, page after page
// (loaded from the source, rewritten through the redirections, saved as a new page), after the
// last page or before the current one.
#pragma once

#include <windows.h>

namespace schemora {

// The progress box of the copy.
inline constexpr char kAppendProgressTemplate[] = "PagesCopyGeneralasBox";

// Runs the copy under the progress box over `owner`; a beep while a copy runs.
void StartAppendCopy(HWND owner);
// The worker the progress box starts; result 0.
DWORD WINAPI AppendCopyWorker(LPVOID unused);
// True from the worker's start to its end.
bool AppendCopyRunning();

// Told of every page the copy saved (the new page's number); null for none. Tests stop the run
// there as the progress box's Cancel does.
using AppendPageSavedHook = void (*)(int page);
void SetAppendPageSavedHook(AppendPageSavedHook hook);

// The selected source pages.
int CountSelectedAppendPages();
// Where the copies go: after the last page (insertMode 0) or before the current page. The first
// new page number, 0 when the field would pass the page limit with the selected pages (nothing
// may then be moved or written) or nothing is selected.
int FirstAppendCopyPage(int pageCount, int currentPage, int insertMode, int selected);
// With the open field as its own source, the selection flags of pages from..512 move up by
// `by` with their pages (a flag moved beyond page 512 is dropped).
void ShiftAppendSelection(int from, int by);

// The plan-marker records (graphic types 10101-10274) of the loaded page marked deleted, redrawn
// away while the pages are shown. The number removed.
int DeletePlanMarkerRecords();

}  // namespace schemora
