// The module launcher's services to the modules.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Stores the command id in the last-command field of the host record (offset 8578).
WIN32_API void LastCommand(int command);
// Registers the running module's main graphics function (null: none) and returns it; commands
// outside the gate's fixed list pass only while one is registered.
WIN32_API void* SetMainGrafikFunkction(void* function);

WIN32_END_DECLS
