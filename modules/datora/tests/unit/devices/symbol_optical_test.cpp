// The optical data of a device type's symbols: marks by name and by hand on fibre items, what the
// clears take away, and the dialog's Cancel putting the structure back.
#include <string.h>

#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "devices/symbol_optical.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

using standin::ui::RunCode;

class SymbolOpticalTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = 2;
    // Item 0: points named by their role; item 1: "1" .. "12".
    strcpy(list.items[0].points[0].name, "L1RX");
    strcpy(list.items[0].points[1].name, "L1TX");
    list.items[0].pointCount = 2;
    list.items[1].pointCount = 12;
    for (int k = 0; k < 12; ++k) snprintf(list.items[1].points[k].name, 9, "%d", k + 1);
  }
  static DeviceConnectPoint& Item(int i) { return common::DeviceConnectPoints().items[i]; }
};

TEST_F(SymbolOpticalTest, PointsMarkedByNameCannotBeMarkedByHand) {
  hubrix_double::SetResult("IsOpticalFiber", 1);
  for (int line : {0, 1}) EXPECT_EQ(datora::ToggleMarkAtLine(Item(0), line), -1) << "a beep on line " << line;
  EXPECT_EQ(Item(0).optical.marks[0], 0);
  EXPECT_EQ(datora::PointMarkText(Item(0), 0), "Rx");
  EXPECT_EQ(datora::PointMarkText(Item(0), 1), "Tx");
  // By hand: none becomes receive, then the two turn; only the first 8 lines take a click.
  EXPECT_EQ(datora::ToggleMarkAtLine(Item(1), 3), 1);
  EXPECT_EQ(datora::PointMarkText(Item(1), 3), "Rx");
  EXPECT_EQ(datora::ToggleMarkAtLine(Item(1), 3), 1);
  EXPECT_EQ(datora::PointMarkText(Item(1), 3), "Tx");
  EXPECT_EQ(datora::ToggleMarkAtLine(Item(1), 9), 0) << "beyond the eighth line";
  EXPECT_EQ(datora::PointMarkText(Item(1), 9), "??");
  // The menu command marks all twelve points and leaves the named ones alone.
  EXPECT_EQ(datora::ToggleItemsRxTx(common::DeviceConnectPoints(), {0, 1}), 12);
  EXPECT_EQ(Item(1).optical.marks[11], 1);
  EXPECT_EQ(Item(1).optical.marks[3], 1) << "Tx turned back to Rx";
  EXPECT_EQ(Item(0).optical.marks[0], 0);
}

TEST_F(SymbolOpticalTest, ClearingTheFibreTakesTheMarksAndClearingTheConnectorKeepsThem) {
  const uint8_t fibre[14] = {1, 0, 0, 0, 2, 0};
  const uint8_t connector[12] = {3, 0, 4, 0};
  hubrix_double::SetResult("IsOpticalFiber", 1);
  hubrix_double::SetResult("IsOpticalJack", 1);
  datora::SetItemsFibreData(common::DeviceConnectPoints(), {1}, fibre);
  datora::SetItemsConnectorData(common::DeviceConnectPoints(), {1}, connector);
  Item(1).optical.marks[0] = 2;
  // An item with only a connector: the clear takes the connector, the marks stay.
  hubrix_double::SetResult("IsOpticalFiber", 0);
  datora::ClearItemsOpticalData(common::DeviceConnectPoints(), {1});
  EXPECT_EQ(Item(1).optical.connector[0], 0);
  EXPECT_EQ(Item(1).optical.fibre[0], 1);
  EXPECT_EQ(Item(1).optical.marks[0], 2);
  // A fibre item: the fibre goes with its marks.
  hubrix_double::SetResult("IsOpticalFiber", 1);
  datora::ClearItemsOpticalData(common::DeviceConnectPoints(), {1});
  EXPECT_EQ(Item(1).optical.fibre[0], 0);
  EXPECT_EQ(Item(1).optical.marks[0], 0);
  // A fibre that turns out no fibre takes the marks away; a double click on such an item clears them.
  Item(1).optical.marks[5] = 1;
  hubrix_double::SetResult("IsOpticalFiber", 0);
  datora::SetItemsFibreData(common::DeviceConnectPoints(), {1}, fibre);
  EXPECT_EQ(Item(1).optical.marks[5], 0);
  Item(1).optical.marks[2] = 2;
  EXPECT_EQ(datora::ToggleMarkAtLine(Item(1), 0), 1);
  EXPECT_EQ(Item(1).optical.marks[2], 0);
  EXPECT_EQ(datora::PointMarkText(Item(1), 0), "-");
}

TEST_F(SymbolOpticalTest, TheDialogNeedsTheOpticalListsAndCancelPutsTheStructureBack) {
  hubrix_double::SetResult("LoadOpticalDataBase", 0);
  EXPECT_EQ(datora::EditDeviceOpticalData(mainWindow, 0), 0);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SymbolOpticalDataSetBox");
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("IsOpticalFiber", 1);
  ond->edit_permission = 1;
  auto mark = RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 1516, 0); });
  standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {mark});
  EXPECT_EQ(datora::EditDeviceOpticalData(mainWindow, 1), 0);
  EXPECT_EQ(Item(1).optical.marks[0], 0) << "Cancel restores every item";
  standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDOK, {mark});
  EXPECT_EQ(datora::EditDeviceOpticalData(mainWindow, 1), 1);
  EXPECT_EQ(Item(1).optical.marks[0], 1);
}

