// The window procedure and the command dispatch of a drawing module.
#include "module_window.h"

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/entry/module_entry.h"
#include "common/pages/page_runs.h"
#include "host_fields.h"
#include "module_records.h"
#include "records/appl_dll_vez_mu.h"

namespace drawmodule {
namespace {

constexpr int kFirstModuleCommand = 32100;
constexpr int kLastModuleCommand = 32120;
constexpr int kUnloadModuleCommand = 31999;
constexpr int kPageRunMessage = 2;

// The central library's export of that name, while it has one.
FARPROC CentralService(const char* name) {
  HMODULE central = GetModuleHandleA("Hubrix.Dll");
  return central ? GetProcAddress(central, name) : nullptr;
}

}  // namespace

int HideProjectTreePages(int command) {
  using Hide = int (*)(int);
  Hide hide = reinterpret_cast<Hide>(CentralService("HideProjectTreePages"));
  return hide ? hide(command) : 0;
}

void SetPlansWiewCommand(int command) {
  using Store = int (*)(int);  // the central library's export gives a result, not needed here
  Store store = reinterpret_cast<Store>(CentralService("SetPlansWiewCommand"));
  if (store) store(command);
}

void OpenModuleHelp(const Binding& binding) {
  HtmlHelpA(GetDesktopWindow(), binding.helpPath ? binding.helpPath() : "", HH_DISPLAY_TOPIC, 0);
}

bool CloseOnRequest(const Binding& binding) {
  int32_t* boxes = HostMessageBoxCount(Host());
  if (boxes && *boxes > 0) {
    MessageBeep(0);
    return false;
  }
  if (binding.close) binding.close();
  CloseModule();
  return true;
}

LRESULT DispatchCommand(const Binding& binding, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (binding.refuseDuringPageRuns && common::PageRunBusy()) {
    StrovanBoxQuestion(window, common::Module().resources, kPageRunMessage, "", MB_ICONSTOP, 0);
    return 0;
  }
  if (binding.pageTreeFirst && HideProjectTreePages(id) != 0) return 1;
  // Only a menu command (high word 0) is a module switch. The unload of the current module (31999)
  // is one too: the central library frees the library right after it, and a module that did not
  // close first would leave its page unsaved and its stores open.
  const bool unload = wParam == static_cast<WPARAM>(kUnloadModuleCommand);
  if (unload ||
      (wParam >= static_cast<WPARAM>(kFirstModuleCommand) && wParam <= static_cast<WPARAM>(kLastModuleCommand))) {
    const int32_t* boxes = HostMessageBoxCount(Host());
    if (boxes && *boxes > 0) {
      MessageBeep(0);
      return 0;
    }
    if (!unload && Host() && static_cast<int>(wParam) == Host()->module_command_id) return 0;
    if (binding.close) binding.close();
    CloseModule();
    return 0;
  }
  int canonical = id;
  const CommandEntry* entry = FindRow(binding.table, id, &canonical);
  if (!entry) return CallHostWindowProc(window, message, wParam, lParam);
  Command command{canonical, window, message, wParam, lParam, entry, &binding};
  CommandResult result = RunRow(*entry, command, binding.moduleCommand);
  if (result.toHost) return CallHostWindowProc(window, message, wParam, lParam);
  return result.value;
}

LRESULT ModuleWindowProc(const Binding& binding, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_F1) {
        OpenModuleHelp(binding);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        CloseOnRequest(binding);
        return 0;
      }
      break;
    case WM_INITMENUPOPUP: {
      HMENU bar = binding.menuBar ? binding.menuBar() : nullptr;
      HMENU popup = binding.modulePopup ? binding.modulePopup() : nullptr;
      if (CheckMenuItems(bar, popup, reinterpret_cast<HMENU>(wParam), static_cast<int>(lParam)) == 0) return 0;
      if (binding.updateMenu) binding.updateMenu(LOWORD(lParam));
      return 0;
    }
    case WM_COMMAND: return DispatchCommand(binding, window, message, wParam, lParam);
    default: break;
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}

}  // namespace drawmodule

