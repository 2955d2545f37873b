// Deleting connection points with their wires and links, the terminal links box, the link delete
// command 10120 and the side swap of a reversed terminal's link chain.
#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include "terminal_fixture.h"
#include "terminals/connect_points.h"
#include "terminals/links_box.h"
#include "terminals/terminal_links.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::RunCode;

constexpr uint32_t kRail5 = 5u, kJumper1 = 1u << 7;

class TerminalLinks : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    UseEntry(0, 1);
    system.confirm_questions = 1;
    TerminalEdit() = TerminalEditState();
  }
  std::vector<uint32_t> Cell(int c, int r) { return {Halo(c, r), Leir(c, r), Wire(c, r), Kieg(c, r), Term(c, r)}; }
  bool Asked(int id) {
    for (int m : Messages())
      if (m == id) return true;
    return false;
  }
  // A wire line record (type position 0) through the cells.
  void WireLine(std::vector<std::pair<int, int>> cells) {
    std::vector<DrawPoint> points;
    for (auto [c, r] : cells) points.push_back(DrawPoint{X(c), Y(r)});
    LineStyleData style{0, 7, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(800000);
    SetWriteLayer(1);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
  }
};

TEST_F(TerminalLinks, AWireEndCountTellsGridWiresAndDrawnLines) {
  Terminal(10, 49);
  Kieg(10, 49) = 1u | 2u;   // down and right from the cell
  Kieg(9, 48) = 4u;         // down-right into it
  Kieg(9, 49) = 2u | 16u;   // a bus wire from the left: no wire end
  WireLine({{10, 49}, {10, 40}});
  int ends = 0, traced = 0, last = 0, lines = 0;
  CountCellWireEnds(10, 49, &ends, &traced, &last, &lines);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(last, 0x8000) << "drawn lines come last";
  EXPECT_EQ(traced, 0);
  // A cable mark on the run to the right makes it a traced run.
  Halo(12, 49) = 1u;
  Leir(12, 49) = 0xFCu << 1;
  Kieg(11, 49) = 2u;
  Kieg(12, 49) = 2u;
  CountCellWireEnds(10, 49, &ends, &traced, &last, &lines);
  EXPECT_EQ(traced, 1);
}

TEST_F(TerminalLinks, ATerminalWhereThreeGridWiresMeetStays) {
  Terminal(10, 9);
  Kieg(10, 9) = 1u | 2u;
  Kieg(9, 9) = 2u;
  const std::vector<uint32_t> before = Cell(10, 9);
  DeleteConnectPointAtCell(10, 9);
  EXPECT_EQ(Messages(), (std::vector<int>{114}));
  EXPECT_EQ(Cell(10, 9), before);
}

TEST_F(TerminalLinks, TwoDrawnLinesEndingAtADeletedTerminalBecomeOne) {
  Terminal(10, 9);
  WireLine({{5, 9}, {10, 9}});
  WireLine({{10, 9}, {15, 9}});
  standin::ui::AnswerNextBox(IDYES, "#365");
  DeleteConnectPointAtCell(10, 9);
  EXPECT_EQ(Cell(10, 9), (std::vector<uint32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(LinesOf(800000), 1);
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(TerminalLinks, ADeclinedQuestionKeepsTheTerminal) {
  Terminal(10, 9);
  standin::ui::AnswerNextBox(IDNO, "#365");
  DeleteConnectPointAtCell(10, 9);
  EXPECT_EQ(Halo(10, 9), 1u << 16);
}

// A terminal with a first-side rail 5 (over three terminals) and a first-side jumper 1.
class LinkedTerminal : public TerminalLinks {
 protected:
  void SetUp() override {
    TerminalLinks::SetUp();
    Terminal(10, 9, kRail5 | kJumper1);
    Terminal(12, 9, kRail5);
    Terminal(14, 9, kRail5 | (5u << 14));  // its second-side rail 5 is another side: it stays
    Terminal(20, 9, kJumper1);
    LinkRecord(30005, {{10, 9}, {14, 9}});
    LinkRecord(28001, {{10, 9}, {20, 9}});
  }
};

TEST_F(LinkedTerminal, TickingEveryLinkAndTheTerminalDeletesThemAll) {
  standin::ui::AnswerNextDialog("TerminalAddDeleteBox", IDOK, {ClickOn(32101), ClickOn(32103), ClickOn(32105)});
  DeleteConnectPointAtCell(10, 9);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"TerminalAddDeleteBox"}));
  EXPECT_FALSE(Asked(365));
  EXPECT_EQ(LinesOf(30005), 0);
  EXPECT_EQ(LinesOf(28001), 0);
  EXPECT_EQ(Wire(12, 9), 0u);
  EXPECT_EQ(Wire(14, 9), 5u << 14);
  EXPECT_EQ(Wire(20, 9), 0u) << "the jumper's other end";
  EXPECT_EQ(Halo(10, 9), 0u) << "the terminal is deleted";
}

TEST_F(LinkedTerminal, CancellingTheBoxChangesNothing) {
  standin::ui::AnswerNextDialog("TerminalAddDeleteBox", IDCANCEL, {ClickOn(32101)});
  EXPECT_EQ(AskRemoveTerminalLinks(1, 10, 9, 0, 10, 9), 1);
  EXPECT_EQ(Wire(10, 9), kRail5 | kJumper1);
  EXPECT_EQ(LinesOf(28001), 1);
  EXPECT_EQ(LinesOf(30005), 1);
}

