// The potential sign dialogs' operations that other files and the tests reach (the dialogs
// themselves run through RunPotencialSignSetDialog of cell_potential_editor.h).
#pragma once

#include <stdint.h>

#include <windows.h>

#include "potential_signs.h"

namespace schemora {

// The page window of a tab of "PotencialSignSet" (index 0..3), none for another index.
HWND CreatePotencialSignPage(HWND tabControl, int index);
void ShowPotencialPlacementRadios(HWND dialog, PotencialSignRecord record);
void DrawPotencialNumberItem(const DRAWITEMSTRUCT* item);
// The working record's sign at the sign's cell in one colour, kept as the host's rubber redraw.
void DrawPotencialSignPreview();
// OK of the sign dialog: false when it may close (with the marks of the net taken over), true
// when it stays open ("PotencialSignSave" cancelled).
bool ConfirmPotencialSignSave(HWND owner);

// The marking of "PotencialSignSave".
void OnMarkListClick(HWND dialog, LPARAM itemData);
void MarkSelectedPotencials(HWND dialog);
void UnmarkSelectedPotencials(HWND dialog);
void SetAllPotencialMarks(HWND dialog, int mark);
void ShowMarkListMenu(HWND dialog);

}  // namespace schemora
