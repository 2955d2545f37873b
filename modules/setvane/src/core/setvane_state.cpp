// The settings module's state and its accessors (see setvane_state.h).
#include "core/setvane_state.h"

#include <string.h>

#include <drawcore/dialogs.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace setvane {

// Keeps the module's single state object, created at the first call, and reaches the shared host,
// Ond and settings records through common::Module(). The project name, the stop message, the hub's
// button states and the help call build on these accessors, several of which accept a missing
// record. Spin dialogs pass their messages through SpinDialogProc, which lets the shared handling
// answer first and hands the rest to the dialog's own routes.
SetvaneState& State() {
  static SetvaneState state;
  return state;
}

ApplDllVezMu* Host() { return common::Module().host; }
Ond* TheOnd() { return common::Module().ond; }
ProjectSettingsRecord* Settings() { return common::Module().settings; }
SystemStateBlock* SystemState() {
  Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}
HINSTANCE Resources() { return common::Module().resources; }
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }

const char* CurrentProjectName() {
  static char name[33];
  memset(name, 0, sizeof name);
  // Copies 32 bytes into a cleared buffer of 33, so a name filling its whole field is still
  // terminated. Without a system block the name is empty. The next call overwrites the returned
  // text.
  if (const SystemStateBlock* s = SystemState()) memcpy(name, s->project_name, 32);
  return name;
}

bool HasProject() {
  const char* name = CurrentProjectName();
  return name[0] != 0 && name[0] != '.';
}

void ShowStop(HWND owner, int id, const char* text) { StrovanBoxQuestion(owner, Resources(), id, text, MB_ICONSTOP, 0); }

void EnableProjectButtons(HWND hub) {
  const Ond* ond = TheOnd();
  // Without an Ond record, or with another version code, the buttons are disabled.
  const BOOL current = ond && ond->project_version_code == kCurrentStoreVersion ? TRUE : FALSE;
  for (int id : kProjectButtons) EnableWindow(GetDlgItem(hub, id), current);
}

void DisableProjectButtons(HWND hub) {
  for (int id : kProjectButtons) EnableWindow(GetDlgItem(hub, id), FALSE);
}

void OpenHelpAt(HWND dialog, int context) {
  const char* file = dialogmodule::Shell().helpPath;
  // An empty help path makes the call do nothing.
  if (file[0]) HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(context));
}

bool SpinDialogMessage(HWND dialog, UINT message, WPARAM wParam, int helpTopic, INT_PTR* answer) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kSpinRepeatTimer) IncrementButtonTimer(1, dialog);
      *answer = TRUE;
      return true;
    case WM_HELP:
      OpenHelpAt(dialog, helpTopic);
      *answer = TRUE;
      return true;
    case WM_DESTROY:
      // Stops the repeat timer with the window, as a button may still be held when the dialog
      // closes.
      KillTimer(dialog, kSpinRepeatTimer);
      *answer = FALSE;
      return true;
    default:
      return false;
  }
}

INT_PTR SpinDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const SpinDialogRoutes& routes) {
  INT_PTR answer = 0;
  // Tried first, so the routes never see the timer, help or destroy messages.
  if (SpinDialogMessage(dialog, message, wParam, routes.helpTopic, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      routes.init(dialog);
      return 1;
    case WM_COMMAND:
      return routes.command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      return item && routes.drawItem(dialog, item) ? 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace setvane
