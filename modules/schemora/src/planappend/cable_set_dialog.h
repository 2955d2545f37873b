// The cable set dialog of plan append "CableCopySetBox": every cable of the open field as it will
// be after the copy, with the copied ones among them, narrowed by places, fields and origin; the
// user moves copied cables to another field and chooses their numbers ("KabelSorSzamBox") and
// break letters ("SetNewCableToBreakInDlgBox" or the letter combo box). OK keeps the choices,
// Cancel puts back those of the opening. The dialog is resizable and keeps its place and size in
// the plan append's settings.
#pragma once

#include <windows.h>

namespace schemora {

// Runs the dialog over the current append state (the chosen filter field set to the open field
// when none is chosen). IDOK or IDCANCEL.
INT_PTR ShowCableCopySetBox(HWND owner);
INT_PTR CALLBACK CableCopySetDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

// Places the dialog's controls for a window at (x, y) of width by height (nothing while any is
// -16384): the window kept on the screen and not below the template's size, the place lists side
// by side, the cable list below them, the buttons at the bottom and the four detail groups on the
// button row when it is wide enough, else in their own row above it.
void LayoutCableCopySetBox(HWND box, int x, int y, int width, int height);

// The item data of the number box's and letter box's rows (the boxes of the open dialog).
INT_PTR ShowCableNumberBox(HWND owner);
INT_PTR ShowCableBreakBox(HWND owner);

}  // namespace schemora
