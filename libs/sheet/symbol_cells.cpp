// Elements in the logical grid: marking, extents and origins, and the placement checks.
#include "libs/sheet/symbol_cells.h"

#include <math.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/devices/device_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "libs/sheet/wire_steps.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;

namespace {

constexpr uint32_t kHaloElement = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kHaloOrigin = 1u << 17;
constexpr uint32_t kHaloElementBits = 0x1F0000u;  // bits 16-20
constexpr uint32_t kLeirBox = 1u << 22;
constexpr uint32_t kLeirEdge = 1u << 23;
constexpr uint32_t kLeirDeviceMask = 0xFFFu << 9;
constexpr uint32_t kLeirPartMask = 0xFFu << 1;
constexpr double kConnectTolerance = 0.1;
constexpr double kSheetRight = 400.0;
constexpr double kSheetTop = 245.0;

HWND g_messageOwner = nullptr;

bool IsElement(int c, int r) { return OnGrid(c, r) && (CellWord(Plane::Halo, c, r) & kHaloElement) != 0; }
bool IsOrigin(int c, int r) { return OnGrid(c, r) && (CellWord(Plane::Halo, c, r) & kHaloOrigin) != 0; }
int DeviceOf(int c, int r) { return static_cast<int>((CellWord(Plane::Leir, c, r) >> 9) & 0xFFF); }
int PartOf(int c, int r) { return static_cast<int>((CellWord(Plane::Leir, c, r) >> 1) & 0xFF); }
bool BoxOf(int c, int r) { return (CellWord(Plane::Leir, c, r) & kLeirBox) != 0; }
bool EdgeOf(int c, int r) { return (CellWord(Plane::Leir, c, r) & kLeirEdge) != 0; }
int RotationOf(int c, int r) { return static_cast<int>((CellWord(Plane::Halo, c, r) >> 18) & 3); }

// An element cell of the given device, part and box flag.
bool SameElement(int c, int r, int device, int part, bool box) {
  return IsElement(c, r) && DeviceOf(c, r) == device && PartOf(c, r) == part && BoxOf(c, r) == box;
}
// A body cell (no box, no edge flag) of the library symbol.
bool SymbolBody(int c, int r, int symbol) { return SameElement(c, r, symbol, 0, false) && !EdgeOf(c, r); }
bool SymbolEdge(int c, int r, int symbol) { return SameElement(c, r, symbol, 0, false) && EdgeOf(c, r); }

// A rectangle in sheet units, ordered: (xl, yl) the lower left corner.
struct SheetRect {
  double xl, yl, xr, yu;
};
SheetRect Ordered(double x1, double y1, double x2, double y2) {
  return SheetRect{fmin(x1, x2), fmin(y1, y2), fmax(x1, x2), fmax(y1, y2)};
}
int Steps(double from, double to) { return static_cast<int>(floor((to - from) / kCellPitch + 0.5)); }

// Calls visit(x, y, onBorder) for every 5-unit point of the rectangle, borders included; stops
// and answers true when visit does.
template <typename Visit>
bool WalkRect(const SheetRect& rc, Visit visit) {
  const int nx = Steps(rc.xl, rc.xr), ny = Steps(rc.yl, rc.yu);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i)
      if (visit(rc.xl + i * kCellPitch, rc.yl + j * kCellPitch, i == 0 || i == nx || j == 0 || j == ny)) return true;
  return false;
}

SheetRect FrameRect(const SymbolFrameRecord& frame, int rotation, double x, double y) {
  const int v = rotation & 3;
  return Ordered(x + frame.frame.left[v], y + frame.frame.lower[v], x + frame.frame.right[v], y + frame.frame.upper[v]);
}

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
  if (p.side == 32000) return cornerX + box.width;
  return cornerX + p.side;
}

const DeviceBoxPart& BoxPartOf(int owner) {
  const int index = owner - 1 < 0 ? 0 : (owner - 1 >= DEVICE_BOX_PARTS ? DEVICE_BOX_PARTS - 1 : owner - 1);
  return common::CurrentBoxes().boxes[index];
}

int TerminalPointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : (n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n);
}

bool SystemMessagesOn() {
  const Ond* ond = TheOnd();
  return ond && ond->system_state && ond->system_state->system_messages;
}

void ShowSystemMessage(int messageId) {
  if (SystemMessagesOn())
    StrovanBoxQuestion(MainWindow(), Resources(), messageId, "", 16, 0);
  else
    MessageBeep(0);
}

// Grows a rectangle from the origin over cells of the same device part or box part: down, left
// along the bottom row, up (through the right border's column or the one after it), then right
// (on the bottom row or the row above it).
void GrowPartExtent(int c, int r, int device, int part, bool box, int* left, int* bottom, int* right, int* top) {
  int b = r;
  while (b + 1 < kGridRows && SameElement(c, b + 1, device, part, box)) ++b;
  int l = c;
  while (l - 1 >= 0 && SameElement(l - 1, b, device, part, box)) --l;
  int t = r;
  while (t - 1 >= 0 && (SameElement(c, t - 1, device, part, box) || SameElement(c + 1, t - 1, device, part, box))) --t;
  int rt = c;
  while (rt + 1 < kGridColumns &&
         (SameElement(rt + 1, b, device, part, box) || SameElement(rt + 1, b - 1, device, part, box)))
    ++rt;
  *left = l;
  *bottom = b;
  *right = rt;
  *top = t;
}

