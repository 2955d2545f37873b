// The dialogs of the plan type order: "TypeSortBox" (the eight types in their order, the places'
// pages together or not, the default order) and "TypeSortingBox" (a position chosen moves the
// selected type there at once), the latter for any plan type list. Their templates lie in the resource library of the module that
// carries this library.
#pragma once

#include <windows.h>

#include "libs/planregistry/order_list.h"


namespace planregistry {



// Command 32103: the order loaded, the dialog; OK with a changed order saves it, anything else puts
// the order back as it was.
void ShowPlanTypeSortDialog(HWND owner, HINSTANCE resources);

INT_PTR CALLBACK TypeSortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planregistry
