// The chosen type's picture in the device picker's faces: the host's view redirected into an
// example window over the placeholder 1670, the type's stored drawing read into the picker's
// drawing store, the window switched off while a detail dialog is open over the face; and the
// one-time check of the certified plan versions that the first paint of 4001 starts.
#pragma once

#include <windows.h>

#include "frame/picker_dialog.h"  // the version trigger and its timer

namespace pickora {

constexpr int kTypePicturePlace = 1670;

// The example window made over 1670 (nothing shown until a type is read).
void CreateTypePicture(HWND dialog);
void DestroyTypePicture();
// The type's drawing (its picture segment) read into the drawing store and the window repainted;
// a type below 1 empties the picture.
void ShowTypePicture(int unit, int type);
// While a detail dialog is open over the face the picture window takes no input; afterwards the
// host's view is redirected into it again and it is repainted.
void EnableTypePicture(bool enable);
void RestoreTypePictureView();

// The first paint of 4001 starts the 10 ms timer once per dialog; the timer hides 4001 and checks
// the plan versions of the database on the unit. Both answer whether the message was theirs.
bool VersionTriggerPainted(HWND dialog, const DRAWITEMSTRUCT* item, bool* checked);
bool VersionTimerRan(HWND dialog, WPARAM timer, int unit);

}  // namespace pickora
