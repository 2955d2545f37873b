// The potential commands on the host's command chain: the place pick (its cursor and the target
// it notes over a page connection, the cells it refuses, the sign dialog it opens and how the
// dialog's end ends or restarts it), the delete with and without confirmations, the copies of
// signs in a block area and on an appended page, and the go-to of a chosen potential.
#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "grid/highlight_markers.h"
#include <testsupport/potential_fixture.h>
#include "potentials/potential_commands.h"
#include "potentials/potential_lists.h"
#include "potentials/sign_dialog_state.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;
namespace ui = standin::ui;

// Exercises the sign functions in two ways: called directly with a cell, or reached through moves
// and clicks queued for a started command. Tests write wires and signs into the cell planes and
// set the answer of a dialog or question before the click, since the click runs the script at
// once. Results are read back from the planes, the POT_POTENTIAL rows, the host's state and the
// logs. The search hit, the logs and the marker list are shared between tests, so the fixture
// resets them before a test and afterwards ends a command still running.
constexpr int kPotentialCommandsColumn = 30, kPotentialCommandsRow = 10;
// A cell with a sign has this bit (32) in its Kieg word and the ID of its POT_POTENTIAL row in its
// Term word; delete and copy change both together.
constexpr uint32_t kSign = 1u << 5;

class PotentialCommands : public PotentialFixture {
 protected:
  void SetUp() override {
    PotentialFixture::SetUp();
    LoadModuleResources();
    ui::SetStrict(true);
    ui::ClearFailures();
    ui::ClearQueue();
    ui::ClearEvents();
    SignEditor() = SignEditorState();
    ClearSearchHit();
    standin::ClearCallLog();
    ResetHighlightMarkerList();
  }
  void TearDown() override {
    for (const std::string& f : ui::Failures()) ADD_FAILURE() << f;
    ui::ClearFailures();
    // A cancelled sign dialog restarts the place command, so a test can finish with it running;
    // escapes are sent until none is left, before the base fixture is taken down.
    while (DrawcoreIsCommandRunning()) {
      DrawcoreQueueEscape();
      DrawcoreRunScript();
    }
    PotentialFixture::TearDown();
  }
  // Cells are 5 units apart and rows count downwards: column 30 gives x 150 and row 10 gives y (49
  // - 10) * 5 = 195, the point the go-to tests use.
  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }
  // One point at the cell: the grid input's Point item takes a click, the step the next.
  static void Click(int c, int r) {
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreRunScript();
  }
  // The value 2 is a wire to the right neighbour, so column 30 has wire on both sides through its
  // own flag and that of column 29. OR leaves other flags, such as a sign, in place.
  void HorizontalWire(int r = kPotentialCommandsRow) {
    for (int c = 20; c < 40; ++c) Kieg(c, r) |= 2;
  }
  static int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }
  // Counts over the whole message log; tests take the number after the command's start, so that
  // only the prompt of a restart makes it grow.
  static int Prompts(int id) {
    int n = 0;
    for (const auto& m : drawcore::MessageLog()) n += m.id == id;
    return n;
  }
  static int SignDialogs() {
    int n = 0;
    for (const ui::Event& e : ui::Events()) n += e.kind == ui::StepKind::Dialog && e.name == "PotencialSignSet";
    return n;
  }
  // Draws the wire as a line record only, without wire flags in the planes: for column 30 and row
  // 10 it runs from x 140 to 160 at y 195.
  void WireLineThrough(int c, int r) {
    DrawingDataAdress(1);
    LineStyleData style{0, 1, 0};
    const DrawPoint points[2] = {{X(c) - 10, Y(r)}, {X(c) + 10, Y(r)}};
    SetLine(&style, 2, points);
    SetWriteGrafikType(800000);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }
  // A page connection at the cell, turned by rotation, leading to field 2, the page, column 5, row 6.
  void PageConnection(int c, int r, uint32_t rotation, int page) {
    Halo(c, r) = 1u | (1u << 17) | rotation;
    Leir(c, r) = 253u << 1;
    // The target is packed into one word: field from bit 0, page from bit 7, column from bit 16,
    // row from bit 24. Page 3 adds 3 * 128 = 384.
    Wire(c, r) = 2u | (static_cast<uint32_t>(page) << 7) | (5u << 16) | (6u << 24);
  }
};

