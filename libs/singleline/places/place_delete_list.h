// The place delete list "SzerhelyDeleteBox" of the facility level: every place and panel of the
// facility with its use by the plan's devices, and on OK the cleanup of place_cleanup.h stored.
#pragma once

#include <windows.h>

namespace linova {

// 1 when the cleanup ran (the places were changed and saved), 0 after Cancel, and 0 with a beep
// at a field level (the list works on the facility's places only). On OK the module's current
// place becomes the first and its panel 0; on Cancel both are put back.
int ShowPlaceDeleteList(HWND owner);
INT_PTR CALLBACK PlaceDeleteListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova
