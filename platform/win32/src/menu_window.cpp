// The menus of windows: the menu bar (through the window record's menu field), the system
// menu, and redrawing the bar.

#include <map>

#include "menu_internal.h"
#include "standin/menus.h"
#include "user_window_table.h"

namespace standin::menus {
namespace {

struct WindowMenus {
  std::map<HWND, HMENU> system;
  std::map<HWND, int> barDraws;
};

WindowMenus& State() {
  static WindowMenus s;
  return s;
}

HMENU MakeSystemMenu() {
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenuA(m, MF_STRING, SC_MOVE, "&Move");
  AppendMenuA(m, MF_STRING, SC_SIZE, "&Size");
  AppendMenuA(m, MF_STRING, SC_MINIMIZE, "Mi&nimize");
  AppendMenuA(m, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  Find(m)->system = true;
  return m;
}

}  // namespace

HMENU SystemMenuOf(HWND hwnd, bool make) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  WindowMenus& s = State();
  auto it = s.system.find(hwnd);
  if (it != s.system.end() && IsMenu(it->second)) return it->second;
  if (!make) return nullptr;
  // Windows that are gone leave their system menus behind; they go when new ones are made.
  for (auto i = s.system.begin(); i != s.system.end();) {
    if (!IsWindow(i->first)) {
      DestroyMenu(i->second);
      i = s.system.erase(i);
    } else {
      ++i;
    }
  }
  return s.system[hwnd] = MakeSystemMenu();
}

int MenuBarDrawCount(HWND hwnd) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto it = State().barDraws.find(hwnd);
  return it == State().barDraws.end() ? 0 : it->second;
}

}  // namespace standin::menus

using namespace standin::menus;

BOOL SetMenu(HWND hwnd, HMENU menu) {
  auto w = standin::user::Find(hwnd);
  if (!w || (w->style & WS_CHILD)) return FALSE;
  if (menu && !IsMenu(menu)) return FALSE;
  bool had;
  {
    std::lock_guard<std::recursive_mutex> lock(standin::user::TablesInstance().mutex);
    had = w->menu != nullptr;
    w->menu = menu;
  }
  if (had != (menu != nullptr)) {
    // The bar takes its row from the client area.
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  }
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  auto w = standin::user::Find(hwnd);
  if (!w || (w->style & WS_CHILD)) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(standin::user::TablesInstance().mutex);
  return w->menu;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  if (!IsWindow(hwnd)) return nullptr;
  if (revert) {
    // Back to the standard system menu: the window's own copy goes.
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    auto& system = State().system;
    auto it = system.find(hwnd);
    if (it != system.end()) {
      DestroyMenu(it->second);
      system.erase(it);
    }
    return nullptr;
  }
  return SystemMenuOf(hwnd, true);
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!GetMenu(hwnd)) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  ++State().barDraws[hwnd];
  return TRUE;
}
