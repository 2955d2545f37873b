// What the targets of the settings files share: a project "Proj" in "C:\Projects\" with its ".All"
// folder (where its "UserSettings.ini" lies) and the user settings folder, the module state pointed
// at them. Made once per process.
#pragma once

#include <string.h>

#include <vector>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/ond.h"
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

}  // namespace fuzz
