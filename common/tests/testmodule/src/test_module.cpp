// A minimal module library for the tests of the module entry: it carries the module framework
// and has a tiny start (its resource library "TestModul" is loaded as every module loads its own),
// a window procedure, and initialisation and exit stubs.
#include <drawcore.h>

#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"
#include "common/entry/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr int kCloseModuleCommand = 21002;
constexpr int kOwnModuleCommand = 32119;

int InitModule() { return 0; }

void ExitModule() {}

void PostClose(const ApplDllVezMu* host) { PostMessageA(host->main_window, WM_COMMAND, kCloseModuleCommand, 0); }

}  // namespace

void StartModule() {
  ApplDllVezMu* host = common::Module().host;
  char name[260] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\TestModul", name, sizeof name);
  HMODULE resources = LoadLibraryA(name);
  if (!resources) {
    BaseMessageBox(host->main_window, name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostClose(host);
    return;
  }
  common::Module().resources = resources;
  char help[260] = {0};
  SetSystemHelpName("TestModul", help, sizeof help);
  if (InitModule() != 0) {
    PostClose(host);
    return;
  }
  host->host_flags &= ~0x100;
}

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    int command = LOWORD(wParam);
    bool otherModule = command >= 32100 && command <= 32120 && command != kOwnModuleCommand;
    if (command == kCloseModuleCommand || otherModule) {
      ExitModule();
      CloseModule();
      return 0;
    }
  }
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
    ExitModule();
    CloseModule();
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}

// For the tests: what the library keeps, so that a test can see a fresh library after it was
// freed and loaded again.
WIN32_API const void* TestModulKeptHost() { return common::Module().host; }
WIN32_API HINSTANCE TestModulInstance() { return common::Module().instance; }
WIN32_API HINSTANCE TestModulResources() { return common::Module().resources; }
