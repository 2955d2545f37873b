// The folder settings of the installation: the projects folder, the workspace data folder and the
// central data folder of the system state block (also written to section "system" of the host
// settings INI), the master-data rules of section "DataHandle" (which scope may be edited, which
// scopes are in use), the typed-folder histories of "UserSettings.ini", the dialog "SetPathBox"
// that edits them and the folder chooser behind its browse buttons. The project manager and the
// settings module run the same dialog; each says what leaving the current project means to it.
#pragma once

#include <stddef.h>

#include <windows.h>

namespace datascope {

// The "DataHandle" values: the edit permissions of the three scopes and the two scopes in use.
struct DataHandleValues {
  int project = 1;
  int work = 1;
  int center = 1;
  int isWork = 1;
  int isCenter = 1;
  bool operator==(const DataHandleValues& o) const {
    return project == o.project && work == o.work && center == o.center && isWork == o.isWork &&
           isCenter == o.isCenter;
  }
};

// What the folder dialog works on: the folders as typed or chosen, the values as read and edited.
struct FolderSettingsState {
  char projects[64] = {0};
  char work[64] = {0};
  char center[64] = {0};
  DataHandleValues read;
  DataHandleValues edit;
};
FolderSettingsState& FolderSettings();

// The folder a chooser is for: its caption, its default folder and the default button's tooltip.
enum class FolderCase { kProjects, kWorkspace, kCentre, kComparison };

// What the module that runs the dialog does around it.
struct FolderSettingsOwner {
  // Before a new projects folder is stored: the module lets go of the current project.
  void (*leaveProject)(HWND owner);
  // After the current project was dropped for a new projects folder.
  void (*projectLeft)(HWND owner);
  // The module's help at a context (the dialog's and the chooser's help).
  void (*openHelp)(HWND dialog, int context);
};

// At least one scope stays in use: no workspace forces the central scope on.
void KeepOneScope(DataHandleValues& values);
// A folder as it is stored: a typed one without a final separator gets one (at most size - 1
// characters in all; a folder that leaves no room for it is cut by one character).
void EndWithSeparator(char* folder, size_t size);
// Runs "SetPathBox" over the owner and stores what was accepted: 1 when cancelled, 0 otherwise. A
// typed folder is stored with its final separator (file names are put straight behind it).
int RunFolderSettings(HWND owner, const FolderSettingsOwner& module);
// The common open-file dialog as a folder chooser for the case, starting in the current folder
// (or the case's default folder under the installation root when it is empty). Writes the chosen
// folder (with its final separator) into chosen and returns true; false when nothing was chosen.
// The current drive stays.
bool ChooseFolderWithDriveDialog(HWND dialog, FolderCase folderCase, const char* current, char (&chosen)[64]);

}  // namespace datascope

// Reads the five "DataHandle" values of the host settings INI (1 each by default) into the
// folder dialog's state, the values as read kept for the comparison at the end.
void ReadPathDataHandle();
// Writes each "DataHandle" value ("%i") that differs from what was read.
void WritePathDataHandle();
// Section "system": "Data", the central folder ("Center", or the single-line edition's own as
// "Corvel-Center" / "Quarn-Center") and "Project".
void WritePathSystemFolders();

WIN32_API INT_PTR CALLBACK SetPathDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API UINT_PTR CALLBACK DriveDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
