// Editing on the sheet by pointing: the cursor over what can be followed or edited, the jump to
// a connection target (same field, other field, a field that cannot be opened, no command
// running) and the dispatch of a click to the cell's editor.
#include <string.h>

#include "buswires/bus_wire_connect.h"
#include "blocks/block_state.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "pageconnect/element_tool_jump.h"
#include "frame/module_frame.h"
#include "../pageconnect/page_connect_fixture.h"
#include "pointing/modify_by_pointing.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Puts links into the cells, moves or clicks the scripted pointer and checks the cursor, the noted
// jump target and the command that is left running. The jump target and the running command are
// shared state, so SetUp clears what an earlier test may have left in them.
class Pointing : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    // Without this the feedback notes the target but leaves the cursor alone, and the cursor
    // checks would fail.
    Frame().animateCursor = 1;
    ElementToolJumpCell() = ElementToolJumpCellState();
    PageConnect().runningCommand = 0;
  }
  // A linked element: field, page, column, row in the cell.
  void Linked(int c, int r, int rotation, int field, int page, int tc, int tr) {
    Element(c, r, rotation);
    // The field takes the low 7 bits, the page starts at bit 7, the column at bit 16 and the row
    // at bit 24. Field 1, page 5, column 7, row 9 give 0x09070281.
    Wire(c, r) = (static_cast<uint32_t>(field) & 0x7F) | (static_cast<uint32_t>(page) << 7) |
                 (static_cast<uint32_t>(tc) << 16) | (static_cast<uint32_t>(tr) << 24);
  }
  const char* CursorAt(int c, int r, CellLinkTarget* t = nullptr) {
    CellLinkTarget scratch;
    // The function always writes a target, so a test that only looks at the cursor gets a scratch
    // one.
    return PointingCursorForCell(c, r, DrawPoint{X(c), Y(r)}, t ? t : &scratch);
  }
  void Move(int c, int r) {
    // Queuing only notes the move; the pointer feedback runs when the script does.
    DrawcoreQueueMove(X(c), Y(r));
    DrawcoreRunScript();
  }
};

