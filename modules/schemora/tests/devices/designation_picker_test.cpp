// The designation picker: a device renumbered within its code's group through the modify dialog,
// another code (made when new), a full group, and the display switches of the list.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <tabulon_testing.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/designation_picker.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Renumbers and recodes a stored device through the real chain of modal dialogs and checks the
// result in the device record and its code's group. The fixture stores device 5 as K1 and marks
// its cell at column 10, row 5, where ModifyDeviceAtCell then opens it. Dialog answers are queued
// first, outermost dialog first, and each one clicks the control that opens the next. The call
// then runs through the whole queue before it returns, so the tests reread the store afterwards
// instead of relying on what the dialogs left in memory.
class Designations : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    system.confirm_questions = 0;
    StoreDevice(5, "K", "K1", 2);
    MarkSymbolCell(5, 1, 1, 0, 0, 0, 10, 5);
  }
  // The modify dialog on part 1: the designation picker, in it the number entry with the text.
  void Renumber(const char* number, INT_PTR pickerButton = IDOK) {
    AnswerNextDialog("KeszulekModositBox", IDOK, {ClickOn(10404)});
    AnswerNextDialog("KeszulekTervBox", pickerButton, {ClickOn(10404)});
    AnswerNextDialog("TervjelSorszamBox", IDOK, {TypeText(10404, number)});
    ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  }
  // Collects the designations from the group in memory, relying on GroupDevices to have left that
  // code's items there. A device filed twice would appear more than once, so the one-element
  // results expected below also rule out a duplicate item.
  std::vector<std::string> GroupDesignations(const char* code) {
    std::vector<std::string> out;
    for (int device : GroupDevices(code)) {
      for (int i = 0; i < common::Devices().groupCount; ++i)
        if (common::Devices().group[i].device == device) out.push_back(common::Devices().group[i].designation);
    }
    return out;
  }
};

TEST_F(Designations, ANewNumberRenamesTheDeviceAndItsGroupItem) {
  Renumber("2");
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().designation, "K2");
  EXPECT_STREQ(common::CurrentDevice().designationCode, "K");
  EXPECT_EQ(GroupDesignations("K"), std::vector<std::string>{"K2"});
  // Looks at the group the line above has just read: the renamed device still has a single item,
  // with its place and panel filled in.
  ASSERT_EQ(common::Devices().groupCount, 1);
  EXPECT_EQ(common::Devices().group[0].place, 1);
  EXPECT_EQ(common::Devices().group[0].panel, 2);
}

TEST_F(Designations, ACancelledPickerLeavesTheDesignation) {
  Renumber("7", IDCANCEL);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().designation, "K1");
  EXPECT_EQ(GroupDesignations("K"), std::vector<std::string>{"K1"});
}

TEST_F(Designations, AnotherDevicesNumberAtTheSamePlaceIsRefused) {
  StoreDevice(6, "K", "K2", 1);
  sheet::Planes().halo[sheet::CellIndex(10, 5)] |= 2u << 10;  // the part's cell lies on panel 2
  Renumber("2");
  bool refused = false;
  // Other question boxes may come up as well, so all the calls are searched and one with number
  // 123 is enough.
  for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) refused |= c.numbers[2] == 123;
  EXPECT_TRUE(refused);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().designation, "K1");
}

TEST_F(Designations, ANewCodeGetsItsGroupAndTheOldEmptiedCodeGoes) {
  AnswerNextDialog("KeszulekModositBox", IDOK, {ClickOn(10404)});
  // This time the picker opens the code entry instead of the number entry. No number is typed, so
  // the picker has to choose one itself.
  AnswerNextDialog("KeszulekTervBox", IDOK, {ClickOn(1511)});
  AnswerNextDialog("TervjelMegadBox", IDOK, {TypeText(1511, "Q")});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().designation, "Q1") << "the first free number of the new code";
  EXPECT_EQ(GroupDesignations("Q"), std::vector<std::string>{"Q1"});
  // The code table is read again from the store, so the check covers the removal of K there and
  // not just in memory.
  ReadGroupIndexTable(Unit());
  ASSERT_EQ(common::Devices().codeCount, 1) << "K had no other device";
  EXPECT_STREQ(common::Devices().codes[0].code, "Q");
}

