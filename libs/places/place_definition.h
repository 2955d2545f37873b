// What the mounting-place definition dialog decides, without its window: the commits of the
// designation and the first number, the kind toggles, a new place and the OK that gives every new
// place its element in the field store. All work on the dialog's working copy handed in.
#pragma once

#include <string>

#include "common/project/plan_data_records.h"

namespace schemora {

constexpr int kPlaceDefinitionRecords = 256;  // the working copy's room
constexpr int kMostPlacesBeforeNew = 126;      // a table of more records takes no new place

enum class PlaceTextCommit { Unchanged, Stored, Empty, Used };

// The designation typed for the place at `current`: a leading "+" dropped, 16 characters. Empty
// (message 56) or used by another numbered place of the same field (message 57) stores nothing.
// While the table's first record is current and unnumbered, a text beginning with "?" is left.
PlaceTextCommit CommitPlaceDesignation(MountingPlaceRecord* table, int count, int current, const char* typed);
// True when `designation` (a leading "+" dropped) is used by a numbered place of the field other
// than the one at `except`.
bool PlaceDesignationUsed(const MountingPlaceRecord* table, int count, int field, const char* designation, int except);
// The first number typed for a slot: stored minus one when it is 1..8976 and differs.
bool CommitFirstNumber(MountingPlaceRecord& place, int slot, const char* typed);

// 10206: 2 <-> 4, 3 <-> 5; false (a beep) for kinds 0 and 1.
bool ToggleSmallPanels(MountingPlaceRecord& place);
// 10214 (a place not yet stored): 1 -> 3, 3 and 5 -> 1; false (a beep) for kinds 0, 2 and 4.
bool ToggleNewPlacePanels(MountingPlaceRecord& place);

enum class NewPlaceResult { Added, Empty, Used, Full };

// A new place of the current field with the kind and IP code of the new-place dialog: the first
// unnumbered record or a new one (not when the table holds more than 126 records). *position gets
// the record it took.
NewPlaceResult AddPlaceRecord(MountingPlaceRecord* table, int* count, int capacity, const char* designation,
                              int field, int kind, int ipCode, const char* unnamedName, int* position);

// OK: every record with element -1 gets the first empty level-1 element of the unit with 16
// segments, then the new places' odd kinds become 0, 2, 4. When an element cannot be taken, the
// elements taken here are deleted and the table is left as it was; false then.
bool CommitNewPlaceElements(MountingPlaceRecord* table, int count, int unit);

}  // namespace schemora
