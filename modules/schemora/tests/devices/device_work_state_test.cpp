// The device work state: taking parts off the plan (with the device element and its designation
// group entry when nothing stays placed), the placement of a symbol part with a typeless part's
// caption, and the per-sub-device backups.
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Most of these tests run against a stored device: StoreDevice writes it, UnplaceDeviceSymbolPart
// changes the store, and ReadDeviceWorkRecord loads the result back into the shared model behind
// common::Devices(), where it is compared. That model is global, so a value counts as stored only
// after a fresh read, and tests that fill the model by hand reset it first. The later tests work
// on the model in memory: they record a placement from the dialog state, or back up, wipe and
// restore the parts and points of the sub-devices.
TEST_F(DeviceStoreFixture, OutOfRangeNumbersBeepAndReadNothing) {
  StoreDevice(5, "K", "K1", 1);
  struct Case {
    int device, part, kind;
    const char* why;
  } cases[] = {
      {0, 1, 0, "device 0"},
      {4091, 1, 0, "device beyond 4090"},
      {kDeviceBeingEntered, 1, 0, "a device being entered has no element"},
      {5, 1, -1, "the device itself with a part"},
      {5, 0, 0, "symbol part 0"},
      {5, 249, 1, "box part beyond 248"},
      {5, 1, 2, "no such kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The model is emptied before each call, so a designation that is still empty afterwards
    // proves that no record was loaded. A leftover "K1" from an earlier read would hide that.
    common::Devices() = common::DeviceModelState();
    const int beeps = Beeps();
    EXPECT_EQ(UnplaceDeviceSymbolPart(c.device, c.part, c.kind), 1);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(common::CurrentDevice().designation[0], 0) << "nothing read";
  }
  // The earlier checks look at memory; this read brings device 5 back from the store, so state 2
  // shows that the stored part was left placed.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 2) << "nothing written";
}

TEST_F(DeviceStoreFixture, TheLastPlacedPartTakesTheDeviceAndItsGroupEntryAlong) {
  StoreDevice(5, "K", "K1", 1);
  StoreDevice(6, "M", "M1", 1);
  StoreDevice(7, "X", "X1", 2);
  ASSERT_GE(ReadGroupIndexTable(Unit()), 0);
  ASSERT_EQ(common::Devices().codeCount, 3);

  // One part of two: the device is only rewritten.
  EXPECT_EQ(UnplaceDeviceSymbolPart(7, 1, kSymbolPart), 0);
  // Part numbers in the call count from 1 while the table counts from 0: unplacing part 1 of
  // device 7 clears parts[0], and parts[1] keeps state 2, which is enough to keep the element and
  // its group.
  EXPECT_TRUE(ElementExists(7));
  ReadDeviceWorkRecord(Unit(), 7, 1, 1);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 0);
  EXPECT_EQ(common::CurrentParts().parts[0].symbolNumber, 3) << "a typed device keeps the part's symbol";
  EXPECT_EQ(common::CurrentParts().parts[1].state, 2);
  EXPECT_EQ(GroupDevices("X"), std::vector<int>{7});

  // The last part of the code's only device: the element, the group and the code entry go, the
  // other codes keep their order.
  EXPECT_EQ(UnplaceDeviceSymbolPart(5, 1, kSymbolPart), 0);
  EXPECT_FALSE(ElementExists(5));
  // The index table is loaded again so that the count and order below come from the store. Of K,
  // M, X the first goes, and M and X move down to entries 0 and 1.
  ReadGroupIndexTable(Unit());
  ASSERT_EQ(common::Devices().codeCount, 2);
  EXPECT_STREQ(common::Devices().codes[0].code, "M");
  EXPECT_STREQ(common::Devices().codes[1].code, "X");
  EXPECT_EQ(GroupDevices("M"), std::vector<int>{6});
}

TEST_F(DeviceStoreFixture, AGroupKeepsItsOtherDevicesWhenOneLeaves) {
  StoreDevice(5, "K", "K1", 1);
  StoreDevice(6, "K", "K2", 1);
  EXPECT_EQ(UnplaceDeviceSymbolPart(5, 1, kSymbolPart), 0);
  EXPECT_FALSE(ElementExists(5));
  EXPECT_EQ(GroupDevices("K"), std::vector<int>{6});
}

