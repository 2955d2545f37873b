// The symbol parts of a device in the new-device dialog's picture grid and in the owner-drawn part
// list 31102 the device dialogs share: the grid's captions and colours, the mark of a part chosen
// for a placement of several parts, and the drawing of one list line (its colours and texts).
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/devices/device_records.h"
#include "devices/device_symbol_grid.h"
#include "devices/symbol_list_lines.h"

namespace schemora {

// The grid's entry list from the current device's symbol parts: codes, captions (placed parts
// with their position, with the mark unplaced parts with a symbol marked choosable) and colours
// (the plain colour placed, the host's unplaced colour unplaced, 2 without a symbol); the count.
int FillSymbolPartEntries(bool markChoosable);

// Captions, codes and colours of every symbol part of the current device into the grid's entry
// list, each placed part with its position, each unplaced one with a symbol marked choosable.
// The highlight code becomes selected + 2 (a typed device or a part with a symbol), 1 for a
// typeless part without symbol (which then shows as entry 1), -1 for an invalid index; returned.
int BuildNewDeviceGridCaptions(int selected);

// The grid cell of the control marked as chosen for a placement of several parts (nothing for an
// empty cell): its picture shifted and a red bevelled frame drawn inside it.
void MarkSelectedGridCell(HWND dialog, int controlId, int cell);

// WM_SETCURSOR of the new-device dialog: over a filled cell its part's caption in 31101, over an
// empty cell or outside the grid the multi-selection hint; each only when it is not shown yet.
void ShowSymbolPartGridHoverText(HWND window, HWND dialog);
// The entry code whose caption 31101 shows (-1 the hint, -2 nothing yet), reset when a dialog opens.
int& ShownHoverCode();

}  // namespace schemora
