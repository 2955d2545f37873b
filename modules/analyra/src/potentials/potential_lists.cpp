// The lists of a potential analysis run and their finders (see potential_lists.h).
#include "potential_lists.h"

#include <math.h>
#include <stdio.h>

#include <sstream>
#include <string>

namespace analyra {

const char kConnectionWire[] = "WIRE";
const char kConnectionCore[] = "CORE";
const char kConnectionBase[] = "BASE";
const char kConnectionArrow[] = "ARROW";
const char kConnectionTerminal[] = "TERMINAL";
const char kConnectionRail[] = "RAIL";
const char kConnectionOptical[] = "OPTICAL";

namespace {

constexpr double kSamePoint = 0.1;
// The hash's grid: squares one unit wide, centred on whole coordinates, so that a cell point (a
// multiple of 5) and every point within the same-point distance of it share its square and a
// lookup probes one square. Any pitch of at least twice the reach below keeps the rule that two
// points within 0.1 of each other fall into the same or neighbouring squares.
constexpr double kHashPitch = 1.0;
constexpr double kHashShift = 0.5;
// How far a lookup reaches on each axis: the same-point distance and a margin far above any
// rounding of the coordinates.
constexpr double kReach = kSamePoint * 1.05;
static_assert(kHashPitch >= 2 * kReach, "a point's equals lie in its own square or one neighbour");
// Beyond this many squares from the origin the squares are clamped (and found the slower way).
constexpr double kClampSquare = 1e9;
constexpr int kFirstBuckets = 1024;

uint32_t Mix(uint32_t h, uint32_t v) {
  h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2);
  return h;
}

// A coordinate on the hash's grid: square s holds [s - 0.5, s + 0.5) in pitches.
double GridValue(double v) { return v / kHashPitch + kHashShift; }

// The square of a coordinate; coordinates beyond any sheet are clamped (they still find their
// equals, which are clamped the same way and compared exactly afterwards). Monotone in v.
int32_t HashSquare(double v) {
  if (!(v == v)) return 0;  // NaN
  const double s = floor(GridValue(v));
  if (s > kClampSquare) return 1000000000;
  if (s < -kClampSquare) return -1000000000;
  return static_cast<int32_t>(s);
}

// The squares a lookup of v probes on one axis: those of v - kReach up to v + kReach. Within the
// clamp one floor tells both: the neighbour below is reached when v lies within the reach of its
// square's lower border, the one above when it lies within the reach of the upper border (the
// grid value less its floor is exact, and the margin of kReach over the same-point distance is
// far above the rounding of GridValue at these magnitudes).
void ProbedSquares(double v, int32_t* first, int32_t* last) {
  const double g = GridValue(v);
  if (g < kClampSquare && g > -kClampSquare) {
    const double s = floor(g);
    const double within = g - s;
    const int32_t square = static_cast<int32_t>(s);
    *first = within < kReach / kHashPitch ? square - 1 : square;
    *last = within > 1.0 - kReach / kHashPitch ? square + 1 : square;
    return;
  }
  *first = HashSquare(v - kReach);
  *last = HashSquare(v + kReach);
}

uint32_t PointKey(int32_t field, int32_t page, int32_t sx, int32_t sy) {
  uint32_t h = Mix(0, static_cast<uint32_t>(field));
  h = Mix(h, static_cast<uint32_t>(page));
  h = Mix(h, static_cast<uint32_t>(sx));
  return Mix(h, static_cast<uint32_t>(sy));
}

uint32_t PointKeyOf(const PotentialPoint& p) {
  double x, y;
  memcpy(&x, &p.x, sizeof x);
  memcpy(&y, &p.y, sizeof y);
  return PointKey(p.field, p.page, HashSquare(x), HashSquare(y));
}

uint32_t ConnectionKey(int a, int b) {
  if (a > b) {
    const int t = a;
    a = b;
    b = t;
  }
  return Mix(Mix(0x5A17u, static_cast<uint32_t>(a)), static_cast<uint32_t>(b));
}

bool Joins(const PotentialConnection& c, int first, int end) {
  return (c.first == first && c.end == end) || (c.first == end && c.end == first);
}

}  // namespace

// ---- PositionHash ----

int PositionHash::First(uint32_t key) const {
  if (heads_.Empty()) return -1;
  int i = heads_[Bucket(key)];
  while (i >= 0 && keys_[i] != key) i = next_[i];
  return i;
}

int PositionHash::Next(int position, uint32_t key) const {
  int i = next_[position];
  while (i >= 0 && keys_[i] != key) i = next_[i];
  return i;
}

bool PositionHash::ReserveOneMore() {
  if (!keys_.ReserveOneMore() || !next_.ReserveOneMore()) return false;
  if (2 * keys_.Count() < heads_.Count()) return true;
  // The table doubles when it holds half as many entries as buckets (short chains: a lookup
  // walks one to four of them); the chains are made anew.
  const int buckets = heads_.Count() ? heads_.Count() * 2 : kFirstBuckets;
  GrowableList<int32_t> heads;
  if (!heads.Resize(buckets, -1)) return false;
  const uint32_t mask = static_cast<uint32_t>(buckets - 1);
  for (int i = 0; i < keys_.Count(); ++i) {
    const int b = static_cast<int>(keys_[i] & mask);
    next_[i] = heads[b];
    heads[b] = i;
  }
  heads_.Swap(heads);
  heads.Clear();
  return true;
}

