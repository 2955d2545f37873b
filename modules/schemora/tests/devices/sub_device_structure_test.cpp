// The sub-device structure: prefixes, the append limits, the append of a moved part set with its
// box parts renumbered, and the terminal placements carried over by name.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <memory>

#include "testsupport/hubrix_double/hubrix_double.h"
#include <standin/fault.h>

// The common list of the same name as the module's DeviceConnectPointList is declared before the
// module's names come in, so that a test compiled after this one in its unity file can use it.
#include "common/masterdata/connect_points.h"
#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/sub_device_structure.h"

namespace {

using namespace schemora;

// Each test starts from an empty device model, a reset dialog state and a fresh move source,
// because the functions under test work on these shared objects and take few arguments.
class SubDevices : public ::testing::Test {
 protected:
  void SetUp() override {
    common::Devices() = common::DeviceModelState();
    ResetDeviceDialogState();
    source.reset(new MoveSource());
    SetMoveSource(source.get());
  }
  void TearDown() override {
    SetMoveSource(nullptr);
    // Frees backups a test has taken, also when a failed assertion ended it early.
    FreeDevicePartBackups();
    ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
  }
  static void UseSlots(DeviceWorkRecord& w, int slots) {
    // Slots are filled from 0 without gaps and get 10 plus their index, so a copied reference
    // tells its origin: 11 can only be slot 1.
    for (int i = 0; i < slots; ++i) w.subTypeReferences[i] = static_cast<int16_t>(10 + i);
  }
  std::unique_ptr<MoveSource> source;
};

// A prefix counts as taken only if it is not empty, matches with the same case, and belongs to
// another slot that is both within the listed count and before the first free one. Slot 3 is free
// here, so "Z" in slot 4 is not found even with 48 listed.
TEST_F(SubDevices, PrefixesClashOnlyWithAnotherUsedSlot) {
  DeviceWorkRecord& w = common::CurrentDevice();
  UseSlots(w, 3);
  strcpy(w.subPrefixes[0], "A");
  strcpy(w.subPrefixes[1], "B");
  strcpy(w.subPrefixes[2], "");
  strcpy(w.subPrefixes[4], "Z");  // behind the first free slot
  struct Case {
    const char* prefix;
    int self, listed, expected;
    const char* why;
  } cases[] = {
      {"A", 0, 3, 0, "the edited slot's own prefix"},
      {"A", 1, 3, 1, "another slot's prefix"},
      {"a", 1, 3, 0, "case counts"},
      {"", 1, 3, 0, "an empty prefix never clashes"},
      {"B", 0, 1, 0, "only the listed slots are looked at"},
      {"B", 0, 0, 0, "nothing listed"},
      {"Z", 0, 48, 0, "the scan stops at the first free slot"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSubDevicePrefixUsedByOther(c.prefix, c.self, c.listed), c.expected) << c.why;
  // This form has no slot to leave out, but it skips empty prefixes and stops at the first free
  // slot in the same way.
  EXPECT_EQ(IsSubDevicePrefixUsed("B"), 1);
  EXPECT_EQ(IsSubDevicePrefixUsed("Z"), 0);
  EXPECT_EQ(IsSubDevicePrefixUsed(""), 0);
}

// After clearing, slot 5 still has its prefix and maker while its reference is 0. The reference
// therefore decides whether a slot is used, not the texts in it.
TEST_F(SubDevices, ClearingTheStructureKeepsPrefixesAndIdentities) {
  DeviceWorkRecord& w = common::CurrentDevice();
  // Uses the last slot too, so a loop that ends one short would leave 47 filled and fail.
  UseSlots(w, 48);
  w.subFirstPart = 3;
  w.subPartCounts[47] = 2;
  strcpy(w.subTypeNames[5], "T");
  strcpy(w.subPrefixes[5], "P");
  strcpy(w.subTypeSources[5], "S");
  ClearSubDeviceStructure(&w);
  EXPECT_EQ(w.subFirstPart, 0);
  EXPECT_EQ(w.subTypeReferences[47], 0);
  EXPECT_EQ(w.subPartCounts[47], 0);
  EXPECT_STREQ(w.subTypeNames[5], "");
  EXPECT_STREQ(w.subPrefixes[5], "P");
  EXPECT_STREQ(w.subTypeSources[5], "S");
  EXPECT_EQ(DeviceDialog().subDevicesChanged, 1);
}

// The sums are checked, not the single counts: 240 + 8 = 248 parts and 500 + 10 = 510 points still
// fit, and one more of either is refused. The slot handed back is the first free one, or 47 when
// none is free.
TEST_F(SubDevices, TheAppendLimitsAreTheStoredFormatsHardLimits) {
  struct Case {
    int parts, setParts, points, setPoints, usedSlots;
    int expected, slot;
    const char* why;
  } cases[] = {
      {240, 9, 0, 0, 0, 1, 0, "249 symbol parts"},
      {240, 8, 0, 0, 0, 0, 0, "248 symbol parts"},
      {0, 0, 500, 10, 2, 0, 2, "510 terminal points"},
      {0, 0, 500, 11, 2, 1, 2, "511 terminal points"},
      {0, 0, 0, 0, 48, 1, 47, "every slot used"},
      {0, 0, 0, 0, 47, 0, 47, "the last slot free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    UseSlots(w, c.usedSlots);
    w.symbolPartCount = static_cast<int16_t>(c.parts);
    w.terminalPointCount = static_cast<int16_t>(c.points);
    source->mode = 0;
    // In mode 0 the source's own parts and points are appended, and their counts are the indexes
    // where its sub-devices begin.
    source->record.subFirstPart = static_cast<int16_t>(c.setParts);
    source->record.subFirstPoint = static_cast<int16_t>(c.setPoints);
    // A value no slot can have, which shows that the slot is written even when the append is
    // refused.
    int slot = -5;
    EXPECT_EQ(CheckSubDeviceAppendLimits(nullptr, &slot), c.expected);
    EXPECT_EQ(slot, c.slot);
  }
  // One sub-device of the source: its own counts decide.
  common::Devices() = common::DeviceModelState();
  common::CurrentDevice().symbolPartCount = 240;
  source->mode = 2;
  source->subDevice = 1;
  // The 100 own parts would break the limit if they were counted. In mode 2 only slot 1's count is
  // added, so 240 + 8 passes and 240 + 9 does not.
  source->record.subFirstPart = 100;
  UseSlots(source->record, 2);
  source->record.subPartCounts[1] = 8;
  int slot = 0;
  EXPECT_EQ(CheckSubDeviceAppendLimits(nullptr, &slot), 0);
  source->record.subPartCounts[1] = 9;
  EXPECT_EQ(CheckSubDeviceAppendLimits(nullptr, &slot), 1);
}

// A source sub-device (slot 1, behind 2 own parts and slot 0's 1 part and 2 points) whose three
// points sit in the source's box parts 5, 2 and 5, appended to a target whose box parts 0 and 2
// are taken.
TEST_F(SubDevices, AnAppendedSubDeviceTakesTheFreeBoxPartsInTheSourcesOrder) {
  DeviceWorkRecord& s = source->record;
  UseSlots(s, 2);
  // Slot 1 begins at part 2 + 1 = 3 and at point 0 + 2 = 2, so its points are those at indexes 2
  // to 4.
  s.subFirstPart = 2;
  s.subFirstPoint = 0;
  s.subPartCounts[0] = 1;
  s.subPointCounts[0] = 2;
  s.subPartCounts[1] = 2;
  s.subPointCounts[1] = 3;
  strcpy(s.subTypeNames[1], "SUBTYPE");
  strcpy(s.subTypeSources[1], "MAKER");
  s.subUseModes[1] = 5;
  source->parts.parts[3].symbolNumber = 77;  // slot 1's first part
  const int owners[] = {5, 5, 5, 2, 5};      // points 0, 1 are slot 0's
  for (int i = 0; i < 5; ++i) {
    source->boxes.points[i].ownerBox = static_cast<int16_t>(owners[i]);
    snprintf(source->boxes.points[i].name, 9, "P%i", i);
  }
  source->boxes.boxes[1].width = 21;  // box part 2
  source->boxes.boxes[1].state = 2;
  source->boxes.boxes[4].width = 51;  // box part 5
  source->boxes.boxes[4].state = 2;
  source->mode = 2;
  source->subDevice = 1;
  strcpy(source->prefix, "X1");

  DeviceWorkRecord& w = common::CurrentDevice();
  // A box part with a state other than 0 is taken. This leaves indexes 1 and 3 as the first free
  // ones.
  common::CurrentBoxes().boxes[0].state = 2;
  common::CurrentBoxes().boxes[2].state = 2;
  common::CurrentParts().parts[0].placedIndex = 1;
  // The backup has to exist first, because the append writes the new slot's parts and points into
  // its images. The box parts go straight into the current table, as the widths below show.
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  ASSERT_EQ(AppendSourceAsSubDevice(nullptr, 0), 0);

  EXPECT_EQ(w.subTypeReferences[0], 11);
  EXPECT_STREQ(w.subTypeNames[0], "SUBTYPE");
  EXPECT_STREQ(w.subTypeSources[0], "MAKER");
  EXPECT_EQ(w.subUseModes[0], 5);
  EXPECT_STREQ(w.subPrefixes[0], "X1");
  EXPECT_EQ(w.subPartCounts[0], 2);
  EXPECT_EQ(w.subPointCounts[0], 3);
  EXPECT_EQ(PartBackup()->counts[0], 2);
  EXPECT_EQ(PartBackup()->images[0].parts[0].symbolNumber, 77);
  const DeviceTerminalPoint* copied = BoxBackup()->images[0].points;
  EXPECT_STREQ(copied[0].name, "P2");
  // Box part 2 of the source comes first and takes the first free box part (1), box part 5 the
  // next (3); every point is renumbered once.
  EXPECT_EQ(copied[0].ownerBox, 4);
  EXPECT_EQ(copied[1].ownerBox, 2);
  EXPECT_EQ(copied[2].ownerBox, 4);
  EXPECT_EQ(common::CurrentBoxes().boxes[1].width, 21);
  EXPECT_EQ(common::CurrentBoxes().boxes[3].width, 51);
  EXPECT_EQ(common::CurrentParts().parts[0].placedIndex, 0) << "the ordinals are cleared";
  // The marks are clear on the source points after the append, so the source can be used again.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TakenMark(source->boxes.points[i]), 0);
}

TEST_F(SubDevices, AnAppendWithoutAFreeBoxPartOrRoomIsRefusedWithItsMessage) {
  DeviceWorkRecord& s = source->record;
  s.typeReference = 9;
  s.subFirstPart = 1;
  s.subFirstPoint = 1;
  source->boxes.points[0].ownerBox = 1;
  source->boxes.boxes[0].state = 2;
  // With no free box part left, the one own point of the source cannot be placed and the append
  // ends with message 107.
  for (DeviceBoxPart& b : common::CurrentBoxes().boxes) b.state = 2;
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  hubrix_double::Reset();
  EXPECT_EQ(AppendSourceAsSubDevice(nullptr, 0), 1);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 107);

  // Now 248 + 1 parts exceed the limit as well. The box parts are still full, yet the only message
  // is 290, so the limits are checked before box parts are looked for.
  common::CurrentDevice().symbolPartCount = 248;
  hubrix_double::Reset();
  EXPECT_EQ(AppendSourceAsSubDevice(nullptr, 0), 1);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 290);
  EXPECT_EQ(AppendSourceAsSubDevice(nullptr, 48), 1) << "no slot 48";
}

class TerminalMatch : public SubDevices {
 protected:
  // The old points (name, owner) in the table, the new names in the list.
  void Old(std::initializer_list<std::pair<const char*, int>> points) {
    int i = 0;
    for (const auto& p : points) {
      DeviceTerminalPoint& t = table->points[i];
      snprintf(t.name, sizeof t.name, "%s", p.first);
      t.ownerBox = static_cast<int16_t>(p.second);
      // Side and position carry the old index, so a test can tell which old point a placement came
      // from.
      t.side = static_cast<int16_t>(100 + i);
      t.position = static_cast<int16_t>(200 + i);
      ++i;
    }
    oldCount = i;
  }
  void New(std::initializer_list<const char*> names) {
    int i = 0;
    for (const char* n : names) snprintf(list->items[i++].name, 9, "%s", n);
    list->count = static_cast<int16_t>(i);
  }
  std::unique_ptr<DeviceBoxTable> table{new DeviceBoxTable()};
  std::unique_ptr<DeviceBoxConnectPointList> list{new DeviceBoxConnectPointList()};
  int oldCount = 0;
};

// Each old point is used up by one match: the first new "A" gets the first old one with side 100,
// the second new "A" the other with position 201. The table ends up in the order of the new list,
// and "B", which has no old point, takes its name, connection name and type data from there.
TEST_F(TerminalMatch, NamesAlikeAreMatchedInOrder) {
  Old({{"A", 1}, {"A", 2}});
  New({"A", "B", "A"});
  strcpy(list->items[1].connectionName, "second");
  list->items[1].typeData[0] = 7;
  ASSERT_EQ(MatchBoxTerminalsByName(oldCount, table.get(), list.get()), 0);
  EXPECT_EQ(table->points[0].ownerBox, 1);
  EXPECT_EQ(table->points[0].side, 100);
  EXPECT_EQ(table->points[1].ownerBox, 0);
  EXPECT_STREQ(table->points[1].name, "B");
  EXPECT_STREQ(table->points[1].description, "second");
  EXPECT_EQ(table->points[1].fibre.fibreCode & 0xff, 7) << "the type data";
  EXPECT_EQ(table->points[2].ownerBox, 2);
  EXPECT_EQ(table->points[2].position, 201);
}

// Names are matched first, so "D" takes its placement to index 2. Then the placed points left
// over, "B" and "E", go in order to the points without a place: index 0, whose "A" was never
// placed, and index 1. The old "C" had no place, so nothing of it is carried over.
TEST_F(TerminalMatch, AVanishedNameGivesItsPlaceToTheFirstFreePointWithinBothCounts) {
  Old({{"A", 0}, {"B", 3}, {"C", 0}, {"D", 4}, {"E", 5}});
  New({"A", "X", "D"});
  ASSERT_EQ(MatchBoxTerminalsByName(oldCount, table.get(), list.get()), 0);
  EXPECT_EQ(table->points[2].ownerBox, 4) << "D by name";
  EXPECT_EQ(table->points[0].ownerBox, 3) << "B to the first free point";
  EXPECT_EQ(table->points[0].side, 101);
  EXPECT_EQ(table->points[1].ownerBox, 5) << "E to the next";
  // The old list had five points and the new one has three, so the two entries behind it must be
  // emptied, name included.
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(table->points[i].ownerBox, 0) << "nothing placed beyond the new count: " << i;
    EXPECT_STREQ(table->points[i].name, "");
  }
}

