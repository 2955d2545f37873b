// The page selections of a field against its selection file and the plan's page counts: what a
// load makes of stored records when the plan grew or shrank, where the file lies, the upgrade of
// the older layout, the deleted file of an empty choice, the one-page selection of scope 0 and the
// place lists.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <tabulon.h>

#include "selection_fixture.h"
#include "testsupport/kill_rounds.h"

namespace docuvanetest {
namespace {

// Page counts are written into field 1's open store, pages are chosen in memory, saved to the
// selection file and loaded again, and the loaded counts, states and bits are compared. A load
// combines the stored records with the plan's current counts, so the tests load again after
// changing them. Unit 1 stays the field's store; unit 9 is the tests' own look into the selection
// file and is closed before the next load or save. Select takes pages from 1, while
// SetPageSelected, IsPageSelected and the bits count from 0.
class PageSelectionsTest : public SelectionFixture {};

// The stored state "all" means the whole list rather than the five pages it had when saved, so
// after growing to eight pages the count and the field's total are both 8.
TEST_F(PageSelectionsTest, AnAllListThatGrewReportsEveryPage) {
  SetCounts(0, 5, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, Circuit());
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  ASSERT_TRUE(Exists(kSelectedInf));
  SetCounts(0, 8, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(Circuit().head.selectedCount, 8);
  EXPECT_EQ(Circuit().head.state, pageoutput::kSelectionAll);
  EXPECT_EQ(Selections().fieldTotals[0].selectedTotal, 8);
}

// A load counts only the chosen pages that still exist but leaves the bits beyond the end in
// place. Of pages 3 and 30 one counts in a list of 20, and both count once it has 30 again.
TEST_F(PageSelectionsTest, AShrunkListCountsWhatIsLeftAndGrowsBack) {
  SetCounts(0, 30, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  Select({3, 30});
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  SetCounts(0, 20, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(Circuit().head.state, pageoutput::kSelectionSome);
  EXPECT_EQ(Circuit().head.selectedCount, 1);
  // Saving while the list is short must write the hidden bit of page 30 too, or the later growth
  // could not bring it back.
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  SetCounts(0, 30, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(Circuit().head.selectedCount, 2) << "page 30 counts again";
  EXPECT_EQ(pageselection::SelectionOf(2, 0)->bits[0], (1u << 2) | (1u << 29));
}

// Unlike a list that keeps at least one chosen page, here nothing chosen is left: page 30 falls
// outside 20 pages, the state becomes "none", and that clears the stale bit as well.
TEST_F(PageSelectionsTest, APageLeftOutsideAShrunkListIsForgotten) {
  SetCounts(0, 30, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  Select({30});
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  SetCounts(0, 20, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(Circuit().head.state, pageoutput::kSelectionNone);
  EXPECT_EQ(Circuit().bits[0], 0u) << "the state applied again clears the bits";
  pageselection::SavePageSelections();
  SetCounts(0, 30, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  // Index 29 is page 30; it stays unselected because the bits were cleared before the list grew
  // back.
  EXPECT_EQ(pageoutput::IsPageSelected(29, Circuit()), 0);
}

TEST_F(PageSelectionsTest, AListWithoutPagesHasStateZero) {
  SetCounts(0, 5, 0, 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, Circuit());
  pageselection::SavePageSelections();
  SetCounts(0, 0, 0, 0);
  // The circuit plan always has one page; the cover pages (kind 1) may have none.
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  // The earlier choice was made in the circuit plan; kinds 1 and 6 have a count of 0 and so get
  // the state for no pages, which differs from "none chosen".
  EXPECT_EQ(SelectionOf(1, 0)->head.state, pageoutput::kSelectionNoPages);
  EXPECT_EQ(SelectionOf(6, 0)->head.state, pageoutput::kSelectionNoPages);
  EXPECT_EQ(SelectionOf(6, 0)->head.selectedCount, 0);
}

TEST_F(PageSelectionsTest, AnEmptyChoiceDeletesTheFile) {
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  Select({1, 2});
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  ASSERT_TRUE(Exists(kSelectedInf));
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(Circuit().head.selectedCount, 2);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionNone, Circuit());
  // With nothing chosen the save returns 0 and removes the file instead of storing empty records.
  EXPECT_EQ(pageselection::SavePageSelections(), 0);
  EXPECT_FALSE(Exists(kSelectedInf));
}

TEST_F(PageSelectionsTest, AReadOnlyFieldKeepsItsChoiceInTheUsersFolder) {
  // Clearing this flag makes the selection go to a folder outside the field's own, as the field's
  // store cannot be written.
  ond->field_store_writable = 0;
  struct Case { int field; const char* name; };
  // The field number fills three places, padded with underscores: 7 gives "__7" and 123 stays as
  // it is.
  for (const Case& c : {Case{7, "\\ZarvoWin32\\Tmp\\Doc.All\\Selected__7.Inf"},
                        Case{123, "\\ZarvoWin32\\Tmp\\Doc.All\\Selected123.Inf"}}) {
    settings.current_field = c.field;
    char path[MAX_PATH];
    pageselection::MakePageSelectionFilePath(path, sizeof path, ".Inf");
    const std::string got = path;
    ASSERT_GE(got.size(), strlen(c.name));
    // Only the end of the path is compared, since the part before it depends on where the Windows
    // folder lies.
    EXPECT_EQ(got.substr(got.size() - strlen(c.name)), c.name) << c.field;
    EXPECT_TRUE(Exists(got.substr(0, got.rfind('\\')).c_str())) << "the folder is made";
  }
  settings.current_field = 1;
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  Select({2});
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  EXPECT_FALSE(Exists(kSelectedInf));
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(pageoutput::IsPageSelected(1, Circuit()), 1);
}

TEST_F(PageSelectionsTest, AnOlderFileIsUpgradedOnceAndAForeignOneRefused) {
  pageoutput::PageSelectionRecord stored{};
  stored.head.pageCount = 3;
  pageoutput::SetPageSelected(1, true, stored);
  // The file is built with the small level sizes 1, 10 and 10, so the sizes read back after the
  // load show whether it was laid out anew.
  const short levels[] = {1, 10, 10, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, kSelectedInf, levels), 0);
  DataBaseNameWrite(9, 0, 1, pageselection::kOldSelectionFileName);
  DataBaseSegmensWrite(9, 0, 1, 3, &stored, sizeof stored);
  DataBaseUnitClose(9);

  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(Circuit().head.selectedCount, 1);
  ASSERT_EQ(DataBaseUnitOpen(9, kSelectedInf, 0), 0);
  char name[64] = {0};
  DataBaseNameRead(9, 0, 1, name, sizeof name);
  EXPECT_STREQ(name, pageselection::kSelectionFileName);
  int capacity[3] = {0, 0, 0};
  for (int level = 0; level < 3; ++level) GetHiearcElems(9, level, &capacity[level]);
  EXPECT_EQ(capacity[0], 1);
  EXPECT_EQ(capacity[1], 255);
  EXPECT_EQ(capacity[2], 256);
  DataBaseUnitClose(9);
  ASSERT_EQ(DataBaseUnitOpen(9, kSelectedInf, 1), 0);
  // Only the name is overwritten and the records stay valid, so the refusal below rests on the
  // name alone.
  DataBaseNameWrite(9, 0, 1, "Field plans Selected for Brinvexo STROVAN V9.9");
  DataBaseUnitClose(9);

  EXPECT_EQ(pageselection::LoadPageSelections(1), 1) << "another name";
  // The page counted before is gone: a refused file also clears what an earlier load left in
  // memory.
  EXPECT_EQ(Circuit().head.selectedCount, 0);
}

TEST_F(PageSelectionsTest, ADamagedFileIsRefusedAndReplacedByTheNextSave) {
  FILE* f = fopen(root->Host("Projects/Doc.All/MEZO_1/Selected.Inf").c_str(), "wb");
  ASSERT_TRUE(f);
  fputs("not a record store at all, but long enough to be read as one", f);
  fclose(f);
  EXPECT_EQ(pageselection::LoadPageSelections(1), 1);
  EXPECT_EQ(Circuit().head.pageCount, 0) << "a refused file leaves the selection cleared";
  // The refused load left the page count at 0, so the test sets it by hand before a page can be
  // chosen and saved.
  pageoutput::SetSelectionPageCount(Circuit(), 3);
  Select({2});
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  ASSERT_EQ(pageselection::LoadPageSelections(1), 0) << "the save replaced the damaged file";
  EXPECT_EQ(Circuit().head.selectedCount, 1);
}

TEST_F(PageSelectionsTest, ScopeZeroSelectsTheCurrentPageOnly) {
  struct Case { int kind, page; bool selects; };
  // Page 0, page 513 and kind 7 select nothing. The last case follows one that selected page 5, so
  // its total of 0 also shows that the previous selection is dropped.
  for (const Case& c : {Case{2, 0, false}, Case{2, 513, false}, Case{2, 5, true}, Case{7, 5, false}}) {
    plan.plan_kind = static_cast<uint8_t>(c.kind);
    plan.current_page = static_cast<int16_t>(c.page);
    pageselection::SelectCurrentPageOnly();
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.page));
    EXPECT_EQ(Selections().fieldTotals[0].selectedTotal, c.selects ? 1 : 0);
    if (!c.selects) continue;
    // Page 5 is bit 4 of the first word; the other words and the other kinds must stay empty.
    EXPECT_EQ(Circuit().bits[0], 1u << 4);
    for (int w = 1; w < 17; ++w) EXPECT_EQ(Circuit().bits[w], 0u);
    for (int kind : {1, 3, 4, 6, 16, 18, 20}) EXPECT_EQ(SelectionOf(kind, 0)->head.selectedCount, 0) << kind;
  }
}

TEST_F(PageSelectionsTest, APlacesListsLieInItsElementOfLevelOne) {
  std::vector<MountingPlaceRecord> places(2);
  memset(places.data(), 0, places.size() * sizeof(MountingPlaceRecord));
  places[1].place_number = 4;
  places[1].list_element = 9;
  places[1].field_number = 1;
  common::PlanData().places = places.data();
  common::PlanData().placeCount = 2;
  // The place's page count goes to level 1 at its list_element, 9, not at its position in the
  // array or its place_number.
  const int16_t counts[5] = {6, 0, 0, 0, 0};
  ASSERT_EQ(DataBaseSegmensWrite(1, 1, 9, 6, counts, sizeof counts), 0);

  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_FALSE(pageselection::PlaceInUse(0)) << "an unnumbered place";
  EXPECT_EQ(SelectionOf(10, 1)->head.pageCount, 6);
  // The argument counts places from 1, so 2 means places[1]; the call returns that place's list
  // element and switches the plan to kind 10.
  EXPECT_EQ(pageselection::SetPageListKind10_Docuvane(2), 9);
  EXPECT_EQ(plan.plan_kind, 10);
  pageoutput::SetPageSelected(5, true, *SelectionOf(10, 1));
  ASSERT_GE(pageselection::SavePageSelections(), 0);
  ASSERT_EQ(DataBaseUnitOpen(9, kSelectedInf, 0), 0);
  pageoutput::PageSelectionRecord stored{};
  int length = 0;
  // The selection record is filed by the place's position, element 2 for places[1], although its
  // page counts lie in element 9.
  DataBaseSegmensRead(9, 1, 2, 1, &stored, sizeof stored, &length);
  DataBaseUnitClose(9);
  EXPECT_EQ(length, 78);
  EXPECT_EQ(stored.bits[0], 1u << 5);
  EXPECT_EQ(stored.head.changed, 1);

  ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
  EXPECT_EQ(SelectionOf(10, 1)->head.selectedCount, 1);
  EXPECT_EQ(Selections().fieldTotals[0].selectedTotal, 1);
  EXPECT_EQ(Selections().fieldTotals[0].pageTotal, 6 + 3) << "the place's and the circuit's";
}

}  // namespace
}  // namespace docuvanetest

namespace docuvanetest {
namespace {

// A save in a child killed (SIGKILL) in the middle: each round chooses page 1 and page 2 + round %
// 28 of the circuit plan and saves. Whenever the kill lands, the file loads as one round's choice.
bool SaveRound(int round) {
  if (pageselection::LoadPageSelections(1) != 0) return false;
  pageoutput::PageSelectionRecord& r = *SelectionOf(2, 0);
  pageoutput::SetPageSelectionState(pageoutput::kSelectionNone, r);
  pageoutput::SetPageSelected(0, true, r);
  // The index runs from 1 to 28, so it never meets page 1 and stays inside the 30 pages; two pages
  // are chosen in each round.
  pageoutput::SetPageSelected(1 + round % 28, true, r);
  return pageselection::SavePageSelections() >= 0;
}

TEST_F(PageSelectionsTest, AKilledSaveLeavesOneRoundsChoice) {
  SetCounts(0, 30, 0, 0);
  ASSERT_TRUE(SaveRound(1));
  int done = 1;
  for (int i = 0; i < 6; ++i) {
    // The pauses spread the kills over the save: 0, 7919, 15838, 3757, 11676 and 19595
    // microseconds.
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 20000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(SaveRound, 1 + i % 3, pause, done + 1);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
    const pageoutput::PageSelectionRecord& r = *SelectionOf(2, 0);
    // A mixture of two rounds would show up as a count other than 2 or as page 1 missing.
    ASSERT_EQ(r.head.selectedCount, 2);
    ASSERT_EQ(pageoutput::IsPageSelected(0, r), 1);
    int round = -1;
    // The search starts at the last round known to be whole, because the kill may come before a
    // newer one is kept. Rounds 28 apart choose the same page, so the result is unique only while
    // the span is shorter than that.
    for (int k = done; k <= done + started; ++k)
      if (pageoutput::IsPageSelected(1 + k % 28, r)) round = k;
    EXPECT_GE(round, done) << "no choice of the rounds since the last whole one";
    // The next child starts after the round found in the file, which keeps its choices apart from
    // the one already stored.
    if (round >= 0) done = round;
  }
}

}  // namespace
}  // namespace docuvanetest
