// The order of the mounting places and the choice of a place and panel, on a place table handed in
// (the definition dialog's working copy or the field's table): the rows of the place list are the
// numbered places by number, and the order is their numbering.
#pragma once

#include <vector>

#include "common/project/plan_data_records.h"

struct PlanStateRecord;

namespace schemora {

// The table positions of the numbered places (number 1..255), row by row in number order.
std::vector<int> PlaceOrderRows(const MountingPlaceRecord* table, int count);
// Moves the place of row `from` to row `to`, the rows between shifting by one; false (nothing
// moved) when the rows are equal or either is outside the list.
bool MovePlaceInOrder(std::vector<int>& rows, int from, int to);
// Every place of the rows gets its row + 1 as its number.
void NumberPlacesByRows(MountingPlaceRecord* table, int count, const std::vector<int>& rows);

// The dialog's slot of a page panel: panel - 1 for panel kinds 2 and 4 (clamped to 0..61), else 0.
int SlotOfPagePanel(int panelKind, int pagePanel);
// The page panel of a chosen slot: slot + 1 for kinds 2 and 4, else 0.
int PagePanelOfSlot(int panelKind, int slot);
// The page's current place clamped to the table: 1..count, 1 without places.
int ClampCurrentPlace(int place, int count);
// The chosen place and panel into the plan state: the place at +8, the panel at +10 and the change
// marker set to 1.
void WritePlanStatePlace(PlanStateRecord& state, int place, int panel);

}  // namespace schemora
