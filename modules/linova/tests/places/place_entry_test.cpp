// The location entry of the single-line module: the shared place dialog on the module's place
// table, with the facility template "SzerhelyMegadRootBox" and its button 1615 to the place delete
// list while no field is open; OK without a change stores nothing, a failed element drops the
// changes as Cancel does, and Cancel is gone once the delete list cleaned the places.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/memory_blocks.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/places/place_dialogs.h"
#include "libs/singleline/places/place_entry.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class SinglPlaceEntry : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    common::PlanDataState& d = common::PlanData();
    savedPlaces = d.places;
    savedCount = d.placeCount;
    savedRoom = d.placeRoom;
    d.places = nullptr;
    settings.current_field = 0;
    standin::ui::ClearEvents();
  }
  void TearDown() override {
    tabulon::testing::FailWrite(Unit(), 0);
    tabulon::testing::SetCallLogging(false);
    common::PlanDataState& d = common::PlanData();
    common::MemFree(&d.places);
    d.places = savedPlaces;
    d.placeCount = savedCount;
    d.placeRoom = savedRoom;
    d.currentPlacePosition = 1;
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  static int Unit() { return common::Stores().fieldUnit; }
  // The module's table as the store gives it: places numbered as asked (0 an unnumbered record),
  // each with its element of level 1.
  void Places(const std::vector<int>& numbers) {
    common::PlanDataState& d = common::PlanData();
    common::MemFree(&d.places);
    const int room = numbers.empty() ? 1 : static_cast<int>(numbers.size());
    ASSERT_NE(common::MemLock(&d.places, static_cast<DWORD>(room) * sizeof(MountingPlaceRecord)), nullptr);
    memset(d.places, 0, static_cast<size_t>(room) * sizeof(MountingPlaceRecord));
    for (size_t i = 0; i < numbers.size(); ++i) {
      MountingPlaceRecord& p = d.places[i];
      p.field_number = 1;
      p.planned_flag = 1;
      p.place_number = numbers[i];
      snprintf(p.designation, sizeof p.designation, "K%d", static_cast<int>(i + 1));
      int element = 0;
      ASSERT_EQ(DataBaseFirstEmpty(Unit(), 1, 1, &element), 0);
      ASSERT_GE(DataBaseSetSegmens(Unit(), 1, element, 16), 0);
      p.list_element = element;
    }
    d.placeCount = static_cast<int>(numbers.size());
    d.placeRoom = room;
    d.currentPlacePosition = 1;
    schemora::SetCurrentPlaceSlot(0);
    BuildSzerhelyIndex();
  }
  static int ElementsInUse() {
    int n = 0;
    for (int e = 1; e <= 127; ++e) n += DataBaseCheck(Unit(), 1, e) == 0;
    return n;
  }
  static bool Shown(const std::string& name) {
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.name == name) return true;
    return false;
  }
  static int Messages(int id) {
    int n = 0;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers.size() > 2 && c.numbers[2] == id) ++n;
    return n;
  }
  MountingPlaceRecord* savedPlaces = nullptr;
  int savedCount = 0, savedRoom = 0;
};

TEST_F(SinglPlaceEntry, TheFacilityGetsTheRootTemplateWhoseDeleteButtonNeedsAPlace) {
  struct Case {
    uint8_t field;
    std::vector<int> places;
    const char* shown;
    bool deleteEnabled;
    const char* why;
  };
  const Case kCases[] = {
      {0, {1}, "SzerhelyMegadRootBox", true, "field number 0: the facility"},
      {255, {1}, "SzerhelyMegadRootBox", true, "no field open"},
      {0, {}, "SzerhelyMegadRootBox", false, "a facility without places"},
      {0, {0}, "SzerhelyMegadRootBox", false, "only an unnumbered record"},
      {1, {1}, "SzerhelyMegadBox", false, "a field open"},
  };
  for (const Case& c : kCases) {
    settings.current_field = c.field;
    Places(c.places);
    standin::ui::ClearEvents();
    bool enabled = !c.deleteEnabled;
    AnswerNextDialog(c.shown, IDCANCEL, {RunCode([&](HWND d) {
                       HWND button = GetDlgItem(d, linova::kPlaceDeleteListButton);
                       enabled = button && IsWindowEnabled(button);
                     })});
    EXPECT_EQ(linova::OpenSinglPlaceEntryDialog(mainWindow), 0) << c.why;
    EXPECT_TRUE(Shown(c.shown)) << c.why;
    EXPECT_EQ(enabled, c.deleteEnabled) << c.why;
  }
}

