// The structure checks of the current device: the sub-device of an index, the change checks of
// the working lists, and the device moved to the place its placed parts agree on.
#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks how the structure functions read the device's tables, with the expected answers worked
// out from counts set by hand. An index runs over the device's own parts or points first and then
// over its sub-device slots in order. The working lists are compared with the current records, and
// the move to another place needs the placed parts to agree. The current device, the working lists
// and the attribute levels are shared state, so the tests reset what they use. The device tests
// with a fixture also check what reached the store.
TEST(FindSubDeviceOfIndex, OwnPartsSlotsAndTheEnd) {
  common::Devices() = common::DeviceModelState();
  DeviceWorkRecord& w = common::CurrentDevice();
  int slot = 99;
  EXPECT_EQ(FindSubDeviceOfIndex(0, 1, &slot), 0) << "no sub-device";
  EXPECT_EQ(slot, 99);
  // The counts give these ranges. Parts: 0 to 1 are the device's own, 2 to 3 slot 0's, none slot
  // 1's and 4 slot 2's. Points: 0 to 2 are its own, 3 is slot 0's and 4 to 5 are slot 1's.
  w.subFirstPart = 2;
  w.subFirstPoint = 3;
  w.subTypeReferences[0] = 5;
  w.subTypeReferences[1] = 6;
  w.subTypeReferences[2] = 7;
  w.subPartCounts[0] = 2, w.subPointCounts[0] = 1;
  w.subPartCounts[1] = 0, w.subPointCounts[1] = 2;  // no symbol part: owns no part index
  w.subPartCounts[2] = 1, w.subPointCounts[2] = 0;
  struct Case {
    // Kind 0 asks for a symbol part, kind 1 for a terminal point. The device's own items are
    // answered differently: a point gives 1 with slot -2, a part gives 0 and leaves the slot as it
    // was.
    int index, kind, result, slot;
    const char* why;
  } cases[] = {
      {2, 1, 1, -2, "a terminal point of the device itself"},
      {1, 0, 0, 99, "a symbol part of the device itself: the slot untouched"},
      {3, 0, 1, 0, "slot 0's second part"},
      {4, 0, 1, 2, "slot 1 has no parts: slot 2"},
      {5, 0, 0, 99, "behind the last used slot"},
      {3, 1, 1, 0, "slot 0's point"},
      {5, 1, 1, 1, "slot 1's second point"},
      {6, 1, 0, 99, "slot 2 has no points, slot 3 is free"},
  };
  for (const Case& c : cases) {
    // 99 is no possible answer, so it shows when the slot was not written.
    slot = 99;
    EXPECT_EQ(FindSubDeviceOfIndex(c.index, c.kind, &slot), c.result) << c.why;
    EXPECT_EQ(slot, c.slot) << c.why;
  }
  // With a type in every slot the search meets no free one to stop at. It runs through all of
  // them, and only then is the slot set to -1.
  for (int i = 0; i < DEVICE_SUB_DEVICES; ++i) w.subTypeReferences[i] = 1;
  slot = 99;
  EXPECT_EQ(FindSubDeviceOfIndex(400, 0, &slot), 0);
  EXPECT_EQ(slot, -1) << "after all 48 slots";
  common::Devices() = common::DeviceModelState();
}

TEST(WorkingLists, OnlyTheCountedRecordsAreCompared) {
  common::Devices() = common::DeviceModelState();
  memset(WorkPartList(), 0, sizeof(DevicePartRecord) * DEVICE_SYMBOL_PARTS);
  memset(WorkTerminalList(), 0, sizeof(DeviceTerminalPoint) * DEVICE_TERMINAL_POINTS);
  common::CurrentDevice().symbolPartCount = 2;
  common::CurrentDevice().terminalPointCount = 1;
  EXPECT_EQ(SymbolPartsChanged(), 0);
  // Indexes start at 0, so with counts of 2 and 1 these are the first records that no longer take
  // part.
  WorkPartList()[2].state = 2;
  WorkTerminalList()[1].ownerBox = 1;
  EXPECT_EQ(SymbolPartsChanged(), 0) << "beyond the count";
  EXPECT_EQ(TerminalPointsChanged(), 0);
  WorkPartList()[1].placedIndex = 1;
  // Byte 7 lies behind the end of an empty name, where a text comparison would stop; the change is
  // still found, so the records are compared by their bytes.
  WorkTerminalList()[0].name[7] = 'x';
  EXPECT_EQ(SymbolPartsChanged(), 1);
  EXPECT_EQ(TerminalPointsChanged(), 1);
  // The working lists are not part of the device model state and have to be zeroed on their own.
  memset(WorkPartList(), 0, sizeof(DevicePartRecord) * DEVICE_SYMBOL_PARTS);
  memset(WorkTerminalList(), 0, sizeof(DeviceTerminalPoint) * DEVICE_TERMINAL_POINTS);
}

