/*
 * The accessors read the module state at each call and cache nothing, so a pointer set later is
 * seen at once. System state and main window are reached through their owning record.
 */
#include "common/base/module_records.h"

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {

ApplDllVezMu* Host() { return Module().host; }
Ond* TheOnd() { return Module().ond; }
ProjectSettingsRecord* Settings() { return Module().settings; }
PlanStateRecord* PlanState() { return Module().planState; }
SystemStateBlock* SystemState() {
  Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }
HINSTANCE Resources() { return Module().resources; }

}  // namespace common