// A box device's rectangle: the width runs over free-of-device element cells (with the two above)
// that are no origin, the height up the next column over box cells without the edge flag and
// onto the top border's cell.
void BoxDeviceExtent(int c, int r, int* right, int* top) {
  auto plain = [](int cc, int rr) { return IsElement(cc, rr) && !IsOrigin(cc, rr) && DeviceOf(cc, rr) == 0 && PartOf(cc, rr) == 0; };
  int rt = c;
  while (rt + 1 < kGridColumns && plain(rt + 1, r) && plain(rt + 1, r - 1) && plain(rt + 1, r - 2)) ++rt;
  int t = r;
  while (t - 1 >= 0 && IsElement(c + 1, t - 1) && BoxOf(c + 1, t - 1) && !EdgeOf(c + 1, t - 1)) --t;
  // The walk stops at the top border's row, which belongs to the frame.
  if (t - 1 >= 0 && IsElement(c + 1, t - 1) && BoxOf(c + 1, t - 1)) --t;
  *right = rt;
  *top = t;
}

// A library symbol's rectangle from its cells: into the body from the origin, along the body to
// its lower left and upper right corners, then one edge cell further each way. False when the
// origin has no body next to it.
bool FindLibrarySymbolCellExtent(int c, int r, int symbol, int* left, int* bottom, int* right, int* top) {
  int bc = c, br = r;
  if (EdgeOf(c, r)) {
    static const int kInto[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    bool found = false;
    for (const auto& s : kInto) {
      if (SymbolBody(c + s[0], r + s[1], symbol)) {
        bc = c + s[0];
        br = r + s[1];
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  int lc = bc, lr = br;
  while (SymbolBody(lc, lr + 1, symbol)) ++lr;
  while (SymbolBody(lc - 1, lr, symbol)) --lc;
  int uc = bc, ur = br;
  while (SymbolBody(uc, ur - 1, symbol)) --ur;
  while (SymbolBody(uc + 1, ur, symbol)) ++uc;
  if (SymbolEdge(lc, lr + 1, symbol)) ++lr;
  if (SymbolEdge(lc - 1, lr, symbol)) --lc;
  if (SymbolEdge(uc, ur - 1, symbol)) --ur;
  if (SymbolEdge(uc + 1, ur, symbol)) ++uc;
  *left = lc;
  *bottom = lr;
  *right = uc;
  *top = ur;
  return true;
}

}  // namespace

void MarkSymbolCell(int device, int part, int origin, int edge, int box, int rotation, int column, int row) {
  if (!OnGrid(column, row)) return;
  uint32_t halo = kHaloElement | (static_cast<uint32_t>(rotation & 3) << 18);
  if (origin) halo |= kHaloOrigin;
  SetCellBits(Plane::Halo, column, row, kHaloElement | kHaloElementBits, halo);
  uint32_t leir = ((static_cast<uint32_t>(device) & 0xFFF) << 9) | ((static_cast<uint32_t>(part) & 0xFF) << 1);
  if (box) leir |= kLeirBox;
  if (edge) leir |= kLeirEdge;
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
    if (points[i].ownerBox != owner) continue;
    const double px = BoxPointX(points[i], box, rc.xl);
    if (px < rc.xl - kConnectTolerance || px > rc.xr + kConnectTolerance) continue;
    int c, r;
    PointToCell(px, rc.yl + points[i].position, &c, &r);
    SetConnectPointFlag(c, r);
  }
}

int SetSymbolCellsDevice(int column, int row, int oldDevice, int oldPart, int newDevice, int newPart, int box) {
  int left, bottom, right, top;
  if (!OnGrid(column, row) || !IsOrigin(column, row) || DeviceOf(column, row) != oldDevice ||
      PartOf(column, row) != oldPart)
    return 1;
  if (GetSymbolCellExtent(oldDevice, oldPart, column, row, &left, &bottom, &right, &top)) return 1;
  const bool oldBox = BoxOf(column, row);
  const uint32_t keep = ~(kLeirDeviceMask | kLeirPartMask | kLeirBox);
  const uint32_t value = ((static_cast<uint32_t>(newDevice) & 0xFFF) << 9) |
                         ((static_cast<uint32_t>(newPart) & 0xFF) << 1) | (box ? kLeirBox : 0u);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      if (SameElement(c, r, oldDevice, oldPart, oldBox))
        SetCellWord(Plane::Leir, c, r, (CellWord(Plane::Leir, c, r) & keep) | value);
  return 0;
}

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

int GetSymbolCellExtent(int device, int part, int column, int row, int* left, int* bottom, int* right, int* top) {
  if (!IsElement(column, row) || !IsOrigin(column, row) || DeviceOf(column, row) != device ||
      PartOf(column, row) != part) {
    ShowSystemMessage(kMsgNotElementOrigin);
    return 1;
  }
  int l = column, b = row, rt = column, t = row;
  const bool box = BoxOf(column, row);
  if (part == 0 && device != 0 && !box) {
    if (!FindLibrarySymbolCellExtent(column, row, device, &l, &b, &rt, &t)) {
      // The frame of the symbol at the cell's rotation; the work record is kept for its user.
      SymbolFrameRecord& work = common::FrameWorkRecord();
      const SymbolFrameRecord saved = work;
      LoadSymbolFrame(common::kCircuitSymbolUnit, device);
      double x, y;
      CellToPoint(column, row, &x, &y);
      const SheetRect rc = FrameRect(work, RotationOf(column, row), x, y);
      work = saved;
      PointToCell(rc.xl, rc.yl, &l, &b);
      PointToCell(rc.xr, rc.yu, &rt, &t);
    }
  } else if (part == 0 && device == 0 && box) {
    BoxDeviceExtent(column, row, &rt, &t);
  } else {
    GrowPartExtent(column, row, device, part, box, &l, &b, &rt, &t);
  }
  *left = l < rt ? l : rt;
  *right = l < rt ? rt : l;
  *top = t < b ? t : b;
  *bottom = t < b ? b : t;
  return 0;
}

int FindSymbolCellArea(int column, int row, int* originColumn, int* originRow, int* box, int* device, int* part,
                       int messageFlag) {
  if (!IsElement(column, row)) return 1;
  const int dev = DeviceOf(column, row), prt = PartOf(column, row);
  if (prt > 248) return 1;
  const bool isBox = BoxOf(column, row);
  // The element's cells are connected: a search over the connected cells of the same element
  // reaches its one origin. Another element of the same kind next to it has an origin of its
  // own, which is not crossed.
  static int queue[kGridCells];
  static uint8_t seen[kGridCells];
  for (int i = 0; i < kGridCells; ++i) seen[i] = 0;
  int head = 0, tail = 0;
  queue[tail++] = CellIndex(column, row);
  seen[CellIndex(column, row)] = 1;
  while (head < tail) {
    const int idx = queue[head++];
    const int c = idx % kGridColumns, r = idx / kGridColumns;
    if (IsOrigin(c, r)) {
      *originColumn = c;
      *originRow = r;
      *box = isBox ? 1 : 0;
      *device = dev;
      *part = prt;
      return 0;
    }
    static const int kSteps[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (const auto& s : kSteps) {
      const int nc = c + s[0], nr = r + s[1];
      if (!SameElement(nc, nr, dev, prt, isBox) || seen[CellIndex(nc, nr)]) continue;
      seen[CellIndex(nc, nr)] = 1;
      queue[tail++] = CellIndex(nc, nr);
    }
  }
  if (messageFlag) ShowGridPlacementMessage(kMsgOriginNotFound);
  return 2;
}

int CheckSymbolPlacementFree(int rotation, int column, int row) {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  double x, y;
  CellToPoint(column, row, &x, &y);
  const int v = rotation & 3;
  const double x1 = x + frame.frame.left[v], y1 = y + frame.frame.lower[v];
  const double x2 = x + frame.frame.right[v], y2 = y + frame.frame.upper[v];
  if (x1 < 0 || x2 > kSheetRight || y1 < 0 || y2 > kSheetTop) {
    ShowGridPlacementMessage(kMsgOutsideSheet);
    return 1;
  }
  if (CheckBoxAreaFree(x1, y1, x2, y2)) return 1;
  if (CheckSymbolBorderWires(-1, rotation, x, y, x1, y1, x2, y2)) return 1;
  g_messageOwner = nullptr;
  return 0;
}

int CheckBoxAreaFree(double x1, double y1, double x2, double y2) {
  const SheetRect rc = Ordered(x1, y1, x2, y2);
  int c0, r0;
  PointToCell(rc.xl, rc.yl, &c0, &r0);
  const int place = GetCellPlaceNumber(CellIndex(0, r0), c0, nullptr, nullptr);
  int message = 0;
  WalkRect(rc, [&](double px, double py, bool) {
    int c, r, border = 0;
    PointToCell(px, py, &c, &r);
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
    if (d != 0 && d != along && d != -along && IsSymbolConnectPointAt(element, rotation, placeX, placeY, px, py) != 2)
      return kMsgWireIntoBorder;
    if (d != 0 && GetCellBusWireFlag(c, r)) return kMsgBusWireAtBorder;
    return 0;
  };
  int message = 0;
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

void SetGridMessageOwner(HWND window) { g_messageOwner = window; }
HWND GridMessageOwner() { return g_messageOwner; }

void ShowGridPlacementMessage(int messageId) {
  if (!SystemMessagesOn()) {
    MessageBeep(0);
    return;
  }
  StrovanBoxQuestion(g_messageOwner ? g_messageOwner : MainWindow(), Resources(), messageId, "", 16, 0);
  g_messageOwner = nullptr;
}

}  // namespace schemora
