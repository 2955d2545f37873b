// The sub-device rows of the append and structure lists (prefix or slot number, nominal values,
// state column, part ranges), their double click by column and context menu, the device state
// spread to the sub-devices, and a moved-away sub-device taken off the plan: the device deleted
// when nothing stays placed, the slot removed with the "Delete" option.
#include <string.h>

#include <commctrl.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <standin/display_list.h>
#include <standin/menus.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/sub_device_lists.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "device_store_fixture.h"
#include "list_row_texts.h"
#include "frame/circuit_state.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Own parts 0..1, sub-device 0 ("S1", part 2, point 1), sub-device 1 (no prefix, part 3).
void TwoSubDevices(DeviceWorkRecord& w) {
  // Only the start of the sub-device parts and points is stored; a slot's own range comes from
  // adding up the counts of the slots before it. Slot 0 starts at part index 2, shown as 3-3, and
  // slot 1 at 2 + 1 = 3, shown as 4-4.
  w.subFirstPart = 2, w.subFirstPoint = 1;
  // One own point and one of slot 0 make the total of 2.
  w.terminalPointCount = 2;
  for (int s = 0; s < 2; ++s) {
    // A slot counts as used when its type reference is not zero, so these numbers matter as much
    // as the names.
    w.subTypeReferences[s] = static_cast<int16_t>(20 + s);
    w.subPartCounts[s] = 1;
    snprintf(w.subTypeNames[s], sizeof w.subTypeNames[s], "SUB-%i", s + 1);
  }
  // Slot 1's point count and prefix are not written here, so they are empty only if the caller
  // passes a record that was cleared before.
  w.subPointCounts[0] = 1;
  snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "%s", "S1");
  // Slot 1 gets a nominal text below but no such reference, which lets the row test show that the
  // text alone is not enough for its values to appear.
  w.subSecondReferences[0] = 4;
  snprintf(w.subNominalTexts[0], sizeof w.subNominalTexts[0], "%s", "5A\t?\t24V");
  snprintf(w.subNominalTexts[1], sizeof w.subNominalTexts[1], "%s", "9A");
}

// The nominal text is split at its tabs into columns 3 to 5, so "5A\t?\t24V" gives "5A", an empty
// cell and "24V". Part and point ranges are printed counted from 1, although the record keeps
// indexes from 0.
TEST(SubDeviceRows, ColumnsOfEachSlot) {
  DeviceWorkRecord w{};
  TwoSubDevices(w);
  const AppendTypesRow first = AppendTypesRowTexts(w, 0, 1);
  EXPECT_EQ(first.columns[0], "S1");
  EXPECT_EQ(first.columns[2], "SUB-1");
  EXPECT_EQ(first.columns[3], "5A");
  EXPECT_EQ(first.columns[4], "") << "\"?\" shown empty";
  EXPECT_EQ(first.columns[5], "24V");
  EXPECT_EQ(first.columns[7], " 1 (3-3)") << "counted on from the own parts";
  EXPECT_EQ(first.columns[8], "  1 (2-2)");
  const AppendTypesRow second = AppendTypesRowTexts(w, 1, 1);
  EXPECT_EQ(second.columns[0], "[2]") << "no prefix: the slot number";
  EXPECT_EQ(second.columns[3], "") << "no nominal-data number: no values";
  EXPECT_EQ(second.columns[7], " 1 (4-4)");
  EXPECT_EQ(second.columns[8], "") << "no terminal points";
  // A third used slot without prefix, nominal data or parts still gets a row name, made from its
  // index plus one.
  w.subTypeReferences[2] = 22;
  EXPECT_EQ(AppendTypesRowTexts(w, 2, 0).columns[0], "[3]");
}

