// The wire list's edits of the plan wire table (see wire_type_edits.h).
#include "wires/wire_type_edits.h"

#include <string.h>

#include <vector>

#include <hubrix/messages.h>

#include "common/base/small_routines.h"
#include "common/lists/list_sort.h"
#include "frame/circuit_state.h"
#include "wires/plan_wire_table.h"

namespace schemora {
namespace {

// Works on the plan wire table in two views: slots, where a record with number 0 is free, and the
// list, which reads the slots in number order through the index. An edit changes records or
// numbers in the slots and then rebuilds the index, so that list places read afterwards agree with
// the table. The current type is kept as a slot, so renumbering leaves it on the same type. Moving
// and sorting rearrange a vector of slots and write the numbers back from it.
constexpr int kUsedMessage = 22120, kApplyMessage = 22121;
constexpr int kCopySuffixString = 249;
constexpr int kStopIcon = 16, kQuestionIcon = 32;
constexpr int kYesNoCancel = 3;

const char* CopySuffix() {
  static char suffix[33] = "-m\xe1solt...";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    VrSysString(kCopySuffixString, suffix, sizeof suffix);
  }
  return suffix;
}

// The types' positions in list (number) order.
std::vector<int> ListOrder() {
  const PlanWireTypes& t = WireTypes();
  std::vector<int> order;
  for (int n = 1; n <= t.count; ++n) order.push_back(t.index[n]);
  return order;
}

// Every type takes its list place + 1 as its number.
void Renumber(const std::vector<int>& order) {
  // Records stay in their slots: for the order {4, 0, 2} slot 4 gets number 1, slot 0 number 2 and
  // slot 2 number 3. Until the index is rebuilt it still gives the former order.
  for (size_t k = 0; k < order.size(); ++k)
    if (WireTypeRecord* r = WireTypeAt(order[k])) r->number = static_cast<uint8_t>(k + 1);
  WireTypes().changed = 1;
  IndexPlanWireTypes();
}

// A hole left by a deletion is taken before the table grows. With count 5 and slot 2 free this
// gives 2; without a hole it gives 5, and the caller must then raise the count.
int FreeSlot() {
  const int count = WireTableCount();
  for (int p = 0; p < kMaxWireTypes; ++p)
    if (p >= count || WireTypeAt(p)->number == 0) return p;
  return -1;
}

int SortNames(void* items, int i, int j) {
  const std::vector<int>& order = *static_cast<std::vector<int>*>(items);
  return CompareWireNames(WireTypeAt(order[i])->name, WireTypeAt(order[j])->name);
}
void SwapNames(void* items, int i, int j) {
  std::vector<int>& order = *static_cast<std::vector<int>*>(items);
  const int kept = order[i];
  order[i] = order[j];
  order[j] = kept;
}

bool StyleChanged(int p) {
  const WireTypeRecord* r = WireTypeAt(p);
  const WireTypeUsageEntry& u = WireTypes().usage[p];
  return memcmp(&r->line_style, &u.line_style, sizeof(LineStyleData)) != 0;
}

}  // namespace

int CurrentWireTypeListPlace() {
  const PlanWireTypes& t = WireTypes();
  for (int k = 0; k < t.count; ++k)
    if (t.index[k + 1] == t.current) return k;
  return -1;
}

bool CopyCurrentWireTypeInTable(bool placeAfter) {
  PlanWireTypes& t = WireTypes();
  if (!PlanWireTable()) return false;
  IndexPlanWireTypes();
  if (t.count >= kMaxWireTypes) return false;
  if (WireTableCount() < 1) {
    ResetPlanWireTable();
    IndexPlanWireTypes();
  }
  const int slot = FreeSlot();
  if (slot < 0) {
    MessageBeep(0);
    return false;
  }
  if (t.current < 0 || t.current >= WireTableCount()) t.current = 0;
  const int sourcePlace = CurrentWireTypeListPlace();
  int highest = 0;
  for (int p = 0; p < WireTableCount(); ++p) highest = WireTypeAt(p)->number > highest ? WireTypeAt(p)->number : highest;
  WireTypeRecord copy;
  memcpy(&copy, WireTypeAt(t.current), sizeof copy);
  copy.name[sizeof copy.name - 1] = 0;
  AppendStringLimited(copy.name, CopySuffix(), sizeof copy.name);
  // Without the base flag a copy of the base wire can be deleted later, which its source cannot.
  copy.base_flag = 0;
  copy.number = static_cast<uint8_t>(highest + 1);
  memcpy(WireTypeAt(slot), &copy, sizeof copy);
  if (WireTableCount() < slot + 1) SetWireTableCount(slot + 1);
  if (t.usage) t.usage[slot] = WireTypeUsageEntry{};
  // The move below looks the copy up in the index. Holding the highest number, the copy stands
  // last: with five types and the source at place 1 it goes from place 5 to 2. A copy of the last
  // type is already in place.
  IndexPlanWireTypes();
  t.current = slot;
  if (placeAfter && sourcePlace >= 0) MoveWireTypeToListPos(sourcePlace + 1);
  t.changed = 1;
  return true;
}

