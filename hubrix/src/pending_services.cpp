// Services of parts of the central library that are not built yet (the log viewer, the page tool
// and the page tree, the plan markers), which the module framework carried here already calls. Each
// gives what the library has while its part is missing: nothing is open or marked, so there is
// nothing to close, clear, load or store. The part that lands replaces its entries here.
#include <hubrix/log_viewer.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <windows.h>

#include "pending_services.h"

// No log marks exist before the log viewer opens a log, so there is none to draw, to go to or to
// search for.
void LogViewerClearDrawLogElem(void) {}
void LogViewerDrawLogElem(HDC, int, int, int) {}
int LogViewerGetPosition(int*, int, int, int, double*, double*) { return 0; }
int ViewerAddSerchElem(int, int, int, int, int) { return 0; }

// No page tool and no page tree are shown yet: nothing to update or to mark for a refill.
void ApplPageToolSet(int, int, int) {}
void ClearProjectTreePagesState(int) {}

// No plan-marker state belongs to the field stores yet.
void LoadFieldMarkeredPlanState(int) {}
void SaveFieldMarkeredPlanState(int) {}

// No list is sorted yet: the rows keep the order they were filled in.
HWND SetCompareListItemsHwnd(HWND list) { return list; }
int SetOnColumnClick(HWND, int, ListSortState*) { return 0; }


namespace hubrix {

// No log viewer, page tool or page tree window is opened yet.
void CloseLogViewer() {}
void ClosePageTool() {}
void StoreAndClosePageTree() {}
// The plan-marker settings keep their defaults.
void ExchangePlanMarkerSettings(bool) {}

}  // namespace hubrix
