// A drawing module's popup in the host's menu bar: loaded from the module's resource library,
// made owner-drawn, inserted by position with its caption string and taken out again at close.
#pragma once

#include <windows.h>

namespace drawmodule {

// Remembers the host menu bar (menuBar), loads the popup of that name, converts it with
// MadeSTROVANOwnerDrawMenu(popup, ownerDrawIndex), inserts it at the position with the caption
// string (at most 256 characters) and redraws the menu bar. Nothing when the popup is missing.
// popup holds the module's popup while it is inserted.
void InsertModuleMenu(HMENU& menuBar, HMENU& popup, const char* name, int captionString, int ownerDrawIndex,
                      int position);
// Deletes the popup at the position of the menu bar, destroys it and redraws the menu bar.
void RemoveModuleMenu(HMENU menuBar, HMENU& popup, int position);

}  // namespace drawmodule
