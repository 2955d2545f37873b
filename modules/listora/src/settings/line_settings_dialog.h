// "ListaSorSet": the lines per page (10..256) and the form feed of one text list, edited on a
// working copy and stored in the list state on OK when a value differs.
#pragma once

#include <stddef.h>

#include <windows.h>

namespace listora {

constexpr int kLinesEdit = 1851;
constexpr int kLinesDown = 1852;
constexpr int kLinesUp = 1853;
constexpr int kFormFeedBox = 1854;

// The working copy while the dialog is open.
struct LineSettingsWork {
  int lines = 80;
  int formFeed = 1;
  POINT place = {0, 0};  // top left of the button that opened the dialog
  char unit[6] = "sor..";
};
LineSettingsWork& LineSettings();

}  // namespace listora

// Opens "ListaSorSet" at the top left of the dialog's button with the pair at the two offsets of the
// list state; on OK stores a changed pair and marks the state changed. 1 when it stored the pair.
int ListaSorSetDlg(HWND dialog, int buttonId, size_t linesOffset, size_t formFeedOffset);
INT_PTR CALLBACK ListaSorSetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
