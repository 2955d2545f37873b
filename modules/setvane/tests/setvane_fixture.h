// The setting of the settings module's tests: the module framework's fixture (scratch root with a
// copy of the installation, host record, application record, main window, the central library as
// its recording double), a projects folder "C:\Projects\", and the module entered as the central
// library enters it and driven through the procedure it puts into the host's window-procedure slot.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/host_blocks.h>
#include <testsupport/dialog_module_fixture.h>

#include "common/entry/module_entry.h"
#include "common/project/project_settings.h"
#include "core/setvane_state.h"

namespace setvanetest {

class SetvaneFixture : public testsupport::DialogModuleFixture {
 public:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The module's state as a fresh load of the library has it.
    setvane::State() = setvane::SetvaneState();
    root->CopyInstallation();
    strcpy(system.projects_folder, "C:\\Projects\\");
    CreateDirectoryA("C:\\Projects", nullptr);
    strcpy(system.project_name, "................");
    memcpy(host->language_code, "Hun", 4);
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Host.ini");
    SetUpDialogModule(32101);
  }

  // Opens the hub (21001) and plays the actions in it; then the button, unless an action ended it.
  void RunHub(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("ApplDialogBoxExt", button, actions);
    Command(21001);
  }

  // A closed current project "Proj" whose field 1 "ME001" exists (with its store when
  // withFieldStore), the host holding its settings record, the double's calls forgotten.
  void MakeClosedProject(bool withFieldStore = true) {
    MakeProject("ProjectData for Brinvexo STROVAN V100L", withFieldStore ? 1 : 0);
    WriteFieldHeader(1, 2, "ME001", "Main");
    DataBaseUnitClose(0);
    common::Stores().projectOpen = false;
    ond->project_settings_loaded = 1;
    settings.current_field = 1;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  // The module entered, then MakeClosedProject.
  void EnterWithProject(bool withFieldStore = true) {
    Enter();
    PostedCommands();
    MakeClosedProject(withFieldStore);
  }

  // EnterWithProject with the project's settings at their defaults, unchanged, on field 1.
  void EnterWithDefaultSettings() {
    EnterWithProject();
    SetProjectSettingsDefaults();
    settings.current_field = 1;
    settings.change_marker = 255;
  }

  // The ids and texts of the module's messages shown so far.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(std::to_string(c.numbers[2]) + " " + c.texts[0]);
    return out;
  }
};

}  // namespace setvanetest
