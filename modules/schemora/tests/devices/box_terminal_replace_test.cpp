// Replacing a box device's terminal point at a border cell by another point chosen in
// "DobozKapocsCsereBox": the places swap (an unplaced point leaves the old one unplaced), the
// device is stored, and a cancelled or empty choice changes nothing.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_list.h"
#include "devices/box_terminal_replace.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "device_store_fixture.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// Device 5: box part 1 on page 1 at column 10, row 13 (30 by 20), part 2 on page 2; X1 on part 1's
// left side 10 up (cell 10, 11), X2 unplaced, X3 on part 2's top edge at 15.
class BoxTerminalReplace : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    BoxCommand() = BoxCommandState();
    StoreDevice(5, "A", "A1", 0);
    // The order matters: the device is stored first, read into the current work record, filled in
    // there and written back. The replacement is called with the device's number and the tests
    // read the store again, so points set in memory alone would not do. A failed ASSERT here keeps
    // the test body from running.
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    common::CurrentDevice().terminalPointCount = 3;
    DeviceBoxTable& t = common::CurrentBoxes();
    const char* names[3] = {"X1", "X2", "X3"};
    for (int i = 0; i < 3; ++i) snprintf(t.points[i].name, sizeof t.points[i].name, "%s", names[i]);
    SetBox(t.boxes[0], 1, 10, 13);
    SetBox(t.boxes[1], 2, 20, 30);
    // Side -1 is the left side, with the position counted upwards from the bottom edge. A cell is
    // 5 units, so 10 up from row 13 is row 11, the cell (10, 11) that the tests pick. For X3 on
    // the top edge the side field holds the offset 15 along the edge and the position is the box
    // height, 20.
    t.points[0] = Placed(t.points[0], 1, -1, 10);
    t.points[2] = Placed(t.points[2], 2, 15, 20);
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
  }
  void TearDown() override {
    BoxCommand() = BoxCommandState();
    DeviceStoreFixture::TearDown();
  }
  static void SetBox(DeviceBoxPart& b, int page, int column, int row) {
    b.state = 2;
    b.width = 30;
    b.height = 20;
    b.pageNumber = static_cast<int16_t>(page);
    b.column = static_cast<int16_t>(column);
    b.row = static_cast<int16_t>(row);
  }
  // The point is taken by value and returned with its place changed, so the name set before is
  // kept.
  static DeviceTerminalPoint Placed(DeviceTerminalPoint p, int owner, int side, int position) {
    p.ownerBox = static_cast<int16_t>(owner);
    p.side = static_cast<int16_t>(side);
    p.position = static_cast<int16_t>(position);
    return p;
  }
  // The stored points as owner, side, position.
  std::vector<std::vector<int>> Stored() {
    // The read replaces the current work record with the stored one, so the values compared are
    // those that were written, not leftovers in memory.
    ReadDeviceWorkRecord(Unit(), 5, 0, 1);
    std::vector<std::vector<int>> out;
    for (int i = 0; i < 3; ++i) {
      const DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
      out.push_back({p.ownerBox, p.side, p.position});
    }
    return out;
  }
  static void Select(HWND dialog, int row, bool on) {
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED;
    state.state = on ? LVIS_SELECTED : 0;
    SendDlgItemMessageA(dialog, kBoxTerminalListControl, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
  }
  static std::string Text(HWND dialog, int id) {
    char text[400] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
};

TEST_F(BoxTerminalReplace, AnUnplacedPointTakesThePlaceAndTheOldOneIsUnplaced) {
  AnswerNextDialog("DobozKapocsCsereBox", IDOK, {RunCode([](HWND dialog) { Select(dialog, 1, true); })});
  EXPECT_EQ(ReplaceBoxTerminalAtCell(10, 11, 10, 13, 5, 1), 1);
  // X2 takes over X1's owner, side and position as they were, and X1 is left with all three at 0,
  // the state of an unplaced point.
  EXPECT_EQ(Stored(), (std::vector<std::vector<int>>{{0, 0, 0}, {1, -1, 10}, {2, 15, 20}}));
}

// X3 sits on part 2, which is on page 2 while page 1 is shown: both parts' graphics are stored
// again, and only part 1 is drawn again. (Part 2's cells are marked on this grid too, so that a
// redraw of it would show.)
TEST_F(BoxTerminalReplace, APointOfAnotherBoxPartSwapsPlacesWithIt) {
  std::vector<uint32_t> planes[5];
  for (auto& p : planes) p.assign(kGridCells, 0);
  // The global planes are pointed at vectors local to this test. The old pointers are kept and put
  // back at the end, since later tests would otherwise use freed memory.
  const LogicalGridPlanes kept = sheet::Planes();
  LogicalGridPlanes& g = sheet::Planes();
  g.halo = planes[0].data(), g.leir = planes[1].data(), g.wire = planes[2].data(), g.kieg = planes[3].data();
  g.term = planes[4].data();
  // The drawing coordinates follow from the cells: x is 5 times the column and y is 245 less 5
  // times the row. Part 1 at (10, 13) thus starts at (50, 180) and part 2 at (20, 30) at (100,
  // 95).
  MarkBoxDeviceCells(5, 1, 10, 13, 50, 180, 80, 200);
  MarkBoxDeviceCells(5, 2, 20, 30, 100, 95, 130, 115);
  plan.current_page = 1;
  // Emptied just before the replacement, so that whatever the list holds afterwards was drawn by
  // it.
  drawcore::ClearDisplayList();
  AnswerNextDialog("DobozKapocsCsereBox", IDOK, {RunCode([](HWND dialog) { Select(dialog, 2, true); })});
  EXPECT_EQ(ReplaceBoxTerminalAtCell(10, 11, 10, 13, 5, 1), 1);
  EXPECT_EQ(Stored(), (std::vector<std::vector<int>>{{2, 15, 20}, {0, 0, 0}, {1, -1, 10}}));
  // A part's graphic is stored in the segment 251 plus its number, so 252 is part 1 and 253 is
  // part 2.
  for (int segment : {252, 253}) {
    static char bytes[128000];
    int length = 0;
    EXPECT_GE(DataBaseSegmensRead(Unit(), 3, 5, segment, bytes, sizeof bytes, &length), 0) << segment;
    EXPECT_GT(length, 0) << "the graphic of box part " << segment - 251;
  }
  // The points of the drawn items are counted by the rectangle they fall in. The two parts do not
  // overlap, x 50..80 against 100..130, so no point counts for both.
  int atPart1 = 0, atPart2 = 0;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    for (const DrawPoint& p : item.points) {
      atPart1 += p.x >= 50 && p.x <= 80 && p.y >= 180 && p.y <= 200;
      atPart2 += p.x >= 100 && p.x <= 130 && p.y >= 95 && p.y <= 115;
    }
  EXPECT_GT(atPart1, 0) << "part 1 drawn again";
  EXPECT_EQ(atPart2, 0) << "part 2 is on another page";
  sheet::Planes() = kept;
}

TEST_F(BoxTerminalReplace, TheCandidateLineAndNoChoiceChangeNothing) {
  const auto before = Stored();
  std::string none, self, other, replaced;
  bool okNone = true, okSelf = true, okOther = false;
  AnswerNextDialog("DobozKapocsCsereBox", IDOK,
                   {RunCode([&](HWND dialog) {
                      replaced = Text(dialog, 1108);
                      Select(dialog, 0, false);
                      none = Text(dialog, 1656);
                      okNone = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      Select(dialog, 0, true);
                      self = Text(dialog, 1656);
                      okSelf = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      Select(dialog, 2, true);
                      other = Text(dialog, 1656);
                      okOther = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      // Row 2 is deselected again, so OK is answered with no other point chosen.
                      // The call still returns 1 and the store stays as it was.
                      Select(dialog, 2, false);
                    })});
  EXPECT_EQ(ReplaceBoxTerminalAtCell(10, 11, 10, 13, 5, 1), 1) << "OK with nothing to exchange for";
  EXPECT_NE(replaced.find("X1   -"), std::string::npos) << replaced;
  EXPECT_EQ(none, "??? - !!!");
  EXPECT_FALSE(okNone);
  // The front of the line depends on the point, so just its last six characters, " - !!!", are
  // compared. They are the same ending as in the line for no choice.
  EXPECT_EQ(self.substr(self.size() - 6), " - !!!");
  EXPECT_FALSE(okSelf) << "the replaced point itself";
  EXPECT_NE(other.find("X3   -"), std::string::npos) << other;
  EXPECT_TRUE(okOther);
  EXPECT_EQ(Stored(), before);

  AnswerNextDialog("DobozKapocsCsereBox", IDCANCEL, {RunCode([](HWND dialog) { Select(dialog, 1, true); })});
  // The result tells whether a point was found at the cell, not whether anything changed, so
  // Cancel gives 1 as well. The 0 below is for (11, 11), one column inside the left side on X1's
  // row.
  EXPECT_EQ(ReplaceBoxTerminalAtCell(10, 11, 10, 13, 5, 1), 1);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(ReplaceBoxTerminalAtCell(11, 11, 10, 13, 5, 1), 0) << "no point at an inner cell";
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace schemoratest