// Which state is shown depends on two flags. Without the per-sub-device flag the value passed in
// decides, with it the slot's stored value does, and the "not applying" flag wins over both, as
// the last case with the two set together shows.
TEST(SubDeviceRows, TheStateColumnFollowsTheDeviceFlags) {
  DeviceWorkRecord w{};
  TwoSubDevices(w);
  // The stored 3 differs from the 1 passed to the column function, so the expected text tells
  // which of the two was used.
  w.subBytes[1] = 3;
  struct Case {
    uint8_t flags;
    std::string state;
  } cases[] = {{0, SubDeviceStateText(1)}, {kStatePerSubDevice, SubDeviceStateText(3)},
               {kStateNotApplying | kStatePerSubDevice, " ---"}};
  for (const Case& c : cases) {
    w.value_5861 = c.flags;
    EXPECT_EQ(SubDeviceStateColumn(w, 1, 1), c.state) << int(c.flags);
  }
  // The text holds single-byte characters written as escapes, so the comparison does not depend on
  // the encoding of this source. State 4 is the last of the five, and 5 gives an empty text.
  EXPECT_STREQ(SubDeviceStateText(4), "Cser\xe9lend\xf5........");
  EXPECT_STREQ(SubDeviceStateText(5), "");
}

// The first call copies the device state 2 into both used slots and records that in the same flag
// value that holds the per-sub-device bit. The second call finds this mark and leaves the slots
// alone, so a state chosen for one sub-device is not overwritten by a later spread.
TEST(SubDeviceRows, TheDeviceStateIsSpreadOnce) {
  DeviceWorkRecord w{};
  TwoSubDevices(w);
  w.value_5861 = kStatePerSubDevice;
  SpreadDeviceStateToSubDevices(&w, 2);
  EXPECT_EQ(w.subBytes[0], 2);
  EXPECT_EQ(w.subBytes[1], 2);
  EXPECT_TRUE(w.value_5861 & kStatesInitialised);
  // Neither the 2 spread before nor the 0 of the next call, so the check can tell an untouched
  // slot from one that was written again.
  w.subBytes[1] = 4;
  SpreadDeviceStateToSubDevices(&w, 0);
  EXPECT_EQ(w.subBytes[1], 4) << "already initialised";
}

// Stores device 5 with four parts, two own and one for each of two sub-devices, and registers a
// move source that names slot 0 as the sub-device moved away. RemoveSubDeviceFromPlan takes the
// slot from that source and not from its arguments, so the source has to be registered before the
// call.
class SubDeviceOffThePlan : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K3", 4);
    TwoSubDevices(common::CurrentDevice());
    // The sub-device fields were changed only in the current record, so it is written back before
    // a test lets the module work on the stored device.
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    source.reset(new MoveSource());
    // Mode 2 means that a single sub-device is moved, the one named by the next field.
    source->mode = 2;
    source->subDevice = 0;
    SetMoveSource(source.get());
  }
  void TearDown() override {
    // The module holds a plain pointer to an object that this fixture owns, so it is cleared
    // before the fixture and its source are destroyed.
    SetMoveSource(nullptr);
    DeviceStoreFixture::TearDown();
  }
  void Reread() {
    // The model is emptied first, so what a test checks afterwards comes from the store and not
    // from values left in memory.
    common::Devices() = common::DeviceModelState();
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  }
  std::unique_ptr<MoveSource> source;
};

TEST_F(SubDeviceOffThePlan, TheLastPlacedSubDeviceTakesTheDeviceWithIt) {
  // Parts 0 and 1 are the device's own and 3 belongs to slot 1. With them unplaced, slot 0's part
  // 2 is the last one on the plan.
  for (int i : {0, 1, 3}) common::CurrentParts().parts[i].state = 0;
  // The option is 0 here, yet the device goes, because nothing of it would stay placed.
  EXPECT_EQ(RemoveSubDeviceFromPlan(5, 0), 1);
  EXPECT_FALSE(ElementExists(5));
  EXPECT_TRUE(GroupDevices("K").empty());
}

