// The plan device model: the three records of a device in the field store with their older
// layouts, writing, defaults, terminal-name composition and the designation code tables.
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/devices/device_model.h"
#include "devices_fixture.h"

namespace {

using devicetest::DeviceFixture;
using devicetest::kFieldUnit;

// Fields of packed records are compared by value (+field): gtest binds by reference.

template <class T>
void At(std::vector<uint8_t>& b, size_t offset, T value) {
  // Stores exactly sizeof(T) bytes, through memcpy because the offsets of the old packed layouts
  // are often odd. The explicit type in the calls matters: a plain 2 would be written as an int
  // and run into the next field. The vector must already reach offset + sizeof(T).
  memcpy(&b[offset], &value, sizeof value);
}
// Copies no closing zero; the zero-filled vectors of the tests supply it. A text longer than its
// old field runs on into the bytes behind it.
void Text(std::vector<uint8_t>& b, size_t offset, const char* text) { memcpy(&b[offset], text, strlen(text)); }
// A stored text may fill its field to the last byte without a zero, so the length is bounded by
// the width before the string is made.
std::string Str(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

class DeviceModelTest : public DeviceFixture {};

TEST_F(DeviceModelTest, AWrittenDeviceStoresItsCountsAndReadsBack) {
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  strcpy(w.designation, "-K7");
  // The counts steer how much is written: three parts store three part records, and a point count
  // of 0 leaves the box table at its fixed length.
  w.symbolPartCount = 3;
  w.terminalPointCount = 0;
  strcpy(common::CurrentParts().parts[2].freeText, "free");
  ond->plan_changed = 0;
  EXPECT_EQ(WriteDeviceWorkRecord(kFieldUnit, 7, 1, 1, 1), 0);
  EXPECT_EQ(Segment(DEVICE_LEVEL, 7, 1).size(), 14609u);
  EXPECT_EQ(Segment(DEVICE_LEVEL, 7, 2).size(), 7644u) << "6 + 3 x 2546";
  EXPECT_EQ(Segment(DEVICE_LEVEL, 7, 3).size(), 30510u) << "no terminal points";
  // Three records plus a drawing place for each of 248 symbol parts and 248 box parts: 3 + 248 +
  // 248 = 499, present although nothing has been drawn yet.
  EXPECT_EQ(Segments(7), 499);
  EXPECT_EQ(+ond->plan_changed, 1);

  // The model is emptied so that the values below can come from the store alone. w stays usable,
  // because the assignment refills the same object.
  common::Devices() = common::DeviceModelState();
  EXPECT_EQ(ReadDeviceWorkRecord(kFieldUnit, 7, 1, 1), 0);
  EXPECT_EQ(Str(w.designation, 17), "-K7");
  EXPECT_EQ(Str(w.version, 6), "V10.0");
  EXPECT_EQ(Str(common::CurrentParts().parts[2].freeText, 32), "free");
  EXPECT_EQ(Str(common::CurrentParts().parts[0].connectionList, 36), "????,10,11,12,13,14,15");
  EXPECT_EQ(+common::CurrentParts().parts[3].connectionList[0], 0) << "parts beyond the count read as zero";
  // A record in the current layout keeps its panelPosition of 0, while the converted older ones
  // further down read as -1.
  EXPECT_EQ(+w.panelPosition, 0);
}

// The part and box tables as a read outside a scope leaves them: from a cleared model.
std::vector<uint8_t> TablesAsReadAlone(int device) {
  // Clears the whole model and leaves the device just read in it, so callers take this image
  // before they open their own scope. The bytes are the part table followed by the box table,
  // which is why comparisons start the boxes at sizeof(DevicePartTable).
  common::Devices() = common::DeviceModelState();
  ReadDeviceWorkRecord(kFieldUnit, device, 1, 1);
  const uint8_t* parts = reinterpret_cast<const uint8_t*>(&common::CurrentParts());
  const uint8_t* boxes = reinterpret_cast<const uint8_t*>(&common::CurrentBoxes());
  std::vector<uint8_t> tables(parts, parts + sizeof(DevicePartTable));
  tables.insert(tables.end(), boxes, boxes + sizeof(DeviceBoxTable));
  return tables;
}

TEST_F(DeviceModelTest, ReadsInATableReadScopeLeaveTheTablesAsAReadAloneDoes) {
  // Device 1: 40 parts and 300 points; device 2: 2 parts and one point; device 3: its box table
  // stored short of the box parts' head.
  const struct { int device, parts, points; } kDevices[] = {{1, 40, 300}, {2, 2, 1}, {3, 1, 2}};
  // The lengths differ so that leftovers show: after 40 parts and 300 points, device 2 must read
  // as zero from part index 2 and point index 1 on.
  for (const auto& d : kDevices) {
    ResetDeviceWorkRecords(1, 1, 1);
    common::CurrentDevice().symbolPartCount = static_cast<int16_t>(d.parts);
    common::CurrentDevice().terminalPointCount = static_cast<int16_t>(d.points);
    for (int k = 0; k < d.points; ++k) strcpy(common::CurrentBoxes().points[k].name, "X");
    ASSERT_EQ(WriteDeviceWorkRecord(kFieldUnit, d.device, 1, 1, 1), 0);
  }
  // Six bytes of version tag and two box parts; the other boxes and the points lie beyond the
  // stored length.
  std::vector<uint8_t> shortBoxes(6 + 2 * sizeof(DeviceBoxPart), 0);
  Text(shortBoxes, 0, "V10.0");
  Put(DEVICE_LEVEL, 3, 3, shortBoxes.data(), shortBoxes.size());
  // Each case reads a first device, does what lies between, and reads a second.
  struct Case {
    int first;
    void (*between)();
    int second;
    const char* why;
  };
  const Case cases[] = {
      {1, [] {}, 2, "a shorter table after a longer one"},
      {3, [] { common::CurrentBoxes().boxes[100].height = 15; }, 3,
       "a box height raised by the wire-end lookup beyond the length of the table read"},
      {1, [] { ResetDeviceWorkRecords(0, 1, 1); }, 2, "the defaults of every part and point set between the reads"},
  };
  // Take the second row: device 3 stores two boxes, so box 100 is not covered by the bytes read.
  // Its height of 15 must still be gone after the next read, or it would pass for stored data.
  for (const Case& c : cases) {
    const std::vector<uint8_t> expected = TablesAsReadAlone(c.second);
    common::Devices() = common::DeviceModelState();
    {
      const common::DeviceTableReadScope scope;
      ASSERT_EQ(ReadDeviceWorkRecord(kFieldUnit, c.first, 1, 1), 0) << c.why;
      c.between();
      ReadDeviceWorkRecord(kFieldUnit, c.second, 1, 1);
      const uint8_t* parts = reinterpret_cast<const uint8_t*>(&common::CurrentParts());
      const uint8_t* boxes = reinterpret_cast<const uint8_t*>(&common::CurrentBoxes());
      // The whole tables are compared byte by byte, so a leftover outside the used parts and
      // points fails too.
      EXPECT_EQ(memcmp(parts, expected.data(), sizeof(DevicePartTable)), 0) << c.why;
      EXPECT_EQ(memcmp(boxes, expected.data() + sizeof(DevicePartTable), sizeof(DeviceBoxTable)), 0) << c.why;
    }
  }
}

TEST_F(DeviceModelTest, ADeviceReadAgainInAScopeIsWhatTheStoreHoldsAfterAWriteAndBeyondTheRoomReadFirst) {
  ResetDeviceWorkRecords(1, 1, 1);
  strcpy(common::CurrentDevice().designation, "-K1");
  common::CurrentDevice().symbolPartCount = 2;
  common::CurrentDevice().terminalPointCount = 300;
  for (int k = 0; k < 300; ++k) {
    DeviceTerminalPoint& point = common::CurrentBoxes().points[k];
    snprintf(point.name, 9, "P%i", k);
    memset(point.secondText, 'x', sizeof point.secondText - 1);  // bytes up to the next point's
  }
  ASSERT_EQ(WriteDeviceWorkRecord(kFieldUnit, 1, 1, 1, 1), 0);
  const std::vector<uint8_t> alone = TablesAsReadAlone(1);

  {
    const common::DeviceTableReadScope scope;
    ASSERT_EQ(ReadDeviceWorkRecord(kFieldUnit, 1, 1, 1), 0);
    // A write between two reads: the second gives what was written.
    strcpy(common::CurrentDevice().designation, "-K2");
    // Writes the work record without its tables. The record is then wiped, so -K2 can come back
    // only through a read that sees this write.
    ASSERT_EQ(WriteDeviceWorkRecord(kFieldUnit, 1, 1, 0, 0), 0);
    memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    ASSERT_EQ(ReadDeviceWorkRecord(kFieldUnit, 1, 1, 1), 0);
    EXPECT_EQ(Str(common::CurrentDevice().designation, 17), "-K2");
  }
  // In a new scope the box table read first for one point, then for all 300: the second read has
  // them all.
  const common::DeviceTableReadScope scope;
  // The count in the work record bounds how many points are read, so it is set by hand before each
  // call of ReadDeviceBoxTable.
  common::CurrentDevice().terminalPointCount = 1;
  ReadDeviceBoxTable(kFieldUnit, 1);
  EXPECT_EQ(+common::CurrentBoxes().points[1].name[0], 0);
  common::CurrentDevice().terminalPointCount = 300;
  ReadDeviceBoxTable(kFieldUnit, 1);
  EXPECT_EQ(memcmp(&common::CurrentBoxes(), alone.data() + sizeof(DevicePartTable), sizeof(DeviceBoxTable)), 0);
  EXPECT_EQ(Str(common::CurrentBoxes().points[299].name, 9), "P299");
  // And for one point again, from what the read of all 300 kept: only the first point's bytes.
  common::CurrentDevice().terminalPointCount = 1;
  ReadDeviceBoxTable(kFieldUnit, 1);
  EXPECT_EQ(Str(common::CurrentBoxes().points[0].name, 9), "P0");
  // The x bytes reach to the end of the first point, so they show that its tail was copied while
  // the point right behind it stayed zero.
  EXPECT_EQ(+common::CurrentBoxes().points[0].secondText[103], 'x');
  EXPECT_EQ(+common::CurrentBoxes().points[1].name[0], 0);
  EXPECT_EQ(+common::CurrentBoxes().points[299].name[0], 0);
}

// A memo keeps the reads of one scope for the next; the store is changed behind the writers'
// back (Put) to see which reads it serves.
TEST_F(DeviceModelTest, AMemoKeepsADevicesReadsFromScopeToScopeUntilADeviceIsWrittenOrItEnds) {
  // The marks sit at the end of what is stored, in the last part's free text and the third point's
  // name, so a table copied too short would differ from the image of a lone read.
  auto write = [](int device, const char* designation, int parts) {
    ResetDeviceWorkRecords(1, 1, 1);
    strcpy(common::CurrentDevice().designation, designation);
    common::CurrentDevice().symbolPartCount = static_cast<int16_t>(parts);
    common::CurrentDevice().terminalPointCount = 3;
    strcpy(common::CurrentParts().parts[parts - 1].freeText, designation);
    strcpy(common::CurrentBoxes().points[2].name, "X3");
    ASSERT_EQ(WriteDeviceWorkRecord(kFieldUnit, device, 1, 1, 1), 0);
  };
  write(1, "-K1", 40);
  write(2, "-K2", 1);
  const std::vector<uint8_t> alone1 = TablesAsReadAlone(1), alone2 = TablesAsReadAlone(2);
  // Each call opens and closes its own scope. Whatever survives from one call to the next has
  // therefore been kept by the memo.
  auto readIn = [](int device) {
    const common::DeviceTableReadScope scope;
    ReadDeviceWorkRecord(kFieldUnit, device, 1, 1);
    return Str(common::CurrentDevice().designation, 17);
  };
  auto tablesAre = [](const std::vector<uint8_t>& alone) {
    return memcmp(&common::CurrentParts(), alone.data(), sizeof(DevicePartTable)) == 0 &&
           memcmp(&common::CurrentBoxes(), alone.data() + sizeof(DevicePartTable), sizeof(DeviceBoxTable)) == 0;
  };
  const std::vector<uint8_t> record1 = Segment(DEVICE_LEVEL, 1, 1);
  std::vector<uint8_t> changed = record1;
  Text(changed, offsetof(DeviceWorkRecord, designation), "-Q9");
  {
    const common::DeviceSegmentMemo memo;
    EXPECT_EQ(readIn(1), "-K1");
    // Put goes to the store without telling the model, so from here the memo and the store
    // disagree: -K1 in the answer means the memo served it, -Q9 means the store was read.
    Put(DEVICE_LEVEL, 1, 1, changed.data(), changed.size());
    // The second scope reads the first one's bytes, its trailing zeros given back, the tables as
    // a read alone leaves them, device after device.
    EXPECT_EQ(readIn(1), "-K1");
    EXPECT_TRUE(tablesAre(alone1));
    EXPECT_EQ(readIn(2), "-K2");
    EXPECT_TRUE(tablesAre(alone2));
    EXPECT_EQ(readIn(1), "-K1");
    EXPECT_TRUE(tablesAre(alone1));
    // A device written: every device is read from the store again.
    write(2, "-K2b", 1);
    EXPECT_EQ(readIn(1), "-Q9");
    EXPECT_EQ(readIn(2), "-K2b");
    {
      // A memo made with false inside another changes nothing.
      const common::DeviceSegmentMemo none(false);
      // The store holds -K1 again from here, yet the outer memo still has -Q9 from the read above.
      Put(DEVICE_LEVEL, 1, 1, record1.data(), record1.size());
      EXPECT_EQ(readIn(1), "-Q9") << "the outer memo serves";
    }
  }
  EXPECT_EQ(readIn(1), "-K1") << "the memo's end forgets the reads";
  {
    const common::DeviceSegmentMemo off(false);
    EXPECT_EQ(readIn(1), "-K1");
    Put(DEVICE_LEVEL, 1, 1, changed.data(), changed.size());
    EXPECT_EQ(readIn(1), "-Q9") << "a memo made with false keeps nothing";
  }
}

// Both flags are 0, so the tables are not read and the scope covers a single read of the work
// record.
int ReadRecordInScope(int device) {
  const common::DeviceTableReadScope scope;
  return ReadDeviceWorkRecord(kFieldUnit, device, 0, 0);
}

// A record read again in a memo is copied without its trailing zeros: what the record held before
// (another device's longer record, or bytes its users wrote) must not show behind it.
TEST_F(DeviceModelTest, AWorkRecordReadAgainInAMemoHoldsNothingOfWhatTheRecordHeldBefore) {
  std::vector<uint8_t> longer(sizeof(DeviceWorkRecord), 0);
  Text(longer, 0, "V10.0");
  Text(longer, offsetof(DeviceWorkRecord, designation), "-K1");
  // The nonzero tail covers bytes that the 200-byte record of device 2 does not reach, so it would
  // show behind that record if the rest were not cleared.
  for (size_t k = sizeof(DeviceWorkRecord) - 600; k < sizeof(DeviceWorkRecord); ++k) longer[k] = 0x5A;
  Put(DEVICE_LEVEL, 1, 1, longer.data(), longer.size());
  // Stored short of the record, its last bytes zero: 200 bytes of which 151 not.
  std::vector<uint8_t> shorter(200, 0);
  Text(shorter, 0, "V10.0");
  Text(shorter, offsetof(DeviceWorkRecord, designation), "-K2");
  // The last nonzero byte: 49 zeros follow it inside the stored 200 bytes.
  shorter[150] = 7;
  Put(DEVICE_LEVEL, 2, 1, shorter.data(), shorter.size());
  common::Devices() = common::DeviceModelState();
  ReadDeviceWorkRecord(kFieldUnit, 2, 0, 0);
  // A copy, not a reference, since the reads below go into the same record.
  const DeviceWorkRecord alone = common::CurrentDevice();

  const common::DeviceSegmentMemo memo;
  const struct {
    void (*between)();
    const char* why;
  } cases[] = {
      {[] { ReadRecordInScope(1); }, "after a longer record"},
      {[] { memset(&common::CurrentDevice(), 0xEE, sizeof(DeviceWorkRecord)); }, "after the record was written over"},
  };
  // This first read fills the memo; the ones in the loop can then be served from it.
  ASSERT_EQ(ReadRecordInScope(2), 0);
  for (const auto& c : cases) {
    c.between();
    ASSERT_EQ(ReadRecordInScope(2), 0) << c.why;
    EXPECT_EQ(memcmp(&common::CurrentDevice(), &alone, sizeof alone), 0) << c.why;
    EXPECT_EQ(Str(common::CurrentDevice().designation, 17), "-K2") << c.why;
  }
}

TEST_F(DeviceModelTest, ADeviceWithoutRecordReadsAsZeroAndIsReported) {
  ResetDeviceWorkRecords(1, 1, 1);  // leaves counts that would read tables
  hubrix_double::SetSharedString(135, "Read error");
  const int result = ReadDeviceWorkRecord(kFieldUnit, 9, 1, 1);
  // The missing first record ends the read. The work record is zeroed rather than left with the
  // counts of the reset, and the failure is counted once although both tables were asked for too.
  EXPECT_LT(result, 0);
  std::vector<uint8_t> zero(sizeof(DeviceWorkRecord), 0);
  EXPECT_EQ(memcmp(&common::CurrentDevice(), zero.data(), zero.size()), 0);
  EXPECT_EQ(+ond->error_count, 1);

  // A device number of 0 is refused with -1 but leaves defaults in the record, among them the full
  // counts of 248 parts and 510 points.
  EXPECT_EQ(ReadDeviceWorkRecord(kFieldUnit, 0, 0, 0), -1);
  EXPECT_EQ(Str(common::CurrentDevice().typeName, 37), "T\xedpus n\xe9lk\xfcl");
  EXPECT_EQ(+common::CurrentDevice().symbolPartCount, 248);
  EXPECT_EQ(+common::CurrentDevice().terminalPointCount, 510);
  EXPECT_EQ(+ond->error_count, 1) << "a device number below 1 reads nothing";
}

TEST_F(DeviceModelTest, TheUntaggedRecordMovesFiveSubDevicesAndTwelveCosts) {
  std::vector<uint8_t> old(2252, 0);
  // No version tag stands at the front, which makes this the untagged layout; the designation code
  // begins at byte 0 instead.
  Text(old, 0, "K");
  Text(old, 4, "-K12");
  At<int16_t>(old, 21, 2);    // symbol parts
  At<int16_t>(old, 35, 17);   // type reference
  Text(old, 134, "Relay");
  Text(old, 165, "RT-100");
  Text(old, 186, "24V\t5A");
  At<int16_t>(old, 225, 33);  // page reference
  for (int i = 0; i < 5; ++i) {
    At<int16_t>(old, 241 + 2 * i, static_cast<int16_t>(100 + i));
    // 200 does not fit a signed byte and would come out as -56; the wider field has to hold 200.
    old[263 + i] = 200;  // byte counts widen without sign
    Text(old, 273 + 21 * i, ("sub" + std::to_string(i)).c_str());
  }
  old[261] = 1;
  for (int i = 0; i < 12; ++i) {
    // Twelve amounts from 1.5 up, so the one at index 11 is 12.5 and shows that the list moved to
    // its end.
    At<double>(old, 573 + 8 * i, 1.5 + i);
    Text(old, 849 + 21 * i, "cost");
  }
  Text(old, 1193, "U");
  Text(old, 1204, "I");
  Text(old, 1215, "P");
  At<int32_t>(old, 1964, 77);
  Put(DEVICE_LEVEL, 4, 1, old.data(), old.size());

  EXPECT_EQ(ReadDeviceWorkRecord(kFieldUnit, 4, 0, 0), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(Str(w.version, 6), "V10.0");
  EXPECT_EQ(+w.panelPosition, -1);
  EXPECT_EQ(Str(w.designationCode, 4), "K");
  EXPECT_EQ(Str(w.designation, 17), "-K12");
  EXPECT_EQ(+w.symbolPartCount, 2);
  EXPECT_EQ(+w.typeReference, 17);
  EXPECT_EQ(Str(w.deviceName, 31), "Relay");
  EXPECT_EQ(Str(w.typeName, 37), "RT-100");
  EXPECT_EQ(Str(w.nominalText, 63), "24V\t5A");
  EXPECT_EQ(+w.pageReferenceNumber, 33);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(+w.subTypeReferences[i], 100 + i);
    EXPECT_EQ(+w.subPartCounts[i], 200);
    EXPECT_EQ(Str(w.subTypeNames[i], 37), "sub" + std::to_string(i));
  }
  EXPECT_EQ(+w.subTypeReferences[5], 0);
  EXPECT_EQ(+w.subFirstPart, 1);
  EXPECT_EQ(+w.costAmounts[11], 12.5);
  EXPECT_EQ(Str(w.costNames[11], 41), "cost");
  EXPECT_EQ(Str(w.attributeTexts[0], 21), "U");
  EXPECT_EQ(Str(w.attributeTexts[1], 21), "I");
  EXPECT_EQ(Str(w.attributeTexts[2], 21), "P");
  EXPECT_EQ(+w.value_14236, 77);
}

TEST_F(DeviceModelTest, TaggedRecordsStopAtTheFirstEmptySubDevice) {
  for (const char* tag : {"V9.00", "V9.10"}) {
    const bool v910 = strcmp(tag, "V9.10") == 0;
    std::vector<uint8_t> old(6874, 0);
    Text(old, 0, tag);
    Text(old, 6, "-Q1");
    Text(old, 171, "Breaker type");
    At<int16_t>(old, 247, 5);
    // Entries are two bytes apart from 247, so the third, at 251, stays 0 and ends the list. The 8
    // in the fourth shows whether copying really stops there.
    At<int16_t>(old, 249, 6);
    At<int16_t>(old, 253, 8);  // behind the empty third entry: not moved
    At<int16_t>(old, 441, 3);
    At<int16_t>(old, 539, 4);
    Text(old, 3515, v910 ? "-A1" : "-A");
    // Set for both tags, but just the V9.10 conversion takes it over; for V9.00 subBytes has to
    // stay 0.
    old[3851] = 9;
    At<double>(old, 5195, 2.0);
    At<double>(old, 5203, 0.0);  // the cost list ends here
    At<double>(old, 5211, 3.0);
    // The old fields are 11 bytes apart, the new ones 21. Attr-three has 10 characters and so
    // fills its old field up to the closing zero.
    Text(old, 5815, "Attr-one");
    Text(old, 5826, "Attr-two");
    Text(old, 5837, "Attr-three");
    old[6618] = 42;
    Put(DEVICE_LEVEL, 5, 1, old.data(), old.size());

    EXPECT_EQ(ReadDeviceWorkRecord(kFieldUnit, 5, 0, 0), 0) << tag;
    const DeviceWorkRecord& w = common::CurrentDevice();
    EXPECT_EQ(Str(w.designation, 17), "-Q1") << tag;
    EXPECT_EQ(Str(w.typeName, 37), "Breaker type") << tag;
    EXPECT_EQ(+w.subTypeReferences[1], 6) << tag;
    EXPECT_EQ(+w.subTypeReferences[3], 0) << tag;
    EXPECT_EQ(+w.subFirstPoint, 3) << tag;
    EXPECT_EQ(+w.subPointCounts[0], 4) << tag;
    EXPECT_EQ(Str(w.subPrefixes[0], 7), v910 ? "-A1" : "-A") << tag;
    EXPECT_EQ(+w.subBytes[0], v910 ? 9 : 0) << tag;
    EXPECT_EQ(+w.costAmounts[0], 2.0) << tag;
    EXPECT_EQ(+w.costAmounts[2], 0.0) << tag;
    // The three attribute texts land at 13435, 13456 and 13477.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&w);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 13435), "Attr-one") << tag;
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 13456), "Attr-two") << tag;
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 13477), "Attr-three") << tag;
    EXPECT_EQ(+w.value_14268, 42) << tag;
    EXPECT_EQ(+w.panelPosition, -1) << tag;
  }
}