TEST_F(DeviceStoreFixture, TheDeviceMovesOnlyWhereAllItsPlacedPartsAgree) {
  StoreDevice(5, "K", "K1", 3);  // place 1, panel 2
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  DevicePartTable& t = common::CurrentParts();
  DeviceWorkRecord& w = common::CurrentDevice();

  EXPECT_EQ(UpdateDevicePlaceFromParts(5), 0) << "all at the device's own place";

  // The parts lie at place 4 and place 6, so there is no single place to move to and the record
  // must stay unchanged.
  t.parts[0].placeNumber = 4, t.parts[0].panelNumber = 1;
  t.parts[1].placeNumber = 6, t.parts[1].panelNumber = 1;
  EXPECT_EQ(UpdateDevicePlaceFromParts(5), 0) << "two different new places";
  EXPECT_EQ(w.placeNumber, 1);

  t.parts[1].placeNumber = 4;
  EXPECT_EQ(UpdateDevicePlaceFromParts(5), 0) << "part 3 is still placed at the old place";
  t.parts[2].state = 0;  // an unplaced part does not count
  // Place 9 would break the agreement if unplaced parts counted.
  t.parts[2].placeNumber = 9;
  // With terminal points every placed box part must lie there too.
  common::CurrentBoxes().boxes[0].state = 2;
  common::CurrentBoxes().boxes[0].placeNumber = 1;
  // From here on the box part counts too: at place 1 it holds the device back, although the symbol
  // parts agree on place 4.
  w.terminalPointCount = 1;
  EXPECT_EQ(UpdateDevicePlaceFromParts(5), 0);
  common::CurrentBoxes().boxes[0].placeNumber = 4;
  common::CurrentBoxes().boxes[0].panelNumber = 1;

  EXPECT_EQ(UpdateDevicePlaceFromParts(5), 1);
  EXPECT_EQ(w.placeNumber, 4);
  EXPECT_EQ(w.panelNumber, 1);
  // GroupDevices reads the group from the store again, so the item checked next is the stored one.
  ASSERT_EQ(GroupDevices("K"), std::vector<int>{5});
  EXPECT_EQ(common::Devices().group[0].place, 4) << "the group item moves along";
  EXPECT_EQ(common::Devices().group[0].panel, 1);
}

TEST_F(DeviceStoreFixture, BoxPartsAloneCanMoveTheDevice) {
  StoreDevice(5, "K", "K1", 0);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  // The only placed part is box 3; there are no symbol parts to agree with, and this box alone
  // sets the place 7 and panel 3.
  common::CurrentBoxes().boxes[3].state = 2;
  common::CurrentBoxes().boxes[3].placeNumber = 7;
  common::CurrentBoxes().boxes[3].panelNumber = 3;
  EXPECT_EQ(UpdateDevicePlaceFromParts(5), 1);
  EXPECT_EQ(common::CurrentDevice().placeNumber, 7);
  EXPECT_EQ(common::CurrentDevice().panelNumber, 3);
}

TEST_F(DeviceStoreFixture, TheSelectedSubDeviceHasSomethingPlaced) {
  common::Devices() = common::DeviceModelState();
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 1, w.subTypeReferences[1] = 2;
  // The device has no items of its own, so part 0 belongs to slot 0 and part 1 to slot 1. Slot 0
  // has no points, which makes point 0 slot 1's.
  w.subPartCounts[0] = 1, w.subPartCounts[1] = 1;
  w.subPointCounts[1] = 1;
  common::CurrentParts().parts[0].state = 2;  // slot 0's part
  common::CurrentBoxes().points[0].ownerBox = 0;
  // The backup is taken after the records are filled, because the last check changes a point in
  // the backup image; the fixture's teardown frees it.
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  DeviceDialog().subDeviceCount = 0;
  EXPECT_EQ(SubDeviceHasNothingPlaced(), 1) << "no sub-device";
  DeviceDialog().subDeviceCount = 2;
  DeviceDialog().selectedSubDevice = 0;
  EXPECT_EQ(SubDeviceHasNothingPlaced(), 0);
  DeviceDialog().selectedSubDevice = 1;
  EXPECT_EQ(SubDeviceHasNothingPlaced(), 1);
  // An owner box of 0 means that the point is on no box; setting it in image 1 is enough to turn
  // the answer from 1 to 0.
  BoxBackup()->images[1].points[0].ownerBox = 2;
  EXPECT_EQ(SubDeviceHasNothingPlaced(), 0) << "a point on a box part";
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// The result is the number of levels chosen in an unbroken run from the first. The first level
// that is empty or "?" becomes "?" together with those after it, and their values are emptied: A,
// ?, C with 1, 2, 3 gives 1 and leaves A, ?, ? with only the value 1.
TEST(AttributeLevels, AnUnchosenLevelResetsTheLevelsAfterIt) {
  struct Case {
    const char* levels[3];
    const char* values[3];
    int chosen;
    const char* after[3];
    const char* valuesAfter[3];
    const char* why;
  } cases[] = {
      {{"A", "B", "C"}, {"1", "2", "3"}, 3, {"A", "B", "C"}, {"1", "2", "3"}, "all chosen"},
      {{"A", "?", "C"}, {"1", "2", "3"}, 1, {"A", "?", "?"}, {"1", "", ""}, "level 2 not chosen"},
      {{"", "B", "C"}, {"1", "2", "3"}, 0, {"?", "?", "?"}, {"", "", ""}, "level 1 cleared"},
      {{"A", "B", ""}, {"1", "2", "3"}, 2, {"A", "B", "?"}, {"1", "2", ""}, "level 3 cleared"},
  };
  for (const Case& c : cases) {
    schemora::AttributeLevelChoice& a = schemora::AttributeLevels();
    a = schemora::AttributeLevelChoice();
    for (int i = 0; i < 3; ++i) strcpy(a.levels[i], c.levels[i]), strcpy(a.values[i], c.values[i]);
    // No window is passed, so only the shared level state shows the result.
    EXPECT_EQ(schemora::UpdateAttributeLevelControls(nullptr), c.chosen) << c.why;
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(a.levels[i], c.after[i]) << c.why << " level " << i + 1;
      EXPECT_STREQ(a.values[i], c.valuesAfter[i]) << c.why << " value " << i + 1;
    }
  }
  schemora::AttributeLevels() = schemora::AttributeLevelChoice();
}

}  // namespace
}  // namespace schemoratest
