// The print selection of the six graphic list kinds: one record per kind (segment 5 of the kind's
// element of level 1 in the list page store), held while the list printing dialog is open, with
// the totals the dialog and the print run read from the list state.
//
// A record never keeps a selected page above its page count: the "all" state selects pages 1 to
// the count, and each new count clears the bits above it, so pages added later start unselected
// unless the record is in the "all" state, which is selected whole again.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "libs/pageoutput/page_selection.h"

namespace listora {

using pageoutput::ListPrintSelection;
constexpr int kListSelectionCapacity = ListPrintSelection::kCapacity;  // 2080 pages
constexpr int kListSelectionSegment = 5;

struct ListPrintSelections {
  ListPrintSelection kinds[6] = {};
  ListPrintSelection work = {};  // the page list dialog's copy of one kind
};
ListPrintSelections& PrintSelections();
// The record of list kind 1..6 (null for another number).
ListPrintSelection* SelectionOf(int kind);

// A record from the bytes of its segment (at most 270 are taken, a shorter segment leaves the rest
// zero): the stored count brought into 0..2080, the bits above it cleared and the record counted
// again, unchanged; then the list kind's page count applied (SetListSelectionCount).
void ReadListPrintSelection(const void* bytes, size_t length, int pageCount, ListPrintSelection& record);
// State 1 clears every bit, 3 selects pages 1 to the count; the record is marked changed and takes
// the state (0 when it has no pages).
void SetListSelectionState(int state, ListPrintSelection& record);
// A new page count (0..2080): a record in state 3 is selected whole again, the bits above the count
// are cleared and the record counted again and marked changed. Nothing when the count is the same.
void SetListSelectionCount(ListPrintSelection& record, int count);

// Reads the six records from the current scope's store (empty ones when it is not usable), each
// with its kind's page count.
void LoadListPrintSelections();
// Writes every record marked changed to its kind's segment 5 (nothing when the store is not
// writable); the marks are cleared.
void SaveListPrintSelections();
// The totals of the six records into the list state (598 state, 599 pages, 603 selected); true
// when one of them changed, which marks the list state changed.
bool UpdateListPrintTotals();

}  // namespace listora