TEST_F(PotentialCommands, ThePlaceCursorNotesWhereAPageConnectionLeads) {
  PageConnection(kPotentialCommandsColumn, kPotentialCommandsRow, 786432, 3);
  const DrawPoint at{X(kPotentialCommandsColumn), Y(kPotentialCommandsRow)};
  EXPECT_STREQ(PlaceCursorForCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), "GoLeft");
  StartPlacePotencialSign();
  DrawcoreQueueMove(X(kPotentialCommandsColumn), Y(kPotentialCommandsRow));
  DrawcoreRunScript();
  EXPECT_EQ(SearchHit().field, 2);
  EXPECT_EQ(SearchHit().page, 3);
  EXPECT_DOUBLE_EQ(SearchHit().x, 25);
  EXPECT_DOUBLE_EQ(SearchHit().y, 215);
  EXPECT_TRUE(host->menu_state_bits & 262144);
  struct Case {
    uint32_t rotation;
    const char* cursor;
  };
  for (const Case& c : {Case{0, "GoDown"}, Case{262144, "GoRight"}, Case{524288, "GoUp"}}) {
    PageConnection(kPotentialCommandsColumn, kPotentialCommandsRow, c.rotation, 3);
    EXPECT_STREQ(PlaceCursorForCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), c.cursor);
  }
  PageConnection(kPotentialCommandsColumn, kPotentialCommandsRow, 786432, 0);
  EXPECT_STREQ(PlaceCursorForCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), "OkCursor") << "target page 0: no target";
  DrawcoreQueueMove(X(kPotentialCommandsColumn), Y(kPotentialCommandsRow) + 0.5);
  DrawcoreRunScript();
  EXPECT_EQ(SearchHit().field, -1);
  EXPECT_EQ(SearchHit().page, -1);
  EXPECT_FALSE(host->menu_state_bits & 262144);
}

// The cell is built up step by step and what earlier steps left remains, so the later checks also
// show which condition wins. CheckSignPlaceCell gives 0 to accept, 1 to refuse and 2 for a blocked
// cell.
TEST_F(PotentialCommands, ThePlaceCursorAndTheClickAgreeOnDrawnWireLines) {
  const DrawPoint at{X(kPotentialCommandsColumn), Y(kPotentialCommandsRow)};
  EXPECT_STREQ(PlaceCursorForCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), "BadCursor") << "nothing at the cell";
  EXPECT_EQ(CheckSignPlaceCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), 1);
  WireLineThrough(kPotentialCommandsColumn, kPotentialCommandsRow);  // graphic type 800000, the first wire type
  EXPECT_STREQ(PlaceCursorForCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), "OkCursor");
  EXPECT_EQ(CheckSignPlaceCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), 0);
  HorizontalWire();
  // With 2 in columns 29 and 30, the 1 here is a wire down and the 1 in the row above reaches down
  // to this cell, so four wires meet. The drawn line no longer helps.
  Kieg(kPotentialCommandsColumn, kPotentialCommandsRow) |= 1;
  Kieg(kPotentialCommandsColumn, kPotentialCommandsRow - 1) |= 1;
  EXPECT_STREQ(PlaceCursorForCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), "BadCursor") << "a crossing";
  EXPECT_EQ(CheckSignPlaceCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), 1);
  // The crossing is still there, yet the result changes from 1 to 2: the block outranks it.
  Halo(kPotentialCommandsColumn, kPotentialCommandsRow) |= 65536;
  EXPECT_EQ(CheckSignPlaceCell(kPotentialCommandsColumn, kPotentialCommandsRow, at), 2) << "a blocked cell: message 370";
}

