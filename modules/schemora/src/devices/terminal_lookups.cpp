// The terminal lookups at a cell (see terminal_lookups.h).
#include "devices/terminal_lookups.h"

#include <math.h>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/devices/device_records.h"
#include "grid/cell_pick.h"

namespace schemora {

namespace {

// Finds which terminal of the current device lies at a sheet cell. Box points must match exactly,
// after the cell's offset from the box origin is turned into page units; symbol terminals match
// within a small reach. Both box lookups share FindBoxTerminalAtOffsets and differ in the height
// they pass for the top edge. Part numbers are 1-based and checked by the public functions, while
// results are 0-based with -1 for no match.
constexpr int kCellUnits = 5;
constexpr int kMinBoxHeight = 15;
constexpr int kLeftSide = -1, kRightSide = 32000;
constexpr double kPointReach = 5.0 / 3.0;

int Clamped(int n, int most) { return n < 0 ? 0 : (n > most ? most : n); }

int BoxTerminalPointCount() { return Clamped(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS); }

// The point of the box whose offsets are those of the cell: on the left and right edges the row
// gives the height; on the top and bottom edges `topHeight` above the origin row, else 0.
int FindBoxTerminalAtOffsets(int box, int originColumn, int originRow, int column, int row, int topHeight) {
  // Relies on the callers having checked box, as 0 would index before the table.
  const int width = common::CurrentBoxes().boxes[box - 1].width;
  int y;
  // Rows grow downwards and heights upwards: on a side edge, origin row 20 and row 17 give a
  // height of 15.
  if (column == originColumn || column == originColumn + width / kCellUnits)
    y = (originRow - row) * kCellUnits;
  else
    y = row < originRow ? topHeight : 0;
  const int x = (column - originColumn) * kCellUnits;
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int count = BoxTerminalPointCount();
  for (int i = 0; i < count; ++i) {
    const DeviceTerminalPoint& p = points[i];
    if (p.ownerBox != box) continue;
    // The side is an edge mark or the x offset itself: in a box 40 wide, -1 gives 0, 32000 gives
    // 40 and 15 stays 15.
    const int px = p.side == kLeftSide ? 0 : (p.side == kRightSide ? width : p.side);
    if (px == x && p.position == y) return i;
  }
  return -1;
}

}  // namespace

int FindBoxTerminalAtCell(int box, int originColumn, int originRow, int column, int row) {
  if (box < 1 || box > DEVICE_BOX_PARTS) return -1;
  const DeviceBoxPart& part = common::CurrentBoxes().boxes[box - 1];
  const int height = part.height < kMinBoxHeight ? kMinBoxHeight : part.height;
  return FindBoxTerminalAtOffsets(box, originColumn, originRow, column, row, height);
}

int FindBoxTerminalUnderCursor(int originColumn, int originRow, int box) {
  if (box < 1 || box > DEVICE_BOX_PARTS) return -1;
  double x = 0, y = 0;
  int column = 0, row = 0;
  CursorPageCell(&x, &y, &column, &row);
  const int found = FindBoxTerminalAtOffsets(box, originColumn, originRow, column, row, 0);
  if (found >= 0) return found;
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int count = BoxTerminalPointCount();
  for (int i = 0; i < count; ++i)
    if (points[i].ownerBox == box) return i;
  return -1;
}

int FindPartTerminalAtCell(int part, int column1, int row1, int column2, int row2) {
  if (part < 1 || part > DEVICE_SYMBOL_PARTS) return -1;
  double x1, y1, x2, y2;
  PageGridCellToPoint(column1, row1, &x1, &y1);
  PageGridCellToPoint(column2, row2, &x2, &y2);
  const double dx = x2 - x1, dy = y2 - y1;
  const DevicePartRecord& record = common::CurrentParts().parts[part - 1];
  const int count = Clamped(record.terminalCount, DEVICE_PART_TERMINALS);
  for (int i = 0; i < count; ++i) {
    const DeviceTerminal& t = record.terminals[i];
    // The first terminal within reach wins: an offset of 10 matches a stored 11 but not 12.
    if (fabs(t.x - dx) < kPointReach && fabs(t.y - dy) < kPointReach) return i;
  }
  return -1;
}

}  // namespace schemora
