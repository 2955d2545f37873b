// The symbol pickers by kind (SetSzimbol: circuit, single-line, arrangement or cabinet symbols of
// the project's store or a certified one) and by number list (SetSzimbolNumbers: single-line
// symbols among the caller's numbers). Both open the project's store themselves and close it at
// the end, and leave the remembered symbol's drawing in the host's paste buffer.
#pragma once

#include <windows.h>

namespace pickora {

// The most numbers a caller's list gives (longer lists stop there).
constexpr int kMostListedSymbols = 248;

int PickSymbolOfKind(HWND owner, int type, int* number, char* name, int groupPreset, int* view, int flags, int askView);
int PickSymbolFromNumbers(HWND owner, int* number, char* name, const int* numbers, int flags, int groupPreset);

// The loader of both pickers: segment 1 of the symbol (and the arrangement record's extent for
// arrangement and cabinet symbols).
int LoadSymbolPreview(int symbolNumber, void* buffer);

}  // namespace pickora
