// The optical data of a device type's symbols: marks by name and by hand on fibre items, what the
// clears take away, and the dialog's Cancel putting the structure back.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>
#include <standin/display_list.h>

#include "common/base/user_ini.h"
#include "devices/symbol_optical.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

using standin::ui::RunCode;

class SymbolOpticalTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    datora::ForgetOpticalDialogSettings();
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
void SymbolOpticalNotifyFromList(HWND dialog, UINT code) {
  NMHDR nm = {GetDlgItem(dialog, 1650), 1650, code};
  SendMessageA(dialog, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&nm));
}

// A double click in a cell of the list: 5 pixels right of the cell's left and 3 below the row's
// top (the first line).
void SymbolOpticalDoubleClickCell(HWND dialog, int row, int column, int y = 3) {
  HWND view = GetDlgItem(dialog, 1650);
  RECT cell = {LVIR_BOUNDS, column, 0, 0};
  SendMessageA(view, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
  POINT at = {cell.left + 5, cell.top + y};
  ClientToScreen(view, &at);
  SetCursorPos(at.x, at.y);
  SymbolOpticalNotifyFromList(dialog, NM_DBLCLK);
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
                                    SymbolOpticalDoubleClickCell(d, c.row, c.column);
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
                                    SymbolOpticalNotifyFromList(d, NM_RCLICK);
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

// Rows are 114 pixels high: a double click in the mark column turns the point on the line under
// the cursor (lines of 14 pixels from 1 below the row's top), never one beyond the eighth line.
TEST_F(SymbolOpticalTest, ADoubleClickInTheMarkColumnTurnsThePointOnItsLine) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("IsOpticalFiber", 1);
  ond->edit_permission = 1;
  struct Case { int y, point; };
  const Case cases[] = {{1 + 3 * 14 + 2, 3}, {1 + 7 * 14 + 13, 7}, {1 + 8 * 14, -1}, {0, -1}};
  for (const Case& c : cases) {
    memset(Item(1).optical.marks, 0, sizeof Item(1).optical.marks);
    int height = 0;
    std::vector<int> marks;
    standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    MoveWindow(d, 0, 0, 900, 800, TRUE);  // both rows in sight
                                    RECT row = {LVIR_BOUNDS, 0, 0, 0};
                                    SendMessageA(GetDlgItem(d, 1650), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
                                    height = row.bottom - row.top;
                                    SymbolOpticalDoubleClickCell(d, 1, 4, c.y);
                                    marks.assign(Item(1).optical.marks, Item(1).optical.marks + 12);
                                  })});
    datora::EditDeviceOpticalData(mainWindow, 1);
    EXPECT_EQ(height, 114);
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(marks[static_cast<size_t>(k)], k == c.point ? 1 : 0) << "click at y " << c.y << ", point " << k;
  }
}

// The draw option of the picture column: End, Home, numeric 0, F8 and F10 switch it on, Insert, F2
// and F5 turn it; it is kept in User.ini [SymbolPart] "Draw" when the dialog ends.
TEST_F(SymbolOpticalTest, TheDrawOptionKeysAreKeptInUserIni) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  const char* ini = common::UserIniPath();
  struct Case { std::vector<WORD> keys; int draw; };
  const Case cases[] = {
      {{VK_F8}, 1}, {{VK_INSERT}, 0}, {{VK_END, VK_HOME}, 1}, {{VK_F2, VK_F5}, 1}, {{VK_F5}, 0}, {{VK_NUMPAD0}, 1},
      {{VK_F2}, 0}, {{VK_F10}, 1}, {{'A'}, 1}};
  for (const Case& c : cases) {
    standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                    for (WORD key : c.keys) {
                                      NMLVKEYDOWN k = {};
                                      k.hdr.hwndFrom = GetDlgItem(d, 1650);
                                      k.hdr.idFrom = 1650;
                                      k.hdr.code = LVN_KEYDOWN;
                                      k.wVKey = key;
                                      SendMessageA(d, WM_NOTIFY, 1650, reinterpret_cast<LPARAM>(&k));
                                    }
                                  })});
    datora::EditDeviceOpticalData(mainWindow, 0);
    EXPECT_EQ(GetPrivateProfileIntA("SymbolPart", "Draw", -1, ini), c.draw) << "after key " << c.keys[0];
  }
}

