// Owner-drawn menus: the 101-byte record behind every owner-drawn item, the host-level table built
// once from the menu "ZarvoStrovan" (shared by the main menus and the repeat item), the tables of
// the 13 module menus, and the extra float-menu records registered with the host.
//
// A table is filled by one walk over its menu: the items of a sub-menu come before the item that
// opens it, and a sub-menu item's record carries ~n, n the sub-menu's running number in that
// walk. Re-applying a table to a fresh copy of the menu walks it the same way, so that every item
// gets the record it had. The items are made owner-drawn with SetMenuItemInfo (type and data only):
// a sub-menu item keeps its sub-menu, a command item its id, state and text.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <knobset.h>
#include <windows.h>

#include "core/core.h"
#include "menu_items.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

constexpr int kMenuTextRead = 85;     // a menu text is read up to 84 characters
constexpr int kShortcutLength = 19;   // the part after the tab keeps at most 19 characters
constexpr int kToolbarMenuItem = 1642;
constexpr int kDuplaString = 208;     // host string: the shortcut text "Dupla..."

struct OwnerDrawState {
  int current = -1;  // current module menu index
  bool duplaLoaded = false;
  char dupla[9] = "Dupla...";
};

OwnerDrawState& S() {
  static OwnerDrawState s;
  return s;
}

// Measures texts in the host's menu font on the main window's device context.
class MenuTextMeter {
 public:
  MenuTextMeter() : window_(MainWindow()), dc_(GetDC(window_)) {
    const ApplDllVezMu* host = Host();
    if (dc_ && host && host->menu_font) old_ = SelectObject(dc_, host->menu_font);
  }
  ~MenuTextMeter() {
    if (!dc_) return;
    if (old_) SelectObject(dc_, old_);
    ReleaseDC(window_, dc_);
  }
  MenuTextMeter(const MenuTextMeter&) = delete;
  MenuTextMeter& operator=(const MenuTextMeter&) = delete;

  int16_t Width(const char* text) const {
    if (!dc_ || !text || !text[0]) return 0;
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc_, text, static_cast<int>(strlen(text)), &size);
    return static_cast<int16_t>(size.cx);
  }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

void DefaultBitmapSize(OwnerDrawMenuItem& r) {
  const ApplDllVezMu* host = Host();
  r.bitmapWidth = host ? static_cast<uint8_t>(host->menu_bitmap_width & 0xFF) : 0;
  r.bitmapHeight = host ? static_cast<uint8_t>(host->menu_bitmap_height & 0xFF) : 0;
}

// A loaded bitmap and its size; false (and nothing kept) when it cannot be loaded.
bool TakeBitmap(OwnerDrawMenuItem& r, HINSTANCE instance, int id) {
  if (!instance || id <= 0) return false;
  HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(id));
  if (!bitmap) return false;
  BITMAP info;
  memset(&info, 0, sizeof info);
  if (!GetObjectA(bitmap, sizeof info, &info)) {
    DeleteObject(bitmap);
    return false;
  }
  r.bitmap = bitmap;
  r.bitmapWidth = static_cast<uint8_t>(info.bmWidth & 0xFF);
  r.bitmapHeight = static_cast<uint8_t>(info.bmHeight & 0xFF);
  return true;
}

// The bitmap of the command's toolbar button, else the host's default size and none.
void TakeToolbarBitmap(OwnerDrawMenuItem& r, int command) {
  HINSTANCE instance = nullptr;
  int id = command > 0 ? IsBaseToolBarMenu(command, &instance) : 0;
  if (!TakeBitmap(r, instance, id)) DefaultBitmapSize(r);
}

void SetShortcut(OwnerDrawMenuItem& r, const char* shortcut, const MenuTextMeter& meter) {
  CopySlot(r.shortcut, sizeof r.shortcut, shortcut);
  r.shortcutWidth = r.shortcut[0] ? static_cast<int16_t>(meter.Width(r.shortcut) + 2) : 0;
}

// The menu text split at its first tab into the item text and the shortcut.
void SetMenuText(OwnerDrawMenuItem& r, const char* menuText, const MenuTextMeter& meter) {
  std::string text = menuText ? menuText : "";
  size_t tab = text.find('\t');
  if (tab != std::string::npos) {
    std::string shortcut = text.substr(tab + 1, kShortcutLength);
    CopySlot(r.shortcut, sizeof r.shortcut, shortcut.c_str());
    r.shortcutWidth = static_cast<int16_t>(meter.Width(r.shortcut) + 2);
    text.resize(tab);
  }
  CopySlot(r.text, sizeof r.text, text.c_str());
  r.textWidth = meter.Width(r.text);
}

