// The core renumbering after the cable edit dialog: the marks of the reordered cores get their new
// numbers on their pages, the other edits are written before the walk, and a stop either writes
// no reordered cable (before the first mark) or none of the walk is left half done (after it).
#include <chrono>
#include <memory>
#include <thread>

#include "cable_fixture.h"
#include "cables/cable_core_renumber.h"
#include "cables/cable_edit_table.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "libs/sheet/logical_page_store.h"

namespace schemoratest {
namespace {

using namespace schemora;

class CableCoreRenumberTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(1, 1, 2, 4, "D2");    // cable 2: a designation change
    StoreCable(4, 1, 2, 96, "D5");   // cable 5: 96 cores, two exchanged
    ASSERT_EQ(SavePlaceCableTable(), 2);
    pagesBefore = common::Pages().pageCount;
    common::Pages().pageCount = 3;
  }
  void TearDown() override {
    common::Pages().pageCount = pagesBefore;
    FreeCableEditTable();
    CableFixture::TearDown();
  }
  CableEditEntry& Row(int index) {
    EXPECT_EQ(ReadCableRecord(index, 2), 2);
    auto e = std::make_unique<CableEditEntry>();
    memset(e.get(), 0, sizeof *e);
    e->RowKind = kRowCable;
    e->FieldIndex = 0;
    e->CableIndex = static_cast<int16_t>(index);
    e->WorkImage = e->StoredImage = WorkCable();
    for (int j = 0; j < kCableCores; ++j) e->CoreMap[j] = j;
    EditTable().rows.push_back(std::move(e));
    EditTable().count = static_cast<int>(EditTable().rows.size());
    return *EditTable().rows.back();
  }
  // Cable 2 renamed; cable 5's cores 70 and 3 exchanged, their marks on page 2.
  void Edits() {
    ASSERT_EQ(LoadPlaceCableTable(1), 2);
    CableEditEntry& two = Row(1);
    snprintf(two.WorkImage.record.field_id, sizeof two.WorkImage.record.field_id, "D2new");
    two.ModFlags = 1u << 2;
    CableEditEntry& five = Row(4);
    five.ModFlags = 1u << 11;
    five.CoreMap[2] = 69;
    five.CoreMap[69] = 2;
    std::swap(five.WorkImage.cores[2], five.WorkImage.cores[69]);
    five.WorkImage.cores[2].mark_page = 2;
    five.WorkImage.cores[69].mark_page = 2;
    // Cores 5 and 6 exchanged too, neither with a mark on a page.
    five.CoreMap[4] = 5;
    five.CoreMap[5] = 4;
    std::swap(five.WorkImage.cores[4], five.WorkImage.cores[5]);
    snprintf(five.WorkImage.record.field_id, sizeof five.WorkImage.record.field_id, "D5new");
    // Page 2 holds the marks of cores 70 and 3 and of the untouched core 4.
    Mark(10, 10, 1, 5, 70 & 0x3F, 0);
    Kieg(10, 10) |= 1u << 16;
    Mark(12, 10, 1, 5, 3, 0);
    Mark(14, 10, 1, 5, 4, 0);
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(2), sheet::kStoreDone);
  }
  std::string Designation(int index) {
    EXPECT_EQ(LoadPlaceCableTable(1), 2);
    EXPECT_EQ(ReadCableRecord(index, 2), 2);
    return WorkCable().record.field_id;
  }
  int CoreOnPage(int column, int row) {
    EXPECT_EQ(sheet::LoadLogicalPage(2), sheet::kStoreDone);
    return sheet::GetCellCableCore(column, row);
  }
  int pagesBefore = 0;
};

TEST_F(CableCoreRenumberTest, TheMovedCoresGetTheirNewNumbersAndBothCablesAreWritten) {
  Edits();
  EXPECT_EQ(RenumberEditedCoreMarks(), 1);
  EXPECT_FALSE(EditedCoreRenumberStopped());
  EXPECT_EQ(CoreOnPage(10, 10), 3);
  EXPECT_EQ(Wire(10, 10) & 4u, 4u);  // core fixed
  EXPECT_EQ(Kieg(10, 10) & (1u << 16), 0u);
  EXPECT_EQ(CoreOnPage(12, 10), 70);
  EXPECT_NE(Kieg(12, 10) & (1u << 16), 0u);
  EXPECT_EQ(CoreOnPage(14, 10), 4);
  EXPECT_EQ(Designation(1), "D2new");
  EXPECT_EQ(Designation(4), "D5new");
  EXPECT_STREQ(WorkCable().cores[4].name, "N6");
  EXPECT_STREQ(WorkCable().cores[5].name, "N5");
  EXPECT_STREQ(WorkCable().cores[2].name, "N70");
  EXPECT_EQ(WorkCable().cores[2].placed, 2);
  EXPECT_EQ(EditedCoreRenumberRunning(), 0);
}

TEST_F(CableCoreRenumberTest, TheStartRunsTheWalkBehindTheProgressDialogAndIsRefusedWhileARunIsBusy) {
  Edits();
  // The progress dialog is answered once the worker has ended.
  standin::ui::AnswerNextDialog("KabelErGeneralasBox", 0, {standin::ui::RunCode([](HWND) {
                                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                                  while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
                                    MSG m;
                                    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                                    std::this_thread::yield();
                                  }
                                })});
  StartEditedCoreRenumbering();
  EXPECT_EQ(EditedCoreRenumberRunning(), 0);
  EXPECT_EQ(CoreOnPage(10, 10), 3);
  EXPECT_EQ(Designation(4), "D5new");
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown |= e.name == "KabelErGeneralasBox";
  EXPECT_TRUE(shown);
  const int beeps = Beeps();
  common::SetPageRunBusy(true);
  StartEditedCoreRenumbering();
  common::SetPageRunBusy(false);
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(CableCoreRenumberTest, AStopBeforeTheFirstMarkWritesTheOtherEditsOnlyAndIsReported) {
  Edits();
  // The run flag falls at once: only the rows without a new order are written (before the walk).
  ond->OperationRunFlag = 0;
  EXPECT_EQ(RenumberEditedCoreMarks(), 0);
  ond->OperationRunFlag = 1;
  EXPECT_TRUE(EditedCoreRenumberStopped());
  EXPECT_EQ(Designation(1), "D2new");
  EXPECT_EQ(Designation(4), "D5");
  EXPECT_EQ(CoreOnPage(10, 10), 70);
  EXPECT_EQ(CoreOnPage(12, 10), 3);
  standin::ui::ClearEvents();
  ReportStoppedCoreRenumbering();
  ASSERT_EQ(standin::ui::Events().size(), 1u);
  EXPECT_EQ(standin::ui::Events()[0].kind, standin::ui::StepKind::Box);
}

}  // namespace
}  // namespace schemoratest
