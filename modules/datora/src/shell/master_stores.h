// The master stores by kind: each kind's store base name, unit, current signature, level
// capacities at creation and editor state file, and the opening of a store of kinds 6 to 10 in
// the current scope.
#pragma once

#include <string>

#include <windows.h>

namespace datora {

struct StoreKind {
  int kind;
  const char* baseName;   // store file: scope folder + base name + ".Msf"
  int unit;
  const char* signature;  // name of level 0 element 1
  const char* stateBase;  // editor state file: scope folder + state base + ".Sta"
  short levels[6];        // element capacities at creation, level 0 first, zero-terminated
};

constexpr int kTemporaryUnit = 12;
constexpr int kNewerHeaderSegments = 12;  // more header segments than kinds 6..10 know: read-only

// The kind's entry (1..10 and 12), or null.
const StoreKind* FindStoreKind(int kind);

// Opens the store of kind 6..10 in the current scope (creating it after message 202 when it is
// missing and the scope is writable), sets its edit permission, runs the kind's editor and closes
// it again. 1 when the editor ran, 0 when the open ended before.
int OpenStoreByScope(HWND owner, int kind);

// The editor state file of the last opening.
const std::string& LastStateFilePath();
// The maker's database of the kind in the manufacturers folder, found and opened by the central
// library: its unit with the edit flags set and its maker name (25 bytes) in makerOut when given,
// or 0 when there is none (the owner installation is offered a new one) or its identity does not
// read.
int OpenManufacturerStore(HWND owner, const StoreKind& entry, const std::string& folder, char* makerOut = nullptr);

}  // namespace datora