// The record of the item at `position`, for a command item complete; a sub-menu item gets its
// marker and handle from the caller.
OwnerDrawMenuItem RecordOfItem(HMENU menu, int position, const MenuTextMeter& meter) {
  OwnerDrawMenuItem r;
  memset(&r, 0, sizeof r);
  int command = static_cast<int>(GetMenuItemID(menu, position));
  r.command = static_cast<int16_t>(command);
  char text[kMenuTextRead] = {0};
  GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
  SetMenuText(r, text, meter);
  TakeToolbarBitmap(r, command);
  return r;
}

void DeleteRecordBitmap(const OwnerDrawMenuItem& r) {
  if (r.bitmap) DeleteObject(r.bitmap);
}

// Makes the item at `position` owner-drawn with the record as its data; id, state, text and
// sub-menu stay as they are.
void MakeOwnerDrawn(HMENU menu, int position, OwnerDrawMenuItem* record) {
  MENUITEMINFOA info;
  memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return;
  const UINT kept = MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_RIGHTJUSTIFY | MFT_RADIOCHECK | MFT_RIGHTORDER;
  info.fType = (info.fType & kept) | MFT_OWNERDRAW;
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  info.dwItemData = reinterpret_cast<ULONG_PTR>(record);
  SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
}

int CountItems(HMENU menu) {
  int count = GetMenuItemCount(menu);
  int total = count > 0 ? count : 0;
  for (int i = 0; i < count; ++i)
    if (HMENU sub = GetSubMenu(menu, i)) total += CountItems(sub);
  return total;
}

// One table fill: the records go to the table in walk order until it is full.
class TableFill {
 public:
  TableFill(OwnerDrawMenuItem* items, int count) : items_(items), count_(count) {}

  void FillMenu(HMENU menu) {
    int count = GetMenuItemCount(menu);
    for (int position = 0; position < count && index_ < count_; ++position) {
      HMENU sub = GetSubMenu(menu, position);
      if (sub) FillMenu(sub);
      OwnerDrawMenuItem record = RecordOfItem(menu, position, meter_);
      if (sub) {
        record.command = static_cast<int16_t>(~submenuNumber_++);
        record.submenu = sub;
      }
      if (index_ >= count_) {
        DeleteRecordBitmap(record);
        return;
      }
      items_[index_] = record;
      MakeOwnerDrawn(menu, position, &items_[index_]);
      ++index_;
    }
  }

 private:
  OwnerDrawMenuItem* items_;
  int count_;
  int index_ = 0;
  int submenuNumber_ = 0;
  MenuTextMeter meter_;
};

// Points the items of a menu that has a table already at its records, in the walk order of the fill.
void Reapply(HMENU menu, OwnerDrawMenuItem* items, int count, int& index) {
  int n = GetMenuItemCount(menu);
  for (int position = 0; position < n && index < count; ++position) {
    if (HMENU sub = GetSubMenu(menu, position)) Reapply(sub, items, count, index);
    if (index >= count) return;
    MakeOwnerDrawn(menu, position, &items[index++]);
  }
}

// Fixed global memory for count records, locked and zero-filled; the two messages name the failing
// step. Null after a failure.
OwnerDrawMenuItem* AllocateTable(int count, HGLOBAL* handle, const char* allocationError, const char* lockError) {
  *handle = nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, static_cast<SIZE_T>(count) * sizeof(OwnerDrawMenuItem));
  if (!memory) {
    BaseMessageBox(GetFocus(), allocationError, "ERROR", 16);
    return nullptr;
  }
  void* items = GlobalLock(memory);
  if (!items) {
    GlobalFree(memory);
    BaseMessageBox(GetFocus(), lockError, "ERROR", 16);
    return nullptr;
  }
  memset(items, 0, static_cast<size_t>(count) * sizeof(OwnerDrawMenuItem));
  *handle = memory;
  return static_cast<OwnerDrawMenuItem*>(items);
}

// Frees a table whose three fields live in a packed record; the caller clears them when this gives
// true (the fields are passed by value: a reference to a packed field need not be aligned).
bool FreeTable(OwnerDrawMenuItem* items, HGLOBAL memory, int32_t count, const OwnerDrawMenuItem* skipBitmapOf) {
  if (!memory) return false;
  if (items)
    for (int i = 0; i < count; ++i)
      if (&items[i] != skipBitmapOf) DeleteRecordBitmap(items[i]);
  GlobalUnlock(memory);
  GlobalFree(memory);
  return true;
}

