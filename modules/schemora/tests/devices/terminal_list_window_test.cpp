// The box terminal lists and the terminal list window beside the device dialog: the rows of every
// terminal point, the preselected free point, the window's toggle and its place.
#include <string.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <drawcore/testing.h>

#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "device_store_fixture.h"
#include "devices/box_terminal_list.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/terminal_list_window.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Three points: X1 of the device on box part 1 (its right side), X2 free, and A1 of sub-device 0
// (prefix "S1"), free.
class TerminalLists : public DeviceStoreFixture {
 protected:
  // The tables hold one placed box and three points, so each kind of row occurs once: owned, free,
  // and free in a sub-device.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.terminalPointCount = 3;
    w.subTypeReferences[0] = 7;
    // The sub-device's points are a run in the common table: it starts at index 2 and is one long,
    // so only A1 gets the prefix "S1".
    w.subFirstPoint = 2;
    w.subPointCounts[0] = 1;
    strcpy(w.subPrefixes[0], "S1");
    DeviceBoxTable& t = common::CurrentBoxes();
    // With five units to a cell, the right side of the 30 wide box lies 6 columns from column 20,
    // and position 5 lies one row above row 13. X1 is therefore expected at column 26, row 12.
    t.boxes[0].pageNumber = 3;
    t.boxes[0].column = 20;
    t.boxes[0].row = 13;
    t.boxes[0].width = 30;
    t.points[0].ownerBox = 1;
    // The value 32000 stands for the right edge, whatever the width of the box; the real distance
    // is taken from the box.
    t.points[0].side = 32000;
    t.points[0].position = 5;
    strcpy(t.points[0].name, "X1");
    strcpy(t.points[0].description, "L1");
    strcpy(t.points[0].secondText, "Supply");
    strcpy(t.points[1].name, "X2");
    strcpy(t.points[2].name, "A1");
    list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 400, 100, nullptr, nullptr, nullptr, nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 50;
    // A cell's text can only be kept for a column that exists, and the longest rows here have five
    // cells.
    for (int i = 0; i < 5; ++i) ListView_InsertColumn(list, i, &column);
    desc = BoxConnectListDesc();
  }
  // A test that stops early can leave the list window open and the ctrl mode set; both outlast the
  // fixture object, so they are put back here before the base fixture ends.
  void TearDown() override {
    CloseDobozKapocsListaBox();
    BoxConnectCtrlMode() = 0;
    DestroyWindow(list);
    DeviceStoreFixture::TearDown();
  }
  // The text starts empty, so a row or column that does not exist reads like an empty cell. The
  // tests therefore check the item count first where it matters.
  std::string Cell(int row, int column) {
    char text[128] = "";
    ListView_GetItemText(list, row, column, text, sizeof text);
    return text;
  }
  // Only the selection and focus bits are asked for, so the result can be compared with them
  // directly.
  UINT State(int row) { return ListView_GetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED); }
  HWND list = nullptr;
  ListControlDesc desc;
};

TEST_F(TerminalLists, EveryPointIsListedWithItsFullNameOwnerAndPlace) {
  // The result is the row of the first free point, X2 at index 1. No dialog is given, so there is
  // no OK button to follow it.
  EXPECT_EQ(FillBoxTerminalList(nullptr, list, &desc, 0), 1);
  ASSERT_EQ(ListView_GetItemCount(list), 3);
  EXPECT_EQ(desc.item_count, 3);
  EXPECT_EQ(Cell(0, 0), "X1");
  EXPECT_EQ(Cell(0, 1), "L1");
  EXPECT_EQ(Cell(0, 2), "Supply");
  // Owners are shown as stored, counted from 1 and padded to two places.
  EXPECT_EQ(Cell(0, 3), "( 1): ");
  char place[40] = "";
  // The expected place is made with the same formatter and the current page offset, so the test
  // checks the cell and the page but not the wording.
  FormatGridPositionText(3 + common::Pages().pageOffset, 26, 12, place);
  EXPECT_EQ(Cell(0, 4), place) << "a right-side point lies the box's width away";
  char full[9] = "", name[9] = "A1";
  // The name is composed by the common function instead of being spelled out, so the list has to
  // follow the same joining rule.
  ComposeTerminalName(full, "S1", name);
  EXPECT_EQ(Cell(2, 0), full) << "a sub-device's point carries its prefix";
  EXPECT_EQ(Cell(1, 3), "") << "a free point has no owner";
}

