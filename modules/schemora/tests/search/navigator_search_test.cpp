// The navigator's designation search over the frame's facility: the facility word (another
// facility's store probed, words that are no plain folder name refused), the field id, the place,
// the device by its designation group, the terminal of a placed or an unplaced part (with the
// sub-device prefix), the numeric form, and the messages with their extra texts and buttons.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "../devices/device_store_fixture.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/places/place_template_file.h"
#include "records/system_state_block.h"
#include "search/navigator_search.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

struct Shown {
  int id, buttons;
  std::string extra;
};

class NavigatorSearch : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    snprintf(common::Stores().fieldTable.field_ids[0], 17, "ME001");
    common::Stores().descriptions.field_state[0] = 2;
    settings.separator_sign = '/';
    // Place P1 of field 1.
    common::PlanDataState& p = common::PlanData();
    FillNewPlace(p.places[0], 1, 1, "Place one");
    snprintf(p.places[0].designation, sizeof p.places[0].designation, "P1");
    p.placeCount = 1;
    BuildSzerhelyIndex();
    // K1: part 1 placed with terminal 5, part 2 unplaced with terminal 13 and, as sub-device A1's
    // part, part 3 with terminal 13 too.
    StoreDevice(12, "K", "K1", 3);
    DevicePartTable& parts = common::CurrentParts();
    const char* names[] = {"5", "13", "13"};
    for (int i = 0; i < 3; ++i) {
      snprintf(parts.parts[i].terminals[0].name, sizeof parts.parts[i].terminals[0].name, "%s", names[i]);
      parts.parts[i].terminalCount = 1;
    }
    parts.parts[1].state = parts.parts[2].state = 1;
    DeviceWorkRecord& w = common::CurrentDevice();
    w.subTypeReferences[0] = 7;
    w.subFirstPart = 2;
    w.subPartCounts[0] = 1;
    snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "A1");
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 12, 1, 1, 1), 0);
    common::Devices() = common::DeviceModelState();
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  static std::vector<Shown> Messages() {
    std::vector<Shown> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back({static_cast<int>(c.numbers[2]), static_cast<int>(c.numbers[4]), c.texts.empty() ? "" : c.texts[0]});
    return out;
  }
  static Shown OnlyMessage() {
    const std::vector<Shown> m = Messages();
    EXPECT_EQ(m.size(), 1u);
    return m.empty() ? Shown{0, -1, ""} : m[0];
  }
  // The one message of a search of the text.
  static Shown Search(const char* text, int flag = 0) {
    hubrix_double::Reset();
    NavigatorDesignationSearch(flag, text);
    return OnlyMessage();
  }
  // A second facility's project store under the projects folder.
  static void MakeFacility(const char* name) {
    const std::string folder = std::string("C:\\Projects\\") + name + ".All";
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(60, (folder + "\\" + name + ".Let").c_str(), levels), 0);
    DataBaseUnitClose(60);
  }
};