// ---- Extra float-menu records of the module menus ----

enum class Shortcut { None, Dupla, Text };

struct ExtraRecord {
  int source;             // the source command, or the host bitmap id of a fresh record
  int command;            // the command of the new record
  bool hostBitmap;        // a fresh record with the host's bitmap `source`
  int textString;         // the text from this string of the central library (0: none)
  const char* text;       // else this text (null: the source's text, or none)
  Shortcut shortcut;
  const char* shortcutText;
};

// Menu 1 and 4 (cover pages, single-line diagrams).
const ExtraRecord kExtraPages[] = {
    {13602, 14602, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {13601, 14601, false, 257, nullptr, Shortcut::Dupla, nullptr},
    {13603, 14603, false, 0, nullptr, Shortcut::Text, "Delete"},
    {13014, 14604, false, 258, nullptr, Shortcut::None, nullptr},
    {10108, 14605, false, 0, nullptr, Shortcut::Dupla, nullptr},
};

// Menu 2 (circuit diagrams).
const ExtraRecord kExtraCircuit[] = {
    {10013, 31701, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10012, 31702, false, 0, nullptr, Shortcut::Text, "Delete"},
    {16007, 31704, false, 0, nullptr, Shortcut::Text, "Home"},
    {10111, 31703, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10110, 31705, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10105, 31706, false, 0, nullptr, Shortcut::Text, "Delete"},
    {10109, 31707, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10107, 31708, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10106, 31709, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10108, 31710, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {10104, 31712, false, 0, nullptr, Shortcut::Text, "Delete"},
    {10104, 31713, false, 0, nullptr, Shortcut::Text, "Insert"},
    {10108, 31711, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {14656, 31715, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {14657, 31716, false, 0, nullptr, Shortcut::Text, "Delete"},
    {14658, 31717, false, 0, nullptr, Shortcut::Dupla, nullptr},
    {8217, 31718, true, 1605, nullptr, Shortcut::None, nullptr},
    {8218, 31719, true, 1605, nullptr, Shortcut::None, nullptr},
    {8218, 31720, true, 1606, nullptr, Shortcut::None, nullptr},
    {8217, 31721, true, 1606, nullptr, Shortcut::None, nullptr},
    {8218, 31722, true, 1607, nullptr, Shortcut::None, nullptr},
    {8217, 31723, true, 1607, nullptr, Shortcut::None, nullptr},
    // Vissza az előző bekötési pontra
    {1005, 31737, false, 0, "Vissza az el\xf5z\xf5 bek\xf6t\xe9si pontra", Shortcut::None, nullptr},
    // Tovább a következő bekötési pontra
    {1006, 31738, false, 0, "Tov\xe1" "bb a k\xf6vetkez\xf5 bek\xf6t\xe9si pontra", Shortcut::None, nullptr},
    // Befejezés az eddig elhelyezett bekötéspontokkal
    {13021, 31739, false, 0, "Befejez\xe9s az eddig elhelyezett bek\xf6t\xe9spontokkal", Shortcut::None, nullptr},
    // Ennek a készülékrésznek a kihagyása
    {1006, 31741, false, 0, "Ennek a k\xe9sz\xfcl\xe9kr\xe9sznek a kihagy\xe1sa", Shortcut::None, nullptr},
    // Tervjel megjelenés BE / KI kapcsolása
    {8217, 31743, true, 0, "Tervjel megjelen\xe9s BE kapcsol\xe1sa", Shortcut::None, nullptr},
    {8218, 31742, true, 0, "Tervjel megjelen\xe9s KI kapcsol\xe1sa", Shortcut::None, nullptr},
    // Táblázat referencia megjelenés BE / KI kapcsolása
    {8217, 31745, true, 0, "T\xe1" "bl\xe1zat referencia megjelen\xe9s BE kapcsol\xe1sa", Shortcut::None, nullptr},
    {8218, 31744, true, 0, "T\xe1" "bl\xe1zat referencia megjelen\xe9s KI kapcsol\xe1sa", Shortcut::None, nullptr},
    // Készülék-rész elnevezés megjelenés BE / KI kapcsolása
    {8217, 31747, true, 0, "K\xe9sz\xfcl\xe9k-r\xe9sz elnevez\xe9s megjelen\xe9s BE kapcsol\xe1sa", Shortcut::None,
     nullptr},
    {8218, 31746, true, 0, "K\xe9sz\xfcl\xe9k-r\xe9sz elnevez\xe9s megjelen\xe9s KI kapcsol\xe1sa", Shortcut::None,
     nullptr},
};

OwnerDrawMenuItem* FindInTable(OwnerDrawMenuItem* items, int count, int command) {
  if (!items) return nullptr;
  for (int i = 0; i < count; ++i)
    if (items[i].command == command) return &items[i];
  return nullptr;
}

void RegisterExtraRecord(const ExtraRecord& e, OwnerDrawMenuItem* table, int count, const MenuTextMeter& meter) {
  OwnerDrawMenuItem r;
  memset(&r, 0, sizeof r);
  if (e.hostBitmap) {
    const ApplDllVezMu* host = Host();
    if (!TakeBitmap(r, host ? host->resource_instance : nullptr, e.source)) DefaultBitmapSize(r);
  } else {
    const OwnerDrawMenuItem* source = FindInTable(table, count, e.source);
    if (!source) return;
    r = *source;
  }
  r.command = static_cast<int16_t>(e.command);
  char text[64] = {0};
  if (e.textString > 0 && VrSysString(e.textString, text, sizeof text) > 0)
    CopySlot(r.text, sizeof r.text, text);
  else if (e.text)
    CopySlot(r.text, sizeof r.text, e.text);
  r.textWidth = meter.Width(r.text);
  const char* shortcut = e.shortcut == Shortcut::Dupla ? S().dupla : e.shortcut == Shortcut::Text ? e.shortcutText : "";
  SetShortcut(r, shortcut, meter);
  // The host keeps its own copy of the record (and, for a fresh one, its bitmap).
  AddNextFloatingMenu(&r, e.hostBitmap ? 1 : 0);
}

void RegisterExtraRecords(int index, OwnerDrawMenuItem* table, int count) {
  const ExtraRecord* first = nullptr;
  size_t n = 0;
  if (index == 1 || index == 4) {
    first = kExtraPages;
    n = sizeof kExtraPages / sizeof kExtraPages[0];
  } else if (index == 2) {
    first = kExtraCircuit;
    n = sizeof kExtraCircuit / sizeof kExtraCircuit[0];
  }
  if (!first) return;
  MenuTextMeter meter;
  for (size_t i = 0; i < n; ++i) RegisterExtraRecord(first[i], table, count, meter);
}

void LoadDuplaText() {
  OwnerDrawState& s = S();
  if (s.duplaLoaded) return;
  s.duplaLoaded = true;
  const ApplDllVezMu* host = Host();
  char text[sizeof s.dupla] = {0};
  if (host && host->resource_instance && LoadStringA(host->resource_instance, kDuplaString, text, sizeof text) > 0)
    CopySlot(s.dupla, sizeof s.dupla, text);
}

}  // namespace

// ---- The host-level table ----

void BuildHostLevelItems(HMENU zarvoStrovan) {
  ApplDllVezMu* host = Host();
  if (!host || !zarvoStrovan || host->owner_draw_items_memory) return;
  // The sub-menus at positions 1 .. count - 3: their items and those of their sub-menus.
  int last = GetMenuItemCount(zarvoStrovan) - 3;
  int count = 0;
  for (int position = 1; position <= last; ++position) {
    HMENU sub = GetSubMenu(zarvoStrovan, position);
    if (!sub) continue;
    int items = GetMenuItemCount(sub);
    count += items;
    for (int i = 0; i < items; ++i)
      if (HMENU inner = GetSubMenu(sub, i)) count += GetMenuItemCount(inner);
  }
  if (count > 0) {
    HGLOBAL memory = nullptr;
    OwnerDrawMenuItem* items =
        AllocateTable(count, &memory, "Menu Memory Allocation Error:1", "Menu Memory Allocation Error:2");
    if (!items) return;
    host->owner_draw_items = items;
    host->owner_draw_items_memory = memory;
    host->owner_draw_item_count = count;
    TableFill fill(items, count);
    for (int position = 1; position <= last; ++position)
      if (HMENU sub = GetSubMenu(zarvoStrovan, position)) fill.FillMenu(sub);
  }
  DeleteMenu(zarvoStrovan, kToolbarMenuItem, MF_BYCOMMAND);
}

OwnerDrawMenuItem* HostLevelItems(int* count) {
  ApplDllVezMu* host = Host();
  if (count) *count = host && host->owner_draw_items ? host->owner_draw_item_count : 0;
  return host ? host->owner_draw_items : nullptr;
}

OwnerDrawMenuItem* FindHostLevelItem(int command) {
  int count = 0;
  OwnerDrawMenuItem* items = HostLevelItems(&count);
  return FindInTable(items, count, command);
}

OwnerDrawMenuItem* FindModuleItem(int command) {
  int index = S().current;
  if (index < 0 || index >= kModuleMenuCount) return nullptr;
  Ond& ond = TheOnd();
  return FindInTable(ond.module_menu_items[index], ond.module_menu_item_counts[index], command);
}

int CurrentModuleMenuIndex() { return S().current; }

int MenuTextWidth(const char* text) {
  MenuTextMeter meter;
  return meter.Width(text);
}

void FreeHostLevelItems() {
  ApplDllVezMu* host = Host();
  if (!host || !host->owner_draw_items_memory) return;
  // The repeat item's slot may hold another record's bitmap: that one belongs to its own record
  // and the slot's own bitmap is the one the repeat item kept.
  HBITMAP own = nullptr;
  const OwnerDrawMenuItem* borrowed = BorrowedRepeatSlot(&own);
  if (FreeTable(host->owner_draw_items, host->owner_draw_items_memory, host->owner_draw_item_count, borrowed)) {
    host->owner_draw_items = nullptr;
    host->owner_draw_items_memory = nullptr;
    host->owner_draw_item_count = 0;
  }
  if (borrowed && own) DeleteObject(own);
}

}  // namespace hubrix

using namespace hubrix;

void MadeSTROVANOwnerDrawMenu(HMENU menu, int index) {
  LoadDuplaText();
  if (index < 0 || index >= kModuleMenuCount) {
    // System Menü error! (Menü ID NUMBER WRONG)
    BaseMessageBox(GetFocus(), "System Men\xfc error! (Men\xfc ID NUMBER WRONG)",
                   "Brinvexo STROVAN V10.0 system ERROR:", 16);
    return;
  }
  OwnerDrawState& s = S();
  s.current = index;
  if (!menu) return;
  Ond& ond = TheOnd();
  if (ond.module_menu_items[index]) {
    int next = 0;
    Reapply(menu, ond.module_menu_items[index], ond.module_menu_item_counts[index], next);
    return;
  }
  int count = CountItems(menu);
  if (count <= 0) return;
  HGLOBAL memory = nullptr;
  OwnerDrawMenuItem* items =
      AllocateTable(count, &memory, "Menu Memory Allocation Error:3", "Menu Memory Allocation Error:4");
  if (!items) return;
  ond.module_menu_items[index] = items;
  ond.module_menu_memory[index] = memory;
  ond.module_menu_item_counts[index] = count;
  TableFill fill(items, count);
  fill.FillMenu(menu);
  RegisterExtraRecords(index, items, count);
}

void MadeSecondOwnerDrawMenu(HMENU menu) {
  if (!menu) return;
  int count = 0;
  OwnerDrawMenuItem* items = HostLevelItems(&count);
  if (!items) return;
  int submenuNumber = 0;
  // Items of a sub-menu before the item that opens it, with one sub-menu counter for the walk.
  struct Walk {
    OwnerDrawMenuItem* items;
    int count;
    int& number;
    void Menu(HMENU m) {
      int n = GetMenuItemCount(m);
      for (int position = 0; position < n; ++position) {
        OwnerDrawMenuItem* record = nullptr;
        HMENU sub = GetSubMenu(m, position);
        if (sub) {
          Menu(sub);
          record = FindInTable(items, count, ~number++);
        } else {
          record = FindInTable(items, count, static_cast<int16_t>(GetMenuItemID(m, position)));
        }
        if (!record) continue;
        MakeOwnerDrawn(m, position, record);
        // A sub-menu item opens whatever the commands in it allow: it is never greyed itself. A
        // command item keeps its state (greyed stays greyed).
        if (sub) EnableMenuItem(m, static_cast<UINT>(position), MF_BYPOSITION | MF_ENABLED);
      }
    }
  } walk{items, count, submenuNumber};
  int last = GetMenuItemCount(menu) - 2;
  for (int position = 0; position <= last; ++position)
    if (HMENU sub = GetSubMenu(menu, position)) walk.Menu(sub);
}

void CloseSTROVANOwnerDrawMenu(void) {
  Ond& ond = TheOnd();
  for (int i = 0; i < kModuleMenuCount; ++i)
    if (FreeTable(ond.module_menu_items[i], ond.module_menu_memory[i], ond.module_menu_item_counts[i], nullptr)) {
      ond.module_menu_items[i] = nullptr;
      ond.module_menu_memory[i] = nullptr;
      ond.module_menu_item_counts[i] = 0;
    }
  S().current = -1;
}
