// The owner-drawn part list 31102 of the device dialogs: one line per symbol part of the device
// (or of the selected sub-device in the sub-device dialogs), its colours and texts by the kind of
// dialog that shows it, and the marks of a part selection and a part replacement it reflects.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/devices/device_records.h"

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

// A placed part's sheet position as the grid and the list show it.
std::string SymbolPartPositionText(const DevicePartRecord& p);
// The mark of an unplaced part that can be chosen.
extern const char kSymbolPartChoosable[];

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
  bool subDeviceView = false;   // the list shows the selected sub-device's parts
  std::string caption, position, fieldAndPlace;
  COLORREF window = RGB(255, 255, 255), unplaced = RGB(255, 255, 255);
};
SymbolListLine PlanSymbolListLine(const SymbolListLineFacts& facts, int kind);

// WM_DRAWITEM of list 31102 (item data: the part index) for a dialog of the given kind.
void DrawDeviceSymbolListItem(const DRAWITEMSTRUCT* item, int kind);

}  // namespace schemora
