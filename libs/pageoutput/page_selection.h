// The page selection of one page list: which of its pages a documentation run outputs. A record is
// a 10-byte head (changed mark, state, page count, selected count) followed by the page bits, page
// index n (0-based) being bit n % 32 of the little-endian word n / 32. The documentation module's
// records hold 544 bits (78 bytes); the database lists' print selection holds 2080 (270 bytes). The
// operations take the record's bit capacity, so both use the same ones.
//
// Bits at or beyond the page count may be set (the "all" state sets every bit); they are never
// counted and never reported as selected pages, since a run only asks about indexes below the count.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace pageoutput {

// The state byte of a record and of the totals.
enum SelectionState : uint8_t {
  kSelectionNoPages = 0,   // the list has no pages
  kSelectionNone = 1,      // no page selected
  kSelectionSome = 2,
  kSelectionAll = 3,
};

#pragma pack(push, 1)
struct PageSelectionHead {
  uint8_t changed;         // 1 after any change since the record was loaded (stored as 1)
  uint8_t state;           // SelectionState
  int32_t pageCount;       // pages of the list when last synchronised
  int32_t selectedCount;   // set bits among the first pageCount bits
};

template <int Words>
struct PageSelectionBits {
  PageSelectionHead head;
  uint32_t bits[Words];
  static constexpr int kCapacity = Words * 32;
};

// The documentation module's record: 544 pages, 78 bytes, stored as held in memory.
using PageSelectionRecord = PageSelectionBits<17>;
// The database lists' print selection: 2080 pages, 270 bytes.
using ListPrintSelection = PageSelectionBits<65>;

// The totals of several lists (9 bytes): the state from the two sums, page and selected totals.
struct PageSelectionTotals {
  uint8_t state;
  int32_t pageTotal;
  int32_t selectedTotal;
};
#pragma pack(pop)
static_assert(sizeof(PageSelectionHead) == 10);
static_assert(sizeof(PageSelectionRecord) == 78);
static_assert(offsetof(PageSelectionRecord, bits) == 10);
static_assert(sizeof(ListPrintSelection) == 270);
static_assert(sizeof(PageSelectionTotals) == 9);
static_assert(offsetof(PageSelectionTotals, selectedTotal) == 5);

// The operations on a record of `capacity` bits (a multiple of 32), its bits following the head.
// Page indexes are 0-based; an index outside 0..capacity-1 is never selected and changes nothing.
int IsPageSelected(int index, const PageSelectionHead* record, int capacity);
void SetPageSelected(int index, bool on, PageSelectionHead* record, int capacity);
// Counts the set bits below the page count and works out the state; the selected count.
int RecountPageSelection(PageSelectionHead* record, int capacity);
// State 1 clears every bit, 3 sets every bit, others leave the bits; the selected count follows the
// state (the page count for 3, else 0); a list without pages gets state 0. Marks the record changed.
void SetPageSelectionState(int state, PageSelectionHead* record, int capacity);
// A new page count (kept in 0..capacity): an "all" record stays "all". Nothing when unchanged.
void SetSelectionPageCount(PageSelectionHead* record, int count, int capacity);
void InvertPageSelection(PageSelectionHead* record, int capacity);

// The state the totals take from their two sums.
uint8_t SelectionStateOf(int pageTotal, int selectedTotal);
void AddToTotals(PageSelectionTotals& totals, const PageSelectionHead& record);
void AddToTotals(PageSelectionTotals& totals, const PageSelectionTotals& part);
void FinishTotals(PageSelectionTotals& totals);

// The same for a typed record.
template <int W>
int IsPageSelected(int index, const PageSelectionBits<W>& r) { return IsPageSelected(index, &r.head, W * 32); }
template <int W>
void SetPageSelected(int index, bool on, PageSelectionBits<W>& r) { SetPageSelected(index, on, &r.head, W * 32); }
template <int W>
int RecountPageSelection(PageSelectionBits<W>& r) { return RecountPageSelection(&r.head, W * 32); }
template <int W>
void SetPageSelectionState(int state, PageSelectionBits<W>& r) { SetPageSelectionState(state, &r.head, W * 32); }
template <int W>
void SetSelectionPageCount(PageSelectionBits<W>& r, int count) { SetSelectionPageCount(&r.head, count, W * 32); }
template <int W>
void InvertPageSelection(PageSelectionBits<W>& r) { InvertPageSelection(&r.head, W * 32); }

}  // namespace pageoutput
