// Elements in the logical grid: their extents and origins, and the placement messages.
#include "libs/sheet/symbol_cells.h"

#include <math.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/symbol_cell_words.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;
using namespace cellwords;

namespace {

HWND g_messageOwner = nullptr;

// A body cell (no box, no edge flag) of the library symbol.
bool SymbolBody(int c, int r, int symbol) { return SameElement(c, r, symbol, 0, false) && !EdgeOf(c, r); }
bool SymbolEdge(int c, int r, int symbol) { return SameElement(c, r, symbol, 0, false) && EdgeOf(c, r); }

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
