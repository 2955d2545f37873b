// A device's type chosen in the selection library (the stand-in answers from its answers file),
// read from the device store the picker left open: the first choice of a device being entered,
// the change of a placed device's type with its parts matched to the new type's, and the work
// records rebuilt from a type of the local store.
#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <standin/ui_script.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/type_change_matching.h"
#include "device_type_store_fixture.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

class DeviceTypeChoice : public DeviceTypeStoreFixture {
 protected:
  // Device 5 with three parts of symbols 3, 4, 5, the first two placed; read as the modify
  // dialog has it.
  void PlacedDevice() {
    StoreDevice(5, "K", "K2", 3);
    // The third part is left unplaced, so a new type may lack its symbol 5 without losing a
    // placement.
    common::CurrentParts().parts[2].state = 0;
    snprintf(common::CurrentDevice().typeName, sizeof common::CurrentDevice().typeName, "%s", "TYPE-B");
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    DeviceDialog().device = 5;
    // The same part twice: partIndex counts from 0 and part from 1.
    DeviceDialog().partIndex = 1;
    DeviceDialog().part = 2;
    // Forgets the calls and messages of the preparation, so a test sees just those of the change.
    hubrix_double::Reset();
  }
};

TEST_F(DeviceTypeChoice, PlacedPartsKeepTheirCellsWhenTheNewTypeMatchesInOrder) {
  PlacedDevice();
  // A type is given as number, name, the symbols of its parts, the count of its terminal points
  // and whether it is dual.
  Store({{1, "TYPE-A", {3, 4}, 0, false}});
  Pick(1);
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 1);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.typeReference, 1);
  EXPECT_STREQ(w.typeName, "TYPE-A");
  EXPECT_EQ(w.symbolPartCount, 2) << "the former third part is gone";
  const DevicePartRecord* p = common::CurrentParts().parts;
  EXPECT_EQ(p[0].state, 2);
  // Cells come from the old parts, at columns 10 and 20, while captions and connection names come
  // from the new type.
  EXPECT_EQ(p[0].column, 10);
  EXPECT_EQ(p[1].column, 20);
  EXPECT_EQ(p[1].row, 5);
  EXPECT_STREQ(p[1].connectionList, "TYPE-A part 2");
  EXPECT_STREQ(p[1].terminals[1].name, "B2") << "the new type's connection names";
  EXPECT_EQ(DeviceDialog().partIndex, 1) << "the current part follows its old part";
  EXPECT_EQ(DeviceDialog().structureChanged, 1);
  EXPECT_TRUE(Messages().empty()) << "no comparison needed";
}

TEST_F(DeviceTypeChoice, ALocalTypeIsReadFromTheStoreThePickerLeftOpen) {
  PlacedDevice();
  Store({{1, "TYPE-A", {3, 4}, 0, false}});
  Pick(1);
  hubrix_double::SetResult("GetSelectedQualifiedDataBase_ManufacturerUnit", 20);  // a maker's database selected
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 1);
  EXPECT_STREQ(common::CurrentDevice().typeName, "TYPE-A");
  EXPECT_TRUE(hubrix_double::CallsOf("GetSelectedQualifiedDataBase_ManufacturerUnit").empty());
  char name[37] = {};
  // A negative result from reading a name shows that the unit is no longer open.
  EXPECT_LT(DataBaseNameRead(kPickedStoreUnit, 3, 1, name, sizeof name), 0) << "the local store closed after reading";
}

TEST_F(DeviceTypeChoice, RefusedChangesLeaveTheDeviceByteIdentical) {
  struct Case {
    TypeSpec type;
    int message;
    const char* why;
  } cases[] = {
      {{1, "TYPE-C", {4, 3}, 0, false}, 0, "the symbols in the other order: the review question cancelled"},
      {{1, "TYPE-D", {9}, 0, false}, 0, "a placed part without a partner"},
  };
  for (const Case& c : cases) {
    PlacedDevice();
    Store({c.type});
    Pick(1);
    // Taken after the store and the pick are ready, so a difference can come only from the change
    // itself.
    const std::string before = Snapshot();
    EXPECT_EQ(ChangeDeviceType(MainWindow()), 0) << c.why;
    EXPECT_TRUE(Snapshot() == before) << c.why;
    EXPECT_EQ(PartBackup(), nullptr) << c.why << ": the backups freed";
  }
}

