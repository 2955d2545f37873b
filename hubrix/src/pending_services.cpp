// Services of parts of the central library that are not built yet (the log viewer, the plan
// markers, the terminal-maker conversion, the project user-settings file), which the module
// framework carried here already calls. Each gives what the library has while its part is
// missing: nothing is open or marked, so there is nothing to close, clear, load or store. The part
// that lands replaces its entries here.
#include <hubrix/log_viewer.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <windows.h>

// No log marks exist before the log viewer opens a log.
void LogViewerClearDrawLogElem(void) {}

// No plan-marker state belongs to the field stores yet.
void LoadFieldMarkeredPlanState(int) {}
void SaveFieldMarkeredPlanState(int) {}

// The terminal-maker conversion data is never opened yet.
void GetTerminalManufacturerFrom_V910_Close(void) {}

// The plan-nature settings keep their reset values: the user-settings file is not read (the XML
// reader's "file not opened" answer).
int LoadPlanNatureState(int, void*) { return 1; }
