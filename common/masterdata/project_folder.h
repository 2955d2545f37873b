// The open project's folder of master data: projects folder of the system state block, project
// name, ".All" and a backslash.
#pragma once

#include <string>

namespace common {

// Empty without the system state block.
std::string GetProjectAllFolder();

}  // namespace common
