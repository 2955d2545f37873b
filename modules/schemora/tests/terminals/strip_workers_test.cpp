// The page workers of the strip-wide edits: strips stored in the field's connection unit, loaded
// into the work tables as the dialogs do, planned, applied to the pages and stored back.
#include <gtest/gtest.h>

#include <string>

#include <standin/fault.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"
#include "strip_work_fixture.h"
#include "terminals/strip_page_workers.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The list is a function-local static because Collect is handed to the workers as a plain function
// pointer and has no object to write into. It outlives a test, so SetUp clears it.
std::vector<std::string>& ProgressTexts() {
  static std::vector<std::string> texts;
  return texts;
}
void Collect(const char* text) { ProgressTexts().push_back(text); }

// The tests run the whole path: records are stored as strips, their cells saved as page 1, a work
// table allocated and loaded from the place, the edit planned and applied, and then both the page
// and the stored strips read back. A cell and its record must agree before the run, which is why
// OnSheet makes the two together.
class StripWorkers : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    OpenUnits();
    // The page count is shared by the whole process, so TearDown puts the old one back. Two pages
    // are enough here: page 1 carries the terminals and page 2 is the plan's current page, which
    // the renumbering test expects to be current again afterwards.
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = 2;
    plan.current_page = 2;
    ProgressTexts().clear();
  }
  void TearDown() override {
    common::Pages().pageCount = keptPages;
    StripWorkFixture::TearDown();
  }
  // Page 1 holds what the planes hold now; the plan stands on an empty page 2.
  void SavePageOne() {
    // OnSheet draws into the planes, so the terminals must be made before this call. Afterwards
    // the planes are blank, and the cells are seen again only after LoadPageOne.
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
    for (auto& p : planes) p.assign(kGridCells, 0);
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(2), sheet::kStoreDone);
  }
  void LoadPageOne() { sheet::LoadLogicalPage(1); }
  // Ten bits from bit 8 hold the number and six bits from bit 18 the strip index, the same places
  // OnSheet fills. The index counts from 0, so a terminal on strip 2 reads as 1.
  int CellNumber(int c, int r) { return static_cast<int>((Leir(c, r) >> 8) & 0x3FF); }
  int StripIndex(int c, int r) { return static_cast<int>((Leir(c, r) >> 18) & 0x3F); }

  int keptPages = 0;
};

TEST_F(StripWorkers, RenumberingWritesTheNewNumbersOnlyWhereTheyChanged) {
  StoreStrip(1, {OnSheet(10, 9, 1, 0), OnSheet(11, 9, 2, 0), OnSheet(12, 9, 3, 0)});
  SavePageOne();
  ASSERT_TRUE(AllocateNumberWork());
  LoadPlaceIntoNumberWork();
  ASSERT_EQ(Number(0).count, 3);
  // Row 2 dragged before row 1, an empty position inserted before the first.
  memset(StripEdit().selected, 0, sizeof StripEdit().selected);
  // Selected rows count from 0, so this is the third terminal. The order goes from 1, 2, 3 to 1,
  // 3, 2 by the drag, and then to empty, 1, 3, 2 by the insertion.
  StripEdit().selected[2] = 1;
  ASSERT_EQ(MoveNumberRows(Number(0), 1, 2), 0);
  ASSERT_TRUE(InsertEmptyBefore(Number(0), 0));
  RefreshNumberChanges(*StripEdit().number, 0);
  // Terminal 1 goes to position 2 and terminal 2 to position 4, while terminal 3 ends at position
  // 3 again, so two of the three change.
  ASSERT_EQ(CountRenumbering(*StripEdit().number).good, 2) << "the dragged one lands on its own number";

  ApplyRenumberToPages(nullptr, Collect);
  LoadPageOne();
  EXPECT_EQ(CellNumber(10, 9), 2);
  EXPECT_EQ(CellNumber(11, 9), 4);
  EXPECT_EQ(CellNumber(12, 9), 3);
  EXPECT_EQ(Leir(10, 9) & 1u, 1u) << "the priority bit";
  EXPECT_EQ(plan.current_page, 2);
  // The inserted empty position is stored too, so there are four records and stored[i] is position
  // i + 1.
  const std::vector<TerminalConnectRecord> stored = StoredStrip(1);
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_FALSE(termrec::Placed(stored[0]));
  EXPECT_EQ(termrec::WireByte(stored[1]), 2) << "the position is given";
  EXPECT_EQ(termrec::WireByte(stored[2]), -1) << "same number, untouched";
  EXPECT_EQ(termrec::WireByte(stored[3]), 2);
  EXPECT_EQ(termrec::DesignationKind(stored[1]), 0) << "the designation kind is left";
  EXPECT_EQ(termrec::EndColumn(stored[2], 0, 0), 12) << "the dragged terminal's record at its new position";
  EXPECT_EQ(FlagMask(3), 1u) << "renumbered";
  ASSERT_EQ(ProgressTexts().size(), 2u) << "only page 1 is marked";
  EXPECT_EQ(ProgressTexts()[0], "1. lapon keres.....");
  EXPECT_EQ(ProgressTexts()[1].substr(ProgressTexts()[1].size() - 2), " 2");
}

