// The page selection records: the bits, the count and state rules, the page count following the
// plan with an "all" list staying "all", and the same operations on the lists' larger record.
#include <gtest/gtest.h>

#include "libs/pageoutput/page_selection.h"

namespace {

using pageoutput::PageSelectionRecord;

// Writes the count straight into a zeroed head, so selectedCount and state come only from
// RecountPageSelection. No bit is set, so a positive count starts as kSelectionNone.
PageSelectionRecord Pages(int count) {
  PageSelectionRecord r{};
  r.head.pageCount = count;
  pageoutput::RecountPageSelection(r);
  return r;
}

TEST(PageSelection, PageNIsBitNMod32OfWordNDiv32) {
  PageSelectionRecord r = Pages(100);
  // Page numbers count from 0 here. Page 33 is word 33 / 32 = 1, bit 1, value 2; page 543 is word
  // 16, bit 31, the last bit of the 17 words.
  pageoutput::SetPageSelected(0, true, r);
  pageoutput::SetPageSelected(33, true, r);
  pageoutput::SetPageSelected(543, true, r);
  EXPECT_EQ(r.bits[0], 1u);
  EXPECT_EQ(r.bits[1], 2u);
  EXPECT_EQ(r.bits[16], 0x80000000u);
  EXPECT_EQ(r.head.selectedCount, 2) << "page 544 lies beyond the count: set, never counted";
  EXPECT_EQ(r.head.state, pageoutput::kSelectionSome);
  EXPECT_EQ(r.head.changed, 1);
  // The valid range is 0 to 543. A number outside it must change nothing when set and must read
  // back as 0; the count of 1 at the end confirms that none of these calls selected a page.
  for (int outside : {-1, 544, 100000}) {
    pageoutput::SetPageSelected(outside, true, r);
    EXPECT_EQ(pageoutput::IsPageSelected(outside, r), 0) << outside;
  }
  pageoutput::SetPageSelected(33, false, r);
  EXPECT_EQ(pageoutput::IsPageSelected(33, r), 0);
  EXPECT_EQ(r.head.selectedCount, 1);
}

TEST(PageSelection, TheStateFollowsTheCounts) {
  PageSelectionRecord r = Pages(3);
  EXPECT_EQ(r.head.state, pageoutput::kSelectionNone);
  for (int i = 0; i < 3; ++i) pageoutput::SetPageSelected(i, true, r);
  EXPECT_EQ(r.head.state, pageoutput::kSelectionAll);
  // 3 of 3 selected turns into 0 of 3, and the state follows from the new count.
  pageoutput::InvertPageSelection(r);
  EXPECT_EQ(r.head.state, pageoutput::kSelectionNone);
  EXPECT_EQ(r.head.selectedCount, 0);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, r);
  EXPECT_EQ(r.head.selectedCount, 3);
  // All 17 words are filled although the list has three pages. selectedCount still says 3, because
  // bits at or beyond pageCount are not counted.
  for (int w = 0; w < 17; ++w) EXPECT_EQ(r.bits[w], 0xffffffffu) << "the all state sets every bit";
  pageoutput::SetPageSelectionState(pageoutput::kSelectionNone, r);
  for (int w = 0; w < 17; ++w) EXPECT_EQ(r.bits[w], 0u);
  // With no pages the requested all state cannot hold: the record reports kSelectionNoPages, which
  // is distinct from kSelectionNone.
  PageSelectionRecord empty = Pages(0);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, empty);
  EXPECT_EQ(empty.head.state, pageoutput::kSelectionNoPages) << "a list without pages has state 0";
  EXPECT_EQ(empty.head.selectedCount, 0);
}

TEST(PageSelection, AnAllListThatGrowsStaysAll) {
  PageSelectionRecord r = Pages(5);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, r);
  // 0x1f sets bits 0 to 4 and leaves 5 to 7 clear. Counting these bits after the growth to 8 would
  // give 5 of 8, hence kSelectionSome; the expected 8 shows that the all state is carried over to
  // the new pages.
  r.bits[0] = 0x1f;  // as a file of an older program may hold it: only the five pages
  pageoutput::SetSelectionPageCount(r, 8);
  EXPECT_EQ(r.head.selectedCount, 8);
  EXPECT_EQ(r.head.state, pageoutput::kSelectionAll);
}

