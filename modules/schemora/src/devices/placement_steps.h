// What the device dialogs call of placement/ (the circuit symbol picker's binder), declared here
// so that no include runs from the device dialogs to the placement commands, which stand on them.
#pragma once

#include <windows.h>

namespace schemora {

// placement/: the selection library's circuit symbol picker over the owner; 1 when a symbol was
// chosen (message 11 for a missing library or entry, then 0).
int CallPickoraSetAramSzimbol(HWND owner);
// placement/: the number of the circuit symbol chosen last (n + 2048 for a certified one).
int PickedCircuitSymbolNumber();

}  // namespace schemora
