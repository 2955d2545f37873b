// Elements written into the logical grid and the checks before a placement.
#include "cells/symbol_cell_marks.h"

#include <math.h>

#include "common/devices/device_model.h"
#include "common/devices/device_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/symbol_cell_words.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_steps.h"

namespace schemora {

using namespace sheet;
using namespace cellwords;

namespace {

constexpr double kConnectTolerance = 0.1;
constexpr double kSheetRight = 400.0;
constexpr double kSheetTop = 245.0;

// Limits a count taken from the frame record to the array size, so the loops over connectPoints
// stay in bounds.
int ConnectPointCount(const SymbolFrameRecord& frame) {
  const int n = frame.connectPointCount;
  return n < 0 ? 0 : (n > FRAME_CONNECT_POINTS ? FRAME_CONNECT_POINTS : n);
}

bool Near(double a, double b) { return fabs(a - b) <= kConnectTolerance; }

// The box part's terminal points: the owner numbers parts from 1 (part 0 is the first part).
int BoxOwnerOf(int part) { return part == 0 ? 1 : part; }

// A terminal point's position relative to a corner: -1 is the corner's x, 32000 the box part's
// width from it.
double BoxPointX(const DeviceTerminalPoint& p, const DeviceBoxPart& box, double cornerX) {
  if (p.side == -1) return cornerX;
  // Example: with the corner at 100 and a box 40 wide, side 32000 gives 140, while an ordinary
  // side of 12 gives 112.
  if (p.side == 32000) return cornerX + box.width;
  return cornerX + p.side;
}

// Out-of-range owners are pulled to the nearest box: 0 or less gives the first, too large a number
// the last.
const DeviceBoxPart& BoxPartOf(int owner) {
  const int index = owner - 1 < 0 ? 0 : (owner - 1 >= DEVICE_BOX_PARTS ? DEVICE_BOX_PARTS - 1 : owner - 1);
  return common::CurrentBoxes().boxes[index];
}

int TerminalPointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : (n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n);
}

}  // namespace

// A cell off the grid is ignored, so callers may walk rectangles that reach past it.
void MarkSymbolCell(int device, int part, int origin, int edge, int box, int rotation, int column, int row) {
  if (!OnGrid(column, row)) return;
  uint32_t halo = kHaloElement | (static_cast<uint32_t>(rotation & 3) << 18);
  if (origin) halo |= kHaloOrigin;
  SetCellBits(Plane::Halo, column, row, kHaloElement | kHaloElementBits, halo);
  // Device takes 12 bits and part 8, so device 5, part 2 gives 5 << 9 | 2 << 1 = 2564. Values
  // above 4095 or 255 lose their upper bits.
  uint32_t leir = ((static_cast<uint32_t>(device) & 0xFFF) << 9) | ((static_cast<uint32_t>(part) & 0xFF) << 1);
  if (box) leir |= kLeirBox;
  if (edge) leir |= kLeirEdge;
  // The whole word is replaced, so flags left by an earlier element vanish; the halo word above
  // keeps the bits outside its mask.
  SetCellWord(Plane::Leir, column, row, leir);
}

void SetConnectPointFlag(int column, int row) { SetCellBits(Plane::Halo, column, row, kHaloConnectPoint, kHaloConnectPoint); }

int MarkSymbolCells(int device, int part, int rotation, int column, int row, int clear) {
  if (!OnGrid(column, row)) return 0;
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  double x, y;
  CellToPoint(column, row, &x, &y);
  const SheetRect rect = FrameRect(frame, rotation, x, y);
  // The wires inside the rectangle go first; those that reach its border from outside stay, so a
  // wire ending at a connection point of the symbol keeps its end there.
  if (clear) EraseWiresInRect(rect.xl, rect.yl, rect.xr, rect.yu);
  // The callback answers false to keep the walk going; the cell that equals the placing cell
  // becomes the element's origin, which SetSymbolCellsDevice later requires.
  WalkRect(rect, [&](double px, double py, bool border) {
    int c, r;
    PointToCell(px, py, &c, &r);
    MarkSymbolCell(device, part, c == column && r == row, border, 0, rotation, c, r);
    return false;
  });
  const int v = rotation & 3;
  const int n = ConnectPointCount(frame);
  for (int i = 0; i < n; ++i) {
    int c, r;
    // The frame stores a position for each of the four rotations, so the point is looked up, not
    // turned: rotation 5 uses entry 5 & 3 = 1.
    PointToCell(x + frame.connectPoints[i].position[v][0], y + frame.connectPoints[i].position[v][1], &c, &r);
    SetConnectPointFlag(c, r);
  }
  if (clear) DeleteWireLinesInArea(rect.xl, rect.yl, rect.xr, rect.yu);
  return n;
}

