// The central library's read-only open of a field's data file, which its page tree uses.
#pragma once

#include <windows.h>

namespace hubrix {

// Opens the current field's "Mezo.Dat" read-only as the field unit: 0 when its signature is one
// of the field data ladder, else 1 (with message 51 when asked; the unit is closed again).
int OpenFieldDataFileForRead(HWND owner, int showError);

}  // namespace hubrix
