// Services of parts of the central library that are not built yet (the page tool and the page
// tree, the plan markers), which the module framework carried here already calls. Each
// gives what the library has while its part is missing: nothing is open or marked, so there is
// nothing to close, clear, load or store. The part that lands replaces its entries here.
#include <hubrix/optical_terminals.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <windows.h>

#include "pending_services.h"

// No page tool and no page tree are shown yet: nothing to update or to mark for a refill.
void ApplPageToolSet(int, int, int) {}
void ClearProjectTreePagesState(int) {}

// No plan-marker state belongs to the field stores yet.
void LoadFieldMarkeredPlanState(int) {}
void SaveFieldMarkeredPlanState(int) {}
// No plan marker exists yet: the marker list is empty, no command runs on it and no page has a
// context line to collect.
void ExecuteMarkeredCommand(int, MarkeredResultCallback) {}
void MarkeredDeleteAreaSelect(int, int, double*) {}
int Order_Markered_Elems(void) { return 0; }
int RewindMarkeredList(int) { return 0; }
int NextMarkeredList(int*) { return 0; }
void GetContextListFromOnePage(char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
}
int RefreshContextListOnePage(void) { return 0; }
// The marker run dialog keeps its default place and options.
void GetUserMarkered_PageExecute(int*, int*, int*) {}
void SaveUserMarkered_PageExecute(int, int, int) {}

// No list is sorted yet: the rows keep the order they were filled in.
HWND SetCompareListItemsHwnd(HWND list) { return list; }
int SetOnColumnClick(HWND, int, ListSortState*) { return 0; }


namespace hubrix {

// No page tool or page tree window is opened yet.
void ClosePageTool() {}
void StoreAndClosePageTree() {}
// The plan-marker settings keep their defaults.
void ExchangePlanMarkerSettings(bool) {}

}  // namespace hubrix
