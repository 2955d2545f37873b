// The core renumbering and sign refresh over the pages after the cable mark modify dialog: only
// the pages with marks of the cable are loaded, the progress total, the marks' new numbers with
// the seventh bit and the fixed flag, the core records moved with them, a core that leaves the
// order, page 512, the stop before and after the first renumbered mark, the sign refresh without
// a new order, and the start behind the progress dialog with the settings written back.
#include <chrono>
#include <thread>

#include "cable_fixture.h"
#include "cables/cable_core_walk.h"
#include "cables/cable_sign_settings.h"
#include "cables/core_order.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "libs/sheet/logical_page_store.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Sets up a cable whose marks lie on several pages, gives its cores a new order and checks what
// the walk leaves behind. The state lives in three places that must agree afterwards: the cells of
// the saved pages, the cable record in the file and the report of the last walk. MarksOnPage fills
// the first two, ReverseLastSix sets the order map, and CoresOnPage and Stored read the results
// back from storage. The run flag and the page hook let a test stop the walk at a chosen moment.
// Cable numbers count from 1, record indexes from 0, hence the kCable - 1 below.
constexpr int kCable = 5;  // index 4

// The cable has 70 cores so that its last six, 65 to 70, need the seventh bit of the core number.
// Renumbering is on and the sign refresh off unless a test changes that.
class CoreWalkTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    ond->ProgressShowPages = 0;
    ond->PageDrawingOn = 0;
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(kCable - 1, 1, 2, 70, "K70");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    pagesBefore = common::Pages().pageCount;
    common::Pages().pageCount = 3;
    CableEditState& w = CableWork();
    w.CableField = 1;
    w.CurrentCable = kCable;
    w.CableMatchesEnds = 1;
    w.RenumberCores = 1;
    w.RedrawSignsAllPages = 0;
  }
  void TearDown() override {
    // Page hook and page count outlive the test object. A hook left in place would lower the run
    // flag in a later test's walk.
    SetCoreWalkPageHook(nullptr);
    common::Pages().pageCount = pagesBefore;
    CableFixture::TearDown();
  }
  // Marks of the cable's cores (1-based) on a page, in row 10 from column 10 on; the cores'
  // records name the page.
  void MarksOnPage(int page, const std::vector<int>& cores) {
    // The planes still hold the page built or loaded before, and its marks would be saved into
    // this page as well.
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    // The record is read again on each call, so a second page adds its cores to those written for
    // the first instead of replacing them.
    ASSERT_EQ(ReadCableRecord(kCable - 1, 2), 2);
    int column = 10;
    for (int k : cores) {
      Mark(column, 10, 1, kCable, k, 1);
      // Core numbers count from 1 and the record array from 0. The record has to name the page,
      // because the walk picks its pages from there and not by looking through the cells.
      CableCoreRecord& core = WorkCable().cores[k - 1];
      core.mark_page = static_cast<int16_t>(page);
      core.mark_column = static_cast<uint8_t>(column);
      core.mark_row = 10;
      core.placed = 1;
      column += 2;
    }
    ASSERT_EQ(WriteCableRecord(kCable - 1, 2), 2);
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(page), sheet::kStoreDone);
  }
  // The new order: cores 65..70 reversed.
  void ReverseLastSix() {
    // The map is built from the work copy, so the record must be loaded first. Call this after
    // MarksOnPage, so that the copy holds the marks' places.
    ASSERT_EQ(ReadCableRecord(kCable - 1, 2), 2);
    int* map = CoreOrder().CoreOrderMap;
    BuildCoreOrderIdentity(WorkCable(), map);
    // The index is the new position and the value the old core, both from 0: map[64] = 69 puts
    // core 70 at position 65, and map[69] = 64 puts core 65 at position 70.
    for (int i = 0; i < 6; ++i) map[64 + i] = 69 - i;
  }
  std::vector<int> CoresOnPage(int page, int marks) {
    // Loading replaces the planes, so Wire, Kieg and Halo then show this page until another one is
    // loaded.
    EXPECT_EQ(sheet::LoadLogicalPage(page), sheet::kStoreDone);
    std::vector<int> out;
    for (int i = 0; i < marks; ++i) out.push_back(sheet::GetCellCableCore(10 + 2 * i, 10));
    return out;
  }
  CableRecordBuffer Stored() {
    // Reading from the file proves that the walk wrote its result. It also overwrites the work
    // copy, so a test of that copy must not call this first.
    EXPECT_EQ(ReadCableRecord(kCable - 1, 2), 2);
    return WorkCable();
  }
  int pagesBefore = 0;
};