TEST_F(NavigatorSearch, TheDesignationFormFindsTheTerminalOrSaysWhatIsMissing) {
  struct Case {
    const char* text;
    int id, buttons;
    const char* extra;
  } cases[] = {
      {"", 1502, 0, ""},
      {".hidden =ME001", 1502, 0, ""},
      {"Proj -K1", 1504, 0, ""},
      {"Proj =ME009 -K1", 1505, 0, "=ME009"},
      {"Proj =ME001 +P9 -K1", 1506, 0, "=ME001 +P9"},
      {"Proj =ME001 +P1", 1507, 0, ""},
      {"Proj =ME001 -K7", 1508, 0, "=ME001 -K7"},
      {"Proj =ME001 +P1 -K1", 1509, 4, "=ME001 +P1 -K1"},
      {"Proj =ME001 +P1 -K1 :13", 1511, 4, "=ME001 +P1 -K1 :13"},
      {"Proj =ME001 -K1 :99", 1510, 4, "=ME001 -K1 :99"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const Shown m = Search(k.text);
    EXPECT_EQ(m.id, k.id);
    EXPECT_EQ(m.buttons, k.buttons);
    EXPECT_EQ(m.extra, k.extra);
  }
}

TEST_F(NavigatorSearch, AGroupDesignationFindsItsPlaceAndTheLaterOfTwoEqualSlotsCounts) {
  // Group "G1" (slot 6, no field of its own) with place "P7" (place 2 of field 1).
  snprintf(common::Stores().fieldTable.field_ids[5], 17, "G1");
  common::PlanDataState& p = common::PlanData();
  FillNewPlace(p.places[1], 6, 2, "Place seven");
  snprintf(p.places[1].designation, sizeof p.places[1].designation, "P7");
  p.placeCount = 2;
  BuildSzerhelyIndex();
  struct Case {
    const char* text;
    int id;
    const char* extra;
  } cases[] = {
      {"Proj =G1 +P7 -K1", 1508, "=G1 +P7 -K1"},  // K1 is filed under place 1
      {"Proj =G1 +P1 -K1", 1505, "=G1"},          // P1 is no place of the group
      {"Proj =G1 -K1", 1505, "=G1"},
  };
  for (const Case& k : cases) {
    const Shown m = Search(k.text);
    EXPECT_EQ(m.id, k.id) << k.text;
    EXPECT_EQ(m.extra, k.extra) << k.text;
  }
  // A second slot "ME001" (no field of its own) takes over from field 1's.
  snprintf(common::Stores().fieldTable.field_ids[7], 17, "ME001");
  EXPECT_EQ(Search("Proj =ME001 +P1 -K1 :13").id, 1505);
}

TEST_F(NavigatorSearch, ASubDevicesTerminalMatchesOnlyWithItsPrefix) {
  // "13" is the unplaced part 2's; "A1/13" the sub-device's part 3 (unplaced too); "5" is placed.
  NavigatorDesignationSearch(0, "Proj =ME001 -K1 :A1/13");
  EXPECT_EQ(OnlyMessage().extra, "=ME001 -K1 :A1/13");
  EXPECT_EQ(DeviceDialog().device, 12);
  ASSERT_GE(DeviceDialog().currentListEntry, 0) << "the device search dialog's list starts at K1";
  EXPECT_EQ(DeviceDialog().deviceList[DeviceDialog().currentListEntry].device, 12);
  hubrix_double::Reset();
  NavigatorDesignationSearch(0, "Proj =ME001 -K1 :5");
  for (const Shown& m : Messages()) EXPECT_FALSE(m.id >= 1502 && m.id <= 1511) << m.id;
}

TEST_F(NavigatorSearch, TheNavigatorsOwnTextIsCheckedWithTheNavigatorFirst) {
  hubrix_double::SetResult("NAVIGATOR_Funkcion_Check", 1);
  NavigatorDesignationSearch(1, "Proj =ME009 -K1");
  EXPECT_EQ(hubrix_double::CountOf("NAVIGATOR_Funkcion_Check"), 1);
  EXPECT_TRUE(Messages().empty()) << "a busy navigator ends the search";
  // A 2049 comes checked by the central library's navigator link.
  for (const char* text : {"Proj =ME009 -K1", "DeviceSearch 0 12 0 3"}) {
    hubrix_double::Reset();
    hubrix_double::SetResult("NAVIGATOR_Funkcion_Check", 1);
    NavigatorDesignationSearch(0, text);
    EXPECT_EQ(hubrix_double::CountOf("NAVIGATOR_Funkcion_Check"), 0) << text;
    EXPECT_EQ(Messages().size(), 1u) << text;
  }
}

TEST_F(NavigatorSearch, TheNumericForm) {
  struct Case {
    const char* text;
    int id;
    std::string extra;
  } cases[] = {
      {"DeviceSearch 255 12 0 3", 1504, ""},
      {"DeviceSearch 0 0 1 1", 1508, ""},
      {"DeviceSearch 0 12 1 0", 1509, "=ME001+P1/B-K1"},
      {"DeviceSearch 0 12 9 1", 1510, "=ME001+P1/B-K1"},
      {"DeviceSearch 0 12 2 1", 1511, "=ME001+P1/B-K1 :13"},
      {"DeviceSearch 0 12 0 3", 1510, "=ME001+P1/B-K1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const Shown m = Search(k.text);
    EXPECT_EQ(m.id, k.id);
    EXPECT_EQ(m.buttons, 0);
    EXPECT_EQ(m.extra, k.extra);
  }
}

TEST_F(NavigatorSearch, TheNumericFormShowsAPlacedBoxPoint) {
  // K1 gains box 1, placed on page 5, with point 3 in it and point 2 in no box.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 12, 1, 1), 0);
  DeviceWorkRecord& w = common::CurrentDevice();
  w.terminalPointCount = 3;
  DeviceBoxTable& boxes = common::CurrentBoxes();
  boxes.boxes[0].state = 2;
  boxes.boxes[0].pageNumber = 5;
  boxes.boxes[0].width = 20;
  const char* names[] = {"X1", "X2", "X3"};
  for (int i = 0; i < 3; ++i) snprintf(boxes.points[i].name, sizeof boxes.points[i].name, "%s", names[i]);
  boxes.points[2].ownerBox = 1;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 12, 1, 1, 1), 0);
  common::Devices() = common::DeviceModelState();

  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  NavigatorDesignationSearch(0, "DeviceSearch 0 12 0 3");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(common::CurrentDevice().terminalPointCount, 3) << "device 12 made current";
  EXPECT_EQ(plan.current_page, 5) << "the box's page is shown";

  // The unplaced point is named in the message; a point beyond the device's is not found.
  const Shown unplaced = Search("DeviceSearch 0 12 0 2");
  EXPECT_EQ(unplaced.id, 1511);
  EXPECT_EQ(unplaced.extra, "=ME001+P1/B-K1 :X2");
  EXPECT_EQ(Search("DeviceSearch 0 12 0 4").id, 1510);
}