// With the option, slot 0 and its part go and what follows moves down: type 21 becomes the first,
// 4 - 1 = 3 parts remain, and index 2 now holds the former part 3 with column 40. Without it the
// slot and the four parts stay, and part 2 only loses its place.
TEST_F(SubDeviceOffThePlan, TheDeleteOptionRemovesTheSlot) {
  struct Case {
    int deleteSlot;
    int firstType, parts, thirdColumn;
  } cases[] = {{1, 21, 3, 40}, {0, 20, 4, 0}};
  for (const Case& c : cases) {
    // The call changes the stored device, so each case writes it anew; otherwise the second would
    // start from what the first left.
    StoreDevice(5, "K", "K3", 4);
    TwoSubDevices(common::CurrentDevice());
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    EXPECT_EQ(RemoveSubDeviceFromPlan(5, c.deleteSlot), 1);
    Reread();
    const DeviceWorkRecord& w = common::CurrentDevice();
    EXPECT_EQ(w.subTypeReferences[0], c.firstType) << c.deleteSlot;
    EXPECT_EQ(w.symbolPartCount, c.parts) << c.deleteSlot;
    EXPECT_EQ(common::CurrentParts().parts[2].column, c.thirdColumn) << c.deleteSlot;
    EXPECT_EQ(common::CurrentParts().parts[1].state, 2) << "the own parts stay placed";
    if (!c.deleteSlot) {
      EXPECT_EQ(common::CurrentParts().parts[2].state, 0) << "the moved part taken off";
    }
    // Point 1 is slot 0's only point. It lies on no box part in either case, whether its slot was
    // removed or just taken off the plan.
    EXPECT_EQ(common::CurrentBoxes().points[1].ownerBox, 0);
  }
}

// Both a negative slot and a slot without a type reference return 0 and leave the device stored,
// even though the delete option is set.
TEST_F(SubDeviceOffThePlan, NothingToDoWithoutAMovedSubDevice) {
  source->subDevice = -2;
  EXPECT_EQ(RemoveSubDeviceFromPlan(5, 1), 0);
  source->subDevice = 5;
  EXPECT_EQ(RemoveSubDeviceFromPlan(5, 1), 0) << "a slot not in use";
  EXPECT_TRUE(ElementExists(5));
}

// Stands in for the dialog with a plain window whose children carry the control ids the module
// looks up. The list is created before its columns are set up, since the column setup finds it
// through the window.
class AppendTypesList : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    window = CreateWindowExA(0, "static", "", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control id. This is the button that the
    // tests expect to be disabled once the slots are full.
    CreateWindowExA(0, "button", "", WS_CHILD, 0, 0, 40, 14, window, reinterpret_cast<HMENU>(1614), nullptr, nullptr);
    CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 20, 580, 300, window,
                    reinterpret_cast<HMENU>(kAppendTypesList), nullptr, nullptr);
    InitListControlColumns(window, Resources(), &AppendTypesListDesc(), kUserListIni);
  }
  void TearDown() override {
    // Destroying the parent destroys its child controls too, so those a test adds need no clean-up
    // of their own.
    DestroyWindow(window);
    DeviceStoreFixture::TearDown();
  }
  std::string Cell(int row, int column) {
    // Zeroed, so a cell that cannot be read comes back as an empty string.
    char text[64] = {};
    ListView_GetItemText(GetDlgItem(window, kAppendTypesList), row, column, text, sizeof text);
    return text;
  }
  HWND window = nullptr;
};