TEST_F(DeviceModelTest, ARecordOfANewerProgramIsRefusedAndTheStoreKeptAsItIs) {
  std::vector<uint8_t> newer(14609, 0);
  Text(newer, 0, "V10.1");
  Text(newer, 6, "-K1");
  Put(DEVICE_LEVEL, 6, 1, newer.data(), newer.size());
  // The tag V10.1 is above the current V10.0. The read ends with -1 and takes nothing into the
  // record, and both the writable flag and the unit itself are turned off, so the newer data
  // cannot be written over.
  EXPECT_EQ(ReadDeviceWorkRecord(kFieldUnit, 6, 1, 1), -1);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(+common::CurrentDevice().designation[0], 0);
  EXPECT_EQ(+ond->field_store_writable, 0);
  EXPECT_EQ(IsDataBaseWrite(kFieldUnit), 0);
}

TEST_F(DeviceModelTest, PartTableLayouts) {
  struct Case {
    const char* tag;  // null: untagged
    int head, stride, nameAt, termAt;
    const char* why;
  };
  const Case cases[] = {
      {"V8.50", 6, 2546, 107, 85, "taken unchanged"},
      {"V9.00", 6, 770, 107, 85, "16 terminals of 770-byte records"},
      {"V8.00", 6, 522, 107, 85, "8 terminals of 522-byte records"},
      {nullptr, 0, 316, 122, 100, "untagged 316-byte records, 4-character names"},
  };
  for (const Case& c : cases) {
    common::Devices() = common::DeviceModelState();
    common::CurrentDevice().symbolPartCount = 2;
    std::vector<uint8_t> old(static_cast<size_t>(c.head + 2 * c.stride), 0);
    if (c.tag) Text(old, 0, c.tag);
    // Both parts lie behind the tag, if there is one: for V9.00 part 1 starts at 6 + 770 = 776,
    // for the untagged table at 316.
    const size_t part1 = c.head + c.stride;
    At<int16_t>(old, part1 + 0, 12);  // symbol
    At<int16_t>(old, part1 + 2, 2);   // placed
    At<int16_t>(old, part1 + 10, 2);  // terminals
    Text(old, part1 + 28, "list");
    const bool unchanged = c.tag && strcmp(c.tag, "V8.50") == 0;
    // Terminal 1's name lies one terminal behind terminal 0's: 31 bytes in the tagged layouts, 27
    // in the untagged one. Conversion cuts names to 8 characters, or 4 when untagged, so longer
    // texts are stored to show the cut; the layout taken unchanged gets exactly 8.
    Text(old, part1 + c.nameAt + (c.tag ? 31 : 27), unchanged ? "ABCDEFGH" : c.tag ? "ABCDEFGHIJ" : "ABCDEF");
    At<float>(old, part1 + c.termAt, 7.5f);  // terminal 0 x
    Text(old, c.head + c.nameAt, "X1");       // part 0 is not in use: only its names move
    // Part 0 has a symbol number but is not placed. The conversions pass over it, so it reads as
    // 0, while the layout taken unchanged keeps the 99.
    At<int16_t>(old, c.head + 0, 99);
    Put(DEVICE_LEVEL, 3, 2, old.data(), old.size());
    EXPECT_EQ(ReadDevicePartTable(kFieldUnit, 3), 0) << c.why;
    const DevicePartTable& t = common::CurrentParts();
    EXPECT_EQ(+t.parts[1].symbolNumber, 12) << c.why;
    EXPECT_EQ(Str(t.parts[1].connectionList, 36), "list") << c.why;
    EXPECT_EQ(+t.parts[1].terminals[0].x, 7.5f) << c.why;
    EXPECT_EQ(Str(t.parts[1].terminals[1].name, 9), c.tag ? "ABCDEFGH" : "ABCD") << c.why;
    EXPECT_EQ(Str(t.parts[0].terminals[0].name, 9), "X1") << c.why;
    EXPECT_EQ(+t.parts[0].symbolNumber, c.tag && strcmp(c.tag, "V8.50") == 0 ? 99 : 0) << c.why;
  }
}