// The window opens at its place from User.ini [OpticalSymbol], keeps where the user moved it, and
// system command 397 puts it back where it was made and forgets the saved place.
TEST_F(SymbolOpticalTest, TheWindowKeepsItsPlaceAndCommand397PutsItBack) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  const char* ini = common::UserIniPath();
  WritePrivateProfileStringA("OpticalSymbol", "Point.X", "100", ini);
  WritePrivateProfileStringA("OpticalSymbol", "Point.Y", "80", ini);
  WritePrivateProfileStringA("OpticalSymbol", "Size.X", "700", ini);
  WritePrivateProfileStringA("OpticalSymbol", "Size.Y", "500", ini);
  RECT opened{}, list{};
  standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                  GetWindowRect(d, &opened);
                                  GetWindowRect(GetDlgItem(d, 1650), &list);
                                  MoveWindow(d, 120, 90, 720, 510, TRUE);
                                })});
  datora::EditDeviceOpticalData(mainWindow, 0);
  EXPECT_EQ(opened.left, 100);
  EXPECT_EQ(opened.top, 80);
  EXPECT_EQ(opened.right - opened.left, 700);
  EXPECT_EQ(opened.bottom - opened.top, 500);
  EXPECT_GT(list.right - list.left, 600) << "the list follows the window's size";
  EXPECT_EQ(GetPrivateProfileIntA("OpticalSymbol", "Point.X", 0, ini), 120);
  EXPECT_EQ(GetPrivateProfileIntA("OpticalSymbol", "Size.Y", 0, ini), 510);
  RECT again{}, back{};
  standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                  GetWindowRect(d, &again);
                                  SendMessageA(d, WM_SYSCOMMAND, 397, 0);
                                  GetWindowRect(d, &back);
                                })});
  datora::EditDeviceOpticalData(mainWindow, 0);
  EXPECT_EQ(again.left, 120) << "the place of the module run";
  EXPECT_NE(back.left, 120) << "back at the place of creation";
  EXPECT_EQ(GetPrivateProfileIntA("OpticalSymbol", "Point.X", 0, ini), -16384) << "the saved place forgotten";
}

// A row draws its symbol's drawing in the picture column and its point names and marks as lines.
TEST_F(SymbolOpticalTest, ARowDrawsItsNamesMarksAndPicture) {
  hubrix_double::SetResult("LoadOpticalDataBase", 1);
  hubrix_double::SetResult("IsOpticalFiber", 1);
  std::vector<std::string> texts;
  standin::ui::AnswerNextDialog("SymbolOpticalDataSetBox", IDCANCEL, {RunCode([&](HWND d) {
                                  MoveWindow(d, 0, 0, 900, 800, TRUE);  // both rows in sight
                                  HWND view = GetDlgItem(d, 1650);
                                  InvalidateRect(view, nullptr, TRUE);
                                  UpdateWindow(view);
                                  texts = standin::gdi::Texts(standin::gdi::WindowPainting(view));
                                })});
  datora::EditDeviceOpticalData(mainWindow, 0);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("Rx")) << "the mark of L1RX";
  EXPECT_TRUE(has("Tx"));
  EXPECT_TRUE(has("-8")) << "the eighth point's name of row 1, the last line the row holds";
  EXPECT_FALSE(has("-9"));
  const auto paintings = std::count(texts.begin(), texts.end(), std::string("-8"));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("??")), 8 * paintings)
      << "row 1's marks: one line per point, as many as the row holds";
}

}  // namespace
}  // namespace datoratest