// The edge is tested from both sides: with 47 used slots one more still fits and the button is
// enabled, with 48 it is not.
TEST_F(AppendTypesList, OneRowPerSubDeviceAndNoNewOneBeyond48) {
  DeviceWorkRecord& w = common::CurrentDevice();
  struct Case {
    int used;
    BOOL newEnabled;
  } cases[] = {{3, TRUE}, {DEVICE_SUB_DEVICES - 1, TRUE}, {DEVICE_SUB_DEVICES, FALSE}};
  for (const Case& c : cases) {
    // Writes the unused slots as well, so the result of a case does not depend on the one before
    // it.
    for (int s = 0; s < DEVICE_SUB_DEVICES; ++s) w.subTypeReferences[s] = static_cast<int16_t>(s < c.used ? 20 : 0);
    FillAppendTypesList(window, c.used - 1);
    EXPECT_EQ(ListView_GetItemCount(GetDlgItem(window, kAppendTypesList)), c.used);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(window, 1614)) != FALSE, c.newEnabled != FALSE) << c.used;
    EXPECT_EQ(Cell(2, 0), "[3]");
    EXPECT_EQ(AppendTypesListDesc().current_item, c.used - 1) << "the given row selected";
  }
  w.value_5861 = kStateNotApplying;
  // The texts already in the list are refreshed without filling it again. With -1 for the row, the
  // first, a middle and the last row are seen to change.
  ShowSubDeviceStateTexts(window, -1);
  for (int row : {0, 17, DEVICE_SUB_DEVICES - 1}) EXPECT_EQ(Cell(row, 6), " ---") << row;
}

// A selected row shows its sub-device's own type name and maker; a row that is not a sub-device's
// beeps and shows nothing new.
TEST_F(AppendTypesList, ASelectedRowShowsItsSubDevicesTypeAndMaker) {
  for (int id : {1690, 4102})
    CreateWindowExA(0, "static", "", WS_CHILD, 0, 0, 40, 14, window, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                    nullptr, nullptr);
  DeviceWorkRecord& w = common::CurrentDevice();
  // The device's own type and maker differ from those of both slots, so showing them by mistake
  // would fail the checks.
  strcpy(w.typeName, "BASE");
  w.typeReference = 4;
  strcpy(w.typeSource, "Own maker");
  const char* names[2] = {"SUB-A", "SUB-B"};
  const char* makers[2] = {"First maker", "Second maker"};
  for (int s = 0; s < 2; ++s) {
    w.subTypeReferences[s] = static_cast<int16_t>(20 + s);
    strcpy(w.subTypeNames[s], names[s]);
    strcpy(w.subTypeSources[s], makers[s]);
  }
  auto text = [&](int id) {
    char t[256] = "";
    GetDlgItemTextA(window, id, t, sizeof t);
    return std::string(t);
  };
  // Row 1 comes first and row 0 last, so the name of row 0 is the one left in the window for the
  // final check.
  for (int row : {1, 0}) {
    // Clears the recorded calls, so exactly one maker query is counted for each selection. The
    // maker is checked through that call's arguments and not through a control's text.
    hubrix_double::Reset();
    SelectAppendTypesRow(window, row);
    EXPECT_EQ(text(1690), names[row]);
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("GetManufacturerNameText");
    ASSERT_EQ(asked.size(), 1u) << row;
    EXPECT_EQ(asked[0].texts[0], makers[row]) << row;
    EXPECT_EQ(asked[0].numbers[0], 20 + row) << row;
  }
  const int beeps = Beeps();
  // Only slots 0 and 1 are used, so row 2 has no sub-device: one beep, and the name shown before
  // stays.
  SelectAppendTypesRow(window, 2);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(text(1690), names[0]);
}

