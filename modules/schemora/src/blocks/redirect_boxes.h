// The control boxes of a block's redirection lists: "BusWireBlockControlBox",
// "FittingPlaceBlockControlBox", "TerminalBlockControlBox" and "WireBlockControlBox". Each shows
// its list (one row per block item, the columns of redirect_lists.h), the selected row's texts, and
// lets the user choose a target with the kind's picker (1616, Insert, double click), undo the row
// (1615, Delete) or all rows (1513), also from the right button's menu. OK keeps the changes and
// redraws the owner's block drawing; Cancel puts the whole BlockRedirectState back as it was
// when the box opened, every list of the block, not only the one shown.
#pragma once

#include <windows.h>

#include "blocks/redirect_lists.h"

namespace schemora {

INT_PTR ShowBusWireRedirectBox(HWND owner);
INT_PTR ShowPlaceRedirectBox(HWND owner);
INT_PTR ShowTerminalBlockControlBox(HWND owner);
INT_PTR ShowWireBlockControlBox(HWND owner);
INT_PTR CALLBACK RedirectBoxDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

// The list control of the four boxes.
constexpr int kRedirectList = 1511;

// The right button's menu of a redirection list at the cursor, its commands sent to the window:
// 1616 the entry text with " /Insert" and the double-click hint (greyed with chooseGreyed), 1615
// the undo of this row (greyed without an override on it), 1513 the undo of all (greyed without
// any override).
void ShowRedirectPopupMenu(HWND window, const char* entry, int currentHasOverride, int anyHasOverride,
                           int chooseGreyed = 0);

// The icons of the choose (1616, "ArrowsIco" of the module) and undo (1615, "SaveSablonIco" of the
// host) buttons, loaded once; a button keeps its text where an icon is not there.
void LoadRedirectButtonIcons(HWND box);

// The target the kind's picker chose (the bus-wire, place, terminal or wire-type choice): 1 with
// *target set, 0 cancelled or not usable.
int PickRedirectTarget(RedirectKind kind, HWND owner, int* target);

}  // namespace schemora
