// The state of the circuit module that its parts share: one set per loaded library (a library
// loaded again starts with fresh values). The host records and the module's resource library are
// reached through common::Module().
#pragma once

#include <stdint.h>

#include "libs/sheet/sheet_host.h"

namespace schemora {

struct CircuitState {
  // 1 once the module init has finished successfully; the navigator commands wait for it.
  int moduleReady = 0;
  // The module's current command id, set just before the block commands 25002 to 25004 run and
  // by the handlers that need it (the page-connection commands 27104 and 27105).
  int currentModuleCommand = 0;
};
CircuitState& Circuit();

// The records and handles every part reads (Host(), Settings(), ...) are libs/sheet/sheet_host.h's.

}  // namespace schemora
