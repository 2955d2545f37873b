// Command 2011 of the main dialog: a new facility. The name step asks for the name and checks
// it, the creation dialog makes the folder, the project store with field 1 and the copies of the
// master data and title-block stamps, and the new facility is opened with field 1's store.
#pragma once

#include <windows.h>

namespace projexa {

// Controls of the creation dialog "MadeLetesitmenyBox" and of the name dialog.
constexpr int kMadeFolderText = 2001;  // the folder or file being made
constexpr int kMadeName = 2002;        // the facility name (the name dialog's edit)
constexpr int kMadeStepText = 2003;    // the step text
constexpr int kCreateCommand = 2011;

constexpr char kProjectSignature[] = "ProjectData for Brinvexo STROVAN V100L";

// 0 when the name may name a facility, else the answer of the box that refused it (73 empty,
// 72 a character other than a digit, a letter, "_", "-" or a Windows-1250 letter anywhere).
int CheckLetesitName(const char* name, HWND owner);
// 1 created, 0 not (the folder and what was written stay on disk).
int CreateLetesitFiles(HWND dialog, const char* name);
// The command.
void NewFacility(HWND dialog);

}  // namespace projexa

WIN32_API INT_PTR CALLBACK MadeLetesitDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK UjLetesitNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
