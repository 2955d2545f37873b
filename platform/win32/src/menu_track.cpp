// Showing menus: popup menus answered by the UI script, clicks on a window's menu bar, and
// drawing a menu for its owner (owner-drawn items measured and drawn by the owner).

#include "gdi_internal.h"
#include "menu_internal.h"
#include "standin/menus.h"
#include "standin/ui_script.h"

namespace standin::menus {
namespace {

// Plays out the showing of a menu: the owner window gets the messages of a menu loop, and the
// choice comes from ClickMenuItem's caller or, in TrackPopupMenuEx, from the UI script. Both send
// the opening messages, let OpenPathAndCheck open the popups on the way to the command and check
// it, then close the popups innermost first and leave the loop before the command is delivered.
// Show measures and draws one menu and keeps its display list as the last one shown. This code
// does not hold Mutex() while it sends a message, so the owner may edit its menus.
constexpr int kTextMargin = 8;  // pixels left and right of an item's text
constexpr int kSeparatorHeight = 9;

struct Shown {
  std::mutex mutex;
  standin::gdi::DisplayList last;
};

Shown& LastShown() {
  static Shown s;
  return s;
}

// The MF and ODS bits differ in value, so each is mapped by itself: grayed and checked, 0x1 and
// 0x8, become 0x2 and 0x8.
UINT DrawState(const Item& item) {
  UINT s = 0;
  if (item.state & MF_GRAYED) s |= ODS_GRAYED;
  if (item.state & MF_DISABLED) s |= ODS_DISABLED;
  if (item.state & MF_CHECKED) s |= ODS_CHECKED;
  if (item.state & MF_HILITE) s |= ODS_SELECTED;
  if (item.state & MF_DEFAULT) s |= ODS_DEFAULT;
  return s;
}

// The item at a position if it is still the one that was there (the owner's procedure may
// change the menu while it measures or draws).
Item* Same(const std::shared_ptr<Menu>& m, size_t index, const Item& seen) {
  // The result points into the menu's items, so the caller must hold Mutex() while using it. Text
  // is not compared.
  if (index >= m->items.size()) return nullptr;
  Item& now = m->items[index];
  return now.id == seen.id && now.type == seen.type && now.data == seen.data ? &now : nullptr;
}

// Measures and draws a menu's items for its owner; what was drawn.
standin::gdi::DisplayList Show(HWND owner, HMENU menu) {
  auto m = Find(menu);
  if (!m) return {};
  std::vector<Item> items;
  bool bar;
  {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    // Works on a copy taken under the lock, so the loops below keep their indexes whatever the
    // owner does to the menu in WM_MEASUREITEM or WM_DRAWITEM.
    items = m->items;
    bar = m->bar;
  }
  auto surface = std::make_shared<standin::gdi::Surface>();
  surface->background = GetSysColor(COLOR_MENU);
  HDC hdc = standin::gdi::CreateRecordingDC(surface);
  SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
  const int rowHeight = GetSystemMetrics(SM_CYMENU);

  std::vector<SIZE> sizes(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    Item& item = items[i];
    if (item.type & MFT_OWNERDRAW) {
      if (!item.measured) {
        MEASUREITEMSTRUCT mis{ODT_MENU, 0, item.id, 0, 0, item.data};
        SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
        item.width = mis.itemWidth;
        item.height = mis.itemHeight;
        item.measured = true;
        std::lock_guard<std::recursive_mutex> lock(Mutex());
        // The size is stored for later showings only if the item is unchanged in its place; this
        // showing uses its own copy either way.
        if (Item* now = Same(m, i, item)) {
          now->measured = true;
          now->width = item.width;
          now->height = item.height;
        }
      }
      sizes[i] = SIZE{static_cast<LONG>(item.width), static_cast<LONG>(item.height)};
    } else if (item.type & MFT_SEPARATOR) {
      sizes[i] = SIZE{0, bar ? rowHeight : kSeparatorHeight};
    } else {
      SIZE extent{0, 0};
      std::string shown = item.text;
      // A tab parts the label from the shortcut. Measured as a space, it makes the row wide enough
      // for both texts, which are drawn later at opposite ends.
      for (char& c : shown)
        if (c == '\t') c = ' ';
      GetTextExtentPoint32A(hdc, shown.c_str(), static_cast<int>(shown.size()), &extent);
      sizes[i] = SIZE{extent.cx + 2 * kTextMargin, rowHeight};
    }
  }

  // A bar lays its items out in a row, a popup in a column as wide as its widest item.
  LONG width = 0, height = 0;
  // A popup with two text rows of 20 pixels, 56 and 80 wide, and a separator comes to 80 by 49; as
  // a bar the same items are 136 by 20.
  for (const SIZE& s : sizes) {
    if (bar) {
      width += s.cx;
      height = std::max(height, s.cy);
    } else {
      width = std::max(width, s.cx);
      height += s.cy;
    }
  }
  surface->width = width;
  surface->height = height;

  LONG x = 0, y = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    RECT rc = bar ? RECT{x, 0, x + sizes[i].cx, height} : RECT{0, y, width, y + sizes[i].cy};
    if (bar)
      x += sizes[i].cx;
    else
      y += sizes[i].cy;
    if (item.type & MFT_OWNERDRAW) {
      // For menus hwndItem carries the menu's handle, not a window's.
      DRAWITEMSTRUCT dis{ODT_MENU, 0,  item.id,  ODA_DRAWENTIRE, DrawState(item), reinterpret_cast<HWND>(menu),
                         hdc,      rc, item.data};
      SendMessageA(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    } else if (item.type & MFT_SEPARATOR) {
      RECT line = rc;
      // Puts the line in the middle: a separator 9 pixels high gives an offset of 4.
      line.top += (rc.bottom - rc.top) / 2;
      DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
    } else if (item.type & MFT_BITMAP) {
      HDC source = CreateCompatibleDC(hdc);
      HGDIOBJ old = SelectObject(source, item.bitmap);
      BitBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, source, 0, 0, SRCCOPY);
      // The bitmap is taken out of the source DC before that DC is deleted.
      if (old) SelectObject(source, old);
      DeleteDC(source);
    } else {
      bool grayed = (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
      SetTextColor(hdc, GetSysColor(grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
      SetBkMode(hdc, TRANSPARENT);
      if (item.state & MF_CHECKED) {
        // The mark sits in the left margin, so checking an item does not move its text.
        RECT mark{rc.left, rc.top, rc.left + kTextMargin, rc.bottom};
        DrawFrameControl(hdc, &mark, DFC_MENU, (item.type & MFT_RADIOCHECK) ? DFCS_MENUBULLET : DFCS_MENUCHECK);
      }
      RECT text{rc.left + kTextMargin, rc.top, rc.right - kTextMargin, rc.bottom};
      size_t tab = item.text.find('\t');
      std::string label = item.text.substr(0, tab);
      DrawTextA(hdc, label.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
      if (tab != std::string::npos) {
        std::string shortcut = item.text.substr(tab + 1);
        DrawTextA(hdc, shortcut.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
      }
    }
  }
  standin::gdi::ReleaseRecordingDC(hdc);
  standin::gdi::DisplayList list = standin::gdi::ListOf(*surface);
  std::lock_guard<std::mutex> lock(LastShown().mutex);
  LastShown().last = list;
  return list;
}

bool Enabled(HMENU menu, size_t index) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto m = Find(menu);
  return m && index < m->items.size() && !(m->items[index].state & (MF_GRAYED | MF_DISABLED));
}

// Opens the popups on the way to a command (WM_INITMENUPOPUP, then shown) and tells whether
// the command can be chosen then: the item and every popup before it enabled.
bool OpenPathAndCheck(HWND owner, HMENU top, UINT id, bool system, std::vector<HMENU>* opened) {
  Where w;
  if (!Locate(top, id, false, &w)) return false;
  for (auto& [parent, position] : w.path) {
    // Looked up anew, because WM_INITMENUPOPUP for an outer popup may have changed this one.
    // Popups opened before a failure stay in opened, for the caller to close.
    HMENU popup = GetSubMenu(parent, static_cast<int>(position));
    if (!popup || !Enabled(parent, position)) return false;
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                 MAKELPARAM(static_cast<WORD>(position), system ? 1 : 0));
    Show(owner, popup);
    opened->push_back(popup);
  }
  // Found again: the procedures above may have changed the menus.
  Where now;
  if (!Locate(top, id, false, &now)) return false;
  const Item& item = now.menu->items[now.index];
  // An id may belong to an item that opens a popup, and that is no command.
  if (item.submenu || (item.type & MFT_SEPARATOR)) return false;
  return !(item.state & (MF_GRAYED | MF_DISABLED));
}

void ClosePopups(HWND owner, const std::vector<HMENU>& opened, bool system) {
  for (auto it = opened.rbegin(); it != opened.rend(); ++it)
    SendMessageA(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(*it), MAKELPARAM(0, system ? MF_SYSMENU : 0));
}

}  // namespace

standin::gdi::DisplayList DrawMenu(HWND owner, HMENU menu) { return Show(owner, menu); }

standin::gdi::DisplayList LastShownMenu() {
  std::lock_guard<std::mutex> lock(LastShown().mutex);
  return LastShown().last;
}

bool ClickMenuItem(HWND hwnd, UINT id) {
  if (!IsWindow(hwnd)) return false;
  HMENU bar = GetMenu(hwnd);
  Where w;
  // The bar is searched first, so an id in both menus is taken there. The system menu is used only
  // if it was made before, since false asks for none to be created.
  bool inBar = bar && Locate(bar, id, false, &w);
  HMENU system = inBar ? nullptr : SystemMenuOf(hwnd, false);
  if (!inBar && !(system && Locate(system, id, false, &w))) return false;
  SendMessageA(hwnd, WM_ENTERMENULOOP, FALSE, 0);
  std::vector<HMENU> opened;
  bool chosen;
  if (inBar) {
    SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    chosen = OpenPathAndCheck(hwnd, bar, id, false, &opened);
  } else {
    SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(system), 0);
    // The path from Locate leaves out the menu it starts in, so the system menu is opened here and
    // goes first in opened.
    SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(system), MAKELPARAM(0, 1));
    Show(hwnd, system);
    opened.push_back(system);
    chosen = OpenPathAndCheck(hwnd, system, id, true, &opened);
  }
  ClosePopups(hwnd, opened, !inBar);
  SendMessageA(hwnd, WM_EXITMENULOOP, FALSE, 0);
  // A disabled item gives false only here, after the full round of loop messages.
  if (!chosen) return false;
  // Sent, not posted, so the owner has handled the command when this returns.
  if (inBar)
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  else
    SendMessageA(hwnd, WM_SYSCOMMAND, id, 0);
  return true;
}

}  // namespace standin::menus

