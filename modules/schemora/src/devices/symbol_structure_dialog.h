// The symbol structure of a device without a type, built by hand: "SzimbolFelepitBox" lists the
// device's symbol parts ("NoTypeSymbolList") and edits which symbol each part uses, its name and
// the names of its connections; "SzimbolCsatlakozBox" (or "SzimbolCsatlakozBox16" while a part
// has more than 8 connections) edits the name and connection names of one part at a time. Both
// work on the device dialogs' working part list (WorkPartList), which their opener prepares and
// puts back on Cancel.
#pragma once

#include <windows.h>

namespace schemora {

// The list is "NoTypeSymbolList" (NoTypeSymbolListDesc, typeless_structure_boxes.h), whose
// selection and in-place editing are the structure boxes'.
// Ends with 1 when accepted (the device check passed or was answered on), 0 otherwise.
INT_PTR CALLBACK SzimbolFelepitBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "SzimbolFelepitBox" over the owner: the runner the structure box opener (ShowSzimbolFelepitBox)
// is given by the typeless device settings.
INT_PTR RunSzimbolFelepitBox(HWND owner);
// The connection names of the selected part over the structure dialog; the dialog's result.
int ShowSymbolConnectionsBox(HWND dialog);
INT_PTR CALLBACK SzimbolCsatlakozBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
