// The About box of a module library (see module_about.h).
#include "common/entry/module_about.h"

#include <hubrix/host_entry.h>

INT_PTR ShowModuleAbout(HWND owner, HINSTANCE resources, const char* version) {
  return BoxAbout(owner, resources, 1, version ? version : "");
}
