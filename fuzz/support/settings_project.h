// What the targets of the settings files share: a project "Proj" in "C:\Projects\" with its ".All"
// folder (where its "UserSettings.ini" lies) and the user settings folder, the module state pointed
// at them. Made once per process.
#pragma once

#include <string.h>

#include <vector>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace fuzz {

inline Ond* SettingsProject() {
  static Ond* project = [] {
    MakeFolder("ZarvoWin32/UserSettings");
    MakeFolder("Projects/Proj.All");
    static std::vector<char> ondBytes(sizeof(Ond), 0);
    static SystemStateBlock system{};
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    ond->system_state = &system;
    common::Module().ond = ond;
    return ond;
  }();
  return project;
}

// A project settings record of the target's own as the module's, with the user settings folder
// made. Made once per process.
inline ProjectSettingsRecord& OwnProjectSettings() {
  static ProjectSettingsRecord& record = []() -> ProjectSettingsRecord& {
    static ProjectSettingsRecord own;
    MakeFolder("ZarvoWin32/UserSettings");
    common::Module().settings = &own;
    return own;
  }();
  return record;
}

}  // namespace fuzz
