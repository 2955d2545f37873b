// The three filtered searches through their dialogs: the missing list, the panel index of a
// panelled place and its way back on OK, Cancel after a shown hit, and the filter switches.
#include <standin/ui_script.h>

#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"
#include "search/filtered_searches.h"
#include "search_fixture.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Runs the search commands against dialogs whose answers are scripted beforehand: each test queues
// the result and steps with AnswerNextDialog, then calls the command and checks what it left
// behind. The steps run while the dialog is open, so they record control values in locals that the
// test compares afterwards. The fixture puts plan and the loaded page on the same place and saves
// the shared loaded-page state, which TearDown restores so that no test's place reaches the next
// one.
class FilteredSearches : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    kept = sheet::Loaded();
    sheet::Loaded().currentPlaceNumber = 1;
    sheet::Loaded().currentPlacePanel = 3;  // place 1 is panelled: panel 3 is its panel index 2
    plan.place_number = 1;
    plan.place_panel = 3;
    WriteList("Place.Inf", testsupport::PlaceList({testsupport::PlacePage{3, 0, 3, 1, 0},
                                                   testsupport::PlacePage{4, 1, 0, 2, 0}}));
  }
  void TearDown() override {
    sheet::Loaded() = kept;
    SearchFixture::TearDown();
  }
  sheet::LoadedPage kept;
};

TEST_F(FilteredSearches, AMissingListIsToldAndNoDialogOpens) {
  RemoveList("FitConnect.Inf");
  bool opened = false;
  // This answer has to be queued before the command and is never used up when the search works as
  // expected, so the queue is cleared at the end.
  standin::ui::AnswerNextDialog("CsavarKeresBox", IDCANCEL, {RunCode([&](HWND) { opened = true; })});
  ScrewPointSearchCommand();
  EXPECT_EQ(Messages(), std::vector<int>{819});
  EXPECT_FALSE(opened);
  EXPECT_EQ(SearchLists().screws, nullptr) << "the work buffer is freed";
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  standin::ui::ClearQueue();
}

TEST_F(FilteredSearches, APanelledPlaceOpensOnItsPanelIndexAndOkStoresThePanelAgain) {
  int shownPanel = -1, rows = -1;
  standin::ui::AnswerNextDialog("SzerhelyKeresBox", IDOK, {RunCode([&](HWND d) {
                                  shownPanel = static_cast<int>(SendDlgItemMessageA(d, 10207, LB_GETCURSEL, 0, 0));
                                  rows = ListView_GetItemCount(GetDlgItem(d, 1652));
                                })});
  // The two records differ on purpose: panel 5 is shown as list index 4, and since plan starts at
  // 0, finding 5 there proves that OK stored it.
  sheet::Loaded().currentPlacePanel = 5;
  plan.place_panel = 0;
  PlaceSearchCommand();
  EXPECT_EQ(shownPanel, 4);
  EXPECT_EQ(rows, 2) << "every place and panel at first";
  EXPECT_EQ(plan.place_number, 1);
  EXPECT_EQ(plan.place_panel, 5);
}

TEST_F(FilteredSearches, CancelKeepsTheCurrentPlaceEvenAfterAHitWasShown) {
  int rowsOfPlace2 = -1;
  // The steps run in order: the place pick narrows the hit list, the count is taken before a hit
  // is picked, and the last click comes after the page was shown.
  standin::ui::AnswerNextDialog("SzerhelyKeresBox", IDCANCEL,
                                {ClickOn(26015), PickRow(10201, 1),
                                 RunCode([&](HWND d) { rowsOfPlace2 = ListView_GetItemCount(GetDlgItem(d, 1652)); }),
                                 PickRow(1652, 0), ClickOn(10414)});
  PlaceSearchCommand();
  EXPECT_EQ(rowsOfPlace2, 1);
  EXPECT_EQ(plan.current_page, 4) << "the hit was shown";
  EXPECT_EQ(plan.place_number, 1);
  EXPECT_EQ(plan.place_panel, 3);
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1);
}

TEST_F(FilteredSearches, AllPlacesTakesAllPanelsAlongAndBack) {
  // Both switches start off, so the first toggle has to raise the second one itself.
  SearchListState& s = SearchLists();
  s.allPlaces = s.allPanels = 0;
  ToggleAllPlaces();
  EXPECT_EQ(s.allPlaces, 1);
  EXPECT_EQ(s.allPanels, 1) << "all places on: all panels on";
  ToggleAllPanels();
  EXPECT_EQ(s.allPanels, 0);
  EXPECT_EQ(s.allPlaces, 0) << "all panels off: all places off";
  ToggleAllPanels();
  EXPECT_EQ(s.allPlaces, 0) << "all panels on leaves the places filtered";
  ToggleAllBusWires();
  EXPECT_EQ(s.allBusWires, 0);
}

}  // namespace
}  // namespace schemoratest
