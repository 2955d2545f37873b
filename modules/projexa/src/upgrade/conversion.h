// The field conversion of an upgrade: every field with a store converted in a worker thread under
// the page-run progress dialog "DataKonversion_To_V900Box" (mounting places, device segments,
// logical pages), two progress steps per field.
#pragma once

#include <windows.h>

namespace projexa {

struct ConversionState {
  int oldCode = 0;
  int result = 0;   // 1: every field was converted
  int running = 0;  // the worker runs
  HWND owner = nullptr;
};
ConversionState& Conversion();

// 1 when every field was converted, else 0.
int RunProjectConversion(HWND owner, int oldCode);
DWORD WINAPI ProjectConversionThread(LPVOID);
// The circuit pages of the current field loaded one by one through the logical page store, which
// upgrades an older layout in place. 0 done, 1 stopped.
int ConvertAllLogicalPages();

}  // namespace projexa