TEST_F(StripWorkers, ATerminalRenumberedToItsOwnPositionIsLeftAlone) {
  StoreStrip(1, {OnSheet(10, 9, 1, 0), OnSheet(11, 9, 2, 0), OnSheet(12, 9, 3, 0)});
  SavePageOne();
  ASSERT_TRUE(AllocateNumberWork());
  LoadPlaceIntoNumberWork();
  memset(StripEdit().selected, 0, sizeof StripEdit().selected);
  // The same drag as above but with no empty position inserted: the order becomes 1, 3, 2 and the
  // first terminal stays on 1.
  StripEdit().selected[2] = 1;
  ASSERT_EQ(MoveNumberRows(Number(0), 1, 2), 0);
  RefreshNumberChanges(*StripEdit().number, 0);
  ApplyRenumberToPages(nullptr, Collect);
  LoadPageOne();
  // The mask covers the ten number bits and bit 0, so one comparison proves both that the number
  // is 1 and that the priority bit was not set.
  EXPECT_EQ(Leir(10, 9) & 0x3FF01u, 1u << 8) << "number 1, no priority bit";
  EXPECT_EQ(CellNumber(11, 9), 3);
  EXPECT_EQ(termrec::WireByte(StoredStrip(1)[0]), -1);
}

TEST_F(StripWorkers, AStripChangeMovesTheCellsAndTheRecords) {
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly);
    // The second round begins with the planes still holding page 1 as the first round left it, and
    // OnSheet only ORs the number and strip in.
    for (auto& p : planes) p.assign(kGridCells, 0);
    TerminalConnectRecord a = OnSheet(10, 9, 1, 0), b = OnSheet(11, 9, 2, 0), c = OnSheet(12, 9, 3, 0);
    termrec::SetWireByte(b, 1);
    Leir(11, 9) |= 3u;  // priority and fixed
    Leir(12, 9) |= 3u;
    StoreStrip(1, {a, b, c});
    // Strip 2 holds two records after the first round, so it is emptied before the second.
    StoreStrip(2, {});
    ClearTerminalStripSegment(1, 2);
    SavePageOne();
    // The flag words are zeroed as well. The first round leaves 3 in word 2, and the read-only
    // round expects 0 there.
    uint32_t none[4] = {0, 0, 0, 0};
    ASSERT_GE(DataBaseJellemzoWrite(13, 1, 1, none, 8), 0);
    ASSERT_TRUE(AllocateMoveWork());
    StripEdit().readOnly = readOnly;
    LoadPlaceIntoMoveWork();
    // The second with its wires, the third without.
    SetMoveTargets(0, {1}, 2, true);
    // The source strip and the rows count from 0, the target strip from 1: rows 1 and 2 of strip 1
    // go to strip 2. The second terminal holds on to position 2, so the third gets the free
    // position 1, and the stored order is column 12, then column 11.
    SetMoveTargets(0, {2}, 2, false);
    PlanStripMoves();
    ApplyStripChangeToPages(nullptr, Collect);
    LoadPageOne();
    EXPECT_EQ(CellNumber(10, 9), 1);
    EXPECT_EQ(StripIndex(10, 9), 0);
    EXPECT_EQ(StripIndex(11, 9), 1);
    EXPECT_EQ(CellNumber(11, 9), 2) << "with its wires it keeps its number";
    EXPECT_EQ(Leir(11, 9) & 3u, 3u) << "and its priority and fixed bits";
    EXPECT_EQ(StripIndex(12, 9), 1);
    EXPECT_EQ(CellNumber(12, 9), 1);
    EXPECT_EQ(Leir(12, 9) & 3u, 0u) << "moved without its wires";
    EXPECT_EQ(StoredStrip(1).size(), 1u) << "the empty end dropped";
    const std::vector<TerminalConnectRecord> second = StoredStrip(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(termrec::EndColumn(second[0], 0, 0), 12);
    EXPECT_EQ(termrec::EndColumn(second[1], 0, 0), 11);
    EXPECT_EQ(FlagMask(2), readOnly ? 0u : 3u) << "moved flags of strips 0 and 1";
    FreeStripWork();
  }
}

