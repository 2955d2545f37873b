// Command 32102 of the main dialog: "FieldList", the project lists' dialog: the live preview of the
// text list (1670), the column ruler, six option pages in the tab control 1651 ("FieldListBox_A" to
// "FieldListBox_F": head and sections, field columns, place columns, dBase tables, column layout,
// text file), the text file's run (1623) and its opening in the editor (1625). OK saves the
// settings; neither OK nor Cancel closes while a file run goes on.
#pragma once

#include <windows.h>

namespace docuvane {

constexpr int kProjectListsButton = 32102;  // of the main dialog

void ShowProjectLists(HWND owner);
// A module load starts on page A.
void ForgetFieldListDialog();
INT_PTR CALLBACK FieldListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FieldListPageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The column widths of page E from the cumulative stops (width k = stop k - stop k - 1) and back.
void TabStopsToWidths(const int32_t* stops, int32_t* widths);
void WidthsToTabStops(const int32_t* widths, int32_t* stops);

}  // namespace docuvane
