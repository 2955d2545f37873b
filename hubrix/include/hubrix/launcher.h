// The module launcher's services to the modules.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Stores the command id in the last-command field of the host record (offset 8578).
WIN32_API void LastCommand(int command);
// Registers the running module's main graphics function (null: none) and returns it; commands
// outside the gate's fixed list pass only while one is registered.
WIN32_API void* SetMainGrafikFunkction(void* function);
// 1 when the module command (32100..32120) has a library in the launcher's table, 0 for an empty
// slot ("---") or another id: a jump into a module may be posted only when its slot is filled.
WIN32_API int IsModuleSlotFilled(int command);

WIN32_END_DECLS
