// The designation text of a terminal and its pictures: the name box "SorkapocsNevMegadBox" (the
// text with its attributes, offset and layer), the sign direction box "TerminalSignDirBox", the
// example picture both boxes and the modification dialog show, and the wire lines and link
// polylines collected around a terminal for it.
#pragma once

#include <windows.h>

#include "terminals/example_pictures.h"

namespace schemora {

constexpr int kCollectedLines = 4;

// The lines collected for the example: per cell (0 the edited cell, 1 its partner) the wire lines
// and the links.
struct TerminalExampleLines {
  CollectedLine wires[2][kCollectedLines];
  CollectedLine links[2][kCollectedLines];
  int wireCount[2] = {};
  int linkCount[2] = {};
  int reduced = 0;  // the sign direction box: no frame and axes
};
TerminalExampleLines& ExampleLines();

// 1 on OK (the state's text, attributes, offset and layer taken), 0 on Cancel.
int TerminalNameBox(HWND owner);
int TerminalSignDirBox(HWND owner);
INT_PTR CALLBACK TerminalNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TerminalSignDirDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The example of control 1616 (not re-entered while it paints) and its drawing callback.
void PaintTerminalExample(HWND dialog, int control);
void DrawTerminalExample();

// The jumpers and rails (CollectLinkLinesAtCell) or wire lines (CollectWireLinesAtCell) of the
// sheet whose ends (a rail: any point) lie closer to the cell's point than 1.25 times the marker
// size, stored relative to the reference cell's point until the count reaches the maximum.
void CollectLinkLinesAtCell(int column, int row, int referenceColumn, int referenceRow, int maximum, int* count,
                            CollectedLine* buffer);
void CollectWireLinesAtCell(int column, int row, int referenceColumn, int referenceRow, int maximum, int* count,
                            CollectedLine* buffer);

}  // namespace schemora
