// The place dialogs of libs/places on the loaded page's current place and panel: command 10014
// and the place choice that the terminal dialogs' place buttons call.
#pragma once

#include <windows.h>

namespace schemora {

// Command 10014: the page's current place and panel into the dialog, the dialog, and the chosen
// place and panel back into the page and the plan state.
void MountingPlaceCommand();
// The place choice: 1 when a place (and panel) was chosen and made the page's current one, 0 when
// cancelled or when there is no place (message 58).
int ChooseMountingPlace(HWND owner);

}  // namespace schemora
