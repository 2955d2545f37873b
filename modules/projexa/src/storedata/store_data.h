// The state of the facility's stores and the title-block persons: "LetesitDataBox" shows the
// project store or the current field store (file, times, size, lost space) and compresses it on
// OK; "PecsetDialogBox" edits the owner's eight persons of the facility header with a history per
// person in "PlansName.Ini".
#pragma once

#include <windows.h>

namespace projexa {

// Store kinds of the data dialog.
constexpr int kProjectStoreKind = 1;
constexpr int kFieldStoreKind = 2;

// Commands of the main dialog: 2015 the project store, 2027 the current field store.
INT_PTR ShowLetesitDataBox(HWND owner, int kind);
void ShowLetesitDataInfo(HWND dialog);
// 0 compressed and in place, 1 not (the old store stays open and unchanged).
int CompressLetesitData(HWND dialog);
// Level 2 of the project store widened to 255 elements and the store compressed in place: 0 done,
// 1 failed (the old store open as it was).
int RebuildProjectStoreHierarchy(HWND owner);

// The lost share of a store as the dialog shows it: "%4.2f (%%)" of lost * 100 / size, 0 when
// either is 0 or less.
double LostShare(long lost, long size);

// "PecsetDialogBox" of the main dialog (2051): non-zero after OK; State().personsChanged tells
// whether a person of the header changed.
INT_PTR RunPersonsDialog(HWND owner);

}  // namespace projexa

WIN32_API INT_PTR CALLBACK LetesitDataDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK PecsetPersonsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