TEST_F(CoreWalkTest, OnlyThePagesWithMovedMarksAreVisitedAndTheMarksAndCoresMove) {
  MarksOnPage(1, {65, 66, 4});
  MarksOnPage(3, {67, 68, 69, 70});
  ReverseLastSix();
  EXPECT_EQ(CableCoreRenumberWalk(), 2);
  const CoreWalkReport& r = LastCoreWalk();
  // Pages 1 and 3 are visited and both renumbered: 2 * 3 + 2 = 8. Page 2 has no mark of the cable
  // and adds nothing.
  EXPECT_EQ(r.total, 2 * 3 + 2) << "3 per visited page, 1 more per renumbered page";
  EXPECT_EQ(r.renumbered, 6);
  EXPECT_FALSE(r.wholePages) << "without the show-pages option and a sign refresh only the grids";
  EXPECT_TRUE(r.written);
  EXPECT_EQ(CoresOnPage(1, 3), (std::vector<int>{70, 69, 4}));
  // These bits belong to page 1, so they are read before CoresOnPage loads page 3.
  EXPECT_NE(Wire(10, 10) & 4u, 0u) << "the core is fixed";
  // 70 is 64 + 6. The 64 is kept in bit 16 of Kieg, apart from the low six bits.
  EXPECT_NE(Kieg(10, 10) & (1u << 16), 0u) << "core 70 carries its seventh bit";
  EXPECT_EQ(Wire(14, 10) & 4u, 0u) << "core 4 did not move";
  EXPECT_EQ(CoresOnPage(3, 4), (std::vector<int>{68, 67, 66, 65}));
  const CableRecordBuffer cable = Stored();
  // Core 65 now stands at index 69 and brought its page along, while its placed value went from 1
  // to 2 together with the fixed flag of its mark.
  EXPECT_STREQ(cable.cores[69].name, "N65");
  EXPECT_EQ(cable.cores[69].placed, 2);
  EXPECT_EQ(cable.cores[69].mark_page, 1);
  EXPECT_STREQ(cable.cores[64].name, "N70");
  EXPECT_EQ(cable.cores[64].mark_page, 3);
  EXPECT_STREQ(cable.cores[3].name, "N4");
}

TEST_F(CoreWalkTest, ACoreLeavingTheOrderKeepsItsNumberAndItsRecord) {
  MarksOnPage(1, {4, 5});
  ASSERT_EQ(ReadCableRecord(kCable - 1, 2), 2);
  int* map = CoreOrder().CoreOrderMap;
  BuildCoreOrderIdentity(WorkCable(), map);
  // No other position takes core 4 either, so it has no new number. Its mark and record must stay
  // as they are instead of being cleared.
  map[3] = -1;  // position 4 takes no core: core 4 goes nowhere
  map[4] = 5;   // cores 5 and 6 exchanged
  map[5] = 4;
  CableCoreRenumberWalk();
  EXPECT_EQ(CoresOnPage(1, 2), (std::vector<int>{4, 6}));
  const CableRecordBuffer cable = Stored();
  EXPECT_STREQ(cable.cores[3].name, "N4");
  EXPECT_EQ(cable.cores[3].mark_page, 1);
  EXPECT_STREQ(cable.cores[5].name, "N5") << "core 5 at position 6";
  EXPECT_STREQ(cable.cores[4].name, "N6") << "core 6, on no page, at position 5";
}

