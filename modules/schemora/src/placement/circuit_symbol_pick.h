// The circuit symbol chosen in the selection library: the binder of its circuit symbol picker and
// the module's current symbol number with its symbol-picked flag, which the placing commands
// read.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

struct PickedCircuitSymbol {
  int32_t number = -1;  // n of the module's circuit symbol store, n + 2048 of the certified one
  bool picked = false;  // a symbol was chosen in the selection library during this module run
};
PickedCircuitSymbol& CurrentCircuitSymbol();

// Loads the selection library, binds it and runs its circuit symbol picker over the owner; 1 when
// a symbol was chosen (the current symbol number then set, the flag set), 0 otherwise (a missing
// library or entry after message 11). The library is freed on every path.
int CallPickoraSetAramSzimbol(HWND owner);

}  // namespace schemora