TEST_F(DeviceModelTest, TheUntaggedPartTableDerivesItsPageReference) {
  common::CurrentDevice().symbolPartCount = 1;
  std::vector<uint8_t> old(316, 0);
  // This value at offset 2 marks the part as in use; for a part without it the conversion moves
  // just the names.
  At<int16_t>(old, 2, 1);
  At<float>(old, 20, 4.0f);
  Put(DEVICE_LEVEL, 3, 2, old.data(), old.size());
  ReadDevicePartTable(kFieldUnit, 3);
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_EQ(+p.referenceX, 5.0f) << "(4 + 1) x 10 tenths";
  EXPECT_EQ(+p.referenceY, 0.0f);
  EXPECT_EQ(+p.referenceAngle, 90.0f);
  EXPECT_EQ(+p.referenceJustification, 4);
}

TEST_F(DeviceModelTest, BoxTableLayoutsAndPointsOutsideTheOldLayout) {
  // "V8.00": points of 45 bytes from 1644 inside a 24588-byte layout; the last of 510 points does
  // not fit it and stays zero.
  common::CurrentDevice().terminalPointCount = 510;
  std::vector<uint8_t> old(30510 + 234 * 510, 0);
  Text(old, 0, "V8.00");
  At<int16_t>(old, 6 + 34 * 47 + 6, 40);  // box 47 width
  // The last point, index 509, starts at 1644 + 45 x 509 = 24549 and would end at 24594, past
  // 24588. Index 508 ends at 24549 and still fits.
  for (int k = 0; k < 510; ++k) {
    const size_t at = 1644 + 45 * k;
    At<int16_t>(old, at, 1);
    // Nine characters fill the old name field up to the description at 15, with no closing zero.
    // The new field keeps eight of them and a zero.
    Text(old, at + 6, "P12345678");
    Text(old, at + 15, "description");
  }
  Put(DEVICE_LEVEL, 8, 3, old.data(), old.size());
  EXPECT_EQ(ReadDeviceBoxTable(kFieldUnit, 8), 0);
  const DeviceBoxTable& t = common::CurrentBoxes();
  EXPECT_EQ(+t.boxes[47].width, 40);
  EXPECT_EQ(Str(t.points[0].name, 9), "P1234567");
  EXPECT_EQ(Str(t.points[508].description, 76), "description");
  EXPECT_EQ(+t.points[509].ownerBox, 0);

  // "V9.00": the optical blocks move too.
  std::vector<uint8_t> v9(47708, 0);
  Text(v9, 0, "V9.00");
  At<int16_t>(v9, 8438 + 77, 2);
  At<int32_t>(v9, 8438 + 77 + 55, 0x00030004);
  common::CurrentDevice().terminalPointCount = 2;
  Put(DEVICE_LEVEL, 8, 3, v9.data(), v9.size());
  ReadDeviceBoxTable(kFieldUnit, 8);
  EXPECT_EQ(+t.points[1].ownerBox, 2);
  EXPECT_EQ(+t.points[1].jack.jackCode, 0x00030004);
}

