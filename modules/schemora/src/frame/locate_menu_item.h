// The "go to" item that the context menus of the module's lists open with: drawn from a command's
// own menu record (its picture) while the host draws its menus itself, else a text item; either
// way followed by the double-click hint "---> Dupla...".
#pragma once

#include <windows.h>

namespace schemora {

// The hint (host string 208 cut to 9 characters; "Dupla..." while the host has none).
const char* DoubleClickHint();
// Appends item `id` to the popup: the record of `recordCommand` with `text` in place of its own
// text when one is given (a null or empty text keeps the record's). Grayed unless enabled. The
// owner-drawn record lives until the next call, so one such menu is open at a time.
void AppendLocateMenuItem(HMENU menu, HWND owner, int id, int recordCommand, const char* text, bool enabled);

}  // namespace schemora