// With no type to fall back on, the symbol of the part would be lost with its record, so the user
// is asked. Yes clears the placement and keeps symbol and connections; No zeroes the record.
TEST_F(DeviceStoreFixture, ATypelessDeviceAsksWhetherItKeepsTheSymbol) {
  for (int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    // Storing the device again in each round puts part 2 back on the plan, so the No round does
    // not start from what the Yes round left.
    StoreDevice(5, "K", "K1", 2, /*typed=*/false);
    hubrix_double::SetResult("StrovanBoxQuestion", answer);
    EXPECT_EQ(UnplaceDeviceSymbolPart(5, 2, kSymbolPart), 0);
    ASSERT_FALSE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
    // The question is taken from the last recorded call, because calls from the earlier round may
    // still be in the list.
    EXPECT_NE(hubrix_double::CallsOf("StrovanBoxQuestion").back().texts[0].find("megtartsa"), std::string::npos);
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    const DevicePartRecord& p = common::CurrentParts().parts[1];
    if (answer == IDYES) {
      EXPECT_EQ(p.state, 0);
      EXPECT_EQ(p.pageNumber, 0);
      EXPECT_EQ(p.column, 0);
      EXPECT_EQ(p.symbolNumber, 4) << "only the placement goes";
      EXPECT_STREQ(p.connectionList, "part 2");
    } else {
      const DevicePartRecord zero = {};
      EXPECT_EQ(memcmp(&p, &zero, sizeof p), 0) << "the whole record goes";
    }
  }
}

// Owners are box numbers counted from 1, with 0 for a free point. Unplacing box 2 must therefore
// clear points 1, 2 and 5. Points 0 and 4 belong to box 1 and keep their sides 10 and 14. Point 3
// has no owner yet keeps side 13, so clearing goes by owner and not by position.
TEST_F(DeviceStoreFixture, ABoxPartFreesExactlyItsOwnTerminalPoints) {
  StoreDevice(5, "K", "K1", 1);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  DeviceBoxTable& b = common::CurrentBoxes();
  b.boxes[0].state = 2;
  b.boxes[1].state = 2;
  b.boxes[1].pageNumber = 1;
  const int owners[] = {1, 2, 2, 0, 1, 2};
  for (int i = 0; i < 6; ++i) {
    b.points[i].ownerBox = static_cast<int16_t>(owners[i]);
    b.points[i].side = static_cast<int16_t>(10 + i);
    b.points[i].position = static_cast<int16_t>(20 + i);
  }
  common::CurrentDevice().terminalPointCount = 6;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);

  EXPECT_EQ(UnplaceDeviceSymbolPart(5, 2, kBoxPart), 0);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const DeviceTerminalPoint& t = common::CurrentBoxes().points[i];
    EXPECT_EQ(t.ownerBox, owners[i] == 2 ? 0 : owners[i]);
    EXPECT_EQ(t.side, owners[i] == 2 ? 0 : 10 + i);
    EXPECT_EQ(t.position, owners[i] == 2 ? 0 : 20 + i);
  }
  EXPECT_EQ(common::CurrentBoxes().boxes[1].state, 0);
  EXPECT_EQ(common::CurrentBoxes().boxes[1].pageNumber, 0) << "the whole box part record is cleared";
  EXPECT_EQ(common::CurrentBoxes().boxes[0].state, 2);
}

TEST_F(DeviceStoreFixture, TheDeviceLevelPlacementGoesWithItsFields) {
  StoreDevice(5, "K", "K1", 1);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  // w refers to the shared current device and is no copy, so the read after the call refills it
  // and the checks below see stored values.
  DeviceWorkRecord& w = common::CurrentDevice();
  w.singleLineSymbol = 3;
  w.equipmentPage = 4;
  w.equipmentPlacement[4] = 2.5;
  w.labelTextStyle[51] = 9;
  w.equipmentPlanKind = 1;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 0, 0), 0);
  // Part -1 together with kind -1 addresses the placement of the device itself; kind -1 with a
  // real part number is refused, as the first test shows.
  EXPECT_EQ(UnplaceDeviceSymbolPart(5, -1, -1), 0);
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_EQ(w.singleLineSymbol, 0);
  EXPECT_EQ(w.equipmentPage, 0);
  EXPECT_EQ(w.equipmentPlacement[4], 0.0);
  EXPECT_EQ(w.labelTextStyle[51], 0);
  EXPECT_EQ(w.equipmentPlanKind, 0);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 2) << "the symbol part stays placed";
}