TEST_F(DeviceModelTest, DefaultsOfANewDevice) {
  ResetDeviceWorkRecords(0, 1, 1);
  const DevicePartTable& p = common::CurrentParts();
  // The name is ten times the part number plus the terminal index: part index 0 counts as 1 and
  // gives 10 to 25, index 247 counts as 248 and gives 2480 to 2495.
  EXPECT_EQ(Str(p.parts[0].terminals[0].name, 9), "10");
  EXPECT_EQ(Str(p.parts[0].terminals[15].name, 9), "25");
  EXPECT_EQ(Str(p.parts[247].terminals[0].name, 9), "2480");
  EXPECT_EQ(Str(p.parts[247].terminals[15].name, 9), "2495");
  EXPECT_EQ(Str(p.parts[247].connectionList, 36), "????,2480,2481,2482,2483,2484,2485");
  const DeviceBoxTable& b = common::CurrentBoxes();
  EXPECT_EQ(Str(b.points[0].name, 9), "1");
  // The number is padded to five characters before the colon, for 1 as well as for 510.
  EXPECT_EQ(Str(b.points[0].description, 76), "1    :Kapocspont");
  EXPECT_EQ(Str(b.points[509].description, 76), "510  :Kapocspont");
}

TEST_F(DeviceModelTest, SubDevicePrefixesAndComposedNames) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 5;
  w.subTypeReferences[1] = 6;
  w.subTypeReferences[2] = 7;
  // The runs follow one another from part 2: the first sub-device takes 2 and 3, the empty one
  // takes none, so the third starts at 4 and ends at 6. Parts 1 and 7 lie outside.
  w.subFirstPart = 2;
  w.subPartCounts[0] = 2;   // parts 2, 3
  w.subPartCounts[1] = 0;   // owns none
  w.subPartCounts[2] = 3;   // parts 4..6
  strcpy(w.subPrefixes[0], "-K1");
  strcpy(w.subPrefixes[2], "-K3");
  struct Case {
    int index;
    int result;
    const char* prefix;
  };
  const Case cases[] = {{1, 0, ""}, {2, 1, "-K1"}, {3, 1, "-K1"}, {4, 1, "-K3"}, {6, 1, "-K3"}, {7, 0, ""}};
  for (const Case& c : cases) {
    // Filled beforehand so that the empty prefix of an unowned part is seen to be written, not
    // just left.
    char out[7] = "xx";
    EXPECT_EQ(GetSubDevicePrefix(c.index, 0, out), c.result) << c.index;
    EXPECT_STREQ(out, c.prefix) << c.index;
  }
  char out[9];
  // subFirstPoint and the point counts are still 0, so the prefix of part 2 must not be given for
  // point 2.
  EXPECT_EQ(GetSubDevicePrefix(2, 1, out), 0) << "points have their own runs";

  char name[16] = "13";
  EXPECT_EQ(ComposeTerminalName(out, "-K1", name), 0);
  EXPECT_STREQ(out, "-K1/13");
  strcpy(name, "ABCDEFGH");
  // Twelve characters would be needed, 3 + 1 + 8. The result is cut to eight, and 1 reports the
  // loss.
  EXPECT_EQ(ComposeTerminalName(out, "-K1", name), 1);
  EXPECT_STREQ(out, "-K1/ABCD");
  strcpy(name, "ABCDEFGHIJK");
  // Without a prefix the cut is not reported: 0 comes back although eleven characters became
  // eight.
  EXPECT_EQ(ComposeTerminalName(out, "", name), 0);
  EXPECT_STREQ(out, "ABCDEFGH");
  EXPECT_STREQ(name, "ABCDEFGH") << "cut in place";
  // No separator means no prefix at all, not a prefix joined directly to the name.
  settings.sub_device_terminal_separator = 0;
  strcpy(name, "13");
  EXPECT_EQ(ComposeTerminalName(out, "-K1", name), 0);
  EXPECT_STREQ(out, "13");
}

