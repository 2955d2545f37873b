// The equipment entry dialog "EgyvonalasMegadBox" on the frame's field store: the label offsets'
// edits, steps and trackbars; the placement check of a device already on a page; a Cancel that
// leaves the store as it was; and a plain symbol that stays when its device cannot be stored.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "drawing/page_records.h"
#include "equipment/equipment_entry.h"
#include "equipment/single_line_devices.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/appl_dll_vez_mu.h"
#include "symbols/symbol_placement.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class EquipmentEntryDialog : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 3;
    common::Devices() = common::DeviceModelState();
    schemora::ResetDeviceDialogState();
  }
  void TearDown() override {
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  static int Unit() { return common::Stores().fieldUnit; }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
  static std::vector<long long> MessageIds() {
    std::vector<long long> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      ids.push_back(c.numbers.size() > 2 ? c.numbers[2] : 0);
    return ids;
  }
  // Device Q1 stored and shown by its equipment on page 1 at (100, 50); "Q" the last code used.
  static void StoreShownQ1() {
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 1, 1);
    ReadGroupIndexTable(Unit());
    schemora::DeviceDialogState& d = schemora::DeviceDialog();
    d.device = schemora::kDeviceBeingEntered;
    snprintf(d.designationCode, sizeof d.designationCode, "Q");
    snprintf(d.designation, sizeof d.designation, "Q1");
    d.codeIndex = d.codeElement = d.slot = -1;
    d.entry.value35 = 7;
    d.entry.value45 = 1;
    d.entry.values47[0] = 100;
    d.entry.values47[1] = 50;
    ASSERT_EQ(linova::StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF"), 1);
  }
  static int Groups(int graphicType) {
    int n = 0;
    for (const linova::PageRecord& r : linova::ReadPageRecords())
      n += r.type == DC_REC_GROUP_HEAD && r.graphicType == graphicType;
    return n;
  }
};

TEST_F(EquipmentEntryDialog, TheLabelOffsetsStayWithinFifteenMillimetres) {
  bool checked = false;
  standin::ui::AnswerNextDialog(
      "EgyvonalasMegadBox", IDCANCEL,
      {TypeText(12041, "15"), RunCode([&](HWND dialog) {
         EXPECT_DOUBLE_EQ(linova::EquipmentEntry().offsetX, 15);
         EXPECT_FALSE(Enabled(dialog, 12042)) << "offset 15 disables the plus button";
         EXPECT_TRUE(Enabled(dialog, 12043));
         const int beeps = Beeps();
         SetDlgItemTextA(dialog, 12041, "15.01");
         EXPECT_EQ(Beeps(), beeps + 1) << "15.01 beeps";
         EXPECT_DOUBLE_EQ(linova::EquipmentEntry().offsetX, 15) << "and keeps the old value";
         // The Y trackbar's top (position 0) stands for +15 mm.
         HWND vertical = linova::EquipmentEntry().vertical;
         ASSERT_NE(vertical, nullptr);
         SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 0), reinterpret_cast<LPARAM>(vertical));
         EXPECT_DOUBLE_EQ(linova::EquipmentEntry().offsetY, 15);
         EXPECT_FALSE(Enabled(dialog, 12017));
         checked = true;
       })});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50), 1) << "cancelled";
  EXPECT_TRUE(checked);
}

TEST_F(EquipmentEntryDialog, ADeviceOnAPageIsNamedByMessage401AndCannotBeStoredAgain) {
  StoreShownQ1();
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL,
                                {PickRow(10408, 0), RunCode([&](HWND dialog) { okEnabled = Enabled(dialog, IDOK); })});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 140, 50), 1);
  EXPECT_FALSE(okEnabled) << "OK disabled";
  ASSERT_EQ(MessageIds(), std::vector<long long>{401});
  const hubrix_double::Call shown = hubrix_double::CallsOf("StrovanBoxQuestion")[0];
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts[0], "Q1 -Egyvonalas- .... :1.lap..  (100.00, 50.00) ");
}

TEST_F(EquipmentEntryDialog, CancelLeavesTheFieldStoreAsItWas) {
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDCANCEL, {TypeText(10409, "Main breaker")});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 0, 7, 0, 100, 50), 1);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSetSegmens"), 0);
  tabulon::testing::SetCallLogging(false);
}

// A plain symbol made equipment keeps its group until its device is stored: with the code table
// full the store fails and the symbol stays as it was.
TEST_F(EquipmentEntryDialog, APlainSymbolStaysWhenItsDeviceCannotBeStored) {
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {100, 50});
  common::DeviceModelState& m = common::Devices();
  m.codeCount = DESIGNATION_CODES;
  for (int i = 0; i < DESIGNATION_CODES; ++i) {
    m.codes[i].groupElement = static_cast<int16_t>(i + 1);
    snprintf(m.codes[i].code, sizeof m.codes[i].code, "%c%c", 'A' + i / 26, 'A' + i % 26);
  }
  ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
  standin::ui::AnswerNextDialog("EgyvonalasMegadBox", IDOK, {});
  EXPECT_EQ(linova::OpenEquipmentEntryDialog(1, 1, 7, 0, 100, 50), 1) << "a failed store answers as a cancel";
  EXPECT_EQ(Groups(linova::kPlainSymbolGraphicType), 1) << "the plain symbol is still there";
  EXPECT_EQ(Groups(linova::kEquipmentGraphicType), 0);
}

}  // namespace
}  // namespace linovatest
