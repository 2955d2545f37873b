// The logical page store: the planes of a circuit page as the segments of its element in the field
// store, the fifth-segment rule, the tag ladder with its upgrades, the newer tag that makes the
// store read-only, and what failed reads and writes leave behind.
#include <tabulon.h>
#include <tabulon_testing.h>

#include <testsupport/sheet_fixture.h>

#include "libs/sheet/logical_page_store.h"

namespace sheettest {
namespace {

using namespace sheet;
namespace tt = tabulon::testing;

constexpr int kUnit = 1;

// Each test gets a fresh unit 1 as the field store, with the store and the plan both writable, and
// a log of the database calls, so that tests can check what was written and also that nothing was.
class PageStore : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    const short levels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kUnit, "C:\\Mezo.Dat", levels), 0);
    common::Stores().fieldUnit = kUnit;
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    host->plan_writable = 1;
    tt::SetCallLogging(true);
  }
  void TearDown() override {
    common::Stores().fieldOpen = false;
    testsupport::SheetFixture::TearDown();
  }

  int Segments(int page) {
    int count = 0;
    DataBaseGetSegmens(kUnit, 4, page, &count, nullptr, 0);
    return count;
  }
  std::string Tag(int page) {
    char name[64] = {0};
    DataBaseNameRead(kUnit, 4, page, name, sizeof name);
    return name;
  }
  // Stores the current planes as they are under the given tag (4 or 5 segments).
  void StoreRaw(int page, const char* tag, int segments = 4) {
    // Setting the count first cuts an element that had five segments down to four, so no old fifth
    // segment stays behind. The segment order is not the array order: planes[3] goes second,
    // planes[1] third and planes[2] fourth.
    ASSERT_GE(DataBaseSetSegmens(kUnit, 4, page, segments), 0);
    const std::vector<uint32_t>* order[] = {&planes[0], &planes[3], &planes[1], &planes[2], &planes[4]};
    for (int s = 0; s < segments; ++s)
      ASSERT_GE(DataBaseSegmensWrite(kUnit, 4, page, s + 1, order[s]->data(), kPlaneBytes), 0);
    ASSERT_GE(DataBaseNameWrite(kUnit, 4, page, tag), 0);
  }
  void Wipe() {
    // Fills the planes with a value no test stores, so that what is read after a load must come
    // from the load and not from memory left over.
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0xDEADBEEFu);
  }
};

TEST_F(PageStore, UnchangedPageIsNotWritten) {
  // A page state of -1 means unchanged and 2 changed. The store's functions return the same two
  // numbers with another meaning: -1 for success, also when there was nothing to do, and 2 for
  // failure.
  host->logical_page_state = -1;
  tt::ClearCallLog();
  EXPECT_EQ(SaveLogicalPage(1), -1);
  EXPECT_TRUE(tt::CallLog().empty());
}

TEST_F(PageStore, SavingTwiceWritesOnce) {
  SetCellWord(Plane::Leir, 3, 4, 0x1234);
  tt::ClearCallLog();
  EXPECT_EQ(SaveLogicalPage(1), -1);
  EXPECT_EQ(tt::CountCalls("DataBaseSegmensWrite"), 4);
  EXPECT_EQ(host->logical_page_state, -1);
  EXPECT_EQ(ond->plan_changed, 1);
  EXPECT_EQ(Tag(1), "LogicalPage:V9.00");
  tt::ClearCallLog();
  EXPECT_EQ(SaveLogicalPage(1), -1);
  EXPECT_TRUE(tt::CallLog().empty());
}

TEST_F(PageStore, ASaveOfFivePlanesAndTheNameIsOneCommit) {
  Halo(40, 30) = 0x10000;
  Term(40, 30) = 0x3231;
  // Halo and Term write straight into the planes and do not mark the page, unlike SetCellWord;
  // without this line the save would do nothing.
  host->logical_page_state = 2;
  const int before = tt::CommitCount(kUnit);
  ASSERT_EQ(SaveLogicalPage(1), -1);
  EXPECT_EQ(Segments(1), 5);
  EXPECT_EQ(Tag(1), "LogicalPage:V9.00");
  EXPECT_EQ(tt::CommitCount(kUnit), before + 1) << "the count, five planes, the name and the flush";
}

TEST_F(PageStore, SaveOutsideACircuitPageFails) {
  plan.plan_kind = 3;
  host->logical_page_state = 2;
  tt::ClearCallLog();
  EXPECT_EQ(SaveLogicalPage(1), 2);
  EXPECT_TRUE(tt::CallLog().empty());
  EXPECT_EQ(LoadLogicalPage(1), 2);
}

