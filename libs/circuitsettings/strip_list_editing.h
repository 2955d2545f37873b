// Editing the plan's terminal strip list: "SorkapocsListaModBox" (command 10041, and the list
// button of the terminal choice) with its function choice "SorkapocsFunkcioBox", the terminal
// type from the selection library, the two symbols, deletion and the order (by dragging rows or
// in "SorkapocsRendezBox"). Edits change the list in memory; OK saves it, Cancel reads it again.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS
WIN32_API INT_PTR CALLBACK SorkapocsListaModDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK SorkapocsFunkcioDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK SorkapocsRendezDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_END_DECLS

namespace circuitsettings {

// Start mode 0 (command 10041): the current entry from the remembered choice; 1 (from the
// terminal choice): the choice's state as it is. 1 OK, 0 Cancel.
int TerminalListModifyCommand(HWND parent, int startMode);
int ChooseTerminalFunction(HWND dialog, int newEntry);
void InsertTerminalStripEntry(HWND dialog);
void DeleteTerminalStripEntry(HWND dialog, HWND list, int ask);
void ChooseTerminalType(HWND dialog);
int ReorderTerminalStripList(HWND dialog);
// Every used entry's order number rewritten from its list position (position + 1).
void RenumberTerminalStripOrder();
// 1 once a terminal type with an optical jack was chosen in this run of the module.
int& TerminalOpticalUsed();

}  // namespace circuitsettings
