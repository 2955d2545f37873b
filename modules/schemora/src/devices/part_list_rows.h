// What the device dialogs' part and terminal-point list rows show, worked out without a window:
// the value lines of a symbol part's row and the owner and sheet place of a terminal point.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"

#include "common/devices/device_records.h"

namespace schemora {

// How far the open list of the drop-downs over the part and terminal-point rows reaches below the
// cell (the function texts and the connection names, with their histories).
constexpr int kRowComboDropHeight = 350;

// The value column of a symbol part's row, line by line: the caption, the symbol's name, the
// connection count, the page ("Nincs" while not placed); for a placed part also the column and row
// texts with their millimetres and the turn. The page offset is added to the shown page.
std::vector<std::string> SymbolPartRowValues(const DevicePartRecord& part, const char* symbolName, int pageOffset);

// The module-wide values the part rows read: the selected connection of the selected row (-1 none)
// and the compare switch (the changed caption and connection names highlighted against the stored
// parts; set by the typeless-symbol dialog, cleared by the symbol function dialog).
struct SymbolPartRowState {
  int selectedConnection = -1;
  bool compare = false;
};
SymbolPartRowState& SymbolPartRows();

// The name of a circuit symbol as the rows show it (at most 35 characters): numbers up to 2048 from
// the circuit symbol store, higher ones from the certified store; empty when that store is not open.
std::string SymbolPartSymbolName(int symbolNumber);

// The row painter of the symbol part lists (one tall row per part of the working part list): the
// labels and values, the part's picture, one line per connection with its name and function text,
// the selected connection's band and its editor button. A part that is not placed is pictured (and
// left in the working list) with turn 0. Only the descriptor's list view is painted.
void DrawSymbolPartListItem(const DRAWITEMSTRUCT* item, HWND list, const ListControlDesc& desc);
// The connection line of a tall part row under the mouse cursor: lines of 14 pixels from the row's
// top, 0 above it or when the row cannot be measured (the caller clamps it to the part's lines).
int PartRowLineAtCursor(HWND list, int row);
// The host's sheet background, the colour the part pictures stand on (white without a host).
COLORREF HostSheetBackground();

// The sheet cell of a terminal point: its box part's origin cell moved by the point's offsets, a
// point on the left side counting as offset 0 and one on the right side as the box's width.
struct TerminalSheetPlace {
  int owner;  // the box part number shown, 1..DEVICE_BOX_PARTS
  int page;
  int column;
  int row;
};
// False for a point without box part. An owner number beyond the box parts reads box part 1.
bool TerminalPointSheetPlace(const DeviceBoxTable& table, const DeviceTerminalPoint& point, int pageOffset,
                             TerminalSheetPlace* place);

// The owner and place columns of a terminal point's row: "(%2i): " and the grid position text;
// both empty for a point without box part.
struct TerminalPlaceTexts {
  std::string owner;
  std::string place;
};
TerminalPlaceTexts TerminalPointPlaceTexts(const DeviceBoxTable& table, const DeviceTerminalPoint& point,
                                           int pageOffset);

// The row painter of the typeless box's terminal list: the working point's name and connection
// name (each highlighted with a red corner tick where it differs from the stored point), the
// editor's button over columns 2 and 3 in a selected row, the stored function text, the owner
// and the sheet place. `stored` is the device's stored box table, `work` the working points.
void DrawTypelessBoxTerminalItem(const DRAWITEMSTRUCT* item, const ListControlDesc& desc,
                                 const DeviceTerminalPoint* work, const DeviceBoxTable& stored, int pageOffset);

// The row painter of the device functions list: the row's subitem texts by their columns'
// alignment, with the function editor's button over the two columns before the last two in a
// selected row; a row whose stored point has no box part is pale green.
void DrawBoxFunctionListItem(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, const DeviceBoxTable& stored);

// The descriptor of a device dialog's seven-column part or point list: its section, first title
// string, control and designed widths, the first row current.
ListControlDesc SevenColumnListDesc(const char* section, int firstTitle, int control, const int32_t (&widths)[7]);

}  // namespace schemora