TEST_F(PotentialCommands, APlaceClickOnAWireOpensTheSignDialogWhoseEndEndsOrRestartsTheCommand) {
  HorizontalWire();
  ui::AnswerNextDialog("PotencialSignSet", IDCANCEL);
  StartPlacePotencialSign();
  const int prompts = Prompts(361);
  Click(kPotentialCommandsColumn, kPotentialCommandsRow);
  EXPECT_EQ(SignDialogs(), 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "any other result starts the command again";
  EXPECT_GT(Prompts(361), prompts) << "with its prompt";
  ui::AnswerNextDialog("PotencialSignSet", 7);
  Click(kPotentialCommandsColumn, kPotentialCommandsRow);
  EXPECT_EQ(SignDialogs(), 2);
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "7 ends the command";
  EXPECT_EQ(Count("POT_POTENTIAL"), 0) << "neither dialog confirmed a sign";
}

TEST_F(PotentialCommands, ACrossingOrADiagonalWireBeepsAndRestarts) {
  HorizontalWire();
  Kieg(kPotentialCommandsColumn, kPotentialCommandsRow) |= 1;
  Kieg(kPotentialCommandsColumn, kPotentialCommandsRow - 1) |= 1;
  Kieg(10, 30) |= 4;  // a diagonal wire down to the right
  StartPlacePotencialSign();
  const int prompts = Prompts(361);
  Click(kPotentialCommandsColumn, kPotentialCommandsRow);
  // The second beep depends on the restart after the first refusal; a command that had ended would
  // not take this click.
  Click(10, 30);
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(SignDialogs(), 0);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_GT(Prompts(361), prompts);
}

// Goes through the answers on one sign: 7 keeps it and returns 0, 2 keeps it and returns 1, and
// with confirmations off it is deleted unasked. The refused deletes must leave the row in place
// for the last step.
TEST_F(PotentialCommands, DeletingASignAsksWhenConfirmationsAreOn) {
  HorizontalWire();
  const int id = AddPotencial("N7");
  Sign(kPotentialCommandsColumn, kPotentialCommandsRow, id);
  system.confirm_questions = 1;
  hubrix_double::SetResult("StrovanBoxQuestion", 7);
  EXPECT_EQ(DeleteCellPotencialSign(kPotentialCommandsColumn, kPotentialCommandsRow, 0), 0);
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);
  EXPECT_TRUE(Kieg(kPotentialCommandsColumn, kPotentialCommandsRow) & kSign);
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  EXPECT_EQ(DeleteCellPotencialSign(kPotentialCommandsColumn, kPotentialCommandsRow, 0), 1) << "2 ends the command";
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);
  const int questions = hubrix_double::CountOf("StrovanBoxQuestion");
  system.confirm_questions = 0;
  host->logical_page_state = -1;
  EXPECT_EQ(DeleteCellPotencialSign(kPotentialCommandsColumn, kPotentialCommandsRow, 0), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), questions) << "no question";
  EXPECT_EQ(Count("POT_POTENTIAL"), 0);
  EXPECT_FALSE(Kieg(kPotentialCommandsColumn, kPotentialCommandsRow) & kSign);
  EXPECT_EQ(Term(kPotentialCommandsColumn, kPotentialCommandsRow), 0u);
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(PotentialCommands, TheDeletePickEndsOnAnswer2) {
  HorizontalWire();
  Sign(kPotentialCommandsColumn, kPotentialCommandsRow, AddPotencial("N7"));
  system.confirm_questions = 1;
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  StartDeletePotencialSign();
  Click(kPotentialCommandsColumn, kPotentialCommandsRow);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(Count("POT_POTENTIAL"), 1);
}

TEST_F(PotentialCommands, ABlockAreaKeepsSignsOnWiresAsRenamedCopies) {
  struct Case {
    int column;
    // Wire flags of the left neighbour, the cell and the cell above. A wire is stored in the cell
    // it starts from, so the left and upper wires of a cell are found only in its neighbours.
    uint32_t left, own, above;
    bool line, kept;
    const char* why;
  };
  const Case cases[] = {
      {30, 2, 2, 0, false, true, "a straight horizontal wire"},
      {30, 2, 3, 1, false, false, "wires from four sides"},
      {30, 0, 1, 0, false, true, "a wire down from the cell"},
      {30, 0, 0, 1, false, true, "a wire from above"},
      {30, 0, 0, 0, false, false, "no wire at all"},
      {30, 0, 0, 0, true, true, "no wire flags but a drawn wire line at the point"},
      {79, 2, 0, 0, false, false, "column 79 is judged without its left neighbour"},
  };
  for (const Case& c : cases) {
    // Each case starts without the flags, lines and rows of the one before; the count of 1 for a
    // dropped sign relies on the emptied table.
    for (uint32_t& w : planes[3]) w = 0;
    for (uint32_t& w : planes[4]) w = 0;
    DrawingDataAdress(1);
    grafik_layers_clear();
    Exec("DELETE FROM POT_POTENTIAL");
    const int id = AddPotencial("L1", 5);
    if (c.line) WireLineThrough(c.column, kPotentialCommandsRow);
    Kieg(c.column - 1, kPotentialCommandsRow) = c.left;
    Kieg(c.column, kPotentialCommandsRow) = c.own | kSign;
    Kieg(c.column, kPotentialCommandsRow - 1) = c.above;
    Term(c.column, kPotentialCommandsRow) = static_cast<uint32_t>(id);
    // For column 30 the area is columns 25 to 30 and rows 15 to 5, so the sign lies on its right
    // edge, which has to count as inside.
    CopyBlockAreaPotencials(c.column - 5, kPotentialCommandsRow + 5, c.column, kPotentialCommandsRow - 5);
    EXPECT_EQ((Kieg(c.column, kPotentialCommandsRow) & kSign) != 0, c.kept) << c.why;
    if (c.kept) {
      const int copy = static_cast<int>(Term(c.column, kPotentialCommandsRow));
      EXPECT_NE(copy, id) << c.why;
      EXPECT_EQ(Text("SELECT NAME || ' ' || POT_EQUAL_ID FROM POT_POTENTIAL WHERE ID=" + std::to_string(copy)), "C-?? 5")
          << c.why;
    } else {
      // A dropped sign loses its id as well as its bit, and no row is written: the one row left is
      // the source.
      EXPECT_EQ(Term(c.column, kPotentialCommandsRow), 0u) << c.why;
      EXPECT_EQ(Count("POT_POTENTIAL"), 1) << c.why;
    }
  }
}

