// Bus-wire runs on the sheet: their extent, their renumbering through the selection dialog
// (command 10108) and the name label put on and taken off (command 10104).
#include <string.h>

#include "bus_wire_table_fixture.h"
#include "buswires/bus_wire_connect.h"
#include "buswires/bus_wire_runs.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/project/plan_data_segments.h"
#include "elementtool/designation_menu.h"
#include "elementtool/element_kinds.h"
#include "frame/command_table.h"

// After <windows.h>, whose DrawText macro names the painting call too.
#include <drawcore/testing.h>

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::PickRow;

// Finds, renumbers, draws and labels runs of bus-wire cells laid by hand into the grid. The base
// fixture empties the table, so the two wires are entered after its SetUp: "L1" in slot 0 and "N"
// in slot 7, first and second by order. Bus lays cells and SlotAt reads their slot back. Extents
// are passed with the cell after the last one as their end, and the renumbering takes the new slot
// from the shared BusWireConnect state. The commands are driven by clicks, with dialog answers
// queued beforehand.
class BusWireRuns : public BusWireTableFixture {
 protected:
  void SetUp() override {
    BusWireTableFixture::SetUp();
    Wire(0, "L1", 1);
    Wire(7, "N", 2);
    buswires::InitBusWireGroupSelection();
  }
  // A bus-wire cell of the slot going down (vertical) or right.
  void Bus(int c, int r, int slot, bool down) {
    // Bit 4 marks a bus wire, bits 0 and 7 a downward cell, bit 1 one going right, and bits 8 to
    // 15 hold the slot plus 1. Slot 7 going right is 2 + 16 + 0x800 = 0x812.
    Kieg(c, r) = (down ? 1u | (1u << 7) : 2u) | 16u | (static_cast<uint32_t>(slot + 1) << 8);
  }
  // A cell without a number gives -1, which keeps it apart from slot 0.
  int SlotAt(int c, int r) { return static_cast<int>((Kieg(c, r) >> 8) & 0xFF) - 1; }
  void Run(int command) { Command(command); }
};

// The extent ends at row 12, the cell the run leads to, so the renumbering writes rows 0 to 11 and
// leaves row 12 with slot 5.
TEST_F(BusWireRuns, AVerticalRunIsFoundWholeAndItsLastCellKeepsItsNumber) {
  for (int r = 0; r < 12; ++r) Bus(30, r, 0, true);
  Bus(30, 12, 5, false);  // where the run ends: another bus wire's cell
  int c1, c2, r1, r2;
  ASSERT_EQ(GetBusWireRunExtent(30, 5, &c1, &c2, &r1, &r2), 0);
  EXPECT_EQ(c1, 30);
  EXPECT_EQ(c2, 30);
  EXPECT_EQ(r1, 0);
  EXPECT_EQ(r2, 12);

  // The new number is not an argument; it is taken from here.
  BusWireConnect().slot = 7;
  SetBusWireRunNumber(c1, c2, r1, r2);
  for (int r = 0; r < 12; ++r) EXPECT_EQ(SlotAt(30, r), 7) << r;
  EXPECT_EQ(SlotAt(30, 12), 5) << "the extent's last cell is not the run's";
  EXPECT_EQ(Kieg(30, 3) & 0xFFu, 1u | 16u | (1u << 7)) << "the other bits kept";
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(BusWireRuns, RunsOfOneBusWireTouchingInARowAreOneRunFromColumnZero) {
  for (int c = 0; c < 6; ++c) Bus(c, 20, 7, false);
  for (int c = 6; c < 15; ++c) Bus(c, 20, 7, false);  // laid later, end to end
  Bus(15, 20, 0, false);
  int c1, c2, r1, r2;
  // Both ends of both pieces, so the search has to cross the joint at column 6 in either direction
  // and stop at column 0.
  for (int pick : {0, 5, 6, 14}) {
    ASSERT_EQ(GetBusWireRunExtent(pick, 20, &c1, &c2, &r1, &r2), 7);
    EXPECT_EQ(c1, 0) << pick;
    EXPECT_EQ(c2, 15) << pick;
    EXPECT_EQ(r1, 20);
    EXPECT_EQ(r2, 20);
  }
  // -1 rather than 0, because 0 is a valid slot.
  EXPECT_EQ(GetBusWireRunExtent(40, 40, &c1, &c2, &r1, &r2), -1) << "no bus wire there";
}

TEST_F(BusWireRuns, ARunIsDrawnInOneLineWithItsLabels) {
  for (int c = 10; c < 20; ++c) Bus(c, 25, 7, false);
  // Bit 0 here together with 510 in the other plane makes a label; the text "N" comes from the
  // slot of the cell.
  Halo(14, 25) = 1u;
  Leir(14, 25) = 510;
  drawcore::ClearDisplayList();
  DrawBusWireRun(3, 10, 20, 25, 25);
  int lines = 0, labels = 0;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList()) {
    if (d.op == drawcore::DisplayOp::Line && d.points.size() == 2 && d.points[0].x == X(10) && d.points[1].x == X(20))
      ++lines;
    if (d.op == drawcore::DisplayOp::Text && d.text == "N") ++labels;
  }
  EXPECT_EQ(lines, 1) << "from the first cell to the cell after the last";
  EXPECT_EQ(labels, 1);
  drawcore::ClearDisplayList();
  DrawBusWireRun(3, 20, 10, 25, 25);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "a line whose start lies beyond its end";
}