// Place 1 unused, place 2 with equipment: 1615's delete list deletes place 1 and renumbers place 2;
// from then on Cancel is disabled and does not end the dialog, and OK keeps the cleaned table.
TEST_F(SinglPlaceEntry, AfterTheDeleteListCleanedCancelIsGone) {
  Places({1, 2});
  const int device = StoreSingleLineDevice(1, 1, 10, 10);
  ASSERT_GT(device, 0);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
  common::CurrentDevice().placeNumber = 2;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0);
  bool before = false, after = true, stillOpen = false;
  AnswerNextDialog("SzerhelyMegadRootBox", IDOK,
                   {RunCode([&](HWND d) { before = IsWindowEnabled(GetDlgItem(d, IDCANCEL)) != 0; }),
                    ClickOn(linova::kPlaceDeleteListButton),
                    RunCode([&](HWND d) { after = IsWindowEnabled(GetDlgItem(d, IDCANCEL)) != 0; }),
                    RunCode([&](HWND d) {
                      // Escape and the close box send IDCANCEL whatever the button's state.
                      SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
                      stillOpen = IsWindow(d) != 0;
                    })});
  AnswerNextDialog("SzerhelyDeleteBox", IDOK);
  EXPECT_EQ(linova::OpenSinglPlaceEntryDialog(mainWindow), 0);
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
  EXPECT_TRUE(stillOpen);
  const common::PlanDataState& p = common::PlanData();
  ASSERT_EQ(p.placeCount, 2);
  EXPECT_EQ(p.places[0].designation[0], '#') << "the unused place deleted, and no Cancel put it back";
  EXPECT_EQ(p.places[1].place_number, 1);
}

TEST_F(SinglPlaceEntry, OkWithoutAChangeWritesNothing) {
  Places({1, 2});
  tabulon::testing::ClearCallLog();
  tabulon::testing::SetCallLogging(true);
  AnswerNextDialog("SzerhelyMegadRootBox", IDOK);
  EXPECT_EQ(linova::OpenSinglPlaceEntryDialog(mainWindow), 0);
  tabulon::testing::SetCallLogging(false);
  for (const tabulon::testing::CallRecord& r : tabulon::testing::CallLog())
    EXPECT_TRUE(r.call.find("Write") == std::string::npos && r.call.find("SetSegmens") == std::string::npos &&
                r.call.find("Delete") == std::string::npos)
        << r.call;
}

// A new paneled place gets its element and its stored kind 2 on OK.
TEST_F(SinglPlaceEntry, OkGivesANewPlaceItsElementAndItsStoredKind) {
  settings.current_field = 1;
  Places({1});
  AnswerNextDialog("SzerhelyMegadBox", IDOK, {ClickOn(1614)});
  AnswerNextDialog("SzerelesNameBox", IDOK, {TypeText(1656, "A1"), ClickOn(10214)});
  EXPECT_EQ(linova::OpenSinglPlaceEntryDialog(mainWindow), 0);
  const common::PlanDataState& p = common::PlanData();
  ASSERT_EQ(p.placeCount, 2);
  EXPECT_STREQ(p.places[1].designation, "A1");
  EXPECT_EQ(p.places[1].panel_kind, 2);
  EXPECT_GT(p.places[1].list_element, 0);
  EXPECT_EQ(p.placeRoom, 6) << "a grown table gets room for four more";
}

// The new place's element cannot be given its segments: the elements made are deleted again and
// the dialog ends as if cancelled, without the circuit module's message 991.
TEST_F(SinglPlaceEntry, AFailedElementDropsTheChangesAsCancelDoes) {
  settings.current_field = 1;
  Places({1});
  const int before = ElementsInUse();
  AnswerNextDialog("SzerhelyMegadBox", IDOK,
                   {ClickOn(1614), RunCode([&](HWND) { tabulon::testing::FailWrite(Unit(), 1); })});
  AnswerNextDialog("SzerelesNameBox", IDOK, {TypeText(1656, "A1")});
  EXPECT_EQ(linova::OpenSinglPlaceEntryDialog(mainWindow), 0);
  const common::PlanDataState& p = common::PlanData();
  EXPECT_EQ(p.placeCount, 1);
  EXPECT_STREQ(p.places[0].designation, "K1");
  EXPECT_EQ(ElementsInUse(), before);
  EXPECT_EQ(Messages(991), 0);
}

// 10014 through the module's table: the module's current place and panel go into the dialog, and
// the place and panel chosen there come back as the current ones and into the plan state.
TEST_F(SinglPlaceEntry, TheCommandTakesTheChosenPlaceAndPanelBack) {
  settings.current_field = 255;
  Places({1, 2});
  common::PlanData().places[1].panel_kind = 2;
  common::PlanData().currentPlacePosition = 1;
  common::PlanData().panelMode = 0;
  int slotShown = -1;
  AnswerNextDialog("SzerhelyMegadRootBox", IDOK,
                   {standin::ui::PickRow(10201, 1), standin::ui::PickRow(10207, 4),
                    RunCode([&](HWND) { slotShown = schemora::CurrentPlaceSlot(); })});
  EXPECT_EQ(Command(10014), 0);
  EXPECT_EQ(slotShown, 4);
  const common::PlanDataState& p = common::PlanData();
  EXPECT_EQ(p.currentPlacePosition, 2);
  EXPECT_EQ(p.currentPlaceNumber, 2);
  EXPECT_EQ(p.panelMode, 4);
  EXPECT_EQ(plan.place_number, 2);
  EXPECT_EQ(plan.place_panel, 5) << "the plan state counts panels from 1";
}

TEST_F(SinglPlaceEntry, AGrownTableHasRoomForFourMoreButNeverMoreThan255) {
  const struct {
    int count, room;
  } kCases[] = {{1, 5}, {10, 14}, {251, 255}, {253, 255}, {255, 255}};
  for (const auto& c : kCases) EXPECT_EQ(schemora::GrownPlaceTableRoom(c.count), c.room) << c.count;
}

}  // namespace
}  // namespace linovatest
