// The page commands of the modules whose pages have no logical grid (technical plans, lists,
// charts, registry and cover pages): the page manager with its logical-page hooks unset moves page
// files only and leaves the field store's logical pages (the circuit pages' grids, on level 4) as
// they are.
#include <string>

#include <tabulon.h>

#include "common/pages/page_hooks.h"
#include "page_fixture.h"

namespace {

constexpr int kTechnicalPlans = 12;
constexpr int kLogicalPages = 4;

class GridlessPagesTest : public commontest::PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    common::PageHooks() = common::ModulePageHooks();
    plan.plan_kind = kTechnicalPlans;
  }
  void TearDown() override {
    common::PageHooks() = common::ModulePageHooks();
    PageFixture::TearDown();
  }
  // A circuit page's grid, as the circuit module stores it under the same page number.
  void StoreCircuitGrid(int page) {
    const char grid[] = "circuit grid";
    ASSERT_GE(DataBaseSetSegmens(common::kFieldStoreUnit, kLogicalPages, page, 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(common::kFieldStoreUnit, kLogicalPages, page, 1, grid, sizeof grid), 0);
  }
  bool CircuitGridKept(int page) { return DataBaseCheck(common::kFieldStoreUnit, kLogicalPages, page) == 0; }
};

TEST_F(GridlessPagesTest, InsertingThreeBeforePageFiveShiftsTheRestByThree) {
  MakePages(10);
  plan.current_page = 5;
  LoadPlanPage(5);
  ASSERT_EQ(common::InsertPlanPagesBefore(mainWindow, 3), 1);
  EXPECT_EQ(common::Pages().pageCount, 13);
  for (int page = 5; page <= 7; ++page) EXPECT_EQ(PageText(page), "") << "inserted page " << page;
  for (int page = 5; page <= 10; ++page) EXPECT_EQ(PageText(page + 3), "page " + std::to_string(page));
  for (int page = 1; page <= 4; ++page) EXPECT_EQ(PageText(page), "page " + std::to_string(page));
}

TEST_F(GridlessPagesTest, ExchangingTwoAndSevenSwapsOnlyThoseTwo) {
  MakePages(8);
  StoreCircuitGrid(common::kScratchPage);
  plan.current_page = 2;
  LoadPlanPage(2);
  ASSERT_EQ(common::MovePlanPageTo(mainWindow, 7), 1);
  EXPECT_EQ(plan.current_page, 7);
  for (int page = 1; page <= 8; ++page) {
    const int was = page == 2 ? 7 : page == 7 ? 2 : page;
    EXPECT_EQ(PageText(page), "page " + std::to_string(was)) << page;
  }
  EXPECT_FALSE(PageFileExists(common::kScratchPage));
  EXPECT_TRUE(CircuitGridKept(common::kScratchPage)) << "the field store's element 513 is not this plan's";
}

// A page of this plan deleted: its file goes, the circuit page of the same number keeps its grid.
TEST_F(GridlessPagesTest, DeletingTheLastPageMakesTheNewLastOneCurrent) {
  MakePages(4);
  StoreCircuitGrid(4);
  plan.current_page = 4;
  LoadPlanPage(4);
  ASSERT_EQ(common::DeleteCurrentPlanPage(mainWindow, false), 1);
  EXPECT_EQ(common::Pages().pageCount, 3);
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_FALSE(PageFileExists(4));
  EXPECT_TRUE(CircuitGridKept(4));
  EXPECT_EQ(PageText(3), "page 3");
}

}  // namespace
