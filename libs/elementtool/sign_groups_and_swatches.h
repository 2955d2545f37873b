// Two services of the element tool's area that the device lists of the drawing modules share: the
// list of the field's sign groups and the owner-drawn colour button.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace elementtool {

// The list view (its descriptor's list) filled with the codes of the field's sign groups as the
// group index of the field store holds them (ReadGroupIndexTable), one row each in column 0, and
// the row whose code equals the remembered code selected. The selected row, -1 when no code
// matched (or the list has no rows).
int FillSignGroupList(HWND list, ListControlDesc* desc, int fieldUnit, const char* rememberedCode);

// An owner-drawn colour button: a grey frame, raised or (pressed) sunk, and the colour filling the
// rectangle inside it.
void DrawColorSwatchItem(const DRAWITEMSTRUCT* item, HWND control, COLORREF colour, bool pressed);

}  // namespace elementtool
