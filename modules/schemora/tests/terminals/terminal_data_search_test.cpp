// The terminal data search: what the sheet scan finds, the direct commands' cells framed with their
// markers (the link markers carrying the link's graphic type) and their stop message when the
// sheet has nothing of the kind; the search dialogs by strip and by type with their found marks
// and questions; the count of a type page by page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/pages/page_manager.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page_store.h"
#include "terminal_fixture.h"
#include "terminals/terminal_data_search.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Fixture for the search tests: entry 0 is in use with order number 1, and the marker list starts
// empty, so every marker a test reads comes from the command it ran.
class TerminalDataSearch : public TerminalFixture {
 protected:
  // The base SetUp goes first because it zeroes the strip order table; an entry put in use before
  // it would be lost.
  void SetUp() override {
    TerminalFixture::SetUp();
    UseEntry(0, 1);
    ClearHighlightMarkers(1);
  }
  // One highlight marker as the tests compare it. Kind 5 is a framed cell with its column and row;
  // kind 6 is a link marker, whose column field holds a graphic type such as 28003 instead of a
  // grid column.
  struct Mark {
    int kind, column, row;
  };
  std::vector<Mark> CellMarks() {
    std::vector<Mark> out;
    for (const Mark& m : Marks())
      if (m.kind == 5) out.push_back(m);
    return out;
  }
  // Reads the marker list in its stored order. The count is taken once before the loop, and the
  // two null arguments are values the tests do not look at.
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

// Bits 7 and up of the wire word hold the first-side jumper number, bits 21 and up the second-side
// one. The third terminal carries 5 and 6, and its marker is expected as 28000 + 5 = 28005, so the
// first side wins.
TEST_F(TerminalDataSearch, SecondSideJumpersAreFoundWithTheirLineMarkers) {
  Terminal(10, 9, 3u << 21);           // jumper 3 at the second side
  Terminal(11, 9, 3u << 21);
  Terminal(12, 9, (5u << 7) | (6u << 21));  // both sides: the first side's jumper
  Terminal(13, 9);
  TerminalDataSearchCommand(22104);
  std::vector<Mark> cells, links;
  // Markers that are neither 5 nor 6 also land in cells, which is why the framed ones are counted
  // by kind again below.
  for (const Mark& m : Marks()) (m.kind == 5 ? cells : m.kind == 6 ? links : cells).push_back(m);
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].column, 28003);
  EXPECT_EQ(links[1].column, 28003);
  EXPECT_EQ(links[2].column, 28005);
  int framed = 0;
  for (const Mark& m : cells) framed += m.kind == 5;
  EXPECT_EQ(framed, 3) << "the unlinked terminal is left out";
}

// The plain terminal has no number flag, rail or jumper. The junction has bit 0 set but type 0, so
// a search that looked at the bit without checking the type would wrongly find it.
TEST_F(TerminalDataSearch, NothingOfTheKindShowsItsStopMessage) {
  Terminal(10, 9);
  Halo(20, 9) = 1u << 16;  // a junction point: no terminal
  Leir(20, 9) = 1u;
  const struct {
    int command, message;
  } cases[] = {{22103, 809}, {22104, 811}, {22105, 812}, {26014, 810}};
  for (const auto& c : cases) {
    // The recorded calls are dropped for each command, so the size check of 1 counts this
    // command's question alone.
    hubrix_double::Reset();
    TerminalDataSearchCommand(c.command);
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(asked.size(), 1u) << c.command;
    EXPECT_EQ(asked[0].numbers[2], c.message);
    EXPECT_EQ(asked[0].numbers[3], 16) << "stop icon";
    EXPECT_TRUE(Marks().empty());
  }
}

// Block value 4 in bits 18 to 23 is strip 5, hence stripFound[5]. Both terminals have type 2, yet
// typeFound[2] is 1, so it tells that the type was found and not how often. Only the first cell
// has bit 0 set; bit 1 on the second does not count as fixed.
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
  // The strip is passed here as the zero-based block value 4, not as strip number 5. The type
  // search asks for entry 1 while the cell belongs to entry 0, so it does not match.
  EXPECT_EQ(TerminalCellMatches(kSearchStrip, 0, 4, 10, 9), 1);
  EXPECT_EQ(TerminalCellMatches(kSearchType, 1, 0, 10, 9), 0);
}

