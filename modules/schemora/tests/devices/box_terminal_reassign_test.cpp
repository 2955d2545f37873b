// A box part placed again takes its terminal points back: by name, by position, then any free one.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <memory>

#include "common/devices/device_model.h"
#include "devices/box_terminal_reassign.h"
#include "libs/devicedialogs/device_work_state.h"

namespace {

using namespace schemora;

class Reassign : public ::testing::Test {
 protected:
  void SetUp() override {
    common::Devices() = common::DeviceModelState();
    ResetDeviceDialogState();
    // Part 2 is the one being placed again, so in the tests old points with owner 2 ask for a
    // point back and those of part 1 do not.
    DeviceDialog().part = 2;
  }
  void TearDown() override {
    common::Devices() = common::DeviceModelState();
    ResetDeviceDialogState();
  }
  // The current points (name, owner) and the old ones.
  void Now(std::initializer_list<std::pair<const char*, int>> points) {
    // The order of the list matters, since a point's index is what the match by position compares.
    // The count covers just the listed points, and the entries after them stay empty.
    int i = 0;
    for (const auto& p : points) {
      snprintf(common::CurrentBoxes().points[i].name, 9, "%s", p.first);
      common::CurrentBoxes().points[i++].ownerBox = static_cast<int16_t>(p.second);
    }
    common::CurrentDevice().terminalPointCount = static_cast<int16_t>(i);
  }
  int Old(std::initializer_list<std::pair<const char*, int>> points) {
    int i = 0;
    for (const auto& p : points) {
      snprintf(old->points[i].name, 9, "%s", p.first);
      old->points[i++].ownerBox = static_cast<int16_t>(p.second);
    }
    return i;
  }
  int Owner(int i) { return common::CurrentBoxes().points[i].ownerBox; }
  std::unique_ptr<DeviceBoxTable> old{new DeviceBoxTable()};
};

TEST_F(Reassign, ByNameThenByPositionThenAnyFreePoint) {
  Now({{"X", 0}, {"A", 0}, {"Q", 1}, {"Z", 0}, {"W", 0}});
  const int n = Old({{"A", 2}, {"B", 1}, {"C", 2}, {"D", 2}});
  // A is found by name at index 1. D has no namesake, but index 3 is free. C finds Q at index 2
  // owned by part 1 and falls back to X. B belonged to part 1, so three are given and W stays
  // free.
  EXPECT_EQ(ReassignBoxPartTerminals(nullptr, *old, n), 3);
  EXPECT_EQ(Owner(1), -2) << "A by its name";
  EXPECT_EQ(Owner(2), 1) << "C's position is taken by another box part";
  EXPECT_EQ(Owner(3), -2) << "D by its position";
  EXPECT_EQ(Owner(0), -2) << "C to the first free point";
  EXPECT_EQ(Owner(4), 0);
}

TEST_F(Reassign, NoMoreThanAreFree) {
  Now({{"X", 0}, {"Y", 1}, {"Z", 1}});
  const int n = Old({{"A", 2}, {"B", 2}, {"C", 2}});
  // The result counts the points given, not those asked for. A gets X at its own index 0, after
  // which B and C find nothing free, and the points of part 1 are not taken from it.
  EXPECT_EQ(ReassignBoxPartTerminals(nullptr, *old, n), 1);
  EXPECT_EQ(Owner(0), -2);
  EXPECT_EQ(Owner(1), 1);
  EXPECT_EQ(Owner(2), 1);
}

}  // namespace
