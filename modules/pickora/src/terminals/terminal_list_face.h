// The list face of the terminal picker, "ListaWeidmullerData_Box": every terminal of one store or
// of all offered stores as one filterable row list on the terminal page, the accessories of the
// makers' catalogues on the accessory page; and the web catalogue link of a chosen code.
#pragma once

#include <windows.h>

namespace pickora {

// The maker's web catalogue page of a code opened through the shared address check (a web prefix
// from the settings, the code percent-encoded); any other maker or address beeps and opens
// nothing.
void OpenTerminalCatalogLink(HWND page, int makerPosition, const char* codeName);

// One pass of the list face for the picker's view loop: 1 with a terminal chosen (its position in
// the picker's state, its type record handed to the picker), else 0.
int RunTerminalListSelection(HWND owner, int scopeFlags);
// Tests: a fill is running or its worker not yet waited for.
bool TerminalListBusy();

}  // namespace pickora
