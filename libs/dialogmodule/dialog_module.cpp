// The dialog-based module shell: start, exit, the command lock and the hooked window procedure.
#include "libs/dialogmodule/dialog_module.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/menus_toolbars.h>

#include "common/base/module_state.h"
#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace dialogmodule {

ShellState& Shell() {
  static ShellState state;
  return state;
}

HWND HostMainWindow() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->main_window : nullptr;
}

namespace {

void PostToHost(int command) {
  if (HWND main = HostMainWindow()) PostMessageA(main, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

bool IsLockable(int command) {
  for (int c : kLockableCommands)
    if (c == command) return true;
  return false;
}

}  // namespace

void LoadModuleResourceLibrary(const Binding& b) {
  // Every start begins a life of its own, also where the library stayed loaded since the last
  // one: the opened flag clear (a missing resource library then leaves it clear, and the exit only
  // gives the host its procedure back) and the lockable commands kept from the host.
  ShellState& s = Shell();
  s = ShellState();
  s.binding = &b;
  char name[MAX_PATH] = {0};
  SetSystemRcName(b.resourceBase, name, sizeof name);
  HMODULE library = LoadLibraryA(name);
  if (reinterpret_cast<uintptr_t>(library) < 32) {
    BaseMessageBox(HostMainWindow(), name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostToHost(kCloseModuleCommand);
    return;
  }
  s.resources = library;
  common::Module().resources = library;
  SetSystemHelpName(b.helpName, s.helpPath, sizeof s.helpPath);
  if (Ond* ond = common::Module().ond) {
    ond->project_writable = 0;
    ond->field_store_writable = 0;
    ond->edit_permission = 0;
  }
  if (ApplDllVezMu* host = common::Module().host) host->plan_writable = 0;
  // Set before the opening runs, so that the exit after a failed opening still closes.
  s.opened = 1;
  const int result = b.open ? b.open() : 0;
  PostToHost(result == 0 ? kOpenMainDialog : kCloseModuleCommand);
}

void FreeModuleResourceLibrary() {
  ShellState& s = Shell();
  if (s.opened) {
    s.opened = 0;
    if (s.binding && s.binding->close) s.binding->close();
  }
  if (s.resources) FreeLibrary(s.resources);
  s.resources = nullptr;
  common::Module().resources = nullptr;
}

void LockMainToolBarButtons(int lock) {
  Shell().passThrough = lock ? 0 : 1;
  for (int command : kLockableCommands) DisabledSTROVANToolBar(command, lock);
}

void UpdateModulRootBars() {
  const Ond* ond = common::Module().ond;
  CheckModulRootBars(ond && ond->edit_permission ? 0 : 1);
}

void InitApplDialogBoxName(char* buffer) {
  if (buffer) strcpy(buffer, "ApplDialogBox");
}

void AppendScreenSizeSuffix(char* text, int flag) {
  if (!text || !flag) return;
  strcat(text, GetSystemMetrics(SM_CYMAXTRACK) > 800 ? "1024" : "768");
}

void OpenModuleHelp() {
  if (Shell().helpPath[0]) HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_DISPLAY_TOPIC, 0);
}

void OpenModuleHelpTopic(int topic) {
  if (Shell().helpPath[0]) HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

void ExitModule() {
  FreeModuleResourceLibrary();
  CloseModule();
}

namespace {

// WM_COMMAND: true when the shell handled it (the message is not passed on).
bool HandleCommand(int id) {
  if (id >= 32100 && id <= 32120) {
    const ApplDllVezMu* host = common::Module().host;
    const int own = host ? static_cast<uint16_t>(host->module_command_id) : 0;
    if (id != own) ExitModule();
    return true;
  }
  if (IsLockable(id)) return !Shell().passThrough;
  switch (id) {
    case 101:
    case kNothingCommand:
      return true;
    case 103:
      OpenModuleHelp();
      return true;
    case kOpenMainDialog: {
      char name[32] = {0};
      if (Shell().binding && Shell().binding->dialogName) Shell().binding->dialogName(name);
      else InitApplDialogBoxName(name);
      if (Shell().binding) DialogBoxParamA(Shell().resources, name, HostMainWindow(), Shell().binding->mainDialog, 0);
      return true;
    }
    case kCloseModuleCommand:
      ExitModule();
      return true;
    default:
      return false;
  }
}

}  // namespace

}  // namespace dialogmodule

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace dialogmodule;
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_F1) {
        OpenModuleHelp();
        return 0;
      }
      break;
    case WM_COMMAND:
      if (HandleCommand(LOWORD(wParam))) return 0;
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        ExitModule();
        return 0;
      }
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
      if (Shell().binding && Shell().binding->swallowScroll) return 0;
      break;
    default:
      break;
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}
