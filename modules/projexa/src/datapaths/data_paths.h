// The data paths of the whole system (main dialog command 2048): the projects folder, the
// workspace data folder and the central data folder of the system state block, written to the
// host settings INI too, and the master-data edit rules of section "DataHandle".
#pragma once

#include <stddef.h>

#include <windows.h>

namespace projexa {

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

// What the path dialog works on: the folders as typed or chosen, the values as read and edited.
struct DataPathsState {
  char projects[64] = {0};
  char work[64] = {0};
  char center[64] = {0};
  DataHandleValues read;
  DataHandleValues edit;
};
DataPathsState& DataPaths();

// At least one scope stays in use: no workspace forces the central scope on.
void KeepOneScope(DataHandleValues& values);
void LoadDataHandleState();
// Writes each value ("%i") that differs from what was read.
void SaveDataHandleState();
// Section "system": "Data", the central folder ("Center", or the single-line edition's own as
// "Corvel-Center" / "Quarn-Center") and "Project".
void WriteSystemPaths();
// A folder as it is stored: a typed one without a final separator gets one (at most size - 1
// characters in all; a folder that leaves no room for it is cut by one character).
void EndWithSeparator(char* folder, size_t size);
// 1 when the dialog was cancelled, 0 otherwise.
int EditDataPaths(HWND owner);
// The chooser of browse button 15111, 15112 or 15113.
void ChooseDataFolder(HWND dialog, int button);

}  // namespace projexa

WIN32_API INT_PTR CALLBACK DataPathsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API UINT_PTR CALLBACK DriveDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
