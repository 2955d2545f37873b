// The stages of the merge as their descriptions read, with a scan of the whole list wherever they
// say "every": the recursive net walk, the numbering that scans all later signs per call, the
// naming that scans every sign for every net and counts equal texts pair by pair. The tests
// compare the indexed stages with these.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/report/error_report.h"
#include "libs/potentials/potential_entities.h"
#include "potentials/net_building.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_numbering.h"

namespace analyra {
namespace literal {

// The finders as the lists are defined: a scan of the first count entries, the first hit wins.
inline int FindPointAmong(const PotentialRunLists& l, int count, const PotentialPoint& p) {
  // The limit count lets a caller search only the entries before i, which is how the tests prove
  // that entry i repeats none of them.
  for (int i = 0; i < count; ++i)
    if (IsSamePotentialPoint(l.points[i], p)) return i;
  return -1;
}

inline int FindConnectionAmong(const PotentialRunLists& l, int count, int a, int b) {
  for (int i = 0; i < count; ++i) {
    const PotentialConnection& c = l.connections[i];
    // A connection has no direction: one stored as (3, 7) is also found when asked for as (7, 3).
    if ((c.first == a && c.end == b) || (c.first == b && c.end == a)) return i;
  }
  return -1;
}

// The same over the whole lists, as a run's finders (PotentialFinders).
inline int FindPoint(const PotentialPoint& p) { return FindPointAmong(RunLists(), RunLists().points.Count(), p); }
inline int FindConnection(int a, int b) { return FindConnectionAmong(RunLists(), RunLists().connections.Count(), a, b); }

inline bool Named(const PotentialPoint& p) { return p.busWireName[0] != 0; }

// Declared ahead because FromPoint and Propagate call each other.
inline void Propagate(int c, bool seeded);

// Follows each other connection that touches p. The recursion ends because Propagate goes on only
// after giving a net to a point that had none.
inline void FromPoint(int p, int c) {
  PotentialRunLists& l = RunLists();
  for (int k = 0; k < l.connections.Count(); ++k)
    if (k != c && (l.connections[k].first == p || l.connections[k].end == p)) Propagate(k, false);
}

// Gives the ends of connection c a net and spreads it through all that hangs on them. A seeded
// call starts only where an end carries a bus wire name; the calls made from FromPoint are
// unseeded, so they also cross unnamed points.
inline void Propagate(int c, bool seeded) {
  PotentialRunLists& l = RunLists();
  if (c < 0 || c >= l.connections.Count()) return;
  const int f = l.connections[c].first, e = l.connections[c].end;
  if (seeded && !Named(l.points[f]) && !Named(l.points[e])) return;
  const bool fn = l.points[f].net >= 0, en = l.points[e].net >= 0;
  if (!fn && !en) {
    // When only the end point is named, it goes first, so that the net starts from the named
    // point.
    const bool endFirst = seeded && !Named(l.points[f]);
    const int a = endFirst ? e : f, b = endFirst ? f : e;
    // The inner call runs first, with -1 because there is no net to join yet, and its result is
    // the net that b gets. Both ends hold their net before either is followed, so the walk cannot
    // assign them again.
    AssignPointNet(b, AssignPointNet(a, -1));
    FromPoint(a, c);
    FromPoint(b, c);
  } else if (!fn) {
    AssignPointNet(f, l.points[e].net);
    FromPoint(f, c);
  } else if (!en) {
    AssignPointNet(e, l.points[f].net);
    FromPoint(e, c);
  } else {
    // Both ends were reached before, for instance where c closes a loop, so there is nothing to
    // spread or report.
    return;
  }
  const PotentialPoint& pf = l.points[f];
  const PotentialPoint& pe = l.points[e];
  std::string a, b;
  // The bus wire names are fixed-size fields, so their length is bounded by the field. Ends named
  // L1 and L2 are reported; equal names, or a name on one end only, are not.
  if (seeded) {
    a.assign(pf.busWireName, strnlen(pf.busWireName, sizeof pf.busWireName));
    b.assign(pe.busWireName, strnlen(pe.busWireName, sizeof pe.busWireName));
  } else {
    a = l.nets[pf.net].name;
    b = l.nets[pe.net].name;
  }
  if (!a.empty() && !b.empty() && a != b) ReportNetNameMeeting(a.c_str(), b.c_str(), f, e);
}

inline void BuildNets() {
  // Nets that hold a connection with a named end are built first and so get the lower numbers. The
  // second pass takes what is left, in list order.
  for (int c = 0; c < RunLists().connections.Count(); ++c) Propagate(c, true);
  for (int c = 0; c < RunLists().connections.Count(); ++c) Propagate(c, false);
}

inline bool SameSpace(const potentials::PotencialSignRecord& r, const potentials::PotencialSignRecord& s) {
  if (s.mainGroup != r.mainGroup || s.subGroup != r.subGroup) return false;
  // The series separates number spaces only in main group 1; in other groups it is ignored.
  if (r.mainGroup == 1 && s.series != r.series) return false;
  return HaveSamePrefix(r, s);
}

inline void NumberText(potentials::PotencialSignRecord& s, const std::string& series, int64_t number) {
  // Keeps the low 32 bits of the number, so 4294967301 would be written as 5.
  const int value = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
  // Zeroing the whole field leaves no tail of a longer earlier text. In main group 1 the series
  // stands in front, as in A12; otherwise the text is the bare number.
  memset(s.name, 0, sizeof s.name);
  if (s.mainGroup == 1)
    snprintf(s.name, sizeof s.name, "%s%i", series.c_str(), value);
  else
    snprintf(s.name, sizeof s.name, "%i", value);
}

// Numbers sign r and then, in list order, each later open sign of the same space. Those signs end
// up with state bit 4, so NumberAll passes over them afterwards.
inline void Number(int r) {
  PotentialRunLists& l = RunLists();
  // A copy, because the entry itself is changed below while its space is still being compared.
  const potentials::PotencialSignRecord head = l.signs[r];
  std::string series;
  int64_t first = 0, delta = 0;
  {
    potentials::Potencial_SubGroup sub;
    potentials::Potencial_Alphabetic alpha;
    try {
      if (head.mainGroup == 1) {
        alpha.LoadEntityById(head.series);
        if (alpha.id != -1) series = alpha.name;
      }
      sub.LoadEntityById(head.subGroup);
    } catch (const potentials::EntityError&) {
      WriteErrorReportLine(0, head.mainGroup == 1 ? "Analyze Potential Numbers. [005]" : "Analyze Potential Numbers. [006]");
    }
    // If a load threw or found no sub-group, first and delta stay 0.
    if (sub.id != -1) {
      first = sub.first;
      delta = sub.delta;
    }
  }
  // Out of numbers: the sign gets the last number of the range as text, and 12 sets both bit 4
  // (text given) and bit 8 (marked).
  auto fail = [&](int x) {
    NumberText(l.signs[x], series, first + delta);
    l.signs[x].state |= 12;
    WriteErrorReportMessage(2055, -1, -1, -1);
    ReportPotencialSign(x);
  };
  auto held = [&](int64_t n) {
    // A stored number is the offset plus one, so that 0 can mean none. A stored 3 blocks offset 2,
    // which is the number first + 2.
    for (int s = 0; s < l.signs.Count(); ++s)
      if (SameSpace(head, l.signs[s]) && l.signs[s].number == n + 1) return true;
    return false;
  };
  auto sameNet = [&](int from, const potentials::PotencialSignRecord& numbered) {
    for (int s = from + 1; s < l.signs.Count(); ++s) {
      potentials::PotencialSignRecord& o = l.signs[s];
      if (SameSpace(head, o) && o.equalId == numbered.equalId && o.number == 0 && !(o.state & 4)) {
        memcpy(o.name, numbered.name, sizeof o.name);
        o.state |= 4;
      }
    }
  };
  // A range of one number, like first 5 with delta 0, gives the text 5 to each sign without
  // looking for a free one. Later signs are left to their own call.
  if (head.mainGroup == 2 && delta == 0) {
    NumberText(l.signs[r], series, first);
    l.signs[r].number = 1;
    l.signs[r].state |= 4;
    return;
  }
  int64_t n = 0;
  while (held(n)) ++n;
  // Offset delta itself still counts: first 1 with delta 12 allows the 13 numbers 1 to 13.
  if (n > delta) return fail(r);
  NumberText(l.signs[r], series, first + n);
  l.signs[r].state |= 4;
  // Later open signs on the same net share this text and use up no number.
  sameNet(r, l.signs[r]);
  for (int s = r + 1; s < l.signs.Count(); ++s) {
    const potentials::PotencialSignRecord& o = l.signs[s];
    if ((o.mainGroup != 1 && o.mainGroup != 2) || o.number != 0 || (o.state & 4) || !SameSpace(head, o)) continue;
    if (n >= delta) {
      fail(s);
      continue;
    }
    int64_t next = n + 1;
    while (held(next)) ++next;
    if (next > delta) {
      fail(s);
      // With n at the end of the range, the remaining signs fail at the check above without
      // another search.
      n = delta;
      continue;
    }
    n = next;
    NumberText(l.signs[s], series, first + n);
    l.signs[s].state |= 4;
    sameNet(s, l.signs[s]);
  }
}

inline void NumberAll() {
  for (int s = 0; s < RunLists().signs.Count(); ++s) {
    const potentials::PotencialSignRecord& r = RunLists().signs[s];
    if ((r.mainGroup == 1 || r.mainGroup == 2) && r.number == 0 && !(r.state & 4)) Number(s);
  }
}

inline std::string Text(const potentials::PotencialSignRecord& r) {
  char text[72] = {0};
  potentials::BuildPotencialSignText(r, text);
  return text;
}

inline void Name(int net) {
  PotentialRunLists& l = RunLists();
  std::vector<int> gathered;
  std::vector<int> counters;
  // Signs hold their net number counted from 1, while net is an index from 0.
  for (int s = 0; s < l.signs.Count(); ++s)
    if (l.signs[s].equalId == net + 1) gathered.push_back(s);
  counters.assign(gathered.size(), 0);
  std::vector<std::string> texts;
  for (int s : gathered) texts.push_back(Text(l.signs[s]));
  if (!gathered.empty()) {
    // Each counter ends as the number of other signs with the same text. For A, B, B the counters
    // are 0, 1, 1 and B is chosen; for A, B they tie at 0 and the strict comparison below keeps
    // the first, A.
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (texts[i] == texts[j]) ++counters[i], ++counters[j];
    size_t chosen = 0;
    for (size_t i = 1; i < counters.size(); ++i)
      if (counters[i] > counters[chosen]) chosen = i;
    memset(l.nets[net].name, 0, sizeof l.nets[net].name);
    snprintf(l.nets[net].name, sizeof l.nets[net].name, "%s", texts[chosen].c_str());
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i == chosen || texts[i] == texts[chosen]) continue;
      l.signs[gathered[i]].state |= 8;
      WriteErrorReportMessage(2057, -1, -1, -1);
      ReportPotencialSign(gathered[i]);
    }
  }
  // A net without signs keeps the name it had and gets the count 0.
  l.nets[net].signCount = static_cast<int32_t>(gathered.size());
}