// The numbers start at ten times the index plus one: index 2 gives 30, 31, 32. The name is held to
// 8 characters, and an empty one becomes "?". A number that does not fit whole is dropped: "RELAY"
// with eight numbers takes 5 + 8 * 3 = 29 characters, and a ninth would make 32, over the limit of
// 31.
TEST(TypelessPartCaption, NumbersFollowTheSymbolNameAndAreNeverCut) {
  struct Case {
    const char* name;
    int index, connections;
    const char* expected;
  } cases[] = {
      {"RELAY", 2, 3, "RELAY,30,31,32"},
      {"", 0, 2, "?,10,11"},
      {"CONTACTOR", 0, 1, "CONTACTO,10"},
      {"RELAY", 2, 16, "RELAY,30,31,32,33,34,35,36,37"},
      {"LONGNAME", 11, 16, "LONGNAME,120,121,122,123,124"},
  };
  for (const Case& c : cases) {
    char out[32];
    // The buffer starts full of x, so a caption written without its closing zero would fail the
    // comparison.
    memset(out, 'x', sizeof out);
    TypelessPartCaption(c.name, c.index, c.connections, out);
    EXPECT_STREQ(out, c.expected) << c.name << " " << c.connections;
    EXPECT_LE(strlen(out), 31u);
  }
}

TEST_F(DeviceStoreFixture, APlacedTypelessPartGetsItsSymbolCaptionPlaceAndOrdinal) {
  common::Devices() = common::DeviceModelState();
  common::CurrentDevice().typeReference = -1;
  SymbolFrameRecord& f = common::FrameWorkRecord();
  // The frame record is shared between tests, so its content is kept here and put back at the end.
  const SymbolFrameRecord keep = f;
  f = SymbolFrameRecord();
  f.connectPointCount = 3;
  // Extents and connection positions are held per turn. Index 1 matches d.turn below, so -7 and 12
  // reach the part only if the placement reads the values of the turned symbol.
  f.frame.left[1] = -7;
  f.connectPoints[2].position[1][0] = 12;
  DeviceDialogState& d = DeviceDialog();
  d.partIndex = 2;
  d.gridEntries = 3;
  d.symbol = 44;
  strcpy(d.symbolName, "RELAY");
  d.turn = 1;
  d.cellPlace = 3;
  d.cellPanel = 4;
  RecordSymbolPartPlacement(10, 5);
  const DevicePartRecord& p = common::CurrentParts().parts[2];
  EXPECT_EQ(p.symbolNumber, 44);
  EXPECT_STREQ(p.freeText, "RELAY,30,31,32");
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.placedIndex, 3);
  EXPECT_EQ(p.terminalCount, 3);
  EXPECT_EQ(p.placeNumber, 3);
  EXPECT_EQ(p.panelNumber, 4);
  EXPECT_EQ(p.column, 10);
  EXPECT_EQ(p.row, 5);
  EXPECT_EQ(p.rotation, 1);
  EXPECT_EQ(p.rect[0], -7.0f) << "the extent of the turn";
  EXPECT_EQ(p.terminals[2].x, 12.0f);

  // Valid indexes run from 0 to gridEntries - 1, here 0 to 2. Index 3 must leave its record
  // untouched, which state 0 shows because the model was reset at the start.
  d.partIndex = 3;  // beyond the grid's entries
  RecordSymbolPartPlacement(10, 5);
  EXPECT_EQ(common::CurrentParts().parts[3].state, 0);
  f = keep;
  ResetDeviceDialogState();
}

// Own counts 2/0 and 48 sub-devices of 3 parts and 2 points each, the parts and points numbered.
void FillFortyEightSubDevices() {
  common::Devices() = common::DeviceModelState();
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subFirstPart = 2;
  w.subFirstPoint = 0;
  for (int i = 0; i < DEVICE_SUB_DEVICES; ++i) {
    w.subTypeReferences[i] = static_cast<int16_t>(100 + i);
    // Sub-device i below 46 starts at part 2 + 5 * i, so sub-device 0 holds parts 2 to 6.
    // Sub-device 47 holds the last three, 235 to 237.
    w.subPartCounts[i] = i < 46 ? 5 : 3;  // 2 + 46 * 5 + 2 * 3 = 238 parts
    w.subPointCounts[i] = 10;             // 480 points
  }
  w.symbolPartCount = 238;
  w.terminalPointCount = 480;
  for (int i = 0; i < 238; ++i) {
    common::CurrentParts().parts[i].symbolNumber = static_cast<int16_t>(i + 1);
    // A byte that differs from part to part, at a shifting place in the block, lets the byte
    // comparison notice parts that were swapped or copied short.
    common::CurrentParts().parts[i].block_642[i % 96] = static_cast<uint8_t>(i);
  }
  for (int i = 0; i < 480; ++i) snprintf(common::CurrentBoxes().points[i].name, 9, "T%i", i);
}

