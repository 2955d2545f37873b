// The part structure boxes of a typeless device, opened from its settings dialog on backups that
// Cancel puts back: the box structure ("DobozFelepitBox") over the working terminal points, and the
// symbol structure ("SzimbolFelepitBox") over the working symbol parts, whose list
// "NoTypeSymbolList" picks the connection line under the cursor and edits connection names in
// place. Also what the symbol structure's dialogs show of one part: its connection names and
// symbol, and the removal of an unplaced part's symbol.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// The list "NoTypeSymbolList" on control 1663 of "SzimbolFelepitBox": one tall row per working
// symbol part (rows of SymbolFunctionRowHeight()), column 3 the connection names.
ListControlDesc& NoTypeSymbolListDesc();

// Runs "SzimbolFelepitBox" over owner and gives its result: set by the typeless device dialog that
// owns the box's procedure; while none is set the symbol structure opens nothing (0).
using SymbolStructureBoxRun = INT_PTR (*)(HWND owner);
SymbolStructureBoxRun& SymbolStructureBoxRunner();

// Runs "DobozFelepitBox" anchored at the owner's 1663, the current box part's first point selected
// (else the first point): the dialog's result; a result of 0 puts the working terminal points back
// as they were. 0 without memory for the backup.
int ShowDobozFelepitBox(HWND owner);
// Runs "SzimbolFelepitBox" anchored at the owner's 1662, the current symbol part selected (the
// first row while the dialog works on a box part): the dialog's result; a result of 0 puts the
// working symbol parts and the device's parts back as they were. 0 without memory.
int ShowSzimbolFelepitBox(HWND owner);

// The selection callback of "NoTypeSymbolList": the connection line under the cursor becomes the
// selected connection, 32102 shows the part's caption and 32104 the connection name (with its
// sub-device prefix); 1516, 10323 and 1513 follow the row's symbol and placement.
void NoTypeSymbolListSelect(HWND dialog);
// The double-click callback: the same, and in column 3 the connection name edited in place (8
// characters, through 32104); a new name is stored and OK follows SymbolPartsChanged.
void NoTypeSymbolListDoubleClick(HWND dialog);

// The connection dialog of the current part: 1115/1116 by the position in the list, the edits
// 32000.. with its connection names (the rest up to 32015 emptied and disabled), 1617 its caption,
// 1668 its symbol "%s (%i)" or "Nincs megadva!", the focus in the selected connection's edit.
void ShowPartConnectionNames(HWND dialog);
// The current part's symbol and connections removed when it is not placed (its row redrawn, 1513
// and 1516 disabled, OK by SymbolPartsChanged); a placed part only beeps.
void RemoveUnplacedPartSymbol(HWND dialog);

// The list's current part pictured into the dialog's preview control 1670 on the host's sheet
// background, drawn from the paste store (the sheet store selected again afterwards). A call made
// while one is painting returns at once; no valid row or no control paints nothing.
void PaintSymbolPartPreviewControl(HWND dialog);

}  // namespace schemora
