// Sub-devices composed in the append dialog: a sub-device of a picked type appended or inserted
// with its parts in the slot's images, the refusals that change nothing, the dialog's Cancel that
// puts the device and its flags back, the buttons the first sub-device turns on, a sub-device's
// nominal data, and a sub-device given another type with its placed parts carried over.
#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/device_append_dialog.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/sub_device_append.h"
#include "device_type_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Fixture for tests that work on the slot images in PartBackup() and BoxBackup(), where a
// sub-device's parts and points lie until RestoreDevicePartRecords merges them into the device's
// own tables. A test either calls OpenDevice first or lets the append dialog take the backups
// itself. Slot, ImagePart and Tables read live data, so a state to compare with must be captured
// before the step under test.
class SubDeviceAppend : public DeviceTypeStoreFixture {
 protected:
  // Device 5 ("K2", own parts of symbols 3 and 4 placed) with the part backups taken, as the
  // append dialog has it.
  void OpenDevice() {
    StoreDevice(5, "K", "K2", 2);
    DeviceDialog().device = 5;
    // A failed ASSERT leaves only this helper, and the calling test goes on. Slot and ImagePart
    // dereference the backups, so they need this call to have succeeded.
    ASSERT_EQ(BackupDevicePartRecords(), 0);
    hubrix_double::Reset();
  }
  // Fingerprint of slot s: type, name, counts and the raw bytes of both images. Prefix, nominal
  // text and second reference are not part of it.
  static std::string Slot(int s) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    std::string bytes = std::to_string(w.subTypeReferences[s]) + "/" + w.subTypeNames[s] + "/" +
                        std::to_string(w.subPartCounts[s]) + "/" + std::to_string(w.subPointCounts[s]);
    // Appended with an explicit length, because the image holds zero bytes that would end a C
    // string early.
    bytes.append(reinterpret_cast<const char*>(&PartBackup()->images[s]), sizeof(DevicePartTable));
    bytes.append(reinterpret_cast<const char*>(&BoxBackup()->images[s]), sizeof(DeviceBoxTable));
    return bytes + std::to_string(PartBackup()->counts[s]) + "/" + std::to_string(BoxBackup()->counts[s]);
  }
  // The picker chooses from the local store, which reading a type closes: written again first.
  void Choose(int type, int nominal = -1, const char* text = "230V\\t10A") {
    // Writes the whole types list, so a test fills types before its first Choose.
    Store(types);
    Pick(type, nominal, text);
  }
  std::vector<TypeSpec> types;
  const DevicePartRecord& ImagePart(int s, int i) { return PartBackup()->images[s].parts[i]; }
  // Covers the device's own tables only. Work on the slot images must leave these bytes alone
  // until the backups are merged.
  static std::string Tables() {
    const common::DeviceModelState& s = common::Devices();
    std::string bytes(reinterpret_cast<const char*>(&s.parts), sizeof s.parts);
    return bytes.append(reinterpret_cast<const char*>(&s.boxes), sizeof s.boxes);
  }
};

