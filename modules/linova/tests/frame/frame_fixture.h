// The setting of the single-line module's frame tests: the module framework's fixture (scratch root
// with a copy of the installation, host record, application record, main window with a menu bar,
// the central library as its recording double) plus project "Proj" with field 1 and its field
// store. The module is entered as the central library enters it (OndApplMain) and driven through
// the procedure it puts into the host's window-procedure slot.
#pragma once

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/clock.h>

#include <testsupport/drawing_module_fixture.h>

#include "common/entry/module_entry.h"
#include "libs/singleline/frame/linova_state.h"
#include "libs/singleline/frame/module_frame.h"

namespace linovatest {

// The host's own procedure, recording the commands handed on to it.
constexpr WNDPROC HostMainProc = testsupport::RecordingHostProc;

class FrameFixture : public testsupport::DrawingModuleFixture {
 public:
  void SetUp() override {
    DrawingModuleFixture::SetUp();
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
    SetUpDrawingModule(32110);
    // The host's menu bar: the file menu at position 0, the help menu behind it.
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Help");
    SetMenu(mainWindow, bar);
    linova::State() = linova::ModuleState();
    // The single-line symbol databases open.
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    standin::ClearCallLog();
  }

  void TearDown() override {
    if (entered && linova::State().started) Close();
    ZarvoClockRun();
    DrawingModuleFixture::TearDown();
  }

  // The module entered and ready, with the central library's recording double afresh.
  void EnterForCommands() {
    Enter();
    ASSERT_EQ(linova::State().started, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    standin::ClearCallLog();
  }
  bool Loaded() { return host->window_proc_slot != HostMainProc; }

  // The numbers of the first argument of each recorded call of the central library by that name.
  std::vector<long long> FirstNumbers(const char* name) {
    std::vector<long long> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf(name))
      out.push_back(c.numbers.empty() ? 0 : c.numbers[0]);
    return out;
  }
};

}  // namespace linovatest
