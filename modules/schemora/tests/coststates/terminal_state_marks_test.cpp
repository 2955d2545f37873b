// The apply of the terminal state dialog: strip X1 of place 1 stored in the field's connection
// unit, its terminals drawn on pages of the field's store, the new states written into the cells'
// marks page by page and then into the strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coststates/change_summary.h"
#include "frame/construction_states.h"
#include "terminal_state_marks_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

TEST(TerminalItemIds, RoundTripAtTheEndsOfTheirFields) {
  struct Case {
    int place, strip, terminal;
  } cases[] = {{254, 61, 1021}, {0, 0, 0}, {3, 7, 500}};
  for (const Case& c : cases) {
    const uint32_t id = TerminalItemId(c.place, c.strip, c.terminal);
    EXPECT_EQ(id & 1u, 1u);
    int place = -1, strip = -1, terminal = -1;
    SplitTerminalItemId(id, &place, &strip, &terminal);
    EXPECT_EQ(place, c.place);
    EXPECT_EQ(strip, c.strip);
    EXPECT_EQ(terminal, c.terminal);
  }
}

TEST_F(TerminalStateMarks, AOneTerminalStripCopyHoldsItsRecordAndTheHeader) {
  StoreStrip(1, {Drawn(2, {2})});
  StoreStrip(3, {Drawn(0, {2}), Drawn(0, {2})});
  EXPECT_EQ(LoadTerminalCostPlace(TerminalCostTerminals().slots[0], 0), 2) << "strips 1 and 3";
  EXPECT_FALSE(TerminalCostTerminals().slots[0].strips[1].loaded()) << "strip 2 holds no terminals";
  EXPECT_EQ(TerminalCostTerminals().slots[0].strips[2].count(), 2);
  StripCostData& s = LoadX1();
  EXPECT_EQ(s.copy.size(), 1174u);
  EXPECT_EQ(s.count(), 1);
  EXPECT_EQ(s.newState[0], 2) << "the new state starts as the stored one";
  EXPECT_EQ(termrec::EndPage(s.terminal(0), 0, 0), 2);
}

// The counting and its status line: an inactive position is no terminal; a repaint-marked
// terminal with its state unchanged counts as changed, with its state as the new one.
TEST_F(TerminalStateMarks, TheCountingTakesRepaintMarksAsChangesAndTheStatusLineListsTheStates) {
  TerminalConnectRecord inactive = Drawn(0, {2});
  inactive.kind = 0;
  StoreStrip(1, {Drawn(1, {2}), Drawn(1, {2}), Drawn(0, {2}, true), inactive});
  StripCostData& s = LoadX1();
  s.newState[1] = 3;
  TerminalCostData& data = TerminalCostTerminals();
  const CostChangeCounters c = CountTerminalCostStates(data);
  EXPECT_EQ(c.total, 3);
  EXPECT_EQ(c.current[0], 1);
  EXPECT_EQ(c.current[1], 2);
  EXPECT_EQ(c.changed, 2);
  EXPECT_EQ(c.changedTo[0], 1);
  EXPECT_EQ(c.changedTo[3], 1);
  EXPECT_EQ(data.changedCount, 2);
  EXPECT_EQ(data.slots[0].terminals, 3);
  EXPECT_EQ(data.slots[0].changed, 2);
  EXPECT_EQ(s.terminals, 3);
  const std::string w0 = ConstructionStateWord(0, false), w1 = ConstructionStateWord(1, false),
                    w3 = ConstructionStateWord(3, false);
  EXPECT_EQ(TerminalCostStatusText(c), CostText(681, "\xd6sszes:....") + ": 3: [ -" + w0 + ": 1 -" + w1 + ": 2] ---> " +
                                           CostText(683, "Kijel\xf6lve:....") + ": 2 [ -" + w0 + ": 1 -" + w3 + ": 1]");

  // State 1 not shown: the repaint-marked terminal alone is listed, as changed to its own state.
  CostCodes().now.show[1] = 0;
  const CostChangeCounters shown = CountTerminalCostStates(data);
  EXPECT_EQ(shown.total, 3) << "the total counts every real terminal";
  EXPECT_EQ(shown.changed, 1);
  EXPECT_EQ(TerminalCostStatusText(shown), CostText(681, "\xd6sszes:....") + ": 3: [ -" + w0 + ": 1] ---> " +
                                               CostText(683, "Kijel\xf6lve:....") + ": 1 [ -" + w0 + ": 1]");
  EXPECT_EQ(TerminalCostStatusText(CostChangeCounters()), "") << "no line without terminals";
}

