// The page redraw of the single-line module: the host calls it after it repainted the sheet.
#pragma once

#include <windows.h>

namespace linova {

// The host's page redraw hook while the module is open.
void SingleLineRedrawHook(HDC dc);
// What the redraw draws last over the page (the equipment list's frame around a found
// equipment), null for nothing.
void SetPageRedrawOverlay(void (*draw)());

}  // namespace linova