TEST_F(CoreWalkTest, AMarkOnPage512IsRenumbered) {
  // The fixture allows 3 pages, so the count is raised before a mark is put on page 512. TearDown
  // restores it.
  common::Pages().pageCount = 512;
  MarksOnPage(512, {65, 66});
  ReverseLastSix();
  EXPECT_EQ(CableCoreRenumberWalk(), 1);
  EXPECT_EQ(CoresOnPage(512, 2), (std::vector<int>{70, 69}));
  EXPECT_STREQ(Stored().cores[69].name, "N65");
}

// Once a mark has its new number, stopping would leave pages in the old and the new order side by
// side. The walk therefore goes on to page 3 although the flag fell at page 1, and does not report
// a stop.
TEST_F(CoreWalkTest, AStopAfterTheFirstRenumberedPageStillRenumbersTheOthersAndKeepsEveryCore) {
  MarksOnPage(1, {65, 66});
  MarksOnPage(3, {67, 68, 69, 70});
  ReverseLastSix();
  SetCoreWalkPageHook([](int) { TheOnd()->OperationRunFlag = 0; });
  CableCoreRenumberWalk();
  ond->OperationRunFlag = 1;
  EXPECT_FALSE(LastCoreWalk().stopped);
  EXPECT_EQ(CoresOnPage(1, 2), (std::vector<int>{70, 69}));
  EXPECT_EQ(CoresOnPage(3, 4), (std::vector<int>{68, 67, 66, 65}));
  const CableRecordBuffer cable = Stored();
  // Records are moved between positions 65 and 70, so a move broken off halfway could leave one
  // empty. A set used field and a name starting with N show that each position got a core.
  for (int k = 64; k < 70; ++k) {
    EXPECT_EQ(cable.cores[k].used, 1) << "no core record zeroed: " << k;
    EXPECT_EQ(cable.cores[k].name[0], 'N') << k;
  }
}

TEST_F(CoreWalkTest, AStopBeforeTheFirstRenumberedMarkWritesNothing) {
  MarksOnPage(1, {65, 66});
  ReverseLastSix();
  // Taken after the new order is set, which changes the map in memory and not the file.
  const std::string before = ReadCableFile(1);
  ond->OperationRunFlag = 0;
  EXPECT_EQ(CableCoreRenumberWalk(), 0);
  ond->OperationRunFlag = 1;
  EXPECT_TRUE(LastCoreWalk().stopped);
  EXPECT_FALSE(LastCoreWalk().written);
  EXPECT_EQ(ReadCableFile(1), before);
  EXPECT_EQ(CoresOnPage(1, 2), (std::vector<int>{65, 66}));
  // Checked without Stored(), which would reload the record and hide a change left in the work
  // copy.
  EXPECT_STREQ(WorkCable().cores[64].name, "N65") << "the work copy as it was";
}

TEST_F(CoreWalkTest, AStartWhoseWalkStoppedBeforeTheFirstMarkTellsTheUser) {
  MarksOnPage(1, {});
  MarksOnPage(3, {67, 68});
  // Core 65's record names page 1, where no mark of it stands: the walk stops after that page.
  ASSERT_EQ(ReadCableRecord(kCable - 1, 2), 2);
  WorkCable().cores[64].mark_page = 1;
  // ReverseLastSix reads the record again, so the changed page number would be lost if it were not
  // written first.
  ASSERT_EQ(WriteCableRecord(kCable - 1, 2), 2);
  ReverseLastSix();
  SetCoreWalkPageHook([](int) { TheOnd()->OperationRunFlag = 0; });
  HWND main = host->main_window;
  host->main_window = nullptr;  // the walk runs in the caller
  // After this, a box among the events can only come from the start itself.
  standin::ui::ClearEvents();
  StartCoreRenumbering();
  host->main_window = main;
  ond->OperationRunFlag = 1;
  EXPECT_TRUE(LastCoreWalk().stopped);
  EXPECT_EQ(CoresOnPage(3, 2), (std::vector<int>{67, 68}));
  bool told = false;
  for (const standin::ui::Event& e : standin::ui::Events()) told |= e.kind == standin::ui::StepKind::Box;
  EXPECT_TRUE(told) << "the new order did not take effect";
}

