// The bus-wire table of a field (element 3, segment 1 of the field store): loading with the
// conversion of the oldest layout, saving, the order tables of groups and wires and the order
// check.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "common/base/version_text.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"

namespace common {
namespace {

using plan_data::CopySlotText;

// The oldest layout (5760 bytes, no version text): 128 wires without groups, order bytes at 0.
constexpr int kOldWires = 128;
constexpr int kOldNamesAt = 128;
constexpr int kOldDescriptionsAt = 1536;

void DefaultBusWires(BusWireTable& t) {
  memset(&t, 0, sizeof t);
  SetSlot(t.version, "V10.0");
  for (int i = 0; i < kBusWires; ++i) snprintf(t.wire_names[i], sizeof t.wire_names[i], "? -%i.", i + 1);
}

void ConvertOldestLayout(const uint8_t* old, BusWireTable& t) {
  DefaultBusWires(t);
  const char* text = reinterpret_cast<const char*>(old);
  for (int i = 0; i < kOldWires; ++i) {
    t.wire_order[i] = old[i];
    CopySlotText(t.wire_names[i], sizeof t.wire_names[i], text + kOldNamesAt + i * 11, 11, 10);
    CopySlotText(t.wire_descriptions[i], sizeof t.wire_descriptions[i], text + kOldDescriptionsAt + i * 33, 33, 32);
  }
}

bool Ungrouped(uint8_t group) { return group < 1 || group > kBusWireGroups; }

// Makes the orders of a set of items dense (1..n) and unique, and fills index (order -> item, -1
// none). Items keep the relative order of their stored orders; where two items claim one order
// the later keeps it, and the other, like an item whose order lies beyond the slots, gets the next
// order after the last. True when any stored order changed.
bool RenumberOrders(uint8_t* orders, int items, int* index, int slots, int* count) {
  for (int o = 1; o <= slots; ++o) index[o] = -1;
  for (int i = 0; i < items; ++i)
    if (orders[i] >= 1 && orders[i] <= slots) index[orders[i]] = i;
  std::vector<int> sequence;
  for (int o = 1; o <= slots; ++o)
    if (index[o] >= 0) sequence.push_back(index[o]);
  for (int i = 0; i < items; ++i) {
    const int o = orders[i];
    if (o > 0 && (o > slots || index[o] != i)) sequence.push_back(i);
  }
  if (static_cast<int>(sequence.size()) > slots) sequence.resize(static_cast<size_t>(slots));
  bool changed = false;
  for (int o = 1; o <= slots; ++o) index[o] = -1;
  for (size_t k = 0; k < sequence.size(); ++k) {
    const uint8_t order = static_cast<uint8_t>(k + 1);
    if (orders[sequence[k]] != order) changed = true;
    orders[sequence[k]] = order;
    index[k + 1] = sequence[k];
  }
  *count = static_cast<int>(sequence.size());
  return changed;
}

// Appends the ordered wires that the filter takes to the wire index, by their own order (ties by
// wire number).
template <class Filter>
void AppendWires(const BusWireTable& t, int* index, int& position, Filter take) {
  std::vector<int> wires;
  for (int w = 0; w < kBusWires; ++w)
    if (t.wire_order[w] > 0 && take(w)) wires.push_back(w);
  std::stable_sort(wires.begin(), wires.end(), [&](int a, int b) { return t.wire_order[a] < t.wire_order[b]; });
  for (int w : wires)
    if (position < kBusWires) index[++position] = w;
}

}  // namespace
}  // namespace common

using common::PlanData;
using common::PlanDataState;

int LoadBusWireTable(void) {
  PlanDataState& s = PlanData();
  BusWireTable& t = s.busWires;
  common::DefaultBusWires(t);
  s.tableRenumbered = false;
  std::vector<uint8_t> raw(sizeof t, 0);
  const int length =
      common::plan_data::ReadSegment(common::plan_data::kBusWireElement, 1, raw.data(), static_cast<int>(raw.size()));
  if (length <= 0) return -1;
  const char* version = reinterpret_cast<const char*>(raw.data());
  if (common::SlotIs(version, 6, "V10.0") || common::SlotIs(version, 6, "V8.00")) {
    // "V8.00" has the current layout; the bytes the segment lacks keep their defaults.
    memcpy(&t, raw.data(), static_cast<size_t>(length));
    common::SetSlot(t.version, "V10.0");
    return 0;
  }
  if (common::plan_data::RefuseNewerVersion(version, "V10.0")) return -1;
  common::ConvertOldestLayout(raw.data(), t);
  return 0;
}

int SaveBusWireTable(void) {
  int result = common::plan_data::WriteSegment(common::plan_data::kBusWireElement, 1, &PlanData().busWires,
                                               sizeof(BusWireTable));
  if (result >= 0) common::plan_data::FinishWrite();
  return result;
}

int BuildBusWireOrderTables(void) {
  PlanDataState& s = PlanData();
  BusWireTable& t = s.busWires;
  if (common::RenumberOrders(t.group_order, kBusWireGroups, s.groupIndex, kBusWireGroups, &s.orderedGroups))
    s.tableRenumbered = true;

  for (int& slot : s.wireIndex) slot = -1;
  int position = 0;
  if (s.orderedGroups > 0) {
    // With ordered groups the wires are ordered within their group; the scope chooses which.
    auto inGroup = [&](int group) { return [&t, group](int w) { return t.wire_group[w] == group; }; };
    auto ungrouped = [&t](int w) { return common::Ungrouped(t.wire_group[w]); };
    if (s.groupScope == 0) {
      for (int o = 1; o <= s.orderedGroups; ++o) common::AppendWires(t, s.wireIndex, position, inGroup(s.groupIndex[o] + 1));
      common::AppendWires(t, s.wireIndex, position, ungrouped);
    } else if (s.groupScope <= kBusWireGroups) {
      common::AppendWires(t, s.wireIndex, position, inGroup(s.groupScope));
    } else {
      common::AppendWires(t, s.wireIndex, position, ungrouped);
    }
    s.orderedWires = position;
    return position;
  }
  if (common::RenumberOrders(t.wire_order, kBusWires, s.wireIndex, kBusWires, &s.orderedWires))
    s.tableRenumbered = true;
  return s.orderedWires;
}

int IsBusWireOrderInconsistent(void) {
  BuildBusWireOrderTables();
  const PlanDataState& s = PlanData();
  const BusWireTable& t = s.busWires;
  auto ordersOf = [&t](auto take) {
    std::vector<int> orders;
    for (int w = 0; w < kBusWires; ++w)
      if (take(w)) orders.push_back(t.wire_order[w]);
    return orders;
  };
  if (s.orderedGroups == 0) return common::plan_data::OrdersInconsistent(ordersOf([](int) { return true; })) ? 1 : 0;
  for (int o = 1; o <= s.orderedGroups; ++o) {
    const int group = s.groupIndex[o] + 1;
    if (common::plan_data::OrdersInconsistent(ordersOf([&t, group](int w) { return t.wire_group[w] == group; }))) return 1;
  }
  return common::plan_data::OrdersInconsistent(ordersOf([&t](int w) { return common::Ungrouped(t.wire_group[w]); })) ? 1 : 0;
}
