// The equipment page bookkeeping on hand-made equipment groups (graphic type 640000, the device
// number at head +128): renumbered pages give the devices the new page with the groups' points,
// a page about to be deleted takes its devices' placement away, and a group without a device is
// passed over.
#include <gtest/gtest.h>

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "libs/devicedialogs/device_work_state.h"

namespace linovatest {
namespace {

class EquipmentPageBookkeeping : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    common::Devices() = common::DeviceModelState();
    schemora::ResetDeviceDialogState();
    first = StoreSingleLineDevice(1, 1, 100, 50);
    second = StoreSingleLineDevice(2, 1, 10, 10);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    PlaceTestGroup(linova::kEquipmentGraphicType, first, 5, {30, 40});
    PlaceTestGroup(linova::kEquipmentGraphicType, second, 5, {60, 40});
    PlaceTestGroup(linova::kEquipmentGraphicType, 0, 5, {90, 40});
    PlaceTestGroup(200000, second, 5, {120, 40});  // a plain symbol's group: not equipment
  }
  void TearDown() override {
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  static bool Read(int device) { return ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 0, 0) >= 0; }
  int first = 0, second = 0;
};

TEST_F(EquipmentPageBookkeeping, RenumberedPagesGiveTheDevicesTheirNewPageAndTheGroupsPoints) {
  EXPECT_EQ(linova::SetPageOfPlacedEquipment(7), 2);
  struct Case {
    int device;
    double x;
  };
  for (const Case& c : {Case{first, 30}, Case{second, 60}}) {
    SCOPED_TRACE(c.device);
    ASSERT_TRUE(Read(c.device));
    const DeviceWorkRecord& w = common::CurrentDevice();
    EXPECT_EQ(w.equipmentPage, 7);
    EXPECT_DOUBLE_EQ(w.equipmentPlacement[0], c.x);
    EXPECT_DOUBLE_EQ(w.equipmentPlacement[1], 40);
    EXPECT_DOUBLE_EQ(w.equipmentPlacement[2], 0);
    EXPECT_EQ(w.singleLineSymbol, 7) << "the symbol stays";
  }
}

// A device shown by nothing else goes with its equipment's page, as with the equipment delete.
TEST_F(EquipmentPageBookkeeping, APageAboutToBeDeletedTakesItsDevicesPlacementAway) {
  EXPECT_EQ(linova::UnplaceEquipmentOfPage(), 2);
  EXPECT_FALSE(Read(first));
  EXPECT_FALSE(Read(second));
  EXPECT_EQ(linova::UnplaceEquipmentOfPage(), 0) << "nothing left to unplace";
}

}  // namespace
}  // namespace linovatest