TEST_F(DeviceTypeChoice, SubDevicesStayBehindTheNewOwnPartsWithinTheLimits) {
  PlacedDevice();
  // The references w and p are used again after the change, which rewrites the tables in place.
  DeviceWorkRecord& w = common::CurrentDevice();
  // Two sub-devices of one part each behind the two own parts (symbols 7 and 8).
  w.symbolPartCount = 4;
  w.subFirstPart = 2;
  w.subTypeReferences[0] = 7, w.subTypeReferences[1] = 8;
  w.subPartCounts[0] = 1, w.subPartCounts[1] = 1;
  DevicePartRecord* p = common::CurrentParts().parts;
  // The record is cleared first because this slot still holds the device's former third part.
  p[2] = DevicePartRecord(), p[2].symbolNumber = 7;
  p[3] = DevicePartRecord(), p[3].symbolNumber = 8;
  Store({{1, "TYPE-E", {3, 4, 6}, 0, false}});
  Pick(1);
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 1);
  // Two own parts give way to three: 4 - 2 + 3 = 5. The sub-device parts therefore move up one
  // slot, and subFirstPart goes from 2 to 3.
  EXPECT_EQ(w.symbolPartCount, 5);
  EXPECT_EQ(w.subFirstPart, 3);
  EXPECT_EQ(p[2].symbolNumber, 6) << "the new own part";
  EXPECT_EQ(p[3].symbolNumber, 7) << "the first sub-device's part behind it";
  EXPECT_EQ(p[4].symbolNumber, 8);

  // Too many parts with the sub-devices: message 290, nothing changed.
  w.subPartCounts[0] = 1, w.subPartCounts[1] = 246;
  w.symbolPartCount = static_cast<int16_t>(3 + 247);
  std::vector<int> many(3, 3);
  // The symbols become 3, 4, 3, so both placed parts still find partners in order and the limit
  // alone causes the refusal.
  many[1] = 4;
  Store({{1, "TYPE-F", many, 0, false}});
  // Drops the recorded messages but not the pick, which still applies to the next change.
  hubrix_double::Reset();
  const std::string before = Snapshot();
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 0);
  EXPECT_EQ(Messages(), std::vector<int>{290});
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(DeviceTypeChoice, ADualTypeIsTakenWithSymbolPartsForPlacedSymbolParts) {
  PlacedDevice();
  // The type offers two symbol parts as well as four terminal points. The device has symbol parts
  // placed, which settles the kind: the points are left out, and useMode 3 records a dual type
  // used through its symbols.
  Store({{1, "TYPE-G", {3, 4}, 4, true}});
  Pick(1);
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 1);
  EXPECT_EQ(common::CurrentDevice().useMode, 3);
  EXPECT_EQ(common::CurrentDevice().terminalPointCount, 0);
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 2);
  EXPECT_TRUE(Messages().empty()) << "no question";
}

TEST_F(DeviceTypeChoice, AMissingLibraryIsNamedAndNothingChanges) {
  PlacedDevice();
  // Removing the library's file makes loading fail, which has to be noticed before the records are
  // touched.
  std::remove(root->Host("ZarvoWin32/Strovan/Pickora.dll").c_str());
  const std::string before = Snapshot();
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 0);
  EXPECT_EQ(Messages(), std::vector<int>{11});
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(DeviceTypeChoice, TheFirstChoiceFillsTheTablesFromTheType) {
  PlacedDevice();
  Store({{2, "TYPE-H", {3, 4, 12}, 0, false}});
  Pick(2);
  // The last argument set to 1 makes placed parts a reason to refuse; the calls below pass 0 and
  // get past them.
  EXPECT_EQ(SelectDeviceTypeFromMaster(MainWindow(), 0, 0, 1), 0) << "placed parts with the check flag";
  EXPECT_EQ(Messages(), std::vector<int>{104});

  hubrix_double::Reset();
  DeviceDialog().symbol = 30;
  const std::string before = Snapshot();
  // The result is 1 although the type was not taken: symbol 30 is not among 3, 4 and 12. The
  // return value alone does not tell that the tables were filled.
  EXPECT_EQ(SelectDeviceTypeFromMaster(MainWindow(), 1, 0, 0), 1);
  EXPECT_EQ(Messages(), std::vector<int>{105}) << "the type lacks the current symbol";
  EXPECT_STREQ(DeviceDialog().typeName, "Nincs tipusa");
  EXPECT_TRUE(Snapshot() == before);

  Store({{2, "TYPE-H", {3, 4, 12}, 0, false}});
  DeviceDialog().symbol = 12;
  EXPECT_EQ(SelectDeviceTypeFromMaster(MainWindow(), 1, 0, 0), 1);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.typeReference, 2);
  EXPECT_EQ(w.symbolPartCount, 3);
  EXPECT_EQ(w.terminalPointCount, 0);
  EXPECT_EQ(w.useMode, 0);
  EXPECT_EQ(common::CurrentParts().parts[2].symbolNumber, 12);
  EXPECT_STREQ(common::CurrentParts().parts[2].terminals[0].name, "A3");
  // Part 0 was placed before. Unlike ChangeDeviceType, the first choice does not carry placements
  // over.
  EXPECT_EQ(common::CurrentParts().parts[0].state, 0) << "the tables filled afresh";
}

