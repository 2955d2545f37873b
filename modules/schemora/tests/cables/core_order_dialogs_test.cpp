// The core order dialogs: the buttons' enabling by the map, the drag of selected rows, the sort by
// sheet position, the kept order, the question's answers, the second list's single moves and its
// hand-back, the beep for a row below the last core; the rows' texts and colours.
#include "cable_fixture.h"
#include "cables/core_order_dialogs.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Each test queues scripted actions before it opens a dialog, because the actions run inside the
// dialog call. What only a live window can tell, such as enabled buttons or selected rows, is
// therefore read in RunCode, while the map and the work flags are checked after the call has
// returned.
class CoreOrderDialogTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(4, 1, 2, 12, "K-5");
    CableEditState& w = CableWork();
    w.CableField = 1;
    w.CurrentCable = 5;
    w.CableMatchesEnds = 1;
    w.CoreNumber = 1;
    // The dialogs work on WorkCable(), and the tests change its cores and core count in memory, so
    // those changes have to come after this read.
    ASSERT_EQ(ReadCableRecord(4, 2), 2);
  }
  // With the default button 0 the actions themselves must close the dialog, so every list given
  // here ends with a closing click. The return value is the one OpenCoreOrderDialog gives.
  int Open(const std::vector<ControlAction>& actions, INT_PTR button = 0) {
    standin::ui::AnswerNextDialog("KabelErRendezBox", button, actions);
    return OpenCoreOrderDialog(MainWindow(), 0);
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
  static void Select(HWND dialog, const std::vector<int>& rows) {
    HWND list = GetDlgItem(dialog, kCoreOrderListId);
    // Item index -1 addresses all rows, so the old selection is cleared first and exactly the
    // given rows end up selected.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    for (int r : rows) ListView_SetItemState(list, r, LVIS_SELECTED, LVIS_SELECTED);
  }
  // The core is a zero-based index. Row and column are stored in one byte each, so a value above
  // 255 would wrap. A used value of 2 together with the mark fields makes the core count as placed
  // for the sort.
  void Place(int core, int page, int row, int column) {
    CableCoreRecord& k = WorkCable().cores[core];
    k.used = 2;
    k.mark_page = static_cast<int16_t>(page);
    k.mark_row = static_cast<uint8_t>(row);
    k.mark_column = static_cast<uint8_t>(column);
  }
};

TEST_F(CoreOrderDialogTest, DraggedRowsMoveInTheListAndEnableOk) {
  std::vector<int> shown;
  // The start values are the opposite of what is expected, so an action that never ran fails the
  // test.
  bool okBefore = true, okAfter = false;
  Open({RunCode([&](HWND d) {
          okBefore = Enabled(d, IDOK);
          Select(d, {2, 3, 4});
          // On a move down the last selected row lands on the target: three rows to row 9 take
          // rows 7, 8 and 9. The old rows 5 to 9 close up to 2 to 6, which is why map[2] is 5
          // below. The return value is the number of rows moved.
          EXPECT_EQ(MoveSelectedCoreRows(d, 9), 3);
          okAfter = Enabled(d, IDOK);
          HWND list = GetDlgItem(d, kCoreOrderListId);
          // The selection is read back from the list control, since the map alone doesn't show
          // which rows are selected.
          for (int r = 0; r < 12; ++r)
            if (ListView_GetItemState(list, r, LVIS_SELECTED) & LVIS_SELECTED) shown.push_back(r);
          EXPECT_EQ(CoreOrderListDesc().current_item, 9);
        }),
        ClickOn(IDCANCEL)});
  EXPECT_FALSE(okBefore) << "the identity moves nothing";
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(shown, (std::vector<int>{7, 8, 9})) << "the moved group selected again on its new rows";
  // The map belongs to the shared state and not to the window, so the moved order can still be
  // read after Cancel.
  const int* map = CoreOrder().CoreOrderMap;
  EXPECT_EQ(map[7], 2);
  EXPECT_EQ(map[8], 3);
  EXPECT_EQ(map[9], 4);
  EXPECT_EQ(map[2], 5);
}

