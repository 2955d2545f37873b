// The field's devices of a type collected for a type change: main devices and sub-devices of the
// same type, nominal and maker, their placed parts and used counts, and the current device kept.
#include <gtest/gtest.h>

#include <string.h>

#include "devices/device_store_fixture.h"
#include "typechange/type_change_images.h"

namespace schemoratest {
namespace {

using schemora::TypeChange;
using schemora::TypeChangeSession;

class TypeChangeCollectTest : public DeviceStoreFixture {
 protected:
  void TearDown() override {
    schemora::ClearTypeChangeSession();
    DeviceStoreFixture::TearDown();
  }
  // Gives a stored device a sub-device of type 12 with two parts (the second one unplaced) and a
  // box element assigned at position 2.
  void AddSubDevice(int device, int ownParts) {
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
    DeviceWorkRecord& w = common::CurrentDevice();
    w.subTypeReferences[0] = 12;
    w.subPartCounts[0] = 2;
    w.subPointCounts[0] = 3;
    w.subFirstPoint = 0;
    strcpy(w.subPrefixes[0], "A");
    w.symbolPartCount = static_cast<int16_t>(ownParts + 2);
    w.terminalPointCount = 3;
    for (int i = 0; i < 2; ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[ownParts + i];
      p.symbolNumber = static_cast<int16_t>(20 + i);
      p.state = i == 0 ? 2 : 0;
    }
    common::CurrentBoxes().points[2].ownerBox = 1;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 1, 1), 0);
  }
};

TEST_F(TypeChangeCollectTest, MainDevicesAndSubDevicesOfTheSourceTypeAreListedWithTheirPlacedParts) {
  StoreDevice(1, "K", "K1", 2);
  StoreDevice(2, "K", "K2", 1);
  AddSubDevice(2, 1);
  StoreDevice(3, "Q", "Q1", 1);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 3, 1, 1), 0);
  common::CurrentDevice().typeReference = 13;  // another type
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 3, 1, 1, 1), 0);

  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  TypeChangeSession& s = TypeChange();
  s.symbolSequence = 1;
  schemora::FillSourceImageFromDevice(s.source, -1);
  EXPECT_EQ(s.source.typeNumber, 12);
  EXPECT_EQ(s.source.symbolPartCount, 2);
  EXPECT_EQ(s.source.symbols[1], 4);
  ASSERT_TRUE(schemora::CollectTypeChangeDevices(s, Unit()));
  EXPECT_STREQ(common::CurrentDevice().designation, "K1");  // the current device is back

  ASSERT_EQ(s.list.size(), 3u);
  EXPECT_EQ(s.list[0].deviceNumber, 1);
  EXPECT_EQ(s.list[0].subDevice, -1);
  EXPECT_EQ(s.list[0].usedSymbolParts, 2);
  EXPECT_EQ(s.list[0].marked, 1);
  EXPECT_STREQ(s.list[0].designationCode, "K");
  EXPECT_EQ(s.list[1].deviceNumber, 2);
  EXPECT_EQ(s.list[1].subDevice, -1);
  EXPECT_EQ(s.list[1].usedSymbolParts, 1);  // its own part only
  const schemora::TypeChangeListEntry& sub = s.list[2];
  EXPECT_EQ(sub.deviceNumber, 2);
  EXPECT_EQ(sub.subDevice, 0);
  EXPECT_STREQ(sub.subSuffix, "A");
  EXPECT_EQ(sub.placedParts[0], 1);
  EXPECT_EQ(sub.placedParts[1], 0);
  EXPECT_EQ(sub.sourceSymbol[0], 3);  // as the source type's first part holds it
  EXPECT_EQ(sub.usedSymbolParts, 1);
  EXPECT_EQ(sub.placedBoxes[2], 1);
  EXPECT_EQ(sub.usedBoxElements, 1);

  // Without SymbolSequence the used box count is the last assigned position + 1.
  s.symbolSequence = 0;
  schemora::RecountUsedParts(s);
  EXPECT_EQ(s.list[2].usedBoxElements, 3);
}

}  // namespace
}  // namespace schemoratest