TEST_F(Designations, AFullGroupGivesNoNumber) {
  common::Devices() = common::DeviceModelState();
  common::Devices().groupCount = DESIGNATION_GROUP_ITEMS;
  // Every slot of the group is taken, and by devices numbered from 100 up. Device 5 therefore has
  // no item of its own to reuse and no free one to take.
  for (int i = 0; i < DESIGNATION_GROUP_ITEMS; ++i) common::Devices().group[i].device = 100 + i;
  DeviceDialogState& d = DeviceDialog();
  d.device = 5;
  strcpy(d.designationCode, "K");
  // Drops the calls recorded so far, so the single question box counted below must come from this
  // assignment.
  hubrix_double::Reset();
  AssignDesignationNumberSlot(nullptr, 1);
  EXPECT_EQ(d.validCode, 0);
  EXPECT_STREQ(d.designationNumber, "???");
  EXPECT_STREQ(d.designation, "K???");
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 101);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0], "K");
}

TEST_F(Designations, WithBothSwitchesOffOnlyTheCurrentDeviceIsListed) {
  StoreDevice(6, "K", "K2", 1);
  StoreDevice(7, "K", "K3", 1);
  // Starts at -1 so that a list that was never read cannot pass for a count.
  int rows = -1;
  AnswerNextDialog("KeszulekModositBox", IDCANCEL, {ClickOn(10404)});
  AnswerNextDialog("KeszulekTervBox", IDCANCEL,
                   {ClickOn(22052), RunCode([&](HWND d) {
                      rows = static_cast<int>(SendDlgItemMessageA(d, 1652, LVM_GETITEMCOUNT, 0, 0));
                    })});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  EXPECT_EQ(rows, 1);
}

// A used row shows the device's own record: maker, type name, description and the nominal parts
// (an unknown part empty); a device without a type shows the typeless name and no parts.
TEST_F(Designations, AUsedRowShowsItsDevicesTypeTexts) {
  StoreDevice(6, "K", "K2", 1);
  // The stored record is read, changed and written back whole, so the fields not set here keep
  // their stored values. This is done before device 7 is stored.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 6, 1, 1), 0);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.typeName, sizeof w.typeName, "%s", "Relay");
  snprintf(w.deviceName, sizeof w.deviceName, "%s", "Motor relay");
  w.nominalReference = 2;
  // Tabs separate the nominal parts, and they go to columns 6, 7 and 8 in order: 10A, 230V, and an
  // empty text for the question mark.
  snprintf(w.nominalText, sizeof w.nominalText, "%s", "10A\t230V\t?");
  w.flags[3] = 2;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 6, 1, 1, 1), 0);
  StoreDevice(7, "K", "K3", 1, false);
  std::vector<std::vector<std::string>> rows;
  AnswerNextDialog("KeszulekModositBox", IDCANCEL, {ClickOn(10404)});
  AnswerNextDialog("KeszulekTervBox", IDCANCEL, {RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 1652);
                     const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                     for (int r = 0; r < count; ++r) {
                       // The texts are copied into strings while the dialog exists, so the rows
                       // can be searched after it has closed.
                       std::vector<std::string> cells;
                       for (int c = 0; c < 12; ++c) {
                         // Cleared for each cell, so a cell that returns no text reads as empty
                         // and not as the text of the cell before.
                         char t[128] = {};
                         LVITEMA item{};
                         item.iSubItem = c;
                         item.pszText = t;
                         item.cchTextMax = sizeof t;
                         SendMessageA(list, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
                         cells.push_back(t);
                       }
                       rows.push_back(cells);
                     }
                   })});
  ModifyDeviceAtCell(10, 5, 5, 1, 0, 0);
  const std::vector<std::string>* k2 = nullptr;
  const std::vector<std::string>* k3 = nullptr;
  for (const auto& r : rows) {
    // Rows are found by the designation in column 2, so the test does not depend on the order of
    // the list.
    if (r[2].find("K2") != std::string::npos) k2 = &r;
    if (r[2].find("K3") != std::string::npos) k3 = &r;
  }
  ASSERT_TRUE(k2 && k3) << rows.size();
  EXPECT_EQ((*k2)[4], "Relay");
  EXPECT_EQ((*k2)[5], "Motor relay");
  EXPECT_EQ((*k2)[6], "10A");
  EXPECT_EQ((*k2)[7], "230V");
  EXPECT_EQ((*k2)[8], "") << "an unknown part is shown empty";
  // The accented letters are written as single bytes, matching the ANSI list messages used above;
  // a UTF-8 literal would not compare equal. A hex escape takes in every hex digit that follows
  // it, which works here because the next letters, such as l and p, are not hex digits.
  EXPECT_EQ((*k2)[9], "Felhaszn\xe1lt.......");
  EXPECT_EQ((*k3)[4], "T\xedpus n\xe9lk\xfcl");
  EXPECT_EQ((*k3)[6], "");
}

}  // namespace
}  // namespace schemoratest
