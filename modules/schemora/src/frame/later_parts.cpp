// The services of the circuit module's later parts, as they are while those parts are missing
// (see later_parts.h).
#include "later_parts.h"

#include "command_table.h"

namespace schemora {

void LoadBoxPictureSettings() {}
void StoreBoxPictureSettings() {}
// No plan was appended.
void FreePlanAppendBlocks() {}
void FreePlanAppendLists() {}

namespace {

// The central library's export of that name, while it has one.
FARPROC CentralService(const char* name) {
  HMODULE central = GetModuleHandleA("Hubrix.Dll");
  return central ? GetProcAddress(central, name) : nullptr;
}

}  // namespace

int HideProjectTreePages(int command) {
  using Hide = int (*)(int);
  Hide hide = reinterpret_cast<Hide>(CentralService("HideProjectTreePages"));
  return hide ? hide(command) : 0;
}

void SetPlansWiewCommand(int command) {
  using Store = int (*)(int);  // the central library's export gives a result, not needed here
  Store store = reinterpret_cast<Store>(CentralService("SetPlansWiewCommand"));
  if (store) store(command);
}

}  // namespace schemora