TEST_F(LinkedTerminal, TheBoxOffersOkAndTheTerminalOnlyAsTheLinksAreTicked) {
  std::vector<int> seen;
  auto look = [&](HWND d) {
    seen.push_back(IsWindowEnabled(GetDlgItem(d, IDOK)) ? 1 : 0);
    seen.push_back(IsWindowVisible(GetDlgItem(d, 32105)) ? 1 : 0);
    seen.push_back(IsWindowEnabled(GetDlgItem(d, 32105)) ? 1 : 0);
  };
  standin::ui::AnswerNextDialog("TerminalAddDeleteBox", IDCANCEL,
                                {RunCode(look), ClickOn(32101), RunCode(look), ClickOn(32103), RunCode(look)});
  AskRemoveTerminalLinks(1, 10, 9, 0, 10, 9);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 1, 0, 1, 1, 1}));
  // Without the terminal-deletion option the terminal's switch is hidden.
  seen.clear();
  standin::ui::AnswerNextDialog("TerminalAddDeleteBox", IDCANCEL, {RunCode(look)});
  AskRemoveTerminalLinks(0, 10, 9, 0, 10, 9);
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 0}));
}

TEST_F(TerminalLinks, AJumperWithoutItsOtherEndIsStillDeleted) {
  Terminal(10, 9, kJumper1);
  LinkRecord(28001, {{10, 9}, {20, 9}});
  standin::ui::AnswerNextBox(IDYES, "#365");
  DeleteLinksOfTerminal(10, 9);
  EXPECT_EQ(Messages(), (std::vector<int>{118, 365}));
  EXPECT_EQ(Wire(10, 9), 0u);
  EXPECT_EQ(LinesOf(28001), 0);
}

TEST_F(LinkedTerminal, TheLinkDeleteCommandPicksTerminalsAndPolylines) {
  StartLinkDeleteCommand();
  standin::ui::AnswerNextDialog("TerminalAddDeleteBox", IDCANCEL);
  Click(10, 9);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"TerminalAddDeleteBox"}));
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  // One jumper on a terminal: the question.
  standin::ui::AnswerNextBox(IDYES, "#365");
  Click(20, 9);
  EXPECT_TRUE(Asked(365));
  EXPECT_EQ(Wire(20, 9), 0u);
  EXPECT_EQ(Wire(10, 9), kRail5) << "both ends of the jumper";
  EXPECT_EQ(LinesOf(28001), 0);
  // A point on the rail's polyline between terminals.
  standin::ui::AnswerNextBox(IDYES, "#365");
  Click(11, 9);
  EXPECT_EQ(LinesOf(30005), 0);
  EXPECT_EQ(Wire(12, 9), 0u);
  // A point on nothing beeps.
  const int beeps = Beeps();
  Click(30, 30);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
}

// Delete by pointing on a link's polyline between its terminals deletes that link (the rail from
// all three terminals, its line), and leaves the jumper of the same terminal.
TEST_F(LinkedTerminal, DeleteByPointingTakesTheLinkUnderThePoint) {
  Command(10103);
  standin::ui::AnswerNextBox(IDYES, "#365");
  Click(11, 9);
  EXPECT_TRUE(Asked(365));
  EXPECT_EQ(LinesOf(30005), 0);
  EXPECT_EQ(LinesOf(28001), 1);
  EXPECT_EQ(Wire(10, 9), kJumper1);
  EXPECT_EQ(Wire(12, 9), 0u);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the command goes on";
}

TEST_F(TerminalLinks, ReversingATwoCellTerminalMovesItsJumperChainToTheOtherSide) {
  // The two-cell terminal (10, 9)-(11, 9) and a chain of three jumpers: 1 on the first sides of it
  // and (20, 9), 2 on the second sides of (20, 9) and (22, 9), 3 on the first sides of (22, 9)
  // and (24, 9).
  Halo(10, 9) = Halo(11, 9) = (1u << 16) | (1u << 18);
  Leir(10, 9) = (2u << 3) | (1u << 29) | (1u << 30);
  Leir(11, 9) = (2u << 3) | (1u << 29);
  Wire(10, 9) = 1u << 7;
  Terminal(20, 9, (1u << 7) | (2u << 21));
  Terminal(22, 9, (2u << 21) | (3u << 7));
  Terminal(24, 9, 3u << 7);
  LinkRecord(28001, {{10, 9}, {20, 9}});
  LinkRecord(28002, {{20, 9}, {22, 9}}, settings.jumper_line_style_second_side);
  LinkRecord(28003, {{22, 9}, {24, 9}});
  TerminalEditState& e = TerminalEdit();
  e.column = 10, e.row = 9, e.partnerColumn = 11, e.partnerRow = 9, e.paired = 1, e.type = 2;
  e.reversedAtStart = 0, e.reversed = 1;
  MarkLinkChains(1);
  EXPECT_EQ(Wire(10, 9), 1u << 21);
  EXPECT_EQ(Wire(20, 9), (1u << 21) | (2u << 7));
  EXPECT_EQ(Wire(22, 9), (2u << 7) | (3u << 21));
  EXPECT_EQ(Wire(24, 9), 3u << 21);
  EXPECT_EQ(Halo(10, 9) & (1u << 19), 1u << 19);
  EXPECT_EQ(Halo(11, 9) & (1u << 19), 1u << 19);
  // Each polyline is written again once, with the style of the side it moved to.
  const struct {
    int graphic, colour;
  } expected[] = {{28001, 4}, {28002, 3}, {28003, 4}};
  for (const auto& x : expected) {
    int found = 0;
    for (const LinkLine& l : Lines())
      if (l.graphic == x.graphic) {
        ++found;
        EXPECT_EQ(l.style.LineColor, x.colour) << x.graphic;
        EXPECT_EQ(l.layer, 16);
      }
    EXPECT_EQ(found, 1) << x.graphic;
  }
}

}  // namespace
}  // namespace schemoratest
