// Step 7 of the analysis after the pages: the junction points of every active place ordered into
// bus-wire groups and chains, numbered, their work lines written, saved with their exact length,
// and the unit compacted (see junction_points.h).
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>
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

// The last record of a group or chain that ended inside the chain closes it.
void CloseJunctionChain(int end) {
  if (end >= 1 && OrderedRecord(end - 1).role == kJunctionInside) OrderedRecord(end - 1).role = kJunctionLast;
}

}  // namespace

void ExchangeJunctionRecords(int a, int b) {
  if (a == b) return;
  JunctionRecord work;
  memcpy(&work, &OrderedRecord(a), sizeof work);
  memcpy(&OrderedRecord(a), &OrderedRecord(b), sizeof work);
  memcpy(&OrderedRecord(b), &work, sizeof work);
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
  for (int m = k; m < p; ++m) {
    int j = p;
    while (j < count) {
      JunctionRecord& candidate = OrderedRecord(j);
      if (j == k || candidate.bus_wire != -1 || !IsJunctionLinkedTo(candidate, OrderedRecord(m))) {
        ++j;
        continue;
      }
      ExchangeJunctionRecords(j, p);
      JunctionRecord& joined = OrderedRecord(p);
      joined.bus_wire = static_cast<int16_t>(v);
      joined.role = kJunctionInside;
      joined.state = kJunctionPlaced;
      if (p >= 1 && OrderedRecord(p - 1).role == kJunctionAlone) OrderedRecord(p - 1).role = kJunctionFirst;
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
  // One append per page, the lines in list order.
  std::map<int, std::string> lines;
  for (int i = 0; i < count; ++i) {
    const JunctionRecord& r = OrderedRecord(i);
    const int group = i < static_cast<int>(groups.size()) ? groups[static_cast<size_t>(i)] : r.group;
    lines[r.page] += SerialWorkLine(group, r.column, r.row, 0, 0);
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