TEST_F(DeviceTypeChoice, WorkRecordsFromATypeOfTheLocalStore) {
  Store({{3, "BOXONLY", {}, 3, false}, {4, "DUAL", {3, 4}, 2, true}});
  // The picker's unit is closed, so the function has to open the local store itself; it uses unit
  // 2 for that, as the check below shows.
  DataBaseUnitClose(kPickedStoreUnit);
  DeviceDialogState& d = DeviceDialog();
  d.typeNumber = 3;
  // A reference of -1 means none, here no nominal data.
  d.nominalNumber = -1;
  LoadDeviceTypeIntoWorkRecord(MainWindow());
  DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.terminalPointCount, 3);
  EXPECT_EQ(w.symbolPartCount, 0);
  EXPECT_EQ(w.useMode, 0);
  EXPECT_STREQ(common::CurrentBoxes().points[2].name, "X3");
  char name[37] = {};
  EXPECT_LT(DataBaseNameRead(2, 3, 3, name, sizeof name), 0) << "unit 2 closed again";

  // No dialog answer is queued: the dual type is settled from this setting. Bit 0x4, the mark for
  // box parts, is clear, so the two symbol parts are taken and the points dropped.
  WriteSymbolOrBoxSetting(common::UserIniPath(), 0x2);
  d.typeNumber = 4;
  LoadDeviceTypeIntoWorkRecord(MainWindow());
  EXPECT_EQ(w.symbolPartCount, 2);
  EXPECT_EQ(w.terminalPointCount, 0);
  EXPECT_EQ(w.useMode, 3);
  EXPECT_STREQ(w.typeName, "DUAL");
  EXPECT_EQ(common::CurrentParts().parts[1].symbolNumber, 4);
}

TEST_F(DeviceTypeChoice, AForeignFileOfTheStoresNameIsNotReadAsADeviceStore) {
  const short levels[] = {8, 16, 16, 32, 16, 0};
  // The file has the device store's name but the terminal store's signature. A name is written
  // where type 3's would be, so a check by file name alone would read it.
  ASSERT_GE(CreateMasterDataFile(kPickedStoreUnit, nullptr, "Keszulek", levels, common::kTerminalSignature), 0);
  DataBaseNameWrite(kPickedStoreUnit, 3, 3, "FOREIGN");
  DataBaseUnitClose(kPickedStoreUnit);
  DeviceDialog().typeNumber = 3;
  LoadDeviceTypeIntoWorkRecord(MainWindow());
  EXPECT_LE(common::CurrentDevice().typeReference, 0) << "the records reset";
  EXPECT_STRNE(common::CurrentDevice().typeName, "FOREIGN") << "nothing read";
}