TEST_F(CoreOrderDialogTest, ACableWithoutUsedCoresKeepsSortAndOkDisabled) {
  for (auto& k : WorkCable().cores) k.used = 0;
  // Place() also sets used to 2, so the next line has to clear it again; only the page, row and
  // column remain.
  Place(0, 2, 1, 1);
  WorkCable().cores[0].used = 0;  // a place, but not in use
  bool ok = true, sort = true;
  Open({RunCode([&](HWND d) {
          Select(d, {0, 1});
          // This move makes the map differ from the identity, so a disabled OK can only come from
          // the missing used cores.
          MoveSelectedCoreRows(d, 6);
          ok = Enabled(d, IDOK);
          sort = Enabled(d, kCoreSortButton);
        }),
        ClickOn(IDCANCEL)});
  EXPECT_FALSE(ok);
  EXPECT_FALSE(sort);
}

TEST_F(CoreOrderDialogTest, TheSortButtonOrdersThePlacedCoresByPageRowAndColumn) {
  // Page is compared first, then row, then column. Core index 2 has the largest column, 40, but
  // still comes first, because it is on page 1 and its row 3 is below row 5.
  Place(0, 2, 5, 10);
  Place(1, 1, 5, 10);
  Place(2, 1, 3, 40);
  bool before = false, after = true;
  // The button is read once before and once after the click on it; after the sort, sorting again
  // would change nothing.
  Open({RunCode([&](HWND d) { before = Enabled(d, kCoreSortButton); }), ClickOn(kCoreSortButton),
        RunCode([&](HWND d) { after = Enabled(d, kCoreSortButton); }), ClickOn(IDCANCEL)});
  EXPECT_TRUE(before);
  EXPECT_FALSE(after) << "sorted, the order no longer changes";
  const int* map = CoreOrder().CoreOrderMap;
  EXPECT_EQ(map[0], 2) << "page 1 row 3";
  EXPECT_EQ(map[1], 1) << "page 1 row 5";
  EXPECT_EQ(map[2], 0) << "page 2";
  EXPECT_EQ(map[3], 3) << "the cores without a place follow in their order";
}

TEST_F(CoreOrderDialogTest, ButtonSevenKeepsTheOrderForTheSameCableOnly) {
  // Row 0 goes to row 5 and rows 1 to 5 move up by one, so map[5] becomes 0. That entry tells the
  // kept order from the identity, where it is 5.
  auto moveFirstRow = RunCode([](HWND d) {
    Select(d, {0});
    MoveSelectedCoreRows(d, 5);
  });
  EXPECT_EQ(Open({moveFirstRow, ClickOn(kKeepOrderButton)}), 0);
  EXPECT_EQ(CableWork().KeepCoreOrder, 1);
  int shown = -1;
  Open({RunCode([&](HWND) { shown = CoreOrder().CoreOrderMap[5]; }), ClickOn(IDCANCEL)});
  EXPECT_EQ(shown, 0) << "opened again, the edited order is shown";
  // With the flag cleared by hand, the next opening builds the identity again instead of showing
  // the map still in the state.
  CableWork().KeepCoreOrder = 0;  // a new mark or another cable
  Open({RunCode([&](HWND) { shown = CoreOrder().CoreOrderMap[5]; }), ClickOn(IDCANCEL)});
  EXPECT_EQ(shown, 5) << "the identity again";
}

