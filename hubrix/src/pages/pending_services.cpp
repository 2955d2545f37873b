// Services of parts of the central library that are not built yet (the page tool and the page
// tree, the plan markers), which the module framework carried here already calls. Each
// gives what the library has while its part is missing: nothing is open or marked, so there is
// nothing to close, clear, load or store. The part that lands replaces its entries here.
#include <hubrix/optical_terminals.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <windows.h>

#include "pending_services.h"

// No plan marker exists yet: the marker list is empty, no command runs on it and no page has a
// context line to collect.
void ExecuteMarkeredCommand(int, MarkeredResultCallback) {}
void MarkeredDeleteAreaSelect(int, int, double*) {}
int Order_Markered_Elems(void) { return 0; }
void GetContextListFromOnePage(char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
}
int RefreshContextListOnePage(void) { return 0; }



namespace hubrix {


}  // namespace hubrix
