// Menus and their items: creation and destruction, reading and editing items by command or by
// position, check and enable states, and menus built from resource templates.

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>

#include "menu_internal.h"
#include "res_internal.h"
#include "standin/menus.h"

namespace standin::menus {
namespace {

// Keeps menus as records in one table keyed by an issued number, and answers the Win32 menu calls
// from it. Calls that may name an item by command go through Locate, which turns a position or a
// command into a menu record and an index, and then work on that item in place. New items pass
// through LegacyItem or Apply into Insert, and templates are built with the same public calls. The
// recursive lock from Mutex guards the table and the items, so an index or an item reference holds
// only while that lock is kept.
struct MenuTable {
  std::unordered_map<uintptr_t, std::shared_ptr<Menu>> menus;
  // Handles are plain numbers, not addresses. The count starts above zero, so a null handle
  // matches no record.
  uintptr_t next = 0x04000000;
};

MenuTable& Table() {
  static MenuTable t;
  return t;
}

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE;
// MF_STRING is zero, so an item with none of the content bits is a text item.
constexpr UINT kTypeBits = MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY;

HMENU NewMenu(bool bar) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  MenuTable& t = Table();
  auto m = std::make_shared<Menu>();
  m->bar = bar;
  m->handle = reinterpret_cast<HMENU>(t.next);
  // The number only moves on, so a destroyed menu's handle is not soon given to another: after
  // 0x04000000 comes 0x04000004.
  t.next += 4;
  t.menus[reinterpret_cast<uintptr_t>(m->handle)] = m;
  return m->handle;
}

// Destroys a menu with its submenus (each once, whatever the menus' links).
void DestroyTree(HMENU menu, std::set<HMENU>& seen) {
  // A menu already seen ends the walk. If A holds B and B holds A, B's visit to A returns here,
  // then B is erased and A last.
  if (!seen.insert(menu).second) return;
  auto m = Find(menu);
  if (!m) return;
  for (const Item& item : m->items)
    if (item.submenu) DestroyTree(item.submenu, seen);
  Table().menus.erase(reinterpret_cast<uintptr_t>(menu));
}

// Depth first, testing an item before the menu under it, so the first match in that order wins
// when an id occurs twice. On success path holds the popups from the top down: a command in the
// popup at position 1 of the popup at position 0 gives (top, 0), (first popup, 1).
bool LocateCommand(const std::shared_ptr<Menu>& m, UINT id, Where* out, int depth) {
  if (depth > 16) return false;  // menus that hold themselves
  for (size_t i = 0; i < m->items.size(); ++i) {
    const Item& item = m->items[i];
    // Separators made by the legacy calls have id 0, and a search for command 0 must not stop at
    // them.
    if (item.id == id && !(item.type & MFT_SEPARATOR)) {
      out->menu = m;
      out->index = i;
      return true;
    }
    if (item.submenu) {
      auto sub = Find(item.submenu);
      if (!sub) continue;
      out->path.emplace_back(m->handle, i);
      if (LocateCommand(sub, id, out, depth + 1)) return true;
      // Taken back when the branch has no match, so a failed search leaves path as it was.
      out->path.pop_back();
    }
  }
  return false;
}

// An item as the legacy calls (InsertMenu, AppendMenu, ModifyMenu) describe it.
Item LegacyItem(UINT flags, UINT_PTR id, LPCSTR content) {
  Item item;
  item.type = flags & kTypeBits;
  item.state = flags & kStateBits;
  item.id = static_cast<UINT>(id);
  if (flags & MF_POPUP) item.submenu = reinterpret_cast<HMENU>(id);
  if (flags & MF_OWNERDRAW) {
    item.data = reinterpret_cast<ULONG_PTR>(content);
  } else if (flags & MF_BITMAP) {
    item.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(content));
  } else if (!(flags & MF_SEPARATOR)) {
    item.text = content ? content : "";
  }
  if (flags & MF_SEPARATOR) item.id = 0;
  return item;
}

bool ValidInfo(LPCMENUITEMINFOA info) {
  // Accepts the full structure and the shorter one that ends before hbmpItem, in a 64-bit build 80
  // and 72 bytes. Code that touches hbmpItem must check cbSize again.
  return info && (info->cbSize == sizeof(MENUITEMINFOA) || info->cbSize == offsetof(MENUITEMINFOA, hbmpItem));
}