TEST_F(CoreOrderDialogTest, TheQuestionsAnswersRenumberDropOrReturn) {
  const struct {
    INT_PTR answer;
    int result, renumber;
    const char* why;
  } cases[] = {{1, 1, 1, "renumber"}, {2, 0, 0, "the order dropped"}, {7, 0, 0, "back to the list, then Cancel"}};
  for (const auto& c : cases) {
    // A set flag makes the opening show the map as it stands, so the identity is built by hand on
    // the next line to give each case the same start. It also lets answer 2 prove that dropping
    // the order clears the flag.
    CableWork().KeepCoreOrder = 1;  // left by an earlier opening
    BuildCoreOrderIdentity(WorkCable(), CoreOrder().CoreOrderMap);
    bool back = false;
    std::vector<ControlAction> actions = {RunCode([](HWND d) {
                                            Select(d, {0});
                                            MoveSelectedCoreRows(d, 3);
                                          }),
                                          ClickOn(IDOK)};
    // Answer 7 leads back to the still open list, so this case needs two more actions: one that
    // records the return and a Cancel that ends the dialog. The other answers close the list
    // themselves.
    if (c.answer == 7) actions.push_back(RunCode([&](HWND) { back = true; }));
    if (c.answer == 7) actions.push_back(ClickOn(IDCANCEL));
    standin::ui::AnswerNextDialog("KabelErRendezBox", 0, actions);
    // The question comes up while the click on OK is being handled, inside the call below, so its
    // answer has to be queued beforehand too.
    standin::ui::AnswerNextDialog("QuestionForKabelErBox", c.answer);
    EXPECT_EQ(OpenCoreOrderDialog(MainWindow(), 0), c.result) << c.why;
    EXPECT_EQ(CableWork().RenumberCores, c.renumber) << c.why;
    if (c.answer == 2) { EXPECT_EQ(CableWork().KeepCoreOrder, 0) << c.why; }
    if (c.answer == 7) { EXPECT_TRUE(back) << c.why; }
  }
}

TEST_F(CoreOrderDialogTest, TheSecondListMovesTheCurrentCoreToAClickedRowAndGivesTheOrderBack) {
  bool okAtFirstMove = true;
  std::vector<int> firstSelection;
  // The click on the reorder button opens the second dialog and returns only when that one has
  // closed. The action after it therefore sees the first list with the order already handed back.
  standin::ui::AnswerNextDialog("KabelErRendezBox", IDCANCEL,
                                {ClickOn(kCoreReorderButton), RunCode([&](HWND d) {
                                   HWND list = GetDlgItem(d, kCoreOrderListId);
                                   for (int r = 0; r < 12; ++r)
                                     if (ListView_GetItemState(list, r, LVIS_SELECTED) & LVIS_SELECTED)
                                       firstSelection.push_back(r);
                                 })});
  // Each picked row moves the current core there at once. Core 0 goes to row 3, giving 1, 2, 3, 0,
  // 4, and then to row 4, giving 1, 2, 3, 4, 0. The closing IDOK hands this order to the first
  // list.
  standin::ui::AnswerNextDialog("KabelErRendezeseBox", IDOK,
                                {PickRow(kCoreOrderListId, 3), RunCode([&](HWND d) { okAtFirstMove = Enabled(d, IDOK); }),
                                 PickRow(kCoreOrderListId, 4)});
  OpenCoreOrderDialog(MainWindow(), 0);
  EXPECT_FALSE(okAtFirstMove) << "OK follows the maps as they were before the move";
  const CoreOrderState& o = CoreOrder();
  EXPECT_EQ(o.CoreOrderMap[4], 0) << "core 1 went to row 4, then on to row 5";
  EXPECT_EQ(o.CoreOrderMap[0], 1);
  EXPECT_EQ(o.CoreOrderMap[3], 4);
  // The current index follows the moved core, so the second pick moves the same core on and not
  // the one that took its place.
  EXPECT_EQ(o.CoreOrderCurrent, 4);
  EXPECT_EQ(firstSelection, (std::vector<int>{4})) << "the first list takes the second's selection";
}

TEST_F(CoreOrderDialogTest, ARowBelowTheLastCoreBeepsInBothLists) {
  // With four cores the valid rows are 0 to 3, so row 4 below is the first one past the end.
  WorkCable().record.core_count = 4;
  int beepsFirst = 0, beepsSecond = 0;
  standin::ui::AnswerNextDialog("KabelErRendezBox", IDCANCEL, {RunCode([&](HWND d) {
                                  const int before = Beeps();
                                  CoreOrderRowSelected(d, 4);
                                  // The count is taken before the refused move further down, so it
                                  // covers the row selection alone.
                                  beepsFirst = Beeps() - before;
                                  EXPECT_EQ(CoreOrder().CoreOrderCurrent, 0);
                                  // A target past the last core gives -1 instead of a number of
                                  // moved rows.
                                  EXPECT_EQ(MoveSelectedCoreRows(d, 7), -1);
                                }),
                                                               ClickOn(kCoreReorderButton)});
  standin::ui::AnswerNextDialog("KabelErRendezeseBox", IDCANCEL, {RunCode([&](HWND d) {
                                  const int before = Beeps();
                                  CoreReorderRowSelected(d, 9);
                                  beepsSecond = Beeps() - before;
                                })});
  OpenCoreOrderDialog(MainWindow(), 0);
  EXPECT_EQ(beepsFirst, 1);
  EXPECT_EQ(beepsSecond, 1);
  EXPECT_EQ(CoreOrder().CoreOrderMap[0], 0) << "the cancelled second list changed nothing";
}