TEST_F(DeviceStoreFixture, FortyEightSubDevicesComeBackByteForByte) {
  FillFortyEightSubDevices();
  const common::DeviceModelState before = common::Devices();
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  ASSERT_NE(PartBackup(), nullptr);
  EXPECT_EQ(PartBackup()->counts[47], 3);
  // Part 2 of sub-device 47 is part 237 of the whole table, whose number is 238; likewise the
  // first point of sub-device 1 is point 10, named "T10".
  EXPECT_EQ(PartBackup()->images[47].parts[2].symbolNumber, 238);
  EXPECT_STREQ(BoxBackup()->images[1].points[0].name, "T10");

  // The tables lose the sub-devices' parts; the restore appends them behind the own parts again.
  common::DeviceModelState& s = common::Devices();
  // 236 is 238 less the two own parts, so the own parts stay and everything that belongs to
  // sub-devices is wiped, along with the counts below.
  memset(&s.parts.parts[2], 0, sizeof(DevicePartRecord) * 236);
  memset(&s.boxes.points[0], 0, sizeof(DeviceTerminalPoint) * 480);
  s.work.symbolPartCount = 2;
  s.work.terminalPointCount = 0;
  RestoreDevicePartRecords(nullptr, nullptr);
  EXPECT_EQ(memcmp(&s.work, &before.work, sizeof s.work), 0);
  EXPECT_EQ(memcmp(&s.parts, &before.parts, sizeof s.parts), 0);
  EXPECT_EQ(memcmp(&s.boxes, &before.boxes, sizeof s.boxes), 0);

  // With images given they come first.
  DevicePartTable* image = new DevicePartTable(before.parts);
  image->parts[0].symbolNumber = 999;
  image->parts[2].symbolNumber = 999;  // overwritten by sub-device 0's first part
  RestoreDevicePartRecords(image, nullptr);
  // Part 0 is an own part and keeps the 999 of the image. Part 2 belongs to sub-device 0, whose
  // backup is laid over the image and brings back 3.
  EXPECT_EQ(s.parts.parts[0].symbolNumber, 999);
  EXPECT_EQ(s.parts.parts[2].symbolNumber, 3);
  delete image;
  FreeDevicePartBackups();
  EXPECT_EQ(PartBackup(), nullptr);
  FreeDevicePartBackups();  // harmless a second time
}

TEST_F(DeviceStoreFixture, ASlotWithoutTypeEndsTheSubDeviceWalk) {
  FillFortyEightSubDevices();
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[3] = 0;  // slots 4.. still hold data
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  EXPECT_EQ(PartBackup()->counts[2], 5);
  EXPECT_EQ(PartBackup()->counts[4], 0);
  RestoreDevicePartRecords(nullptr, nullptr);
  // The counts still stood at 238 and 480 before the restore. Ending at 17 and 30 shows that it
  // counts anew from the own parts and does not add to the old totals.
  EXPECT_EQ(w.symbolPartCount, 2 + 3 * 5);
  EXPECT_EQ(w.terminalPointCount, 3 * 10);
  FreeDevicePartBackups();
}

TEST_F(DeviceStoreFixture, ABackupWithoutMemoryKeepsNothing) {
  FillFortyEightSubDevices();
  // Whether the first or the second allocation fails, the call reports 1 and leaves neither
  // backup, so a caller never finds part images without the matching box images.
  for (unsigned n : {1u, 2u}) {
    standin::FailNthAllocation(n);
    EXPECT_EQ(BackupDevicePartRecords(), 1);
    EXPECT_EQ(PartBackup(), nullptr);
    EXPECT_EQ(BoxBackup(), nullptr);
    standin::ResetAllocationFaults();
  }
}

}  // namespace
}  // namespace schemoratest
