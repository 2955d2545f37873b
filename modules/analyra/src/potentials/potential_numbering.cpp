#include "potential_numbering.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/report/error_report.h"
#include "libs/potentials/potential_entities.h"
#include "potentials/connection_walk.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"

namespace analyra {

namespace {

using potentials::PotencialSignRecord;

constexpr int kFlagNumbered = 4;
constexpr int kFlagFailed = 8;
constexpr int kRangeExhausted = 2055;

using SpaceKey = std::tuple<int32_t, int32_t, int32_t>;

SpaceKey KeyOf(const PotencialSignRecord& s) {
  return SpaceKey(s.mainGroup, s.subGroup, s.mainGroup == 1 ? s.series : 0);
}

// The signs of each main group, sub-group and series, in list order; filled by NumberPotentials.
struct SpaceIndex {
  bool built = false;
  std::map<SpaceKey, std::vector<int>> members;
};
SpaceIndex& Spaces() {
  static SpaceIndex index;
  return index;
}

std::vector<int> CandidatesOf(const PotencialSignRecord& r) {
  const SpaceIndex& index = Spaces();
  if (index.built) {
    const auto it = index.members.find(KeyOf(r));
    return it == index.members.end() ? std::vector<int>() : it->second;
  }
  std::vector<int> out;
  const PotentialRunLists& l = RunLists();
  for (int s = 0; s < l.signs.Count(); ++s)
    if (KeyOf(l.signs[s]) == KeyOf(r)) out.push_back(s);
  return out;
}

int EffectivePrefixField(const PotencialSignRecord& s) {
  return s.prefixField >= 1 && s.prefixField <= 255 ? s.prefixField : s.positionField;
}

// Within one side (in front or behind): own texts equal byte for byte, or the same field.
bool SamePrefixOnSide(const PotencialSignRecord& a, const PotencialSignRecord& b) {
  const bool ownA = (a.prefixCode & 8) != 0, ownB = (b.prefixCode & 8) != 0;
  if (ownA || ownB) return ownA && ownB && memcmp(a.prefix, b.prefix, sizeof a.prefix) == 0;
  return EffectivePrefixField(a) == EffectivePrefixField(b);
}

// The number text: main group 1 the series name and the number, main group 2 the number alone,
// cut to the record's name field.
void WriteNumberText(PotencialSignRecord& s, const std::string& series, int64_t number) {
  const int value = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
  memset(s.name, 0, sizeof s.name);
  if (s.mainGroup == 1)
    snprintf(s.name, sizeof s.name, "%s%i", series.c_str(), value);
  else
    snprintf(s.name, sizeof s.name, "%i", value);
}

class Numbering {
 public:
  explicit Numbering(int r) : r_(r) {}

  void Run() {
    PotentialRunLists& l = RunLists();
    const PotencialSignRecord& head = l.signs[r_];
    Load(head);
    if (head.mainGroup == 2 && delta_ == 0) {
      PotencialSignRecord& s = l.signs[r_];
      WriteNumberText(s, series_, first_);
      s.number = 1;
      s.state |= kFlagNumbered;
      return;
    }
    Gather();
    int64_t n = 0;
    while (held_.count(n)) ++n;
    if (n > delta_) return Fail(r_);
    Number(r_, position_, n);

    // The following potentials of the space: each the next free offset, or a failure.
    for (size_t p = position_ + 1; p < space_.size() && WalkGoesOn(); ++p) {
      const int s = space_[p];
      const PotencialSignRecord& record = l.signs[s];
      if (record.number != 0 || (record.state & kFlagNumbered)) continue;
      if (n >= delta_) {
        Fail(s);
        continue;
      }
      int64_t next = n + 1;
      while (held_.count(next)) ++next;
      if (next > delta_) {
        Fail(s);
        n = delta_;
        continue;
      }
      n = next;
      Number(s, p, n);
    }
  }

