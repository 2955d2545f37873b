// Link deletion: the terminal links box "TerminalAddDeleteBox", the links of a picked terminal or
// the link polyline under a picked point deleted (command 10120), and the link chains of an
// edited terminal, whose sides are swapped when the terminal is reversed.
#pragma once

#include <windows.h>

namespace schemora {

// The links box over the link removal state (terminal_links.h): 1 OK, 0 Cancel.
int TerminalLinksBox(HWND owner);
INT_PTR CALLBACK TerminalLinksDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void FillTerminalLinksDlg(HWND dialog);

// Command 10120 and its step.
void StartLinkDeleteCommand();
void LinkDeleteStep();
// Deletes the one link of a terminal (after question 365), or opens the links box for several.
void DeleteLinksOfTerminal(int column, int row);
// 1 when a jumper or rail polyline lies at the point (deleted after question 365 or kept), 0 when
// there is none.
int DeleteLinkAtPoint(double x, double y);

// The edit state of the terminal modification as the link chains read it: the edited cell and its
// partner, whether it is paired and which cell is its first, the reversed flag at the start and
// now, its connection-point type, and per chain kind (0 jumpers, 1 rails) present, swap requested
// and shown highlighted.
struct TerminalEditState {
  int column = 0, row = 0;
  int partnerColumn = 0, partnerRow = 0;
  int paired = 0;
  int firstColumn = 0, firstRow = 0;
  int reversedAtStart = 0, reversed = 0;
  int type = 0;
  int chainPresent[2] = {};
  int swapRequested[2] = {};
  int chainShown[2] = {};
};
TerminalEditState& TerminalEdit();

// The chain mark table: one byte per cell; bit 0 jumper chain member, 1 rail chain member, 2 erase
// before the change, 3 draw after it, 4 flip the reversed bit.
struct LinkChainMarks {
  unsigned char cells[50][80];
};
// Highlights (apply 0) or swaps the sides of (apply 1) the chains of the edited terminal.
void MarkLinkChains(int apply);
void FollowJumperChain(int number, LinkChainMarks* marks, int apply, int side);
void FollowRailChain(int number, LinkChainMarks* marks, int apply, int side);
void ApplyLinkSideSwap(LinkChainMarks* marks);

}  // namespace schemora
