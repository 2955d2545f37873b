#include "module_records.h"

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace drawmodule {

ApplDllVezMu* Host() { return common::Module().host; }
Ond* TheOnd() { return common::Module().ond; }
ProjectSettingsRecord* Settings() { return common::Module().settings; }
PlanStateRecord* PlanState() { return common::Module().planState; }
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }
HINSTANCE Resources() { return common::Module().resources; }

}  // namespace drawmodule
