// The core order of a cable (see core_order.h).
#include "cables/core_order.h"

#include <algorithm>
#include <vector>

#include "cables/cable_state.h"

namespace schemora {

namespace {
constexpr int kNoPositionKey = 10260000;
}

CoreOrderState& CoreOrder() {
  static CoreOrderState state;
  return state;
}

int CorePositionKey(const CableCoreRecord& core) {
  if (static_cast<int8_t>(core.used) <= 0) return kNoPositionKey;
  return core.mark_page * 20000 + core.mark_row * 100 + core.mark_column;
}

void BuildCoreOrderIdentity(const CableRecordBuffer& record, int* map) {
  for (int k = 0; k < kCoreOrderSize; ++k) map[k] = static_cast<int8_t>(record.cores[k].used) > 0 ? k : -1;
}

int SortCoresBySheetPosition(const CableRecordBuffer& record, int* map, int apply) {
  // The used cores with a position (key above 0) by key, equal keys in index order; then the used
  // cores without one. The result stays a permutation of the used cores.
  std::vector<int> placed, unplaced;
  for (int k = 0; k < kCoreOrderSize; ++k) {
    if (static_cast<int8_t>(record.cores[k].used) <= 0) continue;
    (CorePositionKey(record.cores[k]) > 0 ? placed : unplaced).push_back(k);
  }
  std::stable_sort(placed.begin(), placed.end(), [&](int a, int b) {
    return CorePositionKey(record.cores[a]) < CorePositionKey(record.cores[b]);
  });
  placed.insert(placed.end(), unplaced.begin(), unplaced.end());
  int result[kCoreOrderSize];
  std::fill(result, result + kCoreOrderSize, -1);
  // One entry is appended for each used core: the used cores take the first positions.
  std::copy(placed.begin(), placed.end(), result);
  const int count = std::min<int>(record.record.core_count, kCoreOrderSize);
  int differs = 0;
  for (int i = 0; i < count; ++i) differs |= result[i] != map[i];
  if (apply && differs) std::copy(result, result + count, map);
  return differs;
}

void MoveCoreMapEntry(int* map, int count, int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
  const int moved = map[from];
  if (from < to) std::copy(map + from + 1, map + to + 1, map + from);
  else std::copy_backward(map + to, map + from, map + from + 1);
  map[to] = moved;
}

namespace {
int CoreCountOfWork() { return std::min<int>(WorkCable().record.core_count, kCoreOrderSize); }
}  // namespace

void MoveCoreOrderEntry(int from, int to) { MoveCoreMapEntry(CoreOrder().CoreOrderMap, CoreCountOfWork(), from, to); }
void MoveCoreOrderEntry2(int from, int to) {
  MoveCoreMapEntry(CoreOrder().CoreOrderMap2, CoreCountOfWork(), from, to);
}

int MoveCoreRows(int* map, int count, const bool* selected, int target) {
  if (target < 0 || target >= count) return -1;
  std::vector<int> moved, others;
  int first = -1;
  for (int r = 0; r < count; ++r) {
    if (selected[r] && first < 0) first = r;
    (selected[r] ? moved : others).push_back(map[r]);
  }
  if (moved.empty()) return 0;
  // Moving down the rows end on the target, moving up they start there.
  const int size = static_cast<int>(moved.size());
  int at = first < target ? target - size + 1 : target;
  at = std::max(0, std::min(at, static_cast<int>(others.size())));
  others.insert(others.begin() + at, moved.begin(), moved.end());
  std::copy(others.begin(), others.end(), map);
  return size;
}

}  // namespace schemora
