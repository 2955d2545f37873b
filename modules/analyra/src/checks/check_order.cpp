// The order checks of the check run: the terminal strip list's order numbers and the bus wires'
// order numbers (within their groups when groups are ordered), listed before and after a repair
// that makes them unique and gapless.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "checks/check_run.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "search/search_work.h"

namespace analyra {

namespace {

constexpr int kStripOrderHighest = 127;  // signed bytes
constexpr int kWireOrderHighest = 255;

std::string CheckOrderFixed(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

void CheckOrderPad(std::string& line, size_t to) {
  if (line.size() < to) line.append(to - line.size(), ' ');
}

// Unique numbers first: where a later member repeats a member's number, every other member with
// that number or a higher one moves up by one. Then the gaps: while the highest number is above
// the count of numbered members, the highest free number below it is closed by moving every
// number above it down by one. No number is raised past highestOrder. True when a number changed.
bool CheckOrderResolve(const std::vector<int*>& members, int highestOrder) {
  bool changed = false;
  for (size_t j = 0; j < members.size(); ++j) {
    if (*members[j] <= 0) continue;
    for (size_t k = j + 1; k < members.size(); ++k) {
      if (*members[k] != *members[j]) continue;
      for (size_t l = 0; l < members.size(); ++l)
        if (l != j && *members[l] >= *members[j] && *members[l] < highestOrder) {
          ++*members[l];
          changed = true;
        }
    }
  }
  int numbered = 0;
  for (int* m : members) numbered += *m > 0;
  for (int pass = 0; pass <= numbered; ++pass) {
    int highest = 0;
    for (int* m : members) highest = *m > highest ? *m : highest;
    if (highest <= numbered) break;
    int gap = 0;
    for (int n = highest - 1; n >= 1 && !gap; --n) {
      bool held = false;
      for (int* m : members) held = held || *m == n;
      if (!held) gap = n;
    }
    if (!gap) break;
    for (int* m : members)
      if (*m > gap) --*m;
    changed = true;
  }
  return changed;
}

}  // namespace

void ListTerminalStripOrder(int textId) {
  const TerminalStripList& t = common::PlanData().strips;
  WriteErrorReportLine(REPORT_CONTINUATION, SearchModuleText(textId, "").c_str());
  static const int kKindTexts[5] = {174, 175, 176, 177, 517};
  for (int i = 0; i < kTerminalStrips; ++i) {
    if (t.order[i] <= 0) continue;
    char prefix[48];
    snprintf(prefix, sizeof prefix, "  [%2i.] ---> (%2i.) : ", i + 1, t.order[i]);
    std::string line = prefix;
    const size_t start = line.size();
    const int kind = t.function[i];
    if (kind >= 2 && kind <= 6) line += SearchCentralText(kKindTexts[kind - 2], "");
    CheckOrderPad(line, start + 14);
    if (t.type_numbers[i] >= 0) {
      line += CheckOrderFixed(t.names[i], sizeof t.names[i]);
      CheckOrderPad(line, start + 36);
      line += t.part_numbers[i] < 0 ? SearchCentralText(121, "Nincs") : CheckOrderFixed(t.part_codes[i], sizeof t.part_codes[i]);
    } else {
      line += SearchCentralText(109, "Nincs t\xedpus");
    }
    WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
  }
  WriteErrorReportLine(REPORT_CONTINUATION, "");
}

bool RepairTerminalStripOrder() {
  TerminalStripList& t = common::PlanData().strips;
  int orders[kTerminalStrips];
  std::vector<int*> members;
  for (int i = 0; i < kTerminalStrips; ++i) {
    orders[i] = t.order[i] > 0 ? t.order[i] : 0;
    members.push_back(&orders[i]);
  }
  if (!CheckOrderResolve(members, kStripOrderHighest)) return false;
  for (int i = 0; i < kTerminalStrips; ++i)
    if (t.order[i] > 0) t.order[i] = static_cast<int8_t>(orders[i]);
  IndexTerminalStripOrder();
  SaveTerminalStripList();
  return true;
}

void ListBusWireOrder(int textId) {
  const BusWireTable& t = common::PlanData().busWires;
  WriteErrorReportLine(REPORT_CONTINUATION, SearchModuleText(textId, "").c_str());
  for (int i = 0; i < kBusWires; ++i) {
    if (t.wire_order[i] == 0) continue;
    char prefix[64];
    snprintf(prefix, sizeof prefix, "  [%3i.] ---> (%3i.) ---> {%3i.} :", i + 1, t.wire_order[i], t.wire_group[i]);
    std::string line = prefix;
    const size_t start = line.size();
    line += CheckOrderFixed(t.wire_names[i], sizeof t.wire_names[i]);
    CheckOrderPad(line, start + 12);
    line += CheckOrderFixed(t.wire_descriptions[i], sizeof t.wire_descriptions[i]);
    WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
  }
  WriteErrorReportLine(REPORT_CONTINUATION, "");
}

// Without ordered groups every wire is ordered on its own (and leaves its group); with them the
// wires are ordered within each ordered group, and the wires of no group among themselves.
bool RepairBusWireOrder() {
  common::PlanDataState& s = common::PlanData();
  BusWireTable& t = s.busWires;
  s.groupScope = 0;
  BuildBusWireOrderTables();
  bool changed = false;
  int orders[kBusWires];
  for (int w = 0; w < kBusWires; ++w) orders[w] = t.wire_order[w];
  auto resolve = [&orders, &changed](auto take) {
    std::vector<int*> members;
    for (int w = 0; w < kBusWires; ++w)
      if (take(w)) members.push_back(&orders[w]);
    if (CheckOrderResolve(members, kWireOrderHighest)) changed = true;
  };
  if (s.orderedGroups == 0) {
    for (int w = 0; w < kBusWires; ++w)
      if (t.wire_group[w] != 0) {
        t.wire_group[w] = 0;
        changed = true;
      }
    resolve([](int) { return true; });
  } else {
    for (int o = 1; o <= s.orderedGroups; ++o) {
      const int group = s.groupIndex[o] + 1;
      resolve([&t, group](int w) { return t.wire_group[w] == group; });
    }
    resolve([&t](int w) { return t.wire_group[w] < 1 || t.wire_group[w] > kBusWireGroups; });
  }
  for (int w = 0; w < kBusWires; ++w) t.wire_order[w] = static_cast<uint8_t>(orders[w]);
  BuildBusWireOrderTables();
  if (changed) SaveBusWireTable();
  return changed;
}

}  // namespace analyra