TEST_F(SubDeviceAppend, AppendedAndInsertedSubDevicesTakeTheirTypesParts) {
  OpenDevice();
  types = {{1, "AUX", {7, 8}, 3, false}, {2, "COIL", {9}, 0, false}};
  Choose(1);
  // Mode 0 appends in the next free slot; mode 1, used further down, inserts before the selected
  // sub-device.
  ASSERT_EQ(AddSubDeviceOfType(MainWindow(), 0), 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  EXPECT_EQ(w.subTypeReferences[0], 1);
  EXPECT_STREQ(w.subTypeNames[0], "AUX");
  EXPECT_EQ(w.subPartCounts[0], 2);
  EXPECT_EQ(w.subPointCounts[0], 3);
  EXPECT_EQ(ImagePart(0, 1).symbolNumber, 8);
  EXPECT_STREQ(ImagePart(0, 1).terminals[1].name, "B2");
  EXPECT_STREQ(ImagePart(0, 1).connectionList, "AUX part 2");
  EXPECT_STREQ(BoxBackup()->images[0].points[2].name, "X3");
  // The sum reaches 3 with each of the three flags at 1.
  EXPECT_EQ(d.subDevicesChanged + d.symbolPartsEdited + d.terminalPointsChanged, 3);
  EXPECT_EQ(d.structureChanged, 0) << "appending keeps the structure";
  EXPECT_EQ(d.unchanged, 0);

  snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "%s", "Q1");
  // The insertion place. COIL takes slot 0, and AUX moves to slot 1 with its prefix, parts and
  // points.
  d.selectedSubDevice = 0;
  Choose(2);
  ASSERT_EQ(AddSubDeviceOfType(MainWindow(), 1), 1) << "inserted before slot 0";
  EXPECT_STREQ(w.subTypeNames[0], "COIL");
  EXPECT_STREQ(w.subPrefixes[0], "") << "a new slot has no prefix";
  EXPECT_STREQ(w.subTypeNames[1], "AUX");
  EXPECT_STREQ(w.subPrefixes[1], "Q1") << "the moved sub-device keeps its prefix";
  EXPECT_EQ(ImagePart(1, 1).symbolNumber, 8) << "and its parts";
  EXPECT_EQ(BoxBackup()->counts[1], 3);
  EXPECT_EQ(d.structureChanged, 1);

  RestoreDevicePartRecords(nullptr, nullptr);
  EXPECT_EQ(w.symbolPartCount, 5) << "own parts, then the sub-devices in slot order";
  // Indexes 0 and 1 are the device's own parts, 2 is COIL's single part, 3 and 4 are AUX's symbols
  // 7 and 8: 2 + 1 + 2 = 5.
  EXPECT_EQ(common::CurrentParts().parts[2].symbolNumber, 9);
  EXPECT_EQ(common::CurrentParts().parts[4].symbolNumber, 8);
  EXPECT_EQ(w.terminalPointCount, 3);
}

TEST_F(SubDeviceAppend, RefusalsLeaveTheDeviceAndItsSlotsAsTheyWere) {
  OpenDevice();
  std::vector<int> many(247, 7);
  types = {{1, "AUX", {7, 8}, 3, false}, {2, "HUGE", many, 0, false}};
  Choose(1);
  ASSERT_EQ(AddSubDeviceOfType(MainWindow(), 0), 1);
  // Slot 1 is captured too, although it is still empty: a refused append would have left its
  // traces there.
  const std::string before = Snapshot(), slot0 = Slot(0), slot1 = Slot(1);

  Choose(2);
  EXPECT_EQ(AddSubDeviceOfType(MainWindow(), 0), 0);
  EXPECT_EQ(Messages(), std::vector<int>{290}) << "2 + 2 + 247 symbol parts";
  // Type 0 is not in the list and stands for a picker left without a choice.
  Choose(0);
  EXPECT_EQ(AddSubDeviceOfType(MainWindow(), 0), 0) << "nothing picked";
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_TRUE(Slot(0) == slot0 && Slot(1) == slot1);

  DeviceWorkRecord& w = common::CurrentDevice();
  // A nonzero type reference is enough to make a slot count as taken. This alters the record, so
  // it comes after the comparisons with the earlier snapshot.
  for (int s = 1; s < DEVICE_SUB_DEVICES; ++s) w.subTypeReferences[s] = 1;
  const int beeps = Beeps();
  Choose(1);
  EXPECT_EQ(AddSubDeviceOfType(MainWindow(), 0), 0);
  EXPECT_EQ(Beeps(), beeps + 1) << "48 sub-devices";
}

