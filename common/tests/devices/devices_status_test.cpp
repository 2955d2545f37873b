// The device status the device dialogs check: placed parts, the locked identity and the state
// texts.
#include <stdint.h>
#include <string.h>

#include <gtest/gtest.h>

#include "common/devices/device_model.h"
#include "common/devices/device_status.h"

namespace {

void SetIdentityCount(DeviceWorkRecord& w, int entry, int32_t count) {
  memcpy(reinterpret_cast<unsigned char*>(&w) + 13827 + entry * 28 + 4, &count, sizeof count);
}

struct DeviceStatusTest : ::testing::Test {
  void SetUp() override { common::Devices() = common::DeviceModelState(); }
  void TearDown() override { common::Devices() = common::DeviceModelState(); }
};

TEST_F(DeviceStatusTest, TheIdentityIsLockedOnlyByFlag32WithACountedEntry) {
  DeviceWorkRecord& w = common::CurrentDevice();
  SetIdentityCount(w, 11, 2);
  EXPECT_FALSE(common::IsDeviceIdentityLocked(w)) << "a counted entry without flag 32";
  w.value_13776 = 32 | 2;
  EXPECT_TRUE(common::IsDeviceIdentityLocked(w)) << "the last of the twelve entries counts";
  SetIdentityCount(w, 11, 0);
  SetIdentityCount(w, 0, -1);
  EXPECT_FALSE(common::IsDeviceIdentityLocked(w)) << "flag 32 without a positive count";
  SetIdentityCount(w, 0, 1);
  EXPECT_TRUE(common::IsDeviceIdentityLocked(w));
  w.value_13776 = 2;
  EXPECT_FALSE(common::IsDeviceIdentityLocked(w)) << "the symbol-less bits are not the lock";
}

TEST_F(DeviceStatusTest, TheProtectionControlPageIsTheFirstEntryWithAPage) {
  DeviceWorkRecord& w = common::CurrentDevice();
  SetIdentityCount(w, 4, 7);
  SetIdentityCount(w, 9, 3);
  EXPECT_EQ(common::ProtectionControlReferencePage(w), 0) << "pages without flag 32";
  w.value_13776 = 32;
  EXPECT_EQ(common::ProtectionControlReferencePage(w), 7);
  SetIdentityCount(w, 4, -2);
  EXPECT_EQ(common::ProtectionControlReferencePage(w), 3) << "a page of 0 or less is none";
}

TEST_F(DeviceStatusTest, PlacedInPartsCountsTheListedSymbolPartsAndEveryBox) {
  EXPECT_FALSE(common::IsDevicePlacedInParts());
  common::CurrentParts().parts[2].state = 2;
  EXPECT_FALSE(common::IsDevicePlacedInParts()) << "a part past the device's part count";
  common::CurrentDevice().symbolPartCount = 3;
  EXPECT_TRUE(common::IsDevicePlacedInParts());
  common::CurrentParts().parts[2].state = 0;
  common::CurrentBoxes().boxes[0].state = 1;
  EXPECT_TRUE(common::IsDevicePlacedInParts()) << "a box part";
}

TEST(DeviceStateTexts, TheFiveStatesInOrder) {
  EXPECT_STREQ(common::DeviceStateText(0), "\xDA" "j berendez\xE9" "s...");
  EXPECT_STREQ(common::DeviceStateText(1), "Megl\xE9v\xF5 berendez\xE9" "s...");
  EXPECT_STREQ(common::DeviceStateText(4), "Cser\xE9lend\xF5 berendez\xE9" "s...");
  EXPECT_STREQ(common::DeviceStateText(5), "");
  EXPECT_STREQ(common::DeviceStateText(-1), "");
}

}  // namespace
