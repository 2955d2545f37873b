/*
 * Keeps one selection record per graphic list kind in memory, as a bit per page with a head
 * holding count and state. Loading reads each record from the list store and fits it to the kind's
 * present page count; saving writes back the records marked changed. Changes of state or count
 * clear the bits above the count, and the totals are summed into the list state, where the print
 * run reads them.
 */
#include "printing/list_print_selection.h"

#include <string.h>

#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listora {

namespace {

// Clears the bits of the pages above the record's count.
void ClearSelectionAbove(ListPrintSelection& record) {
  const int count = record.head.pageCount < 0 ? 0 : record.head.pageCount;
  for (int word = 0; word < 65; ++word) {
    const int first = word * 32;
    if (first >= count) {
      // With 40 pages word 0 is left whole, word 1 starts at 32 and keeps its low 8 bits (mask
      // 0xFF), and words 2 to 64 become 0. The test for less than 32 also keeps the shift below
      // the word's width.
      record.bits[word] = 0;
    } else if (count - first < 32) {
      record.bits[word] &= (1u << (count - first)) - 1u;
    }
  }
}

// The stored page count of a list kind; the current kind's source and counts are put back.
int ListKindPageCount(int kind) {
  common::SetPageSource(ListPageSource(kind), 0);
  LoadPlanPageCounts();
  // To be read before the next call, which loads the current kind's counts over it.
  const int count = common::Pages().pageCount;
  LoadPlanPageCounts_Listora();
  return count;
}

void SelectPagesUpToCount(ListPrintSelection& record) {
  const int count = record.head.pageCount;
  // Sets bits without clearing any; callers that lower a count need ClearSelectionAbove as well.
  for (int page = 0; page < count && page < kListSelectionCapacity; ++page)
    record.bits[page / 32] |= 1u << (page % 32);
}

}  // namespace

ListPrintSelections& PrintSelections() {
  static ListPrintSelections selections;
  return selections;
}

ListPrintSelection* SelectionOf(int kind) {
  if (kind < 1 || kind > kListKinds) return nullptr;
  return &PrintSelections().kinds[kind - 1];
}

void ReadListPrintSelection(const void* bytes, size_t length, int pageCount, ListPrintSelection& record) {
  record = ListPrintSelection();
  if (bytes) memcpy(&record, bytes, length < sizeof record ? length : sizeof record);
  // Taken before the recount, which works on the same head, so that the stored state can still be
  // tested below.
  const uint8_t state = record.head.state;
  if (record.head.pageCount < 0) record.head.pageCount = 0;
  if (record.head.pageCount > kListSelectionCapacity) record.head.pageCount = kListSelectionCapacity;
  ClearSelectionAbove(record);
  pageoutput::RecountPageSelection(record);
  // A stored "all" stays all, so that a grown list is selected whole.
  if (state == pageoutput::kSelectionAll && record.head.pageCount > 0) {
    SelectPagesUpToCount(record);
    pageoutput::RecountPageSelection(record);
  }
  // Cleared before the present count is applied, so after loading a record is marked only if its
  // count differs from the stored one.
  record.head.changed = 0;
  SetListSelectionCount(record, pageCount);
}

void SetListSelectionState(int state, ListPrintSelection& record) {
  pageoutput::SetPageSelectionState(state, record);
  // The bits are trimmed after the state is set, which keeps the rule that no page above the count
  // is selected.
  ClearSelectionAbove(record);
}

void SetListSelectionCount(ListPrintSelection& record, int count) {
  if (count < 0) count = 0;
  if (count > kListSelectionCapacity) count = kListSelectionCapacity;
  if (count == record.head.pageCount) return;
  // Read before the count changes and the record is recounted. Going from 10 to 12 pages, an "all"
  // record gets bits 10 and 11 too, while a partial one leaves them clear; going back to 10 clears
  // them in both.
  const bool all = record.head.state == pageoutput::kSelectionAll;
  record.head.pageCount = count;
  if (all) SelectPagesUpToCount(record);
  ClearSelectionAbove(record);
  pageoutput::RecountPageSelection(record);
  record.head.changed = 1;
}

void LoadListPrintSelections() {
  ListPrintSelections& s = PrintSelections();
  const ListStore& store = Store();
  for (int kind = 1; kind <= kListKinds; ++kind) {
    ListPrintSelection& record = s.kinds[kind - 1];
    const int pages = store.usable ? ListKindPageCount(kind) : 0;
    ListPrintSelection stored;
    int length = 0;
    // A failed read counts as length 0 and gives an empty record. If the kind has pages, applying
    // their count marks that record changed, so the next save writes it.
    if (store.usable && store.unit >= 0 &&
        DataBaseSegmensRead(store.unit, 1, kind, kListSelectionSegment, &stored, sizeof stored, &length) < 0)
      length = 0;
    ReadListPrintSelection(length > 0 ? &stored : nullptr, length > 0 ? static_cast<size_t>(length) : 0,
                           pages < 0 ? 0 : pages, record);
  }
}

void SaveListPrintSelections() {
  const ListStore& store = Store();
  for (ListPrintSelection& record : PrintSelections().kinds) {
    if (!record.head.changed) continue;
    if (!store.writable || store.unit < 0) continue;
    // The kind follows from the record's place in the array: the first is kind 1.
    const int kind = static_cast<int>(&record - PrintSelections().kinds) + 1;
    record.head.changed = 1;
    // The mark goes only after a successful write; after a failure it stays, and a later save
    // tries again.
    if (DataBaseSegmensWrite(store.unit, 1, kind, kListSelectionSegment, &record, sizeof record) >= 0)
      record.head.changed = 0;
  }
}

bool UpdateListPrintTotals() {
  pageoutput::PageSelectionTotals totals = {};
  for (const ListPrintSelection& record : PrintSelections().kinds) pageoutput::AddToTotals(totals, record.head);
  pageoutput::FinishTotals(totals);
  ListState& state = State();
  // Compared before the new totals are stored, so unchanged totals do not mark the list state.
  const bool changed = state.printTotalState != totals.state || state.printPageTotal != totals.pageTotal ||
                       state.printSelectedTotal != totals.selectedTotal;
  state.printTotalState = totals.state;
  state.printPageTotal = totals.pageTotal;
  state.printSelectedTotal = totals.selectedTotal;
  if (changed) state.marker = kStateChanged;
  return changed;
}

}  // namespace listora
