// The views of a cabinet symbol: the view operations with the plate plan following its view, the
// default names, the stored list and segments, the dimension dialog, the default cut-out layout
// and the redraw of the plan view.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "arrangement/arrangement_size.h"
#include "common/masterdata/symbol_graphics.h"
#include "framework/framework_builds.h"
#include "records/appl_dll_vez_mu.h"
#include "symbol_editor_fixture.h"
#include "symbols/arrangement_data.h"
#include "symbols/cabinet_views.h"
#include "symbols/symbol_editor_state.h"

namespace datoratest {
namespace {

using datora::Views;

// Tabs count from 1: tab 1 is the front view, tab 2 is list entry 0, tab 3 is entry 1, and the
// last tab may be the placeholder that offers a new view.
std::string TabName(int tab) { return datora::ViewTabText(Views(), tab); }

// Named views added through the placeholder tab.
void AddViews(int count) {
  // Choosing the placeholder turns it into a view, so the tab count is asked again in each round.
  // With twelve named views the last tab is a view itself, and choosing it would add nothing. The
  // ASSERT leaves this helper only; the calling step goes on.
  for (int i = 0; i < count; ++i) ASSERT_TRUE(datora::ChooseViewTab(datora::ViewTabCount(Views())));
}

// Passing no buffer asks for the count alone. The unit and level are those of the open editor, so
// this has to be called from within a step; -1 stays if the call sets no count.
int SegmentCount(int element) {
  int count = -1;
  DataBaseGetSegmens(datora::Editor().unit, datora::Editor().level, element, &count, nullptr, 0);
  return count;
}

// The steps run while the editor is open and copy what they see into the test's locals; most
// checks come after RunCabinet has returned.
class CabinetViewTest : public SymbolEditorFixture {
 public:
  // The answer to the box is queued before the editor runs, because the box has to find it
  // waiting. The steps are taken by value so that the creation of a symbol can be put in front of
  // them: each test starts on a new cabinet.
  void RunCabinet(std::vector<std::function<void()>> steps) {
    standin::ui::AnswerNextBox(IDYES, "Szekreny");
    steps.insert(steps.begin(), [] { NewSymbol("Szekr\xe9ny A"); });
    RunEditor(5, std::move(steps));
  }
};

TEST_F(CabinetViewTest, TheDefaultNamesTheTwelfthViewAndNamesThatCannotBeShared) {
  std::vector<std::string> names;
  int tabsAtTwelve = 0, tabsAfterDelete = 0;
  // The flags start at the opposite of what is expected. An ASSERT in a step leaves only the
  // lambda, so a step that stops early still fails the checks below.
  bool placeholderAtTwelve = true, renamedToTaken = true, renamedFree = false;
  RunCabinet({[&] {
    AddViews(1);
    // A default name carries the number of its tab, so this gives tab 2 the very name that tab 3
    // would get next.
    ASSERT_TRUE(datora::RenameView(2, "3. N\xe9zet"));
    AddViews(1);   // its default name is taken: "?" appended
    // The names are collected before the renames below: the front view, two named views and the
    // placeholder, four in all.
    for (int tab = 1; tab <= datora::ViewTabCount(Views()); ++tab) names.push_back(TabName(tab));
    renamedToTaken = datora::RenameView(3, "3. N\xe9zet");
    renamedFree = datora::RenameView(3, "Bels\xf5");
    // Two views and ten more make the twelve at which the placeholder goes away: 1 + 12 = 13 tabs.
    AddViews(10);
    tabsAtTwelve = datora::ViewTabCount(Views());
    placeholderAtTwelve = Views().placeholder;
    ASSERT_TRUE(datora::DeleteViewAt(5));
    // The count is 13 again, now as 1 + 11 + 1, so it cannot tell the two states apart; that is
    // why the placeholder flag is read at twelve views as well.
    tabsAfterDelete = datora::ViewTabCount(Views());
  }});
  const std::vector<std::string> expected = {"El\xf5l n\xe9zet", "3. N\xe9zet", "3. N\xe9zet?", "K\xf6vetkez\xf5 n\xe9zet"};
  EXPECT_EQ(names, expected);
  EXPECT_FALSE(renamedToTaken) << "two named views cannot share a name";
  EXPECT_TRUE(renamedFree);
  EXPECT_EQ(tabsAtTwelve, 13) << "the front view and twelve named views, no placeholder";
  EXPECT_FALSE(placeholderAtTwelve);
  EXPECT_EQ(tabsAfterDelete, 13) << "eleven named views and the placeholder back";
}

TEST_F(CabinetViewTest, ThePlatePlanFollowsItsViewThroughInsertMoveAndDelete) {
  struct Result {
    // No tab has the number -1, and 0 stands for a cabinet without a plate plan, so a step that
    // was not reached cannot look like a result.
    int afterInsert = -1, afterMove = -1, afterOtherDelete = -1, afterOwnDelete = -1;
    std::string movedName;
  } r;
  const double margins[4] = {10, 20, 30, 40};
  RunCabinet({[&] {
    AddViews(3);                                  // tabs 2, 3, 4
    ASSERT_TRUE(datora::SetPlatePlanView(3, margins));
    // The insertion pushes tabs 2, 3 and 4 up by one. The plan is kept as a tab number, so that
    // number has to go from 3 to 4 with its view.
    ASSERT_TRUE(datora::InsertViewAt(2));         // the plan's view moves to tab 4
    r.afterInsert = Views().list.plateView;
    ASSERT_TRUE(datora::ChooseViewTab(4));
    // The move acts on the current view, so tab 4 must be chosen first.
    ASSERT_TRUE(datora::MoveCurrentViewTo(2));    // the plan's view itself moved to tab 2
    r.afterMove = Views().list.plateView;
    // The name travels with the view: it was made as tab 3 and still says so on tab 2, as default
    // names are not numbered again.
    r.movedName = TabName(2);
    // Four named views now fill tabs 2 to 5. Removing one behind the plan's view must leave the
    // plan's number alone, while removing tab 2 itself must clear it to 0.
    ASSERT_TRUE(datora::DeleteViewAt(5));         // the last view, not the plan's
    r.afterOtherDelete = Views().list.plateView;
    ASSERT_TRUE(datora::DeleteViewAt(2));
    r.afterOwnDelete = Views().list.plateView;
    EXPECT_FALSE(datora::DeleteViewAt(1)) << "the front view stays";
    EXPECT_FALSE(datora::SetPlatePlanView(1, margins));
  }});
  EXPECT_EQ(r.afterInsert, 4);
  EXPECT_EQ(r.afterMove, 2);
  EXPECT_EQ(r.movedName, "3. N\xe9zet");
  EXPECT_EQ(r.afterOtherDelete, 2);
  EXPECT_EQ(r.afterOwnDelete, 0);
}

// The view list is segment 10 and the named view on tab t is segment t + 9, so tab 2 is stored in
// 11 and tab 3 in 12. With n named views the element has 10 + n segments: 15 for five, 13 for
// three.
TEST_F(CabinetViewTest, TheSaveCutsTheSegmentsToTheViewsAndLeavesThePlanViewEmpty) {
  int segmentsWithFive = 0, segmentsWithThree = 0;
  std::string list, planView, otherView;
  const double margins[4] = {10, 10, 10, 10};
  RunCabinet({[&] {
    AddViews(5);
    ASSERT_TRUE(datora::ChooseViewTab(3));
    DrawLine();   // into the second named view
    ASSERT_TRUE(datora::SetPlatePlanView(2, margins));
    Command(1003);
    const int n = datora::Editor().choice.number;
    segmentsWithFive = SegmentCount(n);
    otherView = StoredSegment(n, 12);
    planView = StoredSegment(n, 11);
    // The higher tab goes first, so that tab 5 still means the same view afterwards. The two views
    // with the plan and the line stay in place, and only the tail of the segments has to go.
    ASSERT_TRUE(datora::DeleteViewAt(6));
    ASSERT_TRUE(datora::DeleteViewAt(5));
    // Deleting views changes the editor's list; the second save is what has to shorten the element
    // in the store.
    Command(1003);
    segmentsWithThree = SegmentCount(n);
    list = StoredSegment(n, 10);
  }});
  EXPECT_EQ(segmentsWithFive, 15);
  EXPECT_EQ(segmentsWithThree, 13);
  EXPECT_EQ(planView, "") << "the plan's view keeps no drawing";
  EXPECT_GT(otherView.size(), 13u) << "the line drawn in the view";
  // The size is asserted first because the copy below reads a whole CabinetViewList out of the
  // string.
  ASSERT_EQ(list.size(), sizeof(datora::CabinetViewList));
  datora::CabinetViewList stored;
  memcpy(&stored, list.data(), sizeof stored);
  EXPECT_STREQ(stored.tag, "V10.0");
  EXPECT_EQ(stored.viewCount, 3);
  EXPECT_EQ(stored.plateView, 2) << "the plan on the first named view";
  EXPECT_EQ(stored.margins[0], 10);
}

TEST_F(CabinetViewTest, TheViewsComeBackWithTheSymbolAndAStoredOneIsNoPlan) {
  datora::CabinetViewList loaded = {};
  RunCabinet({[&] {
    AddViews(2);
    ASSERT_TRUE(datora::RenameView(3, "Bels\xf5"));
    Command(1003);
    Command(20101);   // the selection dialog closes with the same symbol: loaded again
    // The list is copied after the reload, so the name and the count checked below have been
    // through the store.
    loaded = Views().list;
  }});
  EXPECT_EQ(loaded.viewCount, 2);
  EXPECT_STREQ(loaded.views[1].name, "Bels\xf5");
  EXPECT_EQ(loaded.plateView, 0);
}

TEST_F(CabinetViewTest, AnOutOfRangeDimensionIsRefusedAndCancelKeepsTheIpCode) {
  std::string refusal;
  int32_t codeAfterCancel = -1, codeAfterOk = -1;
  float widthAfterOk = 0;
  bool changedAfterCancel = true;
  RunCabinet({[&] {
    AddViews(1);
    // The code is set on the front view's record while the added view is current, and is read back
    // through the current arrangement.
    datora::FrontViewRecord().ipCode = 54;
    datora::Editor().ArrangementChanged = false;
    // The doubles answer the IP selection that button 32105 opens: accepted, with code 65. The
    // same answers serve both runs of the dialog, so only Cancel or OK makes the difference
    // between 54 and 65.
    hubrix_double::SetResult("IPSetCode", 65);
    hubrix_double::SetResult("IPSet", 1);
    standin::ui::AnswerNextDialog("ElrendezBox", IDCANCEL, {standin::ui::ClickOn(32105)});
    datora::EditArrangementSize(datora::Editor().window);
    codeAfterCancel = common::CurrentArrangement().ipCode;
    changedAfterCancel = datora::Editor().ArrangementChanged;
    // 0.5 refused with its message, the dialog stays; then valid sizes and OK.
    standin::ui::AnswerNextDialog("ElrendezBox", IDOK,
                                  {standin::ui::TypeText(32101, "400"), standin::ui::TypeText(32102, "0.5"),
                                   standin::ui::TypeText(32103, "600"), standin::ui::ClickOn(IDOK),
                                   standin::ui::TypeText(32102, "2000"), standin::ui::ClickOn(32105)});
    // The first OK meets a value of 0.5 and is refused, so the later steps still find the dialog
    // open; 2000 replaces the bad value before the closing OK.
    datora::EditArrangementSize(datora::Editor().window);
    codeAfterOk = common::CurrentArrangement().ipCode;
    // The 600 typed into edit 32103 is dimension 0 of the record, and entry 0 of the list is the
    // view on tab 2.
    widthAfterOk = Views().list.views[0].record.dimensions[0];
  }});
  int refusalMessage = 0;
  // Other questions of the editor pass through the same double, so the refusal is picked out by
  // its range text; its third number is the message number.
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (!call.texts.empty() && call.texts[0].find("Min:") != std::string::npos) {
      refusal = call.texts[0];
      refusalMessage = static_cast<int>(call.numbers[2]);
    }
  EXPECT_EQ(refusalMessage, 818);
  EXPECT_NE(refusal.find("Min:1.0 < 0.50 < Max:10000.0"), std::string::npos) << refusal;
  EXPECT_EQ(codeAfterCancel, 54) << "the IP code changes only with OK";
  EXPECT_FALSE(changedAfterCancel);
  EXPECT_EQ(codeAfterOk, 65);
  EXPECT_EQ(widthAfterOk, 600) << "the named view takes the dimensions";
}

// A held dimension button steps by 5 mm on the repeat timer until it is let go, within 1 to 10000.
TEST_F(CabinetViewTest, AHeldDimensionButtonRepeatsItsStepOfFiveMillimetres) {
  std::string held, released, atBottom;
  RunCabinet({[&] {
    standin::ui::AnswerNextDialog("ElrendezBox", IDCANCEL,
                                  {standin::ui::TypeText(32103, "600"), standin::ui::RunCode([&](HWND d) {
                                     // Three repeats of the timer take 600 to 615. The button is
                                     // then let go, and one more timer message must leave the text
                                     // as it is.
                                     HoldSpinButton(d, 32203, 3);
                                     held = ItemText(d, 32103);
                                     standin::user::SetKeyDown(VK_LBUTTON, false);
                                     SendMessageA(d, WM_TIMER, 32000, 0);
                                     released = ItemText(d, 32103);
                                   }),
                                   standin::ui::TypeText(32101, "7"), standin::ui::RunCode([&](HWND d) {
                                     // From 7 the first step down gives 2 and the second would
                                     // give -3, so the value stops at 1; the remaining repeats
                                     // must leave it there.
                                     HoldSpinButton(d, 32301, 4);
                                     standin::user::SetKeyDown(VK_LBUTTON, false);
                                     atBottom = ItemText(d, 32101);
                                   })});
    datora::EditArrangementSize(datora::Editor().window);
  }});
  EXPECT_EQ(held, "615.00[mm]") << "three repeats of 5 mm";
  EXPECT_EQ(released, "615.00[mm]");
  EXPECT_EQ(atBottom, "1.00[mm]") << "not below 1 mm";
}

TEST(DimensionMessages, EachEditHasItsMessageOutsideTheRange) {
  // Both ends belong to the range: 1 and 10000 give 0, meaning no message, while 0.99 and 10000.01
  // are refused.
  struct Case { int edit; double value; int message; } const cases[] = {
      {32101, 0.99, 207}, {32102, 0.5, 818}, {32103, 10000.01, 817}, {32101, 1, 0}, {32103, 10000, 0}};
  for (const Case& c : cases) EXPECT_EQ(datora::DimensionMessage(c.edit, c.value), c.message) << c.edit << " " << c.value;
  EXPECT_EQ(datora::DimensionRangeText(0.5), "Min:1.0 < 0.50 < Max:10000.0");
}

// The count and the filled cells are separate: even where only 1 or 3 cells are counted, the
// seventeenth cell (index 16) holds its code and size.
TEST(PlateLayout, TheDefaultCellCountFollowsThePlateAndTheFirstSeventeenCellsAreFilled) {
  struct Case {
    double width, depth, margin, edge;
    int cells;
    const char* why;
  } const cases[] = {
      {300, 500, 10, 0, 31, "150000 mm2 is below 240000"},
      {600, 500, 10, 0, 28, "300000 mm2"},
      {150, 800, 45, 0, 1, "60 mm of usable width"},
      {220, 80, 10, 0, 3, "60 mm of usable depth, 200 mm of width: 200 / 66"},
  };
  for (const Case& c : cases) {
    PlateCutOutRecord plate = {};
    plate.width = c.width;
    plate.depth = c.depth;
    // One margin serves all four sides, so the usable size is the side less twice the margin: 150
    // - 2 * 45 = 60 in the third case, 220 - 2 * 10 = 200 in the fourth.
    plate.topMargin = plate.bottomMargin = plate.leftMargin = plate.rightMargin = c.margin;
    plate.gap = c.edge;
    PlateCutOutLayout layout;
    datora::BuildDefaultPlateLayout(plate, layout);
    EXPECT_EQ(layout.count, c.cells) << c.why;
    EXPECT_EQ(layout.items[16].number, 217) << c.why;
    EXPECT_EQ(layout.items[16].holeDiameter, 16) << c.why;
  }
  PlateCutOutRecord plate = {};
  plate.width = 300;
  plate.depth = 500;
  PlateCutOutLayout layout;
  datora::BuildDefaultPlateLayout(plate, layout);
  // In these rows the code is the cell's index plus one on top of a base for its size: 3 gives 4,
  // 4 gives 50 + 5, 10 gives 100 + 11, 11 gives 200 + 12 and 30 gives 300 + 31. The sizes shrink
  // from one base to the next.
  const struct { int cell, code; double width, height; } cells[] = {
      {0, 1, 42, 66}, {3, 4, 42, 66}, {4, 55, 32, 56}, {10, 111, 24, 42}, {11, 212, 16, 28}, {30, 331, 8, 14}};
  for (const auto& c : cells) {
    EXPECT_EQ(layout.items[c.cell].id, c.cell);
    EXPECT_EQ(layout.items[c.cell].number, c.code) << c.cell;
    // For these cells the hole diameter field carries the width and the outer diameter field the
    // height.
    EXPECT_EQ(layout.items[c.cell].holeDiameter, c.width) << c.cell;
    EXPECT_EQ(layout.items[c.cell].outerDiameter, c.height) << c.cell;
  }
}

// The host's repaint reaches the redraw the editor put into the host's redraw slot: on the plan's
// view the plan at the drawing scale 0.1, else the view's arrangement surface.
TEST_F(CabinetViewTest, TheRedrawPaintsThePlanOnlyOnItsViewAndPutsTheScaleBack) {
  int plansOnThird = -1, plansOnSecond = -1, plansOnFront = -1;
  long long planScale = 0;
  double scaleAfter = 0, scaleBefore = 0;
  bool surfaceOnSecond = false;
  const double margins[4] = {10, 10, 10, 10};
  RunCabinet({[&] {
    AddViews(2);
    ASSERT_TRUE(datora::SetPlatePlanView(3, margins));
    DrawingSizeBlock* size = host->drawing_size;
    // A scale other than 0.1 is set, so that a redraw that left its own scale behind would show.
    size->drawingScale = scaleBefore = 0.5;
    const auto plans = [] { return hubrix_double::CountOf("LemezKivagasGraphfic"); };
    int before = plans();
    ASSERT_TRUE(Views().current == 3 || datora::ChooseViewTab(3));
    // The count is taken again after the tab is chosen, so a plan drawn by the switch itself is
    // not put down to the redraw.
    before = plans();
    WindowRedraw();
    plansOnThird = plans() - before;
    // The last call is looked at only if there was one, as back() on an empty list is undefined.
    // The double keeps the scale as a whole number, 0.1 as 100.
    if (plansOnThird > 0) planScale = hubrix_double::CallsOf("LemezKivagasGraphfic").back().numbers[4];
    scaleAfter = size->drawingScale;
    datora::ChooseViewTab(2);
    ArrangementRecord& work = common::CurrentArrangement();
    // A closed outline of 30 by 50: the fifth point repeats the first, and the search in the
    // display list goes by these five points.
    const double corners[5][2] = {{0, 0}, {0, 50}, {30, 50}, {30, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) work.outline[i] = {corners[i][0], corners[i][1]};
    work.outlineCount = 5;
    before = plans();
    WindowRedraw();
    plansOnSecond = plans() - before;
    // The display list is searched before the front view is chosen and redrawn, while it still
    // belongs to the second tab.
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      surfaceOnSecond = surfaceOnSecond || (d.op == drawcore::DisplayOp::FilledPolygon && d.points.size() == 5);
    datora::ChooseViewTab(1);
    before = plans();
    WindowRedraw();
    plansOnFront = plans() - before;
  }});
  EXPECT_EQ(plansOnThird, 1);
  EXPECT_EQ(planScale, 100) << "the plan is drawn at the drawing scale 0.1";
  EXPECT_EQ(scaleAfter, scaleBefore);
  EXPECT_EQ(plansOnSecond, 0);
  EXPECT_TRUE(surfaceOnSecond) << "the view's outline";
  EXPECT_EQ(plansOnFront, 0);
}

}  // namespace
}  // namespace datoratest