TEST_F(NavigatorSearch, AnotherFacilityIsOpenedOnlyWhenItsStoreIsThere) {
  // Words that are no plain folder name never reach the disk.
  for (const char* word : {"A\\..\\..\\X", "A/B", "C:X", "A..B", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"}) {
    const Shown m = Search((std::string(word) + " =ME002 -K1").c_str(), 1);
    EXPECT_EQ(m.id, 1503) << word;
    EXPECT_EQ(m.extra, word);
    EXPECT_STREQ(system.project_name, "Proj");
    EXPECT_EQ(host->module_close_request, 0);
  }
  // A facility left out: its designation taken as the facility's name.
  EXPECT_EQ(Search("=ME001 -K1", 1).extra, "=ME001");
  EXPECT_STREQ(system.project_name, "Proj");

  MakeFacility("ME2");
  hubrix_double::Reset();
  NavigatorDesignationSearch(1, "ME2 =ME002 -K1");
  EXPECT_TRUE(Messages().empty());
  EXPECT_STREQ(system.project_name, "ME2");
  EXPECT_EQ(host->module_close_request, 1) << "the module let the host go";
  ASSERT_EQ(hubrix_double::CountOf("ClearProjectTreePagesState"), 1);
  EXPECT_EQ(hubrix_double::CallsOf("ClearProjectTreePagesState")[0].numbers[0], -1);
  // The copy of the text the central library sends on finds a module that let the host go.
  hubrix_double::Reset();
  NavigatorDesignationSearch(0, "ME2 =ME009 -K1");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(hubrix_double::CountOf("ClearProjectTreePagesState"), 0);
}

TEST_F(NavigatorSearch, PlainFacilityWords) {
  EXPECT_TRUE(IsPlainFacilityWord("ME2"));
  EXPECT_TRUE(IsPlainFacilityWord("Proj.1"));
  EXPECT_FALSE(IsPlainFacilityWord(""));
  EXPECT_FALSE(IsPlainFacilityWord(std::string("A\x01")));
  EXPECT_FALSE(IsPlainFacilityWord(std::string(33, 'a')));
}

}  // namespace
}  // namespace schemoratest
