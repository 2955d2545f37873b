// The views window of a cabinet in the symbol selection: the rows' texts and colours, and the view
// choice on OK (a cabinet without views closes at once, Eldob keeps the selection open, OK on a
// row returns its view).
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_select.h"

namespace datoratest {
namespace {

using datora::Selection;
using datora::ViewsWindow;
using standin::ui::ClickOn;

constexpr int kCabinetViewsWindowUnit = 4;

// Each test gets a store with two cabinets, one with views and one without, and a selection set up
// on it by hand, so the dialogs run without the editor.
class CabinetViewsWindowTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    common::MasterData().currentKind = 5;
    const short levels[] = {1, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(kCabinetViewsWindowUnit, "C:\\ZarvoWin32\\Data\\", "Szekreny", levels, common::kCabinetSymbolSignature), 0);
    // Cabinet 1 with two named views, the plan on the second; cabinet 2 without views.
    static datora::CabinetViewList list;
    // The list is static and keeps its contents between tests, so it is cleared for each one. The
    // zeros also terminate the names and leave the unused entries empty.
    memset(&list, 0, sizeof list);
    strcpy(list.tag, "V10.0");
    list.viewCount = 2;
    strcpy(list.views[0].name, "Bels\xf5");
    strcpy(list.views[1].name, "Oldal");
    // The plan's view is given as a tab number: 3 is the second named view, entry 1. The four
    // margins differ, so a row that mixed them up would show it.
    list.plateView = 3;
    list.margins[0] = 10;
    list.margins[1] = 20;
    list.margins[2] = 30;
    list.margins[3] = 40;
    ASSERT_GE(DataBaseNameWrite(kCabinetViewsWindowUnit, 1, 1, "A"), 0);
    ASSERT_GE(DataBaseSegmensWrite(kCabinetViewsWindowUnit, 1, 1, datora::kViewListSegment, &list, sizeof list), 0);
    ASSERT_GE(DataBaseNameWrite(kCabinetViewsWindowUnit, 1, 2, "B"), 0);
    hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
    host->resource_instance = hostResources;
    choice = datora::ResetChoiceState();
    Selection() = datora::SymbolSelection();
    // The selection works on the fixture's own choice, so a test picks the cabinet by setting
    // choice.number before it opens the dialog.
    Selection().choice = &choice;
    Selection().kind = 5;
    Selection().unit = kCabinetViewsWindowUnit;
    Selection().viewChoice = true;
    common::MasterDataState& md = common::MasterData();
    md.symbolCount = 2;
    ASSERT_EQ(AllocSymbolList(), 0);
    // The symbol list is filled by hand to match the two elements just written: number 1 is "A",
    // number 2 is "B".
    for (int i = 0; i < 2; ++i) {
      md.symbolList[i].number = static_cast<int16_t>(i + 1);
      snprintf(md.symbolList[i].name, sizeof md.symbolList[i].name, "%c", 'A' + i);
    }
    ViewsWindow() = datora::CabinetViewsWindow();
  }
  void TearDown() override {
    FreeSymbolList();
    DataBaseUnitClose(kCabinetViewsWindowUnit);
    // The host lets go of the resource module before it is freed. The handle is null if the load
    // failed, and then there is nothing to free.
    host->resource_instance = nullptr;
    if (hostResources) FreeLibrary(hostResources);
    ViewsWindow() = datora::CabinetViewsWindow();
    DatoraFixture::TearDown();
  }
  datora::SymbolChoiceState choice;
  HMODULE hostResources = nullptr;
};

