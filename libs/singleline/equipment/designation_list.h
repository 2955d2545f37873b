// The designation list "TervListaModBox" of this module (command 22029): the shared dialog of
// libs/devicedialogs/plan_sign_list over the rows of the equipment dialogs' device list, without
// the circuit module's ordering buttons, and a code change that stores the devices' part graphics
// from the circuit symbol store.
#pragma once

#include <windows.h>

namespace linova {

constexpr int kCircuitSymbolStoreRunUnit = 12;
constexpr int kForeignSymbolStoreMessage = 70;

// The code change of "TervModositBox": the circuit symbol store "Radadevo.Msf" of the data folder
// opened read-only as unit 12 for the run (the part graphics read their symbols from it), its
// signature checked (V8.4, V8.0 or V6.0; another gives message 70 with the path), then every device
// of the current code renamed to the new code. 1 when the devices were renamed; 0 when the store
// could not be opened or read or was refused, and then no designation changed.
int ChangeSinglDesignationCode(HWND dialog, const char* code);

// Command 22029: 1 after OK.
int ShowSinglTervListaModBox();

}  // namespace linova
