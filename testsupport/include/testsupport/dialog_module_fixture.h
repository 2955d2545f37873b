// The part of the dialog-based modules' fixtures they share: the commands that reach the host's
// main window recorded, and the module driven through the procedure it put into the host's
// window-procedure slot.
#pragma once

#include <vector>

#include <testsupport/module_fixture.h>

namespace testsupport {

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
  // The main window records the commands that reach it, from none.
  void RecordMainWindowCommands() {
    SetWindowLongPtrA(mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWindowRecorder));
    MainWindowCommands().clear();
  }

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
};

}  // namespace testsupport
