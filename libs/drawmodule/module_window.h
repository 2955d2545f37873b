// The window procedure of a drawing module: the single door through which every host command
// reaches the module. What differs between modules is bound in a drawmodule::Binding (the module's
// table, its close, its menu update and its help); messages the module does not take go to the
// host's previous procedure.
#pragma once

#include <windows.h>

#include "command_rows.h"

namespace drawmodule {

struct Binding {
  CommandRows table;
  void (*close)();                  // the module's own close, run before CloseModule
  void (*updateMenu)(int position); // the module's popup items as a popup at this position opens
  HMENU (*menuBar)();               // the host menu bar and the module popup CheckMenuItems gets
  HMENU (*modulePopup)();
  const char* (*helpPath)();        // the module's help file
  int* moduleCommand;               // set by the rows with kStepSetsModuleCommand (may be null)
  // true: while a page run works (a page load or save with progress, a marker run) every command
  // is refused with message 2 of the module's resource library.
  bool refuseDuringPageRuns;
  // false: the module's commands never go to the page tree first (the database lists module).
  bool pageTreeFirst = true;
};

// The messages: F1 the help, SC_CLOSE the close (the host window stays open), WM_INITMENUPOPUP the
// menu update (never passed on), WM_COMMAND the dispatch; the rest to the host.
LRESULT ModuleWindowProc(const Binding& binding, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// WM_COMMAND: the page-run refusal, the page tree's hold, the module switch 32100 to 32120 (and the
// unload 31999) and the module's rows; an id without a row goes to the host.
LRESULT DispatchCommand(const Binding& binding, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The module close of the close commands, a module switch and the window's close: refused with a
// beep while a system message box is open; true when the module was closed.
bool CloseOnRequest(const Binding& binding);
// Opens the module help on the desktop window (F1 and command 103).
void OpenModuleHelp(const Binding& binding);

// The page tree of the central library: non-zero when it held the command back or consumed it;
// and the plans view command it stores. While the central library does not export them it has no
// page tree, which holds no command back and keeps no view command.
int HideProjectTreePages(int command);
void SetPlansWiewCommand(int command);

}  // namespace drawmodule

