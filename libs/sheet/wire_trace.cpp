// Tracing a wire through the direction flags of the logical grid.
#include "wire_trace.h"

namespace sheet {
namespace {

// Follows wires over the logical grid by reading cell bits, without changing them. A segment is
// stored once, in the cell that its positive direction leaves, so CellHasWire looks into a
// neighbour for the negative directions. ClassifyWireStep and GetNextWireDirection build on that
// test, TraceStep combines the two into one decision for each cell, and FollowWireToEnd alternates
// between moving and asking TraceStep until the wire ends.
constexpr uint32_t kHaloElement = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;

uint32_t KiegOf(int c, int r) { return CellWord(Plane::Kieg, c, r); }
bool IsConnectPoint(int c, int r) { return (CellWord(Plane::Halo, c, r) & kHaloConnectPoint) != 0; }
bool IsElementCell(int c, int r) { return (CellWord(Plane::Halo, c, r) & kHaloElement) != 0; }
// The part number sits in bits 1 to 8 of the Leir word, so bit 0 is shifted out: a word of 0x1F1
// gives 0xF8, which is 248.
int CellPart(int c, int r) { return static_cast<int>((CellWord(Plane::Leir, c, r) >> 1) & 0xFF); }

// The eight directions in the order every search takes them: own segments first.
constexpr int kSearchOrder[8] = {1, 2, 4, 8, -1, -2, -4, -8};

}  // namespace

bool IsWireDirection(int d) {
  for (int k : kSearchOrder)
    if (d == k) return true;
  return false;
}

// The row and column limits keep the far end of the segment, and the neighbour that is read, on
// the grid. Direction -8 at (5, 5) tests the up-right bit of (4, 6), because that segment runs
// from there to (5, 5).
bool CellHasWire(int c, int r, int d) {
  if (!OnGrid(c, r)) return false;
  switch (d) {
    case 1: return r <= kGridRows - 2 && (KiegOf(c, r) & kWireDown);
    case 2: return c <= kGridColumns - 2 && (KiegOf(c, r) & kWireRight);
    case 4: return r <= kGridRows - 2 && c <= kGridColumns - 2 && (KiegOf(c, r) & kWireDownRight);
    case 8: return r >= 1 && c <= kGridColumns - 2 && (KiegOf(c, r) & kWireUpRight);
    case -1: return r >= 1 && (KiegOf(c, r - 1) & kWireDown);
    case -2: return c >= 1 && (KiegOf(c - 1, r) & kWireRight);
    case -4: return r >= 1 && c >= 1 && (KiegOf(c - 1, r - 1) & kWireDownRight);
    case -8: return r <= kGridRows - 2 && c >= 1 && (KiegOf(c - 1, r + 1) & kWireUpRight);
    default: return false;
  }
}

int GetCellFirstWireDirection(int column, int row) {
  for (int d : kSearchOrder)
    if (CellHasWire(column, row, d)) return d;
  return 0;
}

void StepCellInWireDirection(int* column, int* row, int direction) {
  switch (direction) {
    case 1: ++*row; break;
    case 2: ++*column; break;
    case 4: ++*column, ++*row; break;
    case 8: ++*column, --*row; break;
    case -1: --*row; break;
    case -2: --*column; break;
    case -4: --*column, --*row; break;
    case -8: --*column, ++*row; break;
    default: break;
  }
}

// The order of the tests matters: a connect point ends the wire even when a segment continues
// straight through it.
int ClassifyWireStep(int column, int row, int direction) {
  if (IsConnectPoint(column, row)) return kTraceConnectPoint;
  if (CellHasWire(column, row, direction)) return direction;
  if (IsElementCell(column, row)) {
    const int part = CellPart(column, row);
    if (part == kPartPageConnection) return kTraceBranch;
    if (part <= 248) return kTraceSymbol;
  }
  return kTraceNoStraight;
}

// Coming in by 2 with segments on to 2 and 1 counts two ways, which answers kTraceBranch; a single
// way left over is returned as the turn.
int GetNextWireDirection(int column, int row, int incoming) {
  if (IsConnectPoint(column, row)) return kTraceConnectPoint;
  const bool counted = IsWireDirection(incoming);
  int branches = 0, first = 0;
  for (int d : kSearchOrder) {
    if (counted && d == -incoming) continue;
    if (!CellHasWire(column, row, d)) continue;
    if (!first) first = d;
    ++branches;
  }
  if (counted && branches > 1) return kTraceBranch;
  if (first) return first;
  if (IsElementCell(column, row) && CellPart(column, row) <= 247) return kTraceSymbol;
  return kTraceNoStraight;
}

// A wire run that comes back to its start cell ends there. The bound only stops a trace that was
// started in a direction without a wire from circling a loop that avoids its start cell.
bool TraceStep(int* c, int* r, int* direction, bool* cut, bool endAtConnection) {
  *cut = false;
  const int k = ClassifyWireStep(*c, *r, *direction);
  // Directions lie within -8 to 8 and the other answers start at 100, so equality can only mean
  // that the wire goes straight on.
  if (k == *direction) return true;
  *cut = true;
  if (k == kTraceConnectPoint || k == kTraceSymbol) return false;
  if (k == kTraceBranch && endAtConnection) return false;
  const int next = GetNextWireDirection(*c, *r, *direction);
  if (!IsWireDirection(next)) return false;
  *direction = next;
  return true;
}

// The first step is taken without testing for a wire at the start cell. OnGrid is checked before
// TraceStep reads the new cell, and a direction that moves nothing ends the loop at once.
int FollowWireToEnd(int* column, int* row, int direction) {
  const int startColumn = *column, startRow = *row;
  int c = *column, r = *row, d = direction;
  for (int steps = 0; steps < kMaxTraceSteps; ++steps) {
    int nc = c, nr = r;
    StepCellInWireDirection(&nc, &nr, d);
    if (!OnGrid(nc, nr) || (nc == c && nr == r)) break;
    c = nc, r = nr;
    if (c == startColumn && r == startRow) break;
    bool cut;
    if (!TraceStep(&c, &r, &d, &cut, true)) break;
  }
  *column = c;
  *row = r;
  return d;
}

}  // namespace sheet
