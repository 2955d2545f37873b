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

}  // namespace common
