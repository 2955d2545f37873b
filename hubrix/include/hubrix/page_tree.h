// The project page tree's exports: the first step of every command, the close of its window and
// the module-close state (its refill request, ClearProjectTreePagesState, is in page_services.h).
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Sees every command first (the gate, and the drawing modules for each WM_COMMAND): 8802 to 8804
// give 0; any other asks a running filling to stop, and is held back (1, consumed) while the
// filler runs, else hides the tree (0).
WIN32_API int HideProjectTreePages(int command);
// Frees the tree's field descriptions and destroys its window when it is open.
WIN32_API void CloseProjectTreePages(void);
// 21002 (a module closed) sets the close-command flag; any other leaves it. Returns the flag.
WIN32_API int SetPlansWiewCommand(int command);

WIN32_END_DECLS
