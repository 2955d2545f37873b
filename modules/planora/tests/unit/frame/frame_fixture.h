// The setting of the plan registry module's frame tests: the module framework's fixture (scratch
// root with a copy of the installation, host record, application record, main window with a menu
// bar, the central library as its recording double) plus project "Proj" with field 1 and its field
// store. The module is entered as the central library enters it (OndApplMain) and driven through
// the procedure it puts into the host's window-procedure slot.
#pragma once

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/clock.h>

#include <testsupport/drawing_module_fixture.h>

#include "common/entry/module_entry.h"
#include "frame/module_frame.h"
#include "frame/planora_state.h"

namespace planoratest {

// The host's own procedure, recording the commands handed on to it.
constexpr WNDPROC HostMainProc = testsupport::RecordingHostProc;

class FrameFixture : public testsupport::DrawingModuleFixture {
 public:
  void SetUp() override {
    DrawingModuleFixture::SetUp();
    SetUpModuleOnProject(32104);
    planora::State() = planora::ModuleState();
    standin::ClearCallLog();
  }

  void TearDown() override {
    if (entered && planora::State().started) Close();
    ZarvoClockRun();
    DrawingModuleFixture::TearDown();
  }

  // The module entered and ready, with the central library's recording double afresh.
  void EnterForCommands() {
    Enter();
    ASSERT_EQ(planora::State().started, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ClearCallLog();
  }
  bool Loaded() { return host->window_proc_slot != HostMainProc; }
};

}  // namespace planoratest
