// The walk of a batch run over a field's selections: the plan types in their order, the places'
// layout and mounting pages together or type by type, a cancelled run, and the circuit symbol
// database a run checks before its output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_walk.h"
#include "common/project/project_paths.h"
#include "libs/planregistry/plan_type_order.h"
#include "selection/selection_fixture.h"

namespace docuvanetest {
namespace {

// Runs RunPlanTypes over a small prepared field and compares the pages it hands out, in order,
// with lists written by hand. SetUp stores page counts for two mounting places, loads the
// selections and marks pages; a test may then change the plan type order or the cancel flag before
// it calls Walk. Recorder turns a page into text such as 10/1:2, which is plan kind 10, the second
// place, page 2. The last test leaves the walk aside and tries symbol databases with different
// stored names.
struct Recorder : docuvane::BatchPageSink {
  std::vector<std::string> pages;  // "<kind>/<index>:<page>"
  void Page(const docuvane::BatchPage& p) override {
    pages.push_back(std::to_string(p.planKind) + "/" + std::to_string(p.index) + ":" + std::to_string(p.page));
  }
};

class BatchWalkTest : public SelectionFixture {
 protected:
  // The order is the module's for its whole load: the tests' changes go with them.
  void TearDown() override {
    planregistry::PlanTypes() = planregistry::PlanTypeOrder();
    SelectionFixture::TearDown();
  }
  void SetUp() override {
    SelectionFixture::SetUp();
    planregistry::PlanTypes() = planregistry::PlanTypeOrder();
    docuvane::BatchRun().BatchCancel = 0;
    docuvane::BatchRun().BatchPageCount = 0;
    places.assign(2, MountingPlaceRecord{});
    for (int i = 0; i < 2; ++i) {
      places[i].place_number = i + 1;
      places[i].list_element = 20 + i;
      places[i].field_number = 1;
      // Two layout pages and one mounting page per place, stored under the place's own list
      // element (20 or 21). They are written before the selections are loaded, and come out of the
      // walk as kind 10 pages 1 and 2 and kind 8 page 1.
      const int16_t layout[5] = {2, 0, 0, 0, 0}, mounting[5] = {1, 0, 0, 0, 0};
      DataBaseSegmensWrite(1, 1, 20 + i, 6, layout, sizeof layout);
      DataBaseSegmensWrite(1, 1, 20 + i, 2, mounting, sizeof mounting);
    }
    // PlanData gets a bare pointer into the fixture's vector, so places must not be resized after
    // this.
    common::PlanData().places = places.data();
    common::PlanData().placeCount = 2;
    SetCounts(0, 3, 0, 0, 1);
    ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
    for (int i = 0; i < 2; ++i) {
      pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, *SelectionOf(10, i));
      pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, *SelectionOf(8, i));
    }
    // Circuit page 2 stays unselected, so that a walk ignoring the selection would show up as an
    // extra 2/0:2.
    Select({1, 3});
    // The page index counts from 0 here, while the walk reports the same page as 6/0:1.
    pageoutput::SetPageSelected(0, true, *SelectionOf(6, 0));
  }
  std::vector<std::string> Walk() {
    Recorder r;
    docuvane::RunPlanTypes(r);
    return r.pages;
  }
  std::vector<MountingPlaceRecord> places;
};

TEST_F(BatchWalkTest, TheDefaultOrderWalksTheTypesAndEachPlacesPagesTogether) {
  EXPECT_EQ(Walk(), (std::vector<std::string>{"2/0:1", "2/0:3", "10/0:1", "10/0:2", "8/0:1", "10/1:1", "10/1:2",
                                              "8/1:1", "6/0:1"}));
  // Two circuit pages, three pages for each of the two places and one page of kind 6: 2 + 2 * 3 +
  // 1 = 9.
  EXPECT_EQ(docuvane::BatchRun().BatchPageCount, 9);
}

TEST_F(BatchWalkTest, MountingFirstPutsEachPlacesMountingPagesBeforeItsLayout) {
  planregistry::PlanTypeOrder& order = planregistry::PlanTypes();
  // MovePlanType is not told which type to move; selected has to name it first.
  order.selected = 3;
  planregistry::MovePlanType(order, 2);  // type 3 before type 2
  EXPECT_EQ(Walk(), (std::vector<std::string>{"2/0:1", "2/0:3", "8/0:1", "10/0:1", "10/0:2", "8/1:1", "10/1:1",
                                              "10/1:2", "6/0:1"}))
      << "walker 2 outputs nothing";
}

TEST_F(BatchWalkTest, WithoutElrendezSzerelTheTypesGoOneAfterTheOther) {
  // With the pairing off, both places' layout pages come before the first mounting page; within a
  // type the places keep their order.
  planregistry::PlanTypes().ElrendezSzerel = 0;
  EXPECT_EQ(Walk(), (std::vector<std::string>{"2/0:1", "2/0:3", "10/0:1", "10/0:2", "10/1:1", "10/1:2", "8/0:1",
                                              "8/1:1", "6/0:1"}));
}

TEST_F(BatchWalkTest, ACancelledRunWalksNoFurtherPage) {
  // Set after SetUp has cleared it and before the walk starts, so even the first page must be held
  // back.
  docuvane::BatchRun().BatchCancel = 1;
  EXPECT_TRUE(Walk().empty());
  EXPECT_EQ(docuvane::BatchRun().BatchPageCount, 0);
}

TEST_F(BatchWalkTest, OnlyTheSymbolDatabaseOfThisProgramLetsTheRunGoOn) {
  common::SetDataFolder("C:\\ZarvoWin32\\Data\\");
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const char* path = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";
  struct Case { const char* name; int result; const char* why; };
  const std::string long64(64, 'L');
  const Case kCases[] = {
      {"LogikalSymbolData for Brinvexo STROVAN V8.4", 1, "this program's"},
      {"LogikalSymbolData for Brinvexo STROVAN V8.0", 1, "older, still read"},
      {"LogikalSymbolData for Brinvexo STROVAN V6.0", 1, "older, still read"},
      {"LogikalSymbolData for Brinvexo STROVAN V7.0", 0, "a foreign version"},
      {long64.c_str(), 0, "64 characters of something else"},
      {nullptr, 0, "no database: refused with the message too"},
  };
  // The file is deleted first so that no row sees the previous row's database; the row without a
  // name then finds none at all.
  for (const Case& c : kCases) {
    DeleteFileA(path);
    if (c.name) {
      const short levels[] = {4, 0};
      ASSERT_EQ(DataBaseUnitNewOpen(9, path, levels), 0);
      DataBaseNameWrite(9, 0, 1, c.name);
      DataBaseUnitClose(9);
    }
    // Each refused row expects exactly one message 70, so those of earlier rows must be gone.
    hubrix_double::Reset();
    EXPECT_EQ(docuvane::OpenRunSymbolDatabase(nullptr), c.result) << c.why;
    EXPECT_EQ(Messages(), c.result ? std::vector<long long>{} : std::vector<long long>{70}) << c.why;
    EXPECT_EQ(IsDataBaseWrite(docuvane::kRunSymbolUnit), 0) << "read-only, or closed";
    // The close is also the cleanup: it frees the unit for the next row, and therefore comes after
    // the write check.
    EXPECT_EQ(DataBaseUnitClose(docuvane::kRunSymbolUnit) == 0, c.result == 1) << "open only when accepted";
  }
  common::ResetDataFolder();
}

}  // namespace
}  // namespace docuvanetest
