// The data-scope services: which master-data scope a library works in (0 workspace, 1 central,
// 2 project, 3 qualified and manufacturer), the edit permissions of the scopes from section
// "DataHandle" of the host settings INI, the permission of the current scope shown in check box
// 10002 and copied into the edit flags, and the graphic symbol table of the scope. Each library
// that carries this keeps its own state; the library sets the current scope as it changes.
#pragma once

#include <windows.h>

namespace datascope {

constexpr int kScopeWorkspace = 0;
constexpr int kScopeCentral = 1;
constexpr int kScopeProject = 2;
constexpr int kScopeQualified = 3;
constexpr int kCurrentProjectVersion = 39;
constexpr int kPermissionCheckBox = 10002;

struct ScopeState {
  int scope = kScopeWorkspace;  // the library's current scope
  int projectPermission = 1;
  int workPermission = 1;
  int centerPermission = 1;
  int centerInUse = 1;  // "IsCenter": the central database is available
  int workInUse = 1;    // "IsWork": the workspace is available
  int current = 0;      // the permission of the current scope
  int lastLoaded = kScopeProject;  // scope whose symbol table was loaded last
};
ScopeState& Scope();

}  // namespace datascope

// Reads "Project", "Work", "Center", "IsCenter" and "IsWork" of section "DataHandle" (each 1 by
// default). Without the workspace the central database counts as available; the project
// permission holds only for a project store of the current version.
void ReadDataHandleSettings(void);
// Takes the permission of the current scope (scope 3 and any other: 0) and shows it in check
// box 10002 of the dialog (none: not shown).
void ShowScopeEditPermission(HWND dialog);
// Copies the current permission into the edit flags of the application record and the host's
// edit flag; a granted permission only when forced, a refused one always.
void ApplyScopeEditPermission(int force);
// Loads the graphic symbol table of the current scope when the scope changed (flag 1), or gives
// the project's table back (flag 0). The result is not used.
int LoadScopeGrafikSymbolTable(int flag);
// Copies source to target through a 32000-byte buffer, whole or not at all: the target is the old
// file or the whole new one whatever happens. 0 go on (copied, or an error passed over with the
// target left as it was), 1 stop (the user stopped at an error); with ask and an owner each error
// is asked about. copied (when given) tells whether the target is the new file.
int CopyFileWithBuffer(HWND owner, const char* source, const char* target, int ask, bool* copied = nullptr);
// Makes sure the symbol table file is there and whole: the installation's common table is copied
// there where it is missing, shorter than the common table, or no record store where the common
// table is one.
void EnsureSymbolFile(const char* path);