TEST_F(CabinetViewsWindowTest, AnEmptyCabinetClosesAtOnceEldobStaysAndOkOnTheSecondRowGivesView2) {
  ASSERT_NE(hostResources, nullptr);
  // Cabinet 2 has no views: OK ends the selection without the window.
  choice.number = 2;
  // No answer is queued for ElemToolDlg here, since the views window must not come up for a
  // cabinet without views.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK);
  EXPECT_EQ(datora::SelectSymbolDlg(mainWindow, 0), 2);
  EXPECT_EQ(ViewsWindow().chosen, 0);
  // Cabinet 1: Eldob keeps the selection open (then Cancel), OK on the second row chooses view 2.
  choice.number = 1;
  bool openAfterEldob = false;
  // OK opens the views window, which takes the answer queued below and closes with Cancel. The
  // code after the click then sees whether the selection is still there, and the final Cancel ends
  // it with -1.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL,
                                {ClickOn(IDOK), standin::ui::RunCode([&](HWND dialog) { openAfterEldob = IsWindow(dialog) != 0; })});
  standin::ui::AnswerNextDialog("ElemToolDlg", IDCANCEL);
  EXPECT_EQ(datora::SelectSymbolDlg(mainWindow, 0), -1);
  EXPECT_TRUE(openAfterEldob);
  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(IDOK)});
  // Rows count from 0 with the front view first, so row 1 is the first named view, which is
  // returned as view 2.
  standin::ui::AnswerNextDialog("ElemToolDlg", IDOK, {standin::ui::PickRow(14010, 1)});
  EXPECT_EQ(datora::SelectSymbolDlg(mainWindow, 0), 1);
  EXPECT_EQ(ViewsWindow().chosen, 2);
}

TEST_F(CabinetViewsWindowTest, ThePlanViewsRowIsGreenWithItsMarginsAndTheFrontRowShowsTheData) {
  datora::CabinetViewsWindow& w = ViewsWindow();
  // The list is read back from the store, while the front view's sizes and the cost number are put
  // in directly, as the stored element has only a name and the list.
  ASSERT_TRUE(datora::ReadCabinetViewList(kCabinetViewsWindowUnit, 1, 1, w.views));
  w.front.dimensions[0] = 600;
  w.front.dimensions[1] = 2000;
  w.front.dimensions[2] = 400;
  strcpy(w.costNumber, "X-B-00001");
  const std::vector<std::string> front = datora::CabinetViewRowLines(w, 0);
  ASSERT_EQ(front.size(), 6u);
  EXPECT_EQ(front[0], "El\xf5l n\xe9zet");
  EXPECT_EQ(front[1], "'X' m\xe9ret=  600.00 [mm]");
  EXPECT_EQ(front[5], "Anyagsz\xe1m: X-B-00001");
  EXPECT_EQ(datora::CabinetViewRowLines(w, 1), std::vector<std::string>{"Bels\xf5"});
  const std::vector<std::string> plan = datora::CabinetViewRowLines(w, 2);
  // The lines come in another order than the stored margins: left is margin 3 (40), right is
  // margin 2 (30), back is margin 0 (10) and front is margin 1 (20).
  const std::vector<std::string> expected = {"Oldal", "Lemez kiv\xe1g\xe1sterv	ezen a n\xe9zeten!",
                                             "Bal t\xe1vols\xe1g= 40.00 [mm]", "Jobb t\xe1vols\xe1g= 30.00 [mm]",
                                             "H\xe1tul t\xe1vols\xe1g= 10.00 [mm]", "El\xf5l t\xe1vols\xe1g= 20.00 [mm]"};
  EXPECT_EQ(plan, expected);
  // All but the last case are on the plan's row, to show which rule wins: selected with focus,
  // then focus alone, and only then the plan's green. A COLORREF has blue in its high byte, so
  // 0x7F0000 is a dark blue.
  struct Case { bool selected, focused, plan; COLORREF colour; } const cases[] = {
      {true, true, true, 0x7F0000}, {false, true, true, 0xA7A7A7}, {false, false, true, 0xD0F0D0}, {false, false, false, 0xFFFFFF}};
  for (const Case& c : cases) EXPECT_EQ(datora::CabinetViewRowColour(c.selected, c.focused, c.plan), c.colour);
}

}  // namespace
}  // namespace datoratest
