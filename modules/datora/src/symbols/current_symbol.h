// The current symbol of the symbol editor: loaded from the store into the editor's drawing store
// and records, written back, the save question, the clean-up of records the editor does not keep,
// the step to another symbol and the window title.
#pragma once

#include <windows.h>

#include <string>

namespace datora {

void LoadCurrentSymbol(int redraw);
// Segment 1 of the element into the editor's drawing store; a segment of 13 bytes or less, or one
// that does not read, is an empty drawing.
void ReadSymbolDrawing(int element);
void SaveCurrentSymbol();
// The clean-up question after a load when the drawing holds element or group records or records
// above layer 2; Yes takes them out (those above layer 2 written again on layer 1).
void CheckSymbolDrawingLayers();
// Every used connection point of the frame work record on its frame's border in every view;
// else message 206 and 0.
int CheckFrameConnectionPoints();
// -1 previous, +1 next, 0 chosen in the selection dialog.
void StepCurrentSymbol(HWND window, int step);
void ShowSymbolEditorTitle();
// The kind's title format filled for the current symbol under element number: a circuit symbol's
// names its frame too, so every caller passes the arguments the format has.
std::string SymbolTitleText(int number);
// The list reloaded, every entry named again from its element, written back and freed.
void RefreshSymbolListNames();
// The list index of the current symbol in the loaded list, 0 when absent.
int CurrentListIndex();

}  // namespace datora