TEST_F(Pointing, TheCursorShowsWhatCanBeFollowedAndWhatCanBeEdited) {
  const char* const kArrows[4] = {"GoDown", "GoRight", "GoUp", "GoLeft"};
  for (int rotation = 0; rotation < 4; ++rotation) {
    Linked(20, 20, rotation, 1, 5, 7, 9);
    CellLinkTarget t;
    EXPECT_STREQ(CursorAt(20, 20, &t), kArrows[rotation]) << rotation;
    EXPECT_TRUE(t.has);
    EXPECT_EQ(t.page, 5);
  }
  struct Case { uint32_t wire, kieg, halo; const char* why; };
  // Each of these elements can be edited but not followed, so the cursor is the plain one and no
  // target is given. The first two lack a column or a page, the other two are barred by a bit in
  // another plane.
  const Case kNotFollowed[] = {
      {1u | (5u << 7) | (0u << 16) | (9u << 24), 0, 0, "column 0"},
      {1u | (0u << 7) | (7u << 16) | (9u << 24), 0, 0, "page 0"},
      {2u, 1u << 29, 0, "a field connection"},
      {1u | (5u << 7) | (7u << 16), 0, 1u << 16, "LOG_Halo bit 16"},
  };
  for (const Case& k : kNotFollowed) {
    Element(20, 20, 1);
    Wire(20, 20) = k.wire;
    Kieg(20, 20) = k.kieg;
    // Joined to the word and not assigned, so that the bits Element has set stay.
    Halo(20, 20) |= k.halo;
    CellLinkTarget t;
    EXPECT_STREQ(CursorAt(20, 20, &t), "OkCursor") << k.why;
    EXPECT_FALSE(t.has) << k.why;
  }

  // A bus-wire cross reference leads within the current field, whatever the word's low bits say.
  Kieg(40, 10) = 2u | 16u | (1u << 8);
  // The field in the low bits is 9, yet the target must be field 1, the open one. The bus-wire
  // cell itself leads left to page 4, and the cell to its right, though not marked as bus wire
  // here, leads right to page 6.
  Wire(40, 10) = 9u | (4u << 7) | (3u << 16) | (2u << 24);
  Wire(41, 10) = 9u | (6u << 7) | (3u << 16) | (2u << 24);
  CellLinkTarget t;
  EXPECT_STREQ(CursorAt(40, 10, &t), "GoLeft");
  EXPECT_EQ(t.field, 1);
  EXPECT_EQ(t.page, 4);
  EXPECT_STREQ(CursorAt(41, 10, &t), "GoRight");
  EXPECT_EQ(t.page, 6);
  Kieg(42, 10) = 2u | 16u | (1u << 8);
  // Page 0 gives nothing to follow, but the word is not zero, so the cell can still be edited.
  // With the word at zero, two lines below, even that is gone.
  Wire(42, 10) = 9u | (3u << 16);
  EXPECT_STREQ(CursorAt(42, 10), "OkCursor") << "a bus-wire reference to page 0";
  Wire(42, 10) = 0;
  EXPECT_STREQ(CursorAt(42, 10), "BadCursor") << "a bus-wire cell without any reference is none of the table's";

  Halo(10, 10) = 1;
  Leir(10, 10) = 508;
  EXPECT_STREQ(CursorAt(10, 10), "OkCursor") << "a place mark";
  Halo(11, 10) = 1u << 16;
  EXPECT_STREQ(CursorAt(11, 10), "OkCursor") << "a connection point";
  EXPECT_STREQ(CursorAt(60, 40), "BadCursor") << "nothing there";

  // Every drawn wire line can be edited, the base wire's too (800000); 800128 is none.
  LineStyleData style{0, 7, 0};
  // The line runs from column 60 to 62 and is tried at 61, so it has to be hit along its length
  // and not at an end.
  const DrawPoint line[2] = {{X(60), Y(30)}, {X(62), Y(30)}};
  // The first two types are the lowest and the highest accepted; 800128 is the first beyond them.
  for (int type : {800000, 800127, 800128}) {
    // Clears the line of the type before, which lies on the same spot and would otherwise answer
    // for this one.
    grafik_layers_clear();
    SetWriteGrafikType(type);
    SetLine(&style, 2, line);
    record_write(DC_REC_LINE);
    SetWriteGrafikType(0);
    EXPECT_STREQ(CursorAt(61, 30), type == 800128 ? "BadCursor" : "OkCursor") << type;
  }
}

TEST_F(Pointing, TheFeedbackSetsTheCursorAndTheJumpTargetWhileThePointerMoves) {
  Linked(20, 20, 1, 1, 5, 7, 9);
  Command(10101);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_TRUE(DrawcoreToolbarPressed(13030));
  Move(20, 20);
  EXPECT_EQ(DrawcorePointInputCursor(), PointingCursor("GoRight"));
  // Guards the check above: if both names gave the same handle, the right cursor could not be told
  // from the wrong one.
  EXPECT_NE(PointingCursor("GoRight"), PointingCursor("OkCursor"));
  // A reference, so the checks after each later move see the new target without fetching it again.
  const JumpTargetState& j = PageConnect().jump;
  EXPECT_EQ(j.field, 1);
  EXPECT_EQ(j.page, 5);
  EXPECT_DOUBLE_EQ(j.x, X(7));
  EXPECT_DOUBLE_EQ(j.y, Y(9));
  // The input option and the menu bit go together with the target: 200 and set while there is one
  // to jump to, 0 and cleared once the pointer has left it.
  EXPECT_EQ(host->drawing_settings->pointInputOption, 200);
  EXPECT_TRUE(host->menu_state_bits & 0x40000);

  Move(60, 40);
  EXPECT_EQ(DrawcorePointInputCursor(), PointingCursor("BadCursor"));
  // Field -1 means that there is no target; the old one must not stay, or a right click on empty
  // ground would still follow it.
  EXPECT_EQ(j.field, -1);
  EXPECT_EQ(host->drawing_settings->pointInputOption, 0);
  EXPECT_FALSE(host->menu_state_bits & 0x40000);

  Frame().animateCursor = 0;
  Move(20, 20);
  EXPECT_EQ(DrawcorePointInputCursor(), PointingCursor("BadCursor")) << "not animated: the cursor stays";
  EXPECT_EQ(j.page, 5) << "the target is noted all the same";
}

