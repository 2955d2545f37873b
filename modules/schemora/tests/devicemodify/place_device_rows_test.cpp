// The placed devices of a place in the device modification dialogs: what the write-back gives the
// device and its entry, when it asks and writes, what a declined question leaves, and the texts
// and colours of the entry's row.
#include <string.h>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "../devices/device_store_fixture.h"
#include "common/fieldfiles/list_files.h"
#include "devicemodify/place_device_rows.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Tests the write-back of a single placed device, then the text and colours of its row, without
// opening a dialog. The fixture stores device 5, reads it as the current device, points list item
// 2 at it and mirrors it into DeviceDialog(). A test then edits the dialog state and calls
// WriteBackPlaceDevice, whose effects are looked up in the list item, the current device, the
// stored record and the recorded calls. The PlaceDeviceRow tests use no fixture: they fill items
// by hand and pass them to the row functions.
class PlaceDeviceWriteBack : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K1", 1);
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    memset(&list, 0, sizeof list);
    list.count = 3;  // the place's item and two devices
    // Entry i of the list is items[i + 1], because item 0 belongs to the place;
    // TakePlaceDeviceCopy(1) below therefore means this item.
    SetPlacedInt16(list.items[2], placed::kDevice, 5);
    SetPlacedInt16(list.items[2], placed::kPosition, -1);
    common::ListFiles().placedChanged = false;
    // The dialog state has to match the device before a test starts, otherwise a write-back
    // without edits would already see a difference.
    ShowDevice();
    // Makes the entry current and keeps its present content, which is what a declined question
    // brings back.
    TakePlaceDeviceCopy(1);
    kept = *Settings();
    // Recording is cleared and switched on last, so the writes that stored the device above are
    // not counted by Writes().
    hubrix_double::Reset();
    tabulon::testing::SetCallLogging(true);
    tabulon::testing::ClearCallLog();
  }
  void TearDown() override {
    tabulon::testing::SetCallLogging(false);
    *Settings() = kept;
    // The session is global; without this reset the current item would carry over into the next
    // test.
    PlaceDevices() = PlaceDeviceSession();
    DeviceStoreFixture::TearDown();
  }
  // The dialog's values as the device shows them.
  static void ShowDevice() {
    // Mirrors the device field by field. A value left out here would stay different from the
    // device and could pass for an edit.
    DeviceDialogState& d = DeviceDialog();
    const DeviceWorkRecord& w = common::CurrentDevice();
    d.device = 5;
    d.state = w.flags[3];
    d.cableable = w.flags[0];
    d.terminalType = w.flags[1];
    d.nominalNumber = w.nominalReference;
    memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
    memcpy(d.name, w.deviceName, sizeof d.name);
    d.options1501 = w.value_14269;
    d.panelPosition = w.panelPosition;
    d.panelNumber = w.panelByte;
    memcpy(d.labelTable, w.block_13498, sizeof d.labelTable);
    memcpy(d.attributes, w.costAmounts, sizeof d.attributes);
  }
  static PlacedDeviceItem& Item() { return common::PlacedDevices().items[2]; }
  static size_t Questions() { return hubrix_double::CallsOf("StrovanBoxQuestion").size(); }
  // Counts logged segment writes of whatever unit since the log was cleared, so 0 means that no
  // segment was written at all.
  static int Writes() { return tabulon::testing::CountCalls("DataBaseSegmensWrite"); }
  static std::string StoredName() {
    // Reading goes through the shared current device, so its content is set aside and put back; a
    // test can look at storage without losing the state it is checking.
    DeviceWorkRecord now = common::CurrentDevice();
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    std::string name = common::CurrentDevice().deviceName;
    common::CurrentDevice() = now;
    return name;
  }
  ProjectSettingsRecord kept{};
};

TEST_F(PlaceDeviceWriteBack, TheStripSwitchGivesTheEntryTheDefaultPositionAndAPanel) {
  struct Case {
    // A panel number of 0 means the device has none, and the strip then comes from the project
    // setting, which counts from 0: 6 gives 7.
    int16_t devicePanel;
    int defaultStrip;
    int expectedPanel;
    const char* why;
  } cases[] = {
      {2, 6, 2, "the device's own panel"},
      {0, 6, 7, "no panel of its own: the project's default strip + 1"},
  };
  for (const Case& c : cases) {
    Settings()->default_terminal_position = 40;
    Settings()->default_terminal_strip = static_cast<uint8_t>(c.defaultStrip);
    common::CurrentDevice().panelNumber = c.devicePanel;
    // The previous case left this flag at 1. Cleared again, the dialog's 1 is once more a switch
    // from off to on, which is what triggers the default position.
    common::CurrentDevice().flags[1] = 0;
    // Any value other than 0 will do; it makes the clearing visible.
    PlacedBytes(Item())[placed::kFlag7] = 9;
    DeviceDialog().terminalType = 1;
    WriteBackPlaceDevice(nullptr, 0, 0);
    EXPECT_EQ(PlacedInt16(Item(), placed::kPosition), 40) << c.why;
    EXPECT_EQ(PlacedBytes(Item())[placed::kStrip], c.expectedPanel) << c.why;
    EXPECT_EQ(PlacedBytes(Item())[placed::kFlag7], 0) << c.why;
    EXPECT_EQ(common::CurrentDevice().flags[1], 1) << c.why;
    EXPECT_TRUE(common::ListFiles().placedChanged) << c.why;
  }
  // The last case left the entry at position 40 with the flag on, so this is the opposite switch.
  // Position -1 marks an entry off the strip, in the item and in the device alike.
  DeviceDialog().terminalType = 0;
  WriteBackPlaceDevice(nullptr, 0, 0);
  EXPECT_EQ(PlacedInt16(Item(), placed::kPosition), -1) << "switched off: off the strip";
  EXPECT_EQ(common::CurrentDevice().panelPosition, -1);
}