TEST_F(CoreWalkTest, ASignRefreshWithoutANewOrderVisitsEveryPageWithAUsedCoreAndSavesItWhole) {
  settings.cable_sign_mode = 0x5;
  MarksOnPage(1, {1});
  MarksOnPage(3, {2});
  CableWork().RenumberCores = 0;
  CableWork().RedrawSignsAllPages = 1;
  CableWork().SignHidden = 1;
  ASSERT_EQ(ReadCableRecord(kCable - 1, 2), 2);
  // With the identity each core keeps its position, so whatever changes on the pages comes from
  // the sign refresh.
  BuildCoreOrderIdentity(WorkCable(), CoreOrder().CoreOrderMap);
  EXPECT_EQ(CableCoreRenumberWalk(), 2);
  EXPECT_TRUE(LastCoreWalk().wholePages);
  EXPECT_EQ(LastCoreWalk().renumbered, 0);
  // Two pages at 3 each make 6. The extra step per renumbered page is missing, as no mark gets a
  // new number.
  EXPECT_EQ(LastCoreWalk().total, 6);
  EXPECT_FALSE(LastCoreWalk().written) << "no core moved";
  EXPECT_EQ(CoresOnPage(3, 1), (std::vector<int>{2}));
  // Bit 20 of Halo follows SignHidden: set by this walk, cleared again by the second one below.
  EXPECT_NE(Halo(10, 10) & (1u << 20), 0u) << "the mark took the sign visibility";
  // Shown again: the walk lays the signs of the cable's marks out anew on their pages.
  CableWork().SignHidden = 0;
  EXPECT_EQ(CableCoreRenumberWalk(), 2);
  EXPECT_NE(TextOf("K70"), nullptr) << "the designation beside the mark of page 3, the page loaded last";
  EXPECT_EQ(CoresOnPage(3, 1), (std::vector<int>{2}));
  EXPECT_EQ(Halo(10, 10) & (1u << 20), 0u);
}

TEST_F(CoreWalkTest, TheStartRunsBehindTheProgressDialogWithTheSettingsAndIsRefusedWhileARunIsBusy) {
  MarksOnPage(1, {65, 66});
  ReverseLastSix();
  CableWireSort().read = true;
  CableWireSort().Graphics = 0;
  standin::ui::AnswerNextDialog("KabelErGeneralasBox", 0, {standin::ui::RunCode([](HWND) {
                                  // The limit keeps a worker that never ends from blocking the
                                  // test run, and the checks after the start then fail instead.
                                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                                  while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
                                    // Messages are handled while waiting, because a message sent
                                    // from another thread to a window of this one is delivered
                                    // only when this thread looks for messages.
                                    MSG m;
                                    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                                    std::this_thread::yield();
                                  }
                                })});
  StartCoreRenumbering();
  EXPECT_EQ(CoreRenumberRunning(), 0);
  EXPECT_EQ(CoresOnPage(1, 2), (std::vector<int>{70, 69}));
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown |= e.name == "KabelErGeneralasBox";
  EXPECT_TRUE(shown);
  EXPECT_EQ(ond->ProgressShowPages, 0) << "the show-pages option from the settings";
  const int beeps = Beeps();
  // The flag stands in for another run in progress. The start must refuse with one more beep, and
  // the flag is cleared again so that later starts are accepted.
  common::SetPageRunBusy(true);
  StartCoreRenumbering();
  common::SetPageRunBusy(false);
  EXPECT_EQ(Beeps(), beeps + 1);
}

}  // namespace
}  // namespace schemoratest