TEST_F(PageStore, FifthSegmentOnlyWhileACellNeedsIt) {
  struct Case {
    uint32_t halo, kieg, term;
    int segments;
    const char* why;
  };
  // Two things call for the fifth segment. A connection point (Halo bit 16 without the element bit
  // 0) needs it when the low byte of Term is set, so 0x3231 counts and 0x3200 does not. A cell
  // with Kieg bit 5 needs it for the whole word, so 0x300 counts although its low byte is 0. A
  // Term word that calls for neither is dropped and reads back as 0.
  const Case kCases[] = {
      {0x10000, 0, 0x3231, 5, "terminal text on a connection point"},
      {0x10000, 0, 0x3200, 4, "a terminal word whose first byte is 0 carries no text"},
      {0, 0x20, 0x300, 5, "a potential id that is a multiple of 256 is kept"},
      {0, 0x20, 0x7, 5, "a small potential id"},
      {0x10001, 0, 0x31, 4, "an element cell's connection point has no terminal text"},
      {0, 0, 0x31, 4, "text in a plain cell is not stored"},
  };
  for (const Case& c : kCases) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    // Every case starts from an element with five segments, so that a 4 shows the cut.
    StoreRaw(1, "LogicalPage:V9.00", 5);
    Halo(40, 30) = c.halo;
    Kieg(40, 30) = c.kieg;
    Term(40, 30) = c.term;
    host->logical_page_state = 2;
    ASSERT_EQ(SaveLogicalPage(1), -1) << c.why;
    EXPECT_EQ(Segments(1), c.segments) << c.why;
    Wipe();
    ASSERT_EQ(LoadLogicalPage(1), -1) << c.why;
    EXPECT_EQ(Halo(40, 30), c.halo) << c.why;
    EXPECT_EQ(Term(40, 30), c.segments == 5 ? c.term : 0u) << c.why;
  }
}

TEST_F(PageStore, FourSegmentPageLoadsWithEmptyTermPlane) {
  Leir(1, 1) = 0x55;
  // This word is not stored, as only four segments are written. After the wipe the load has to
  // clear the Term plane itself, or the old contents would show up as terminal texts.
  Term(6, 6) = 0x99;
  StoreRaw(2, "LogicalPage:V9.00", 4);
  Wipe();
  ASSERT_EQ(LoadLogicalPage(2), -1);
  EXPECT_EQ(Leir(1, 1), 0x55u);
  for (uint32_t t : planes[4]) ASSERT_EQ(t, 0u);
  EXPECT_EQ(host->logical_page_state, -1);
}

TEST_F(PageStore, FailedLoadLeavesAnEmptyPage) {
  Halo(0, 0) = (3u << 2) | (5u << 10);
  GivePlaces(4);
  StoreRaw(3, "LogicalPage:V9.00");
  ASSERT_EQ(LoadLogicalPage(3), -1);
  EXPECT_EQ(Loaded().currentPlaceNumber, 3);
  EXPECT_EQ(Loaded().currentPlacePanel, 5);
  EXPECT_EQ(Loaded().currentPlaceFieldIndex, 12) << "place 3 belongs to field 13";
  // Segment 2 is now 100 bytes instead of a full plane, which makes the next load of page 3 fail.
  ASSERT_GE(DataBaseSegmensWrite(kUnit, 4, 3, 2, planes[3].data(), 100), 0);
  struct Case {
    int page;
    const char* why;
  };
  const Case kCases[] = {{3, "a short segment"}, {9, "a page never stored"}};
  for (const Case& c : kCases) {
    Wipe();
    // Starting from 2 shows that the failed load sets the state to -1. The empty page thus counts
    // as unchanged, and a save right after it does not overwrite the stored one. Its cells carry
    // place 3 and panel 5: (5 * 256 + 3) * 4 = 5132, the same as 3 << 2 | 5 << 10.
    host->logical_page_state = 2;
    EXPECT_EQ(LoadLogicalPage(c.page), 2) << c.why;
    EXPECT_EQ(Halo(7, 7), (5u * 256 + 3) * 4) << c.why << ": the place of the page before";
    EXPECT_EQ(Halo(2, 2), (5u * 256 + 3) * 4 + 1) << c.why;
    EXPECT_EQ(Leir(2, 2), 0x1FCu) << c.why << ": the place sign";
    EXPECT_EQ(Term(7, 7), 0u) << c.why;
    EXPECT_EQ(host->logical_page_state, -1) << c.why;
  }
}

