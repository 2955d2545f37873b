// The registry's field selection (button 2025 of "RajzjegyzekBox"): the dialog "SelectedField"
// with every field of the facility in its groups, each marked or not; all, none and the inverse of
// the fields of the selected group. OK takes the marks into the project settings' 255 selection
// bits.
#pragma once

#include <functional>

#include <windows.h>

namespace planregistry {

// The marks from the selection bits, the dialog, and on OK every bit whose mark differs set or
// cleared (the settings record marked changed). True when a bit changed.
bool SelectRegistryFields(HWND owner);
// The dialog over the marks that `marked` gives for each field index 0..254; on OK `take` gets each
// index with its mark as the user left it. True on OK.
bool SelectFieldsWithMarks(HWND owner, const std::function<int(int)>& marked,
                           const std::function<void(int, int)>& take);
INT_PTR CALLBACK SelectFieldsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planregistry
