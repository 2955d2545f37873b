// The two small dialogs beside the lists hub: "DataListsGrafSet" chooses the data scope and which of
// the six graphic list page sets the drawing shows (stored at once, page 1 of the set shown);
// "DataListsTextWiew" chooses the data scope and one of the five text lists, and opens its cost
// list or element list file of the scope's list folder in the viewer.
#pragma once

#include <windows.h>

namespace listora {

constexpr int kListChoiceCombo = 16001;
constexpr int kElementListButton = 16002;
constexpr int kCostListButton = 1220;

// The cost list and element list files of a text list 1..5 (no element list for the cabinets:
// null), without their extension.
const char* TextListCostFile(int choice);
const char* TextListElementFile(int choice);
// Makes page set 1..6 the one of the drawing, on its page 1: the current page and its title block
// saved, the set and page stored in the list state (marked changed) and the plan state (plan kind
// 14), the set's title block, page state, page 1 and page titles loaded and the drawing shown.
void ShowGraphicListPageSet(int set);

}  // namespace listora

// Command 13752: "DataListsGrafSet", then the page toolbar buttons. The dialog's result.
int DataListsGrafSetDlg(HWND owner);
INT_PTR CALLBACK DataListsGrafSetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Command 13754: "DataListsTextWiew". The dialog's result.
int DataListsTextWiewDlg(HWND owner);
INT_PTR CALLBACK DataListsTextWiewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