TEST_F(DeviceModelTest, TypeTexts) {
  DeviceWorkRecord& w = common::CurrentDevice();
  strcpy(w.typeName, "RT-100");
  strcpy(w.nominalText, "24V\t?\t5A");
  strcpy(w.deviceName, "Relay");
  w.nominalReference = 3;
  char type[37], n1[21], n2[21], n3[21], name[31];
  GetDeviceTypeTexts(type, 1, n1, n2, n3, name);
  EXPECT_STREQ(type, "RT-100");
  EXPECT_STREQ(n1, "24V");
  EXPECT_STREQ(n2, "") << "a value of ? is empty";
  EXPECT_STREQ(n3, "5A");
  EXPECT_STREQ(name, "Relay");
  // The nominal text is still there; the reference of 0 alone empties the values.
  w.nominalReference = 0;
  GetDeviceTypeTexts(type, 1, n1, n2, n3, name);
  EXPECT_STREQ(n1, "") << "no nominal data";
  // With 0 as the second argument the texts of the record are passed over, and the default type
  // text and an empty name are given.
  GetDeviceTypeTexts(type, 0, n1, n2, n3, name);
  EXPECT_STREQ(type, "T\xedpus n\xe9lk\xfcl");
  EXPECT_STREQ(name, "");
}

