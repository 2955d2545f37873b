// The box terminal points of a device type (segment 3 of the type, command 1663 of the device
// editor): "DobozFelepitBox" edits the module's working copy of the record (names unique within
// it, explanations "?" for none) and OK writes it after the structure check.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"

struct ListControlDesc;
struct ListRowColours;

namespace datora {

constexpr int kBoxPointNameChars = 8;
constexpr int kBoxPointTextChars = 72;

struct BoxPointEditor {
  int current = -1;       // entry index, -1 for an empty list
  bool editable = false;
  bool opticalChanged = false;
  std::string previousName;   // of the entry whose name is being typed
  HWND list = nullptr;
};
BoxPointEditor& BoxPoints();
// The record as it was when the editor opened.
BoxConnectPointList& OriginalBoxPoints();

// ---- The rules without a window, on common::BoxConnectPoints() ----
// Rows of the list: the entries, and the "new" row while editable and below 510 entries.
int BoxPointRowCount();
// Index of another entry than `except` with the name, -1 when none.
int FindBoxPointName(const char* name, int except);
// A point at `at` (the end for -1): 133 when the record is full, 822 for a name another entry has,
// 210 for an empty name, else 0 (the point inserted and made current).
int InsertBoxPoint(int at, const char* name, const char* text);
// The entry's name and explanation: 822 when another entry has the name, 210 for an empty one.
int SetBoxPoint(int index, const char* name, const char* text);
// The entries of the rows removed (rows past the entries ignored); the current index stays or
// moves to the last entry.
void DeleteBoxPoints(std::vector<int> rows);
// The selected rows moved as a block before row `target`, in their order.
void MoveBoxPoints(std::vector<int> rows, int target);
// True when the count or any byte of the entries differs from the record at opening.
bool BoxPointsChanged();

// A row of the box point lists (the editor's and the optical dialog's, control 1650) painted from
// its descriptor's texts; false for another control.
bool DrawBoxPointRow(LPARAM drawItem, HWND list, ListControlDesc* desc);

// The colours of an editor row: white on dark blue when selected (darker for the current row),
// light green for a point added since the editor opened.
ListRowColours BoxPointRowColours(int row);

// The editor's place and size are read again from User.ini at its next opening (a new module run).
void ForgetBoxEditorPlace();

// The command on the editor's current type: the record read, "DobozFelepitBox" run, written on OK.
void EditBoxTerminalPoints(HWND editor);

INT_PTR CALLBACK BoxTerminalPointsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BoxPointNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
