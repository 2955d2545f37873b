// What tests and the stand-in host do with menus beyond the Windows API: click a command of a
// window's menu bar as a person would, and show a menu so that its owner-drawn items are
// measured and drawn.
#pragma once

#include <string>

#include "standin/display_list.h"
#include "win32/base_types.h"

namespace standin::menus {

// Clicks a command of a window's menu bar, or of its system menu, as a person would: the
// window gets WM_INITMENU and, for each popup opened on the way, WM_INITMENUPOPUP (its items
// measured and drawn as TrackPopupMenu shows them); then, unless the command is grayed or
// disabled by then, WM_COMMAND (WM_SYSCOMMAND for the system menu) is sent to the window.
// False when the command is not in the menus or refused.
ZARVO_EXPORT bool ClickMenuItem(HWND hwnd, UINT id);

// Shows a menu for its owner without choosing anything: owner-drawn items are measured
// (WM_MEASUREITEM, once until the item changes) and drawn (WM_DRAWITEM with ODA_DRAWENTIRE),
// the others drawn as text, separators as edges. A menu bar is laid out in a row, a popup in
// a column, on a surface of the menu's own; returns what was drawn.
ZARVO_EXPORT standin::gdi::DisplayList DrawMenu(HWND owner, HMENU menu);

// What the menu shown last (TrackPopupMenu, ClickMenuItem, DrawMenu) drew.
ZARVO_EXPORT standin::gdi::DisplayList LastShownMenu();

// Times DrawMenuBar was called for a window.
ZARVO_EXPORT int MenuBarDrawCount(HWND hwnd);

// The resource template a menu was built from ("" for a menu built in code).
ZARVO_EXPORT std::string MenuName(HMENU menu);

// Menus alive (system menus not counted), for tests that check that code destroys its menus.
ZARVO_EXPORT size_t LiveMenuCount();

}  // namespace standin::menus
