// The page wire check: a worker behind the page progress dialog ("WireCheckGeneralasBox") loads
// every page of the current field in turn and either marks which wire types its drawn wire lines
// use, or, with the rewrite request of the wire list dialog, writes again the lines whose type
// changed its line style since the dialog opened and saves the page's graphics. Only a check that
// visited every page clears the pending-check flag: after a stopped one the usage of the pages it
// did not reach is still unknown, and the next question about a type's usage runs it again.
// "PageWireCheck"/"Grafika" of User.ini (0..1, default 1) says whether the pages are drawn while
// they are checked; it is read once per module run and stored after every run.
#pragma once

#include <windows.h>

namespace schemora {

struct PageWireCheckState {
  bool settingRead = false;
  int grafika = 1;
  int storedGrafika = 1;
  volatile int running = 0;  // set while the worker runs
};
PageWireCheckState& PageWireCheck();

// Runs the check over all pages; the caller waits until its dialog has closed. A second start
// while one runs only beeps.
void RunPageWireCheck();
DWORD WINAPI PageWireCheckWorker(LPVOID);
// The lines of the current page whose type's line style differs from the usage snapshot are
// written again with their type's style (on layer 22 in place of 3 with the flag).
void RewriteChangedWireLines(int layerFlag);

}  // namespace schemora