TEST_F(Pointing, FollowingWithoutAValidTargetBeepsAndTheCommandGoesOn) {
  Linked(20, 20, 0, 1, 5, 0, 9);  // column 0: no target
  Command(16007);
  Move(20, 20);
  const int beeps = Beeps();
  // The right click is what follows the noted target.
  DrawcoreQueueRightClick();
  DrawcoreRunScript();
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "16007 starts again";
  EXPECT_EQ(PageConnect().runningCommand, 16007);
  EXPECT_EQ(plan.current_page, 3);
}

TEST_F(Pointing, AJumpWithNoCommandRunningPutsTheMouseOnTheTargetCell) {
  PageConnectState& p = PageConnect();
  p.runningCommand = 0;
  p.jump.field = 1;
  p.jump.page = 3;  // the current page: nothing to load
  // The target is kept as a point on the sheet and not as a cell, so the cell (7, 9) is turned
  // into one.
  PageGridCellToPoint(7, 9, &p.jump.x, &p.jump.y);
  GoToPageConnectTarget();
  EXPECT_EQ(ElementToolJumpCell().set, 1);
  EXPECT_EQ(ElementToolJumpCell().column, 7);
  EXPECT_EQ(ElementToolJumpCell().row, 9);
  EXPECT_DOUBLE_EQ(host->drawing_settings->currentPoint.x, X(7));
  POINT want{0, 0}, at{0, 0};
  // The wanted place goes from sheet to window and then to screen coordinates, since GetCursorPos
  // answers in the last.
  PointFromUserToSreen(X(7), Y(9), &want);
  ClientToScreen(mainWindow, &want);
  GetCursorPos(&at);
  EXPECT_EQ(at.x, want.x);
  EXPECT_EQ(at.y, want.y);
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "nothing restarted";
}

TEST_F(Pointing, AJumpIntoAnotherFieldStaysThereAndAFieldThatCannotOpenLeavesThePreviousOne) {
  Linked(20, 20, 0, 7, 1, 30, 20);  // field 7 does not exist
  Command(10101);
  Move(20, 20);
  DrawcoreQueueRightClick();
  DrawcoreRunScript();
  // The other field is tried before it is known that it cannot open, so the previous one has to be
  // opened again along with its page and point.
  EXPECT_EQ(settings.current_field, 1) << "the previous field is open again";
  EXPECT_TRUE(common::Stores().fieldOpen);
  EXPECT_DOUBLE_EQ(host->drawing_settings->currentPoint.x, X(20)) << "back on the picked point";
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the command goes on";

  MakeSecondField({Record(1, 30, 20, 9, "B")});
  // A marker in the table of the open field. If the jump did not load field 2's own table, "ZZ"
  // would still be there at the end.
  strcpy(common::PlanData().busWires.wire_names[3], "ZZ");
  Linked(20, 20, 0, 2, 1, 30, 20);
  // The selection means cells of field 1. Kept after the jump, it would point at cells of field 2
  // that were not selected; -1 and page 0 are the empty selection.
  Blocks().selection.page = 1;  // a block selection made in field 1
  Blocks().selection.firstColumn = 3;
  Move(20, 20);
  DrawcoreQueueRightClick();
  DrawcoreRunScript();
  EXPECT_EQ(settings.current_field, 2) << "the jump ends in the other field";
  EXPECT_EQ(Blocks().selection.firstColumn, -1) << "the block selection stays behind with its field";
  EXPECT_EQ(Blocks().selection.page, 0);
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_STRNE(common::PlanData().busWires.wire_names[3], "ZZ") << "field 2's bus-wire table loaded";
  EXPECT_DOUBLE_EQ(host->drawing_settings->currentPoint.x, X(30));
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  // Command 10101 runs under the number of its toolbar button, 13030.
  EXPECT_EQ(PageConnect().runningCommand, 13030);
}