TEST_F(TerminalStateMarks, TheFilterKeepsToTheScopeAndListsInactivePositionsOnlyWithTerminalNo) {
  TerminalConnectRecord inactive = Drawn(0, {2});
  inactive.kind = 0;
  StoreStrip(1, {Drawn(1, {2}), inactive});
  StoreStrip(3, {Drawn(1, {2})});
  LoadX1();
  TerminalCostTerminals().currentStrip = 2;
  struct Case {
    int scope, currentPlace, terminalNo, strip, terminal;
    bool listed;
  } cases[] = {
      {0, 7, 1, 0, 0, true},  {0, 7, 1, 2, 0, true},   {1, 0, 1, 0, 0, true},  {1, 3, 1, 0, 0, false},
      {2, 0, 1, 2, 0, true},  {2, 0, 1, 0, 0, false},  {0, 0, 1, 0, 1, true},  {0, 0, 0, 0, 1, false},
      {0, 0, 1, 1, 0, false},  // strip 2 holds no terminals
      {0, 0, 1, 0, 2, false},  // beyond the strip's count
  };
  for (const Case& c : cases) {
    CostCodes().now.terminalScope = c.scope;
    CostCodes().now.terminalNo = c.terminalNo;
    TerminalCostTerminals().currentPlace = c.currentPlace;
    EXPECT_EQ(TerminalCostFilter(0, c.strip, c.terminal), c.listed)
        << "scope " << c.scope << " place " << c.currentPlace << " TerminalNo " << c.terminalNo << " strip " << c.strip
        << " terminal " << c.terminal;
  }
  EXPECT_FALSE(TerminalCostFilter(254, 0, 0)) << "a slot not in use";
  EXPECT_FALSE(TerminalCostFilter(255, 0, 0));
}