bool DeleteCurrentWireTypeInTable(HWND owner) {
  PlanWireTypes& t = WireTypes();
  WireTypeRecord* r = WireTypeAt(t.current);
  if (!r || t.current >= WireTableCount() || r->number == 0 || r->base_flag == 1) {
    MessageBeep(0);
    return false;
  }
  if (GetWireTypeUsage(t.current, 1) >= 2) {
    StrovanBoxQuestion(owner, Resources(), kUsedMessage, r->name, kStopIcon, 0);
    return false;
  }
  // A page check that was stopped leaves the usage of the pages it did not reach unknown: the
  // type may have lines there, and a deleted type's slot can go to a new type, which would give
  // those lines silently another type. So nothing is deleted until a check has seen every page.
  if (t.usage && t.pendingCheck) {
    MessageBeep(0);
    return false;
  }
  // Read before the record is zeroed. The zeroed number frees the slot and keeps it out of the
  // renumbering, as n is at least 1.
  const int n = r->number;
  memset(r, 0, sizeof *r);
  memset(r->name, '?', 32);
  memset(r->short_name, '?', 8);
  if (t.usage) t.usage[t.current].state = 0;
  const int count = WireTableCount();
  for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
    WireTypeRecord* other = WireTypeAt(p);
    if (other->number >= n) --other->number;
  }
  t.changed = 1;
  // Deleting 2 of 1, 2, 3, 4 turns 3 into 2, and that type becomes current. Deleting 4 leaves
  // nobody with that number, so the highest left, 3, is taken.
  int next = -1, last = -1, highest = 0;
  for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
    const int number = WireTypeAt(p)->number;
    if (number == n) next = p;
    if (number > highest) highest = number, last = p;
  }
  t.current = next >= 0 ? next : (last >= 0 ? last : 0);
  IndexPlanWireTypes();
  return true;
}

int MoveWireTypeToListPos(int place) {
  const PlanWireTypes& t = WireTypes();
  const int from = CurrentWireTypeListPlace();
  if (place == from || from < 0 || place < 0 || place >= t.count) return 1;
  std::vector<int> order = ListOrder();
  const int moved = order[static_cast<size_t>(from)];
  order.erase(order.begin() + from);
  // The place is the final one, counted after the removal: A B C D with A moved to 2 gives B C A
  // D.
  order.insert(order.begin() + place, moved);
  Renumber(order);
  return 0;
}

int CompareWireNames(const char* a, const char* b) { return CompareTextNumeric(a, b, 33); }

bool SortWireTypesByName(int directionId) {
  IndexPlanWireTypes();
  std::vector<int> order = ListOrder();
  if (order.size() < 2) return false;
  // Kept so that a list already in order is neither renumbered nor marked as changed.
  const std::vector<int> before = order;
  ShakerSortItems(&order, static_cast<int>(order.size()), directionId == kSortAscending ? 1 : -1, SortNames,
                  SwapNames);
  if (order == before) return false;
  Renumber(order);
  return true;
}

int AskApplyChangedWireStyles(HWND owner) {
  const PlanWireTypes& t = WireTypes();
  if (!t.usage) return 0;
  const int count = WireTableCount();
  bool ask = false;
  // For mark kind 0 the usage state must be exactly 2 with no check pending. For the other kinds a
  // non-zero state is enough while a check is pending, and 2 or more is needed otherwise.
  for (int p = 1; p < count && p < kMaxWireTypes && !ask; ++p) {
    if (!StyleChanged(p)) continue;
    const int state = t.usage[p].state;
    const int kind = WireTypeAt(p)->mark_kind;
    if (kind == 0) ask = state == 2 && !t.pendingCheck;
    else ask = (state != 0 && t.pendingCheck) || (state >= 2 && !t.pendingCheck);
  }
  if (!ask) return 0;
  const WireTypeRecord* current = WireTypeAt(t.current);
  return StrovanBoxQuestion(owner, Resources(), kApplyMessage, current ? current->name : "", kQuestionIcon,
                            kYesNoCancel);
}

}  // namespace schemora
