// The optical data of a device type's symbols: marks by name and by hand on fibre items, what the
// clears take away, and the dialog's Cancel putting the structure back.
#include <string.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace datoratest
