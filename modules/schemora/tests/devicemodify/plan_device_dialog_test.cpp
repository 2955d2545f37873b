// The dialog over a designation code's devices: the edits shown in the row at once and taken into
// the device when the user moves on or confirms, the same row chosen again doing nothing, the
// question before another code drops a changed device order, and what a double click on a column
// does.
#include <string.h>

#include <fstream>
#include <sstream>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <testsupport/list_row_drag.h>
#include <testsupport/scratch.h>

#include "../devices/device_store_fixture.h"
#include "devicemodify/plan_device_dialog.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Drives the device modification dialog through scripted steps and checks what reaches its rows,
// the stored devices and the order of a code's group. A test queues its steps with
// AnswerNextDialog before calling OpenPlanDeviceModifyDialog; they run against the open dialog,
// and the button given with them closes it. Three shared states take part: PlanDevices() holds the
// code in hand, DeviceDialog() the values being edited, and common::CurrentDevice() the record
// last read. Helpers that read a device or a group overwrite these shared records, so the order of
// reads matters both inside a script and after it.
class PlanDeviceDialog : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K1", 1);
    StoreDevice(6, "K", "K2", 1);
    StoreDevice(7, "Q", "Q1", 1);
    PlanDevices() = PlanDeviceSession();
    // With K remembered the dialog opens on that code, and device 5 is the one in hand. Device 7
    // under Q gives the tests another code to switch to.
    strcpy(PlanDevices().code, "K");
    // Questions are off by default, so moving on stores without asking; the test about the
    // question turns them on itself.
    system.confirm_questions = 0;
    hubrix_double::Reset();
  }
  void TearDown() override {
    PlanDevices() = PlanDeviceSession();
    DeviceStoreFixture::TearDown();
  }
  static std::string StoredName(int device) {
    // Leaves the device that was read as the current one. Checks after a call rely on this, but a
    // script that calls it in mid-dialog must read the dialog's own device again before going on.
    ReadDeviceWorkRecord(Unit(), device, 1, 1);
    return common::CurrentDevice().deviceName;
  }
  static std::string Cell(HWND dialog, int row, int column) {
    // Texts longer than 63 characters would be cut; a cell without text gives an empty string.
    char text[64] = {};
    ListView_GetItemText(GetDlgItem(dialog, kPlanDeviceList), row, column, text, sizeof text);
    return text;
  }
  static void Rename(HWND dialog, const char* name) {
    SetDlgItemTextA(dialog, 10409, name);
    // Setting the text from code does not make a combo box send its edit notification, so it is
    // sent by hand, as typing would cause it.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(10409, CBN_EDITCHANGE), 0);
  }
  // The devices of code K as its group holds them.
  static std::vector<int> GroupOf(const char* code) {
    // Both tables are read from the unit again, so the result is the stored order and not what the
    // dialog left in memory. An unknown code, or a group that can't be read, gives an empty
    // vector.
    ReadGroupIndexTable(Unit());
    const common::DeviceModelState& m = common::Devices();
    std::vector<int> out;
    for (int i = 0; i < m.codeCount; ++i)
      if (strcmp(m.codes[i].code, code) == 0 && ReadDeviceGroupItems(Unit(), m.codes[i].groupElement) >= 0)
        for (int k = 0; k < m.groupCount; ++k) out.push_back(m.group[k].device);
    return out;
  }
  static int CodeIndex(const char* code) {
    // Read anew because a rename changes the table; -1 says that the code is no longer in it.
    ReadGroupIndexTable(Unit());
    for (int i = 0; i < common::Devices().codeCount; ++i)
      if (strcmp(common::Devices().codes[i].code, code) == 0) return i;
    return -1;
  }
};

TEST_F(PlanDeviceDialog, MovingOnTakesTheEditsIntoTheDeviceButTheSameRowDoesNothing) {
  std::string rowText;
  int deviceAfterSameRow = 0, deviceAfterOther = 0;
  // Starts with a text the check below can't accept, so a script that never ran fails the test
  // instead of passing it.
  std::string storedBeforeMoving = "?";
  // The dialog is closed with Cancel, so the name found in storage at the end can only have come
  // from moving to the other row.
  AnswerNextDialog("KeszTervModBox", IDCANCEL, {RunCode([&](HWND d) {
                     ASSERT_EQ(DeviceDialog().device, 5);
                     Rename(d, "Pump");
                     rowText = Cell(d, 0, kPlanNameColumn);
                     DevicePlanRowSelected(d, 0);
                     deviceAfterSameRow = DeviceDialog().device;
                     storedBeforeMoving = StoredName(5);
                     ReadDeviceWorkRecord(Unit(), 5, 1, 1);  // the dialog's record again
                     DevicePlanRowSelected(d, 1);
                     deviceAfterOther = DeviceDialog().device;
                   })});
  OpenPlanDeviceModifyDialog();
  EXPECT_EQ(rowText, "Pump") << "the row shows the edit at once";
  EXPECT_EQ(deviceAfterSameRow, 5);
  EXPECT_EQ(storedBeforeMoving, "") << "nothing taken before the device changes";
  EXPECT_EQ(deviceAfterOther, 6);
  EXPECT_EQ(StoredName(5), "Pump");
}