// The selected sub-device's terminal points: the name with its prefix, the connection name, the
// function text, "(%2i)" with the box part the point lies on and that part's place.
TEST_F(AppendTypesList, TheSelectedSubDevicesPointsAreListedWithTheirBoxParts) {
  CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 20, 580, 300, window,
                  reinterpret_cast<HMENU>(kAppendBoxList), nullptr, nullptr);
  HWND list = GetDlgItem(window, kAppendBoxList);
  InitListControlColumns(window, Resources(), &AppendBoxListDesc(), kUserListIni);
  DeviceWorkRecord& w = common::CurrentDevice();
  // Point 0 is the device's own, so slot 0's two points are at indexes 1 and 2.
  w.terminalPointCount = 3, w.subFirstPoint = 1;
  w.subTypeReferences[0] = 20, w.subPointCounts[0] = 2;
  strcpy(w.subPrefixes[0], "S1");
  DeviceBoxTable& t = common::CurrentBoxes();
  t.boxes[1].state = 1, t.boxes[1].pageNumber = 4, t.boxes[1].column = 40, t.boxes[1].row = 8, t.boxes[1].width = 10;
  strcpy(t.points[1].name, "A1"), strcpy(t.points[1].description, "L1"), strcpy(t.points[1].secondText, "Supply");
  // The owner is a box part number counted from 1, so 2 refers to the entry at index 1 filled
  // above. Point 2 gets no owner, and its row must end in two empty cells.
  t.points[1].ownerBox = 2, t.points[1].side = 32000, t.points[1].position = 10;
  strcpy(t.points[2].name, "A2"), strcpy(t.points[2].description, "N");
  // The backup copies the tables as they stand, so it is taken after they are filled and freed
  // only once the rows have been read.
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  DeviceDialog().selectedSubDevice = 0;
  FillSubDeviceTerminalList(list);
  const std::vector<std::string> rows = ListRowTexts(list, 5);
  FreeDevicePartBackups();
  char full[2][32] = {}, place[40] = "", first[] = "A1", second[] = "A2";
  // The expected name is built with the module's own function, so this test checks that the prefix
  // is applied and does not fix the format of the result.
  ComposeTerminalName(full[0], "S1", first);
  ComposeTerminalName(full[1], "S1", second);
  // Column 40 becomes 42 for the box width of 10, and row 8 becomes 6 for the position of 10.
  FormatGridPositionText(4 + common::Pages().pageOffset, 42, 6, place);  // the right side, 10 below the row
  EXPECT_EQ(rows, (std::vector<std::string>{std::string(full[0]) + "|L1|Supply|( 2)|" + place,
                                            std::string(full[1]) + "|N|||"}));
}

