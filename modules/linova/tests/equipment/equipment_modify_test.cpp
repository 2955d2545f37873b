// The modify dialog "EgyvonalasModositBox" of an equipment on the frame's field store: the angle
// typed (shown negated) and stepped, what OK writes into the device record (only what changed, the
// page the equipment was picked on, a changed label offset that becomes the project default), the
// equipment drawn anew, a Cancel that writes nothing and the detach that leaves a plain symbol.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/drawing/page_records.h"
#include "libs/singleline/equipment/equipment_commands.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/equipment_modify.h"
#include "equipment/equipment_dialog_fixture.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "libs/devicedialogs/label_plate_drawing.h"
#include "records/project_settings_record.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "libs/singleline/symbols/symbol_placement.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class EquipmentModifyDialog : public EquipmentDialogFixture {
 protected:
  // Device Q1 stored as shown on `page` at (100, 50) and its equipment group on the current page,
  // the picked element. The device's number.
  static int PickedQ1(int page) {
    const int device = StoreSingleLineDevice(1, page, 100, 50);
    EXPECT_GT(device, 0);
    PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {100, 50});
    EXPECT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
    return device;
  }
  static DeviceWorkRecord Record(int device) {
    EXPECT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    return common::CurrentDevice();
  }
  static std::vector<linova::PageRecord> Groups(int graphicType) {
    std::vector<linova::PageRecord> found;
    for (const linova::PageRecord& r : linova::ReadPageRecords())
      if (r.type == DC_REC_GROUP_HEAD && r.graphicType == graphicType) found.push_back(r);
    return found;
  }
};

// The combo shows the negated stored angle: 90 typed is 270 stored, orientation button 20011. The
// steps work on the stored angle: down from 0 is 359.5.
TEST_F(EquipmentModifyDialog, TheAngleIsTypedNegatedAndSteppedByHalfDegrees) {
  struct Case {
    std::vector<standin::ui::ControlAction> actions;
    double stored;
    int orientation;
    const char* why;
  };
  const Case cases[] = {
      {{TypeText(10324, "90")}, 270, 1, "typed 90 is stored 270 and presses 20011"},
      {{ClickOn(10325)}, 359.5, -1, "a step down from 0"},
      {{ClickOn(10326), ClickOn(10326)}, 1, -1, "two steps up"},
      {{ClickOn(20012)}, 180, 2, "the orientation button of 180"},
      {{ClickOn(20013), ClickOn(23001)}, 0, 0, "back to the element's angle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const int device = PickedQ1(1);
    std::vector<standin::ui::ControlAction> actions = c.actions;
    int orientation = -2;
    actions.push_back(RunCode([&](HWND) { orientation = linova::EquipmentModify().orientation; }));
    standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDOK, actions);
    EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
    EXPECT_EQ(orientation, c.orientation);
    EXPECT_DOUBLE_EQ(Record(device).equipmentPlacement[2], c.stored);
    const std::vector<linova::PageRecord> drawn = Groups(linova::kEquipmentGraphicType);
    ASSERT_EQ(drawn.size(), 1u) << "the old group gives way to the new one";
    // Clear the page for the next case.
    DrawingDataAdress(1);
    while (linova::IdentifySingleLineElement(100, 50) == linova::kEquipmentElement) DbEDelFromDraw(251);
  }
}

