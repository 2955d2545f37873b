// The company mark of the data scope's folder ("Cegjel.dat"): its three lines edited in the
// dialog "CegjelDialogBox".
#pragma once

#include <windows.h>

namespace stampel {

constexpr int kCompanyNameEdit = 19501;
constexpr int kCompanyTownEdit = 19502;
constexpr int kCompanyStreetEdit = 19503;

// A nested dialog of the emblem dialog (the company mark, the uniform display settings) sized to its
// client area and frames and placed at the remembered button point, kept on the screen.
void PlaceAtNestedDialogPoint(HWND dialog);

}  // namespace stampel

// Reads "Cegjel.dat" of the module's data folder (made with the held texts when missing), then
// runs the dialog: 1 OK, 0 Cancel or a file that could not be written (reported).
INT_PTR ShowCompanyMarkDialog(HWND owner);
INT_PTR CALLBACK CompanyMarkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