// The text and colour functions take the cable and the map as arguments, so they are called here
// without a dialog, on a local map.
TEST_F(CoreOrderDialogTest, RowsShowTheSourceCoreAndAreColouredWhenTheyReceiveAnother) {
  CableRecordBuffer& cable = WorkCable();
  cable.record.core_setting = 2;
  Place(2, 3, 4, 5);
  cable.cores[2].placed = 1;
  int map[kCoreOrderSize];
  BuildCoreOrderIdentity(cable, map);
  // The core is taken out of use after the identity was built, so its map entry has to be set to
  // -1 by hand.
  cable.cores[6].used = 0;
  map[6] = -1;
  // The map now begins 2, 0, 1, 3: positions 0 to 2 receive another core, position 3 keeps its
  // own, and position 6 has none.
  MoveCoreMapEntry(map, 12, 2, 0);  // core 3 to position 1
  char text[64];
  // The source core's number is in column 5 with names and in column 4 without them. It is
  // one-based, so map[0] = 2 reads "3."; position 3 receives its own core and shows nothing.
  // Position 6 without a core and position 12 past the last core give empty texts. The escape \xe9
  // ends before the k, which is no hex digit.
  const struct {
    int position, column;
    bool names;
    const char* expected;
  } texts[] = {
      {0, 0, true, "1."}, {0, 1, true, "N1"}, {0, 2, true, "P"}, {0, 5, true, "3."}, {0, 4, false, "3."},
      {1, 1, false, "f"}, {1, 5, true, "1."}, {3, 5, true, ""},  {11, 1, false, "f-tartal\xe9k......"},
      {6, 2, true, ""},   {12, 0, true, ""},
  };
  for (const auto& t : texts) {
    CoreOrderRowText(cable, map, t.position, t.column, t.names, text, sizeof text);
    EXPECT_STREQ(text, t.expected) << t.position << "/" << t.column;
  }
  // The source of position 0 is core index 2, the one placed on page 3, so this cell can't be
  // empty.
  CoreOrderRowText(cable, map, 0, 3, true, text, sizeof text);
  EXPECT_NE(text[0], 0) << "the mark's place of the source core";
  // Selection overrides the colour of a received core, and the current row is darker than the
  // other selected ones. Position 6, with -1 in the map, looks like an unchanged row. The window
  // background is asked from the system because it depends on the user's settings.
  const struct {
    LPARAM item;
    bool selected, current, focused;
    COLORREF background, text;
  } looks[] = {
      {0, false, false, false, RGB(236, 255, 255), RGB(200, 0, 0)},
      {3, false, false, false, GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)},
      {6, false, false, false, GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)},
      {0, true, true, false, RGB(0, 0, 127), RGB(255, 255, 255)},
      {0, true, false, false, RGB(0, 0, 196), RGB(255, 255, 255)},
      {3, false, false, true, RGB(127, 127, 127), RGB(0, 0, 0)},
      {kListPlaceholderItem, false, false, false, RGB(192, 192, 192), RGB(255, 0, 0)},
  };
  for (const auto& l : looks) {
    const CoreOrderRowLook look = CoreOrderRowColours(cable, map, l.item, l.selected, l.current, l.focused);
    EXPECT_EQ(look.background, l.background) << l.item;
    EXPECT_EQ(look.text, l.text) << l.item;
  }
}

}  // namespace
}  // namespace schemoratest