// A label offset changed alone writes the record, draws the equipment anew and becomes the
// project default (3692/3700) with the settings marked changed.
TEST_F(EquipmentModifyDialog, AChangedLabelOffsetIsStoredAndBecomesTheProjectDefault) {
  const int device = PickedQ1(1);
  ProjectSettingsRecord* settings = common::Module().settings;
  ASSERT_NE(settings, nullptr);
  settings->change_marker = 0;
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDOK, {TypeText(12041, "3.5"), TypeText(12016, "-2")});
  EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
  EXPECT_GT(tabulon::testing::CountCalls("DataBaseSegmensWrite") + tabulon::testing::CountCalls("DataBaseSetSegmens"), 0);
  const DeviceWorkRecord w = Record(device);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[3], 3.5);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[4], -2);
  EXPECT_DOUBLE_EQ(settings->equipment_label_offset_x, 3.5);
  EXPECT_DOUBLE_EQ(settings->equipment_label_offset_y, -2);
  EXPECT_EQ(settings->change_marker, 1);
  EXPECT_EQ(Groups(linova::kEquipmentGraphicType).size(), 1u);
  tabulon::testing::SetCallLogging(false);
}

// OK with nothing edited still stores the page the equipment was picked on; Cancel writes nothing.
TEST_F(EquipmentModifyDialog, StoringTakesThePickedPageAndCancelWritesNothing) {
  const int device = PickedQ1(2);
  ASSERT_EQ(Record(device).equipmentPage, 2);
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDCANCEL, {TypeText(10409, "Main breaker")});
  EXPECT_EQ(linova::ModifyEquipmentDialog(0), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSetSegmens"), 0);
  tabulon::testing::SetCallLogging(false);
  ASSERT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
  standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDOK, {TypeText(10409, "Main breaker")});
  EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
  const DeviceWorkRecord w = Record(device);
  EXPECT_EQ(w.equipmentPage, common::CurrentPlanPage());
  EXPECT_STREQ(w.deviceName, "Main breaker");
}

// Detach: the group goes, the device is no longer placed, the same symbol stands at the point on
// the element's layer as a plain single-line symbol; the name edited meanwhile is not stored.
TEST_F(EquipmentModifyDialog, DetachLeavesAPlainSymbolAndStoresNothingElse) {
  const int device = PickedQ1(1);
  standin::ui::AnswerNextDialog("EgyvonalasModositBox", 0, {TypeText(10409, "Other name"), ClickOn(10411)});
  EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
  EXPECT_TRUE(Groups(linova::kEquipmentGraphicType).empty());
  const std::vector<linova::PageRecord> plain = Groups(linova::kPlainSymbolGraphicType);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].layer, 3);
  EXPECT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kPlainSymbolElement) << "at the same point";
  // Q1 is placed nowhere else: unplaced, it goes from the field as a deleted equipment's does.
  EXPECT_LT(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
}

