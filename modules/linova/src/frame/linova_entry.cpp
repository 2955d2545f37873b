// The single-line module's entry points into the single-line code of libs/singleline: the module
// framework's start and the window procedure the host calls.
#include "common/entry/module_hooks.h"
#include "common/lists/field_groups.h"
#include "libs/buswires/bus_wire_host.h"
#include "libs/singleline/frame/module_frame.h"

void StartModule() {
  // This module's builds of the shared dialogs: the bus-wire list and selection open without the
  // order check, and F1 does nothing in the field selection.
  buswires::SetBusWireOrderCheck(false);
  SetFieldSelectionHelp(false);
  linova::StartModuleWithResources();
}

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return linova::SingleLineWindowProc(window, message, wParam, lParam);
}
