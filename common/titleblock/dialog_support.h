// Small pieces the title-block and contents dialogs share.
#pragma once

#include <stddef.h>

#include <windows.h>

namespace common {

// The help file "Register" at a context (the dialogs' help button and F1).
void OpenRegisterHelp(HWND dialog, int context);
// The text of a combo box after an edit change (what is typed) or a selection change (the chosen
// list text), at most size - 1 characters; false for other notifications or an unreadable row.
bool ComboChangeText(HWND dialog, int control, int code, char* text, int size);
// A text of at most width characters into a field of size bytes, cut to fit, the rest cleared.
void CopyTextField(char* field, size_t size, const char* text, size_t width);
// A dialog moved (without repainting) to its stored top-left corner, kept in client coordinates of
// the owner: an X left of the virtual screen or beyond the largest window width becomes the virtual
// screen's left edge + offsetX, a Y likewise its top edge + offsetY; Drawcore keeps the dialog on
// the screen. And the dialog's corner back in the owner's client coordinates.
void MoveDialogToStoredPlace(HWND dialog, HWND owner, int x, int y, int offsetX, int offsetY);
POINT DialogPlaceInOwner(HWND dialog, HWND owner, bool* known);

}  // namespace common
