// The bus-wire table's edits (see bus_wire_edits.h).
#include "libs/buswires/bus_wire_edits.h"

#include <string.h>

#include <algorithm>

#include "libs/buswires/bus_wire_selection.h"
#include "common/project/plan_data_segments.h"

namespace buswires {
namespace {

// Edits the plan's bus-wire table in place. A slot or group is in use while its order is not 0;
// bus wires are counted from 1 within their group, or through the whole plan when it has no
// groups, and the edits shift the other orders to open or close a gap. Callers name rows by view
// position, which BusWireAtPosition turns into slots through an index that RebuildBusWireOrder
// renews after the table has changed. The current and remembered bus wires in the shared selection
// are moved along with the edits.
BusWireTable& Table() { return common::PlanData().busWires; }

// The range is tested before the table is read, so -1 from a failed search can be passed in.
bool Used(int slot) { return slot >= 0 && slot < ::kBusWires && Table().wire_order[slot] != 0; }


// The highest order of the used slots below `limit` that belong to the group (0 none), or of
// every used slot when allGroups.
int HighestOrderIn(int group, bool allGroups, int limit) {
  const BusWireTable& t = Table();
  // Starting from 0 makes highest + 1 the right order for the first bus wire of an empty group.
  int highest = 0;
  for (int slot = 0; slot < limit; ++slot)
    if (t.wire_order[slot] != 0 && (allGroups || BusWireGroupOf(slot) == group))
      highest = std::max(highest, static_cast<int>(t.wire_order[slot]));
  return highest;
}

// Every used slot of the group with an order of at least `from` moves by step (+1 or -1).
void ShiftOrders(int group, int from, int step, int limit = ::kBusWires) {
  // Orders 1, 2, 3 with from 2 and step +1 become 1, 3, 4 and leave 2 free. With step -1 the slot
  // being taken out must have left the group or have order 0 already. Orders are bytes, so the
  // result has to stay within 1 to 255: a 0 would mark the slot as free.
  BusWireTable& t = Table();
  for (int slot = 0; slot < limit; ++slot)
    if (t.wire_order[slot] != 0 && BusWireGroupOf(slot) == group && t.wire_order[slot] >= from)
      t.wire_order[slot] = static_cast<uint8_t>(t.wire_order[slot] + step);
}

// The first slot of the group whose order is `order`, else order - 1, ... down to 1; else the
// first used slot; -1 when no slot is used.
int NearestByOrder(int group, int order) {
  // Callers close the gap first, so the order asked for now belongs to the follower. After
  // deleting 2 of 1, 2, 3 the old third is found at 2; after deleting 3 nothing has that order and
  // the search goes down to 2.
  const BusWireTable& t = Table();
  for (int o = order; o >= 1; --o)
    for (int slot = 0; slot < ::kBusWires; ++slot)
      if (t.wire_order[slot] == o && BusWireGroupOf(slot) == group) return slot;
  for (int slot = 0; slot < ::kBusWires; ++slot)
    if (t.wire_order[slot] != 0) return slot;
  return -1;
}

// The -1 of a search without result keeps the current bus wire as it was.
void MakeCurrent(int slot) {
  if (slot >= 0) BusWireSelection().currentBusWire = slot;
}

// The remembered entry of a bus wire's own group: the group's, or that of the bus wires without
// group.
int& RememberedOfGroup(int group) { return RememberedBusWireOf(group == 0 ? kUngroupedBusWires : group); }

// All positions are turned into slots before an edit begins, because slots stay the same while
// orders move. Positions without a slot are left out.
std::vector<int> SlotsAt(const std::vector<int>& positions) {
  std::vector<int> slots;
  for (int p : positions) {
    const int slot = BusWireAtPosition(p);
    if (slot >= 0) slots.push_back(slot);
  }
  return slots;
}

// A number within the range whose entry is free fails as well, so the group edits below work on an
// existing group only.
bool CurrentGroupIsSlot() {
  const int g = BusWireSelection().currentGroup;
  return g >= 1 && g <= ::kBusWireGroups && BusWireGroupUsed(g);
}

}  // namespace

// The field is cleared before the copy, so text must not point into it. With a width of 11 and
// most 10, a text of 12 characters keeps its first 10 and a closing zero.
void SetBusWireText(char* field, size_t width, const char* text, size_t most) {
  memset(field, 0, width);
  if (text && width > 0) memcpy(field, text, std::min(strnlen(text, most), std::min(most, width - 1)));
}

// A reference, so that callers can set the marker as well as read it.
int& BusWireListChanged() {
  static int changed = 0;
  return changed;
}

// A slot outside the table or a group byte out of range counts as a bus wire without group.
int BusWireGroupOf(int slot) {
  if (slot < 0 || slot >= ::kBusWires) return 0;
  const int g = Table().wire_group[slot];
  return g >= 1 && g <= ::kBusWireGroups ? g : 0;
}

// Group numbers start at 1 and the arrays at 0, hence the - 1 here and elsewhere.
bool BusWireGroupUsed(int group) {
  return group >= 1 && group <= ::kBusWireGroups && Table().group_order[group - 1] != 0;
}

bool PlanHasBusWireGroups() {
  for (int g = 1; g <= ::kBusWireGroups; ++g)
    if (BusWireGroupUsed(g)) return true;
  return false;
}

// New bus wires go only into the editable slots, even if the table has free ones behind them.
int FirstFreeBusWireSlot() {
  for (int slot = 0; slot < kEditableBusWires; ++slot)
    if (Table().wire_order[slot] == 0) return slot;
  return -1;
}

int HighestBusWireOrder(int group, bool allGroups) { return HighestOrderIn(group, allGroups, kEditableBusWires); }

// The wanted name is cut as a stored one would be. The closing zero takes part in the comparison,
// so "AB" does not match "ABC". A renaming passes its own slot as skip to keep its own name from
// counting as a duplicate.
int BusWireSlotNamed(const char* name, int skip) {
  if (!name) return -1;
  const BusWireTable& t = Table();
  char wanted[11] = {};
  strncpy(wanted, name, kBusWireNameLength);
  for (int slot = 0; slot < kEditableBusWires; ++slot)
    if (slot != skip && t.wire_order[slot] != 0 && memcmp(t.wire_names[slot], wanted, strlen(wanted) + 1) == 0)
      return slot;
  return -1;
}

// Position 0 gets order 1. The numbers run through the whole view regardless of groups, so this
// suits a plan without groups, where InsertBusWire uses it.
void WriteBusWireOrderFromIndex() {
  const int count = common::PlanData().orderedWires;
  for (int k = 0; k < count; ++k) {
    const int slot = BusWireAtPosition(k);
    if (slot >= 0) Table().wire_order[slot] = static_cast<uint8_t>(k + 1);
  }
}

int AddBusWire(const char* name, const char* description) {
  const int slot = FirstFreeBusWireSlot();
  if (slot < 0) return -1;
  BusWireTable& t = Table();
  BusWireSelectionState& b = BusWireSelection();
  SetBusWireText(t.wire_names[slot], sizeof t.wire_names[slot], name, kBusWireNameLength);
  SetBusWireText(t.wire_descriptions[slot], sizeof t.wire_descriptions[slot], description, kBusWireDescriptionLength);
  const bool grouped = PlanHasBusWireGroups();
  // In a plan with groups, a view that is not a single group gives the new bus wire no group.
  const int group = grouped && b.currentGroup >= 1 && b.currentGroup <= ::kBusWireGroups ? b.currentGroup : 0;
  t.wire_group[slot] = static_cast<uint8_t>(group);
  // The new slot still has order 0 here and does not count itself: behind orders 1 and 2 it gets
  // 3.
  t.wire_order[slot] = static_cast<uint8_t>(HighestBusWireOrder(group, !grouped) + 1);
  b.currentBusWire = slot;
  // Stored under the view's own entry, which need not be the group the bus wire was given.
  if (grouped) RememberedBusWireOf(b.currentGroup) = slot;
  BusWireListChanged() = 1;
  RebuildBusWireOrder();
  return slot;
}

int InsertBusWire(const char* name, const char* description) {
  BusWireSelectionState& b = BusWireSelection();
  const int before = b.currentBusWire;
  // Stays -1 when the current bus wire is not part of the view.
  int position = -1;
  for (int k = 0; k < common::PlanData().orderedWires; ++k)
    if (BusWireAtPosition(k) == before) position = k;
  // With nothing current in the view the new bus wire has nothing to stand before: it goes to the
  // end of the view, as a new one does.
  if (!Used(before) || position < 0) return AddBusWire(name, description);
  const int slot = FirstFreeBusWireSlot();
  if (slot < 0) return -1;
  BusWireTable& t = Table();
  SetBusWireText(t.wire_names[slot], sizeof t.wire_names[slot], name, kBusWireNameLength);
  SetBusWireText(t.wire_descriptions[slot], sizeof t.wire_descriptions[slot], description, kBusWireDescriptionLength);
  const bool grouped = PlanHasBusWireGroups();
  const int group = BusWireGroupOf(before);
  if (grouped) {
    const int order = t.wire_order[before];
    // The shift comes before the new slot joins the group, or it would be moved too. Inserting
    // before order 2 of 1, 2, 3 gives 1, 3, 4, and the new one takes 2.
    ShiftOrders(group, order, +1, kEditableBusWires);
    t.wire_group[slot] = static_cast<uint8_t>(group);
    t.wire_order[slot] = static_cast<uint8_t>(order);
    b.currentBusWire = slot;
    RememberedOfGroup(group) = slot;
    RememberedBusWireOf(kAllBusWireGroups) = slot;
  } else {
    t.wire_group[slot] = 0;
    // Without groups the bus wire is first put at the end, then indexed so that it has a position,
    // moved to the place wanted, and only then are the orders written back from the index.
    t.wire_order[slot] = static_cast<uint8_t>(HighestBusWireOrder(0, true) + 1);
    b.currentBusWire = slot;
    RebuildBusWireOrder();
    MoveCurrentBusWireInOrder(position);
    WriteBusWireOrderFromIndex();
  }
  RebuildBusWireOrder();
  BusWireListChanged() = 1;
  return slot;
}

void DeleteCurrentBusWireSlot() {
  BusWireSelectionState& b = BusWireSelection();
  const int slot = b.currentBusWire;
  if (!Used(slot)) return;
  BusWireTable& t = Table();
  // Order and group are read before the slot is cleared, as closing the gap needs both.
  const int order = t.wire_order[slot];
  const int group = BusWireGroupOf(slot);
  t.wire_order[slot] = 0;
  memset(t.wire_names[slot], 0, sizeof t.wire_names[slot]);
  // A freed slot carries question marks as its name; that it is free is told by its order 0.
  memset(t.wire_names[slot], '?', kBusWireNameLength);
  memset(t.wire_descriptions[slot], 0, sizeof t.wire_descriptions[slot]);
  t.wire_group[slot] = 0;
  if (!PlanHasBusWireGroups()) {
    // The freed slot has order 0 and the deleted order is at least 1, so free slots are not
    // touched here.
    for (int s = 0; s < ::kBusWires; ++s)
      if (t.wire_order[s] >= order) t.wire_order[s] = static_cast<uint8_t>(t.wire_order[s] - 1);
    BusWireListChanged() = 1;
    GetCurrentBusWireIndex(order);
  } else {
    // Gap first, search second: only then does the follower stand at the deleted order and become
    // current.
    ShiftOrders(group, order, -1);
    MakeCurrent(NearestByOrder(group, order));
    RememberedOfGroup(group) = b.currentBusWire;
    RememberedBusWireOf(kAllBusWireGroups) = b.currentBusWire;
    BusWireListChanged() = 1;
  }
  RebuildBusWireOrder();
}

// ---- Groups ----

int FirstFreeBusWireGroup() {
  // 0 can mean "none" because group numbers start at 1.
  for (int g = 1; g <= ::kBusWireGroups; ++g)
    if (!BusWireGroupUsed(g)) return g;
  return 0;
}

int HighestBusWireGroupOrder() {
  int highest = 0;
  for (int g = 0; g < ::kBusWireGroups; ++g) highest = std::max(highest, static_cast<int>(Table().group_order[g]));
  return highest;
}

// Compares like BusWireSlotNamed, but reports a missing name as 0 and not as -1.
int BusWireGroupNamed(const char* name, int skip) {
  if (!name) return 0;
  char wanted[33] = {};
  strncpy(wanted, name, kBusWireGroupNameLength);
  for (int g = 1; g <= ::kBusWireGroups; ++g)
    if (g != skip && BusWireGroupUsed(g) && memcmp(Table().group_names[g - 1], wanted, strlen(wanted) + 1) == 0)
      return g;
  return 0;
}

// The order is left alone: an existing group keeps its place, and a free one stays free until
// CreateBusWireGroup gives it an order. A number out of range is ignored.
void StoreBusWireGroup(int group, const char* name, int flags, const LineStyleData& style) {
  if (group < 1 || group > ::kBusWireGroups) return;
  BusWireTable& t = Table();
  SetBusWireText(t.group_names[group - 1], sizeof t.group_names[group - 1], name, kBusWireGroupNameLength);
  // The name-colour bit only goes with the own line.
  t.group_flags[group - 1] = static_cast<uint8_t>((flags & 1) ? (flags & 3) : 0);
  memcpy(&t.group_line_styles[group - 1], &style, sizeof style);
}

int CreateBusWireGroup(const char* name, int flags, const LineStyleData& style) {
  const int group = FirstFreeBusWireGroup();
  if (group == 0) return 0;
  StoreBusWireGroup(group, name, flags, style);
  // The new group goes behind all others.
  Table().group_order[group - 1] = static_cast<uint8_t>(HighestBusWireGroupOrder() + 1);
  BusWireSelection().currentGroup = group;
  RebuildBusWireOrder();
  return group;
}

void DeleteCurrentBusWireGroupSlot() {
  BusWireSelectionState& b = BusWireSelection();
  if (!CurrentGroupIsSlot()) return;
  const int group = b.currentGroup;
  BusWireTable& t = Table();
  // Kept for closing the gap, as the entry is cleared next.
  const int order = t.group_order[group - 1];
  memset(t.group_names[group - 1], 0, sizeof t.group_names[group - 1]);
  memset(&t.group_line_styles[group - 1], 0, sizeof t.group_line_styles[group - 1]);
  t.group_flags[group - 1] = 0;
  t.group_order[group - 1] = 0;
  RememberedBusWireOf(group) = 0;

  // The group's bus wires, in their order, each behind the bus wires without group.
  std::vector<int> members;
  // Collected before the first change, since the loop below rewrites the very fields that are
  // tested and sorted by.
  for (int slot = 0; slot < ::kBusWires; ++slot)
    if (t.wire_order[slot] != 0 && t.wire_group[slot] == group) members.push_back(slot);
  std::stable_sort(members.begin(), members.end(), [&t](int x, int y) { return t.wire_order[x] < t.wire_order[y]; });
  for (int slot : members) {
    // The order is set to 0 before the group, so that the slot's old order is not counted among
    // those without group. With 1 and 2 taken there, members of orders 1 and 2 become 3 and 4.
    t.wire_order[slot] = 0;
    t.wire_group[slot] = 0;
    t.wire_order[slot] = static_cast<uint8_t>(HighestOrderIn(0, false, ::kBusWires) + 1);
    RememberedBusWireOf(kUngroupedBusWires) = slot;
    RememberedBusWireOf(kAllBusWireGroups) = slot;
  }

  // After the gap is closed the following group has the deleted order and becomes current: of 1,
  // 2, 3 without 2, the old third. If the last group was deleted none matches, and the view of all
  // groups is taken.
  int next = kAllBusWireGroups;
  for (int g = 0; g < ::kBusWireGroups; ++g)
    if (t.group_order[g] > order) t.group_order[g] = static_cast<uint8_t>(t.group_order[g] - 1);
  for (int g = 0; g < ::kBusWireGroups; ++g)
    if (t.group_order[g] == order) next = g + 1;
  b.currentGroup = next;
  b.currentBusWire = RememberedBusWireOf(next);
  RebuildBusWireOrder();
}

int MoveCurrentBusWireGroupToOrder(int order) {
  // The number of ordered groups is read next and must reflect the table as it is now.
  RebuildBusWireOrder();
  const int groups = OrderedBusWireGroups();
  const int group = BusWireSelection().currentGroup;
  if (order == 0 || groups == 0 || order > groups || group < 1 || group > ::kBusWireGroups) {
    MessageBeep(0);
    return 1;
  }
  BusWireTable& t = Table();
  const int current = t.group_order[group - 1];
  // A group already in its place, or without a valid one, is left without a beep; 1 tells the
  // caller that nothing moved.
  if (order == current || current == 0 || current > groups) return 1;
  for (int g = 0; g < ::kBusWireGroups; ++g) {
    const int o = t.group_order[g];
    if (o == 0 || g == group - 1) continue;
    // Only the groups between the old and the new place move by one. From 4 to 2, the orders 2 and
    // 3 become 3 and 4; from 2 to 4, the orders 3 and 4 become 2 and 3.
    if (order < current && o >= order && o < current) t.group_order[g] = static_cast<uint8_t>(o + 1);
    if (order > current && o > current && o <= order) t.group_order[g] = static_cast<uint8_t>(o - 1);
  }
  t.group_order[group - 1] = static_cast<uint8_t>(order);
  RebuildBusWireOrder();
  return 0;
}

// Switching the own line off also drops the name colour: 3 becomes 0, and 0 becomes 1.
int ToggledOwnLineFlags(int flags) { return (flags & 1) ? 0 : (flags | 1); }
// The name colour needs the own line, so without it both bits are set; otherwise only bit 2
// changes, 1 to 3 and back.
int ToggledNameColourFlags(int flags) { return (flags & 1) ? (flags ^ 2) : 3; }

// ---- Bus wires of the current group ----

int AssignBusWiresToCurrentGroup(const std::vector<int>& positions, bool insert) {
  if (!CurrentGroupIsSlot()) return 0;
  BusWireSelectionState& b = BusWireSelection();
  BusWireTable& t = Table();
  const int group = b.currentGroup;
  // Inserted before the group's current bus wire; a group without one (empty, or its remembered bus
  // wire elsewhere) takes them at its end.
  const bool before = insert && Used(b.currentBusWire) && BusWireGroupOf(b.currentBusWire) == group;
  // Fixed before the loop, because the loop changes the current bus wire. In a group A 1, B 2 with
  // B current, X gets 2 and B moves to 3, then Y gets 3 and B 4, so the given order is kept.
  int at = before ? t.wire_order[b.currentBusWire] : 0;
  int added = 0;
  for (int slot : SlotsAt(positions)) {
    // Takes only bus wires without group; a position given twice is passed over the second time,
    // as its slot then has a group.
    if (!Used(slot) || BusWireGroupOf(slot) != 0) continue;
    const int old = t.wire_order[slot];
    t.wire_group[slot] = static_cast<uint8_t>(group);
    // With order 0 the slot stays out of the shifts and of the highest order of its new group
    // until it gets its place there.
    t.wire_order[slot] = 0;
    ShiftOrders(0, old, -1);
    MakeCurrent(NearestByOrder(0, old));
    RememberedBusWireOf(kUngroupedBusWires) = b.currentBusWire;
    RememberedBusWireOf(kAllBusWireGroups) = b.currentBusWire;
    if (before) {
      ShiftOrders(group, at, +1);
      t.wire_order[slot] = static_cast<uint8_t>(at++);
    } else {
      t.wire_order[slot] = static_cast<uint8_t>(HighestOrderIn(group, false, ::kBusWires) + 1);
    }
    RememberedBusWireOf(group) = slot;
    ++added;
  }
  return added > 0 ? 1 : 0;
}

int RemoveBusWiresFromCurrentGroup(const std::vector<int>& positions) {
  if (!CurrentGroupIsSlot()) return 0;
  BusWireSelectionState& b = BusWireSelection();
  BusWireTable& t = Table();
  const int group = b.currentGroup;
  int removed = 0;
  for (int slot : SlotsAt(positions)) {
    // A slot already removed has group 0 here, so a repeated position does no harm.
    if (!Used(slot) || BusWireGroupOf(slot) != group) continue;
    const int old = t.wire_order[slot];
    t.wire_group[slot] = 0;
    t.wire_order[slot] = 0;
    ShiftOrders(group, old, -1);
    // If the group has become empty, the search falls back to the first used slot of the plan; the
    // removed slot still has order 0 and cannot be found.
    MakeCurrent(NearestByOrder(group, old));
    RememberedBusWireOf(group) = b.currentBusWire;
    // The removed bus wire goes behind the others without group. The index is not rebuilt in this
    // function, so positions still describe the view before the call.
    t.wire_order[slot] = static_cast<uint8_t>(HighestOrderIn(0, false, ::kBusWires) + 1);
    RememberedBusWireOf(kUngroupedBusWires) = slot;
    RememberedBusWireOf(kAllBusWireGroups) = slot;
    ++removed;
  }
  return removed;
}

void MoveBusWiresToPosition(const std::vector<int>& positions, int target) {
  if (positions.empty()) return;
  BusWireSelectionState& b = BusWireSelection();
  // The positions are expected in ascending order, as the first one decides the direction.
  const int first = positions.front();
  if (first == target) return;
  const std::vector<int> slots = SlotsAt(positions);
  const int current = b.currentBusWire;
  // Moving up, the block is placed from its front: positions 3 and 5 with target 1 end at 1 and 2.
  // Moving down it is placed from its end: 1 and 2 with target 5 end at 4 and 5. This keeps their
  // order among themselves.
  if (target < first) {
    for (int slot : slots) {
      b.currentBusWire = slot;
      MoveCurrentBusWireInOrder(target++);
    }
  } else {
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
      b.currentBusWire = *it;
      MoveCurrentBusWireInOrder(target--);
    }
  }
  // The moves work on the current bus wire, so the user's own is put back at the end.
  b.currentBusWire = current;
}

}  // namespace buswires
