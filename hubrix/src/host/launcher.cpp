// The module launcher: one module library at a time, from a fixed table of 21 names, started
// through its entry OndApplMain with the two records and unloaded again; and the small services a
// running module calls about its state.
#include "launcher.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>
#include <hubrix/messages.h>
#include <windows.h>

#include "core/core.h"
#include "menus/menu_items.h"
#include "menus/menus.h"
#include "messages/messages_internal.h"
#include "pages/page_tree.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr int kFirstModuleCommand = 32100;
constexpr int kUnloadCommand = 31999;
constexpr int kAboutCommand = 32121;
constexpr int kCloseModuleCommand = 21002;
constexpr int kModuleMissingMessage = 1003;

// Slot i is the library of command 32100 + i; "---" marks an empty slot.
const char kModuleTable[21][17] = {
    "Projexa", "Setvane", "Docuvane", "Analyra", "Planora", "Covira", "Schemora",
    "Chartix", "---",     "---",      "Linova",  "---",     "---",    "---",
    "---",     "Listora", "Stampel",  "Datora",  "---",     "---",    "---",
};

using ModuleEntry = int (*)(ApplDllVezMu*, Ond*);

struct Launcher {
  HMODULE module = nullptr;
  ModuleEntry entry = nullptr;
  int lastModuleCommand = 0;
  void* mainGraphics = nullptr;
  // Libraries whose window procedure was still in the host's slot when they were unloaded: kept
  // loaded until the slot no longer points into them, since freeing one would leave the host
  // calling into unloaded code.
  std::vector<HMODULE> retired;
};

Launcher& L() {
  static Launcher launcher;
  return launcher;
}

bool HooksHost(HMODULE module) {
  const ApplDllVezMu* host = Host();
  if (!module || !host || !host->window_proc_slot) return false;
  FARPROC proc = GetProcAddress(module, "ApplWndProc");
  return proc && reinterpret_cast<WNDPROC>(proc) == host->window_proc_slot;
}

void FreeRetiredLibraries() {
  std::vector<HMODULE>& retired = L().retired;
  for (size_t i = 0; i < retired.size();) {
    if (HooksHost(retired[i])) {
      ++i;
      continue;
    }
    FreeLibrary(retired[i]);
    retired.erase(retired.begin() + static_cast<long>(i));
  }
}

// Frees the module library. While its window procedure is still hooked into the host, it first
// gets the command that ends it (a switch to the next module, or 21002), so that the module closes
// itself and gives the host its procedure back before its code goes away.
void FreeModuleLibrary(HMODULE module, int switchCommand) {
  if (HooksHost(module)) {
    WNDPROC proc = Host()->window_proc_slot;
    CallWindowProcA(proc, MainWindow(), WM_COMMAND, MAKEWPARAM(switchCommand, 0), 0);
  }
  if (HooksHost(module))
    L().retired.push_back(module);
  else
    FreeLibrary(module);
}

// The module library taken from the launcher and freed (see FreeModuleLibrary).
void ReleaseModule(int switchCommand) {
  Launcher& l = L();
  HMODULE module = l.module;
  l.module = nullptr;
  l.entry = nullptr;
  l.mainGraphics = nullptr;
  if (module) FreeModuleLibrary(module, switchCommand);
}

void UnloadModule(int switchCommand) {
  Ond& ond = TheOnd();
  ApplDllVezMu* host = Host();
  ond.module_index = kNoModuleIndex;
  if (!host) return;
  host->procedure_restored = 0;
  FreeRetiredLibraries();
  if (host->module_command_id == -1) return;
  ReleaseModule(switchCommand);
  CheckModuleItem(host->module_command_id, false);
  host->module_command_id = -1;
  InstallRootFloatMenus();
  ReopenProjectTreeAfterModule(1);
  DesignationElemListaReset();
}

void LoadModule(int command) {
  ApplDllVezMu* host = Host();
  if (!host) return;
  ReopenProjectTreeAfterModule(0);
  ForgetNewVersionConfirmation();
  if (command == host->module_command_id) return;
  bool otherModule = command != kUnloadCommand;
  UnloadModule(otherModule ? command : kCloseModuleCommand);

  char file[sizeof host->install_root + 64];
  snprintf(file, sizeof file, "%sZarvoWin32\\Strovan\\%s.Dll", host->install_root,
           kModuleTable[command - kFirstModuleCommand]);
  HMODULE module = LoadLibraryA(file);
  if (!module) {
    StrovanBoxQuestion(MainWindow(), Resources(), kModuleMissingMessage, file, 16, 0);
    return;
  }
  Launcher& l = L();
  l.module = module;
  l.entry = reinterpret_cast<ModuleEntry>(GetProcAddress(module, "OndApplMain"));
  host->module_command_id = command;
  if (!l.entry) {
    // The library stays loaded, its id recorded, until the next unload frees it.
    StrovanBoxQuestion(MainWindow(), Resources(), kModuleMissingMessage, "OndApplMain", 16, 0);
    return;
  }
  InstallModuleFloatMenus();
  TheOnd().module_index = static_cast<uint8_t>(command - kFirstModuleCommand);
  int result = l.entry(host, &TheOnd());
  CheckModuleItem(command, true);
  if (result != 0) UnloadModule(kCloseModuleCommand);
}

}  // namespace

int LastModuleCommand() { return L().lastModuleCommand; }

void ReleaseModuleLibraries() {
  ReleaseModule(kCloseModuleCommand);
  FreeRetiredLibraries();
  TheOnd().module_index = kNoModuleIndex;
  if (ApplDllVezMu* host = Host()) host->module_command_id = -1;
}
bool HasMainGraphicsFunction() { return L().mainGraphics != nullptr; }

}  // namespace hubrix

using namespace hubrix;

int SubSystemFukction(int command) {
  command &= 0xFFFF;
  if (command == kUnloadCommand) {
    L().lastModuleCommand = 0;
    UnloadModule(kCloseModuleCommand);
  } else if ((command >= 32100 && command <= 32117) || command == 32119 || command == 32120) {
    L().lastModuleCommand = command;
    LoadModule(command);
  } else if (command == kAboutCommand) {
    BoxAbout(MainWindow(), Resources(), 1, "V10.1.240212");
  }
  return 0;
}

void* SetMainGrafikFunkction(void* function) {
  L().mainGraphics = function;
  return function;
}

void LastCommand(int command) {
  if (Host()) Host()->last_command = command;
}

int IsModuleSlotFilled(int command) {
  const int slot = command - kFirstModuleCommand;
  if (slot < 0 || slot >= static_cast<int>(sizeof kModuleTable / sizeof kModuleTable[0])) return 0;
  return strcmp(kModuleTable[slot], "---") != 0 ? 1 : 0;
}

int SetBaseCheckMouseSkip(int value) {
  if (!Host()) return 0;
  int previous = Host()->mouse_skip;
  Host()->mouse_skip = value;
  return previous;
}
