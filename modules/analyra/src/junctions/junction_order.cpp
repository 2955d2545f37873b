// Step 7 of the analysis after the pages: the junction points of every active place ordered into
// bus-wire groups and chains, numbered, their work lines written, saved with their exact length,
// and the unit compacted (see junction_points.h).
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/wire_end.h"
#include "junctions/junction_points.h"
#include "shell/analysis_texts.h"
#include "workfiles/page_work_files.h"

namespace analyra {

using common::fieldfiles::kJunctionUnit;

namespace {

JunctionList* OrderedList() { return common::JunctionLists().junctions; }
int OrderedCount() { return OrderedList() ? OrderedList()->header.count : 0; }
JunctionRecord& OrderedRecord(int i) { return OrderedList()->records[i]; }

// While a list is ordered: for every point, the records whose wires lead to it (by where each
// record stood when the ordering began), and where each such record stands now. Growing a chain
// then looks up the points wired to a member instead of scanning every unplaced record for each
// member, which made a place of n points cost n squared.
struct JunctionLinkIndex {
  bool active = false;
  std::vector<int> recordAt;    // the record (its first position) now at a position
  std::vector<int> positionOf;  // and back
  // A point's page, column and row with a record wired to it, each pair once, sorted by point and
  // then record: the records wired to a point are one run of it.
  std::vector<std::pair<uint32_t, int>> wiredTo;
  std::vector<int> found;  // RecordsWiredToMember's answer, its room kept from call to call
};

JunctionLinkIndex& JunctionLinks() {
  static JunctionLinkIndex index;
  return index;
}

uint32_t JunctionPointKey(int page, int column, int row) {
  return (static_cast<uint32_t>(static_cast<uint16_t>(page)) << 16) | (static_cast<uint32_t>(column & 0xFF) << 8) |
         static_cast<uint32_t>(row & 0xFF);
}

// The index of the loaded list for the length of one ordering.
class JunctionLinkIndexScope {
 public:
  JunctionLinkIndexScope() {
    JunctionLinkIndex& index = JunctionLinks();
    index = JunctionLinkIndex();
    if (!JunctionChainsIndexed()) return;
    const int count = OrderedCount();
    index.recordAt.resize(static_cast<size_t>(count));
    index.positionOf.resize(static_cast<size_t>(count));
    index.wiredTo.reserve(static_cast<size_t>(count) * kJunctionSlots);
    for (int i = 0; i < count; ++i) {
      index.recordAt[static_cast<size_t>(i)] = index.positionOf[static_cast<size_t>(i)] = i;
      // The same link as IsJunctionLinkedTo: a slot of kind 4 naming the point.
      for (const JunctionEnd& e : OrderedRecord(i).ends)
        if (e.kind == kWireEndJunction)
          index.wiredTo.emplace_back(
              JunctionPointKey(e.value_a, static_cast<uint8_t>(e.name[0]), static_cast<uint8_t>(e.name[1])), i);
    }
    std::sort(index.wiredTo.begin(), index.wiredTo.end());
    index.wiredTo.erase(std::unique(index.wiredTo.begin(), index.wiredTo.end()), index.wiredTo.end());
    index.active = true;
  }
  ~JunctionLinkIndexScope() { JunctionLinks() = JunctionLinkIndex(); }
  JunctionLinkIndexScope(const JunctionLinkIndexScope&) = delete;
  JunctionLinkIndexScope& operator=(const JunctionLinkIndexScope&) = delete;
};

// The positions from p on of the unplaced records without bus wire wired to the member, in order:
// those the scan of ExtendJunctionChain takes for it, in the order it takes them. The answer is the
// index's, good until the next call.
const std::vector<int>& RecordsWiredToMember(const JunctionRecord& member, int k, int p, int count) {
  JunctionLinkIndex& index = JunctionLinks();
  std::vector<int>& positions = index.found;
  positions.clear();
  const uint32_t key = JunctionPointKey(member.page, member.column, member.row);
  for (auto wired = std::lower_bound(index.wiredTo.begin(), index.wiredTo.end(), std::make_pair(key, INT_MIN));
       wired != index.wiredTo.end() && wired->first == key; ++wired) {
    const int at = index.positionOf[static_cast<size_t>(wired->second)];
    if (at >= p && at < count && at != k && OrderedRecord(at).bus_wire == -1) positions.push_back(at);
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

// A point joins at p: it takes the group's bus wire and the inside role, the one before it leaves
// the lone role.
void JoinJunctionChain(int p, int v) {
  JunctionRecord& joined = OrderedRecord(p);
  joined.bus_wire = static_cast<int16_t>(v);
  joined.role = kJunctionInside;
  joined.state = kJunctionPlaced;
  if (p >= 1 && OrderedRecord(p - 1).role == kJunctionAlone) OrderedRecord(p - 1).role = kJunctionFirst;
}

// The last record of a group or chain that ended inside the chain closes it.
void CloseJunctionChain(int end) {
  if (end >= 1 && OrderedRecord(end - 1).role == kJunctionInside) OrderedRecord(end - 1).role = kJunctionLast;
}

}  // namespace

bool& JunctionChainsIndexed() {
  static bool indexed = true;
  return indexed;
}

void ExchangeJunctionRecords(int a, int b) {
  if (a == b) return;
  JunctionRecord work;
  memcpy(&work, &OrderedRecord(a), sizeof work);
  memcpy(&OrderedRecord(a), &OrderedRecord(b), sizeof work);
  memcpy(&OrderedRecord(b), &work, sizeof work);
  JunctionLinkIndex& index = JunctionLinks();
  if (!index.active || a < 0 || b < 0 || a >= static_cast<int>(index.recordAt.size()) ||
      b >= static_cast<int>(index.recordAt.size()))
    return;
  std::swap(index.recordAt[static_cast<size_t>(a)], index.recordAt[static_cast<size_t>(b)]);
  index.positionOf[static_cast<size_t>(index.recordAt[static_cast<size_t>(a)])] = a;
  index.positionOf[static_cast<size_t>(index.recordAt[static_cast<size_t>(b)])] = b;
}

bool IsJunctionLinkedTo(const JunctionRecord& candidate, const JunctionRecord& member) {
  for (const JunctionEnd& e : candidate.ends) {
    if (e.kind != kWireEndJunction) continue;
    if (e.value_a == member.page && static_cast<uint8_t>(e.name[0]) == member.column &&
        static_cast<uint8_t>(e.name[1]) == member.row)
      return true;
  }
  return false;
}

int ExtendJunctionChain(int k, int p, int v) {
  const int count = OrderedCount();
  if (JunctionLinks().active) {
    // As the scan below: a record taken at j changes place with the one at p, which the scan had
    // passed already, so the scan takes the records wired to the member in their order.
    for (int m = k; m < p; ++m)
      for (int j : RecordsWiredToMember(OrderedRecord(m), k, p, count)) {
        ExchangeJunctionRecords(j, p);
        JoinJunctionChain(p, v);
        ++p;
      }
    return p;
  }
  for (int m = k; m < p; ++m) {
    int j = p;
    while (j < count) {
      JunctionRecord& candidate = OrderedRecord(j);
      if (j == k || candidate.bus_wire != -1 || !IsJunctionLinkedTo(candidate, OrderedRecord(m))) {
        ++j;
        continue;
      }
      ExchangeJunctionRecords(j, p);
      JoinJunctionChain(p, v);
      ++p;
      // The record moved into j's place is a candidate of its own.
      if (j < p) j = p;
    }
  }
  return p;
}

int OrderJunctionsByBusWire() {
  const int wires = BuildBusWireOrderTables();
  const common::PlanDataState& plan = common::PlanData();
  const int count = OrderedCount();
  int p = 0;
  for (int o = 1; o <= wires && o <= kBusWires; ++o) {
    const int b = plan.wireIndex[o];
    if (b < 0) continue;
    int first = -1;
    for (int i = p; i < count && first < 0; ++i)
      if (OrderedRecord(i).bus_wire == b) first = i;
    if (first < 0) continue;
    int j = -1;
    for (int i = 0; i < count && j < 0; ++i)
      if (OrderedRecord(i).state == kJunctionUnplaced) j = i;
    if (j < 0) {
      WriteErrorReportMessage(kMessageJunctionNoPosition, -1, -1, -1);
      return -1;
    }
    ExchangeJunctionRecords(first, j);
    OrderedRecord(j).state = kJunctionPlaced;
    OrderedRecord(j).role = kJunctionAlone;
    int end = j + 1;
    for (int i = end; i < count; ++i) {
      if (OrderedRecord(i).bus_wire != b) continue;
      ExchangeJunctionRecords(i, end);
      OrderedRecord(end).role = kJunctionInside;
      OrderedRecord(end).state = kJunctionPlaced;
      OrderedRecord(j).role = kJunctionFirst;
      ++end;
    }
    p = end;
    for (int k = j; k < p; ++k) p = ExtendJunctionChain(k, p, b);
    CloseJunctionChain(p);
  }
  return p;
}

void ChainRemainingJunctions(int p) {
  const int count = OrderedCount();
  while (p >= 0 && p < count) {
    OrderedRecord(p).state = kJunctionPlaced;
    p = ExtendJunctionChain(p, p + 1, -1);
    CloseJunctionChain(p);
  }
}

int OrderJunctionGroups() {
  const JunctionLinkIndexScope links;
  const int p = OrderJunctionsByBusWire();
  if (p >= 0) ChainRemainingJunctions(p);
  const int count = OrderedCount();
  std::vector<int>& groups = JunctionStep().groups;
  groups.assign(static_cast<size_t>(count), 0);
  int counter = 0;
  for (int i = 0; i < count; ++i) {
    JunctionRecord& r = OrderedRecord(i);
    if (r.role == kJunctionAlone || r.role == kJunctionFirst) ++counter;
    groups[static_cast<size_t>(i)] = counter;
    // The stored byte holds the number up to 255; the work lines carry the true one.
    r.group = static_cast<uint8_t>(counter <= kLargestStoredGroup ? counter : kLargestStoredGroup);
  }
  return counter;
}

void WriteJunctionWorkLines() {
  const int count = OrderedCount();
  const std::vector<int>& groups = JunctionStep().groups;
  // One append per page, the lines in list order; a run of records on one page goes on with the
  // page's lines in hand.
  std::map<int, std::string> lines;
  std::string* pageLines = nullptr;
  int linesPage = 0;
  for (int i = 0; i < count; ++i) {
    const JunctionRecord& r = OrderedRecord(i);
    const int group = i < static_cast<int>(groups.size()) ? groups[static_cast<size_t>(i)] : r.group;
    if (!pageLines || r.page != linesPage) {
      pageLines = &lines[r.page];
      linesPage = r.page;
    }
    AppendSerialWorkLine(*pageLines, group, r.column, r.row, 0, 0);
  }
  for (const auto& page : lines)
    if (!AppendPageWorkLines(page.first, page.second)) return;
}

void OptimiseJunctionLists(int pageCount) {
  SelectJunctionListPlace(-1);
  SetProgressMessageText(AnalysisText('M', 171));
  ResetPageWorkFiles(pageCount);
  const common::PlanDataState& plan = common::PlanData();
  for (int place = 1; place <= plan.placeCount; ++place) {
    const MountingPlaceRecord* record = common::PlaceAt(place);
    const bool active = record && record->place_number > 0;
    const int element = record ? record->list_element : -1;
    int count = 0;
    if (active) {
      if (!common::PageRunMayGoOn()) return;
      JunctionStep().loadedPlace = place;
      LoadPlaceJunctionList(place);
      count = OrderedCount();
      if (count > 0) {
        char name[64] = {0};
        MakePlacePanelName(1, place, 0, name);
        char shown[120];
        snprintf(shown, sizeof shown, "%s=%s : %i.", AnalysisText('M', 168), name, count);
        SetProgressItemText(shown);
        const int groups = OrderJunctionGroups();
        if (groups > kLargestStoredGroup) {
          WriteErrorReportMessage(kMessageJunctionGroupsBeyond, -1, -1, -1);
          char line[160];
          snprintf(line, sizeof line, "%s=%s, %i", AnalysisText('M', 168), name, groups);
          WriteErrorReportLine(REPORT_CONTINUATION, line);
        }
        WriteJunctionWorkLines();
        SaveJunctionList(place, true);
      }
      if (element >= 1) {
        const uint16_t optimised = 1;
        DataBaseJellemzoWrite(kJunctionUnit, 0, element, &optimised, 1);
      }
    }
    if (count == 0 && element >= 1) {
      DataBaseDeleteElem(kJunctionUnit, 1, element);
      DataBaseDeleteElem(kJunctionUnit, 2, element);
    }
    StepPageProgressBar(pageCount);
  }
  JunctionStep().loadedPlace = -1;
  JunctionStep().groups.clear();
  CompactJunctionList(0);
}

}  // namespace analyra
