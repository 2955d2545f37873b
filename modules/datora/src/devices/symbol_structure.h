// The symbol structure of a device type, window-free: the circuit (segment 4) and single-line
// (segment 5) lists of `DeviceConnectPointList`, the display name of an item, the default
// connection point names, the list operations of the structure editors (append, insert, replace,
// delete, move) and the paging rules of the 4 x 4 picture grid that shows a list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/masterdata/connect_points.h"

namespace datora {

constexpr int kStructureItemsMax = 248;
constexpr int kGridColumns = 4;
constexpr int kGridCells = 16;

// The number of connection points of a symbol (its frame's point count, 0 when it cannot be read).
using SymbolPointCount = std::function<int(int symbolNumber)>;

// The default name of point `point` (0-based) of item `item`: item x 10 + point + 1 for a symbol
// of at most 10 points, else item x 100 + point + 1.
std::string DefaultConnectPointName(int item, int point, int pointCount);

// The display name of an item rebuilt: its text and ":" when it has one, then the names of its
// first `pointCount` points joined by ",", at most 35 characters in all.
void BuildDeviceItemName(DeviceConnectPointList& list, int pointCount, int item);

// The circuit structure's operations (the single-line one names its items itself). Each returns
// the new current item; picks beyond the 248 items are dropped.
// Append: new items at the end with default names; current = the last one.
int AppendDeviceSymbols(DeviceConnectPointList& list, const std::vector<int>& picks, const SymbolPointCount& points);
// Insert before `current`: the picks in their order, the current index then designating the first
// of them; -1 without a current item.
int InsertDeviceSymbols(DeviceConnectPointList& list, int current, const std::vector<int>& picks,
                        const SymbolPointCount& points);
// Replace the symbol of `current`: the kept points keep their names, new points get defaults,
// slots beyond the new count are cleared; the text and the optical part stay. False when refused.
bool ReplaceDeviceSymbol(DeviceConnectPointList& list, int current, int symbol, const SymbolPointCount& points);
// Delete `current`: the new current (the same index while inside the list, else the last; -1
// for an empty list).
int DeleteDeviceItem(DeviceConnectPointList& list, int current);
// Move the item at `from` to `to` (0-based), the items between shifted by one.
bool MoveDeviceItem(DeviceConnectPointList& list, int from, int to);

// The single-line structure's items: appended (or the current one's symbol replaced) with no
// point names, the display name the symbol's name and " - (%2i)" with the 1-based position.
int AppendSingleLineSymbols(DeviceConnectPointList& list, const std::vector<int>& picks,
                            const std::function<std::string(int symbolNumber)>& nameOf);
bool ReplaceSingleLineSymbol(DeviceConnectPointList& list, int current, int symbol,
                             const std::function<std::string(int symbolNumber)>& nameOf);

// ---- The picture grid's paging ----
// The first item of the page that shows `current`: a multiple of 4, moved on by rows until the
// page holds the current item or reaches the end of the list.
int DeviceGridFirstItem(int count, int current);
// The scroll range's top (4 x rows - 1, rows = count / 4 rounded up), -1 for an empty list.
int DeviceGridScrollMax(int count);
// The first item after a scroll code (0 line up, 1 line down, 2 page up, 3 page down, 4 and 5 the
// thumb at `thumb`); *beep set when a line or page move is not possible. Other codes: unchanged.
int DeviceGridScrollTarget(int code, int first, int count, int thumb, bool* beep);
// The scroll bar's position for a page.
int DeviceGridScrollPos(int first, int count);

// The state kept while a grid dialog runs.
struct DeviceGridState {
  DeviceConnectPointList* list = nullptr;
  int current = -1;
  int first = 0;
  int pageEnd = 0;
  int cellSymbol[kGridCells] = {};
  COLORREF cellColour[kGridCells] = {};
  bool cellDrawn[kGridCells] = {};
  int pressedCell = -1;
  bool pressCurrentNext = false;
  int hoverCell = -1;
  COLORREF itemColour[kStructureItemsMax] = {};
};
DeviceGridState& DeviceGrid();
// The grid set on `current` (clamped to the list): its page and the cells' symbols and colours.
void InitDeviceGridState(DeviceGridState& grid, int current);
// The item colours: the host's symbol list colour for local symbols, 0xC2FFE0 for certified ones.
void SetDeviceItemColours(DeviceGridState& grid, COLORREF localColour);

}  // namespace datora
