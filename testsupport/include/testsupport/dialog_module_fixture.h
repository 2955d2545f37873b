// The fixture of a dialog-based module's tests: the module framework's fixture with the host's
// window procedure and main window recording the commands that reach them, and the module entered
// as the central library enters it and driven through the procedure it puts into the host's slot.
#pragma once

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <testsupport/module_fixture.h>

#include "common/entry/module_entry.h"

namespace testsupport {

// The host's own window procedure: records the commands handed on to it.
inline LRESULT CALLBACK RecordingHostProc(HWND, UINT m, WPARAM wp, LPARAM) {
  if (m == WM_COMMAND) standin::RecordCall("host command " + std::to_string(LOWORD(wp)));
  return 77;
}

// Commands that reached the main window itself (posted to it, dispatched by whichever message loop
// ran).
inline std::vector<WPARAM>& MainWindowCommands() {
  static std::vector<WPARAM> commands;
  return commands;
}
inline LRESULT CALLBACK MainWindowRecorder(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COMMAND) MainWindowCommands().push_back(wp);
  return DefWindowProcA(w, m, wp, lp);
}

class DialogModuleFixture : public ModuleFixture {
 public:
  // The module of that command id: the host's procedure and the main window recording.
  void SetUpDialogModule(int moduleCommand) {
    host->window_proc_slot = RecordingHostProc;
    host->module_command_id = moduleCommand;
    RecordMainWindowCommands();
    standin::ClearCallLog();
  }

  // The main window records the commands that reach it, from none.
  void RecordMainWindowCommands() {
    SetWindowLongPtrA(mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWindowRecorder));
    MainWindowCommands().clear();
  }

  void Enter() { ASSERT_EQ(OndApplMain(host, ond), 0); }
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return host->window_proc_slot(mainWindow, message, wParam, lParam);
  }
  LRESULT Command(WPARAM id) { return Send(WM_COMMAND, id); }

  // The commands posted to the main window since the last call (the queue is emptied).
  std::vector<WPARAM> PostedCommands() {
    MSG msg;
    while (PeekMessageA(&msg, mainWindow, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    std::vector<WPARAM> out;
    out.swap(MainWindowCommands());
    return out;
  }

  static std::string Item(HWND dialog, int control) {
    char text[260] = {0};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
  }

  // The names of the central library calls recorded, in order, among those named (with the first
  // number).
  std::vector<std::string> CallOrder(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::Calls())
      for (const std::string& n : names)
        if (c.name == n) out.push_back(c.name + (c.numbers.empty() ? "" : " " + std::to_string(c.numbers[0])));
    return out;
  }

  // The beeps so far.
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }

  bool HostGot(int command) {
    for (const std::string& e : standin::CallLog())
      if (e == "host command " + std::to_string(command)) return true;
    return false;
  }
};

}  // namespace testsupport
