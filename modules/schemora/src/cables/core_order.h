// The core order of a cable: for each core position the old core whose connections go there (-1
// none), built as the identity of the used cores; the moves of single entries and of selected
// rows, and the order of the used cores by their marks' places on the sheets. The dialogs that
// show and edit it are built on these.
#pragma once

#include "common/fieldfiles/cable_records.h"

namespace schemora {

constexpr int kCoreOrderSize = 126;

struct CoreOrderState {
  int CoreOrderMap[kCoreOrderSize] = {};
  int CoreOrderMap2[kCoreOrderSize] = {};  // the working copy of the second list
  int CoreOrderCurrent = 0, CoreOrderCurrent2 = 0;
};
CoreOrderState& CoreOrder();

// The identity of the used cores (CoreState above 0) of the record, -1 for the others.
void BuildCoreOrderIdentity(const CableRecordBuffer& record, int* map);
// The position key of a core: page x 20000 + row x 100 + column; 10260000 for a core not in use.
int CorePositionKey(const CableCoreRecord& core);
// The used cores ordered by their position keys (cores without a position after the placed ones,
// in index order); 1 when the result differs from map in the first CoreCount entries, which apply
// then copies into it.
int SortCoresBySheetPosition(const CableRecordBuffer& record, int* map, int apply);
// Takes the entry at from out of the first count entries of map and puts it in at to; nothing
// when from equals to or either is not below count.
void MoveCoreMapEntry(int* map, int count, int from, int to);
void MoveCoreOrderEntry(int from, int to);   // on CoreOrderMap
void MoveCoreOrderEntry2(int from, int to);  // on CoreOrderMap2
// Moves the selected rows (selected[0..count-1]) onto the target row, keeping their order: down
// they end on the rows up to the target, up on the rows from the target on. -1 for a target not
// below count, 0 when nothing is selected, else the number of rows moved.
int MoveCoreRows(int* map, int count, const bool* selected, int target);

}  // namespace schemora
