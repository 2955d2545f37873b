// The choice of the source pages a plan append copies: "CLapKijelolBox" lists the source field's
// pages with their titles, the user marks them (invert, all, none) and OK stores the marks.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kPageSelectionList = 1652;

// The source's page titles read (from its own store when it is another field or facility), the
// box run, the open field's titles back. 0 after OK (the marks stored), 1 after Cancel or when
// the source cannot be read (no source: a beep).
int ShowSourcePageSelection(HWND owner);
INT_PTR CALLBACK PageSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The first column of a page row: the display number and the page word.
void PageSelectionRowText(int page, char* text, int size);

}  // namespace schemora