TEST_F(PlanDeviceDialog, EveryRowShowsItsDeviceAndANominalChoiceRewritesTheCurrentRow) {
  // Device 6 is filled and stored before the dialog opens, while device 5 stays in hand there. Its
  // row can therefore only be right if each row is filled from its own record.
  ReadDeviceWorkRecord(Unit(), 6, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  strcpy(w.typeName, "DILM9");
  strcpy(w.deviceName, "Motor");
  // The three values separated by tabs go to columns 6, 7 and 8.
  strcpy(w.nominalText, "230V\t9A\t?");
  w.nominalReference = 3;
  w.flags[1] = 1;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 6, 1, 1, 1), 0);
  // The double's library is copied as bytes into the test's own installation under the name
  // Pickora.dll, and the ini file beside it holds the choice it is to report.
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
  // The doubled backslash writes a backslash and a t into the file, not a tab. The row afterwards
  // shows 24V and 16A in separate columns.
  root->WriteFile("PickoraAnswer.ini", "[KeszulekAdatKivalaszt]\nChosen=1\nNominal=2\nText=24V\\t16A\n");
  std::vector<std::string> other, before, after;
  auto row = [](HWND d, int r) {
    std::vector<std::string> texts;
    // Columns 4 to 8 become indexes 0 to 4 and column 11 becomes index 5, so index 2 in the checks
    // below is column 6, the first nominal value.
    for (int c = 4; c <= 8; ++c) texts.push_back(Cell(d, r, c));
    texts.push_back(Cell(d, r, 11));
    return texts;
  };
  AnswerNextDialog("KeszTervModBox", IDCANCEL, {RunCode([&](HWND d) {
                     ASSERT_EQ(DeviceDialog().device, 5);
                     other = row(d, 1);
                     before = row(d, 0);
                     // The same command that a double click on column 6 or 8 posts.
                     SendMessageA(d, WM_COMMAND, 1106, 0);
                     after = row(d, 0);
                   })});
  OpenPlanDeviceModifyDialog();
  EXPECT_EQ(other, (std::vector<std::string>{"DILM9", "Motor", "230V", "9A", "", "Sorkapocs t\xedpus\xfa...."}))
      << "the second device's row from its own record, \"?\" shown empty";
  EXPECT_EQ(before[2], "") << "no nominal data yet";
  EXPECT_EQ(after[2], "24V");
  EXPECT_EQ(after[3], "16A") << "the chosen values reach the row before they are taken into the device";
  // The chosen text has only two values, so the third column stays empty.
  EXPECT_EQ(after[4], "");
}

TEST_F(PlanDeviceDialog, OkTakesTheEditsOfTheCurrentDevice) {
  AnswerNextDialog("KeszTervModBox", IDOK, {RunCode([](HWND d) {
                     Rename(d, "Fan");
                     // Switches the cableable flag, which is 1 in the stored device after OK.
                     SendMessageA(d, WM_COMMAND, 10406, 0);
                   })});
  OpenPlanDeviceModifyDialog();
  // Read from storage again, so the checks don't just see what the dialog left in memory.
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().deviceName, "Fan");
  EXPECT_EQ(common::CurrentDevice().flags[0], 1);
}