 private:
  // The sub-group (and for main group 1 the series) row; a database error writes its line and the
  // numbering goes on with what was loaded, a missing row loads nothing.
  void Load(const PotencialSignRecord& head) {
    potentials::Potencial_SubGroup subGroup;
    potentials::Potencial_Alphabetic series;
    const bool withSeries = head.mainGroup == 1;
    try {
      if (withSeries) {
        series.LoadEntityById(head.series);
        if (series.id != -1) series_ = series.name;
      }
      subGroup.LoadEntityById(head.subGroup);
    } catch (const potentials::EntityError&) {
      WriteErrorReportLine(0, withSeries ? "Analyze Potential Numbers. [005]" : "Analyze Potential Numbers. [006]");
    }
    if (subGroup.id != -1) {
      first_ = subGroup.first;
      delta_ = subGroup.delta;
    }
  }

  // The records of the head's number space in list order, the head's place among them, the
  // offsets their stored numbers hold, and the later records of each net.
  void Gather() {
    const PotentialRunLists& l = RunLists();
    const PotencialSignRecord head = l.signs[r_];
    for (int s : CandidatesOf(head)) {
      const PotencialSignRecord& record = l.signs[s];
      if (!HaveSamePrefix(head, record)) continue;
      if (s == r_) position_ = space_.size();
      if (record.number > 0) held_.insert(static_cast<int64_t>(record.number) - 1);
      sameNet_[record.equalId].push_back(space_.size());
      space_.push_back(s);
    }
  }

  // Record s (at place p of the space) takes the number of offset n, and so do the later records
  // of its net that are not numbered yet.
  void Number(int s, size_t p, int64_t n) {
    PotentialRunLists& l = RunLists();
    PotencialSignRecord& record = l.signs[s];
    WriteNumberText(record, series_, first_ + n);
    record.state |= kFlagNumbered;
    const std::vector<size_t>& net = sameNet_[record.equalId];
    for (size_t q : net) {
      if (q <= p) continue;
      PotencialSignRecord& other = l.signs[space_[q]];
      if (other.number != 0 || (other.state & kFlagNumbered)) continue;
      memcpy(other.name, record.name, sizeof other.name);
      other.state |= kFlagNumbered;
    }
  }

  void Fail(int s) {
    PotencialSignRecord& record = RunLists().signs[s];
    WriteNumberText(record, series_, first_ + delta_);
    record.state |= kFlagFailed | kFlagNumbered;
    WriteErrorReportMessage(kRangeExhausted, -1, -1, -1);
    ReportPotencialSign(s);
  }

  int r_;
  std::string series_;
  int64_t first_ = 0;
  int64_t delta_ = 0;
  std::vector<int> space_;
  size_t position_ = 0;
  std::unordered_set<int64_t> held_;
  std::unordered_map<int32_t, std::vector<size_t>> sameNet_;
};

}  // namespace

bool HaveSamePrefix(const PotencialSignRecord& a, const PotencialSignRecord& b) {
  const int ca = a.prefixCode, cb = b.prefixCode;
  if ((ca & 1) && (cb & 1)) return SamePrefixOnSide(a, b);
  if ((ca & 2) && (cb & 2)) return SamePrefixOnSide(a, b);
  return !(ca & 3) && !(cb & 3);
}

void NumberPotencialGroup(int r) {
  const PotentialRunLists& l = RunLists();
  if (r < 0 || r >= l.signs.Count()) return;
  const int group = l.signs[r].mainGroup;
  if (group != 1 && group != 2) return;
  Numbering(r).Run();
}

void NumberPotentials() {
  SpaceIndex& index = Spaces();
  index.members.clear();
  for (int s = 0; s < RunLists().signs.Count(); ++s) index.members[KeyOf(RunLists().signs[s])].push_back(s);
  index.built = true;
  for (int s = 0; s < RunLists().signs.Count() && WalkGoesOn(); ++s) {
    const PotencialSignRecord& record = RunLists().signs[s];
    if ((record.mainGroup == 1 || record.mainGroup == 2) && record.number == 0 && !(record.state & kFlagNumbered))
      NumberPotencialGroup(s);
  }
  index.built = false;
  index.members.clear();
}

}  // namespace analyra
