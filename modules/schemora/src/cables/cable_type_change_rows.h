// What the rows of the cable type change list show, worked out without a window: the column
// texts, the row colours, the header rows and the context menu's states.
#pragma once

#include <string>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"
#include "common/lists/list_control.h"

namespace schemora {

// "AllCableData": 18 columns, titles from 20000 (column 17 "Ér"), columns 13 and 17 centred.
ListControlDesc& CableChangeListDesc();

bool CableChangeHeaderRow(int row);
// A header row's text: system string 253 with the field's name and its 1-based number.
std::string CableChangeHeaderText(int row);
std::string CableChangeColumnText(int row, int column);
// Bits 0, 1 and 3 of the cable's optical flags are all set.
bool CableChangeOpticalComplete(int row);

struct CableRowColours {
  COLORREF text;
  COLORREF back;
};
// The first rule that applies: placeholder (row -1), selected, focused, header, current cable,
// marked but not changeable, plain.
CableRowColours CableChangeRowColours(int row, bool selected, bool focused);

// The context menu: "mark all" while a row is unmarked, "mark" while a selected row is unmarked,
// "unmark" while a selected row is marked.
struct CableMenuStates {
  bool markAll;
  bool markSelected;
  bool unmarkSelected;
};
CableMenuStates CableChangeMenuStates(HWND list);

// The largest used-core count of the marked cables.
int MaxUsedCoresOfMarkedCables();
// " -" unless the type data is optical, else the fibre text.
std::string CableOpticalText(const CableTypeData& data);

void FillCableChangeList(HWND dialog);
void FillTargetCoreList(HWND dialog);

}  // namespace schemora