// A notification of the optical list to its dialog.
void NotifyFromList(HWND dialog, UINT code) {
  NMHDR nm = {GetDlgItem(dialog, 1650), 1650, code};
  SendMessageA(dialog, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&nm));
}

// A double click in a cell of the list: 5 pixels right of the cell's left and 3 below the row's
// top (the first line).
void DoubleClickCell(HWND dialog, int row, int column) {
  HWND view = GetDlgItem(dialog, 1650);
  RECT cell = {LVIR_BOUNDS, column, 0, 0};
  SendMessageA(view, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
  POINT at = {cell.left + 5, cell.top + 3};
  ClientToScreen(view, &at);
  SetCursorPos(at.x, at.y);
  NotifyFromList(dialog, NM_DBLCLK);
}

TEST_F(SymbolOpticalTest, ADoubleClickActsOnTheColumnUnderTheCursor) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  // The first point's mark of row 1 before and after; row 0's first point is marked by its name.
  struct Case { int fibre, permission, row, column, before, after; const char* picker; };
  const Case cases[] = {
      {1, 1, 1, 4, 0, 1, nullptr},                      // the first line of a fibre row turns
      {1, 1, 1, 4, 1, 2, nullptr},                      //   receive becomes transmit
      {1, 1, 0, 4, 2, 2, nullptr},                      // a point marked by its name: a beep
      {0, 1, 1, 4, 2, 0, nullptr},                      // no fibre item: its marks go
      {1, 0, 1, 4, 1, 1, nullptr},                      // without the permission nothing
      {1, 1, 1, 2, 1, 1, "OpticalNetworksFiberBox"},    // the fibre columns pick the fibre
      {1, 1, 1, 6, 1, 1, "OpticalNetworksJackBox"},     // the connector columns the connector
      {1, 1, 1, 0, 1, 1, nullptr},                      // the name column nothing
  };
  for (const Case& c : cases) {
    hubrix_double::SetResult("IsOpticalFiber", c.fibre);
    ond->edit_permission = c.permission;
    Item(1).optical.marks[0] = c.before;
    standin::ui::ClearEvents();
    int16_t seen[2] = {-1, -1};
    standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    DoubleClickCell(d, c.row, c.column);
                                    seen[0] = static_cast<int16_t>(Item(0).optical.marks[0]);
                                    seen[1] = static_cast<int16_t>(Item(1).optical.marks[0]);
                                  })});
    if (c.picker) standin::ui::AnswerNextDialog(c.picker, IDCANCEL, {});
    datora::EditDeviceOpticalData(mainWindow, c.row);
    EXPECT_EQ(seen[1], c.after) << "row " << c.row << " column " << c.column;
    EXPECT_EQ(seen[0], 0) << "row " << c.row << " column " << c.column;
    bool opened = false;
    for (const standin::ui::Event& e : standin::ui::Events()) opened = opened || (c.picker && e.name == c.picker);
    EXPECT_EQ(opened, c.picker != nullptr) << "column " << c.column;
  }
}

// The right button's menu: only what would change the selected rows is offered; a chosen command
// runs as its button; without the permission every item is greyed.
TEST_F(SymbolOpticalTest, TheMenuOffersTheMarksAndTheClearOnlyWhereTheyChangeSomething) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  auto choose = [](int answer) {
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.answer = answer;
    standin::ui::Queue(step);
  };
  struct Case { int fibre, permission, row, command; bool taken; int mark0row1; };
  const Case cases[] = {
      {1, 1, 1, 1516, true, 1},    // a fibre row with points to mark: marked
      {1, 1, 0, 1516, false, 0},   // every point marked by its name: greyed
      {0, 1, 1, 1513, false, 1},   // no optical data to clear: greyed, the mark left
      {1, 1, 1, 1513, true, 0},    // a fibre row: cleared, its marks with it
      {1, 0, 1, 2101, false, 0},   // without the permission greyed
  };
  for (const Case& c : cases) {
    hubrix_double::SetResult("IsOpticalFiber", c.fibre);
    ond->edit_permission = c.permission;
    memset(Item(1).optical.marks, 0, sizeof Item(1).optical.marks);
    if (c.command == 1513) Item(1).optical.marks[0] = 1;
    standin::ui::ClearEvents();
    int seen = -1;
    standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    choose(c.command);
                                    NotifyFromList(d, NM_RCLICK);
                                    seen = static_cast<int>(Item(1).optical.marks[0]);
                                  })});
    datora::EditDeviceOpticalData(mainWindow, c.row);
    INT_PTR answer = -1;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Menu) answer = e.answer;
    EXPECT_EQ(answer, c.taken ? c.command : 0) << "command " << c.command << " on row " << c.row;
    EXPECT_EQ(seen, c.mark0row1) << "command " << c.command << " on row " << c.row;
  }
}

}  // namespace
}  // namespace datoratest