TEST_F(PageStore, FailedWriteKeepsThePageMarkedForTheNextSave) {
  SetCellWord(Plane::Wire, 1, 1, 7);
  // The third write fails, once. The state stays 2, so the second save writes the whole page again
  // instead of taking it as done.
  tt::FailWrite(kUnit, 3);
  EXPECT_EQ(SaveLogicalPage(1), 2);
  EXPECT_EQ(host->logical_page_state, 2);
  EXPECT_EQ(SaveLogicalPage(1), -1);
  Wipe();
  ASSERT_EQ(LoadLogicalPage(1), -1);
  EXPECT_EQ(Wire(1, 1), 7u);
}

TEST_F(PageStore, NewerPageMakesTheStoreReadOnly) {
  Leir(9, 9) = 0x42;
  StoreRaw(1, "LogicalPage:V9.01");
  Wipe();
  EXPECT_EQ(LoadLogicalPage(1), -1);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(Leir(9, 9), 0x42u) << "the page is shown";
  EXPECT_EQ(IsDataBaseWrite(kUnit), 0);
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(host->plan_writable, 0);
  EXPECT_EQ(Tag(1), "LogicalPage:V9.01");
  // The write goes to memory, but saving fails even for page 2: one newer page closes the whole
  // store, not just itself.
  SetCellWord(Plane::Leir, 9, 9, 0x43);
  EXPECT_EQ(SaveLogicalPage(2), 2);
}

TEST_F(PageStore, TagLadder) {
  struct Case {
    const char* tag;
    PageTag expected;
  };
  // Versions compare as numbers, since as text V10.00 would sort before V9.00. A version that is
  // not a step of the ladder, such as V8.50, counts as untagged, just like a foreign name or an
  // empty one.
  const Case kCases[] = {
      {"LogicalPage:V9.00", PageTag::Current},   {"LogicalPage:V9.01", PageTag::Newer},
      {"LogicalPage:V10.00", PageTag::Newer},    {"LogicalPage:V8.41", PageTag::V841},
      {"LogicalPage:V8.24", PageTag::V824},      {"LogicalPage:V8.00", PageTag::V800},
      {"LogicalPage:V8.50", PageTag::Untagged},  {"Lap 7", PageTag::Untagged},
      {"", PageTag::Untagged},
  };
  for (const Case& c : kCases) EXPECT_EQ(ClassifyPageTag(c.tag), c.expected) << c.tag;
}

TEST_F(PageStore, V841PageIsRewrittenInItsHaloSegmentAndRetagged) {
  Halo(5, 5) = 0xFFF08000u | (3u << 2);
  Leir(5, 5) = 0;
  StoreRaw(4, "LogicalPage:V8.41");
  tt::ClearCallLog();
  ASSERT_EQ(LoadLogicalPage(4), -1);
  EXPECT_EQ(Halo(5, 5), 3u << 2) << "bits 15 and 20 to 31 cleared";
  std::vector<int> written;
  // Only the segment whose plane the upgrade changed is written back, here segment 1 with the Halo
  // plane.
  for (const tt::CallRecord& r : tt::CallLog())
    if (r.call == "DataBaseSegmensWrite") written.push_back(r.segment);
  EXPECT_EQ(written, std::vector<int>{1});
  EXPECT_EQ(Tag(4), "LogicalPage:V9.00");
  EXPECT_EQ(Loaded().oldFormatPage, 0);
  EXPECT_EQ(host->logical_page_state, -1);
}

