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

}  // namespace pickora
