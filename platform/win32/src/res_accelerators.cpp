// Accelerator tables: loaded from resource libraries (shared per module and name, as Windows
// keeps them) or created in code, and the keystrokes they turn into commands.

#include <map>
#include <mutex>

#include "res_internal.h"

namespace standin::res {
namespace {

struct Table {
  std::vector<ACCEL> entries;
  HMODULE module = nullptr;  // loaded from a module's resources; null when created in code
};

struct Tables {
  std::mutex mutex;
  std::map<uintptr_t, Table> tables;
  std::map<std::pair<HMODULE, std::string>, HACCEL> loaded;
  uintptr_t next = 0x0C000000;
};

Tables& State() {
  static Tables t;
  return t;
}

HACCEL Add(Tables& t, Table table) {
  uintptr_t h = t.next;
  t.next += 4;
  t.tables[h] = std::move(table);
  return reinterpret_cast<HACCEL>(h);
}

bool Copy(HACCEL handle, std::vector<ACCEL>* out) {
  Tables& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.tables.find(reinterpret_cast<uintptr_t>(handle));
  if (it == t.tables.end()) return false;
  *out = it->second.entries;
  return true;
}

}  // namespace

void ForgetModuleAccelerators(HMODULE module) {
  Tables& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (auto it = t.loaded.begin(); it != t.loaded.end();) {
    if (it->first.first == module) {
      t.tables.erase(reinterpret_cast<uintptr_t>(it->second));
      it = t.loaded.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace standin::res

using namespace standin::res;

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
  const ResourceSet* set = ResourcesOf(instance);
  if (!set || !name) return nullptr;
  std::string key = ResourceKey(name);
  auto it = set->accelerators.find(key);
  if (it == set->accelerators.end()) return nullptr;
  Tables& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto& slot = t.loaded[{instance, key}];
  if (!slot) {
    Table table;
    table.module = instance;
    for (const Accelerator& a : it->second)
      table.entries.push_back(ACCEL{a.flags, static_cast<WORD>(a.key), static_cast<WORD>(a.id)});
    slot = Add(t, std::move(table));
  }
  return slot;
}

HACCEL CreateAcceleratorTableA(LPACCEL entries, int count) {
  if (!entries || count <= 0) return nullptr;
  Tables& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  Table table;
  table.entries.assign(entries, entries + count);
  return Add(t, std::move(table));
}

BOOL DestroyAcceleratorTable(HACCEL handle) {
  Tables& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.tables.find(reinterpret_cast<uintptr_t>(handle));
  if (it == t.tables.end()) return FALSE;
  if (!it->second.module) t.tables.erase(it);  // loaded tables go with their module
  return TRUE;
}

int CopyAcceleratorTableA(HACCEL handle, LPACCEL entries, int count) {
  std::vector<ACCEL> table;
  if (!Copy(handle, &table)) return 0;
  if (!entries) return static_cast<int>(table.size());
  int n = std::min(count, static_cast<int>(table.size()));
  for (int i = 0; i < n; ++i) entries[i] = table[static_cast<size_t>(i)];
  return n;
}

int TranslateAcceleratorA(HWND hwnd, HACCEL handle, LPMSG msg) {
  if (!msg || !IsWindow(hwnd)) return 0;
  UINT m = msg->message;
  bool key = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
  bool chr = m == WM_CHAR || m == WM_SYSCHAR;
  if (!key && !chr) return 0;
  std::vector<ACCEL> table;
  if (!Copy(handle, &table)) return 0;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool control = GetKeyState(VK_CONTROL) < 0;
  bool alt = m == WM_SYSKEYDOWN || m == WM_SYSCHAR || GetKeyState(VK_MENU) < 0;
  for (const ACCEL& a : table) {
    bool virtualKey = (a.fVirt & FVIRTKEY) != 0;
    if (virtualKey != key || a.key != msg->wParam) continue;
    // Virtual keys match with exactly their modifiers; characters already carry shift and
    // control, so only ALT is compared.
    if (virtualKey && (shift != ((a.fVirt & FSHIFT) != 0) || control != ((a.fVirt & FCONTROL) != 0))) continue;
    if (alt != ((a.fVirt & FALT) != 0)) continue;
    // A command of the window's menu is updated first and is not sent while grayed.
    if (HMENU menu = GetMenu(hwnd)) {
      UINT state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
      if (state != static_cast<UINT>(-1)) {
        SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        state = GetMenuState(menu, a.cmd, MF_BYCOMMAND);
        if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return 0;
      }
    }
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}
