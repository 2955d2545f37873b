// The open project's folder of master data: projects folder of the system state block, project
// name, ".All" and a backslash.
#pragma once

#include <string>

namespace common {

// Empty without the system state block.
std::string GetProjectAllFolder();
// The project's "UserSettings.ini" in that folder; empty without a current project (no name, or
// one starting with ".").
std::string GetProjectUserSettingsIni();

}  // namespace common
