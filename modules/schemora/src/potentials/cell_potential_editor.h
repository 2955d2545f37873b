// The cell potential editor: what runs when the user asks for the potential of a sheet cell. It
// finds the cell's potential and the net of its wire, fills the sign dialogs' working record and
// lists from them, runs "PotencialSignSet", and after OK creates or updates the cell's potential,
// carries the new values to the marked potentials of the net and renames the net.
#pragma once

#include <windows.h>

namespace schemora {

// 0 nothing done (or an error ended it), 7 cancelled at the question, 1 after a failed net load,
// otherwise the dialog's result (1 OK, 2 Cancel, 6 go to the chosen potential, 7 its button 7).
int EditCellPotencial(HWND parent, int column, int row);

// The sign dialog "PotencialSignSet" on the editor's state (potential_sign_dialogs.cpp).
int RunPotencialSignSetDialog(HWND parent);

}  // namespace schemora
