// The data paths of the whole system (main dialog command 2048): the folder settings dialog of the
// data-scope services (libs/datascope/folder_settings.h) run from the project manager, which
// closes the open facility before a new projects folder is stored.
#pragma once

#include <windows.h>

namespace projexa {

// 1 when the dialog was cancelled, 0 otherwise.
int EditDataPaths(HWND owner);

}  // namespace projexa