using standin::ui::AnswerNextBox;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Text of a zero-based list row. LB_GETTEXT takes no buffer size, so a row must fit in 127
// characters and its terminator.
std::string LineOf(HWND dialog, int line) {
  char text[128] = {};
  SendDlgItemMessageA(dialog, 10207, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
  return text;
}

TEST_F(TerminalDataSearch, TheStripDialogMarksTheStripsOnTheSheetAndFindsTheChosenOne) {
  Terminal(10, 9);
  Leir(10, 9) |= 4u << 18;  // strip 5
  Terminal(12, 9);          // strip 1
  Leir(12, 9) |= 0u;
  Halo(12, 9) = 1u << 16;
  std::string marked, plain;
  // Starts as true, the opposite of what is expected, so the test also fails if the scripted step
  // never runs.
  bool enabledOnUnmarked = true;
  // The script is queued before the command because the dialog is modal, and its steps run in
  // order. Rows are zero-based: row 4 is strip 5, which has a terminal, and row 2 is strip 3,
  // which has none.
  AnswerNextDialog("SorkapLecKeresesBox", 0,
                   {RunCode([&](HWND d) {
                      marked = LineOf(d, 4);
                      plain = LineOf(d, 2);
                    }),
                    PickRow(10207, 2), RunCode([&](HWND d) { enabledOnUnmarked = IsWindowEnabled(GetDlgItem(d, 29011)); }),
                    PickRow(10207, 4), ClickOn(22101)});
  TerminalDataSearchCommand(22101);
  EXPECT_NE(marked.find("\t-> Van......"), std::string::npos) << marked;
  EXPECT_EQ(plain.find("Van"), std::string::npos) << plain;
  EXPECT_FALSE(enabledOnUnmarked) << "29011 only for a strip found on the sheet";
  const std::vector<Mark> m = CellMarks();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].column, 10) << "only the terminal of strip 5";
}

// Row 1 is entry 1, which has no terminal on the sheet. The first press asks and No keeps the
// dialog open; the second press asks again and Yes closes it with nothing framed. The two box
// answers are used in the order they were queued.
TEST_F(TerminalDataSearch, ATypeNotOnTheSheetIsAskedAboutAndYesEndsWithoutAResult) {
  UseEntry(1, 2);
  Terminal(10, 9);  // entry 0 only
  AnswerNextDialog("SorkapTipusKeresesBox", 0, {PickRow(1652, 1), ClickOn(22102), ClickOn(22102)});
  AnswerNextBox(IDNO);
  AnswerNextBox(IDYES);
  TerminalDataSearchCommand(22102);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 2u) << "No kept the dialog open for the second press";
  EXPECT_EQ(asked[0].numbers[2], 808);
  EXPECT_TRUE(Marks().empty());

  // The type on the sheet: its button ends the dialog and its cells are framed.
  AnswerNextDialog("SorkapTipusKeresesBox", 0, {PickRow(1652, 0), ClickOn(22102)});
  TerminalDataSearchCommand(22102);
  EXPECT_EQ(CellMarks().size(), 1u);
}

TEST_F(TerminalDataSearch, TypeCountsPerPageSaturateAndAPageWithoutThemCannotBeChosen) {
  // The page count is shared by the whole program, so it is kept here and put back at the end of
  // the test.
  const int kept = common::Pages().pageCount;
  common::Pages().pageCount = 3;
  // Page 1: 300 terminals of entry 0; page 2: none; page 3: two.
  const int perPage[3] = {300, 0, 2};
  for (int page = 1; page <= 3; ++page) {
    // 4000 cells are 80 columns by 50 rows, with i mapped to column i % 80 and row i / 80.
    // Clearing them keeps one page's terminals out of the next; the 300 of page 1 then fill rows 0
    // to 2 and row 3 up to column 59.
    for (int i = 0; i < 4000; ++i) Halo(i % 80, i / 80) = Leir(i % 80, i / 80) = Wire(i % 80, i / 80) = 0;
    for (int i = 0; i < perPage[page - 1]; ++i) Terminal(i % 80, i / 80);
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(page), sheet::kStoreDone);
  }
  // The loop leaves page 3 in the planes. Going back to page 1 makes the later switch to page 3 a
  // real change.
  plan.current_page = 1;
  sheet::LoadLogicalPage(1);
  // One byte per page, at index page - 1. A plain byte count of 300 would wrap to 44, so the count
  // stops at 253, which the text shows as more than 252.
  uint8_t counts[512] = {};
  CountTypeOnPages(0, counts, nullptr);
  EXPECT_EQ(counts[0], 253);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[2], 2);
  char text[16];
  TypePageCountText(counts[0], text, sizeof text);
  EXPECT_STREQ(text, "(>252)");
  TypePageCountText(2, text, sizeof text);
  EXPECT_STREQ(text, "(2)");

  SheetScan().chosenType = 0;
  // Both flags start opposite to the expected values, so a step that did not run shows up as a
  // failure.
  bool okOnEmpty = true, okOnTwo = false;
  // Row 1 is page 2 with a count of 0 and row 2 is page 3 with a count of 2. The OK that ends the
  // dialog therefore applies to page 3.
  AnswerNextDialog("TerminalTypeInPages", IDOK,
                   {PickRow(1652, 1), RunCode([&](HWND d) { okOnEmpty = IsWindowEnabled(GetDlgItem(d, IDOK)); }),
                    PickRow(1652, 2), RunCode([&](HWND d) { okOnTwo = IsWindowEnabled(GetDlgItem(d, IDOK)); })});
  EXPECT_EQ(ShowTerminalTypeInPages(MainWindow()), 1);
  EXPECT_FALSE(okOnEmpty);
  EXPECT_TRUE(okOnTwo);
  EXPECT_EQ(plan.current_page, 3) << "switched to the chosen page";
  EXPECT_EQ(CellMarks().size(), 2u) << "its two terminals of the type framed";
  common::Pages().pageCount = kept;
}

}  // namespace
}  // namespace schemoratest
