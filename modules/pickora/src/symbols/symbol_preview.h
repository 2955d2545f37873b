// The example window's two library-wide slots while a symbol picker runs: the loader of one
// symbol's drawing into the host's paste buffer and the painter (Drawcore's), with the picker's
// store and the preview extent of its kind.
#pragma once

#include <windows.h>

namespace pickora {

using ExampleLoadProc = int (*)(int symbolNumber, void* buffer);
using ExamplePaintProc = void (*)(HWND dialog, int control, COLORREF colour);

struct SymbolPreview {
  ExampleLoadProc load = nullptr;    // ExampleLoadCallback
  ExamplePaintProc paint = nullptr;  // ExamplePaintCallback
  int unit = 0;                      // the store the loader reads
  char* pasteBuffer = nullptr;       // the host's paste buffer (GetPasteDataAdress)
};
SymbolPreview& Preview();

// The picker's store for the loader, Drawcore's painter and the paste buffer, and the preview
// extent (smallest x, y, largest x, y in millimetres) in the host's drawing settings; a null
// extent leaves the host's as it is.
void PrepareSymbolPreview(int unit, ExampleLoadProc load, const double* extent);

// The circuit symbol picker's loader: segment 1 of the symbol in the picker's store.
int LoadCircuitSymbolPreview(int symbolNumber, void* buffer);

}  // namespace pickora
