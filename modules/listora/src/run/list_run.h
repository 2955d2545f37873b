// A list run: one list kind, or every switched-on kind (1), of the scope's master databases, run by
// a worker under the progress window "Elemzes": the error report opened, a counting pass that gives
// the progress bar its total, the lists built in a fixed order, the dBase pass (converted through
// Confix when the conversion is on), the report closed, the result shown and the end sound played.
// Cancel stops the run after the current step (message 142 in the report, the window closed).
#pragma once

#include <stdint.h>

#include <windows.h>

namespace listora {

// The run's inputs and what it keeps while it goes on.
struct ListRunState {
  bool busy = false;            // from the worker's start to its end
  int32_t sounds = 1;           // the end sound is played (User.ini "Sounds" "DataList")
  int kind = 1;                 // the kind code of the run
  double savedScales[2] = {1, 1};  // the host's drawing scale factors, put back on every path
  int page = 1;                 // the page current before the run
  int set = 1;                  // the list kind shown before the run (the builders change it)
};
ListRunState& ListRun();

// Whether a kind 2..21 is built by the run of the code: asked for alone, or the code is 1 and its
// switch is on and its group usable in the scope. The terminal cost list (14) needs its group
// usable also when asked for alone.
bool ListKindRequested(int code, int kind);

}  // namespace listora

// Starts a run of the kind from the hub: a run going on only beeps. Otherwise the progress window
// "Elemzes" runs modally over the owner with DataListThread as its worker; its position and the two
// display options are kept afterwards when they changed.
void StartListRun(HWND owner, int kind);
DWORD WINAPI DataListThread(LPVOID);
