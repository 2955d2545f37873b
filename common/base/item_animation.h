// A looping animation shown over a dialog item while the dialog does a long piece of work.
#pragma once

#include <windows.h>

namespace common {

constexpr int kItemAnimationId = 201;

// Shows the item and plays animation resource `clip` of `resources` without end in a centred,
// transparent animation control (id 201) over the item, inset by twice the dialog frame on each
// side; the animation window, null when the item or the control is missing.
HWND StartDlgItemAnimation(HWND dialog, int item, HINSTANCE resources, int clip);
// Stops the animation and hides it and the item; the window stays as a hidden child.
void StopDlgItemAnimation(HWND dialog, HWND animation, int item);

}  // namespace common
