// The About box of a module library: the central library's About dialog with the module's title
// (string 1 of its resource library) and its version text.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

INT_PTR ShowModuleAbout(HWND owner, HINSTANCE resources, const char* version);

WIN32_END_DECLS