// The old points are copied before the table is rewritten. If that copy cannot be allocated, the
// function returns 1 and must not have touched the table yet.
TEST_F(TerminalMatch, WithoutMemoryForTheCopyNothingChanges) {
  Old({{"A", 1}, {"B", 2}});
  New({"B"});
  // Made before the fault is set, as its own allocation would otherwise be the one that fails.
  const std::unique_ptr<DeviceBoxTable> before(new DeviceBoxTable(*table));
  standin::FailNthAllocation(1);
  EXPECT_EQ(MatchBoxTerminalsByName(oldCount, table.get(), list.get()), 1);
  standin::ResetAllocationFaults();
  EXPECT_EQ(memcmp(table.get(), before.get(), sizeof *table), 0);
}

}  // namespace

namespace {

using namespace schemora;

// A source with 1 own part and point and sub-devices 0 (2 parts, 1 point) and 1 (1 part, 2 points
// on its box part 3).
class MovedDevice : public SubDevices {
 protected:
  // Part 0 is the device's own, 1 and 2 belong to slot 0 and 3 to slot 1. The points follow the
  // same pattern: 0, then 1, then 2 and 3. Each part's symbol number is its index plus one, so a
  // copied part shows where it came from.
  void SetUp() override {
    SubDevices::SetUp();
    DeviceWorkRecord& s = source->record;
    s.typeReference = 40;
    strcpy(s.typeName, "BASE");
    s.subFirstPart = 1, s.subFirstPoint = 1;
    s.subTypeReferences[0] = 41, s.subTypeReferences[1] = 42;
    strcpy(s.subTypeNames[1], "SUB1");
    strcpy(s.subNominalTexts[1], "24V");
    s.subPartCounts[0] = 2, s.subPointCounts[0] = 1;
    s.subPartCounts[1] = 1, s.subPointCounts[1] = 2;
    for (int i = 0; i < 4; ++i) source->parts.parts[i].symbolNumber = static_cast<int16_t>(i + 1);
    source->boxes.points[0].ownerBox = 1;
    source->boxes.points[2].ownerBox = 3;
    source->boxes.points[3].ownerBox = 3;
    strcpy(source->boxes.points[3].name, "LAST");
    source->boxes.boxes[0].state = 2;
    source->boxes.boxes[2].state = 2;
    source->boxes.boxes[2].width = 33;
    // A leftover value that the build must replace with the type of what was moved.
    common::CurrentDevice().typeReference = 99;  // whatever the current device was
  }
};

// Mode 0 takes the base device alone: its one part and one point, and only the box part that this
// point lies on. Box part 3 is used by slot 1's points and therefore stays empty in the new
// record.
TEST_F(MovedDevice, TheWholeDeviceKeepsItsOwnPartsAndOrdinals) {
  source->mode = 0;
  ASSERT_EQ(BuildMovedDeviceRecord(nullptr), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.panelPosition, -1);
  EXPECT_EQ(w.typeReference, 40);
  EXPECT_STREQ(w.typeName, "BASE");
  EXPECT_EQ(w.symbolPartCount, 1);
  EXPECT_EQ(w.terminalPointCount, 1);
  EXPECT_EQ(w.subTypeReferences[0], 0) << "no sub-devices";
  // The earlier position is kept counted from 1, so part index 0 gives 1.
  EXPECT_EQ(common::CurrentParts().parts[0].previousIndex, 1);
  EXPECT_EQ(common::CurrentBoxes().points[0].ownerBox, 1);
  EXPECT_EQ(common::CurrentBoxes().points[2].ownerBox, 0) << "the box table holds the base points only";
  EXPECT_EQ(common::CurrentBoxes().boxes[0].state, 2);
  EXPECT_EQ(common::CurrentBoxes().boxes[2].state, 0);
}

// The sub-device becomes a device of its own: the slot's type, name and nominal text move into the
// main fields, and its parts and points are shifted to start at index 0.
TEST_F(MovedDevice, OneSubDeviceComesFromIndexZeroWithItsBoxPartRenumbered) {
  source->mode = 2;
  source->subDevice = 1;
  ASSERT_EQ(BuildMovedDeviceRecord(nullptr), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.typeReference, 42);
  EXPECT_STREQ(w.typeName, "SUB1");
  EXPECT_STREQ(w.nominalText, "24V");
  EXPECT_EQ(w.symbolPartCount, 1);
  EXPECT_EQ(w.terminalPointCount, 2);
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_EQ(p.symbolNumber, 4);
  EXPECT_EQ(p.previousIndex, 4) << "1 own part + 2 of slot 0 + 1";
  EXPECT_EQ(p.placedIndex, 0);
  const DeviceBoxTable& b = common::CurrentBoxes();
  // Source points 2 and 3 land at 0 and 1, so "LAST" is now the second.
  EXPECT_STREQ(b.points[1].name, "LAST");
  EXPECT_EQ(b.points[0].ownerBox, 1) << "box part 3 becomes the first free one";
  EXPECT_EQ(b.points[1].ownerBox, 1);
  EXPECT_EQ(b.boxes[0].width, 33);
  // The source table remembers the renumbering under the new number: entry 0, the new box part 1,
  // holds the old number 3.
  EXPECT_EQ(source->boxes.boxes[0].oldNumber, 3);
}

}  // namespace
