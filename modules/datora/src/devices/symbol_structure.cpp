/*
 * Applies the structure editor's changes to the list of symbol items and computes the paging of
 * the grid that shows them. The list operations keep the used items contiguous from index 0 with
 * list.count in step, and those that add, replace or delete symbols leave the remaining slots and
 * names consistent. Symbols with connection points get names built from those points, single-line
 * symbols a name built from their position. The grid functions derive the first visible item and
 * the scroll position from the item count, and InitDeviceGridState fills the visible cells from
 * the list and from the colours that SetDeviceItemColours assigned.
 */
#include "devices/symbol_structure.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "common/base/small_routines.h"

namespace datora {

namespace {

// A COLORREF holds blue, green and red from the high byte down, so this is RGB(224, 255, 194), a
// light green.
constexpr COLORREF kCertifiedItemColour = 0xC2FFE0;

int Count(const DeviceConnectPointList& list) {
  return std::max(0, std::min<int>(list.count, kStructureItemsMax));
}

// An empty callback counts as no points, and the answer is held to 0..16, the size of an item's
// point array.
int PointsOf(const SymbolPointCount& points, int symbol) {
  const int n = points ? points(symbol) : 0;
  return std::max(0, std::min(n, 16));
}

void SetPointName(DeviceConnectPoint& item, int point, const std::string& name) {
  // Zeroing first removes the tail of a longer old name; copying at most one byte less than the
  // field keeps the terminator.
  memset(item.points[point].name, 0, sizeof item.points[point].name);
  memcpy(item.points[point].name, name.data(), std::min(name.size(), sizeof item.points[point].name - 1));
}

// A fresh item at `index`: the symbol, its point count, default names, no text, no optical part.
void FillNewItem(DeviceConnectPointList& list, int index, int symbol, const SymbolPointCount& points) {
  DeviceConnectPoint& item = list.items[index];
  memset(&item, 0, sizeof item);
  item.symbol_number = static_cast<int16_t>(symbol);
  const int n = PointsOf(points, symbol);
  item.pointCount = static_cast<int16_t>(n);
  for (int j = 0; j < n; ++j) SetPointName(item, j, DefaultConnectPointName(index, j, n));
  // Has to come last, as it joins the point names set just before. The text was zeroed above, so a
  // new item's name consists of point names only.
  BuildDeviceItemName(list, n, index);
}

void SetSingleLineName(DeviceConnectPoint& item, int index, int symbol,
                       const std::function<std::string(int)>& nameOf) {
  // The position is counted from 1 and padded to two places: a symbol named "Lamp" at index 4
  // becomes "Lamp - ( 5)". It is written once and does not follow the item when others are
  // inserted or moved.
  char position[24];
  snprintf(position, sizeof position, " - (%2i)", index + 1);
  const std::string name = (nameOf ? nameOf(symbol) : std::string()) + position;
  memset(item.name, 0, sizeof item.name);
  memcpy(item.name, name.data(), std::min(name.size(), sizeof item.name - 1));
}

}  // namespace

std::string DefaultConnectPointName(int item, int point, int pointCount) {
  // Items with up to ten points take a block of ten numbers, larger ones a block of a hundred.
  // Item 2 with 4 points starts at 2 * 10 + 0 + 1 = 21; with 12 points it starts at 201 and ends
  // at 212.
  return std::to_string(item * (pointCount <= 10 ? 10 : 100) + point + 1);
}

// Joins the item's text and its point names: the text "K1" with points 11 and 12 gives "K1:11,12",
// and without a text the colon is left out too. The result is cut at 35 characters, possibly in
// the middle of a point name.
void BuildDeviceItemName(DeviceConnectPointList& list, int pointCount, int item) {
  if (item < 0 || item >= 250) return;
  DeviceConnectPoint& it = list.items[item];
  std::string name(it.text, strnlen(it.text, sizeof it.text - 1));
  if (!name.empty()) name += ":";
  const int n = std::max(0, std::min(pointCount, 16));
  for (int j = 0; j < n && name.size() < 35; ++j) {
    if (j > 0) name += ",";
    name.append(it.points[j].name, strnlen(it.points[j].name, 8));
  }
  if (name.size() > 35) name.resize(35);
  memset(it.name, 0, sizeof it.name);
  memcpy(it.name, name.data(), name.size());
}

int AppendDeviceSymbols(DeviceConnectPointList& list, const std::vector<int>& picks, const SymbolPointCount& points) {
  int count = Count(list);
  for (int symbol : picks) {
    if (count >= kStructureItemsMax) break;
    FillNewItem(list, count, symbol, points);
    list.count = static_cast<int16_t>(++count);
  }
  // The index of the last item, meant as the new current one; it is -1 for a list that is still
  // empty. Picks that no longer fit into a full list are dropped.
  return count - 1;
}

// Inserts the picks in their order before the current item: A B C with current 1 and picks X Y
// becomes A X Y B C. The returned index is unchanged and now denotes X. Items that are shifted up
// keep the names they had.
int InsertDeviceSymbols(DeviceConnectPointList& list, int current, const std::vector<int>& picks,
                        const SymbolPointCount& points) {
  int count = Count(list);
  if (current < 0 || current >= count) return -1;
  int at = current;
  for (int symbol : picks) {
    if (count >= kStructureItemsMax) break;
    // The limit check above guarantees one free slot behind the last item, which this shift needs.
    memmove(&list.items[at + 1], &list.items[at], sizeof(DeviceConnectPoint) * static_cast<size_t>(count - at));
    FillNewItem(list, at, symbol, points);
    list.count = static_cast<int16_t>(++count);
    ++at;
  }
  return current;
}

bool ReplaceDeviceSymbol(DeviceConnectPointList& list, int current, int symbol, const SymbolPointCount& points) {
  if (current < 0 || current >= Count(list) || symbol < 1) return false;
  DeviceConnectPoint& item = list.items[current];
  const int old = std::max(0, std::min<int>(item.pointCount, 16));
  const int n = PointsOf(points, symbol);
  item.symbol_number = static_cast<int16_t>(symbol);
  // Points both symbols have keep their names, so names entered by the user survive the
  // replacement. Going from 2 to 4 points on item 0 only adds the names 3 and 4; going the other
  // way the surplus points are zeroed below.
  for (int j = old; j < n; ++j) SetPointName(item, j, DefaultConnectPointName(current, j, n));
  for (int j = n; j < 16; ++j) memset(&item.points[j], 0, sizeof item.points[j]);
  item.pointCount = static_cast<int16_t>(n);
  BuildDeviceItemName(list, n, current);
  return true;
}

int DeleteDeviceItem(DeviceConnectPointList& list, int current) {
  int count = Count(list);
  // Nothing is deleted for an index outside the list, but the result is still a usable current
  // index: the nearest item, or -1 when the list is empty.
  if (current < 0 || current >= count) return count > 0 ? std::min(std::max(current, 0), count - 1) : -1;
  memmove(&list.items[current], &list.items[current + 1],
          sizeof(DeviceConnectPoint) * static_cast<size_t>(count - current - 1));
  // The last slot still holds a copy of the item that moved down, so it is cleared.
  memset(&list.items[count - 1], 0, sizeof(DeviceConnectPoint));
  list.count = static_cast<int16_t>(--count);
  if (count == 0) return -1;
  // The item that moved into the gap becomes current; after deleting the last of three items
  // (index 2) it is index 1.
  return current < count ? current : count - 1;
}

bool MoveDeviceItem(DeviceConnectPointList& list, int from, int to) {
  const int count = Count(list);
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  if (from == to) return true;
  DeviceConnectPoint scratch;
  // The routine is given positions counted from 1, hence the + 1, and a buffer for one record.
  MoveRecordInArray(list.items, sizeof(DeviceConnectPoint), from + 1, to + 1, &scratch);
  return true;
}

int AppendSingleLineSymbols(DeviceConnectPointList& list, const std::vector<int>& picks,
                            const std::function<std::string(int)>& nameOf) {
  int count = Count(list);
  for (int symbol : picks) {
    if (count >= kStructureItemsMax) break;
    DeviceConnectPoint& item = list.items[count];
    memset(&item, 0, sizeof item);
    item.symbol_number = static_cast<int16_t>(symbol);
    SetSingleLineName(item, count, symbol, nameOf);
    list.count = static_cast<int16_t>(++count);
  }
  return count - 1;
}

bool ReplaceSingleLineSymbol(DeviceConnectPointList& list, int current, int symbol,
                             const std::function<std::string(int)>& nameOf) {
  if (current < 0 || current >= Count(list) || symbol < 1) return false;
  DeviceConnectPoint& item = list.items[current];
  item.symbol_number = static_cast<int16_t>(symbol);
  // Point names and marks of the replaced symbol are dropped; the fibre, the connector and the
  // text of the item stay.
  memset(item.points, 0, sizeof item.points);
  memset(item.optical.marks, 0, sizeof item.optical.marks);
  SetSingleLineName(item, current, symbol, nameOf);
  return true;
}

// ---- Grid ----

int DeviceGridFirstItem(int count, int current) {
  // Pages down row by row from the top until the current item is visible, or until the page
  // already reaches the end of the list, so the result is always the start of a row.
  if (current < 0) return 0;
  int first = 0;
  while (!(current >= first && current < first + kGridCells) && first + kGridCells < count) first += kGridColumns;
  return first;
}

int DeviceGridScrollMax(int count) {
  const int rows = (std::max(count, 0) + kGridColumns - 1) / kGridColumns;
  // The index of the last cell of the last row, even if that row is only partly filled; -1 for an
  // empty list.
  return kGridColumns * rows - 1;
}

// The codes are those of the Windows scroll messages, 4 and 5 being the thumb released and
// dragged. The result is the new first item, equal to first when nothing moves; a refused step is
// reported through beep, which may be null.
int DeviceGridScrollTarget(int code, int first, int count, int thumb, bool* beep) {
  bool refused = false;
  int next = first;
  switch (code) {
    case 0:  // line up
      if (first > 0) next = std::max(0, first - kGridColumns);
      else refused = true;
      break;
    case 1:  // line down
      if (first + kGridCells < count) next = first + kGridColumns;
      else refused = true;
      break;
    case 2:  // page up: up to four rows back
      if (first > 0) next = std::max(0, first - kGridCells);
      else refused = true;
      break;
    case 3:  // page down: row by row until the page reaches the end, at most four rows
      if (first + kGridCells < count) {
        for (int row = 0; row < 4 && next + kGridCells < count; ++row) next += kGridColumns;
      } else {
        refused = true;
      }
      break;
    case 4:
    case 5: {
      // Rounded down to the start of a row, so the grid never begins in the middle of one.
      const int to = std::max(0, thumb) / kGridColumns * kGridColumns;
      if (to - first >= kGridColumns || first - to >= kGridColumns) next = to;
      break;
    }
    default:
      break;
  }
  if (beep) *beep = refused;
  return next;
}

int DeviceGridScrollPos(int first, int count) {
  if (first <= 0) return 0;
  // On the last page the maximum is reported instead of the first item, so that the thumb reaches
  // the end of the bar.
  if (first + 12 >= count) return DeviceGridScrollMax(count);
  return first;
}

// The one grid state of the module, created at the first call and kept until the module is
// unloaded.
DeviceGridState& DeviceGrid() {
  static DeviceGridState grid;
  return grid;
}

void InitDeviceGridState(DeviceGridState& grid, int current) {
  const int count = grid.list ? Count(*grid.list) : 0;
  grid.current = current;
  grid.pressedCell = -1;
  grid.hoverCell = -1;
  grid.pressCurrentNext = true;
  for (int k = 0; k < kGridCells; ++k) {
    grid.cellSymbol[k] = -1;
    grid.cellColour[k] = 2;
    grid.cellDrawn[k] = false;
  }
  grid.first = DeviceGridFirstItem(count, current);
  // All cells were emptied above, so those past the last item stay empty. The colours are copied
  // from itemColour, so SetDeviceItemColours has to run first for them to match the list. A null
  // list gives the count 0 and is never dereferenced here.
  for (int k = 0; k < kGridCells && grid.first + k < count; ++k) {
    grid.cellSymbol[k] = grid.list->items[grid.first + k].symbol_number;
    grid.cellColour[k] = grid.itemColour[grid.first + k];
  }
  grid.pageEnd = std::min(grid.first + kGridCells, count);
}

void SetDeviceItemColours(DeviceGridState& grid, COLORREF localColour) {
  const int count = grid.list ? Count(*grid.list) : 0;
  for (int i = 0; i < count; ++i) {
    const int symbol = grid.list->items[i].symbol_number;
    // Symbols 1 to 2048 take the colour passed in, 2049 to 4096 the fixed green. An item with a
    // number outside both ranges keeps the colour its slot had before.
    if (symbol >= 1 && symbol <= 2048) grid.itemColour[i] = localColour;
    else if (symbol > 2048 && symbol <= 4096) grid.itemColour[i] = kCertifiedItemColour;
  }
}

}  // namespace datora