TEST_F(Pointing, AClickOpensTheEditorOfTheCellAndBeepsOnNothing) {
  Command(13030);
  const int beeps = Beeps();
  Click(60, 40);
  EXPECT_EQ(Beeps(), beeps + 1);
  ASSERT_TRUE(DrawcoreIsCommandRunning());

  // A page connection element: its dialog, cancelled: the command ends.
  Element(20, 20, 0);
  // Queued before the click, which does not return until the dialog is closed.
  standin::ui::AnswerNextDialog("LapKapcsolatBox", IDCANCEL, {});
  Click(20, 20);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  bool shown = false;
  // The events are gathered over the whole test, so any one of them with this name will do.
  for (const standin::ui::Event& e : standin::ui::Events()) shown |= e.name == "LapKapcsolatBox";
  EXPECT_TRUE(shown);

  // A bus-wire cell: its run's selection dialog; the command asks again either way.
  Command(13030);
  Kieg(40, 10) = 2u | 16u | (1u << 8);
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {});
  Click(40, 10);
  // The click on a bus wire leaves the command waiting, unlike the page connection element above,
  // so it takes an Escape to end it.
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(Pointing, TheElementDialogFollowsItsLinkAndWritesItsName) {
  Linked(20, 20, 0, 1, 3, 7, 9);  // the current page: nothing to load
  // The link leads to the page already open, so the jump only sets the cell and the point. Button
  // 1828 follows it and closes the dialog.
  standin::ui::AnswerNextDialog("LapKapcsolatBox", 0, {standin::ui::ClickOn(1828)});
  EXPECT_EQ(EditPageConnectElement(20, 20, 1, 1), 1);
  EXPECT_EQ(ElementToolJumpCell().set, 1) << "no pointing command ran: the jump cell is set";
  EXPECT_EQ(ElementToolJumpCell().column, 7);
  EXPECT_DOUBLE_EQ(host->drawing_settings->currentPoint.y, Y(9));

  // Two answers, used in the order the dialogs open: button 1656 of the element's dialog opens the
  // name dialog, whose text field has the same number.
  standin::ui::AnswerNextDialog("LapKapcsolatBox", 0, {standin::ui::ClickOn(1656)});
  standin::ui::AnswerNextDialog("ConnectNameBox", IDOK, {standin::ui::TypeText(1656, "K7")});
  EXPECT_EQ(EditPageConnectElement(20, 20, 1, 1), 1);
  // The first half left the jump cell set; without this clearing the next tool would start from
  // the old target.
  EXPECT_EQ(ElementToolJumpCell().set, 0) << "the dialog clears the jump cell";
  char name[kConnectNameBytes] = {};
  ReadPageConnectName(20, 20, name);
  EXPECT_STREQ(name, "K7");
}

// The same symbol gets two answers: command 10107 takes only symbols without a device and beeps,
// while 13030 passes the cell on to the editor of its device.
TEST_F(Pointing, ASymbolWithDeviceIsRefusedBySymbolDataAndGoesToTheDeviceEditorByPointing) {
  for (int r = 20; r <= 22; ++r)
    for (int c = 30; c <= 32; ++c) {
      Halo(c, r) = 1u;
      Leir(c, r) = (5u << 9) | (1u << 1);  // device 5, part 1
    }
  Halo(30, 20) |= 1u << 17;
  Command(10107);
  const int beeps = Beeps();
  Click(31, 21);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the command goes on";
  // Ends 10107, so that the clicks below go to 13030 alone.
  DrawcoreQueueEscape();
  DrawcoreRunScript();

  // Device 5 as stored, so that its editor opens.
  common::Devices() = common::DeviceModelState();
  common::CurrentDevice().symbolPartCount = 1;
  common::CurrentParts().parts[0].state = 2;
  ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, 5, 1, 1, 1), 0);
  standin::ui::AnswerNextDialog("KeszulekModositBox", IDCANCEL);
  Command(13030);
  Click(31, 21);
  bool asked = false;
  for (const standin::ui::Event& e : standin::ui::Events()) asked |= e.name == "KeszulekModositBox";
  EXPECT_TRUE(asked) << "the device editor of the symbol's device";
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  // The work state is shared with other tests, so the made-up device is taken out of it again.
  common::Devices() = common::DeviceModelState();
}

TEST_F(Pointing, TheResumeSelectorRestartsTheCommandThatOpenedTheElementData) {
  // 2 stands for no command and is tried first: after the other two a command is running, and the
  // check that none is could no longer hold.
  ElementDataResume() = 2;
  ResumePointingCommand();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  ElementDataResume() = 0;
  ResumePointingCommand();
  EXPECT_TRUE(DrawcoreToolbarPressed(13030));
  ElementDataResume() = 1;
  ResumePointingCommand();
  EXPECT_TRUE(DrawcoreToolbarPressed(10107));
}

}  // namespace
}  // namespace schemoratest