// A click on a bus-wire cell puts a label on and a click on a label takes it off, so three clicks
// on one cell leave it labelled.
TEST_F(BusWireRuns, TheLabelCommandTakesALabelOffAndPutsItBackTurnedOnADownwardRun) {
  for (int r = 10; r < 15; ++r) Bus(50, r, 0, true);
  for (int c = 20; c < 25; ++c) Bus(c, 30, 0, false);
  Halo(22, 31) = 1u << 16;  // a connection point below the horizontal run
  // The cell also carries a bus wire, so the refusal below can only come from the connection
  // point.
  Kieg(22, 31) = 16u | (1u << 8);
  Run(10104);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_TRUE(DrawcoreToolbarPressed(10104));

  Click(50, 12);
  EXPECT_EQ(Halo(50, 12) & 1u, 1u);
  EXPECT_EQ(Leir(50, 12), 510u);
  EXPECT_EQ((Halo(50, 12) >> 18) & 3u, 1u) << "the run goes down: turned by 90 degrees";
  Click(50, 12);
  EXPECT_EQ(Halo(50, 12) & 1u, 0u) << "a label cell: taken off";
  EXPECT_EQ(Leir(50, 12), 0u);
  Click(50, 12);
  EXPECT_EQ(Leir(50, 12), 510u) << "the same bus-wire cell again: put back";

  Click(22, 30);
  EXPECT_EQ(Leir(22, 30), 510u);
  EXPECT_EQ((Halo(22, 30) >> 18) & 3u, 0u) << "a horizontal run: not turned";

  const int beeps = Beeps();
  Click(22, 31);
  EXPECT_EQ(Beeps(), beeps + 1) << "a connection point carries no label";
  EXPECT_EQ(Leir(22, 31), 0u);
  // The refused click leaves the cell as it was, with no element bit added.
  EXPECT_EQ(Halo(22, 31), 1u << 16);
  Click(60, 40);
  EXPECT_EQ(Beeps(), beeps + 2) << "no bus wire there";
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the command goes on";
  // Escape is only queued here; running the script delivers it and ends the command.
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(BusWireRuns, TheRunCommandGivesThePickedRunTheChosenBusWireAndEndsOnCancel) {
  for (int c = 10; c < 20; ++c) Bus(c, 25, 0, false);
  Run(10108);
  const int beeps = Beeps();
  Click(40, 40);
  EXPECT_EQ(Beeps(), beeps + 1);
  ASSERT_TRUE(DrawcoreIsCommandRunning());

  // Row 1 is the second bus wire by order, so "N" in slot 7.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {PickRow(10034, 1)});
  Click(12, 25);
  for (int c = 10; c < 20; ++c) EXPECT_EQ(SlotAt(c, 25), 7) << c;
  EXPECT_EQ(BusWireConnect().slot, 7);
  ASSERT_TRUE(DrawcoreIsCommandRunning()) << "after a change the command asks again";

  // The whole plane is compared, so a change outside the run would show too.
  const std::vector<uint32_t> before = planes[3];
  // Another row is picked before Cancel, so there is a choice to throw away.
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {PickRow(10034, 0)});
  Click(15, 25);
  EXPECT_EQ(planes[3], before) << "Cancel changes nothing";
  EXPECT_EQ(BusWireConnect().slot, 7) << "the bus wire before the dialog";
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "Cancel ends the command";
  EXPECT_FALSE(DrawcoreToolbarPressed(10108));
  EXPECT_FALSE(DrawcoreToolbarDisabled(10108)) << "every button enabled again";
  EXPECT_FALSE(DrawcoreToolbarDisabled(13030));
}

// The edit of a designated run (the element request 6): -1 when the dialog changed it, 1 when it
// was cancelled.
TEST_F(BusWireRuns, TheEditOfADesignatedRunAnswersByTheSelectionDialog) {
  for (int c = 10; c < 20; ++c) Bus(c, 25, 0, false);
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDCANCEL, {PickRow(10034, 1)});
  // The position names the run by its first cell, while the checks look at column 12 to see that
  // the run as a whole is meant.
  EXPECT_EQ(EditDesignatedElement(kKindBusWireRun, PackCellPosition(10, 25)), 1);
  EXPECT_EQ(SlotAt(12, 25), 0) << "cancelled: the run keeps its bus wire";
  standin::ui::AnswerNextDialog("KorvezetekValasztBox", IDOK, {PickRow(10034, 1)});
  EXPECT_EQ(EditDesignatedElement(kKindBusWireRun, PackCellPosition(10, 25)), -1);
  EXPECT_EQ(SlotAt(12, 25), 7) << "the run took the chosen bus wire";
}

}  // namespace
}  // namespace schemoratest
