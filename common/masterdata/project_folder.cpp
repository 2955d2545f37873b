#include "common/masterdata/project_folder.h"

#include <string.h>

#include "common/base/module_state.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace common {

std::string GetProjectAllFolder() {
  const Ond* ond = Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  if (!system) return "";
  return std::string(system->projects_folder, strnlen(system->projects_folder, sizeof system->projects_folder)) +
         std::string(system->project_name, strnlen(system->project_name, sizeof system->project_name)) + ".All\\";
}

std::string GetProjectUserSettingsIni() {
  const Ond* ond = Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  if (!system || !system->project_name[0] || system->project_name[0] == '.') return "";
  return GetProjectAllFolder() + "UserSettings.ini";
}

}  // namespace common