TEST_F(SubDeviceAppend, CancelInTheDialogPutsTheDeviceAndTheFlagsBack) {
  StoreDevice(5, "K", "K2", 2);
  DeviceDialogState& d = DeviceDialog();
  d.device = 5;
  // Two flags start at 1, so the checks below tell putting back from clearing: symbolPartsEdited
  // must return to 1, while subDevicesChanged, raised by the append, must return to 0.
  d.symbolPartsEdited = 1;
  d.recordChanged = 1;
  types = {{1, "AUX", {7, 8}, 3, false}};
  Choose(1);
  const std::string before = Snapshot();
  DeviceGridSymbolLoader inside = nullptr;
  int added = 0;
  // The script runs while the dialog is open, so its findings go into locals and are checked after
  // closing. An added of 1 shows that Cancel really had something to undo.
  standin::ui::AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL, {standin::ui::RunCode([&](HWND dialog) {
                                  inside = ExampleSymbolLoader();
                                  added = AddSubDeviceOfType(dialog, 0);
                                })});
  EXPECT_EQ(ShowKeszulekHozzafuzBox(MainWindow(), 1), 0);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(inside, &LoadSubDevicePartSymbol) << "the sub-device loader while the dialog runs";
  EXPECT_EQ(ExampleSymbolLoader(), &LoadDevicePartSymbol);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(d.symbolPartsEdited, 1);
  EXPECT_EQ(d.subDevicesChanged, 0);
  EXPECT_EQ(d.terminalPointsChanged, 0);
  EXPECT_EQ(d.recordChanged, 1);
  EXPECT_EQ(PartBackup(), nullptr) << "the backups freed";
}

// A device without sub-devices opens the dialog with the buttons of the selected sub-device off;
// the first one appended turns them on, so that its nominal data, type, prefix and deletion can be
// reached without reopening the dialog; deleting it turns them off again.
TEST_F(SubDeviceAppend, TheFirstAppendedSubDeviceTurnsItsButtonsOn) {
  StoreDevice(5, "K", "K2", 2);
  DeviceDialog().device = 5;
  // This setting outlives the dialog, so it is set back to 0 below, before the check, and does not
  // reach later tests.
  AppendDialogAllowsProjectTypeChange() = 1;
  types = {{1, "AUX", {7, 8}, 3, false}};
  Choose(1);
  const int buttons[] = {1615, 1511, 1690, 1106, 1640};
  std::string states;
  // Adds one digit per button in array order and a space, so three calls give three groups; "11111
  // " means all five are on.
  const auto note = [&](HWND dialog) {
    for (int id : buttons) states += IsWindowEnabled(GetDlgItem(dialog, id)) ? '1' : '0';
    states += ' ';
  };
  // The steps run in order: 1614 appends the type chosen above, 1615 deletes it again, and the
  // states are noted before, between and after.
  standin::ui::AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL,
                                {standin::ui::RunCode(note), standin::ui::ClickOn(1614), standin::ui::RunCode(note),
                                 standin::ui::ClickOn(1615), standin::ui::RunCode(note)});
  ShowKeszulekHozzafuzBox(MainWindow(), 1);
  AppendDialogAllowsProjectTypeChange() = 0;
  EXPECT_EQ(states, "00000 11111 00000 ");
}

TEST_F(SubDeviceAppend, NominalDataOfTheSelectedSubDevice) {
  OpenDevice();
  DeviceDialog().selectedSubDevice = 0;
  EXPECT_EQ(PickSubDeviceNominalData(MainWindow()), 0);
  EXPECT_EQ(Messages(), std::vector<int>{126}) << "a slot without type";

  types = {{1, "AUX", {7, 8}, 3, false}};
  // The text holds a backslash and the letter t as two characters; the stored nominal text is
  // expected to hold a real tab.
  Choose(1, 4, "24V\\t5A");
  ASSERT_EQ(AddSubDeviceOfType(MainWindow(), 0), 1);
  // The append has already raised this flag, so it is cleared to show that picking nominal data
  // raises it by itself.
  DeviceDialog().subDevicesChanged = 0;
  EXPECT_EQ(PickSubDeviceNominalData(MainWindow()), 1);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.subSecondReferences[0], 4);
  EXPECT_STREQ(w.subNominalTexts[0], "24V\t5A");
  EXPECT_EQ(DeviceDialog().subDevicesChanged, 1);
  Choose(1, 0);
  EXPECT_EQ(PickSubDeviceNominalData(MainWindow()), 0) << "nothing chosen";
  EXPECT_EQ(w.subSecondReferences[0], 4);
}

