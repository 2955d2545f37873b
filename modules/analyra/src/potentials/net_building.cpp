#include "net_building.h"

#include <stdio.h>
#include <string.h>

#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "potentials/connection_walk.h"
#include "potentials/net_naming.h"

namespace analyra {

namespace {

// The name of a point or a net as a string of its field (NUL-terminated within it).
template <size_t N>
size_t NameLength(const char (&name)[N]) {
  return strnlen(name, N);
}

bool PointHasName(const PotentialPoint& p) { return p.busWireName[0] != 0; }

// The first net of the name, -1 when none.
int FindNetOfName(const char* name, size_t length) {
  const PotentialRunLists& l = RunLists();
  for (int i = 0; i < l.nets.Count(); ++i) {
    const EqualNetRecord& net = l.nets[i];
    if (NameLength(net.name) == length && memcmp(net.name, name, length) == 0) return i;
  }
  return -1;
}

// A new net named as given (empty for none); -1 when the list could not grow.
int AppendNet(const char* name, size_t length) {
  PotentialRunLists& l = RunLists();
  EqualNetRecord net;
  memset(&net, 0, sizeof net);
  memcpy(net.name, name, length < sizeof net.name ? length : sizeof net.name - 1);
  if (!l.nets.Append(net)) {
    l.allocationFailed = true;
    return -1;
  }
  return l.nets.Count() - 1;
}

int NetOfOwnName(const PotentialPoint& p) {
  const size_t length = NameLength(p.busWireName);
  const int found = FindNetOfName(p.busWireName, length);
  return found >= 0 ? found : AppendNet(p.busWireName, length);
}

// One step of the walk: a connection being spread (PropagateNet or SeedNamedNets) or a point
// whose other connections are being taken (PropagateFromPoint).
struct WalkFrame {
  enum Kind { kConnection, kPoint } kind;
  int subject;     // the connection, or the point
  int connection;  // of a point: the connection it was reached through
  int stage;       // of a connection: the spreads done; of a point: the next entry of its index
  int spread[2];   // of a connection: the points to spread from, in order (-1 none)
  bool seeded;     // of a connection: the first phase, whose meeting report compares point names
};

class NetWalk {
 public:
  // Runs one connection of the given phase and the whole walk it starts.
  void Run(int connection, bool seeded) {
    if (!Enter(connection, seeded)) return;
    while (!stack_.empty()) Step();
  }

 private:
  // Gives the connection's points their nets and pushes its frame; false when it does nothing.
  bool Enter(int connection, bool seeded) {
    PotentialRunLists& l = RunLists();
    if (connection < 0 || connection >= l.connections.Count()) return false;
    const int f = l.connections[connection].first, e = l.connections[connection].end;
    if (f < 0 || f >= l.points.Count() || e < 0 || e >= l.points.Count()) return false;
    if (seeded && !PointHasName(l.points[f]) && !PointHasName(l.points[e])) return false;
    const bool fNet = l.points[f].net >= 0, eNet = l.points[e].net >= 0;
    WalkFrame frame{WalkFrame::kConnection, connection, -1, 0, {-1, -1}, seeded};
    if (!fNet && !eNet) {
      // The phase of the named nets starts from the named point.
      const bool endFirst = seeded && !PointHasName(l.points[f]);
      const int a = endFirst ? e : f, b = endFirst ? f : e;
      const int net = AssignPointNet(a, -1);
      if (net < 0 || AssignPointNet(b, net) < 0) return false;
      frame.spread[0] = a;
      frame.spread[1] = b;
    } else if (!fNet) {
      if (AssignPointNet(f, l.points[e].net) < 0) return false;
      frame.spread[0] = f;
    } else if (!eNet) {
      if (AssignPointNet(e, l.points[f].net) < 0) return false;
      frame.spread[0] = e;
    } else {
      return false;
    }
    stack_.push_back(frame);
    return true;
  }

  void Step() {
    WalkFrame& top = stack_.back();
    if (top.kind == WalkFrame::kConnection) {
      if (top.stage < 2 && top.spread[top.stage] >= 0) {
        const int point = top.spread[top.stage++];
        PushPoint(point, top.subject);
        return;
      }
      const WalkFrame done = top;
      stack_.pop_back();
      ReportMeeting(done);
      return;
    }
    const PointConnectionIndex& index = NetWalkIndex();
    const int point = top.subject;
    const int end = index.offsets[static_cast<size_t>(point) + 1];
    while (top.stage + index.offsets[static_cast<size_t>(point)] < end && WalkGoesOn()) {
      const int next = index.connections[static_cast<size_t>(index.offsets[static_cast<size_t>(point)] + top.stage++)];
      if (next == top.connection) continue;
      Enter(next, false);  // may grow the stack: top is not used after this
      return;
    }
    stack_.pop_back();
  }

  void PushPoint(int point, int connection) {
    if (common::PageRunTextsOn()) {
      char text[64];
      snprintf(text, sizeof text, "Index= %i/%i", connection, RunLists().connections.Count());
      SetProgressItemText(text);
    }
    PointConnectionIndex& index = NetWalkIndex();
    ++index.progressTexts;
    if (point < 0 || static_cast<size_t>(point) + 1 >= index.offsets.size()) return;
    stack_.push_back(WalkFrame{WalkFrame::kPoint, point, connection, 0, {-1, -1}, false});
  }

