/*
 * Keeps a page list's selection as a bit set behind a small head whose selected count and state
 * are derived from the bits. Single-page edits, inversions and page-count changes write bits first
 * and then recount, while setting a whole state writes the head directly. Totals over several
 * lists are summed from the heads alone, so they rely on those counts being current.
 */
#include "page_selection.h"

#include <string.h>

namespace pageoutput {

namespace {

// The bits follow the packed head without alignment, so each word is copied in and out.
uint8_t* Bits(PageSelectionHead* record) { return reinterpret_cast<uint8_t*>(record) + sizeof(PageSelectionHead); }
const uint8_t* Bits(const PageSelectionHead* record) {
  return reinterpret_cast<const uint8_t*>(record) + sizeof(PageSelectionHead);
}

uint32_t Word(const PageSelectionHead* record, int w) {
  uint32_t value;
  memcpy(&value, Bits(record) + 4 * w, 4);
  return value;
}

void SetWord(PageSelectionHead* record, int w, uint32_t value) { memcpy(Bits(record) + 4 * w, &value, 4); }

// Rounds down to whole words, so a capacity of 40 gives one word and indexes 32 to 39 are refused.
int Words(int capacity) { return capacity > 0 ? capacity / 32 : 0; }

// Bounds the record's own page count before it drives a loop: -1 counts as 0, and 600 with
// capacity 544 as 544.
int CountedPages(const PageSelectionHead* record, int capacity) {
  int count = record->pageCount;
  if (count < 0) return 0;
  return count < capacity ? count : capacity;
}

}  // namespace

int IsPageSelected(int index, const PageSelectionHead* record, int capacity) {
  if (!record || index < 0 || index >= Words(capacity) * 32) return 0;
  // Index 37 is bit 5 of word 1.
  return (Word(record, index / 32) >> (index % 32)) & 1u;
}

void SetPageSelected(int index, bool on, PageSelectionHead* record, int capacity) {
  if (!record || index < 0 || index >= Words(capacity) * 32) return;
  uint32_t word = Word(record, index / 32);
  const uint32_t bit = 1u << (index % 32);
  SetWord(record, index / 32, on ? word | bit : word & ~bit);
  // An index at or past the page count still stores its bit, but the recount leaves it out until
  // the list grows.
  RecountPageSelection(record, capacity);
  record->changed = 1;
}

int RecountPageSelection(PageSelectionHead* record, int capacity) {
  if (!record) return 0;
  const int pages = CountedPages(record, capacity);
  int selected = 0;
  for (int i = 0; i < pages; ++i) selected += IsPageSelected(i, record, capacity);
  record->selectedCount = selected;
  if (record->pageCount <= 0) {
    record->state = kSelectionNoPages;
    record->selectedCount = 0;
  } else {
    record->state = SelectionStateOf(pages, selected);
  }
  return record->selectedCount;
}

void SetPageSelectionState(int state, PageSelectionHead* record, int capacity) {
  if (!record) return;
  record->state = static_cast<uint8_t>(state);
  record->selectedCount = state == kSelectionAll ? CountedPages(record, capacity) : 0;
  record->changed = 1;
  if (record->pageCount <= 0) {
    record->state = kSelectionNoPages;
    record->selectedCount = 0;
  }
  // Tests the requested state, not the stored one, so an empty list is filled too and pages it
  // gains later count as selected.
  if (state == kSelectionNone || state == kSelectionAll) {
    const uint32_t fill = state == kSelectionAll ? 0xffffffffu : 0u;
    for (int w = 0; w < Words(capacity); ++w) SetWord(record, w, fill);
  }
}

void SetSelectionPageCount(PageSelectionHead* record, int count, int capacity) {
  if (!record) return;
  if (count < 0) count = 0;
  if (count > capacity) count = capacity;
  if (count == record->pageCount) return;
  // Pages selected one by one reach the "all" state with later bits still clear; without this
  // refill, growing from 10 to 12 pages could drop the state to "some".
  if (record->state == kSelectionAll) {
    for (int w = 0; w < Words(capacity); ++w) SetWord(record, w, 0xffffffffu);
  }
  record->pageCount = count;
  RecountPageSelection(record, capacity);
  record->changed = 1;
}

void InvertPageSelection(PageSelectionHead* record, int capacity) {
  if (!record) return;
  const int pages = CountedPages(record, capacity);
  // Bits past the page count keep their value.
  for (int i = 0; i < pages; ++i) {
    uint32_t word = Word(record, i / 32);
    SetWord(record, i / 32, word ^ (1u << (i % 32)));
  }
  RecountPageSelection(record, capacity);
  record->changed = 1;
}

uint8_t SelectionStateOf(int pageTotal, int selectedTotal) {
  // Must come first, since 0 of 0 would otherwise compare equal and give "all".
  if (pageTotal <= 0) return kSelectionNoPages;
  if (selectedTotal == pageTotal) return kSelectionAll;
  return selectedTotal > 0 ? kSelectionSome : kSelectionNone;
}

void AddToTotals(PageSelectionTotals& totals, const PageSelectionHead& record) {
  totals.pageTotal += record.pageCount > 0 ? record.pageCount : 0;
  totals.selectedTotal += record.selectedCount > 0 ? record.selectedCount : 0;
}

void AddToTotals(PageSelectionTotals& totals, const PageSelectionTotals& part) {
  totals.pageTotal += part.pageTotal > 0 ? part.pageTotal : 0;
  totals.selectedTotal += part.selectedTotal > 0 ? part.selectedTotal : 0;
}

// Call after the last addition, as adding leaves the state untouched: 5 of 5 plus 0 of 3 gives 5
// of 8, "some".
void FinishTotals(PageSelectionTotals& totals) { totals.state = SelectionStateOf(totals.pageTotal, totals.selectedTotal); }

}  // namespace pageoutput