// 10404 renames the code in hand: every device of the code takes the new code, the dialog goes on
// with the new code and the same device, and what it writes afterwards is that device's record
// (the rename reads each device of the code into the current device).
TEST_F(PlanDeviceDialog, TheDesignationButtonRenamesTheCodeAndKeepsTheDeviceInHand) {
  std::string code, rowDevice;
  int device = 0;
  AnswerNextDialog("KeszTervModBox", IDOK, {RunCode([&](HWND d) {
                     // The second device is taken in hand on purpose: going back to the first row
                     // after the rename would then show up as device 5.
                     DevicePlanRowSelected(d, 1);
                     ASSERT_EQ(DeviceDialog().device, 6);
                     Rename(d, "Fan");
                     // Opens the rename dialog, whose answer is queued second below; the call
                     // returns once that dialog has closed.
                     SendMessageA(d, WM_COMMAND, 10404, 0);
                     code = PlanDevices().code;
                     device = DeviceDialog().device;
                     rowDevice = common::CurrentDevice().designation;
                     // Typed after the rename and stored by OK. If the record in hand were still
                     // the one last read by the rename, this name could land in another device.
                     Rename(d, "Fan 2");
                   })});
  AnswerNextDialog("TervModositBox", IDOK, {TypeText(1511, "M")});
  OpenPlanDeviceModifyDialog();
  // An answer still waiting would mean that its dialog never opened.
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the rename dialog was opened";
  EXPECT_EQ(code, "M");
  EXPECT_EQ(device, 6);
  EXPECT_EQ(rowDevice, "M2") << "the device in hand read again after the rename";
  EXPECT_EQ(StoredName(6), "Fan 2");
  // Looks at device 6, which StoredName(6) has just made current; the call for device 5 below
  // changes that for the check after it.
  EXPECT_STREQ(common::CurrentDevice().designation, "M2");
  EXPECT_STREQ(common::CurrentDevice().designationCode, "M");
  EXPECT_EQ(StoredName(5), "");
  EXPECT_STREQ(common::CurrentDevice().designation, "M1") << "the other device of the code renamed too";
  // Both devices are in the new group in their old order, and K has left the index.
  EXPECT_EQ(GroupOf("M"), (std::vector<int>{5, 6}));
  EXPECT_EQ(CodeIndex("K"), -1);
}

// 10505: the label table opened on the typed name; what it leaves is taken into the device.
TEST_F(PlanDeviceDialog, TheLabelTableIsTakenIntoTheDevice) {
  AnswerNextDialog("KeszTervModBox", IDOK, {RunCode([&](HWND d) {
                     // Unlike Rename, this sends no edit notification, so the name has to be
                     // picked up from the control itself.
                     SetDlgItemTextA(d, 10409, "Pump");
                     SendMessageA(d, WM_COMMAND, 10505, 0);
                   })});
  AnswerNextDialog("Felirati_Tabla_Box", IDOK, {standin::ui::ClickOn(32101)});
  OpenPlanDeviceModifyDialog();
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the label table was opened";
  EXPECT_EQ(StoredName(5), "Pump");
  // The block is read as the label plate's record. It belongs to device 5, because StoredName(5)
  // was the last read.
  const LabelPlateRecord& plate = *reinterpret_cast<const LabelPlateRecord*>(common::CurrentDevice().block_13498);
  EXPECT_EQ(plate.plateFlags & 1, 1) << "the label plate switched on in the table";
  EXPECT_DOUBLE_EQ(plate.width, 100.0);
}

// A row of the device list dragged onto another: with the plan writable the device takes that
// place in its code's group, stored with OK; without, nothing moves.
TEST_F(PlanDeviceDialog, ADraggedDeviceTakesTheRowItIsDroppedOn) {
  // The case without write access comes first because it leaves the order 5, 6 for the next one;
  // the other way round it would start from 6, 5.
  struct Case {
    int writable;
    std::vector<int> group;
  } cases[] = {{0, {5, 6}}, {1, {6, 5}}};
  for (const Case& c : cases) {
    host->plan_writable = c.writable;
    PlanDevices() = PlanDeviceSession();
    strcpy(PlanDevices().code, "K");
    int device = 0;
    std::string firstRow;
    // The steps run in the order given, so device and row are taken after the drag but before OK
    // stores the group.
    AnswerNextDialog("KeszTervModBox", IDOK, {testsupport::DragListRow(kPlanDeviceList, 0, 1), RunCode([&](HWND d) {
                                                device = DeviceDialog().device;
                                                // The first four cells are joined, so the search for
                                                // the designation doesn't depend on which of them
                                                // shows it.
                                                firstRow = Cell(d, 0, 0) + Cell(d, 0, 1) + Cell(d, 0, 2) + Cell(d, 0, 3);
                                              })});
    OpenPlanDeviceModifyDialog();
    EXPECT_EQ(GroupOf("K"), c.group) << c.writable;
    EXPECT_EQ(device, 5) << "the dragged device stays the one in hand";
    EXPECT_NE(firstRow.find(c.writable ? "K2" : "K1"), std::string::npos) << firstRow;
  }
}