TEST_F(PageStore, UpgradesOfAnUntaggedPage) {
  // An origin cell of element code 0xF8 (a cable mark of the old layout), a connection point and a
  // bus-wire run along row 10.
  Halo(3, 3) = 1u | (1u << 17);
  Leir(3, 3) = 0xF8;
  // The order of the upgrades matters for this word. Bit 15 is cleared before old bit 16 moves
  // into its place, so the bit 15 in the result is the old bit 16; clearing it later would lose
  // the field.
  Wire(3, 3) = (1u << 15) | (0x1Fu << 4) | (1u << 16);
  Kieg(3, 3) = 0xE1u | (1u << 8) | (1u << 29);  // no bus-wire run bits (1, 4)
  Halo(4, 4) = 1u << 16;
  Leir(4, 4) = 1u << 23;
  Kieg(4, 4) = 1u << 5;
  Kieg(10, 10) = 2u | 16u;
  Wire(10, 10) = (5u << 7) | (6u << 14) | (7u << 21);
  Kieg(11, 10) = 2u | 16u;
  Kieg(12, 10) = 0;
  // This cell has no run bits of its own but follows the run in columns 10 and 11, so its word is
  // repacked as well: 9 moves from bit 14 to bit 16.
  Wire(12, 10) = 9u << 14;
  StoreRaw(5, "Lap");
  ASSERT_EQ(LoadLogicalPage(5), -1);
  // Upgrade 1 clears W bit 15; upgrade 2 moves f = 0x1F (bits 4-8) to bits 3-7; upgrade 3 turns the
  // field at 15..24 (old bit 16 becomes 15) and keeps K bits 0-7, 29, 30; upgrade 4 sets L bit 8.
  EXPECT_EQ(Wire(3, 3), (0x1Fu << 3) | (1u << 15));
  EXPECT_EQ(Kieg(3, 3), 0x41u | (1u << 29)) << "bit 8 goes with upgrade 3, bits 5 and 7 with upgrade 4";
  EXPECT_EQ(Leir(3, 3), 0x1F8u);
  EXPECT_EQ(Leir(4, 4), 0u);
  EXPECT_EQ(Kieg(4, 4), 1u << 6) << "L bit 23 moved to K bit 6; K bit 5 cleared";
  EXPECT_EQ(Wire(10, 10), (5u << 7) | (6u << 16) | (7u << 24)) << "a run starts: repacked";
  EXPECT_EQ(Wire(12, 10), 9u << 16) << "the cell after the run: repacked";
  EXPECT_EQ(Tag(5), "LogicalPage:V9.00");
  Wipe();
  ASSERT_EQ(LoadLogicalPage(5), -1);
  EXPECT_EQ(Wire(3, 3), (0x1Fu << 3) | (1u << 15)) << "stored upgraded, read as is";
}

TEST_F(PageStore, RepackCellWireWord) {
  // The two lower numbers stay at bits 0 and 7, the third moves from bit 14 to 16 and the fourth
  // from 21 to 24; bits 28 to 31 are dropped.
  EXPECT_EQ(RepackCellWireWord(0x80000123u), 0x123u);
  EXPECT_EQ(RepackCellWireWord(1u | (2u << 7) | (3u << 14) | (4u << 21) | (7u << 28)),
            1u | (2u << 7) | (3u << 16) | (4u << 24));
}

TEST_F(PageStore, UpgradedPageWhoseWriteBackFailedIsNotUpgradedTwice) {
  // A V8.24 origin of code 0xF8: upgrade 3 turns its field at bits 15 to 24 once.
  Halo(3, 3) = 1u | (1u << 17);
  Leir(3, 3) = 0xF8;
  Wire(3, 3) = 1u << 16;
  StoreRaw(6, "LogicalPage:V8.24");
  // The load still succeeds, because the page in memory is fully upgraded. The tag may change only
  // after every changed plane is stored, so here it stays old, and the page is marked so that the
  // next save writes all planes and the new tag together.
  tt::FailWrite(kUnit, 2);  // LOG_Wire is written back, LOG_Kieg fails
  ASSERT_EQ(LoadLogicalPage(6), -1);
  EXPECT_EQ(Wire(3, 3), 1u << 15);
  EXPECT_EQ(Tag(6), "LogicalPage:V8.24") << "the old tag stays over a half-written page";
  EXPECT_EQ(host->logical_page_state, 2) << "the upgraded page is marked for saving";
  ASSERT_EQ(SaveLogicalPage(6), -1);
  EXPECT_EQ(Tag(6), "LogicalPage:V9.00");
  Wipe();
  ASSERT_EQ(LoadLogicalPage(6), -1);
  EXPECT_EQ(Wire(3, 3), 1u << 15) << "turned once only";
}

TEST_F(PageStore, ReadOnlyStoreKeepsTheUpgradeInMemory) {
  Halo(5, 5) = 1u << 21;
  StoreRaw(7, "LogicalPage:V8.41");
  // Without write permission the page is upgraded in memory only. The old tag stays with the old
  // data, so the next load upgrades again, and oldFormatPage stays 1 to tell that the stored page
  // is still old.
  ond->field_store_writable = 0;
  tt::ClearCallLog();
  ASSERT_EQ(LoadLogicalPage(7), -1);
  EXPECT_EQ(Halo(5, 5), 0u);
  EXPECT_EQ(tt::CountCalls("DataBaseSegmensWrite"), 0);
  EXPECT_EQ(Tag(7), "LogicalPage:V8.41");
  EXPECT_EQ(Loaded().oldFormatPage, 1);
}

}  // namespace
}  // namespace sheettest
