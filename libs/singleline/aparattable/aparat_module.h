// The module's resource library, the host record and the host main window, as the main apparatus
// tables' dialogs and placement use them.
#pragma once

#include <windows.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace linova {

inline HINSTANCE AparatResources() { return common::Module().resources; }
inline ApplDllVezMu* AparatHost() { return common::Module().host; }
inline HWND AparatMainWindow() { return AparatHost() ? AparatHost()->main_window : nullptr; }

}  // namespace linova