TEST_F(StripWorkers, AStripThatLosesAllItsTerminalsIsStoredEmpty) {
  StoreStrip(1, {OnSheet(10, 9, 1, 0)});
  SavePageOne();
  ASSERT_TRUE(AllocateMoveWork());
  LoadPlaceIntoMoveWork();
  SetMoveTargets(0, {0}, 3, false);
  PlanStripMoves();
  ApplyStripChangeToPages(nullptr, Collect);
  EXPECT_TRUE(StoredStrip(1).empty());
  EXPECT_EQ(StoredStrip(3).size(), 1u);
  // Bit 0 stands for strip 1, which lost the terminal, and bit 2 for strip 3, which received it:
  // source and target are both flagged as moved.
  EXPECT_EQ(FlagMask(2), 1u | 4u);
}

TEST_F(StripWorkers, ATerminalMovedToTheLastPositionKeepsItsRecord) {
  // One position short of full, so the last one is the only place left for the moved terminal.
  // Positions count from 1: the new position equals kStripPositions, and the record lies at index
  // kStripPositions - 1, the back of the vector.
  std::vector<TerminalConnectRecord> full(kStripPositions - 1);
  for (TerminalConnectRecord& r : full) Placed(r);
  StoreStrip(2, full);
  StoreStrip(1, {OnSheet(10, 9, 1, 0)});
  SavePageOne();
  ASSERT_TRUE(AllocateMoveWork());
  LoadPlaceIntoMoveWork();
  SetMoveTargets(0, {0}, 2, false);
  PlanStripMoves();
  ASSERT_EQ(Move(0).newPosition[0], kStripPositions);
  ApplyStripChangeToPages(nullptr, Collect);
  const std::vector<TerminalConnectRecord> stored = StoredStrip(2);
  ASSERT_EQ(stored.size(), static_cast<size_t>(kStripPositions));
  EXPECT_EQ(termrec::EndColumn(stored.back(), 0, 0), 10);
  LoadPageOne();
  EXPECT_EQ(CellNumber(10, 9), kStripPositions);
}

TEST_F(StripWorkers, ARePlacedTerminalMovesWithinItsStripAndKeepsItsRecord) {
  TerminalConnectRecord empty;
  memset(&empty, 0, sizeof empty);
  TerminalConnectRecord staying = OnSheet(20, 9, 2, 1);  // strip 2, position 2, may be taken
  TerminalConnectRecord mover = OnSheet(11, 9, 2, 0);
  termrec::SetWireByte(mover, 1);
  StoreStrip(1, {OnSheet(10, 9, 1, 0), mover});
  StoreStrip(2, {empty, staying});
  SavePageOne();
  ASSERT_TRUE(AllocateMoveWork());
  LoadPlaceIntoMoveWork();
  // The mover keeps its number 2 because it takes its wires along, but the staying terminal stands
  // there. That one gives way to the empty position 1, so its cell and its record have to move
  // although it was never selected.
  SetMoveTargets(0, {1}, 2, true);
  PlanStripMoves();
  ApplyStripChangeToPages(nullptr, Collect);
  LoadPageOne();
  EXPECT_EQ(CellNumber(20, 9), 1) << "the staying terminal re-placed";
  EXPECT_EQ(StripIndex(20, 9), 1);
  EXPECT_EQ(CellNumber(11, 9), 2);
  EXPECT_EQ(StripIndex(11, 9), 1);
  const std::vector<TerminalConnectRecord> stored = StoredStrip(2);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(termrec::EndColumn(stored[0], 0, 0), 20);
  EXPECT_EQ(termrec::EndColumn(stored[1], 0, 0), 11);
}