void MarkBoxDeviceCells(int device, int part, int column, int row, double x1, double y1, double x2, double y2) {
  const SheetRect rc = Ordered(x1, y1, x2, y2);
  WalkRect(rc, [&](double px, double py, bool border) {
    int c, r;
    PointToCell(px, py, &c, &r);
    MarkSymbolCell(device, part, c == column && r == row, border, 1, 0, c, r);
    return false;
  });
  const int owner = BoxOwnerOf(part);
  const DeviceBoxPart& box = BoxPartOf(owner);
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int n = TerminalPointCount();
  for (int i = 0; i < n; ++i) {
    // The point table is shared by the boxes of the device, so points of other parts are passed
    // over.
    if (points[i].ownerBox != owner) continue;
    const double px = BoxPointX(points[i], box, rc.xl);
    // Points beyond the drawn width are not marked: for a rectangle from 100 to 140, a point at
    // 140.05 is within the tolerance and one at 145 is skipped.
    if (px < rc.xl - kConnectTolerance || px > rc.xr + kConnectTolerance) continue;
    int c, r;
    PointToCell(px, rc.yl + points[i].position, &c, &r);
    SetConnectPointFlag(c, r);
  }
}

int SetSymbolCellsDevice(int column, int row, int oldDevice, int oldPart, int newDevice, int newPart, int box) {
  int left, bottom, right, top;
  // All checks come before the first write, so an answer of 1 leaves the grid untouched.
  if (!OnGrid(column, row) || !IsOrigin(column, row) || DeviceOf(column, row) != oldDevice ||
      PartOf(column, row) != oldPart)
    return 1;
  if (GetSymbolCellExtent(oldDevice, oldPart, column, row, &left, &bottom, &right, &top)) return 1;
  // Taken before the loop, because the loop rewrites the box flag of the origin cell as well.
  const bool oldBox = BoxOf(column, row);
  const uint32_t keep = ~(kLeirDeviceMask | kLeirPartMask | kLeirBox);
  const uint32_t value = ((static_cast<uint32_t>(newDevice) & 0xFFF) << 9) |
                         ((static_cast<uint32_t>(newPart) & 0xFF) << 1) | (box ? kLeirBox : 0u);
  // Rows grow downwards, so top is the smaller number. SameElement passes over cells within the
  // extent that belong to another element.
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      if (SameElement(c, r, oldDevice, oldPart, oldBox))
        SetCellWord(Plane::Leir, c, r, (CellWord(Plane::Leir, c, r) & keep) | value);
  return 0;
}

// Writes to whatever lies in the rectangle, without asking which element owns a cell; the box and
// edge flags stay as they are. Cells off the grid are skipped.
int SetRectCellsDevice(int device, int part, int left, int bottom, int right, int top) {
  const uint32_t value = ((static_cast<uint32_t>(device) & 0xFFF) << 9) | ((static_cast<uint32_t>(part) & 0xFF) << 1);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      if (OnGrid(c, r)) SetCellBits(Plane::Leir, c, r, kLeirDeviceMask | kLeirPartMask, value);
  return 0;
}

void ClearSymbolCells(int left, int bottom, int right, int top) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      if (!OnGrid(c, r)) continue;
      SetCellBits(Plane::Halo, c, r, kHaloElement | kHaloElementBits, 0);
      SetCellWord(Plane::Leir, c, r, 0);
    }
}

// Tests from the coarse to the fine: sheet limits, then free cells, then wires at the border. The
// first refusal shows its message and ends the check, so the user sees one message.
int CheckSymbolPlacementFree(int rotation, int column, int row) {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  double x, y;
  CellToPoint(column, row, &x, &y);
  const int v = rotation & 3;
  const double x1 = x + frame.frame.left[v], y1 = y + frame.frame.lower[v];
  const double x2 = x + frame.frame.right[v], y2 = y + frame.frame.upper[v];
  // The limits themselves are allowed: a right edge at exactly 400 passes, 400.5 is refused.
  if (x1 < 0 || x2 > kSheetRight || y1 < 0 || y2 > kSheetTop) {
    ShowGridPlacementMessage(kMsgOutsideSheet);
    return 1;
  }
  if (CheckBoxAreaFree(x1, y1, x2, y2)) return 1;
  if (CheckSymbolBorderWires(-1, rotation, x, y, x1, y1, x2, y2)) return 1;
  SetGridMessageOwner(nullptr);
  return 0;
}