// Code run from the message loop of a modal editor (the in-place state choice).
std::deque<std::function<void()>>& LaterSteps() {
  // Static, because the window procedure is a plain callback and has no access to the fixture that
  // queues the steps.
  static std::deque<std::function<void()>> steps;
  return steps;
}
LRESULT CALLBACK LaterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP && !LaterSteps().empty()) {
    // The step is taken off the queue before it runs. If it started a message loop of its own, the
    // next message would get the next step and not this one again.
    std::function<void()> step = LaterSteps().front();
    LaterSteps().pop_front();
    step();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The append list with two sub-devices, row `row` selected, the cursor put over a column.
class AppendTypesClicks : public AppendTypesList {
 protected:
  void SetUp() override {
    AppendTypesList::SetUp();
    // Registered for each test. From the second on the class already exists, the call fails, and
    // the first registration is used.
    WNDCLASSA c{};
    c.lpfnWndProc = LaterProc;
    c.lpszClassName = "SubDeviceListLater";
    RegisterClassA(&c);
    later = CreateWindowExA(0, "SubDeviceListLater", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    TwoSubDevices(common::CurrentDevice());
    DeviceDialog().subDeviceCount = 2;
    FillAppendTypesList(window, 0);
  }
  void TearDown() override {
    // Steps that did not run are dropped before the window goes, and unused menu answers are
    // cleared, so neither reaches the next test.
    LaterSteps().clear();
    DestroyWindow(later);
    standin::ui::ClearQueue();
    AppendTypesList::TearDown();
  }
  void Later(std::function<void()> step) {
    // The step is queued before the message is posted, and it runs only when some message loop
    // dispatches that message. This is how a test acts inside a call that has not returned yet.
    LaterSteps().push_back(std::move(step));
    PostMessageA(later, WM_APP, 0, 0);
  }
  void PointAt(int row, int column) {
    HWND list = GetDlgItem(window, kAppendTypesList);
    RECT cell{};
    ListView_GetItemRect(list, row, &cell, LVIR_BOUNDS);
    int left = 0;
    // The column is found from the cursor position, so the widths of the columns to its left are
    // added up and half of its own is added to hit the middle.
    for (int c = 0; c < column; ++c) left += ListView_GetColumnWidth(list, c);
    POINT at = {left + ListView_GetColumnWidth(list, column) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(list, &at);
    SetCursorPos(at.x, at.y);
  }
  // The command the list posted to its dialog (0 none), the posted queue emptied.
  int Posted() {
    // If several commands are waiting, the last one is returned.
    int command = 0;
    MSG m;
    while (PeekMessageA(&m, window, WM_COMMAND, WM_COMMAND, PM_REMOVE)) command = LOWORD(m.wParam);
    return command;
  }
  HWND later = nullptr;
};

// A double click acts by the column under the cursor: the prefix, the type, the nominal data; the
// state column and anything beyond beep (without per-sub-device states the state is not offered).
// The structure preview's list takes only the last row's prefix column.
TEST_F(AppendTypesClicks, ADoubleClickActsByTheColumnUnderTheCursor) {
  struct Case {
    int column, command, beeps;
  } cases[] = {{0, 1511, 0}, {1, 1690, 0}, {2, 1690, 0}, {3, 1106, 0}, {4, 1106, 0}, {5, 1106, 0}, {6, 0, 1}, {7, 0, 1}};
  DeviceDialog().selectedSubDevice = 0;
  // Throws away commands posted while the list was filled, which would otherwise be counted for
  // the first column.
  Posted();
  for (const Case& c : cases) {
    PointAt(0, c.column);
    // The beep counter keeps running, so only the difference across the call is compared.
    const int beeps = Beeps();
    AppendTypesDoubleClick(window);
    EXPECT_EQ(Posted(), c.command) << "column " << c.column;
    EXPECT_EQ(Beeps() - beeps, c.beeps) << "column " << c.column;
  }
  DeviceDialog().selectedSubDevice = -1;
  PointAt(0, 0);
  AppendTypesDoubleClick(window);
  EXPECT_EQ(Posted(), 0) << "no row selected";

  struct Preview {
    int row, column, command, beeps;
  } previews[] = {{1, 0, 1511, 0}, {0, 0, 0, 1}, {1, 1, 0, 1}, {1, 3, 0, 1}};
  // With two sub-devices row 1 is the last. Its column 0 posts the prefix command, while row 0 and
  // the other columns tried only beep.
  for (const Preview& p : previews) {
    DeviceDialog().selectedSubDevice = p.row;
    PointAt(p.row, p.column);
    const int beeps = Beeps();
    SubPartStructureDoubleClick(window);
    EXPECT_EQ(Posted(), p.command) << p.row << "/" << p.column;
    EXPECT_EQ(Beeps() - beeps, p.beeps) << p.row << "/" << p.column;
  }
}

// With a state per sub-device the state column opens the choice of the five states: a different
// state is stored in the slot and shown in its row, leaving the choice without one changes
// nothing; a beep follows either way.
TEST_F(AppendTypesClicks, TheStateColumnChoosesTheSubDevicesStateInPlace) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.value_5861 = kStatePerSubDevice;
  w.subBytes[1] = 1;
  FillAppendTypesList(window, 1);
  DeviceDialog().selectedSubDevice = 1;
  DeviceDialog().subDevicesChanged = 0;
  auto choose = [&](int index, int key) {
    // Queued before the double click, because that call returns only after the choice is closed.
    // The step finds the popup from inside the choice's message loop.
    Later([index, key] {
      HWND popup = nullptr;
      // More than one window of this class may exist, so the search goes on until one with a
      // child, the combo box, is found.
      for (HWND p = FindWindowExA(nullptr, nullptr, "ListControlComboWnd", nullptr); p && !popup;
           p = FindWindowExA(nullptr, p, "ListControlComboWnd", nullptr))
        if (GetWindow(p, GW_CHILD)) popup = p;
      ASSERT_NE(popup, nullptr);
      HWND combo = GetWindow(popup, GW_CHILD);
      EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 5);
      // An index of -1 leaves the selection as it was opened.
      if (index >= 0) SendMessageA(combo, CB_SETCURSEL, index, 0);
      HWND inner = GetWindow(combo, GW_CHILD);
      // Posted and not sent, so the step ends before the key closes the choice it is working in.
      PostMessageA(inner ? inner : combo, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
    });
    PointAt(1, 6);
    const int beeps = Beeps();
    AppendTypesDoubleClick(window);
    return Beeps() - beeps;
  };
  // Leaving with Escape is tried first, while the changed mark is still 0; after a real choice the
  // mark could no longer show that nothing happened.
  EXPECT_EQ(choose(-1, VK_ESCAPE), 1);
  EXPECT_EQ(w.subBytes[1], 1) << "left without a choice";
  EXPECT_EQ(DeviceDialog().subDevicesChanged, 0);
  // The index in the choice is the state number itself, so entry 3 is stored as 3.
  EXPECT_EQ(choose(3, VK_RETURN), 1);
  EXPECT_EQ(w.subBytes[1], 3);
  EXPECT_EQ(Cell(1, 6), SubDeviceStateText(3));
  EXPECT_EQ(w.subBytes[0], 0) << "the other slot keeps its state";
  EXPECT_EQ(DeviceDialog().subDevicesChanged, 1);
}

// The context menu offers New, Insert, Modify and Delete with their key hints; New and Insert are
// greyed with 48 sub-devices, Delete while the selected sub-device has something placed; the
// chosen command goes to the dialog.
TEST_F(AppendTypesClicks, TheContextMenuGreysWhatTheSubDevicesDoNotAllow) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialog().selectedSubDevice = 0;
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  DeviceDialog().subDeviceCount = 2;
  struct Case {
    int used;
    bool placed, newGreyed, deleteGreyed;
    // An answer that hits a greyed item must post nothing: 1614 with full slots and 1615 with a
    // placed part. 1690 still gets through in that last state, since Modify is not greyed.
    int answer, posted;
  } cases[] = {{2, false, false, false, 1634, 1634},
               {DEVICE_SUB_DEVICES, false, true, false, 1614, 0},
               {2, true, false, true, 1615, 0},
               {2, true, false, true, 1690, 1690}};
  for (const Case& c : cases) {
    for (int s = 0; s < DEVICE_SUB_DEVICES; ++s) w.subTypeReferences[s] = static_cast<int16_t>(s < c.used ? 20 : 0);
    PartBackup()->counts[0] = 1;
    // Whether something is placed is set in the backup copy of slot 0's part, not in the current
    // parts.
    PartBackup()->images[0].parts[0].state = c.placed ? 1 : 0;
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.answer = c.answer;
    // The answer must be waiting before the menu opens, because the call returns only after the
    // menu is closed.
    standin::ui::Queue(step);
    Posted();
    AppendTypesContextMenu(window);
    std::vector<std::string> texts;
    std::vector<bool> greyed;
    for (const standin::gdi::DrawOp& op : standin::menus::LastShownMenu().ops)
      if (!op.text.empty()) {
        texts.push_back(op.text);
        // The menu is judged by what was drawn, so an item counts as greyed when its text has the
        // system's grey colour.
        greyed.push_back(op.textColor == GetSysColor(COLOR_GRAYTEXT));
      }
    // New has no key hint, so the texts run New, Insert, hint, Modify, hint, Delete, hint. The
    // indexes below rely on this order.
    ASSERT_EQ(texts.size(), 7u) << c.used << ": four items, three with a hint";
    EXPECT_NE(texts[2].find("/Insert"), std::string::npos) << texts[2];
    EXPECT_NE(texts[6].find("/Delete"), std::string::npos) << texts[6];
    EXPECT_EQ(greyed[0], c.newGreyed) << c.used;
    EXPECT_EQ(greyed[1], c.newGreyed) << c.used;
    EXPECT_FALSE(greyed[3]) << "Modify";
    EXPECT_EQ(greyed[5], c.deleteGreyed) << c.used << "/" << c.placed;
    EXPECT_EQ(Posted(), c.posted) << c.answer;
  }
  FreeDevicePartBackups();
}

}  // namespace
}  // namespace schemoratest