TEST_F(DeviceModelTest, DesignationCodeTableAndGroups) {
  common::DeviceModelState& s = common::Devices();
  s.codeCount = 2;
  s.codes[0] = {3, "K"};
  s.codes[1] = {4, "Q"};
  ond->plan_changed = 0;
  EXPECT_EQ(WriteGroupIndexTable(kFieldUnit), 0);
  EXPECT_EQ(+ond->plan_changed, 1);
  s.codeCount = 0;
  memset(s.codes, 0, sizeof s.codes);
  EXPECT_EQ(ReadGroupIndexTable(kFieldUnit), 0);
  EXPECT_EQ(s.codeCount, 2);
  EXPECT_STREQ(s.codes[1].code, "Q");

  // A stored count beyond the table and beyond the stored entries is limited to both.
  const int32_t huge = 300;
  Put(0, 4, 1, &huge, sizeof huge);
  EXPECT_EQ(ReadGroupIndexTable(kFieldUnit), 0);
  EXPECT_EQ(s.codeCount, 2);

  s.groupCount = 1;
  s.group[0] = {7, 1, 2, "-K7"};
  EXPECT_EQ(WriteDeviceGroupItems(kFieldUnit, 3), 0);
  // Number -1 reports success yet stores nothing that number 0 could read, as the next check
  // shows.
  EXPECT_EQ(WriteDeviceGroupItems(kFieldUnit, -1), 0);
  EXPECT_EQ(ReadDeviceGroupItems(kFieldUnit, 0), -1);
  EXPECT_EQ(ReadDeviceGroupItems(kFieldUnit, 3), 0);
  EXPECT_EQ(s.groupCount, 1);
  EXPECT_EQ(+s.group[0].device, 7);
  EXPECT_STREQ(s.group[0].designation, "-K7");
}

}  // namespace

