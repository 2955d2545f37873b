// The file runs of the project lists: the ".Txt" text list (mode 10) and the dBase tables (mode 1
// both as switched on, 2 the field list, 3 the field-to-place list), on a worker thread behind the
// progress dialog "ProjectListGenBox". Each file is written beside its target and renamed when
// complete: a run that was stopped leaves true files, one that failed the older ones.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include <windows.h>

#include "lists/project_list_model.h"

namespace docuvane {

constexpr int kListTextFile = 10;
constexpr int kListBothTables = 1;
constexpr int kListFieldTable = 2;
constexpr int kListPlaceTable = 3;

// Module messages of the runs (string ids of the module's resource library).
constexpr int kListFileNotCreated = 821;  // "'%s' cannot be created"
constexpr int kListFileNotWritten = 828;  // "'%s' could not be written"

struct ProjectListRun {
  std::atomic<int> running{0};  // set while a file run goes on
  std::atomic<int> stop{0};     // the progress dialog's buttons and the end of a run
  int mode = 0;
  HWND owner = nullptr;
  HWND progress = nullptr;      // "ProjectListGenBox" while it is open
  bool failed = false;          // the last run ended with a file not written
};
ProjectListRun& ListRun();

// The file of that name in the project folder with the extension (".Txt", ".Dbf").
std::string ProjectListFilePath(const char* name, const char* extension);

// One file run on the calling thread: the files of the mode written from the source, the messages
// shown to the owner. False when a file could not be created or written (the older files stay).
bool RunProjectListFiles(HWND owner, int mode, ProjectListSource& source, const std::function<bool()>& stopped);

// Starts a run behind the modal "ProjectListGenBox"; while one is going only beeps.
void StartProjectListRun(HWND owner, int mode);
INT_PTR CALLBACK ProjectListGenDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace docuvane
