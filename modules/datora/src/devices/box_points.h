// The box terminal points of a device type (segment 3 of the type, command 1663 of the device
// editor): "DobozFelepitBox" edits the module's working copy of the record (names unique within
// it, explanations "?" for none) and OK writes it after the structure check.
#pragma once

#include <functional>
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

// One cell of a painted box point row: its text, its background while the row is not selected,
// the red corner of a cell that differs from the record at opening, and the raised panel of the
// history columns in the selected row.
constexpr COLORREF kBoxCellPlain = RGB(255, 255, 255);
constexpr COLORREF kBoxCellAdded = RGB(220, 255, 220);
constexpr COLORREF kBoxCellChanged = RGB(255, 220, 220);
struct BoxPointCell {
  std::string text;
  COLORREF background = kBoxCellPlain;
  bool changedCorner = false;
  bool panel = false;
};
using BoxPointCellOf = std::function<BoxPointCell(int row, int column, bool selected)>;
// Paints a row of a box point list (control 1650) cell by cell: a selected row white on dark blue
// (RGB(0, 0, 127) for the current row, RGB(0, 0, 202) for the others), else each cell on its own
// background; a changed cell gets a small red corner. False for another control.
bool DrawBoxPointRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, int currentRow, const BoxPointCellOf& cellOf);
// A plain row of the order dialog's list, from its descriptor's texts.
bool DrawBoxPointRow(LPARAM drawItem, HWND list, ListControlDesc* desc);

// The editor's list ("BoxConnectDataList"), whose rows the template store dialog shows too.
ListControlDesc& BoxPointListDesc();
// The editor's cells: name, explanation and the two columns under the history buttons; a row
// added since opening is light green, a cell of an older row whose text changed light red with
// the red corner; the "new" row shows "<Új...>".
BoxPointCell BoxPointEditorCell(int row, int column, bool selected);

// The editor's layout in its client area: the name, explanation and history buttons in a row
// above the list, the list filling the rest, two rows of five buttons along the bottom sharing
// the width in fifths (1515, 1516, 2101, 1513, 1514; 2082, 32109, 32110, Cancel, OK).
struct BoxEditorPlace {
  int id;
  RECT rect;
};
std::vector<BoxEditorPlace> BoxEditorLayout(int width, int height, int fieldHeight, int buttonHeight,
                                            int historyButtonWidth);

// A dialog's place and size in a section of "ZarvoWin32\UserSettings\User.ini" ("Point.X",
// "Point.Y", "Size.X", "Size.Y"): read once per module run (a negative value is unset, -16384),
// put back when the dialog opens and written on closing where it changed.
class Placement {
 public:
  explicit Placement(const char* section);
  void Restore(HWND dialog);
  void Store(HWND dialog);

 private:
  const char* section_;
  bool read_ = false;
  int32_t values_[4];
};
// The editor's place and size are read again from User.ini at its next opening (a new module run).
void ForgetBoxEditorPlace();

// The command on the editor's current type: the record read, "DobozFelepitBox" run, written on OK.
void EditBoxTerminalPoints(HWND editor);

INT_PTR CALLBACK BoxTerminalPointsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BoxPointNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
