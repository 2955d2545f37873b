// The master-database module's start and close (bound into the dialog-module shell), its main
// dialog and the change of scope.
#pragma once

#include <windows.h>

namespace datora {

// The module opening after the resource library loaded: 0 ready.
int OpenDatoraModule();
// The module's close step, run once by the shell before the resource library is freed.
void CloseDatoraModule();

// Main dialog controls.
constexpr int kScopeList = 1111;
constexpr int kRefreshButton = 1110;
constexpr int kBoxDeviceButton = 1112;
constexpr int kArchiveSaveButton = 1113;
constexpr int kArchiveLoadButton = 1114;
constexpr int kOpticalButton = 2101;
constexpr int kSymbolGraphicsButton = 31102;
constexpr int kModuleButton = 32117;

// Opens a list file of the scope folder in the text editor: 1 when it started.
int OpenListInEditor(const char* fileName);

// The change of scope to the list entry with this text: false (and a beep) for a text that names
// no scope available now.
bool ChangeScopeTo(HWND dialog, const char* entry);
// Button 31102: the outside symbol-graphics editor, run until it ends.
void RunSymbolGraphicsEditor(HWND dialog);

// The button states of the current scope.
void ShowScopeButtons(HWND dialog);

constexpr char kModuleVersion[] = "V10.1.231121";

}  // namespace datora

WIN32_API INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
