// The attribute rows of a page or field connection element in the element tool: its kind and
// target, its name, its own ID, the target's field, position and connection ID, and its two
// connection texts; and the target a connection cell keeps.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "pageconnect/connect_texts.h"
#include "records/style_records.h"

namespace schemora {

// What the rows read of the element, kept for the sub-dialogs of the text rows.
struct PageConnectLinesState {
  char texts[2][kConnectTextBytes] = {};  // the first and second connection text
  char name[kConnectNameBytes] = {};      // the connection name
  TextStyleData nameStyle{};
  double nameDx = 0, nameDy = 0;          // the name's offset from the cell point
};
PageConnectLinesState& PageConnectLines();

// Appends the element's rows (see the .cpp); nothing for a null list.
void FillPageConnectAttributes(HWND list, ListControlDesc& desc, int column, int row);

// The target a page connection cell keeps: field (8 bits, 0 none), page, column and row.
struct PageConnectTarget {
  int field = 0, page = 0, column = 0, row = 0;
};
PageConnectTarget ReadPageConnectTarget(int column, int row);

// The target of the page connection at the cell: 1 with the page (the plan's page offset added),
// column and row; 0 with zero outputs for a place-area cell or a cell without a target word.
int GetPageConnectJumpTarget(int column, int row, int* page, int* targetColumn, int* targetRow);

}  // namespace schemora
