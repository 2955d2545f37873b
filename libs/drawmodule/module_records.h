// The records of the running drawing module as the module framework holds them (common::Module()):
// the host record, the application record, the project settings, the plan state, the host's main
// window and the module's resource library. A module names them in its own namespace with
// using-declarations.
#pragma once

#include "common/base/module_records.h"

namespace drawmodule {

using common::Host;
using common::MainWindow;
using common::PlanState;
using common::Resources;
using common::Settings;
using common::TheOnd;

}  // namespace drawmodule