int CheckBoxAreaFree(double x1, double y1, double x2, double y2) {
  const SheetRect rc = Ordered(x1, y1, x2, y2);
  int c0, r0;
  PointToCell(rc.xl, rc.yl, &c0, &r0);
  // The lower left cell sets the place that the other cells must share.
  const int place = GetCellPlaceNumber(CellIndex(0, r0), c0, nullptr, nullptr);
  int message = 0;
  WalkRect(rc, [&](double px, double py, bool) {
    int c, r, border = 0;
    PointToCell(px, py, &c, &r);
    // A cell is judged in this order: foreign place, place border, then taken. Answering true
    // stops the walk at the first offending cell, so message keeps its reason.
    if (GetCellPlaceNumber(CellIndex(0, r), c, &border, nullptr) != place)
      message = kMsgSeveralPlaces;
    else if (border)
      message = kMsgPlaceBorder;
    else if (CellWord(Plane::Halo, c, r) & (kHaloElement | kHaloConnectPoint))
      message = kMsgCellsTaken;
    return message != 0;
  });
  if (!message) return 0;
  ShowGridPlacementMessage(message);
  return 1;
}

int CheckSymbolBorderWires(int element, int rotation, double placeX, double placeY, double x1, double y1, double x2,
                           double y2) {
  const SheetRect rc = Ordered(x1, y1, x2, y2);
  const int nx = Steps(rc.xl, rc.xr), ny = Steps(rc.yl, rc.yu);
  // One border point: a wire entering across it (not along it) must meet a connection point.
  auto check = [&](double px, double py, int along) -> int {
    int c, r;
    PointToCell(px, py, &c, &r);
    const int d = GetCellFirstWireDirection(c, r);
    // The sign of a direction does not matter along the border: on the bottom edge a wire to the
    // right or left passes, while a vertical one needs a connection point at this spot.
    if (d != 0 && d != along && d != -along && IsSymbolConnectPointAt(element, rotation, placeX, placeY, px, py) != 2)
      return kMsgWireIntoBorder;
    // Reached at connection points too, so a bus wire is refused even where an ordinary wire may
    // enter.
    if (d != 0 && GetCellBusWireFlag(c, r)) return kMsgBusWireAtBorder;
    return 0;
  };
  int message = 0;
  // i runs to nx inclusive to take in both corners; the side loops run from 1 to ny - 1.
  for (int i = 0; i <= nx && !message; ++i) message = check(rc.xl + i * kCellPitch, rc.yl, kWireRight);
  for (int i = 0; i <= nx && !message; ++i) message = check(rc.xl + i * kCellPitch, rc.yu, kWireRight);
  // The corners were judged with the bottom and top borders: a wire along those passes them.
  for (int j = 1; j < ny && !message; ++j) message = check(rc.xl, rc.yl + j * kCellPitch, kWireDown);
  for (int j = 1; j < ny && !message; ++j) message = check(rc.xr, rc.yl + j * kCellPitch, kWireDown);
  if (!message) return 0;
  ShowGridPlacementMessage(message);
  return 1;
}

int IsSymbolConnectPointAt(int element, int rotation, double placeX, double placeY, double x, double y) {
  if (element == -1) {
    const SymbolFrameRecord& frame = common::FrameWorkRecord();
    const int v = rotation & 3;
    const int n = ConnectPointCount(frame);
    for (int i = 0; i < n; ++i)
      if (Near(placeX + frame.connectPoints[i].position[v][0], x) &&
          Near(placeY + frame.connectPoints[i].position[v][1], y))
        return 2;
    return 1;
  }
  // Elements 0 and 1 both mean the first box part. For a box the placing point must be its lower
  // left corner, since the sides and positions are measured from there.
  const int owner = BoxOwnerOf(element);
  const DeviceBoxPart& box = BoxPartOf(owner);
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int n = TerminalPointCount();
  for (int i = 0; i < n; ++i)
    if (points[i].ownerBox == owner && Near(BoxPointX(points[i], box, placeX), x) &&
        Near(placeY + points[i].position, y))
      return 2;
  return 1;
}

}  // namespace schemora