TEST_F(PlanDeviceDialog, OpensOnTheCodeInHandOrThePlansFirstCode) {
  // The expected code is taken from the table and not written out, so the test doesn't depend on
  // which code the fixture's plan lists first.
  const std::string first = common::Devices().codes[0].code;
  struct Case {
    const char* remembered;
    std::string shown;
  } cases[] = {{"Q", "Q"}, {"K", "K"}, {"?", first}, {"", first}, {"X", first}};
  for (const Case& c : cases) {
    PlanDevices() = PlanDeviceSession();
    strcpy(PlanDevices().code, c.remembered);
    std::string code, designation;
    // The list box reports -1 for no selection and CodeIndex gives -1 for an unknown code, so -2
    // is kept for a script that never ran.
    int selected = -2;
    AnswerNextDialog("KeszTervModBox", IDCANCEL, {RunCode([&](HWND d) {
                       code = PlanDevices().code;
                       designation = DeviceDialog().designationCode;
                       selected = static_cast<int>(SendDlgItemMessageA(d, kPlanCodeList, LB_GETCURSEL, 0, 0));
                     })});
    OpenPlanDeviceModifyDialog();
    EXPECT_EQ(code, c.shown) << c.remembered;
    EXPECT_EQ(designation, c.shown) << c.remembered;
    EXPECT_EQ(selected, CodeIndex(c.shown.c_str())) << c.remembered;
  }
}

TEST_F(PlanDeviceDialog, AnotherCodeAfterAReorderAsksWhenTheSettingSaysSo) {
  // Cancel stays on K and stores nothing, No switches and drops the order, Yes stores it and
  // switches. With the setting off the order is stored without a question, so the answer in that
  // row is not used.
  struct Case {
    int confirm;
    int answer;
    size_t questions;
    bool written;
    bool switched;
  } cases[] = {
      {1, IDCANCEL, 1, false, false},
      {1, IDNO, 1, false, true},
      {1, IDYES, 1, true, true},
      {0, IDCANCEL, 0, true, true},
  };
  // Taken once before the loop; the cases change the order inside a group but not the codes, so
  // both indexes stay valid.
  const int k = CodeIndex("K"), q = CodeIndex("Q");
  for (const Case& c : cases) {
    system.confirm_questions = c.confirm;
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    PlanDevices() = PlanDeviceSession();
    strcpy(PlanDevices().code, "K");
    int selected = -2;
    std::string code;
    AnswerNextDialog("KeszTervModBox", IDCANCEL, {RunCode([&](HWND d) {
                       // The order changed in the list.
                       DeviceDialogState& s = DeviceDialog();
                       ASSERT_GE(s.deviceListCount, 2);
                       // Stands in for a drag: the list is swapped and the change flag set
                       // directly, since switching codes asks or stores only for a changed order.
                       std::swap(s.deviceList[0], s.deviceList[1]);
                       PlanDevices().groupChanged = 1;
                       ChoosePlanDeviceCode(d, q);
                       selected = static_cast<int>(SendDlgItemMessageA(d, kPlanCodeList, LB_GETCURSEL, 0, 0));
                       code = PlanDevices().code;
                     })});
    OpenPlanDeviceModifyDialog();
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), c.questions) << c.answer;
    // Without a recorded call there is no element 0 to look at.
    if (c.questions) {
      EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], kGroupOrderQuestion);
    }
    EXPECT_EQ(code, c.switched ? "Q" : "K") << c.answer;
    EXPECT_EQ(selected, c.switched ? q : k) << c.answer;
    const std::vector<int> group = GroupOf("K");
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0], c.written ? 6 : 5) << c.answer;
    if (c.written) {  // put the order back for the next case
      common::DeviceModelState& m = common::Devices();
      // Works on the group that GroupOf(\"K\") has just read into the shared state; reading
      // another group in between would write the wrong devices into K.
      std::swap(m.group[0], m.group[1]);
      ASSERT_GE(WriteDeviceGroupItems(Unit(), m.codes[k].groupElement), 0);
    }
  }
}

TEST(PlanDeviceCells, ADoubleClickOnAColumnEditsOrPostsItsCommand) {
  struct Case {
    // Columns 5 and 9 are edited in the row, others post the command of a button, such as 10406
    // for column 10. A click outside the columns (-1), on column 0 or 4, or beyond the last one
    // (12) gives 0, no action.
    int column;
    int action;
  } cases[] = {{-1, 0},  {0, 0},     {4, 0},     {5, kPlanEditName}, {6, 1106}, {8, 1106},
               {9, kPlanEditState}, {10, 10406}, {11, 1108}, {12, 0}};
  for (const Case& c : cases) EXPECT_EQ(DevicePlanCellAction(c.column), c.action) << c.column;
}

}  // namespace
}  // namespace schemoratest
