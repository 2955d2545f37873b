// The terminal data search's direct commands: what the sheet scan finds, the cells framed with
// their markers (the link markers carrying the link's graphic type), and the stop message when
// the sheet has nothing of the kind.
#include <vector>

#include <gtest/gtest.h>

#include "grid/highlight_markers.h"
#include "terminal_fixture.h"
#include "terminals/terminal_data_search.h"

namespace schemoratest {
namespace {

using namespace schemora;

class TerminalDataSearch : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    UseEntry(0, 1);
    ClearHighlightMarkers(1);
  }
  struct Mark {
    int kind, column, row;
  };
  std::vector<Mark> Marks() {
    std::vector<Mark> out;
    const int n = CountHighlightMarkers();
    for (int i = 0; i < n; ++i) {
      Mark m{};
      NextHighlightMarker(&m.kind, nullptr, &m.column, &m.row, nullptr);
      out.push_back(m);
    }
    return out;
  }
};

TEST_F(TerminalDataSearch, SecondSideJumpersAreFoundWithTheirLineMarkers) {
  Terminal(10, 9, 3u << 21);           // jumper 3 at the second side
  Terminal(11, 9, 3u << 21);
  Terminal(12, 9, (5u << 7) | (6u << 21));  // both sides: the first side's jumper
  Terminal(13, 9);
  TerminalDataSearchCommand(22104);
  std::vector<Mark> cells, links;
  for (const Mark& m : Marks()) (m.kind == 5 ? cells : m.kind == 6 ? links : cells).push_back(m);
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].column, 28003);
  EXPECT_EQ(links[1].column, 28003);
  EXPECT_EQ(links[2].column, 28005);
  int framed = 0;
  for (const Mark& m : cells) framed += m.kind == 5;
  EXPECT_EQ(framed, 3) << "the unlinked terminal is left out";
}

TEST_F(TerminalDataSearch, NothingOfTheKindShowsItsStopMessage) {
  Terminal(10, 9);
  Halo(20, 9) = 1u << 16;  // a junction point: no terminal
  Leir(20, 9) = 1u;
  const struct {
    int command, message;
  } cases[] = {{22103, 809}, {22104, 811}, {22105, 812}, {26014, 810}};
  for (const auto& c : cases) {
    hubrix_double::Reset();
    TerminalDataSearchCommand(c.command);
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(asked.size(), 1u) << c.command;
    EXPECT_EQ(asked[0].numbers[2], c.message);
    EXPECT_EQ(asked[0].numbers[3], 16) << "stop icon";
    EXPECT_TRUE(Marks().empty());
  }
}

TEST_F(TerminalDataSearch, NumberedTerminalsAndTheScan) {
  Terminal(10, 9);
  Leir(10, 9) |= 1u | (1u << 8) | (4u << 18);
  Terminal(11, 9);
  Leir(11, 9) |= 2u;
  TerminalDataSearchCommand(22103);
  std::vector<Mark> m = Marks();
  int framesOrCells = 0;
  for (const Mark& k : m) framesOrCells += k.kind == 5 && k.column == 10 && k.row == 9;
  EXPECT_EQ(framesOrCells, 1);
  EXPECT_EQ(SheetScan().stripFound[5], 1);
  EXPECT_EQ(SheetScan().fixed, 1);
  EXPECT_EQ(SheetScan().typeFound[2], 1);
  EXPECT_EQ(TerminalCellMatches(kSearchStrip, 0, 4, 10, 9), 1);
  EXPECT_EQ(TerminalCellMatches(kSearchType, 1, 0, 10, 9), 0);
}

}  // namespace
}  // namespace schemoratest