// Every cell of the terminal, on the pages of all its reference entries, takes the new state's
// mark; the strip takes the state; the status line counts cells.
TEST_F(TerminalStateMarks, EveryCellOfAChangedTerminalTakesTheNewMark) {
  struct Case {
    int from, to;
    uint32_t bits;  // LOG_Wire bits 28, 29 and 31 after the apply
  } cases[] = {{0, 4, 1u << 31}, {4, 0, 0}, {1, 3, 3u << 28}, {3, 1, 1u << 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // Terminal 1 on pages 2 and 5 of its first entry and page 6 of its second; page 3 holds a cell
    // of it that no entry names, so that a load of page 3 would show.
    TerminalConnectRecord t1 = Drawn(c.from, {2, 6});
    termrec::SetEnd(t1, 0, 1, 5, 1, 1);
    StoreStrip(1, {t1, Drawn(0, {4})});
    DrawPages({{2, 10, 9, 1, c.from}, {5, 11, 9, 1, c.from}, {6, 12, 9, 1, c.from}, {3, 13, 9, 1, c.from},
               {4, 14, 9, 2, 0}});
    StripCostData& s = LoadX1();
    s.newState[0] = static_cast<uint8_t>(c.to);
    TerminalCostTerminals().changedCount = 1;

    EXPECT_EQ(ApplyTerminalCostCodes(window), 3);
    EXPECT_EQ(Status(), "Megv\xe1ltoztatott sorkapcsok: 3");
    for (TerminalCell cell : std::vector<TerminalCell>{{2, 10, 9}, {5, 11, 9}, {6, 12, 9}}) {
      sheet::LoadLogicalPage(cell.page);
      EXPECT_EQ(Wire(cell.column, cell.row) & ((3u << 28) | (1u << 31)), c.bits) << "page " << cell.page;
    }
    EXPECT_EQ(Shown(3, 13, 9), c.from) << "page 3 holds no marked terminal and is not loaded";
    EXPECT_EQ(termrec::ConstructionState(StoredStrip(1)[0]), c.to);
    EXPECT_EQ(termrec::ConstructionState(StoredStrip(1)[1]), 0);
  }
}

TEST_F(TerminalStateMarks, ARepaintMarkRewritesAnUnchangedTerminalAndACellShowingTheStateIsLeft) {
  // Terminal 1 keeps state 2 but carries the repaint mark, its cell shows 0; terminal 2 goes to 3
  // on two cells, one of which shows 3 already.
  StoreStrip(1, {Drawn(2, {2}, true), Drawn(1, {2, 5})});
  DrawPages({{2, 10, 9, 1, 0}, {2, 11, 9, 2, 1}, {5, 11, 9, 2, 3}});
  StripCostData& s = LoadX1();
  s.newState[1] = 3;
  TerminalCostTerminals().changedCount = 2;

  EXPECT_EQ(ApplyTerminalCostCodes(window), 2) << "the cell already showing 3 is not counted";
  EXPECT_EQ(Shown(2, 10, 9), 2);
  EXPECT_EQ(Shown(2, 11, 9), 3);
  EXPECT_EQ(Shown(5, 11, 9), 3);
  const std::vector<TerminalConnectRecord> stored = StoredStrip(1);
  EXPECT_FALSE(termrec::RepaintMark(stored[0]));
  EXPECT_EQ(termrec::ConstructionState(stored[0]), 2);
  EXPECT_EQ(termrec::ConstructionState(stored[1]), 3);
}

TEST_F(TerminalStateMarks, NothingChangedBeepsAndWritesNothing) {
  StoreStrip(1, {Drawn(1, {2})});
  DrawPages({{2, 10, 9, 1, 1}});
  StripCostData& s = LoadX1();
  s.newState[0] = 4;  // pending, but the last counting found nothing
  EXPECT_EQ(ApplyTerminalCostCodes(window), 0);
  EXPECT_EQ(Shown(2, 10, 9), 1);
  EXPECT_EQ(termrec::ConstructionState(StoredStrip(1)[0]), 1);
}

// ESC before the second marked page: no state reaches the strip; the terminals to change carry the
// repaint mark there (the one of the page not reached among them), and the next apply brings strip
// and sheets together.
TEST_F(TerminalStateMarks, EscapeInTheSheetPassLeavesRepaintMarksForThePagesNotReached) {
  StoreStrip(1, {Drawn(0, {2}), Drawn(0, {5})});
  DrawPages({{2, 10, 9, 1, 0}, {5, 11, 9, 2, 0}});
  StripCostData& s = LoadX1();
  s.newState[0] = s.newState[1] = 4;
  TerminalCostTerminals().changedCount = 2;
  // The polls of the two terminals and of page 2 take the other keys, page 5's the ESC.
  for (int i = 0; i < 3; ++i) PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);

  EXPECT_EQ(ApplyTerminalCostCodes(window), 1);
  EXPECT_EQ(Status(), CostText(648, "")) << "the stop is said";
  EXPECT_EQ(Shown(2, 10, 9), 4) << "the page reached keeps its new mark";
  EXPECT_EQ(Shown(5, 11, 9), 0);
  std::vector<TerminalConnectRecord> stored = StoredStrip(1);
  EXPECT_EQ(termrec::ConstructionState(stored[0]), 0) << "no state written";
  EXPECT_EQ(termrec::ConstructionState(stored[1]), 0);
  EXPECT_TRUE(termrec::RepaintMark(stored[1])) << "its page was not reached";
  EXPECT_TRUE(termrec::RepaintMark(stored[0])) << "its cells differ from its stored state";

  // The next apply, from the strip as stored now, with the states still pending.
  StripCostData& again = LoadX1();
  again.newState[0] = again.newState[1] = 4;
  TerminalCostTerminals().changedCount = 2;
  EXPECT_EQ(ApplyTerminalCostCodes(window), 1) << "page 2's cell shows 4 already";
  EXPECT_EQ(Shown(5, 11, 9), 4);
  stored = StoredStrip(1);
  for (const TerminalConnectRecord& r : stored) {
    EXPECT_EQ(termrec::ConstructionState(r), 4);
    EXPECT_FALSE(termrec::RepaintMark(r));
  }
}

}  // namespace
}  // namespace schemoratest