TEST_F(PotentialCommands, AnAppendedPageCopiesItsSignsKeepingTheirNames) {
  const int id = AddPotencial("L1");
  Sign(10, 10, id);
  // A sign with id 0 names no row, so there is nothing to copy and its bit is taken away.
  Sign(11, 10, 0);
  Sign(12, 10, 999);  // no such row: the copy fails
  host->logical_page_state = -1;
  CopyPagePotencials(nullptr, 4);
  const int copy = static_cast<int>(Term(10, 10));
  EXPECT_NE(copy, id);
  EXPECT_EQ(Text("SELECT NAME || ' ' || POS_PAGE FROM POT_POTENTIAL WHERE ID=" + std::to_string(copy)), "L1 4");
  EXPECT_FALSE(Kieg(11, 10) & kSign);
  EXPECT_FALSE(Kieg(12, 10) & kSign);
  EXPECT_EQ(Term(12, 10), 0u);
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(PotentialCommands, GoingToAChosenPotentialFramesItsCellOnlyForAValidHit) {
  // Each hit breaks one limit, with field 0, field 256 or page 0, while the point itself is a good
  // one.
  for (PotencialSearchHit hit : {PotencialSearchHit{0, 12, 150, 195}, PotencialSearchHit{256, 12, 150, 195},
                                 PotencialSearchHit{3, 0, 150, 195}}) {
    SearchHit() = hit;
    host->host_flags = 0;
    GoToChosenPotencial();
    EXPECT_EQ(host->host_flags, 0);
    EXPECT_EQ(CountHighlightMarkers(), 0);
  }
  SearchHit() = PotencialSearchHit{3, 12, 150, 195};
  GoToChosenPotencial();
  // Only these three bits are compared: 0x1000 has to be set and the other two clear, whatever
  // else the host has set.
  EXPECT_EQ(host->host_flags & (0x200 | 0x400 | 0x1000), 0x1000);
  // The frame around the cell, and the marker of kind 11 at it.
  ASSERT_GE(CountHighlightMarkers(), 1);
  bool found = false;
  int kind = 0, page = 0, column = 0, row = 0;
  // Each call overwrites the values, so a match is kept in found; otherwise the last marker alone
  // would decide.
  while (NextHighlightMarker(&kind, &page, &column, &row, nullptr) == 1)
    found = found || (kind == 11 && column == kPotentialCommandsColumn && row == kPotentialCommandsRow);
  EXPECT_TRUE(found);
}

TEST_F(PotentialCommands, AHitOnAnotherPageOfTheFieldMakesThatPageCurrentFirst) {
  SearchHit() = PotencialSearchHit{3, 13, 150, 195};
  host->host_flags = 0;
  GoToChosenPotencial();
  EXPECT_EQ(plan.current_page, 13);
  EXPECT_EQ(plan.change_marker, 1);
  EXPECT_EQ(host->host_flags & (0x200 | 0x400 | 0x1000), 0x1000);
  EXPECT_GE(CountHighlightMarkers(), 1);
  // Another field whose store cannot be opened: the current field and page stay, nothing is framed.
  SearchHit() = PotencialSearchHit{4, 13, 150, 195};
  ResetHighlightMarkerList();
  const int field = settings.current_field;
  GoToChosenPotencial();
  EXPECT_EQ(plan.current_page, 13);
  EXPECT_EQ(settings.current_field, field);
  EXPECT_EQ(CountHighlightMarkers(), 0);
  // host_flags is not zeroed between the two go-tos, so 0x1000 from the first one is left out of
  // this mask.
  EXPECT_EQ(host->host_flags & (0x200 | 0x400), 0);
  EXPECT_EQ(drawcore::CurrentMessageLine().find("not built yet"), std::string::npos);
}

}  // namespace
