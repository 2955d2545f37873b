// The symbol editor's commands on the store's list of symbols: new, name, rename, delete, move
// within the list, and a symbol's drawing replaced by or added from another symbol's.
#pragma once

#include <windows.h>

namespace datora {

// 1 when a symbol was created (with the ask flag it is loaded, else only the title follows).
int NewSymbol(HWND window, int ask);
int NameNewSymbol(HWND window, int number);
void RenameCurrentSymbol(HWND window);
// With the delete flag 0 only the usage would be shown (it comes with the usage check).
void DeleteOrShowSymbolUsage(HWND window, int remove);
void MoveSymbolInList(HWND window);
void ReplaceSymbolDrawing(HWND window);
void InsertSymbolDrawing(HWND window);
// The toolbar states of the editor window (the window's part), the host's page bar and the menus.
void UpdateSymbolEditorToolbar();
// The menu items and the host's module toolbar by the edit permission, the kind and the list.
void UpdateEditorMenus();

}  // namespace datora
