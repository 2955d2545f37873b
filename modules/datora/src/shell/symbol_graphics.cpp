// The outside symbol-graphics editor (button 31102): Symvane loaded from the installation, run in
// the module's own message loop until it says it ended, and freed.
#include <stdint.h>

#include <drawcore.h>

#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"
#include "shell/module_shell.h"

namespace datora {

namespace {

constexpr UINT kEditorEnded = 1074;
constexpr int32_t kHostFlagBit2 = 2;
constexpr int32_t kHostFlagSymbols = 0x100;

using SzimbolMainFn = HWND (*)(ApplDllVezMu* host);

}  // namespace

void RunSymbolGraphicsEditor(HWND) {
  DatoraState& s = State();
  ApplDllVezMu* host = Host();
  if (!host) return;
  char path[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Symvane.dll", path, sizeof path);
  HMODULE library = LoadLibraryA(path);
  if (reinterpret_cast<uintptr_t>(library) < 32) {
    BoxQuestion(52, "Symvane.dll");
    return;
  }
  auto start = reinterpret_cast<SzimbolMainFn>(GetProcAddress(library, "SzimbolMain"));
  if (!start) {
    BoxQuestion(52, "SzimbolMain");
    FreeLibrary(library);
    return;
  }
  SetRegisterBaseFormat("Zarvo Szimbols Grafiks V8.20");
  host->plan_writable = datascope::Scope().current;
  host->host_flags &= ~(kHostFlagBit2 | kHostFlagSymbols);
  HWND editor = start(host);
  s.openKind = kSymbolEditorKind;
  SetBaseSymbolTableWorks(1, editor, host);

  // The editor runs on this thread: its messages go through this loop until it posts that it
  // ended (its library handle as wParam), or the thread's queue closes.
  HACCEL accelerators = LoadAcceleratorsA(Resources(), "Szimbol");
  MSG msg;
  bool quit = true;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == kEditorEnded && reinterpret_cast<HMODULE>(msg.wParam) == library) {
      quit = false;
      break;
    }
    if (!accelerators || !TranslateAcceleratorA(editor, accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  FreeLibrary(library);
  // A closed queue is the application's end: the outer loops see it too.
  if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
  if (accelerators) DestroyAcceleratorTable(accelerators);
  SetBaseSymbolTableWorks(0, nullptr, nullptr);
  ClearGrafikAreaTools();
  host->host_flags |= kHostFlagSymbols;
  s.openKind = kNoEditor;
}

}  // namespace datora
