// The terminal construction-state dialog "TerminalKoltsegKodDlgBox" (command 13765): the terminals
// of every strip of every numbered mounting place of the open field, narrowed to one place or one
// strip of it, with their current and new states; the apply rewrites the sheets' marks and the
// strips (terminal_state_marks.h).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "coststates/state_dialog_frame.h"
#include "coststates/terminal_state_marks.h"

namespace schemora {

// The rows behind the list: every position of every loaded strip in load order (numbered places by
// index, strips 0..61, positions in order) by its item id; the list shows those the filter takes.
struct TerminalCostRows {
  std::vector<uint32_t> ids;
  bool loaded = false;
  CostChangeCounters counters;
};
TerminalCostRows& TerminalCostDialogRows();
CostDialogWindow& TerminalCostWindow();

// The place of scopes 1 and 2, kept for the module's lifetime (0 while unset: the opening takes
// the module's current mounting place).
int& TerminalCostScopePlace();

// Loads every strip with terminals of every numbered place (its strip settings and wires read
// and its link flags recomputed first), the place's first loaded strip its current strip, and
// builds the rows. 0 done, 1 when the dialog must close.
int LoadTerminalCostData(HWND dialog);
// Whether the id names a loaded position: bit 0 set, a place index below 255, a strip index of
// at most 61 that is loaded, a terminal index below 1022 and below the strip's count.
bool TerminalItemIdValid(uint32_t id);
// The label of column 6: "-<strip name>:<number>" (the strip's first number + position + 1) or
// "-<strip name>:<own label>"; with more than one reference entry the level separator and the
// first letter advanced by each entry whose first page is set.
std::string TerminalCostLabel(int placeIndex, int strip, int terminal);
// The place list's count column: "(terminals/changed)", or "(terminals)" while none changed.
std::string TerminalPlaceCountText(int placeIndex);
// The strip list's third column: " (n <piece word>.)" for a loaded strip with real terminals.
std::string TerminalStripCountText(int placeIndex, int strip);

INT_PTR CALLBACK TerminalCostCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the field's connection unit (13) and then its wire unit (10); only with both open runs the
// dialog; closes 10 and then 13 on every way out.
void OpenTerminalCostCodeDialog();

}  // namespace schemora
