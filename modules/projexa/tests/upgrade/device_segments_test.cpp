// The device step of the field conversion: elements widened to 499 segments (exactly 100 to 500
// with segment 100 moved to 500), the used box parts' drawings moved from 52 + p to 252 + p, and a
// resumed conversion that passes over converted elements again loses nothing; a cleared run flag
// stops it.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "projexa_fixture.h"
#include "upgrade/device_segments.h"

namespace projexatest {
namespace {

constexpr char kDeviceSegmentsStore[] = "C:\\Projects\\Convert.Dat";
constexpr int kDeviceSegmentsUnit = 21;

class DeviceSegmentsTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    Enter();
    const short levels[] = {16, 16, 16, 4096, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kDeviceSegmentsUnit, kDeviceSegmentsStore, levels), 0);
    ond->OperationRunFlag = 1;
  }
  void TearDown() override {
    DataBaseUnitClose(kDeviceSegmentsUnit);
    ProjexaFixture::TearDown();
  }
  // A device of the old layout: its records, `count` segments, box part 0 used (drawing in 52),
  // box part 2 unused with data in 54, and, with 100 segments, data in segment 100.
  void MakeDevice(int element, int count) {
    ResetDeviceWorkRecords(1, 1, 1);
    strcpy(common::CurrentDevice().designation, "K1");
    strcpy(common::CurrentDevice().deviceName, "Relay");
    common::CurrentBoxes().boxes[0].width = 20;
    common::CurrentBoxes().boxes[2].width = 0;
    ASSERT_GE(WriteDeviceWorkRecord(kDeviceSegmentsUnit, element, 1, 1, 1), 0);
    ASSERT_GE(DataBaseSetSegmens(kDeviceSegmentsUnit, 3, element, count), 0);
    if (count >= 54) {
      Put(element, 52, "box part 0");
      Put(element, 54, "unused part 2");
    }
    if (count == 100) Put(element, 100, "old segment 100");
  }
  void Put(int element, int segment, const std::string& text) {
    ASSERT_GE(DataBaseSegmensWrite(kDeviceSegmentsUnit, 3, element, segment, text.c_str(), static_cast<int>(text.size())), 0);
  }
  std::string Get(int element, int segment) {
    char text[64] = {0};
    int length = 0;
    DataBaseSegmensRead(kDeviceSegmentsUnit, 3, element, segment, text, sizeof text - 1, &length);
    return std::string(text, length > 0 ? length : 0);
  }
  int Count(int element) {
    int count = -1;
    DataBaseGetSegmens(kDeviceSegmentsUnit, 3, element, &count, nullptr, 0);
    return count;
  }
};

TEST_F(DeviceSegmentsTest, ElementsAreWidenedAndTheUsedBoxPartsMovedAndAResumedRunLosesNothing) {
  MakeDevice(5, 100);
  MakeDevice(7, 60);
  ASSERT_GE(DataBaseSetSegmens(kDeviceSegmentsUnit, 3, 9, 2), 0);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first run" : "resumed run");
    EXPECT_EQ(projexa::ConvertDeviceSegments(kDeviceSegmentsUnit), 0);
    EXPECT_EQ(Count(5), 500);
    EXPECT_EQ(Get(5, 252), "box part 0");
    EXPECT_EQ(Get(5, 52), "");
    EXPECT_EQ(Get(5, 54), "unused part 2") << "an unused part's segment stays";
    EXPECT_EQ(Get(5, 254), "");
    EXPECT_EQ(Get(5, 500), "old segment 100");
    EXPECT_EQ(Get(5, 100), "");
    EXPECT_EQ(Count(7), 499);
    EXPECT_EQ(Get(7, 252), "box part 0");
    EXPECT_EQ(Count(9), 2) << "an element of two segments is no device to convert";
  }
}

TEST_F(DeviceSegmentsTest, AClearedRunFlagStopsBeforeTheNextElement) {
  MakeDevice(7, 60);
  ond->OperationRunFlag = 0;
  EXPECT_EQ(projexa::ConvertDeviceSegments(kDeviceSegmentsUnit), 1);
  EXPECT_EQ(Count(7), 60);
  EXPECT_EQ(Get(7, 52), "box part 0");
}

}  // namespace
}  // namespace projexatest
