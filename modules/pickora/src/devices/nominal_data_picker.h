// The nominal-data picker KeszulekAdatKivalaszt: one nominal datum of a type the caller already
// has, from the local device store of a folder or a maker's certified database, in
// "KeszulekAdatBox"; the caller's buffers written only on OK.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace pickora {

struct NominalPick {
  const char* folder = nullptr;
  const char* maker = nullptr;
  int type = -1;
  int32_t* nominal = nullptr;
  char* values[3] = {nullptr, nullptr, nullptr};  // 21 bytes each
  char* text = nullptr;                            // 63 bytes
};
int PickNominalData(HWND owner, const NominalPick& pick);

INT_PTR CALLBACK NominalDataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace pickora
