// The fixture of a drawing module's tests: the module framework's fixture with the host's window
// procedure recording the commands handed on to it, and the module entered as the central library
// enters it (OndApplMain) and driven through the procedure it puts into the host's slot.
#pragma once

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <testsupport/dialog_module_fixture.h>
#include <testsupport/module_fixture.h>

#include "common/entry/module_entry.h"

namespace testsupport {

class DrawingModuleFixture : public ModuleFixture {
 public:
  // The module of that command id, the host's procedure recording.
  void SetUpDrawingModule(int moduleCommand) {
    host->window_proc_slot = RecordingHostProc;
    host->module_command_id = moduleCommand;
  }

  void Enter() {
    entered = true;
    ASSERT_EQ(OndApplMain(host, ond), 0);
  }
  LRESULT Command(WPARAM wParam, LPARAM lParam = 0) {
    return host->window_proc_slot(mainWindow, WM_COMMAND, wParam, lParam);
  }
  // Closes the module as the host's close command does.
  void Close() { Command(21002); }

  // The commands posted to the main window (taken off the queue).
  std::vector<WPARAM> PostedCommands() {
    std::vector<WPARAM> out;
    MSG msg;
    while (PeekMessageA(&msg, mainWindow, 0, 0, PM_REMOVE))
      if (msg.message == WM_COMMAND) out.push_back(msg.wParam);
    return out;
  }

  // The call log's entries that begin with the prefix.
  bool Logged(const std::string& prefix) { return CountLogged(prefix) > 0; }
  int CountLogged(const std::string& prefix) {
    int n = 0;
    for (const std::string& e : standin::CallLog())
      if (e.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  bool entered = false;
};

}  // namespace testsupport
