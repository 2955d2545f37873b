// The symbol parts of a device in the new-device dialog's picture grid and in the owner-drawn part
// list 31102 the device dialogs share: the grid's captions and colours, the mark of a part chosen
// for a placement of several parts, and the drawing of one list line (its colours and texts).
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/devices/device_records.h"
#include "devices/device_symbol_grid.h"

namespace schemora {

// The device dialogs that draw list 31102 with DrawDeviceSymbolListItem.
enum SymbolListKind {
  kListNewDevice = 0,
  kListSearchParts = 1,
  kListDeviceEntry = 2,
  kListDeviceModify = 3,
  kListReplacement = 4,
  kListAppend = 5,
};


// The part list's window state besides the grid's: the replaced part and, per part, how its symbol
// compares with the replaced one (1 same symbol, 2 same frame, 4 same layout, 255 other).
struct SymbolPartListMarks {
  int replacedPart = -1;
  uint8_t compatibility[DEVICE_SYMBOL_PARTS] = {};
  int selectionOrder[DEVICE_SYMBOL_PARTS] = {};  // 1-based place in the part selection, 0 none
};
SymbolPartListMarks& PartListMarks();

// The host's colour for unplaced elements (white without a host).
COLORREF HostUnplacedColour();

// A part's grid caption: the sub-device prefix and separator when it has one, then its name.
std::string SymbolPartCaption(int part);

// The grid's entry list from the current device's symbol parts: codes, captions (placed parts
// with their position, with the mark unplaced parts with a symbol marked choosable) and colours
// (the plain colour placed, the host's unplaced colour unplaced, 2 without a symbol); the count.
int FillSymbolPartEntries(bool markChoosable);

// Captions, codes and colours of every symbol part of the current device into the grid's entry
// list, each placed part with its position, each unplaced one with a symbol marked choosable.
// The highlight code becomes selected + 2 (a typed device or a part with a symbol), 1 for a
// typeless part without symbol (which then shows as entry 1), -1 for an invalid index; returned.
int BuildNewDeviceGridCaptions(int selected);

// The grid cell of the control marked as chosen for a placement of several parts (nothing for an
// empty cell): its picture shifted and a red bevelled frame drawn inside it.
void MarkSelectedGridCell(HWND dialog, int controlId, int cell);

// What one list line shows: its colours and its texts at their x offsets from the line's left.
struct SymbolListLinePiece {
  int x = 0;
  std::string text;
};
struct SymbolListLine {
  COLORREF back = 0, text = 0;
  SymbolListLinePiece pieces[8];
  int pieceCount = 0;
};
// The facts of a line that decide how it looks.
struct SymbolListLineFacts {
  bool entry = false;           // the line shows a part
  bool selected = false;        // the list's selected line
  bool focusOrDisabled = false;
  bool placed = false;
  bool hasSymbol = false;
  bool currentSymbol = false;   // the part's symbol is the dialog's current symbol
  bool chosen = false;          // the part is the one chosen to place
  int selectionOrder = 0;       // place in the part selection, 0 none
  bool replaced = false;        // the part being replaced
  int compatibility = 255;      // 1 same symbol, 2 same frame, 4 same layout, 255 other
  bool deviceHasParts = false;
  std::string caption, position, fieldAndPlace;
  COLORREF window = RGB(255, 255, 255), unplaced = RGB(255, 255, 255);
};
SymbolListLine PlanSymbolListLine(const SymbolListLineFacts& facts, int kind);

// WM_SETCURSOR of the new-device dialog: over a filled cell its part's caption in 31101, over an
// empty cell or outside the grid the multi-selection hint; each only when it is not shown yet.
void ShowSymbolPartGridHoverText(HWND window, HWND dialog);
// The entry code whose caption 31101 shows (-1 the hint, -2 nothing yet), reset when a dialog opens.
int& ShownHoverCode();

// WM_DRAWITEM of list 31102 (item data: the part index) for a dialog of the given kind.
void DrawDeviceSymbolListItem(const DRAWITEMSTRUCT* item, int kind);

}  // namespace schemora
