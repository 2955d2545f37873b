// The registry scope dialog "RajzTerjedelemBox" (32102 of "RajzGeneralBox"): the scope mode of the
// project settings (the current field, the selected fields, every field) with the registry's field
// selection, selected pages only with the page differences of the scope, and the volume breaks
// worked out for that scope.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace planora {

// The scope and the selected-pages flag (bit 0 of the registry flags) of the last volume-break
// run, -1 before the first; one per module load.
struct RegistryScopeRun {
  int32_t mode = -1;
  int flag = -1;
};
RegistryScopeRun& LastVolumeBreakRun();

// 1 when the settings of the registry changed (the scope or flag against the opening and the last
// volume-break run, the page differences shown, a changed field selection), else 0.
INT_PTR RunRegistryScopeDialog(HWND owner);
INT_PTR CALLBACK RajzTerjedelemDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planora