// 10505 opens the label table dialog with the name typed so far; the plate chosen there is written
// into the record with the modify dialog's OK, and a modify dialog cancelled afterwards or a label
// dialog cancelled writes no plate.
TEST_F(EquipmentModifyDialog, TheLabelTableDialogsPlateIsStoredWithTheModifyDialogsOk) {
  struct Case {
    INT_PTR labelAnswer, modifyAnswer;
    bool stored;
    const char* why;
  };
  const Case cases[] = {
      {IDOK, IDOK, true, "both dialogs confirmed"},
      {IDOK, IDCANCEL, false, "the modify dialog cancelled"},
      {IDCANCEL, IDOK, false, "the label table dialog cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const int device = PickedQ1(1);
    std::string firstLine;
    standin::ui::AnswerNextDialog("EgyvonalasModositBox", c.modifyAnswer,
                                  {TypeText(10409, "Main breaker"), ClickOn(10505)});
    standin::ui::AnswerNextDialog("Felirati_Tabla_Box", c.labelAnswer,
                                  {ClickOn(32101), ClickOn(32103), RunCode([&](HWND) {
                                     char text[260];
                                     schemora::BuildLabelPlateText(schemora::WorkingLabelPlate(), text);
                                     firstLine = text;
                                   })});
    linova::ModifyEquipmentDialog(0);
    EXPECT_EQ(firstLine, "Main breaker") << "the plate's first line shows the name typed in 10409";
    const DeviceWorkRecord w = Record(device);
    LabelPlateRecord plate;
    memcpy(&plate, w.block_13498, sizeof plate);
    EXPECT_EQ((plate.plateFlags & 1) != 0, c.stored);
    if (c.stored) {
      EXPECT_DOUBLE_EQ(plate.width, 100.0);
      EXPECT_EQ(plate.options & kLabelDeviceName, kLabelDeviceName);
    }
    DrawingDataAdress(1);
    while (linova::IdentifySingleLineElement(100, 50) == linova::kEquipmentElement) DbEDelFromDraw(251);
  }
}

// 10404: the designation picker's new number is filed with the modify dialog's OK (the record and
// the code's list); a cancelled picker leaves the designation.
TEST_F(EquipmentModifyDialog, ThePickedDesignationIsFiledWithOk) {
  struct Case {
    INT_PTR picker;
    const char* designation;
  } cases[] = {{IDOK, "Q7"}, {IDCANCEL, "Q1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designation);
    const int device = PickedQ1(1);
    standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDOK, {ClickOn(10404)});
    standin::ui::AnswerNextDialog("KeszulekTervBox", c.picker, {ClickOn(10404)});
    standin::ui::AnswerNextDialog("TervjelSorszamBox", IDOK, {TypeText(10404, "7")});
    EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
    EXPECT_EQ(standin::ui::Pending(), 0u) << "the picker was opened";
    EXPECT_STREQ(Record(device).designation, c.designation);
    ReadGroupIndexTable(Unit());
    int index = -1;
    const int element = schemora::FindPlanSignCode("Q", &index);
    ASSERT_GT(element, 0);
    ASSERT_GE(ReadDeviceGroupItems(Unit(), element), 0);
    const int item = schemora::FindDeviceInTypeList(device);
    ASSERT_GE(item, 0);
    EXPECT_STREQ(common::Devices().group[item].designation, c.designation);
    DrawingDataAdress(1);
    while (linova::IdentifySingleLineElement(100, 50) == linova::kEquipmentElement) DbEDelFromDraw(251);
  }
}

// 10209: the chosen place is the device's with OK (its record and its item in the code's list);
// the module's current place is as before the dialog.
TEST_F(EquipmentModifyDialog, TheChosenPlaceIsTheDevicesAndTheModulesPlaceStays) {
  StoreTwoPlaces(Unit());
  plan.place_number = 1;
  const int device = PickedQ1(1);
  ASSERT_EQ(Record(device).placeNumber, 0);
  std::string shown;
  standin::ui::AnswerNextDialog("EgyvonalasModositBox", IDOK, {ClickOn(10209), RunCode([&](HWND d) {
                                                                  char text[64] = {0};
                                                                  GetDlgItemTextA(d, 1656, text, sizeof text);
                                                                  shown = text;
                                                                })});
  standin::ui::AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1)});
  EXPECT_EQ(linova::ModifyEquipmentDialog(0), 1);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the place choice was opened";
  EXPECT_NE(shown.find("P2"), std::string::npos) << shown;
  const DeviceWorkRecord w = Record(device);
  EXPECT_EQ(w.placeNumber, 2);
  ReadGroupIndexTable(Unit());
  int index = -1;
  ASSERT_GE(ReadDeviceGroupItems(Unit(), schemora::FindPlanSignCode("Q", &index)), 0);
  const int item = schemora::FindDeviceInTypeList(device);
  ASSERT_GE(item, 0);
  EXPECT_EQ(common::Devices().group[item].place, 2);
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1);
  EXPECT_EQ(plan.place_number, 1);
}

TEST_F(EquipmentModifyDialog, AGroupWithoutADeviceBeepsAndOpensNothing) {
  PlaceTestGroup(linova::kEquipmentGraphicType, 0, 5, {100, 50});
  ASSERT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
  const int beeps = Beeps();
  EXPECT_EQ(linova::ModifyEquipmentDialog(0), 0);
  EXPECT_EQ(Beeps(), beeps + 1);
}

}  // namespace
}  // namespace linovatest