void PositionHash::Add(uint32_t key) {
  const int position = keys_.Count();
  const int b = Bucket(key);
  keys_.Append(key);
  next_.Append(heads_[b]);
  heads_[b] = position;
}

void PositionHash::Clear() {
  heads_.Clear();
  next_.Clear();
  keys_.Clear();
}

// ---- The lists ----

void ClearListsAtRunStart() {
  PotentialRunLists& l = RunLists();
  l.points.Clear();
  l.connections.Clear();
  l.nets.Clear();
  l.pointHash.Clear();
  l.connectionHash.Clear();
  l.allocationFailed = false;
}

void ClearListsAtRunEnd() {
  ClearListsAtRunStart();
  PotentialRunLists& l = RunLists();
  l.signs.Clear();
  l.pagePoints.Clear();
}

void ClearPagePointIndex() { RunLists().pagePoints.Clear(); }

bool IsSamePotentialPoint(const PotentialPoint& a, const PotentialPoint& b) {
  if (a.field != b.field || a.page != b.page) return false;
  double ax, ay, bx, by;
  memcpy(&ax, &a.x, sizeof ax);
  memcpy(&ay, &a.y, sizeof ay);
  memcpy(&bx, &b.x, sizeof bx);
  memcpy(&by, &b.y, sizeof by);
  return fabs(ax - bx) < kSamePoint && fabs(ay - by) < kSamePoint;
}

// The candidates lie in the squares of the hash grid that the point's coordinates reach within
// the same-point distance (and a margin far above any rounding): on each axis its own square and
// at most the neighbour on the side it lies near (a cell point: its own square alone). Of those
// that are the same point the lowest index is the one a scan from the start meets first.
int FindPotentialPoint(const PotentialPoint& point) {
  const PotentialRunLists& l = RunLists();
  double x, y;
  memcpy(&x, &point.x, sizeof x);
  memcpy(&y, &point.y, sizeof y);
  int32_t firstX, lastX, firstY, lastY;
  ProbedSquares(x, &firstX, &lastX);
  ProbedSquares(y, &firstY, &lastY);
  int found = -1;
  for (int32_t sx = firstX; sx <= lastX; ++sx)
    for (int32_t sy = firstY; sy <= lastY; ++sy) {
      const uint32_t key = PointKey(point.field, point.page, sx, sy);
      for (int i = l.pointHash.First(key); i >= 0; i = l.pointHash.Next(i, key))
        if ((found < 0 || i < found) && IsSamePotentialPoint(l.points[i], point)) found = i;
    }
  return found;
}

int FindPotentialConnection(int first, int end) {
  const PotentialRunLists& l = RunLists();
  const uint32_t key = ConnectionKey(first, end);
  int found = -1;
  for (int i = l.connectionHash.First(key); i >= 0; i = l.connectionHash.Next(i, key))
    if ((found < 0 || i < found) && Joins(l.connections[i], first, end)) found = i;
  return found;
}

// The index holds the points of one page (a few hundred): a scan.
int FindPointAtPosition(double x, double y) {
  const PotentialRunLists& l = RunLists();
  for (int i = 0; i < l.pagePoints.Count(); ++i) {
    const PointPositionEntry& e = l.pagePoints[i];
    double ex, ey;
    memcpy(&ex, &e.x, sizeof ex);
    memcpy(&ey, &e.y, sizeof ey);
    if (fabs(ex - x) < kSamePoint && fabs(ey - y) < kSamePoint) return e.point;
  }
  return -1;
}

int AddPotentialPoint(PotentialPoint point) {
  PotentialRunLists& l = RunLists();
  const int existing = l.finders.point ? l.finders.point(point) : FindPotentialPoint(point);
  if (existing >= 0) return existing;
  if (!l.points.ReserveOneMore() || !l.pagePoints.ReserveOneMore() || !l.pointHash.ReserveOneMore()) {
    l.allocationFailed = true;
    return -1;
  }
  point.net = -1;
  const int index = l.points.Count();
  l.points.Append(point);
  PointPositionEntry entry;
  entry.point = index;
  memcpy(&entry.x, &point.x, sizeof entry.x);
  memcpy(&entry.y, &point.y, sizeof entry.y);
  l.pagePoints.Append(entry);
  l.pointHash.Add(PointKeyOf(point));
  return index;
}

bool AddPotentialConnection(const char* kind, int first, int end) {
  PotentialRunLists& l = RunLists();
  if ((l.finders.connection ? l.finders.connection(first, end) : FindPotentialConnection(first, end)) >= 0) return true;
  if (!l.connections.ReserveOneMore() || !l.connectionHash.ReserveOneMore()) {
    l.allocationFailed = true;
    return false;
  }
  PotentialConnection c;
  memset(&c, 0, sizeof c);
  if (kind) strncpy(c.kind, kind, sizeof c.kind - 1);
  c.first = first;
  c.end = end;
  l.connections.Append(c);
  l.connectionHash.Add(ConnectionKey(first, end));
  return true;
}

std::string SqlIntValueText(int32_t n) {
  char text[16];
  snprintf(text, sizeof text, "%d,", n);
  return text;
}

std::string SqlRealValueText(double v) {
  std::ostringstream out;
  out << v << ",";
  return out.str();
}

}  // namespace analyra