TEST_F(StripWorkers, ATypeChangeSkipsTerminalsInConflict) {
  TerminalConnectRecord a = OnSheet(10, 9, 1, 0), b = OnSheet(11, 9, 2, 0), c = OnSheet(12, 9, 3, 0);
  // The same jumper number on the same side ties the first two terminals together, so giving only
  // the first a new type is a conflict.
  Jumper(a, 0, 4);
  Jumper(b, 0, 4);
  StoreStrip(1, {a, b, c});
  SavePageOne();
  ASSERT_TRUE(AllocateTypeWork());
  LoadPlaceIntoTypeWork();
  ASSERT_EQ(Type(0).present[0], 1);
  SetNewTypeOfRows(0, {0}, 6);  // one of the pair: a jumper conflict
  SetNewTypeOfRows(0, {2}, 5);
  // The three rows show the order of precedence: the row in conflict keeps type 2 even though the
  // map would give 7, the second has no choice of its own and takes 7, and the third keeps its own
  // 5 against the map.
  SetTypeMap(0, 0, 7);  // every other terminal of entry 0
  CheckStripTypes(0);
  ASSERT_NE(Type(0).check[0] & kCheckJumper, 0);
  ApplyTypeChangeToPages(nullptr, Collect);
  LoadPageOne();
  auto type = [&](int c) { return static_cast<int>((Leir(c, 9) >> 3) & 0x1F); };
  EXPECT_EQ(type(10), 2) << "in conflict: unchanged, also against the map";
  EXPECT_EQ(type(11), 7) << "by the map";
  EXPECT_EQ(type(12), 5);
  const std::vector<TerminalConnectRecord> stored = StoredStrip(1);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(termrec::TypeCode(stored[0]), 2);
  EXPECT_EQ(termrec::TypeCode(stored[1]), 7);
  EXPECT_EQ(termrec::TypeCode(stored[2]), 5);
  EXPECT_EQ(FlagMask(1), 1u) << "type changed";
}

TEST_F(StripWorkers, LoadingAPlaceTakesItsStateFlagsAndItsFirstStripWithPositions) {
  StoreStrip(3, {OnSheet(10, 9, 1, 2)});
  // Strip index 2 is strip number 3, and the last argument is the flag that arrives in flags[3]
  // after loading.
  WriteTerminalStripFlags(1, 2, 0, 0, 0, 1);
  ASSERT_TRUE(AllocateMoveWork());
  LoadPlaceIntoMoveWork();
  EXPECT_EQ(StripEdit().strip, 2);
  EXPECT_EQ(Move(2).count, 1);
  EXPECT_EQ(Move(2).flags[3], 1);
  EXPECT_EQ(StripChangeNoticeText(Move(2).flags, false).find("\xe1tsorsz\xe1moz\xe1sok..."), 17u);
  EXPECT_EQ(StripChangeNoticeText(Move(0).flags, false), "") << "no flag: no notice";
  EXPECT_NE(StripChangeNoticeText(Move(0).flags, true), "") << "read-only says why";
  FreeStripWork();
  // Every strip empty: the first one is current.
  ClearTerminalStripSegment(1, 3);
  ASSERT_TRUE(AllocateTypeWork());
  LoadPlaceIntoTypeWork();
  EXPECT_EQ(StripEdit().strip, 0);
}

TEST_F(StripWorkers, ARefusedAllocationFreesEveryBuffer) {
  const unsigned before = standin::AllocationCount();
  ASSERT_TRUE(AllocateTypeWork());
  const unsigned needed = standin::AllocationCount() - before;
  FreeStripWork();
  EXPECT_EQ(needed, 63u) << "the table and one buffer per strip";
  // The refusals hit the table itself, the first strip buffer, one in the middle and the last.
  // After each of them the table pointer must be null again.
  for (unsigned n : {1u, 2u, 40u, 63u}) {
    SCOPED_TRACE(n);
    standin::FailNthAllocation(n);
    EXPECT_FALSE(AllocateTypeWork());
    EXPECT_EQ(StripEdit().type, nullptr);
  }
  standin::ResetAllocationFaults();
}

}  // namespace
}  // namespace schemoratest
