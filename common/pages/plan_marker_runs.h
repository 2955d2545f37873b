// The module's side of the plan-marker commands 31724 to 31736: each command goes to the central
// library's page services, whose result flags say whether the page titles (1) or the page marks
// (2) changed; marker delete (31724, flag 4) and refresh (31730 with Shift, Ctrl or Space held)
// run over all pages of the plan behind the page-run progress dialog.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Commands 31724..31736; 1 when the command was one of them.
int RunPlanMarkerCommand(int command);
// The result callbacks handed to ExecuteMarkeredCommand.
void OnMarkerDeleteResult(int flags);
void OnMarkerCommandResult(int flags);
// Command 31730: refresh the markers of the current page or, with Shift, Ctrl or Space held, of
// all pages.
void ShowMarkerGeneralRefreshBox(void);
// The workers of the two runs over all pages.
DWORD WINAPI MarkerDeleteWorker(LPVOID unused);
DWORD WINAPI MarkerRefreshWorker(LPVOID unused);

WIN32_END_DECLS

namespace common {

constexpr int kMarkerDeleteCommand = 31724;
constexpr int kMarkerRefreshCommand = 31730;
constexpr int kFirstMarkerCommand = 31724;
constexpr int kLastMarkerCommand = 31736;
extern const char kMarkerDeleteTemplate[];   // "MarkerGeneralDeleteBox"
extern const char kMarkerRefreshTemplate[];  // "MarkerGeneralRefreshBox"

// Runs the marker delete (true) or refresh (false) over all pages; -1 when a run was busy (a beep),
// else the progress dialog's result.
INT_PTR RunMarkerPagesRun(bool deleteMarkers);

}  // namespace common
