// The delete of the current facility (main dialog command 2019): its whole ".All" folder, file by
// file, into the recycle bin or for good, in a worker thread under "ProjectDeleteBox" that the
// user can stop. Afterwards no facility is current.
#pragma once

#include <string>

#include <windows.h>

namespace projexa {

void DeleteCurrentProject(HWND dialog);
// The folder a delete of the current facility works on: the projects folder, the name and ".All";
// empty when the name is not a plain name or the folder would not be a direct child of the
// projects folder.
std::string FacilityFolderToDelete();
// 1 when the worker could be started.
int StartProjectDeleteThread();
void DeleteProjectFolder(HWND owner);
// The folder's contents, depth first; with the stoppable flag the walk ends once the run flag is
// clear. Entries whose name begins with "." are passed over; a symbolic link is removed itself.
void DeleteFolderTree(HWND owner, const char* folder, int stoppable);
// One file or one empty folder; false when it could not be deleted (the user was asked).
bool DeleteProjectFile(HWND owner, const char* path, int folder, int top);

}  // namespace projexa

WIN32_API INT_PTR CALLBACK ProjectDeleteDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
