// The logical copy of potentials: a copied sign cell gets a row of its own, made from its source
// row at the new cell and page (same net, codes and prefix).
#pragma once

#include <windows.h>

namespace schemora {

// Inserts a copy of potential sourceId at the target cell of the given page of the current
// field, "C-??" numbered 0 with the rename flag; the new id, or 0 when the source has no row or
// the copy failed (with an error box for a parent window until the user cancels one), or while the
// potential model is not in use.
int CopyPotencialRow(HWND parent, int column, int row, int sourceId, int page, unsigned char rename);

// Set for the module's lifetime once the user cancelled a copy error box.
bool& PotencialCopyErrorsOff();

}  // namespace schemora
