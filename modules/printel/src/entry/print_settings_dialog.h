// The one-page print settings dialog "PrintDialogBox": the printer found under the animation
// "AnimateDlgBox", the copies, paper offsets, scales, colour print and fill, another printer, and a
// live preview of the page on the printer's paper.
#pragma once

#include <windows.h>

namespace printel {

constexpr int kOtherPrinter = 2228;

// The dialog in its six steps: 1 print with the values chosen, 0 print nothing.
int PagePrintSettingsDlg();

// The "PagePrintSet" keys of the host's settings INI: read (the host's view and colours saved by
// the dialog's loan), and written with the working values put into the drawing settings, the draw
// hook cleared and the host's view and colours given back.
void LoadPagePrintSet(const char* section);
void SavePagePrintSet(const char* section);

INT_PTR CALLBACK PrintDialogBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "AnimateDlgBox": the animation plays while the dialog is open; 1 ends with 1, 2 with 0.
INT_PTR CALLBACK AnimateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace printel
