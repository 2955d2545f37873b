/*
 * Matches the items of a plan append's source against the open plan and keeps the user's overrides
 * of those matches. The shared state behind PlanAppend() holds the used marks, automatic targets,
 * explicit redirections and display lists. The Propose functions fill the automatic targets by
 * comparing tables, the Build functions turn used marks and order numbers into listed positions,
 * and the Store and Undo functions change redirections through one view over the four kinds. The
 * used marks must be set before a list is built, and the list built before a redirection is
 * stored, because the current item comes from that list.
 */
#include "planappend/redirect_lists.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "blocks/redirect_boxes.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "wires/plan_wire_table.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_state.h"

namespace schemora {

namespace {

// Stops at the first zero byte or after `room` bytes, so a name that fills its slot without a
// terminator still compares; two empty names count as equal.
bool SameAppendText(const char* a, const char* b, size_t room) { return strncmp(a, b, room) == 0; }

int SourcePlaceTotal() {
  const PlanAppendState& s = PlanAppend();
  return s.sourcePlaces ? std::clamp<int>(s.sourcePlaceCount, 0, kAppendPlaces) : 0;
}

// The list builder changes the working copy, so the table as read is preferred and the working
// copy stands in when there is none. The result is null when neither is set.
const BusWireTable* SourceBusWiresAsRead() {
  const PlanAppendState& s = PlanAppend();
  return s.sourceBusWiresAsRead ? s.sourceBusWiresAsRead : s.sourceBusWires;
}

// The source's strips and wire types: the state's tables, or with the open field as source its own.
const TerminalStripList* AppendSourceStrips() {
  const PlanAppendState& s = PlanAppend();
  if (s.sourceStrips) return s.sourceStrips;
  // The open plan's own strips may stand in only while the source is the open field; otherwise
  // they would be passed off as the source's.
  return AppendSourceDiffers() ? nullptr : &common::PlanData().strips;
}

const uint8_t* AppendSourceWireTable() {
  const PlanAppendState& s = PlanAppend();
  if (s.sourceWireTypes) return s.sourceWireTypes;
  return AppendSourceDiffers() ? nullptr : PlanWireTableBuffer();
}

int SourceWireTypeCount(const uint8_t* table) {
  if (!table) return 0;
  const auto* head = reinterpret_cast<const PlanWireTableHead*>(table);
  return std::clamp<int>(head->count, 0, kAppendWireTypes);
}

// There is no range check: `i` must be below SourceWireTypeCount of the same table, which also
// rules out a null table.
const WireTypeRecord* SourceWireType(const uint8_t* table, int i) {
  return reinterpret_cast<const WireTypeRecord*>(table + sizeof(PlanWireTableHead) + i * sizeof(WireTypeRecord));
}

// The used items of a table ordered by their order numbers (order 0 or less: not listed); items
// of equal order keep their table order.
template <typename Used, typename Order>
int OrderAppendItems(int total, Used used, Order order, int32_t* positions, int room) {
  // Each pair is the order number, then the table index. Orders 3, 0, 1, 3 with the four items
  // used give (3,0), (1,2), (3,3), and after the sort the positions 2, 0, 3 with a count of 3.
  std::vector<std::pair<int, int>> items;
  for (int i = 0; i < total; ++i)
    if (used(i) && order(i) > 0) items.emplace_back(order(i), i);
  std::stable_sort(items.begin(), items.end(),
                   [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
  // The whole array is reset first, so entries behind the new count hold -1 and not positions of a
  // longer earlier list.
  for (int k = 0; k < room; ++k) positions[k] = -1;
  const int count = std::min<int>(static_cast<int>(items.size()), room);
  for (int k = 0; k < count; ++k) positions[k] = items[k].second;
  return count;
}

// The current item kept while listed, else the first listed; `base` 1 for 1-based items.
template <int N>
void KeepAppendCurrent(AppendItemList<N>& list, int base) {
  // Base 1 makes 0 the value for no item, base 0 makes it -1. With base 1 and positions 4, 2 a
  // current item 3 stays, since 2 + 1 is listed, while 7 is replaced by 5.
  const int none = base - 1;
  for (int k = 0; k < list.count; ++k)
    if (list.positions[k] + base == list.current) return;
  list.current = list.count > 0 ? list.positions[0] + base : none;
}

// The open facility's and the source facility's field names.
const ProjectFieldDescriptions* SourceFieldDescriptions() {
  return reinterpret_cast<const ProjectFieldDescriptions*>(PlanAppend().sourceFieldTexts);
}

// A place of another facility moves to the open facility's field of its field's name.
void RemapAppendPlaceFields() {
  PlanAppendState& s = PlanAppend();
  const ProjectFieldDescriptions* from = SourceFieldDescriptions();
  const ProjectFieldDescriptions& to = common::Stores().descriptions;
  if (!s.otherFacility || !from) return;
  const size_t room = sizeof to.names[0];
  for (int i = 0; i < SourcePlaceTotal(); ++i) {
    MountingPlaceRecord& place = s.sourcePlaces[i];
    uint8_t& former = place.carried_v900[kAppendPlaceFormerField];
    // A remembered former number wins over the current one, so that repeated runs start from the
    // source's own numbering. A place moved from field 3 to 7 has former 3; the next run puts 3
    // back and looks up its name again, where 7 would pick another field's name from the source's
    // table.
    const int f = former ? former : place.field_number;
    if (f < 1 || f > 255) continue;
    place.field_number = static_cast<uint8_t>(f);
    former = 0;
    if (SameAppendText(from->names[f - 1], to.names[f - 1], room)) continue;
    for (int g = 1; g <= 255; ++g)
      if (SameAppendText(to.names[g - 1], from->names[f - 1], room)) {
        if (g != f) {
          place.field_number = static_cast<uint8_t>(g);
          former = static_cast<uint8_t>(f);
        }
        break;
      }
  }
}

// One flag per kind, kept for the life of the process. The kind's numeric value is the index, so
// it must stay below 4.
bool& AppendChooserOpen(RedirectKind kind) {
  static bool open[4] = {};
  return open[static_cast<int>(kind)];
}

}  // namespace

// ---- Automatic targets ----

void ProposePlaceRedirections(int clear, int propose) {
  PlanAppendState& s = PlanAppend();
  if (clear) {
    memset(s.placeUsed, 0, sizeof s.placeUsed);
    memset(s.placeRedirect, 0, sizeof s.placeRedirect);
  }
  if (!propose) return;
  // Old targets are cleared before the source is tested, so none of an earlier source remain when
  // the open field itself becomes the source.
  memset(s.placeAutoTarget, 0, sizeof s.placeAutoTarget);
  if (!AppendSourceDiffers()) return;
  // This changes the source's place records themselves. PlaceRedirectText later compares their
  // field numbers with those of the open plan and needs them in the open facility's numbering.
  RemapAppendPlaceFields();
  const common::PlanDataState& plan = common::PlanData();
  const int open = plan.places ? std::clamp(plan.placeCount, 0, kAppendPlaces) : 0;
  for (int i = 0; i < SourcePlaceTotal(); ++i)
    for (int j = 0; j < open; ++j)
      if (SameAppendText(plan.places[j].designation, s.sourcePlaces[i].designation, sizeof plan.places[j].designation)) {
        s.placeAutoTarget[i] = static_cast<uint8_t>(j + 1);
        break;
      }
}

void ProposeBusWireRedirections(int clear, int propose) {
  PlanAppendState& s = PlanAppend();
  if (clear) {
    memset(s.busWireUsed, 0, sizeof s.busWireUsed);
    memset(s.busWireRedirect, 0, sizeof s.busWireRedirect);
  }
  if (!propose) return;
  memset(s.busWireAutoTarget, 0, sizeof s.busWireAutoTarget);
  memset(s.busWireGroupAutoTarget, 0, sizeof s.busWireGroupAutoTarget);
  if (!AppendSourceDiffers() || !s.sourceBusWires) return;
  const BusWireTable& open = common::PlanData().busWires;
  const BusWireTable& work = *s.sourceBusWires;
  for (int i = 0; i < kBusWires; ++i) {
    // Order 0 marks an entry to skip, which includes the wires that BuildBusWireRedirectList has
    // dropped from the working copy.
    if (work.wire_order[i] == 0) continue;
    for (int j = 0; j < kBusWires; ++j)
      if (open.wire_order[j] != 0 && SameAppendText(open.wire_names[j], work.wire_names[i], sizeof work.wire_names[i])) {
        s.busWireAutoTarget[i] = static_cast<int16_t>(j + 1);
        break;
      }
  }
  // Groups come from the table as read because the row texts look up a wire's group there and use
  // that number as the index into busWireGroupAutoTarget.
  const BusWireTable& read = *SourceBusWiresAsRead();
  for (int g = 0; g < kBusWireGroups; ++g) {
    if (read.group_order[g] == 0) continue;
    for (int h = 0; h < kBusWireGroups; ++h)
      if (open.group_order[h] != 0 && SameAppendText(open.group_names[h], read.group_names[g], sizeof read.group_names[g])) {
        s.busWireGroupAutoTarget[g] = static_cast<int16_t>(h + 1);
        break;
      }
  }
}

void ProposeTerminalRedirections(int clear, int propose) {
  PlanAppendState& s = PlanAppend();
  if (clear) {
    memset(s.stripUsed, 0, sizeof s.stripUsed);
    memset(s.stripRedirect, 0, sizeof s.stripRedirect);
  }
  if (!propose) return;
  memset(s.stripAutoTarget, 0, sizeof s.stripAutoTarget);
  const TerminalStripList* source = AppendSourceStrips();
  if (!AppendSourceDiffers() || !source) return;
  const TerminalStripList& open = common::PlanData().strips;
  for (int k = 0; k < kTerminalStrips; ++k) {
    if (source->order[k] <= 0) continue;
    // Both loops test `!target`, so the lowest matching strip wins, and a match found by the first
    // loop keeps the second from running.
    int target = 0;
    // Another facility's type ids name nothing here without a maker: such a strip goes onto a
    // typeless one of its kind.
    if (s.otherFacility && source->type_numbers[k] > 0 && source->maker_references[k].name[0] == 0)
      for (int p = 0; p < kTerminalStrips && !target; ++p)
        if (open.order[p] > 0 && open.function[p] == source->function[k] && open.type_numbers[p] == -1) target = p + 1;
    for (int p = 0; p < kTerminalStrips && !target; ++p)
      if (open.order[p] > 0 && open.function[p] == source->function[k] &&
          open.type_numbers[p] == source->type_numbers[k] && open.part_numbers[p] == source->part_numbers[k])
        target = p + 1;
    s.stripAutoTarget[k] = static_cast<uint8_t>(target);
  }
}

void ProposeWireRedirections(int clear, int propose) {
  PlanAppendState& s = PlanAppend();
  if (clear) {
    memset(s.wireTypeUsed, 0, sizeof s.wireTypeUsed);
    memset(s.wireTypeRedirect, 0, sizeof s.wireTypeRedirect);
  }
  if (!propose) return;
  memset(s.wireTypeAutoTarget, 0, sizeof s.wireTypeAutoTarget);
  const uint8_t* source = AppendSourceWireTable();
  if (!AppendSourceDiffers() || !source || !PlanWireTableBuffer()) return;
  const int count = SourceWireTypeCount(source);
  for (int i = 0; i < count; ++i) {
    const WireTypeRecord* from = SourceWireType(source, i);
    if (from->number == 0) continue;
    for (int p = 0; p < kAppendWireTypes; ++p) {
      const WireTypeRecord* own = WireTypeAt(p);
      if (own && own->number != 0 && SameAppendText(own->name, from->name, sizeof own->name)) {
        s.wireTypeAutoTarget[i] = static_cast<uint8_t>(p + 1);
        break;
      }
    }
  }
}

void ProposeAllRedirections(int clear, int propose) {
  ProposePlaceRedirections(clear, propose);
  ProposeBusWireRedirections(clear, propose);
  ProposeTerminalRedirections(clear, propose);
  ProposeWireRedirections(clear, propose);
}

// ---- Display lists ----

void BuildPlaceRedirectList() {
  PlanAppendState& s = PlanAppend();
  s.placeList.count = OrderAppendItems(
      SourcePlaceTotal(), [&](int i) { return s.placeUsed[i] != 0; },
      [&](int i) { return s.sourcePlaces[i].place_number; }, s.placeList.positions, kAppendPlaces);
  KeepAppendCurrent(s.placeList, 1);
}

void BuildBusWireRedirectList() {
  PlanAppendState& s = PlanAppend();
  AppendItemList<kAppendBusWires>& list = s.busWireList;
  if (!s.sourceBusWires) {
    for (int32_t& p : list.positions) p = -1;
    list.count = 0;
    list.current = -1;
    return;
  }
  BuildBusWireOrderTables();
  BusWireTable& work = *s.sourceBusWires;
  // The copy is refreshed before the drop below, because a wire dropped by an earlier build has
  // lost its order and name here and could not come back once it is used again.
  if (s.sourceBusWiresAsRead) work = *s.sourceBusWiresAsRead;
  // A name or an order number is enough for a group to count. One named group without an order
  // therefore leads to the grouped path, where its wires land in the last part of the list.
  s.sourceBusWireGroupCount = 0;
  for (int g = 0; g < kBusWireGroups; ++g)
    if (work.group_names[g][0] || work.group_order[g]) ++s.sourceBusWireGroupCount;
  auto used = [&](int i) { return s.busWireUsed[i] != 0; };
  auto order = [&](int i) { return static_cast<int>(work.wire_order[i]); };
  if (s.sourceBusWireGroupCount == 0) {
    list.count = OrderAppendItems(kBusWires, used, order, list.positions, kAppendBusWires);
    KeepAppendCurrent(list, 0);
    return;
  }
  for (int i = 0; i < kBusWires; ++i) {
    if (work.wire_order[i] == 0 || used(i)) continue;
    // This must run before the wire's own order and group are cleared, as both are needed to find
    // the wires behind it. With orders 1, 2, 3, 4 in one group and the second unused, 3 and 4
    // become 2 and 3.
    for (int j = 0; j < kBusWires; ++j)
      if (work.wire_group[j] == work.wire_group[i] && work.wire_order[j] > work.wire_order[i]) --work.wire_order[j];
    work.wire_group[i] = 0;
    work.wire_order[i] = 0;
    memset(work.wire_names[i], 0, sizeof work.wire_names[i]);
    work.wire_names[i][0] = '?';
  }
  // The groups in their order, then the wires without an ordered group.
  std::vector<std::pair<int, int>> groups;
  for (int g = 0; g < kBusWireGroups; ++g)
    if (work.group_order[g] != 0) groups.emplace_back(work.group_order[g], g + 1);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
  auto ordered = [&](int group) {
    for (const auto& g : groups)
      if (g.second == group) return true;
    return false;
  };
  list.count = 0;
  for (int32_t& p : list.positions) p = -1;
  int32_t part[kAppendBusWires];
  // The calls below share `part`: OrderAppendItems fills it while the argument is evaluated, and
  // the entries are copied here before the next call overwrites them. The second loop condition
  // keeps the list within its array.
  auto append = [&](int n) {
    for (int k = 0; k < n && list.count < kAppendBusWires; ++k) list.positions[list.count++] = part[k];
  };
  for (const auto& g : groups) {
    const int group = g.second;
    append(OrderAppendItems(
        kBusWires, [&](int i) { return used(i) && work.wire_group[i] == group; }, order, part, kAppendBusWires));
  }
  // This also takes wires whose group has a name but no order number, or whose group number
  // matches no group, so they are not lost from the list.
  append(OrderAppendItems(
      kBusWires, [&](int i) { return used(i) && !ordered(work.wire_group[i]); }, order, part, kAppendBusWires));
  KeepAppendCurrent(list, 0);
}

void BuildTerminalRedirectList() {
  PlanAppendState& s = PlanAppend();
  const TerminalStripList* strips = AppendSourceStrips();
  // Without a strip table the total is 0, so neither lambda runs and the null pointer is not
  // touched.
  s.stripList.count = OrderAppendItems(
      strips ? kTerminalStrips : 0, [&](int k) { return s.stripUsed[k] != 0; },
      [&](int k) { return static_cast<int>(strips->order[k]); }, s.stripList.positions, kAppendStripEntries);
  KeepAppendCurrent(s.stripList, 0);
}

void BuildWireRedirectList() {
  PlanAppendState& s = PlanAppend();
  const uint8_t* table = AppendSourceWireTable();
  s.wireTypeList.count = OrderAppendItems(
      SourceWireTypeCount(table), [&](int i) { return s.wireTypeUsed[i] != 0; },
      [&](int i) { return static_cast<int>(SourceWireType(table, i)->number); }, s.wireTypeList.positions,
      kAppendWireTypes);
  KeepAppendCurrent(s.wireTypeList, 0);
}

// ---- Redirections ----

namespace {

// The kind's tables as one view: item limits, the current item (0-based) and the stored values.
struct AppendKindView {
  int items = 0;    // source items of the kind
  int targets = 0;  // highest stored target
  int current = -1; // 0-based, -1 none
  int listed = 0;
  const int32_t* positions = nullptr;
};

// Subtracting `base` puts the four kinds on one 0-based footing: a current place 5 becomes 4, and
// 0 for none becomes -1.
template <int N>
AppendKindView AppendViewOfList(const AppendItemList<N>& list, int targets, int base) {
  AppendKindView v;
  v.items = N;
  v.targets = targets;
  v.current = list.current - base;
  v.listed = std::clamp<int>(list.count, 0, N);
  v.positions = list.positions;
  // A current item outside the table, or left over while the list is empty, counts as none; the
  // Store and Undo functions test for that -1.
  if (v.current < 0 || v.current >= v.items || v.listed == 0) v.current = -1;
  return v;
}

AppendKindView AppendViewOf(RedirectKind kind) {
  const PlanAppendState& s = PlanAppend();
  switch (kind) {
    case RedirectKind::Place: {
      const common::PlanDataState& plan = common::PlanData();
      return AppendViewOfList(s.placeList, plan.places ? std::clamp(plan.placeCount, 0, kAppendPlaces) : 0, 1);
    }
    case RedirectKind::BusWire: return AppendViewOfList(s.busWireList, kAppendBusWires, 0);
    case RedirectKind::Strip: return AppendViewOfList(s.stripList, kAppendStripEntries, 0);
    case RedirectKind::Wire: return AppendViewOfList(s.wireTypeList, kAppendWireTypes, 0);
  }
  return AppendKindView{};
}

// `item` is 0-based for places too, unlike in AppendTargetValue, and is not range-checked; callers
// pass the view's current item or a listed position.
void SetAppendRedirect(RedirectKind kind, int item, int target) {
  PlanAppendState& s = PlanAppend();
  switch (kind) {
    case RedirectKind::Place: s.placeRedirect[item] = static_cast<uint8_t>(target); break;
    case RedirectKind::BusWire: s.busWireRedirect[item] = static_cast<int16_t>(target); break;
    case RedirectKind::Strip: s.stripRedirect[item] = static_cast<uint8_t>(target); break;
    case RedirectKind::Wire: s.wireTypeRedirect[item] = static_cast<uint8_t>(target); break;
  }
}

// Clear is passed as 0, so the used marks and the explicit redirections survive the new proposal.
void ProposeAppendKind(RedirectKind kind) {
  switch (kind) {
    case RedirectKind::Place: ProposePlaceRedirections(0, 1); break;
    case RedirectKind::BusWire: ProposeBusWireRedirections(0, 1); break;
    case RedirectKind::Strip: ProposeTerminalRedirections(0, 1); break;
    case RedirectKind::Wire: ProposeWireRedirections(0, 1); break;
  }
}

}  // namespace

namespace {

// The explicit redirection or the automatic target of an item (places 1-based), 0 outside.
int AppendTargetValue(RedirectKind kind, int item, bool automatic) {
  const PlanAppendState& s = PlanAppend();
  switch (kind) {
    case RedirectKind::Place:
      // Places count from 1 here: item 1 reads entry 0, and item 0, the value for no current
      // place, falls outside the range.
      return item >= 1 && item <= kAppendPlaces ? (automatic ? s.placeAutoTarget : s.placeRedirect)[item - 1] : 0;
    case RedirectKind::BusWire:
      return item >= 0 && item < kAppendBusWires ? (automatic ? s.busWireAutoTarget : s.busWireRedirect)[item] : 0;
    case RedirectKind::Strip:
      return item >= 0 && item < kAppendStripEntries ? (automatic ? s.stripAutoTarget : s.stripRedirect)[item] : 0;
    case RedirectKind::Wire:
      return item >= 0 && item < kAppendWireTypes ? (automatic ? s.wireTypeAutoTarget : s.wireTypeRedirect)[item] : 0;
  }
  return 0;
}

}  // namespace

const TerminalStripList* AppendListedStrips() { return AppendSourceStrips(); }

const WireTypeRecord* AppendListedWireType(int i) {
  const uint8_t* table = AppendSourceWireTable();
  return i >= 0 && i < SourceWireTypeCount(table) ? SourceWireType(table, i) : nullptr;
}

int AppendRedirectOf(RedirectKind kind, int item) { return AppendTargetValue(kind, item, false); }
int AppendAutoTargetOf(RedirectKind kind, int item) { return AppendTargetValue(kind, item, true); }

int AppendCurrentItem(RedirectKind kind) {
  const int current = AppendViewOf(kind).current;
  if (kind == RedirectKind::Place) return current + 1;
  return current;
}

bool AppendAnyRedirect(RedirectKind kind) {
  const AppendKindView v = AppendViewOf(kind);
  // Listed positions are 0-based while AppendRedirectOf takes places 1-based, so position 4 is
  // asked for as item 5.
  const int base = kind == RedirectKind::Place ? 1 : 0;
  for (int k = 0; k < v.listed; ++k)
    if (v.positions[k] >= 0 && AppendRedirectOf(kind, v.positions[k] + base) != 0) return true;
  return false;
}

int StoreAppendRedirect(RedirectKind kind, int target) {
  const AppendKindView v = AppendViewOf(kind);
  if (v.current < 0 || target < 1 || target > v.targets) {
    MessageBeep(MB_OK);
    return 0;
  }
  const int base = kind == RedirectKind::Place ? 1 : 0;
  if (!AppendSourceDiffers()) {
    // An item redirected onto itself is no redirection: current 4 and target 5 name the same table
    // entry, so 0 is stored.
    SetAppendRedirect(kind, v.current, target == v.current + 1 ? 0 : target);
    return 1;
  }
  // Choosing the automatic target stores 0, so the item goes on following it. With automatic
  // target 7, a choice of 7 stores 0 and a choice of 3 stores 3.
  SetAppendRedirect(kind, v.current, target == AppendAutoTargetOf(kind, v.current + base) ? 0 : target);
  ProposeAppendKind(kind);
  return 1;
}

int UndoAppendRedirect(RedirectKind kind) {
  const AppendKindView v = AppendViewOf(kind);
  const int base = kind == RedirectKind::Place ? 1 : 0;
  if (v.current < 0 || AppendRedirectOf(kind, v.current + base) == 0) {
    MessageBeep(MB_OK);
    return 0;
  }
  // The automatic target is left untouched and takes effect again once the explicit one is gone.
  SetAppendRedirect(kind, v.current, 0);
  return 1;
}

void UndoAllAppendRedirects(RedirectKind kind) {
  const AppendKindView v = AppendViewOf(kind);
  for (int k = 0; k < v.listed; ++k)
    if (v.positions[k] >= 0 && v.positions[k] < v.items) SetAppendRedirect(kind, v.positions[k], 0);
}

int RedirectCurrentAppendItem(RedirectKind kind, HWND owner) {
  // A reference to the static flag, so a second call that arrives while PickRedirectTarget is
  // still running sees it set and returns at once.
  bool& open = AppendChooserOpen(kind);
  if (open) return 0;
  if (AppendViewOf(kind).current < 0) {
    MessageBeep(MB_OK);
    return 0;
  }
  HWND button = owner ? GetDlgItem(owner, 1616) : nullptr;
  // BM_SETSTATE changes the pressed look of the button without clicking it. The matching FALSE has
  // to come before the early return for a cancelled choice, or the button would stay pressed.
  if (button) SendMessageA(button, BM_SETSTATE, TRUE, 0);
  open = true;
  int target = 0;
  const int picked = PickRedirectTarget(kind, owner, &target);
  open = false;
  if (button) SendMessageA(button, BM_SETSTATE, FALSE, 0);
  if (!picked) return 0;
  // The place choice names a place number; the lists store its position.
  if (kind == RedirectKind::Place) target = target >= 1 && target <= 255 ? common::PlanData().placeIndex[target] : 0;
  // A place number outside 1 to 255 arrives here as 0, which StoreAppendRedirect rejects with a
  // beep.
  return StoreAppendRedirect(kind, target);
}

}  // namespace schemora