inline void NameAll() {
  for (int n = 0; n < RunLists().nets.Count(); ++n) Name(n);
}

// The duplicate net names compared pair by pair (i before j in list order), each pair with the
// names as the marks so far left them: of two equal names j is marked when it has fewer signs,
// else i; a mark appends "*" or replaces the last of a full name.
inline void MarkName(EqualNetRecord& net) {
  const size_t length = strnlen(net.name, sizeof net.name);
  // The last byte always stays free for the terminating zero. In a field of 10 bytes an 8-letter
  // name gets the star at index 8, and a 9-letter name loses its last letter to it.
  net.name[length >= sizeof net.name - 1 ? sizeof net.name - 2 : length] = '*';
}

inline void MarkDuplicateNetNames() {
  PotentialRunLists& l = RunLists();
  // Three nets named A with equal counts end as A*, A*, A: net 0 is marked against net 1 and no
  // longer equals net 2, then net 1 is marked against net 2.
  for (int i = 0; i < l.nets.Count(); ++i)
    for (int j = i + 1; j < l.nets.Count(); ++j)
      if (strncmp(l.nets[i].name, l.nets[j].name, sizeof l.nets[i].name) == 0)
        MarkName(l.nets[j].signCount < l.nets[i].signCount ? l.nets[j] : l.nets[i]);
}