  static void ReportMeeting(const WalkFrame& frame) {
    const PotentialRunLists& l = RunLists();
    const int f = l.connections[frame.subject].first, e = l.connections[frame.subject].end;
    const PotentialPoint& pf = l.points[f];
    const PotentialPoint& pe = l.points[e];
    if (frame.seeded) {
      if (!PointHasName(pf) || !PointHasName(pe)) return;
      if (strncmp(pf.busWireName, pe.busWireName, sizeof pf.busWireName) == 0) return;
      char a[sizeof pf.busWireName + 1] = {0}, b[sizeof pe.busWireName + 1] = {0};
      memcpy(a, pf.busWireName, NameLength(pf.busWireName));
      memcpy(b, pe.busWireName, NameLength(pe.busWireName));
      ReportNetNameMeeting(a, b, f, e);
      return;
    }
    if (pf.net < 0 || pe.net < 0) return;
    const EqualNetRecord& nf = l.nets[pf.net];
    const EqualNetRecord& ne = l.nets[pe.net];
    if (!nf.name[0] || !ne.name[0] || strncmp(nf.name, ne.name, sizeof nf.name) == 0) return;
    char a[sizeof nf.name + 1] = {0}, b[sizeof ne.name + 1] = {0};
    memcpy(a, nf.name, NameLength(nf.name));
    memcpy(b, ne.name, NameLength(ne.name));
    ReportNetNameMeeting(a, b, f, e);
  }

  std::vector<WalkFrame> stack_;
};

}  // namespace

PointConnectionIndex& NetWalkIndex() {
  static PointConnectionIndex index;
  return index;
}

void BeginNetWalk() {
  const PotentialRunLists& l = RunLists();
  PointConnectionIndex& index = NetWalkIndex();
  const size_t points = static_cast<size_t>(l.points.Count());
  index.progressTexts = 0;
  index.offsets.assign(points + 1, 0);
  // Counted first, then filled in list order, so that each point's entries keep the list order.
  auto valid = [points](int p) { return p >= 0 && static_cast<size_t>(p) < points; };
  for (int c = 0; c < l.connections.Count(); ++c) {
    const int f = l.connections[c].first, e = l.connections[c].end;
    if (valid(f)) ++index.offsets[static_cast<size_t>(f) + 1];
    if (valid(e) && e != f) ++index.offsets[static_cast<size_t>(e) + 1];
  }
  for (size_t p = 0; p < points; ++p) index.offsets[p + 1] += index.offsets[p];
  index.connections.assign(static_cast<size_t>(index.offsets[points]), 0);
  std::vector<int32_t> fill(index.offsets.begin(), index.offsets.end() - 1);
  for (int c = 0; c < l.connections.Count(); ++c) {
    const int f = l.connections[c].first, e = l.connections[c].end;
    if (valid(f)) index.connections[static_cast<size_t>(fill[static_cast<size_t>(f)]++)] = c;
    if (valid(e) && e != f) index.connections[static_cast<size_t>(fill[static_cast<size_t>(e)]++)] = c;
  }
}

void EndNetWalk() {
  PointConnectionIndex& index = NetWalkIndex();
  std::vector<int32_t>().swap(index.offsets);
  std::vector<int32_t>().swap(index.connections);
}

int AssignPointNet(int point, int net) {
  PotentialRunLists& l = RunLists();
  if (point < 0 || point >= l.points.Count()) return -1;
  const PotentialPoint p = l.points[point];
  int chosen = net;
  if (net < 0 || net >= l.nets.Count()) {
    chosen = PointHasName(p) ? NetOfOwnName(p) : AppendNet("", 0);
  } else if (PointHasName(p)) {
    const size_t length = NameLength(p.busWireName);
    const EqualNetRecord& given = l.nets[net];
    if (NameLength(given.name) != length || memcmp(given.name, p.busWireName, length) != 0) chosen = NetOfOwnName(p);
  }
  if (chosen < 0) return -1;
  l.points[point].net = chosen;
  return chosen;
}

void SeedNamedNets(int connection) { NetWalk().Run(connection, true); }

void PropagateNet(int connection) { NetWalk().Run(connection, false); }

void PropagateFromPoint(int point, int connection) {
  // A walk whose first step is the point: its connections are taken as PropagateNet would.
  PotentialRunLists& l = RunLists();
  if (common::PageRunTextsOn()) {
    char text[64];
    snprintf(text, sizeof text, "Index= %i/%i", connection, l.connections.Count());
    SetProgressItemText(text);
  }
  const PointConnectionIndex& index = NetWalkIndex();
  if (point < 0 || static_cast<size_t>(point) + 1 >= index.offsets.size()) return;
  for (int i = index.offsets[static_cast<size_t>(point)];
       i < index.offsets[static_cast<size_t>(point) + 1] && WalkGoesOn(); ++i) {
    const int next = index.connections[static_cast<size_t>(i)];
    if (next != connection) PropagateNet(next);
  }
}

void ReportNetNameMeeting(const char* firstName, const char* endName, int first, int end) {
  WriteErrorReportMessage(672, -1, -1, -1);
  char line[160];
  snprintf(line, sizeof line, "%s - %s", firstName, endName);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
  for (int p : {first, end}) {
    const PotentialPoint& point = RunLists().points[p];
    WriteFieldPointLocator("", point.field - 1, point.field, point.page, point.x, point.y);
  }
}

int64_t BuildEqualNets() {
  BeginNetWalk();
  const int count = RunLists().connections.Count();
  for (int c = 0; c < count && WalkGoesOn(); ++c) SeedNamedNets(c);
  for (int c = 0; c < count && WalkGoesOn(); ++c) PropagateNet(c);
  const int64_t steps = NetWalkIndex().progressTexts;
  EndNetWalk();
  return steps;
}

}  // namespace analyra
