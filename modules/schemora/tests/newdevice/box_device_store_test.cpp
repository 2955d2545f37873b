// The store the box commands call once a box device's points are placed: a new device filed
// under its code with the box part placed at the box's origin cell, its size and name block
// taken from the placed box; a box without a valid part stores nothing.
#include <stdio.h>
#include <string.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_sequence.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/feature_steps.h"
#include "../devices/device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Calls the store through BoxStore(), with its input spread over two shared states: DeviceDialog()
// gives the designation and name block, BoxCommand() the part, width and rows. SetUp describes a
// device "A1" that has no number yet, and the tests read the result from the dialog state, the
// code table and the stored record. TearDown takes the installed store and the command state out
// again before the base fixture goes down.
class BoxDeviceStore : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    common::PlanData().numbers = DeviceNumberRegister();
    InstallBoxDeviceStore();
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 1, 1);
    // Has to follow the clearing of Devices(), because the code table is held in that same state
    // and would be wiped with it.
    ReadGroupIndexTable(Unit());
    DeviceDialogState& d = DeviceDialog();
    d = DeviceDialogState();
    d.device = kDeviceBeingEntered;
    snprintf(d.designationCode, sizeof d.designationCode, "A");
    snprintf(d.designationNumber, sizeof d.designationNumber, "1");
    snprintf(d.designation, sizeof d.designation, "A1");
    // No code entry, group element or slot is known yet, so the store must make the entry for "A"
    // itself.
    d.codeIndex = d.codeElement = d.slot = -1;
    d.cellPlace = 1;
    snprintf(d.nameBlock.text, sizeof d.nameBlock.text, "Control box");
    d.nameBlock.positionCode = 7;
    BoxCommandState& s = BoxCommand();
    s = BoxCommandState();
    s.device = kDeviceBeingEntered;
    s.part = 1;
    s.width = 30;
    // The height is given only through the rows: 4 rows are stored as a height of 20, while the
    // width of 30 goes in as it is.
    s.rows = 4;
  }
  void TearDown() override {
    ResetBoxStore();
    BoxCommand() = BoxCommandState();
    DeviceStoreFixture::TearDown();
  }
  int CodeCount() {
    // Read again from the unit, so the count is of what was stored and not of what memory still
    // holds.
    ReadGroupIndexTable(Unit());
    return common::Devices().codeCount;
  }
};

TEST_F(BoxDeviceStore, ANewDeviceIsStoredWithItsBoxPartAtTheOrigin) {
  ASSERT_EQ(BoxStore().saveDeviceRecordAndParts(10, 13, 0, 1, 0), 1);
  const int device = DeviceDialog().device;
  ASSERT_GT(device, 0);
  EXPECT_EQ(CodeCount(), 1);
  // Memory is emptied first, so the values checked below can come only from the stored record.
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
  EXPECT_STREQ(common::CurrentDevice().designation, "A1");
  // Part numbers start at 1 and the array at 0: part 1 is boxes[0].
  const DeviceBoxPart& b = common::CurrentBoxes().boxes[0];
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.column, 10);
  EXPECT_EQ(b.row, 13);
  EXPECT_EQ(b.width, 30);
  EXPECT_EQ(b.height, 20);
  EXPECT_STREQ(b.textBlock.text, "Control box");
  EXPECT_EQ(b.textBlock.positionCode, 7);
  EXPECT_EQ(common::CurrentBoxes().boxes[1].state, 0) << "only the chosen part is placed";
}

TEST_F(BoxDeviceStore, NoValidBoxPartStoresNothing) {
  // The two numbers just outside the valid range of 1 to DEVICE_BOX_PARTS.
  for (int part : {0, DEVICE_BOX_PARTS + 1}) {
    BoxCommand().part = part;
    EXPECT_EQ(BoxStore().saveDeviceRecordAndParts(10, 13, 0, 1, 0), 0) << part;
    EXPECT_EQ(DeviceDialog().device, kDeviceBeingEntered) << part;
    EXPECT_EQ(CodeCount(), 0) << part;
  }
}

}  // namespace
}  // namespace schemoratest
