// The table of loaded modules behind LoadLibrary, GetModuleHandle and the resource functions.
// A module is either a shared library (ELF, opened with dlopen) or a resource library: a
// resource script laid out under the file name the system loads ("HubrixHunRc.dll"). The
// resource reader finds a module's script through ModuleFilePath.
#pragma once

#include <string>

#include "win32/base_types.h"

namespace standin {

// Host path of a loaded module's file ("" for an unknown handle).
ZARVO_EXPORT std::string ModuleFilePath(HMODULE module);
// True when the module is a resource library (a script, not code).
ZARVO_EXPORT bool IsResourceModule(HMODULE module);
// Calls fn(module) just before a module's last FreeLibrary removes it, so that caches keyed by
// the handle can forget it.
ZARVO_EXPORT void OnModuleFreed(void (*fn)(HMODULE module));

}  // namespace standin
