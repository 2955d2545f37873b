// The place delete list "SzerhelyDeleteBox": only at the facility level; the scan's verdict in item
// 1616 with OK enabled only when there is something to clean; OK cleans and saves the places,
// Cancel puts the current place back.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/singleline/places/place_delete_list.h"

namespace linovatest {
namespace {

using standin::ui::PickRow;
using standin::ui::RunCode;

// Lends the module a place table that lives in the fixture's own vector, so a test can read the
// outcome of the dialog directly from places after it has closed.
class PlaceDeleteList : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    common::PlanDataState& d = common::PlanData();
    // The global table pointer, count and room are kept here because Places() redirects them to
    // the vector. TearDown puts them back before the base teardown; otherwise the global state
    // would still point into the vector after the fixture is destroyed.
    savedPlaces = d.places;
    savedCount = d.placeCount;
    savedRoom = d.placeRoom;
    settings.current_field = 0;
  }
  void TearDown() override {
    common::PlanDataState& d = common::PlanData();
    d.places = savedPlaces;
    d.placeCount = savedCount;
    d.placeRoom = savedRoom;
    d.currentPlacePosition = 1;
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  // Builds one record per entry, in table order, with the designation taken from the position and
  // not from the number: {1, 2} gives K1 and K2, and {0} gives an unnumbered K1.
  void Places(const std::vector<int>& numbers) {
    places.clear();
    for (size_t i = 0; i < numbers.size(); ++i) {
      MountingPlaceRecord p;
      memset(&p, 0, sizeof p);
      p.field_number = 1;
      p.planned_flag = 1;
      p.place_number = numbers[i];
      snprintf(p.designation, sizeof p.designation, "K%d", static_cast<int>(i + 1));
      places.push_back(p);
    }
    common::PlanDataState& d = common::PlanData();
    // The module gets the vector's own storage, not a copy. Growing or clearing the vector after
    // this would leave d.places dangling, so the pointer is set only once all records are in.
    d.places = places.data();
    d.placeCount = d.placeRoom = static_cast<int>(places.size());
    d.currentPlacePosition = 1;
  }
  // Equipment of place position 2.
  void EquipmentAtSecondPlace() {
    const int device = StoreSingleLineDevice(1, 1, 10, 10);
    ASSERT_GT(device, 0);
    // Reading first fills the shared current device record, so the write below changes the place
    // number and stores the other values as they were read.
    ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 0, 0), 0);
    common::CurrentDevice().placeNumber = 2;
    ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 0, 0), 0);
  }
  std::vector<MountingPlaceRecord> places;
  MountingPlaceRecord* savedPlaces = nullptr;
  int savedCount = 0, savedRoom = 0;
};

TEST_F(PlaceDeleteList, AtAFieldLevelItBeepsAndShowsNothing) {
  settings.current_field = 1;
  Places({1});
  // Empties the log so that a beep from the setup cannot satisfy the check below.
  standin::ClearCallLog();
  EXPECT_EQ(linova::ShowPlaceDeleteList(mainWindow), 0);
  bool beeped = false;
  // Matches the start of the entry only, so whatever follows the call's name in the log does not
  // matter.
  for (const std::string& e : standin::CallLog()) beeped = beeped || e.rfind("MessageBeep", 0) == 0;
  EXPECT_TRUE(beeped);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SzerhelyDeleteBox");
}

// Only an unnumbered place that nothing uses: nothing to clean, string 1002, OK disabled.
TEST_F(PlaceDeleteList, NothingToCleanKeepsOkDisabled) {
  Places({0});
  std::string verdict;
  // Starts as the opposite of the expected value, so the test fails if the script never runs.
  bool okEnabled = true;
  // The answer is queued before the dialog opens. The script copies the text and the button state
  // out while the window still exists.
  standin::ui::AnswerNextDialog("SzerhelyDeleteBox", IDCANCEL, {RunCode([&](HWND d) {
                                  char t[128] = {0};
                                  GetDlgItemTextA(d, 1616, t, sizeof t);
                                  verdict = t;
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                })});
  EXPECT_EQ(linova::ShowPlaceDeleteList(mainWindow), 0);
  EXPECT_EQ(verdict, "Nincs rendbeteend\xf5 hely.");
  EXPECT_FALSE(okEnabled);
}

// Place 1 unused, place 2 with equipment: OK deletes place 1, place 2 becomes number 1 and the
// module's current place the first.
TEST_F(PlaceDeleteList, OkCleansThePlaces) {
  Places({1, 2});
  EquipmentAtSecondPlace();
  std::string status;
  standin::ui::AnswerNextDialog("SzerhelyDeleteBox", IDOK, {RunCode([&](HWND d) {
                                  char t[128] = {0};
                                  GetDlgItemTextA(d, 13107, t, sizeof t);
                                  status = t;
                                })});
  EXPECT_EQ(linova::ShowPlaceDeleteList(mainWindow), 1);
  EXPECT_EQ(status, "Nem haszn\xe1lt....!") << "the current place 1 is not used";
  // The deleted record keeps its slot in the table, so the former place 2 is still at index 1 and
  // only its number changes.
  EXPECT_EQ(places[0].designation[0], '#');
  EXPECT_EQ(places[1].place_number, 1);
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1);
}

TEST_F(PlaceDeleteList, CancelPutsTheCurrentPlaceBack) {
  Places({1, 2});
  int chosen = 0;
  standin::ui::AnswerNextDialog("SzerhelyDeleteBox", IDCANCEL,
                                {PickRow(10201, 1), RunCode([&](HWND) { chosen = common::PlanData().currentPlacePosition; })});
  EXPECT_EQ(linova::ShowPlaceDeleteList(mainWindow), 0);
  EXPECT_EQ(chosen, 2) << "the row made place 2 current while the list was open";
  EXPECT_EQ(common::PlanData().currentPlacePosition, 1);
  EXPECT_EQ(places[0].designation[0], 'K') << "nothing cleaned";
}

}  // namespace
}  // namespace linovatest
