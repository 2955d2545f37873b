// The terminal modification "SorkapocsModositBox" (command 10109, and the wire and element
// tools): one connection point's kind, strip, number and priority, designation display and text,
// level, construction state, own text, two-cell form and link sides, applied to its cells on OK.
//
// The module-wide edit state: the chain part (links_box.h, TerminalEdit) and the fields here,
// each with the copy taken at opening so that only what changed is written.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

namespace schemora {

constexpr int kDesignationChars = 72;
constexpr int kDesignationBytes = 73;
constexpr int kTerminalTextGraphic = 32001;

// The fields compared against their start copies.
struct TerminalModifyFields {
  int type = 0;           // 0 junction, 1 screw point, 2..31 terminal of entry type - 2
  int entry = 0;          // type - 2, 0 below 2
  int stripIndex = 0;     // 0..61
  int number = 0;         // LOG_Leir bits 8-17
  int priority = 0;       // LOG_Leir bit 0
  int shown = 0;          // LOG_Leir bit 2
  int side = 0;           // 0 or 2 (LOG_Leir bit 24)
  int direction = 0;      // 0..3 (LOG_Leir bits 25-27)
  int level = 0;          // LOG_Halo bits 20-22
  int construction = 0;   // 0..4
  int railUnscrewed[2] = {};  // first side LOG_Kieg bit 6, second side LOG_Leir bit 28 (edited cell)
  char termText[5] = {};      // LOG_Term
  int termNumber = 0;         // the number override of LOG_Term (shown only)
  int paired = 0;
  int variant = 0;            // LOG_Wire bit 30
};

// One side's links as the dialog shows them.
struct TerminalSideLinks {
  int jumper = 0, rail = 0, railUnscrewed = 0;
  int onEditedCell = 0;  // the side's links are stored on the edited cell
};

struct TerminalModifyState {
  TerminalModifyFields now, start;
  int wasPaired = 0;
  int horizontal = 0;
  int placeIndex = 0;     // mounting place number - 1
  int noPanel = 0;        // the place gives no panel of its own
  int numberOffset = 0;   // displayed number = offset + number
  int fixed = 0;          // LOG_Leir bit 1
  TerminalSideLinks sides[2];
  int orientationApplies = 0;  // the entry has a usable two-cell symbol
  int stripChoice = 1;         // the strip combo may be used
  // The designation text record: text, offset from the cell's point, layer and attributes, and
  // the flag the name box sets when they changed.
  char text[kDesignationBytes] = {};
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData attributes{};
  int attributesChanged = 0;
  char startText[kDesignationBytes] = {};
};
TerminalModifyState& TerminalModify();
// The designation text of the terminal modified last (kept across calls).
char* LastDesignationText();

// 1 for a cell that is no connection point (after a beep) or after OK; 0 after Cancel. With the
// highlight flag the terminal is highlighted while the dialog is open.
int ModifyCellTerminal(int column, int row, int highlight);
INT_PTR CALLBACK TerminalModifyDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The edit state filled from the cell and its partner (the dialog's opening without the dialog).
void LoadTerminalModifyState(int column, int row);
// The OK check: -1 when the number is 1023 or more (question 119 asked: 1 keep editing, else the
// dialog ends as cancelled, answered in *keepOpen), 1 when the state is ready to apply.
int CheckTerminalModifyOk(HWND dialog, int* keepOpen);
// Writes the edit state into the cells: 1.
int ApplyTerminalModify();
// Cancel: the swap requests cleared, the reversed flag put back, the chain highlight removed.
void CancelTerminalModify();

}  // namespace schemora
