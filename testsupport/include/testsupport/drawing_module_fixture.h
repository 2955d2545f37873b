// The fixture of a drawing module's tests: the module framework's fixture with the host's window
// procedure recording the commands handed on to it, and the module entered as the central library
// enters it (OndApplMain) and driven through the procedure it puts into the host's slot.
#pragma once

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <hubrix_double.h>
#include <standin/call_log.h>
#include <standin/clock.h>
#include <testsupport/dialog_module_fixture.h>
#include <testsupport/module_fixture.h>

#include "common/entry/module_entry.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"

namespace testsupport {

class DrawingModuleFixture : public ModuleFixture {
 public:
  // The module of that command id, the host's procedure recording.
  void SetUpDrawingModule(int moduleCommand) {
    host->window_proc_slot = RecordingHostProc;
    host->module_command_id = moduleCommand;
  }

  // A drawing module's usual start: a copy of the installation, the clock at 14 March 2024 9:00,
  // project "Proj" of the current signature with field 1 current (its header written, the store
  // closed again), a circuit page (kind 2, page 4) in the plan state, the module of that command
  // id, and the host's menu bar: the file menu at position 0, the help menu behind it.
  void SetUpModuleOnProject(int moduleCommand) {
    root->CopyInstallation();
    SYSTEMTIME day = {2024, 3, 0, 14, 9, 0, 0, 0};
    ZarvoClockSet(&day);
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    WriteFieldHeader(1, 2, "ME001", "Main field");
    DataBaseUnitClose(common::kProjectStoreUnit);
    common::Stores().projectOpen = false;
    settings.current_field = 1;
    plan.plan_kind = 2;
    plan.current_page = 4;
    SetUpDrawingModule(moduleCommand);
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Help");
    SetMenu(mainWindow, bar);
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

  // The numbers of the first argument of each recorded call of the central library by that name.
  std::vector<long long> FirstNumbers(const char* name) {
    std::vector<long long> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf(name))
      out.push_back(c.numbers.empty() ? 0 : c.numbers[0]);
    return out;
  }

  // The last text of the host's message line, empty when none was shown.
  std::string MessageLine() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }

  // A command given to the module's window procedure: what it answers, whether the host's own
  // procedure got it, and whether the module is still in the host's slot afterwards.
  struct RoutedCommand {
    WPARAM id;
    LRESULT result;
    bool toHost;
    bool loaded;
    const char* why;
  };
  // The commands every drawing module routes alike, with its own module command id: the host's
  // commands and the ids without a row go on to the host, a module id with a high word is no module
  // switch, the module's own id does nothing and another module's id closes the module.
  static std::vector<RoutedCommand> CommonRoutedCommands(WPARAM ownId) {
    return {
        {13006, 77, true, true, "13006 is the host's"},
        {4711, 77, true, true, "an id without a row"},
        {MAKEWPARAM(32106, 1), 77, true, true, "a module id with a high word is no module switch"},
        {ownId, 0, false, true, "the module's own id does nothing"},
        {32106, 0, false, false, "another module's id closes the module"},
    };
  }
  // Each command given in turn, the call log cleared before it.
  void ExpectRouted(const std::vector<RoutedCommand>& commands) {
    for (const RoutedCommand& c : commands) {
      standin::ClearCallLog();
      EXPECT_EQ(Command(c.id), c.result) << c.why;
      EXPECT_EQ(Logged("host command"), c.toHost) << c.why;
      EXPECT_EQ(host->window_proc_slot != RecordingHostProc, c.loaded) << c.why;
    }
  }

  // What a drawing module's frame gives back at its close: the project and field stores closed, the
  // emblem's memory, the module menu (`menu`) and the resource library freed, the host's menu bar
  // as it was, and the host's window procedure and element callback back.
  void ExpectFrameGivenBack(HMENU menu, const std::string& why) {
    EXPECT_FALSE(common::Stores().fieldOpen) << why;
    EXPECT_FALSE(common::Stores().projectOpen) << why;
    EXPECT_EQ(common::Emblem().memory, nullptr) << why;
    EXPECT_EQ(menu, nullptr) << why;
    EXPECT_EQ(GetMenuItemCount(GetMenu(mainWindow)), 2) << why << ": the host menu bar as it was";
    EXPECT_EQ(common::Module().resources, nullptr) << why;
    EXPECT_EQ(host->window_proc_slot, RecordingHostProc) << why;
    EXPECT_EQ(host->element_callback, nullptr) << why;
  }

  bool entered = false;
};

}  // namespace testsupport
