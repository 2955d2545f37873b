// The views window of a cabinet symbol in the symbol selection ("ElemToolDlg" of the host's
// resources, "Szekrény nézetek képei:"): every view of the symbol as a row of 225 pixels with its
// data and picture. Shown modeless while the mouse rests on a cabinet's grid cell, and modal as the
// view choice when the caller asked for one.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "libs/masterdialogs/cabinet_view_records.h"

namespace datora {

struct CabinetViewsWindow {
  HWND window = nullptr;
  HWND selection = nullptr;
  HWND list = nullptr;
  bool modal = false;
  int unit = 0;
  int number = 0;            // the symbol shown
  int chosen = 0;            // the chosen view: 0 none, 1 the front view, 2.. the named views
  int selectedRow = 0;
  POINT anchor = {0, 0};     // the point the window is placed beside
  CabinetViewList views = {};
  ArrangementRecord front = {};
  char costNumber[15] = {0};
};
CabinetViewsWindow& ViewsWindow();

// The modeless window for a symbol of the selection, beside the point (the hovered cell's right
// edge, its middle): nothing while a views window is open or for a number below 1.
void ShowElemToolWindow(HWND selection, int number, POINT anchor);
// The view choice on OK of the selection: 1 when the selection must stay open (the modal window
// ended without a view), 0 when it may close (no current symbol, a symbol without views, a view
// chosen already or now; ViewsWindow().chosen holds it).
int ChooseCabinetView(HWND selection, int number, POINT anchor);
void CloseViewsWindow();

// What a row shows (row 0 the front view), without a window: its text lines and its colour.
std::vector<std::string> CabinetViewRowLines(const CabinetViewsWindow& w, int row);
COLORREF CabinetViewRowColour(bool selected, bool focused, bool planView);

INT_PTR CALLBACK ElemToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
