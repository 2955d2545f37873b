// The host records and handles the sheet drawers read, from the module framework's state of the
// carrying module; null before OndApplMain ran.
#pragma once

#include "common/base/module_records.h"

namespace schemora {

using common::Host;
using common::MainWindow;
using common::PlanState;
using common::Resources;
using common::Settings;
using common::TheOnd;

}  // namespace schemora
