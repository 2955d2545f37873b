// What the terminal editor calls of its neighbours in terminals/ (the catalogue, the take-over)
// and what they call of the editor, declared here so that each file includes only this header of
// the other.
#pragma once

#include <windows.h>

namespace datora {

// The manufacturer terminal catalogue before the editor in the qualified or manufacturer scope:
// 1 when the user asked for the editor, 0 when the catalogue was left otherwise.
int ShowTerminalCatalogue(HWND parent);
// The take-over of a type with its codes from another database (button 1413): 1 when a type was
// taken over.
int TakeOverTerminalType(HWND dialog);
// The editor's change to another qualified or manufacturer database in combo 1111 (the catalogue
// has its own, which also reads the maker again).
void ChangeTerminalDataBase(HWND dialog);

// Of the editor: its dialog, the selection read again from the state file with all lists, the
// selection saved, and the whole dialog shown again.
int RunTerminalEditorDialog(HWND parent);
void ReloadTerminalEditor();
void SaveTerminalSelection();
void RefreshTerminalEditor(HWND dialog);
// The row of the editor's name, type or code list (level 1, 2, 3) becomes current with what
// follows it, as a selection in the editor does (nothing is stored); false for a row outside it.
bool SelectTerminalRow(int level, int row);

}  // namespace datora
