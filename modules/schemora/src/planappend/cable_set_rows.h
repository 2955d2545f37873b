// The rows of the three cable lists of plan append: the cable set list of the cable set dialog
// (list kind 0), its letter box's list (kind 1) and its number box's list (kind 2). Each row is the
// set list entry it shows, in the colours of its kind, with its cells, some in dark red where the
// copy changed them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/lists/list_control.h"

namespace schemora {

enum { kCableSetListKind = 0, kCableBreakListKind = 1, kCableNumberListKind = 2 };
constexpr COLORREF kCableSetDarkRed = RGB(192, 0, 0);

struct CableSetCell {
  std::string text;
  COLORREF colour;  // the row's text colour unless marked
};

struct CableSetRowLook {
  COLORREF background = 0;
  COLORREF text = 0;
  std::string wide;                 // a text over the whole row (no cells)
  std::vector<CableSetCell> cells;  // from column 0
};

// A break letter as the lists show it: the letter code of letter - 1, in capitals when the break
// mark is above 0; "-" for no letter (63), empty for 0.
std::string CableBreakLetterText(int letter, int mark);

// The row `index` of a list of kind `kind` with item data `data` (a set list position, -1 no
// cable, the placeholder 32000, in the number list kFreeNumberRows + number - 1; in the letter list
// the row is the letter and the data its holder).
CableSetRowLook CableSetRowLookOf(int kind, int index, LPARAM data, bool selected);

// WM_DRAWITEM of the three lists: items of the list named by `desc` only.
void DrawCableSetItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, int kind);

}  // namespace schemora
