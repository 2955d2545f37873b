// The mounting places' cleanup of the place delete list: which places and panels the devices use,
// and what OK makes of the place table: deleted unused places with the numbers after them moved
// down, used panels named with letters, unused named panels given placeholders, the numbers made
// 1..c without gaps in one run and without duplicates; nothing to clean reports nothing.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/singleline/places/place_cleanup.h"

namespace linovatest {
namespace {

MountingPlaceRecord CleanupPlace(int number, int kind, const char* code) {
  MountingPlaceRecord p;
  memset(&p, 0, sizeof p);
  p.field_number = 1;
  p.panel_kind = static_cast<uint8_t>(kind);
  memcpy(&p.place_number, &number, sizeof number);
  snprintf(p.designation, sizeof p.designation, "%s", code);
  return p;
}

int NumberOf(const MountingPlaceRecord& p) {
  int32_t n = 0;
  memcpy(&n, &p.place_number, sizeof n);
  return n;
}

class PlaceCleanup : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    memset(&map, linova::kPlaceNotUsed, sizeof map);
  }
  void TearDown() override {
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  void Use(int position, int panel) { map.used[position - 1][panel] = linova::kPlaceUsed; }
  int Clean(std::vector<MountingPlaceRecord>& places, bool perform = true) {
    return linova::CleanupPlaces(places.data(), static_cast<int>(places.size()), map, perform, common::Stores().fieldUnit);
  }
  static std::vector<int> Numbers(const std::vector<MountingPlaceRecord>& places) {
    std::vector<int> out;
    for (const MountingPlaceRecord& p : places) out.push_back(NumberOf(p));
    return out;
  }
  linova::PlaceUsageMap map;
};

// The order numbers as OK leaves them, each case a place table (in table order) and what it uses.
TEST_F(PlaceCleanup, TheOrderNumbersComeOutWithoutGapsOrDuplicates) {
  struct Case {
    std::vector<int> numbers;
    std::vector<int> usedPositions;
    std::vector<int> expected;
    const char* why;
  };
  const Case cases[] = {
      {{1, 3, 5}, {1, 2, 3}, {1, 2, 3}, "the gaps closed in one run"},
      {{1, 2, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 5, 3, 4}, "the second place numbered 2 after the highest"},
      {{1, 0, 2}, {1, 2, 3}, {1, 3, 2}, "a used place without a number after the highest"},
      {{1, 2, 3}, {1, 3}, {1, 0, 2}, "an unused place deleted, the later numbers moved down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    memset(&map, linova::kPlaceNotUsed, sizeof map);
    std::vector<MountingPlaceRecord> places;
    for (size_t i = 0; i < c.numbers.size(); ++i) places.push_back(CleanupPlace(c.numbers[i], 0, "P"));
    for (int position : c.usedPositions) Use(position, 0);
    EXPECT_EQ(Clean(places), 1);
    EXPECT_EQ(Numbers(places), c.expected);
  }
}

// An unused numbered place: its element goes from the plan store's level 1, its record is zeroed
// with "#" as the code's first character.
TEST_F(PlaceCleanup, AnUnusedPlaceIsDeletedWithItsElement) {
  const int unit = common::Stores().fieldUnit;
  ASSERT_GE(DataBaseSetSegmens(unit, 1, 7, 16), 0);
  int before = 0;
  ASSERT_GE(DataBaseGetSegmens(unit, 1, 7, &before, nullptr, 0), 0);
  std::vector<MountingPlaceRecord> places = {CleanupPlace(1, 0, "K1"), CleanupPlace(2, 0, "K2")};
  const int32_t element = 7;
  memcpy(&places[0].list_element, &element, sizeof element);
  snprintf(places[0].name, sizeof places[0].name, "Spare");
  Use(2, 0);
  ASSERT_EQ(Clean(places), 1);
  EXPECT_EQ(places[0].designation[0], '#');
  EXPECT_EQ(places[0].name[0], 0);
  EXPECT_EQ(NumberOf(places[1]), 1);
  int count = 0;
  EXPECT_LT(DataBaseGetSegmens(unit, 1, 7, &count, nullptr, 0), 0) << "the place's element is gone";
}

// Panels: used ones without a name get letters (panel 30 "AD"), an unused named one a placeholder;
// the place stays.
TEST_F(PlaceCleanup, UsedPanelsAreNamedAndUnusedNamedOnesGetPlaceholders) {
  std::vector<MountingPlaceRecord> places = {CleanupPlace(1, 2, "K1")};
  snprintf(places[0].panel_names[2], 17, "Old");
  Use(1, 1);
  Use(1, 2);
  Use(1, 30);
  ASSERT_EQ(Clean(places), 1);
  EXPECT_STREQ(places[0].panel_names[0], "A");
  EXPECT_STREQ(places[0].panel_names[1], "B");
  EXPECT_STREQ(places[0].panel_names[2], "./C");
  EXPECT_STREQ(places[0].panel_names[29], "AD") << "letters, not the characters after Z";
  EXPECT_EQ(places[0].designation[0], 'K') << "the place stays";
  char letters[8];
  linova::PanelLetters(61, letters, sizeof letters);
  EXPECT_STREQ(letters, "BJ");
}

// Nothing to clean: the report says so and changes nothing; something to clean is reported
// without a change made.
TEST_F(PlaceCleanup, TheReportModeChangesNothing) {
  std::vector<MountingPlaceRecord> places = {CleanupPlace(1, 0, "K1"), CleanupPlace(2, 0, "K2")};
  Use(1, 0);
  Use(2, 0);
  EXPECT_EQ(Clean(places, false), 0);
  places[1] = CleanupPlace(4, 0, "K2");
  const std::vector<int> before = Numbers(places);
  EXPECT_EQ(Clean(places, false), 1);
  EXPECT_EQ(Numbers(places), before);
}

// The scan: equipment marks its place and panel; a device record naming place 300 is skipped and
// reported once instead of written outside the map.
TEST_F(PlaceCleanup, TheScanMarksEquipmentAndSkipsAPlaceOutsideTheMap) {
  const int unit = common::Stores().fieldUnit;
  auto place = [&](int device, int16_t at, int16_t panel) {
    ASSERT_GE(ReadDeviceWorkRecord(unit, device, 0, 0), 0);
    common::CurrentDevice().placeNumber = at;
    common::CurrentDevice().panelNumber = panel;
    ASSERT_GE(WriteDeviceWorkRecord(unit, device, 1, 0, 0), 0);
  };
  const int first = StoreSingleLineDevice(1, 1, 10, 10);
  const int second = StoreSingleLineDevice(2, 1, 20, 10);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, first);
  place(first, 2, 3);
  place(second, 300, 1);
  linova::PlaceUsageMap scanned;
  const linova::PlaceUsageScan scan = linova::ScanPlaceUsage(unit, &scanned);
  EXPECT_TRUE(scan.complete);
  EXPECT_EQ(scan.marked, 1);
  EXPECT_EQ(scan.skipped, 1);
  EXPECT_EQ(scanned.used[1][3], linova::kPlaceUsed);
  EXPECT_EQ(scanned.used[1][0], linova::kPlaceNotUsed);
  EXPECT_NE(drawcore::CurrentMessageLine().find(": 1"), std::string::npos) << drawcore::CurrentMessageLine();
}

}  // namespace
}  // namespace linovatest
