// Project "Proj" in "C:\Projects\" with its field 1 current, for the targets of a field's files:
// the field's folder "Projects/Proj.All/MEZO_1" made, the test host record, an empty application
// record whose system state names the project and empty project settings, the module state pointed
// at them. Made once per process; a target sets what its reader needs besides.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace fuzz {

inline common::ModuleState& FieldOneProject() {
  static common::ModuleState& module = []() -> common::ModuleState& {
    MakeFolder("Projects/Proj.All/MEZO_1");
    static std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
    static ProjectSettingsRecord settings{};
    static SystemStateBlock system{};
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->system_state = &system;
    settings.current_field = 1;
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    m.settings = &settings;
    return m;
  }();
  return module;
}

}  // namespace fuzz
