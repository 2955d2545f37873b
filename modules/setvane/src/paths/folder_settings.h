// Hub button 15001: the folder settings dialog of the data-scope services
// (libs/datascope/folder_settings.h, exported as SetPathDlg). A new projects folder drops the
// current project, and the hub's project buttons go grey with it.
#pragma once

#include <windows.h>

namespace setvane {

// 1 when the dialog was cancelled, 0 otherwise.
int OpenFolderSettings(HWND hub);

}  // namespace setvane
