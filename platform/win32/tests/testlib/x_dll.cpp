// A tiny library for the LoadLibrary tests: a DllMain that records its calls, a function that
// counts in an initialised global (fresh again after an unload and a new load), and its
// instance handle as DllMain got it.
#include <windows.h>

#include <string>

#include "standin/call_log.h"

namespace {
int g_counter = 40;
HINSTANCE g_instance = nullptr;
}  // namespace

BOOL WINAPI DllMain(HINSTANCE hinstDLL, DWORD fdwReason, LPVOID) {
  g_instance = hinstDLL;
  standin::RecordCall(std::string("X DllMain ") + (fdwReason == DLL_PROCESS_ATTACH   ? "attach"
                                                   : fdwReason == DLL_PROCESS_DETACH ? "detach"
                                                                                     : "other"));
  return TRUE;
}

extern "C" ZARVO_EXPORT int XCounter() { return ++g_counter; }

extern "C" ZARVO_EXPORT HINSTANCE XInstance() { return g_instance; }
