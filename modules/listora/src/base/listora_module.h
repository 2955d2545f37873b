// The database lists module's own state (one instance per loaded library): its resource library's
// texts, menus, the data-scope choice "Tabulon.Sta", and the records of the host it was bound to.
#pragma once

#include <string>

#include <windows.h>

#include "records/data_scope_choice.h"

struct ApplDllVezMu;
struct Ond;

namespace listora {

// The module's version in its About boxes.
constexpr char kListsModuleVersion[] = "V10.1.231121";

struct ModuleShell {
  unsigned char moduleOpen = 0;  // the resource library is loaded; the close runs CloseListsModule
  char helpPath[260] = {0};
  HMENU menuBar = nullptr;
  HMENU popup = nullptr;
  char scopeNames[3][24] = {"WorkSpace", "Central", "Project"};
  char qualifiedName[36] = "Qualified";
  char listKindNames[10][21] = {{0}};
  char noName[11] = {0};
  char unnamed[19] = {0};
  char fieldLabel[8] = {0};
  unsigned char differenceMode = 0;  // the difference display was switched off at start
  bool tabulonStarted = false;
  bool emblemMemory = false;
  bool viewEntered = false;
  DataScopeChoice choice = {255, 3, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
};
ModuleShell& Shell();

ApplDllVezMu* Host();
Ond* Application();
HWND MainWindow();
HINSTANCE Resources();
// The installation root + "ZarvoWin32\".
std::string InstallFolder();
std::string ChoicePath();  // "ZarvoWin32\Strovan\Tabulon.Sta"
int CurrentScope();

// A text of the module's resource library, or of the central library's strings; the built-in text
// where the library has none.
std::string ModuleText(int id, const char* builtIn = "");
std::string CentralText(int id, const char* builtIn = "");

// The module root toolbars after the edit right of the list pages changed.
void UpdateModulRootBars();

}  // namespace listora