// A record stored as a new device keeps its identity, type, texts, sub-devices and materials and
// loses exactly the bytes of one placed device: filled with 0xAB, the cleared ranges read zero and
// every other byte stays.
TEST(DeviceRecordForCopy, ClearsThePlacementStateAndReferenceBytesOnly) {
  DeviceWorkRecord& w = common::CurrentDevice();
  memset(&w, 0xAB, sizeof w);
  ResetDeviceRecordForCopy();
  struct Range { size_t from, bytes; };
  // Several ranges touch: those at 45, 47, 87 and 139 together clear bytes 45 to 139, and 13391
  // with 13427 ends just before 13435, where the attribute texts begin and have to stay. The
  // offsets are fixed numbers, so a change of the record's layout means working them out again.
  const Range cleared[] = {{35, 2},   {45, 2},   {47, 40},  {87, 52},   {139, 1},   {271, 8},   {281, 4},
                           {285, 4},  {13391, 36}, {13427, 8}, {13761, 22}, {13827, 4}, {13831, 340}, {14236, 32}};
  std::vector<bool> zero(sizeof w, false);
  for (const Range& r : cleared)
    for (size_t i = r.from; i < r.from + r.bytes; ++i) zero[i] = true;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&w);
  for (size_t i = 0; i < sizeof w; ++i) ASSERT_EQ(bytes[i], zero[i] ? 0 : 0xAB) << "byte " << i;
  // This test has no fixture, so it clears the shared model itself before another test can see the
  // 0xAB bytes.
  common::Devices() = common::DeviceModelState();
}
