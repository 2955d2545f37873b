// The page redraw of the single-line module: the host calls it after it repainted the sheet.
#pragma once

#include <windows.h>

namespace linova {

// The host's page redraw hook while the module is open.
void SingleLineRedrawHook(HDC dc);

}  // namespace linova
