// "CabelAlfanumericIndentificBox": the cable identifier of every field of the project (255 texts
// of at most 16 characters in the project settings), edited in place in the sixth column of the
// project's field list on a copy that OK writes back.
#pragma once

#include <windows.h>

namespace analyra {

INT_PTR CALLBACK SetFieldCableList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog over the owner; 1 on OK (the identifiers stored, the current field's one reloaded),
// else 0 with every identifier as it was.
int ShowFieldCableListDialog(HWND owner);

}  // namespace analyra
