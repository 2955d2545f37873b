// The equipment delete command (13603) on the sheet: the question while confirmations are on (No
// keeps the element and the command goes on, Cancel ends it, Yes deletes it), an equipment's device
// taken off the page, a group without a device losing only its drawing; and what the pick finds.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/drawing/page_records.h"
#include "libs/singleline/equipment/equipment_commands.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "libs/singleline/symbols/symbol_placement.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

// Drives the delete command by scripted clicks and judges it by two counts: group heads of a
// graphic type left on the page, and segments of the device left in the field store. A command
// started once stays active between clicks, so the order of clicks and prepared answers within a
// test matters. SetUp turns the confirmation question on, and a test that wants silent deletion
// turns it off afterwards.
class EquipmentDelete : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 3;
    if (common::Module().ond && common::Module().ond->system_state)
      common::Module().ond->system_state->confirm_questions = 1;
  }
  void TearDown() override {
    // The device model is global, so it is emptied here or the stored device's working data would
    // reach the next test.
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  static void Click(double x, double y) {
    // Queuing alone does nothing; the script run delivers the click, so its effects can be checked
    // on return.
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
  static int GroupsOfType(int graphicType) {
    int n = 0;
    // Only group heads count, so a group adds 1 however many records it holds.
    for (const linova::PageRecord& r : linova::ReadPageRecords())
      n += r.type == DC_REC_GROUP_HEAD && r.graphicType == graphicType;
    return n;
  }
  // Device 5 shown by its equipment on page 1 at (100, 50).
  static void StoreShownDevice() {
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    // Six bytes take the five characters and the terminating zero.
    memcpy(w.version, "V10.0", 6);
    w.singleLineSymbol = 7;
    w.equipmentPage = 1;
    const double at[2] = {100, 50};
    // Fills only the first two placement values, X and Y; the rest stay as the reset left them.
    memcpy(w.equipmentPlacement, at, sizeof at);
    ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, 5, 1, 0, 0), 0);
  }
  static int DeviceSegments(int device) {
    int count = 0;
    // A negative result reads as 0 segments, the same as an empty device.
    return DataBaseGetSegmens(common::Stores().fieldUnit, DEVICE_LEVEL, device, &count, nullptr, 0) >= 0 ? count : 0;
  }
};

TEST_F(EquipmentDelete, NoKeepsTheElementCancelEndsTheCommandAndYesDeletesIt) {
  StoreShownDevice();
  PlaceTestGroup(linova::kEquipmentGraphicType, 5, 5, {100, 50});
  // Names device 0, so it has no device behind it; it remains as the target for the Cancel step.
  PlaceTestGroup(linova::kEquipmentGraphicType, 0, 5, {200, 50});
  linova::StartEquipmentDeleteCommand();

  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  Click(100, 50);
  EXPECT_EQ(GroupsOfType(linova::kEquipmentGraphicType), 2) << "No keeps the equipment";
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  // The command is not started again: the count can fall from 2 to 1 only if No left it running.
  Click(100, 50);
  EXPECT_EQ(GroupsOfType(linova::kEquipmentGraphicType), 1) << "the command went on after No; Yes deletes";
  EXPECT_EQ(DeviceSegments(5), 0) << "the device, placed nowhere else, goes with its equipment";

  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  Click(200, 50);
  EXPECT_EQ(GroupsOfType(linova::kEquipmentGraphicType), 1) << "Cancel keeps it";
  // An unchanged count after Cancel does not show that the command ended. This Yes on the same
  // point does: a running command would bring the count from 1 to 0.
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  Click(200, 50);
  EXPECT_EQ(GroupsOfType(linova::kEquipmentGraphicType), 1) << "and ended the command";
}

TEST_F(EquipmentDelete, AGroupWithoutADeviceLosesOnlyItsDrawingAndOtherGroupsAreNotPicked) {
  StoreShownDevice();
  common::Module().ond->system_state->confirm_questions = 0;
  PlaceTestGroup(linova::kEquipmentGraphicType, 0, 5, {100, 50});
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 4, {200, 50});
  // Differs from the group before it only in the third argument, 5 instead of 4, and that decides
  // whether it is picked.
  PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {300, 50});
  EXPECT_EQ(linova::IdentifySingleLineElement(100, 50), linova::kEquipmentElement);
  EXPECT_EQ(linova::IdentifySingleLineElement(200, 50), linova::kNoSingleLineElement) << "a circuit symbol";
  EXPECT_EQ(linova::IdentifySingleLineElement(300, 50), linova::kPlainSymbolElement);
  EXPECT_EQ(linova::IdentifySingleLineElement(150, 50), linova::kNoSingleLineElement);

  linova::StartEquipmentDeleteCommand();
  Click(100, 50);
  // One start serves both clicks; the plain symbols go from 2 to 1, leaving the one at 200.
  Click(300, 50);
  EXPECT_EQ(GroupsOfType(linova::kEquipmentGraphicType), 0);
  EXPECT_EQ(GroupsOfType(linova::kPlainSymbolGraphicType), 1) << "the circuit symbol stays";
  // Device 5 is stored at (100, 50), exactly where the deleted group stood, so a deletion matching
  // by position instead of by the group's device number would fail here.
  EXPECT_GT(DeviceSegments(5), 0) << "device 5 was not named by the deleted group";
}

}  // namespace
}  // namespace linovatest
