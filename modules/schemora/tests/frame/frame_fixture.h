// The setting of the module frame tests: the module framework's fixture (scratch root with a copy of
// the installation, host record, application record, main window, the central library as its
// recording double) plus a facility made with the system's own store calls: project "Proj" with
// field 1 and its field store, and the circuit symbol store "Radadevo.Msf" in the project's data
// folder. The module is entered as the central library enters it (OndApplMain) and driven through
// the procedure it puts into the host's window-procedure slot.
#pragma once

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/clock.h>

#include <testsupport/drawing_module_fixture.h>

#include "common/entry/module_entry.h"
#include "frame/circuit_state.h"
#include "frame/host_fields.h"
#include "frame/module_frame.h"
#include "libs/sheet/logical_page.h"

namespace schemoratest {

// The host's own procedure, recording the commands handed on to it.
constexpr WNDPROC HostMainProc = testsupport::RecordingHostProc;

class FrameFixture : public testsupport::DrawingModuleFixture {
 public:
  static constexpr const char* kSymbolSignature = "LogikalSymbolData for Brinvexo STROVAN V8.4";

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
    plan.plan_kind = 255;
    plan.current_page = 0;
    MakeSymbolStore(kSymbolSignature);
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    host->window_proc_slot = HostMainProc;
    host->logical_page_state = -1;
    // What the host's side-bar slots 27 to 35 hold before the module takes them.
    for (int slot = 27; slot <= 35; ++slot) {
      schemora::HostSideBarSlot* s = schemora::HostSideBar(host, slot);
      int32_t command = 500 + slot;
      HICON icon = reinterpret_cast<HICON>(static_cast<uintptr_t>(0x7000 + slot));
      memcpy(&s->command, &command, sizeof command);
      memcpy(&s->icon, &icon, sizeof icon);
      s->style = static_cast<uint8_t>(slot % 3);
    }
    standin::ClearCallLog();
    // The loaded page's place and panel as the module's load has them; the cases set them, and
    // every page they load or save does.
    keptLoadedPage = sheet::Loaded();
    sheet::Loaded() = sheet::LoadedPage();
  }

  void TearDown() override {
    if (entered && schemora::Frame().sideBarInstalled) Close();
    sheet::Loaded() = keptLoadedPage;
    ZarvoClockRun();
    DrawingModuleFixture::TearDown();
  }

  // The circuit symbol store with the given signature (element 1 of level 0).
  void MakeSymbolStore(const char* signature) {
    const short levels[] = {256, 255, 255, 0};
    const std::string path = "C:\\Projects\\Proj.All\\Radadevo.Msf";
    DeleteFileA(path.c_str());
    ASSERT_EQ(DataBaseUnitNewOpen(9, path.c_str(), levels), 0);
    DataBaseNameWrite(9, 0, 1, signature);
    DataBaseUnitClose(9);
  }

  // The stored state of field 1 in the project store (2: the field exists).
  void WriteFieldState(uint8_t state) {
    ASSERT_GE(DataBaseUnitOpen(common::kProjectStoreUnit, "C:\\Projects\\Proj.All\\Proj.Let", 1), 0);
    WriteFieldHeader(1, state, "ME001", "Main field");
    DataBaseUnitClose(common::kProjectStoreUnit);
  }

  // The module entered for its commands' tests: from the circuit menu's command, ready, with the
  // central library's recording double afresh.
  void EnterForCommands() {
    host->module_command_id = 32106;
    Enter();
    ASSERT_EQ(schemora::Circuit().moduleReady, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }

 private:
  sheet::LoadedPage keptLoadedPage;
};

}  // namespace schemoratest
