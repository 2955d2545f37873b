// The module-wide state of the master-database module: the records it was bound to, the open
// kind, the idle flag of the button commands, the scope folder and its data-system state, the
// module state block "Tabulon.Sta" and the texts loaded at start.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/data_system_state.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/data_scope_choice.h"

struct ApplDllVezMu;
struct Ond;
struct SystemStateBlock;

namespace datora {

// "Tabulon.Sta", the data-scope choice the modules share (records/data_scope_choice.h).
using ModuleStateBlock = DataScopeChoice;

constexpr int kNoEditor = -1;
constexpr int kSymbolEditorKind = -2;
constexpr int kScopeNames = 6;
// Indexes of the scope names (resource strings 142, 109, 110, 301, 302, 303).
enum ScopeName { kNameProject, kNameWorkSpace, kNameCentral, kNameQualified, kNameQualifiedManufacturer, kNameManufacturer };

struct ModuleTexts {
  char none[11] = "Nincs...  ";
  char unnamed[19] = "Nincs elnevezve...";
  char noType[16] = "Nincs tipusa...";
  char newNominal[21] = "\xdaj n\xe9vleges adat....";
  char extended[21] = "B\xf5v\xedtett adatok?....";
  char scopes[kScopeNames][36] = {"Project...", "WorkSpace...", "Central...", "Qualified...",
                                  "Qualified/Manufacturer...", "Manufacturer..."};
};

struct DatoraState {
  int openKind = kNoEditor;
  int idle = 1;
  int pressedButton = 0;
  char scopeFolder[256] = "ZarvoWin32\\Data\\";
  DataSystemStateRecord dataSystem = {};
  ModuleStateBlock block = {255, 0, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
  ModuleTexts texts;
  HWND dialog = nullptr;
  bool torzsResourcesLoaded = false;  // SetTorzsMain loaded the resource library
  HINSTANCE boundResources = nullptr;  // that library, freed when this library is unloaded
};
DatoraState& State();

Ond* Application();
SystemStateBlock* System();
HWND MainWindow();

// A fixed-width text of a record as a string (up to its zero).
std::string FieldText(const char* text, size_t width);
// The installation root + "ZarvoWin32\".
std::string InstallFolder();
// "ZarvoWin32\Strovan\Tabulon.Sta" under the installation root.
std::string StateFilePath();

// The current scope (byte 1 of the state block) and its change: the block is marked changed and
// the data-scope services follow.
int Scope();
void SetScope(int scope, bool markChanged);
// True while a project is open (the project name is neither empty, "." nor the row of dots).
bool ProjectOpen();
// Sets the folder of the current scope and reads its data-system state.
void SetScopeFolder();
// The folder of a scope: workspace, central, project ".All" or manufacturers folder.
std::string ScopeFolder(int scope);

// Reads the state block (the defaults when there is no file; a scope outside 0..3 counts as 0).
void LoadModuleStateBlock();
// The placeholder texts from the central library and the module's own library.
void LoadModuleTexts();


}  // namespace datora
