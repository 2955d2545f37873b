// The row of rotation icon buttons of the drawing modules' position boxes (20010 right, 20011 up,
// 20012 left, 20013 down; the angles 0, 270, 180 and 90 as stored): owner-drawn buttons with a
// normal and a pressed icon ("Qminjob" ... "QminleM" of the module's resource library), the one
// of the current rotation drawn pressed. One row is shown at a time.
#pragma once

#include <windows.h>

namespace drawmodule {

constexpr int kRotationButtonCount = 4;
// The button id and the stored angle of rotation code i (0..3).
int RotationButtonId(int code);
double RotationButtonAngle(int code);
// The rotation code of a stored angle: 0 gives 0, 270 gives 1, 180 gives 2, 90 gives 3, else -1.
int RotationCodeOfAngle(double angle);

// Created left to right at the given top (pixels) of the box, or taken when the template has them.
void CreateIconButtonRow(HWND dialog, int top);
void DrawIconButtonRow(HWND dialog, int selected);
void DrawIconButtonItem(HWND dialog, int id, const DRAWITEMSTRUCT* item, int selected);

}  // namespace drawmodule