// The load's synchronisation: the new count, then the state applied again.
void Synchronise(PageSelectionRecord& r, int count) {
  // The order matters: the new count yields a new state, and that state applied again may rewrite
  // the bits (none clears them, all sets them, some leaves them). The recount comes last so that
  // the head matches the bits that remain.
  pageoutput::SetSelectionPageCount(r, count);
  pageoutput::SetPageSelectionState(r.head.state, r);
  pageoutput::RecountPageSelection(r);
}

TEST(PageSelection, AShrunkListKeepsItsBitsOnlyWhileSomethingStaysSelected) {
  PageSelectionRecord r = Pages(30);
  pageoutput::SetPageSelected(2, true, r);
  pageoutput::SetPageSelected(29, true, r);
  // Page 2 still counts among 20 pages and page 29 does not, so the state is some and the bits
  // stay untouched. Bit 29 therefore survives and counts again once the list is back at 30.
  Synchronise(r, 20);
  EXPECT_EQ(r.head.state, pageoutput::kSelectionSome);
  EXPECT_EQ(r.head.selectedCount, 1);
  Synchronise(r, 30);
  EXPECT_EQ(r.head.selectedCount, 2) << "page 30 counts again";

  PageSelectionRecord alone = Pages(30);
  pageoutput::SetPageSelected(29, true, alone);
  // Here the only selected page falls outside the new count: 0 of 20 gives none, and applying none
  // wipes bit 29. Growing back to 30 cannot restore it.
  Synchronise(alone, 20);
  EXPECT_EQ(alone.head.state, pageoutput::kSelectionNone);
  EXPECT_EQ(alone.bits[0], 0u) << "the state applied again clears every bit";
  Synchronise(alone, 30);
  EXPECT_EQ(pageoutput::IsPageSelected(29, alone), 0);
  EXPECT_EQ(alone.head.selectedCount, 0);
}

TEST(PageSelection, CountsOutsideTheRecordAreKeptInIt) {
  PageSelectionRecord r = Pages(0);
  // 17 words of 32 bits hold 544 pages, so the setter limits the count to that.
  pageoutput::SetSelectionPageCount(r, 100000);
  EXPECT_EQ(r.head.pageCount, 544);
  // This assignment bypasses the setter, so the state and invert operations have to limit the
  // count themselves: 544 pages are selected, not 100000.
  r.head.pageCount = 100000;  // as a damaged file holds it
  pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, r);
  EXPECT_EQ(r.head.selectedCount, 544);
  pageoutput::InvertPageSelection(r);
  EXPECT_EQ(r.head.selectedCount, 0);
}

TEST(PageSelection, TheListsPrintSelectionTakesTheSameRulesOver2080Pages) {
  // This record holds 2080 pages in 65 words, so page 2079 is bit 31 of word 64. Page 600 would
  // lie outside the smaller record of 544.
  pageoutput::ListPrintSelection r{};
  pageoutput::SetSelectionPageCount(r, 2080);
  pageoutput::SetPageSelected(2079, true, r);
  pageoutput::SetPageSelected(600, true, r);
  EXPECT_EQ(r.head.selectedCount, 2);
  EXPECT_EQ(r.bits[64], 0x80000000u);
  EXPECT_EQ(pageoutput::IsPageSelected(2080, r), 0);
}

TEST(PageSelection, TotalsTakeTheirStateFromTheSums) {
  struct Case { int pages, selected; uint8_t state; };
  // The state runs 0 no pages, 1 none, 2 some, 3 all. A negative page count is treated like no
  // pages.
  const Case kCases[] = {{0, 0, 0}, {-3, 0, 0}, {5, 0, 1}, {5, 2, 2}, {5, 5, 3}};
  for (const Case& c : kCases) EXPECT_EQ(pageoutput::SelectionStateOf(c.pages, c.selected), c.state) << c.pages;
  pageoutput::PageSelectionTotals t{};
  // a adds 4 pages with none selected, b adds 6 with one selected: 1 of 10 is some. FinishTotals
  // comes after the last addition, since it takes the state from the finished sums.
  PageSelectionRecord a = Pages(4), b = Pages(6);
  pageoutput::SetPageSelected(1, true, b);
  pageoutput::AddToTotals(t, a.head);
  pageoutput::AddToTotals(t, b.head);
  pageoutput::FinishTotals(t);
  EXPECT_EQ(t.pageTotal, 10);
  EXPECT_EQ(t.selectedTotal, 1);
  EXPECT_EQ(t.state, pageoutput::kSelectionSome);
}

}  // namespace
