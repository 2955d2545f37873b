// The single-line module's entry points into the single-line code of libs/singleline: the module
// framework's start and the window procedure the host calls.
#include "common/entry/module_hooks.h"
#include "libs/singleline/frame/module_frame.h"

void StartModule() { linova::StartModuleWithResources(); }

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return linova::SingleLineWindowProc(window, message, wParam, lParam);
}