TEST_F(DeviceTypeChoice, NoMemoryAtAnyStepLeavesTheDeviceAsItWas) {
  // The allocations of one good change are counted, then each is failed in turn: the change is
  // either made whole or refused with the device byte-identical (the terminal points' renaming
  // failing for lack of memory included).
  auto prepare = [&] {
    // Rebuilds everything, because a round that succeeds leaves a changed device behind.
    PlacedDevice();
    common::CurrentDevice().terminalPointCount = 2;
    snprintf(common::CurrentBoxes().points[0].name, 9, "%s", "X1");
    // The first point already has the type's name; the second must become X2, which shows that the
    // renaming ran.
    snprintf(common::CurrentBoxes().points[1].name, 9, "%s", "OLD");
    Store({{1, "TYPE-I", {3, 4}, 2, false}});
    Pick(1);
  };
  prepare();
  // Counted after the preparation, so just the allocations of the change are included.
  const unsigned start = standin::AllocationCount();
  ASSERT_EQ(ChangeDeviceType(MainWindow()), 1);
  const unsigned allocations = standin::AllocationCount() - start;
  ASSERT_GE(allocations, 3u) << "the two part backups and the terminal renaming at least";
  EXPECT_STREQ(common::CurrentBoxes().points[1].name, "X2");
  for (unsigned n = 1; n <= allocations; ++n) {
    prepare();
    const std::string before = Snapshot();
    // Armed after the snapshot, since the snapshot allocates too and would use up the count.
    standin::FailNthAllocation(n);
    const int changed = ChangeDeviceType(MainWindow());
    // Switched off at once, before the checks below allocate strings of their own.
    standin::FailNthAllocation(0);
    // Success is allowed with a failed allocation, but then the change has to be complete.
    if (changed) {
      EXPECT_EQ(common::CurrentDevice().typeReference, 1) << n;
      EXPECT_STREQ(common::CurrentBoxes().points[1].name, "X2") << n;
    } else {
      EXPECT_TRUE(Snapshot() == before) << "allocation " << n << " failed: the device changed";
    }
  }
}

TEST_F(DeviceTypeChoice, TheSymbolOrBoxQuestionIsAskedOnlyWhileNoSettingIsFixed) {
  // Bit 0x1 fixes the setting and 0x4 selects box parts, so 7 comes back with no dialog queued.
  WriteSymbolOrBoxSetting(common::UserIniPath(), 0x1 | 0x4);
  EXPECT_EQ(AskSymbolOrBoxParts(MainWindow()), 7) << "fixed to box parts: no dialog";
  WriteSymbolOrBoxSetting(common::UserIniPath(), 0x2);
  standin::ui::AnswerNextDialog("OnlySymbolBoxPartUsedBox", IDCANCEL);
  EXPECT_EQ(AskSymbolOrBoxParts(MainWindow()), 2);
  // OK returns 7 for the box choice, not the button's number, whereas Cancel above returns 2.
  standin::ui::AnswerNextDialog("OnlySymbolBoxPartUsedBox", IDOK, {standin::ui::ClickOn(32102)});
  EXPECT_EQ(AskSymbolOrBoxParts(MainWindow()), 7);
  EXPECT_EQ(ReadSymbolOrBoxSetting(common::UserIniPath()) & 0x4, 0x4) << "the choice remembered";

  // A dual type for a device with neither kind placed: Cancel in the question changes nothing.
  PlacedDevice();
  // With nothing placed, the device gives no hint which kind of parts to take, so a dual type
  // leads to the question.
  for (DevicePartRecord& p : common::CurrentParts().parts) p.state = 0;
  Store({{1, "TYPE-G", {3, 4}, 4, true}});
  Pick(1);
  // Written again because the answer above left 0x4 in the setting.
  WriteSymbolOrBoxSetting(common::UserIniPath(), 0x2);
  standin::ui::AnswerNextDialog("OnlySymbolBoxPartUsedBox", IDCANCEL);
  const std::string before = Snapshot();
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 0);
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(DeviceTypeChoice, AReorderedTypeIsReviewedAndThePartsFollowTheirPartners) {
  // Remembered review settings could change which dialogs appear. They are forgotten here, and
  // again at the end so that none reach another test.
  ForgetDeviceTypeChangeSettings();
  PlacedDevice();
  Store({{1, "TYPE-C", {4, 3}, 0, false}});
  Pick(1);
  // Two dialogs come one after the other and both need OK; the same type without these answers is
  // refused in the test above.
  standin::ui::AnswerNextDialog("LookDeviceTypeChangeBox", IDOK);
  standin::ui::AnswerNextDialog("DeviceTypeChangeBox", IDOK);
  EXPECT_EQ(ChangeDeviceType(MainWindow()), 1);
  const DevicePartRecord* p = common::CurrentParts().parts;
  // Partners are found by symbol: new part 0 has symbol 4 like old part 1 and takes over column
  // 20, and new part 1 takes column 10. The current part was index 1, so it becomes 0.
  EXPECT_EQ(p[0].symbolNumber, 4);
  EXPECT_EQ(p[0].column, 20) << "the former second part";
  EXPECT_EQ(p[1].symbolNumber, 3);
  EXPECT_EQ(p[1].column, 10) << "the former first part";
  EXPECT_EQ(DeviceDialog().partIndex, 0) << "the current part follows its old part";
  ForgetDeviceTypeChangeSettings();
}

}  // namespace
}  // namespace schemoratest