TEST_F(TerminalLists, TheAppendListShowsOwnerAndPlaceWithTheFirstRowSelected) {
  desc = StructureAppendBoxListDesc();
  // A stale row number is set on purpose: filling must put it back to 0 along with the selection.
  desc.current_item = 2;
  FillAppendBoxList(list, &desc);
  ASSERT_EQ(ListView_GetItemCount(list), 3);
  EXPECT_EQ(Cell(0, 0) + "|" + Cell(0, 1) + "|" + Cell(0, 2), "X1|L1|( 1)");
  char place[40] = "";
  FormatGridPositionText(3 + common::Pages().pageOffset, 26, 12, place);
  EXPECT_EQ(Cell(0, 3), place);
  // Joining both cells tests them at once, since the sum is empty only if each of them is.
  EXPECT_EQ(Cell(1, 2) + Cell(1, 3), "") << "a free point has no owner";
  EXPECT_EQ(desc.current_item, 0);
  EXPECT_EQ(State(0), static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
}

TEST_F(TerminalLists, TheFirstFreePointIsPreselectedAndOkFollowsIt) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // The button has to be a child of the dialog with the id IDOK, because the fill function is
  // given only the dialog and finds the button through it.
  HWND ok = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD, 0, 0, 40, 20, dialog, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
  struct Case {
    int mode, ctrl;
    bool freePoints;
    int preselected;
    UINT state;
    bool okEnabled;
  };
  // Ctrl mode 1 still gives row 1 back but leaves it only focused. Mode -1 preselects nothing
  // although free points exist, and with all points owned no row is left to choose.
  const Case kCases[] = {
      {0, 0, true, 1, LVIS_SELECTED | LVIS_FOCUSED, true},
      {0, 1, true, 1, LVIS_FOCUSED, true},
      {-1, 0, true, -1, 0, false},
      {0, 0, false, -1, 0, false},
  };
  for (const Case& c : kCases) {
    BoxConnectCtrlMode() = c.ctrl;
    // X1 is left out because it is owned in each case; the other two points are freed or given to
    // box part 1 together.
    for (int i = 1; i < 3; ++i) common::CurrentBoxes().points[i].ownerBox = c.freePoints ? 0 : 1;
    // The button starts disabled, so it is only found enabled if the fill enabled it.
    EnableWindow(ok, FALSE);
    EXPECT_EQ(FillBoxTerminalList(dialog, list, &desc, c.mode), c.preselected) << c.mode << c.ctrl << c.freePoints;
    if (c.preselected >= 0) {
      EXPECT_EQ(State(c.preselected), c.state);
    }
    // For mode -1 only the returned row is checked, not the state of the button.
    if (c.mode >= 0) {
      EXPECT_EQ(IsWindowEnabled(ok) != 0, c.okEnabled) << c.freePoints;
    }
  }
  // Without a list the result is -1, the same value as for no preselected row.
  EXPECT_EQ(FillBoxTerminalList(dialog, nullptr, &desc, 0), -1) << "nothing without a list";
  DestroyWindow(dialog);
}

TEST_F(TerminalLists, TheWindowTogglesBesideTheDeviceDialog) {
  RECT area{};
  GetWindowRect(MainWindow(), &area);
  // The dialog starts well inside the main window's area, so the first opening has room on its
  // right and need not move it.
  HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, area.left + 40, area.top + 30, 300, 420, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_EQ(ShowDobozKapocsListaBox(owner), 1);
  HWND window = TerminalListWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(DeviceDialog().terminalListOpen, 1);
  RECT o{}, w{};
  GetWindowRect(owner, &o);
  GetWindowRect(window, &w);
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  EXPECT_EQ(w.left, o.right - 2 * frame) << "overlapping the dialog by two frame widths";
  EXPECT_EQ(w.top, o.top);
  EXPECT_EQ(w.bottom - w.top, 420) << "as high as the device dialog";
  EXPECT_EQ(ListView_GetItemCount(GetDlgItem(window, 10412)), 3);
  // The same call opens and closes, and its result tells which: 1 for opened, 0 for closed.
  EXPECT_EQ(ShowDobozKapocsListaBox(owner), 0) << "pressed again: closed";
  EXPECT_EQ(TerminalListWindow(), nullptr);
  EXPECT_EQ(DeviceDialog().terminalListOpen, 0);

  // Near the right edge of the host's area the device dialog moves left first.
  SetWindowPos(owner, nullptr, area.right - 320, area.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_EQ(ShowDobozKapocsListaBox(owner), 1);
  // The dialog's place is read again because opening the list has moved it; the rectangle from the
  // first half no longer holds.
  GetWindowRect(owner, &o);
  GetWindowRect(TerminalListWindow(), &w);
  EXPECT_LT(o.left, area.right - 320);
  EXPECT_EQ(w.right, area.right) << "the window ends at the area's edge";
  // The overlap of two frame widths must hold after the move too, so dialog and list have to shift
  // together.
  EXPECT_EQ(w.left, o.right - 2 * frame);
  // The list window is closed before its owner is destroyed, so that the recorded window and the
  // open mark are cleared by the code that keeps them.
  CloseDobozKapocsListaBox();
  DestroyWindow(owner);
}

TEST_F(TerminalLists, TheSymbolListToggleGoesToTheRegisteredWindowOrOpensNothing) {
  // A static can be used in the lambda without a capture, so the lambda stays convertible to a
  // plain function pointer.
  static int toggled = 0;
  SymbolListServices() = SymbolListWindowServices();
  EXPECT_EQ(ToggleSzimbolListaBox(nullptr), 0) << "none registered";
  SymbolListServices().toggle = [](HWND) { return ++toggled; };
  // The registered function's own result comes back, here the count after its first call.
  EXPECT_EQ(ToggleSzimbolListaBox(nullptr), 1);
  EXPECT_EQ(toggled, 1);
  // The registration is shared state; left in place, a later test would call this lambda.
  SymbolListServices() = SymbolListWindowServices();
}

}  // namespace
}  // namespace schemoratest