TEST_F(SubDeviceAppend, AnotherTypeCarriesThePlacedPartsOver) {
  OpenDevice();
  std::vector<int> room(246, 7), beyond(247, 7);
  types = {{1, "AUX", {7, 8}, 3, false}, {3, "AUX2", {7, 8, 8}, 4, false}, {4, "ROOM", room, 0, false},
         {5, "BEYOND", beyond, 0, false}};
  Choose(1);
  ASSERT_EQ(AddSubDeviceOfType(MainWindow(), 0), 1);
  // A reference into the live slot image: writing through it places the part as the type change
  // will find it.
  DevicePartRecord& placed = PartBackup()->images[0].parts[0];
  placed.state = 2, placed.pageNumber = 1, placed.column = 40, placed.row = 9;
  DeviceDialogState& d = DeviceDialog();
  d.selectedSubDevice = 0;
  // Only these two flags are cleared; the other two are still up from the append, which is why the
  // sum below is 4.
  d.subDevicesChanged = d.structureChanged = 0;
  const std::string tables = Tables();

  Choose(3);
  // The old parts 7, 8 meet the new 7, 8, 8. Part 0 keeps its state and cell but takes its
  // connection list from AUX2, and the additional third part starts unplaced with state 0.
  ASSERT_EQ(AssignSubDeviceType(MainWindow()), 1);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.subTypeReferences[0], 3);
  EXPECT_STREQ(w.subTypeNames[0], "AUX2");
  EXPECT_EQ(w.subPartCounts[0], 3);
  EXPECT_EQ(w.subPointCounts[0], 4);
  EXPECT_EQ(ImagePart(0, 0).state, 2);
  EXPECT_EQ(ImagePart(0, 0).column, 40) << "the placed part keeps its cell";
  EXPECT_STREQ(ImagePart(0, 0).connectionList, "AUX2 part 1");
  EXPECT_EQ(ImagePart(0, 2).symbolNumber, 8);
  EXPECT_EQ(ImagePart(0, 2).state, 0);
  EXPECT_STREQ(BoxBackup()->images[0].points[3].name, "X4");
  EXPECT_EQ(d.subDevicesChanged + d.structureChanged + d.symbolPartsEdited + d.terminalPointsChanged, 4);
  EXPECT_TRUE(Tables() == tables) << "the device's own tables stay as they were";

  // The limits leave the slot itself out: 2 own parts + 246 fit, 2 + 247 do not.
  Choose(4);
  // Counting the slot's present 3 parts as well would give 2 + 3 + 246 = 251, more than the 249
  // refused below.
  EXPECT_EQ(AssignSubDeviceType(MainWindow()), 1);
  EXPECT_EQ(w.subPartCounts[0], 246);
  // Taken after ROOM was assigned, so the refusal of BEYOND has to leave ROOM in the slot.
  const std::string before = Snapshot(), slot = Slot(0);
  hubrix_double::Reset();
  Choose(5);
  EXPECT_EQ(AssignSubDeviceType(MainWindow()), 0);
  EXPECT_EQ(Messages(), std::vector<int>{290});
  EXPECT_TRUE(Snapshot() == before && Slot(0) == slot);
}

TEST_F(SubDeviceAppend, CancellingTheRepresentationQuestionChangesNothing) {
  OpenDevice();
  types = {{1, "AUX", {7, 8}, 3, false}, {2, "DUAL", {7, 8}, 2, true}};
  Choose(1);
  ASSERT_EQ(AddSubDeviceOfType(MainWindow(), 0), 1);
  DeviceDialog().selectedSubDevice = 0;
  // DUAL has the same symbols as AUX but 2 points instead of 3, so even a change of the points
  // alone would show in the slot's fingerprint.
  const std::string before = Snapshot(), slot = Slot(0);
  Choose(2);
  standin::ui::AnswerNextDialog("OnlySymbolBoxPartUsedBox", IDCANCEL);
  EXPECT_EQ(AssignSubDeviceType(MainWindow()), 0) << "nothing placed: the question decides";
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_TRUE(Slot(0) == slot);
}

}  // namespace
}  // namespace schemoratest
