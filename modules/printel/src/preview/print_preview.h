// The print preview of the one-page settings dialog: the window "Example" placed over the dialog's
// frame, in which the host draws the page, and the printer's paper drawn over it as an orange
// frame that the mouse drags.
#pragma once

#include <windows.h>

#include "settings/print_rules.h"

namespace printel {

constexpr int kPreviewFrame = 32024;

// A window class of the preview registered for this library (a class an earlier load left is
// registered anew); false, with "Dlg ERROR!!!" and what was being made, when it cannot be.
bool RegisterPreviewClass(HWND dialog, const char* name, WNDPROC proc, const char* what);
// The offsets (and, unless offsetsOnly, the scales) shown in the dialog's fields.
void ShowPrintScaleFields(bool offsetsOnly);
// The preview window over the frame, the paper frame in the host's draw hook; false when the
// window could not be made ("Dlg ERROR!!!" shown).
bool CreatePrintPreviewWindows(HWND dialog);
void DestroyExampleWindow();
// The host redraws the preview window with its new view when one is due; the colours follow the
// black-texts and fill switches.
void RedrawPrintPreview(int paint);
// The view that shows the drawing and the paper frame in the preview window.
DrawingView PreviewFitView();
// The host's draw hook while the preview is drawn: the paper frame.
void DrawPaperFrame(HDC dc);
// A drag of the paper frame: start (1) keeps the values, else the pointer's window position moves
// the edge, corner or whole frame of the running drag state.
void DragPaperFrame(int start, int x, int y);
// The drag state of a pointer position in window pixels: 1..8 corners and edges (2 pixels), 9
// inside the frame, 0 outside.
int FrameZone(const POINT corners[2], int x, int y);

LRESULT CALLBACK ExampleWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace printel