// Applies the fields of a MENUITEMINFO that its mask names.
void Apply(Item& item, const MENUITEMINFOA& info) {
  // MIIM_TYPE sets the type and its content together, so the old text and bitmap go first.
  // MIIM_FTYPE, MIIM_STRING and MIIM_BITMAP below each change one of them and leave the rest.
  if (info.fMask & MIIM_TYPE) {
    item.type = info.fType;
    item.text.clear();
    item.bitmap = nullptr;
    if (info.fType & MFT_BITMAP)
      item.bitmap = reinterpret_cast<HBITMAP>(LOWORD(reinterpret_cast<uintptr_t>(info.dwTypeData)));
    else if (!(info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)) && info.dwTypeData)
      item.text = info.dwTypeData;
  }
  if (info.fMask & MIIM_FTYPE) item.type = info.fType;
  if (info.fMask & MIIM_STRING) item.text = info.dwTypeData ? info.dwTypeData : "";
  if (info.fMask & MIIM_STATE) item.state = info.fState & (kStateBits | MF_DEFAULT);
  if (info.fMask & MIIM_ID) item.id = info.wID;
  if (info.fMask & MIIM_SUBMENU) item.submenu = info.hSubMenu;
  if (info.fMask & MIIM_CHECKMARKS) {
    item.checkedBitmap = info.hbmpChecked;
    item.uncheckedBitmap = info.hbmpUnchecked;
  }
  if (info.fMask & MIIM_DATA) item.data = info.dwItemData;
  // The short structure has no hbmpItem, and reading it would go past the end of what the caller
  // passed.
  if ((info.fMask & MIIM_BITMAP) && info.cbSize >= sizeof(MENUITEMINFOA)) item.bitmap = info.hbmpItem;
  item.measured = false;
}

// Copies a text cut to a buffer of size bytes with its terminating zero; the length copied.
int CopyText(const std::string& text, LPSTR out, int size) {
  // With no room even for the zero nothing is written. Otherwise one byte is kept for it:
  // "Restore" into 5 bytes gives "Rest" and returns 4.
  if (!out || size <= 0) return 0;
  size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  memcpy(out, text.data(), n);
  out[n] = 0;
  return static_cast<int>(n);
}

// By position, a place past the end means the end. By command, the item goes in front of the one
// found, which may sit in a submenu rather than in menu itself.
bool Insert(HMENU menu, UINT position, bool byPosition, Item item) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto m = Find(menu);
  if (!m) return false;
  if (byPosition) {
    size_t at = position >= m->items.size() ? m->items.size() : position;  // -1: at the end
    m->items.insert(m->items.begin() + static_cast<ptrdiff_t>(at), std::move(item));
    return true;
  }
  Where w;
  if (!Locate(menu, position, false, &w)) return false;
  w.menu->items.insert(w.menu->items.begin() + static_cast<ptrdiff_t>(w.index), std::move(item));
  return true;
}

bool Erase(HMENU menu, UINT position, UINT flags, bool destroySubmenu) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, position, (flags & MF_BYPOSITION) != 0, &w)) return false;
  HMENU sub = w.menu->items[w.index].submenu;
  w.menu->items.erase(w.menu->items.begin() + static_cast<ptrdiff_t>(w.index));
  if (destroySubmenu && sub) {
    std::set<HMENU> seen;
    DestroyTree(sub, seen);
  }
  return true;
}

}  // namespace

// Recursive because public calls hold it while they call Find, Locate or one another, which lock
// it again.
std::recursive_mutex& Mutex() {
  static std::recursive_mutex m;
  return m;
}

// The shared pointer keeps a record alive after its menu is destroyed, but it does not keep the
// items from moving; for that a caller must hold Mutex() itself.
std::shared_ptr<Menu> Find(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto& menus = Table().menus;
  auto it = menus.find(reinterpret_cast<uintptr_t>(menu));
  return it == menus.end() ? nullptr : it->second;
}

// The index in out is good only until the menu is edited, so hold Mutex() from here through its
// use. An unknown menu leaves out untouched.
bool Locate(HMENU menu, UINT item, bool byPosition, Where* out) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto m = Find(menu);
  if (!m) return false;
  *out = Where{};
  if (byPosition) {
    if (item >= m->items.size()) return false;
    out->menu = m;
    out->index = item;
    return true;
  }
  return LocateCommand(m, item, out, 0);
}

std::string MenuName(HMENU menu) {
  auto m = Find(menu);
  return m ? m->name : std::string();
}

size_t LiveMenuCount() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  size_t n = 0;
  for (auto& [h, m] : Table().menus)
    if (!m->system) ++n;
  return n;
}

}  // namespace standin::menus