// The text clashes compared pair by pair: two signs of different nets, neither marked, with one
// display text; each whose text is not its net's name is marked, and 2056 names both. Nothing
// under GOST.
inline void MarkSignTextClashes(bool gost) {
  if (gost) return;
  PotentialRunLists& l = RunLists();
  auto netName = [&l](int number) {
    // Net numbers start at 1; a sign whose number is outside the list compares with an empty name.
    if (number < 1 || number > l.nets.Count()) return std::string();
    const EqualNetRecord& n = l.nets[number - 1];
    return std::string(n.name, strnlen(n.name, sizeof n.name));
  };
  std::vector<std::string> texts;
  for (int s = 0; s < l.signs.Count(); ++s) {
    char text[260] = {0};
    potentials::BuildPotencialSignText(l.signs[s], text);
    texts.push_back(text);
  }
  for (int i = 0; i < l.signs.Count(); ++i) {
    // Tested once per sign i. If i gets marked inside the inner loop, it is still compared with
    // the remaining signs.
    if (l.signs[i].state & 8) continue;
    for (int j = i + 1; j < l.signs.Count(); ++j) {
      potentials::PotencialSignRecord& other = l.signs[j];
      if (texts[static_cast<size_t>(j)] != texts[static_cast<size_t>(i)]) continue;
      if (other.equalId == l.signs[i].equalId || (other.state & 8)) continue;
      if (texts[static_cast<size_t>(i)] != netName(l.signs[i].equalId)) l.signs[i].state |= 8;
      if (texts[static_cast<size_t>(i)] != netName(other.equalId)) other.state |= 8;
      WriteErrorReportMessage(2056, -1, -1, -1);
      ReportPotencialSign(i);
      ReportPotencialSign(j);
    }
  }
}

}  // namespace literal
}  // namespace analyra
