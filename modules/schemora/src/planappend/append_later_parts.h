// What plan append calls of its redirection lists, which are not built yet: the bus-wire
// redirection dialog refreshed after its redirections changed. While the lists are missing no such
// dialog is open, so there is nothing to refresh. The part that lands replaces the entry in
// append_later_parts.cpp.
#pragma once

#include <windows.h>

namespace schemora {

// The bus-wire redirection dialog's detail pane and the visible rows of its list shown again.
void RefreshBusWireRedirectList(HWND dialog);

}  // namespace schemora