namespace standin::res {

// The root and its popups are new on each call and belong to the caller; DestroyMenu on the root
// takes the whole tree.
HMENU BuildMenu(const MenuTemplate& menu) {
  using standin::menus::Find;
  // Items of one level into a menu; popups get menus of their own, all named after the
  // template.
  struct Builder {
    const std::string& name;
    void Fill(HMENU target, const std::vector<MenuItem>& items) {
      for (const MenuItem& item : items) {
        UINT flags = item.flags & ~static_cast<UINT>(MF_POPUP);
        if (item.flags & MF_POPUP) {
          HMENU sub = CreatePopupMenu();
          Find(sub)->name = name;
          Fill(sub, item.items);
          MENUITEMINFOA info{};
          info.cbSize = sizeof info;
          // Goes through MENUITEMINFO because AppendMenuA would put the submenu handle in place of
          // the id; here a popup can have both.
          info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
          info.fType = flags & kTypeBitsOf();
          info.fState = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
          // A popup of a standard template has no id of its own: it goes by its handle.
          info.wID = item.id ? item.id : static_cast<UINT>(reinterpret_cast<uintptr_t>(sub));
          info.hSubMenu = sub;
          info.dwTypeData = const_cast<char*>(item.text.c_str());
          InsertMenuItemA(target, static_cast<UINT>(-1), TRUE, &info);
        } else {
          AppendMenuA(target, flags, item.id, (flags & MF_SEPARATOR) ? nullptr : item.text.c_str());
        }
      }
    }
    static UINT kTypeBitsOf() {
      return MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY |
             MFT_RADIOCHECK;
    }
  };
  HMENU root = CreateMenu();
  Find(root)->name = menu.name;
  Builder{menu.name}.Fill(root, menu.items);
  return root;
}

}  // namespace standin::res

using namespace standin::menus;

HMENU CreateMenu(void) { return NewMenu(true); }

HMENU CreatePopupMenu(void) { return NewMenu(false); }

BOOL DestroyMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  if (!Find(menu)) return FALSE;
  std::set<HMENU> seen;
  DestroyTree(menu, seen);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return Find(menu) != nullptr; }

HMENU GetSubMenu(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto m = Find(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
  return m->items[static_cast<size_t>(position)].submenu;
}

int GetMenuItemCount(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto m = Find(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto m = Find(menu);
  if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return static_cast<UINT>(-1);
  const Item& item = m->items[static_cast<size_t>(position)];
  return item.submenu ? static_cast<UINT>(-1) : item.id;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR text, int size, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, item, (flags & MF_BYPOSITION) != 0, &w)) return 0;
  const Item& it = w.menu->items[w.index];
  if (it.type & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP)) {
    if (text && size > 0) text[0] = 0;
    return 0;
  }
  if (!text) return static_cast<int>(it.text.size());
  return CopyText(it.text, text, size);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, item, (flags & MF_BYPOSITION) != 0, &w)) return static_cast<UINT>(-1);
  const Item& it = w.menu->items[w.index];
  UINT state = it.state | (it.type & kTypeBits);
  if (it.submenu) {
    // A popup: its flags in the low byte, the number of its items in the high byte.
    auto sub = Find(it.submenu);
    UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
    // A grayed popup of 3 items gives 0x311: 3 in the high byte, MF_POPUP 0x10 and MF_GRAYED 0x01
    // in the low one. Type bits above the low byte are cut off, and a count of 256 wraps to 0.
    return ((count & 0xFF) << 8) | ((state | MF_POPUP) & 0xFF);
  }
  return state;
}

BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
  if (!ValidInfo(info)) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, item, byPosition != FALSE, &w)) return FALSE;
  const Item& it = w.menu->items[w.index];
  UINT mask = info->fMask;
  if (mask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = it.type;
  if (mask & (MIIM_TYPE | MIIM_STRING)) {
    bool hasText = !(it.type & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP));
    if ((mask & MIIM_TYPE) && (it.type & MFT_BITMAP)) {
      info->dwTypeData = reinterpret_cast<LPSTR>(it.bitmap);
    } else if (!info->dwTypeData || info->cch == 0) {
      // With no buffer or a zero cch only the length is told, without the zero, so the caller can
      // allocate cch + 1 and ask again.
      info->cch = hasText ? static_cast<UINT>(it.text.size()) : 0;
    } else {
      // On entry cch is the buffer size with the zero, on return the characters copied: "Restore"
      // with cch 4 gives "Res" and 3.
      info->cch =
          static_cast<UINT>(CopyText(hasText ? it.text : std::string(), info->dwTypeData, static_cast<int>(info->cch)));
    }
  }
  if (mask & MIIM_STATE) info->fState = it.state;
  if (mask & MIIM_ID) info->wID = it.id;
  if (mask & MIIM_SUBMENU) info->hSubMenu = it.submenu;
  if (mask & MIIM_CHECKMARKS) {
    info->hbmpChecked = it.checkedBitmap;
    info->hbmpUnchecked = it.uncheckedBitmap;
  }
  if (mask & MIIM_DATA) info->dwItemData = it.data;
  if ((mask & MIIM_BITMAP) && info->cbSize >= sizeof(MENUITEMINFOA)) info->hbmpItem = it.bitmap;
  return TRUE;
}

BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  if (!ValidInfo(info)) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, item, byPosition != FALSE, &w)) return FALSE;
  Apply(w.menu->items[w.index], *info);
  return TRUE;
}

BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  if (!ValidInfo(info)) return FALSE;
  Item fresh;
  // Works on a local item, so fields outside the mask keep Item's defaults and no lock is needed
  // before Insert.
  Apply(fresh, *info);
  return Insert(menu, item, byPosition != FALSE, std::move(fresh));
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR item) {
  return Insert(menu, position, (flags & MF_BYPOSITION) != 0, LegacyItem(flags, id, item));
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR item) {
  return Insert(menu, static_cast<UINT>(-1), true, LegacyItem(flags, id, item));
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR item) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, position, (flags & MF_BYPOSITION) != 0, &w)) return FALSE;
  Item& old = w.menu->items[w.index];
  // The item is replaced whole, so text, data, MF_DEFAULT and the measured size do not carry over.
  // The check bitmaps do, as the legacy arguments have no place for them.
  Item fresh = LegacyItem(flags, id, item);
  fresh.checkedBitmap = old.checkedBitmap;
  fresh.uncheckedBitmap = old.uncheckedBitmap;
  // The submenu an item opened goes with it, unless the item opens it still.
  HMENU gone = old.submenu && old.submenu != fresh.submenu ? old.submenu : nullptr;
  old = std::move(fresh);
  if (gone) {
    std::set<HMENU> seen;
    DestroyTree(gone, seen);
  }
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return Erase(menu, position, flags, true); }

// The submenu stays in the table and is the caller's to destroy or attach elsewhere.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return Erase(menu, position, flags, false); }

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, item, (check & MF_BYPOSITION) != 0, &w)) return static_cast<DWORD>(-1);
  Item& it = w.menu->items[w.index];
  DWORD previous = it.state & MF_CHECKED;
  if (check & MF_CHECKED)
    it.state |= MF_CHECKED;
  else
    it.state &= ~static_cast<UINT>(MF_CHECKED);
  return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  if (check < first || check > last) return FALSE;
  bool byPosition = (flags & MF_BYPOSITION) != 0;
  Where w;
  // By command the menu used is the one where check is found; items of the range in other menus
  // are left as they are.
  if (!Locate(menu, byPosition ? first : check, byPosition, &w)) return FALSE;
  bool checked = false;
  for (size_t i = 0; i < w.menu->items.size(); ++i) {
    Item& it = w.menu->items[i];
    UINT key = byPosition ? static_cast<UINT>(i) : it.id;
    if (key < first || key > last || it.submenu) continue;
    // With 101 to 103 and check 102, item 102 gets the check and the radio mark, while 101 and 103
    // lose only their check and keep their type.
    if (key == check) {
      it.state |= MF_CHECKED;
      it.type |= MFT_RADIOCHECK;
      checked = true;
    } else {
      it.state &= ~static_cast<UINT>(MF_CHECKED);
    }
  }
  // FALSE if check named no plain item, though others in the range may have been unchecked by
  // then.
  return checked;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, item, (enable & MF_BYPOSITION) != 0, &w)) return -1;
  Item& it = w.menu->items[w.index];
  // 0 means the item was enabled; 1, 2 or 3 are MF_GRAYED, MF_DISABLED or both. The -1 above is
  // kept for no such item.
  BOOL previous = static_cast<BOOL>(it.state & (MF_GRAYED | MF_DISABLED));
  it.state = (it.state & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Where w;
  if (!Locate(menu, position, (flags & MF_BYPOSITION) != 0, &w)) return FALSE;
  Item& it = w.menu->items[w.index];
  it.uncheckedBitmap = unchecked;
  it.checkedBitmap = checked;
  return TRUE;
}

// ---- Menu templates ----

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
  const standin::res::ResourceSet* set = standin::res::ResourcesOf(instance);
  if (!set || !name) return nullptr;
  auto it = set->menus.find(standin::res::ResourceKey(name));
  // Each load builds a separate menu: loading one name twice gives two handles, each with its own
  // items.
  return it == set->menus.end() ? nullptr : standin::res::BuildMenu(it->second);
}