TEST_F(PlaceDeviceWriteBack, AFinalWriteBackWithNothingChangedNeitherAsksNorWrites) {
  // Questions are enabled, so their absence below can only come from there being no change.
  system.confirm_questions = 1;
  WriteBackPlaceDevice(nullptr, 1, 1);
  EXPECT_EQ(Questions(), 0u);
  EXPECT_EQ(Writes(), 0);
  EXPECT_FALSE(common::ListFiles().placedChanged);
}

TEST_F(PlaceDeviceWriteBack, ADeclinedQuestionPutsTheEntryBackAndLeavesTheDeviceUnwritten) {
  system.confirm_questions = 1;
  // Two edits of different kinds, a text and a flag, so the restoring is checked for both.
  strcpy(DeviceDialog().name, "Pump motor");
  DeviceDialog().cableable = 1;
  WriteBackPlaceDevice(nullptr, 0, 0);  // a change while editing: the entry follows at once
  EXPECT_EQ(PlacedText(Item(), placed::kName, 31), "Pump motor");
  EXPECT_EQ(PlacedBytes(Item())[placed::kCableable], 1);
  EXPECT_EQ(Questions(), 0u);
  EXPECT_EQ(Writes(), 0);

  // The answer must be set before the second call, which is the one that asks.
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  WriteBackPlaceDevice(nullptr, 1, 1);  // moving on: nothing new in this call, but the entry changed
  ASSERT_EQ(Questions(), 1u);
  // The third number passed to the box identifies the question, and its first text is the
  // designation of the device.
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], kWriteBackQuestion);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0], "K1");
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(PlacedText(Item(), placed::kName, 31), "") << "the entry as it was when it became current";
  EXPECT_EQ(PlacedBytes(Item())[placed::kCableable], 0);
  EXPECT_FALSE(common::ListFiles().placedChanged);
  EXPECT_EQ(StoredName(), "");
}

TEST_F(PlaceDeviceWriteBack, AnAcceptedOrUnaskedWriteBackStoresTheDevice) {
  // A question needs both the system setting and the caller's request: 1 and 1 ask once, while
  // either one at 0 stores without asking.
  struct Case {
    int confirm;
    int ask;
    size_t questions;
  } cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
  int n = 0;
  for (const Case& c : cases) {
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
    system.confirm_questions = c.confirm;
    // A new name and state in each case, \"Fan 1\" with state 1 and so on, ensure that there is a
    // change to store each time.
    const std::string name = "Fan " + std::to_string(++n);
    strcpy(DeviceDialog().name, name.c_str());
    DeviceDialog().state = n;
    WriteBackPlaceDevice(nullptr, c.ask, 1);
    EXPECT_EQ(Questions(), c.questions) << name;
    EXPECT_EQ(StoredName(), name);
    EXPECT_EQ(PlacedText(Item(), placed::kName, 31), name);
    EXPECT_EQ(PlacedBytes(Item())[placed::kState], n);
  }
}

TEST_F(PlaceDeviceWriteBack, NothingHappensWithoutACurrentDeviceOrEntry) {
  strcpy(DeviceDialog().name, "X");
  // The two conditions are broken one at a time. Here the device is valid and only the entry is
  // missing; afterwards the entry is restored and the device is missing.
  PlaceDevices().currentItem = -1;
  WriteBackPlaceDevice(nullptr, 0, 1);
  PlaceDevices().currentItem = 1;
  DeviceDialog().device = -1;
  WriteBackPlaceDevice(nullptr, 0, 1);
  EXPECT_EQ(PlacedText(Item(), placed::kName, 31), "");
  EXPECT_EQ(Writes(), 0);
  EXPECT_STREQ(common::CurrentDevice().deviceName, "");
}

