// The place order and the place and panel choice, without windows.
#include "libs/places/place_order.h"

#include <algorithm>

#include "records/plan_state_record.h"

namespace schemora {

namespace {

// Keeps the place order as a list of table positions. PlaceOrderRows builds the list from the
// numbers, MovePlaceInOrder shifts one entry in it, and NumberPlacesByRows writes it back, so a
// move reaches the table only with that last step. The other functions convert between page panels
// and slots and bring the current place into range.
constexpr int kLastPlaceNumber = 255;

bool HasPanels(int kind) { return kind == 2 || kind == 4; }

}  // namespace

std::vector<int> PlaceOrderRows(const MountingPlaceRecord* table, int count) {
  std::vector<int> rows;
  for (int i = 0; table && i < count; ++i)
    if (table[i].place_number >= 1 && table[i].place_number <= kLastPlaceNumber) rows.push_back(i);
  // Places sharing a number keep their table order, and renumbering then gives them separate
  // numbers.
  std::stable_sort(rows.begin(), rows.end(),
                   [table](int a, int b) { return table[a].place_number < table[b].place_number; });
  return rows;
}

bool MovePlaceInOrder(std::vector<int>& rows, int from, int to) {
  const int n = static_cast<int>(rows.size());
  if (from == to || from < 0 || from >= n || to < 0 || to >= n) return false;
  const int moved = rows[from];
  // Erasing first makes `to` the final row: with rows 5, 6, 7, moving 0 to 2 gives 6, 7, 5.
  rows.erase(rows.begin() + from);
  rows.insert(rows.begin() + to, moved);
  return true;
}

void NumberPlacesByRows(MountingPlaceRecord* table, int count, const std::vector<int>& rows) {
  int number = 1;
  for (int at : rows)
    if (table && at >= 0 && at < count) table[at].place_number = number++;
}

int SlotOfPagePanel(int panelKind, int pagePanel) {
  if (!HasPanels(panelKind)) return 0;
  return std::clamp(pagePanel - 1, 0, kMountingPlaceRails - 1);
}

int PagePanelOfSlot(int panelKind, int slot) {
  return HasPanels(panelKind) ? std::clamp(slot, 0, kMountingPlaceRails - 1) + 1 : 0;
}

int ClampCurrentPlace(int place, int count) {
  if (count < 1) return 1;
  return std::clamp(place, 1, count);
}

void WritePlanStatePlace(PlanStateRecord& state, int place, int panel) {
  state.change_marker = 1;
  state.place_number = static_cast<int16_t>(place);
  state.place_panel = static_cast<uint8_t>(panel);
}

}  // namespace schemora
