// Placing dialogs: next to the control that opened them (kept on the screen through Drawcore),
// centred over another window, at a remembered point or rectangle, beside a point on its
// monitor; and the smallest tracking size of resizable dialogs.
//
// A dialog's window size is its client size plus the frame: width = client width + 2 x (dialog
// frame width + sizing frame width), height = client height + caption height + 2 x (dialog frame
// height + sizing frame height).
#pragma once

#include <windows.h>

// A remembered window coordinate that was never set.
constexpr int kUnsetWindowPosition = -16384;

WIN32_BEGIN_DECLS

// The control next to which the next dialog is placed (null: none). Module-wide.
void SetDialogAnchor(HWND control);
HWND GetDialogAnchor(void);

// Sizes the dialog and puts its top-left corner at the anchor's bottom-left corner; 1 when it
// moved, 0 without an anchor or when a rectangle cannot be read.
int PlaceDialogBelowAnchor(HWND dialog);
// The same at the anchor's right edge, vertically centred on the anchor.
int PlaceDialogRightOfAnchor(HWND dialog);
// PlaceDialogBelowAnchor without a result.
void MoveDialogBelowAnchor(HWND dialog);
// Sizes the window the same way and centres it over the other window (no screen check).
void CenterWindowOverWindow(HWND other, HWND window, BOOL repaint);
// Moves the window, keeping its size, to (x, y) kept on the screen; nothing when x or y is unset.
void MoveDialogToSavedPoint(HWND window, int x, int y);
// The window's screen left and top.
void GetWindowTopLeft(HWND window, int* left, int* top);
// Width and height of a dialog control, and its right and bottom edges from the dialog's left
// and top.
void MeasureControlInDialog(HWND dialog, int controlId, int* width, int* height, int* right, int* bottom);
// Puts a resizable dialog at its remembered rectangle (nothing when the width or the height is
// unset; an unset x or y keeps the window's current corner), kept on the screen. 1 when placed.
int PlaceDialogAtRememberedRect(HWND dialog, int x, int y, int width, int height);
// Puts the window beside the point (right of and below it) on the monitor nearest to the point;
// where it would leave the monitor it goes to the other side of the point.
void PlaceWindowBesidePoint(HWND window, POINT point);

// WM_GETMINMAXINFO: the larger of the given extent and the window's current size, each dimension
// by itself. The extent is the sum of the first values (width) and of the second (height), or
// right - left and bottom - top.
void GetDialogMinTrackSize(HWND window, const int* firstValues, int firstCount, const int* secondValues,
                           int secondCount, POINT* size);
void GetMinTrackSizeFromRect(HWND window, int left, int top, int right, int bottom, POINT* size);

WIN32_END_DECLS