TEST(PlaceDeviceRow, TheColumnsShowTheEntry) {
  MountingPlaceRecord place{};
  // Strip numbers count from 1 and the arrays from 0, so strip 3 reads index 2. Numbers out of
  // range are held to the ends: 70 shows index 61 and 0 shows index 0.
  strcpy(place.rail_signs[2], "X3");
  strcpy(place.rail_signs[61], "X62");
  strcpy(place.rail_signs[0], "X1");
  strcpy(place.panel_names[3], "./D");
  // The offset is added to the position shown: 100 and position 7 give \"107.\" on strip 3.
  place.strip_number_offsets[2] = 100;
  struct Case {
    int16_t position;
    int strip;
    int mark;
    // The literals are split after \\xe9 because a hex escape takes in every following hex digit,
    // and the c of the next word is one.
    const char* expected;
  } cases[] = {
      {kStripEnd, 3, 1, "Sorkapocsl\xe9" "c:......X3/v\xe9ge........*"},
      {kStripEnd, 3, 0, "Sorkapocsl\xe9" "c:......X3/v\xe9ge........"},
      {0, 3, 0, "Sorkapocsl\xe9" "c:......X3/eleje......."},
      {7, 3, 0, "Sorkapocsl\xe9" "c:......X3/ 107."},
      {0, 70, 0, "Sorkapocsl\xe9" "c:......X62/eleje......."},
      {0, 0, 0, "Sorkapocsl\xe9" "c:......X1/eleje......."},
      {-1, 4, 0, "Panel:...... ./D"},
      {-1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    PlacedDeviceItem item{};
    SetPlacedInt16(item, placed::kPosition, c.position);
    // The same byte holds the strip or, when the position is -1, the panel: 4 then reads
    // panel_names[3], and 0 gives an empty text.
    PlacedBytes(item)[placed::kStrip] = static_cast<uint8_t>(c.strip);
    PlacedBytes(item)[placed::kMark] = static_cast<uint8_t>(c.mark);
    EXPECT_EQ(PlaceDeviceRowText(item, 9, &place), c.expected) << c.position << " " << c.strip;
  }
  PlacedDeviceItem item{};
  // The nominal text is one string with tabs between its values; columns 4, 5 and 6 each show one
  // of them.
  strcpy(reinterpret_cast<char*>(PlacedBytes(item) + placed::kNominal), "230V\t?x\t5A");
  strcpy(reinterpret_cast<char*>(PlacedBytes(item) + placed::kName), "Lamp");
  EXPECT_EQ(PlaceDeviceRowText(item, 3, &place), "Lamp");
  EXPECT_EQ(PlaceDeviceRowText(item, 4, &place), "230V");
  EXPECT_EQ(PlaceDeviceRowText(item, 5, &place), "") << "a value beginning with '?' is shown empty";
  EXPECT_EQ(PlaceDeviceRowText(item, 6, &place), "5A");
  const char* states[] = {"", "Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......", "Bontand\xf3........",
                          "Cser\xe9lend\xf5........", ""};
  // Runs one step past the four named states at both ends, so 0 and 5 must both give an empty
  // text.
  for (int s = 0; s <= 5; ++s) {
    PlacedBytes(item)[placed::kState] = static_cast<uint8_t>(s);
    EXPECT_EQ(PlaceDeviceRowText(item, 7, &place), states[s]) << s;
  }
  EXPECT_EQ(PlaceDeviceRowText(item, 8, &place), "");
  PlacedBytes(item)[placed::kCableable] = 1;
  EXPECT_EQ(PlaceDeviceRowText(item, 8, &place), PlaceDevices().cableableCaption);
}

TEST(PlaceDeviceRow, ColoursFollowTheSelectionTheStripAndTheMark) {
  // A zeroed item has position 0, the start of a strip, so onStrip needs no further setting up.
  PlacedDeviceItem onStrip{}, marked{}, onPanel{};
  SetPlacedInt16(onPanel, placed::kPosition, -1);
  SetPlacedInt16(marked, placed::kPosition, kStripEnd);
  PlacedBytes(marked)[placed::kMark] = 1;
  EXPECT_EQ(PlaceDeviceRowColours(&onStrip, 0, true, true).background, RGB(0, 0, 127));
  EXPECT_EQ(PlaceDeviceRowColours(&onStrip, 0, true, true).text, RGB(255, 255, 255));
  EXPECT_EQ(PlaceDeviceRowColours(&onStrip, 0, false, true).background, RGB(127, 127, 127));
  // The placeholder row has no entry behind it, so the item pointer may be null here.
  EXPECT_EQ(PlaceDeviceRowColours(nullptr, kListPlaceholderItem, false, false).text, RGB(255, 0, 0));
  EXPECT_EQ(PlaceDeviceRowColours(&onStrip, 0, false, false).background, RGB(214, 214, 255));
  // This entry is also on a strip, at its end, yet the mark's colour wins over the strip's.
  EXPECT_EQ(PlaceDeviceRowColours(&marked, 0, false, false).background, RGB(255, 107, 127));
  EXPECT_EQ(PlaceDeviceRowColours(&onPanel, 0, false, false).background, GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace schemoratest