using namespace standin::menus;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int, int, HWND owner, LPTPMPARAMS) {
  if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;
  // Taken first: the owner's handlers may destroy the menu, and the name is needed afterwards for
  // the script.
  std::string name = MenuName(menu);
  bool system;
  {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    system = Find(menu)->system;
  }
  SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
  SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, system ? 1 : 0));
  Show(owner, menu);
  std::vector<HMENU> opened{menu};

  // The person's choice comes from the UI script; with nothing queued the menu is dismissed.
  standin::ui::Step step;
  bool scripted = standin::ui::TakeNext(standin::ui::StepKind::Menu, name, step);
  UINT chosen = 0;
  if (!scripted) {
    standin::ui::Unexpected("popup menu \"" + name + "\" shown with no choice queued");
  } else if (step.answer) {
    UINT wanted = static_cast<UINT>(step.answer);
    if (OpenPathAndCheck(owner, menu, wanted, system, &opened)) {
      chosen = wanted;
    } else {
      standin::ui::Unexpected("popup menu \"" + name + "\": command " + std::to_string(wanted) +
                              " is not there or not enabled");
    }
  }
  standin::ui::Event event;
  event.kind = standin::ui::StepKind::Menu;
  event.name = name;
  event.flags = flags;
  // chosen is still 0 for a command that is missing or disabled, so the event records no choice
  // rather than the one wanted.
  event.answer = static_cast<INT_PTR>(chosen);
  event.scripted = scripted;
  standin::ui::Record(event);
  ClosePopups(owner, opened, system);
  SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);

  // Gives the id itself, or 0 after dismissal, and nothing is posted.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // Posted, so the owner handles the command after this call has returned. Dismissal also ends in
  // TRUE.
  if (chosen && !(flags & TPM_NONOTIFY)) {
    if (system)
      PostMessageA(owner, WM_SYSCOMMAND, chosen, 0);
    else
      PostMessageA(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  }
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}
