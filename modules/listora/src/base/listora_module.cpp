// The database lists module's own state and the records it was bound to.
#include "base/listora_module.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace listora {
namespace {

// Keeps the lists module's one shared state object and looks up the bound host, application and
// resource handles in the common module state on each call, so no copy here can go stale. With no
// host the window is null and the folder paths lose their root and start at ZarvoWin32. Texts
// begin as the built-in wording, cut to 255 characters, before a library is asked.
std::string Field(const char* text, size_t width) { return text ? std::string(text, strnlen(text, width)) : ""; }

}  // namespace

ModuleShell& Shell() {
  static ModuleShell shell;
  return shell;
}

ApplDllVezMu* Host() { return common::Module().host; }
Ond* Application() { return common::Module().ond; }
HWND MainWindow() { return Host() ? Host()->main_window : nullptr; }
HINSTANCE Resources() { return common::Module().resources; }

std::string InstallFolder() {
  const ApplDllVezMu* host = Host();
  return (host ? Field(host->install_root, sizeof host->install_root) : std::string()) + "ZarvoWin32\\";
}

std::string ChoicePath() { return InstallFolder() + "Strovan\\Tabulon.Sta"; }

int CurrentScope() { return Shell().choice.scope; }

std::string ModuleText(int id, const char* builtIn) {
  char text[256] = {0};
  snprintf(text, sizeof text, "%s", builtIn ? builtIn : "");
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}

std::string CentralText(int id, const char* builtIn) {
  char text[256] = {0};
  snprintf(text, sizeof text, "%s", builtIn ? builtIn : "");
  VrSysString(id, text, sizeof text);
  return text;
}

void UpdateModulRootBars() {
  const ApplDllVezMu* host = Host();
  // Passes 1 only for a bound host whose plan_writable is 0; having no host counts as 0.
  CheckModulRootBars(host && host->plan_writable == 0 ? 1 : 0);
}

}  // namespace listora
