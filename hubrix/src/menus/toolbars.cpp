// The toolbar calls the modules make through the central library: switching between a module
// page's toolbar and the root toolbar, the forwarders to the toolbar library and the graphics
// library, and the four toolbar-library calls re-exported under their own names.
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <knobset.h>
#include <windows.h>

#include "core/library_own_call.h"
#include "menu_items.h"

namespace hubrix {
namespace {

int g_extendBarEnabled = 0;

// The toolbar library's own definition of a call. This library exports calls of the same names,
// and binds its own references to them, so the real ones are looked up in the toolbar library
// itself.
void* ToolbarLibraryCall(const char* name) { return LibraryOwnCall("libknobset.so", name); }

template <class Fn>
Fn ToolbarCall(const char* name) {
  return reinterpret_cast<Fn>(ToolbarLibraryCall(name));
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

void DisabledSTROVANToolBar(int button, int disabled) { DisabledToolBar(button, disabled); }

int SetModulEXTENDBarEnabled(int value) {
  g_extendBarEnabled = value;
  return value;
}

int ChangeSTROVANToolBar(int moduleFlag, int toolbar) {
  LayerSubWindow(0);
  ClearStrovanToolbar();
  if (moduleFlag) {
    CreateStrovanToolbar(toolbar);
  } else {
    SetStrovanROOT_Toolbar(FieldIsCurrent() ? 0 : 1);
    CreateStrovanROOT_Toolbar();
  }
  return 0;
}

int CloseAllBarsGroupModul(int group) { return CloseAllToolBarsGroup(group); }

int AddSTROVANToolBar(int toolbar) {
  static auto real = ToolbarCall<int (*)(int)>("AddSTROVANToolBar");
  return real ? real(toolbar) : 0;
}

int CheckSTROVANToolBar(int button, int state) {
  static auto real = ToolbarCall<int (*)(int, int)>("CheckSTROVANToolBar");
  return real ? real(button, state) : 0;
}

int EnabledSTROVANToolBar(int button) {
  static auto real = ToolbarCall<int (*)(int)>("EnabledSTROVANToolBar");
  return real ? real(button) : 0;
}

int PressedSTROVANToolBar(int button) {
  static auto real = ToolbarCall<int (*)(int)>("PressedSTROVANToolBar");
  return real ? real(button) : 0;
}
