// What the settings dialogs share: the help file "Settings", typed numbers and colour swatches.
#pragma once

#include <windows.h>

namespace circuitsettings {

void OpenSettingsHelp(HWND dialog, int topic);

// Parses a number typed into an edit of a settings dialog ("12,5" reads as 12.5); a text that does
// not start with a number gives 0.
double ParseSettingsNumber(const char* text);

// Paints the control's client rectangle with a solid brush of the colour, outlined with the stock
// pen (BLACK_PEN, NULL_PEN ...).
void FillColourSwatch(HWND dialog, int control, COLORREF colour, int stockPen);

}  // namespace circuitsettings
