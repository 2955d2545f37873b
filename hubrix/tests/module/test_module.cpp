// A module library for the launcher tests, linked against the real central library. Every step the
// launcher makes it take is written to the Windows stand-in's call log ("TestModule: ..."), so that a
// test sees the order of entry, window-procedure calls and unload even after the library is gone.
//   default:                 the module framework's entry; the module hooks the host's procedure.
//   HUBRIX_TEST_START_FAILS: an entry of its own that reports a failed start (result 2).
//   HUBRIX_TEST_NO_ENTRY:    no module entry at all.
#include <stdio.h>

#include <string>

#include <standin/call_log.h>
#include <windows.h>

#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace {
void Log(const std::string& what) { standin::RecordCall("TestModule: " + what); }

// Runs when the library is really unloaded (dlclose), whatever variant it is.
struct UnloadMark {
  ~UnloadMark() { Log("unloaded"); }
} g_unloadMark;
}  // namespace

#if defined(HUBRIX_TEST_NO_ENTRY)

WIN32_API int TestModuleWithoutEntry(void) { return 0; }

#elif defined(HUBRIX_TEST_START_FAILS)

WIN32_API int OndApplMain(ApplDllVezMu* host, Ond* ond) {
  char text[96];
  snprintf(text, sizeof text, "OndApplMain fails module=%d index=%d", host ? host->module_command_id : 0,
           ond ? ond->module_index : 0);
  Log(text);
  return 2;
}

#else

#include "common/base/module_state.h"
#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"

void StartModule() {
  const ApplDllVezMu* host = common::Module().host;
  const Ond* ond = common::Module().ond;
  char text[128];
  snprintf(text, sizeof text, "start module=%d index=%d hooked=%d", host->module_command_id, ond->module_index,
           host->window_proc_slot == ApplWndProc ? 1 : 0);
  Log(text);
}

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    int command = LOWORD(wParam);
    Log("ApplWndProc " + std::to_string(command));
    const ApplDllVezMu* host = common::Module().host;
    bool otherModule = command >= 32100 && command <= 32120 && command != host->module_command_id;
    if (command == 21002 || otherModule) {
      CloseModule();
      return 0;
    }
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}

#endif
