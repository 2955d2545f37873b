// The master-data writers against their readers: the connection point lists of a device type
// written and read back (tags stamped, the box items' bytes 8 and 81 cleared, a count beyond the
// reader's room cut to it), nothing written for a device type below 1, and the terminal property;
// the short code and name-code index of a device name and the box designation list.
#include <string.h>

#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"

namespace {

constexpr int kMasterdataWritersUnit = 8;

// The tests share one pattern: fill a global record, write it, wipe or overwrite it, read it back
// and compare. Most also read the raw segment, because its length shows what was cut off or left
// out, which the reader's result alone would hide.
class MasterDataWritersTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 255, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kMasterdataWritersUnit, "C:\\Md\\Kesz.Msf", levels), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(kMasterdataWritersUnit);
    ModuleFixture::TearDown();
  }
  // Gives the stored length of a segment on level 3. The preset -1 remains if the read sets no
  // length, which keeps a missing result apart from an empty segment.
  int SegmentLength(int element, int segment) {
    std::vector<char> buffer(100000);
    int length = -1;
    DataBaseSegmensRead(kMasterdataWritersUnit, 3, element, segment, buffer.data(), static_cast<int>(buffer.size()), &length);
    return length;
  }
};

TEST_F(MasterDataWritersTest, TheBoxConnectionPointsGoBackAsTheReaderReadsThem) {
  BoxConnectPointList& list = common::BoxConnectPoints();
  memset(&list, 0, sizeof list);
  list.count = 3;
  for (int i = 0; i < 3; ++i) {
    snprintf(list.items[i].name, sizeof list.items[i].name, "X%d", i + 1);
    // This byte lies behind the terminator of the name, so as a string the name stays "X1". It is
    // set to prove that the writer clears it and does not save leftover bytes.
    list.items[i].name[8] = 'z';
    snprintf(list.items[i].text, sizeof list.items[i].text, "point %d", i + 1);
    list.items[i].text[72] = 'y';  // byte 81 of the item
    list.items[i].value117 = 1000 + i;
  }
  // The last argument asks for the flush. The write further down passes 0 and can still be read
  // back through the open unit.
  EXPECT_GE(WriteDeviceBoxConnectPoints(kMasterdataWritersUnit, 4, 1), 0);
  // 8 header bytes and 123 bytes per item: 8 + 369 = 377. Only the counted items are stored, not
  // the whole table.
  EXPECT_EQ(SegmentLength(4, 3), 8 + 123 * 3);
  // Writer and reader use the same global list, so it has to be emptied before the read can prove
  // anything.
  memset(&list, 0, sizeof list);
  ReadDeviceBoxConnectPoints(kMasterdataWritersUnit, 4);
  ASSERT_EQ(+list.count, 3);
  EXPECT_STREQ(list.tag, "V10.0");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::string(list.items[i].name), "X" + std::to_string(i + 1));
    EXPECT_EQ(list.items[i].name[8], 0);
    EXPECT_EQ(list.items[i].text[72], 0);
    EXPECT_EQ(std::string(list.items[i].text), "point " + std::to_string(i + 1));
    EXPECT_EQ(+list.items[i].value117, 1000 + i);
  }
  // A count beyond the reader's room is cut to it, never read past the buffer.
  list.count = 600;
  EXPECT_GE(WriteDeviceBoxConnectPoints(kMasterdataWritersUnit, 5, 0), 0);
  EXPECT_EQ(SegmentLength(5, 3), 8 + 123 * BOX_CONNECT_POINTS_MAX);
  // A device type below 1 returns 0, which is also within the success range tested above. The
  // result alone does not show that something was stored.
  EXPECT_EQ(WriteDeviceBoxConnectPoints(kMasterdataWritersUnit, 0, 1), 0);
  EXPECT_EQ(DataBaseCheck(kMasterdataWritersUnit, 3, 0), -13);
}

TEST_F(MasterDataWritersTest, TheSymbolAndSingleLineListsGoBackWithTheirSecondValue) {
  // Both lists pass through the same global record and differ only in their segment: 4 for the
  // symbol points and 5 for the single-line points. Reading one replaces the other in memory.
  for (int segment : {4, 5}) {
    SCOPED_TRACE(segment);
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = 2;
    list.second = 7;
    strcpy(list.items[0].name, "Coil");
    strcpy(list.items[0].points[0].name, "A1");
    list.items[0].pointCount = 1;
    strcpy(list.items[1].name, "Contact");
    // Only the second point gets a name. The point count of 2 covers it, and the empty first point
    // has to survive the round trip.
    strcpy(list.items[1].points[1].name, "14");
    list.items[1].pointCount = 2;
    const int written = segment == 4 ? WriteDeviceSymbolConnectPoints(kMasterdataWritersUnit, 9, 1)
                                     : WriteDeviceSingleLineConnectPoints(kMasterdataWritersUnit, 9, 1);
    EXPECT_GE(written, 0);
    // The header is 10 bytes, two more than that of the box list, and each item takes 346: 10 +
    // 692 = 702.
    EXPECT_EQ(SegmentLength(9, segment), 10 + 346 * 2);
    memset(&list, 0, sizeof list);
    if (segment == 4)
      ReadDeviceSymbolConnectPoints(kMasterdataWritersUnit, 9);
    else
      ReadDeviceSingleLineConnectPoints(kMasterdataWritersUnit, 9);
    ASSERT_EQ(+list.count, 2);
    EXPECT_EQ(+list.second, 7);
    // The list was zeroed before it was filled, so the tag can only come from the writer. It
    // differs from the V10.0 of the box list.
    EXPECT_STREQ(list.tag, "V9.00");
    EXPECT_STREQ(list.items[0].name, "Coil");
    EXPECT_STREQ(list.items[0].points[0].name, "A1");
    EXPECT_STREQ(list.items[1].points[1].name, "14");
    EXPECT_EQ(+list.items[1].pointCount, 2);
  }
}

TEST_F(MasterDataWritersTest, TheTerminalPropertyAndAShortValue) {
  // An element without a stored property reads as 0, the same as one that was set to 0.
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataWritersUnit, 6), 0);
  EXPECT_GE(SetDeviceTerminalProperty(kMasterdataWritersUnit, 6, 1), 0);
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataWritersUnit, 6), 1);
  EXPECT_GE(SetDeviceTerminalProperty(kMasterdataWritersUnit, 6, 0), 0);
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataWritersUnit, 6), 0);
  EXPECT_EQ(SetDeviceTerminalProperty(kMasterdataWritersUnit, 0, 1), 0);
  // The arguments are level 2, element 3, segment 7 and the value. The negative number shows that
  // the sign survives the two stored bytes.
  EXPECT_GE(WriteSegmentShortValue(kMasterdataWritersUnit, 2, 3, 7, -12), 0);
  int16_t value = 0;
  int length = 0;
  DataBaseSegmensRead(kMasterdataWritersUnit, 2, 3, 7, &value, sizeof value, &length);
  EXPECT_EQ(length, 2);
  EXPECT_EQ(value, -12);
}

TEST_F(MasterDataWritersTest, TerminalTypeArrangementAndAttributeRecordsGoBackWhole) {
  uint8_t* terminal = common::MasterData().terminalType;
  // The factor 7 is odd, so the pattern repeats only after 256 bytes and a shifted or swapped byte
  // shows up.
  for (int i = 0; i < TERMINAL_TYPE_DATA_BYTES; ++i) terminal[i] = static_cast<uint8_t>(i * 7);
  // The copy is needed because the read below goes into the same buffer.
  const std::vector<uint8_t> written(terminal, terminal + TERMINAL_TYPE_DATA_BYTES);
  EXPECT_GE(WriteTerminalTypeData(kMasterdataWritersUnit, 3), 0);
  EXPECT_EQ(WriteTerminalTypeData(kMasterdataWritersUnit, 0), -1);
  ASSERT_GE(ReadTerminalTypeData(kMasterdataWritersUnit, 3), 0);
  EXPECT_EQ(std::vector<uint8_t>(terminal, terminal + TERMINAL_TYPE_DATA_BYTES), written);

  ArrangementRecord& arrangement = common::CurrentArrangement();
  // The pointer leads into the live record, so the comparison after the read sees what the reader
  // put there.
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&arrangement);
  for (int i = 0; i < ARRANGEMENT_RECORD_BYTES; ++i) bytes[i] = static_cast<uint8_t>(i * 13 + 1);
  const std::vector<uint8_t> record(bytes, bytes + ARRANGEMENT_RECORD_BYTES);
  EXPECT_GE(WriteArrangementRecord(kMasterdataWritersUnit, 1, 12, 2), 0);
  // For element 0 this writer returns 0, while the terminal type and attribute writers return -1.
  // A caller cannot test all of them in the same way.
  EXPECT_EQ(WriteArrangementRecord(kMasterdataWritersUnit, 1, 0, 2), 0);
  ReadArrangementRecord(kMasterdataWritersUnit, 1, 12, 2);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + ARRANGEMENT_RECORD_BYTES), record);

  AttributeTexts& a = common::ElementRecords().attributes;
  memset(&a, 0, sizeof a);
  strcpy(a.texts[0], "Alpha");
  memcpy(a.texts[1], "123456789012345678901", 21);  // all 21 characters, no terminator
  strcpy(a.texts[2], "Gamma");
  EXPECT_GE(WriteAttributeTexts(kMasterdataWritersUnit, 5), 0);
  EXPECT_EQ(WriteAttributeTexts(kMasterdataWritersUnit, 0), -1);
  char stored[80] = {0};
  int length = 0;
  DataBaseSegmensRead(kMasterdataWritersUnit, 2, 5, 3, stored, sizeof stored, &length);
  // The tag takes 15 characters and a terminator, followed by three texts of 21 bytes: 16 + 63 =
  // 79.
  EXPECT_EQ(length, 79);
  EXPECT_STREQ(stored, "Attribute_V10.0");
  ClearAttributeTexts();
  ASSERT_GE(ReadAttributeTexts(kMasterdataWritersUnit, 5), 0);
  EXPECT_EQ(std::string(a.texts[0]), "Alpha");
  // The text may fill its field without a terminator, so its length is limited to 21. Only the
  // first 20 characters are promised; the check leaves the last one open.
  EXPECT_EQ(std::string(a.texts[1], strnlen(a.texts[1], 21)).substr(0, 20), "12345678901234567890");
  EXPECT_EQ(std::string(a.texts[2]), "Gamma");
}

TEST_F(MasterDataWritersTest, TheSymbolGroupTableGoesBackUpToItsLastUsedEntry) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    // The kinds and the elements run crosswise: kind 1 is stored in element 2 and kind 2 in
    // element 1, both on level 0.
    const int element = kind == 1 ? 2 : 1;
    // The element starts with one segment. The writer has to extend it to three, because the table
    // goes into segment 3.
    ASSERT_GE(DataBaseSetSegmens(kMasterdataWritersUnit, 0, element, 1), 0);
    uint8_t* table = common::MasterData().groupTable;
    memset(table, 0, SYMBOL_GROUP_TABLE_BYTES);
    strcpy(reinterpret_cast<char*>(table), "Motors");
    // Entry 1 stays empty between two used ones. It is stored all the same, since the cut comes
    // after the last used entry: 3 * 36 = 108 bytes. Dropping it would move "Relays" to another
    // group number.
    strcpy(reinterpret_cast<char*>(table + 2 * 36), "Relays");
    EXPECT_GE(WriteSymbolGroupTable(kMasterdataWritersUnit, kind), 0);
    int count = 0;
    DataBaseGetSegmens(kMasterdataWritersUnit, 0, element, &count, nullptr, 0);
    EXPECT_EQ(count, 3);
    std::vector<char> stored(SYMBOL_GROUP_TABLE_BYTES);
    int length = 0;
    DataBaseSegmensRead(kMasterdataWritersUnit, 0, element, 3, stored.data(), SYMBOL_GROUP_TABLE_BYTES, &length);
    EXPECT_EQ(length, 3 * 36);
    memset(table, 0, SYMBOL_GROUP_TABLE_BYTES);
    ASSERT_GE(ReadSymbolGroupTable(kMasterdataWritersUnit, kind), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(table), "Motors");
    EXPECT_STREQ(reinterpret_cast<char*>(table + 2 * 36), "Relays");
  }
  // Only the first entry used: 36 bytes; all empty: none.
  uint8_t* table = common::MasterData().groupTable;
  memset(table, 0, SYMBOL_GROUP_TABLE_BYTES);
  table[0] = 'M';
  // The values are the expected lengths. The first pass finds one used entry and clears it at the
  // end, so the second pass writes an empty table.
  for (int used : {36, 0}) {
    EXPECT_GE(WriteSymbolGroupTable(kMasterdataWritersUnit, 2), 0);
    int length = -1;
    std::vector<char> stored(SYMBOL_GROUP_TABLE_BYTES);
    DataBaseSegmensRead(kMasterdataWritersUnit, 0, 1, 3, stored.data(), SYMBOL_GROUP_TABLE_BYTES, &length);
    EXPECT_EQ(length, used);
    table[0] = 0;
  }
}

TEST_F(MasterDataWritersTest, ACableTypeGoesBackWithoutItsTrailingEmptyCores) {
  CableTypeRecord& c = common::ElementRecords().cable;
  memset(&c, 0, sizeof c);
  strcpy(c.texts[0], "NYM-J");
  const int16_t cores = 5;
  c.coreCount = cores;
  c.value62 = 2.5;
  strcpy(c.cores[0][0], "L1");
  // The second core has only its second text. That is enough for it to count as used and to be
  // kept.
  strcpy(c.cores[1][1], "N");
  EXPECT_GE(WriteCableTypeRecord(kMasterdataWritersUnit, 7), 0);
  EXPECT_EQ(WriteCableTypeRecord(kMasterdataWritersUnit, 0), -1);
  std::vector<char> stored(CABLE_TYPE_BYTES);
  int length = 0;
  DataBaseSegmensRead(kMasterdataWritersUnit, 2, 7, 1, stored.data(), CABLE_TYPE_BYTES, &length);
  // 184 + 160 - 96 = 248 bytes, which leaves the fixed part and two cores of 32 bytes.
  EXPECT_EQ(length, 184 + 32 * 5 - 96) << "cores 3 to 5 are empty";
  memset(&c, 0, sizeof c);
  ASSERT_GE(ReadCableTypeRecord(kMasterdataWritersUnit, 7), 0);
  EXPECT_STREQ(c.tag, "V10.0");
  EXPECT_STREQ(c.texts[0], "NYM-J");
  EXPECT_EQ(+c.value62, 2.5);
  EXPECT_STREQ(c.cores[0][0], "L1");
  EXPECT_STREQ(c.cores[1][1], "N");
  // A core count beyond the record's room is cut to it.
  const int16_t many = 500;
  c.coreCount = many;
  // With the last core filled there is no empty tail to drop, so the length shows only the limit
  // on the count. The empty cores in between are stored as well.
  strcpy(c.cores[125][0], "last");
  EXPECT_GE(WriteCableTypeRecord(kMasterdataWritersUnit, 8), 0);
  DataBaseSegmensRead(kMasterdataWritersUnit, 2, 8, 1, stored.data(), CABLE_TYPE_BYTES, &length);
  EXPECT_EQ(length, CABLE_TYPE_BYTES);
}

TEST_F(MasterDataWritersTest, TheFrameNumberOfASymbolGoesBack) {
  int frame = 0;
  EXPECT_GE(WriteSymbolFrameNumber(kMasterdataWritersUnit, 3, 17), 0);
  ASSERT_EQ(GetSymbolFrameNumber(kMasterdataWritersUnit, 3, &frame), 0);
  EXPECT_EQ(frame, 17);
  // A refused number also returns 0, so the read below is needed to show that 17 is still stored.
  EXPECT_EQ(WriteSymbolFrameNumber(kMasterdataWritersUnit, 3, 0), 0);
  ASSERT_EQ(GetSymbolFrameNumber(kMasterdataWritersUnit, 3, &frame), 0);
  EXPECT_EQ(frame, 17) << "a frame number that is not positive writes nothing";
}

TEST_F(MasterDataWritersTest, TheSymbolListGoesBackWithItsGroupLinks) {
  // Symbols 3 and 9 of level 1 with their group links (segment 3, 10 bytes).
  const char link3[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const char link9[10] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  ASSERT_GE(DataBaseSegmensWrite(kMasterdataWritersUnit, 1, 3, 3, link3, 10), 0);
  ASSERT_GE(DataBaseSegmensWrite(kMasterdataWritersUnit, 1, 9, 3, link9, 10), 0);
  common::MasterDataState& md = common::MasterData();
  // The count has to be set before the allocation, which takes no argument and sizes the list by
  // it.
  md.symbolCount = 2;
  ASSERT_EQ(AllocSymbolList(), 0);
  md.symbolList[0].number = 3;
  strcpy(md.symbolList[0].name, "Motor");
  md.symbolList[1].number = 9;
  strcpy(md.symbolList[1].name, "Relay");
  // The arguments are the kind, here symbols, and whether the group links are written too. The
  // links are collected from segment 3 of every listed symbol.
  EXPECT_GE(WriteSymbolGroupList(kMasterdataWritersUnit, 2, 1), 0);
  FreeSymbolList();
  ASSERT_GE(LoadSymbolList(kMasterdataWritersUnit, 2), 0);
  ASSERT_EQ(md.symbolCount, 2);
  EXPECT_EQ(+md.symbolList[1].number, 9);
  EXPECT_STREQ(md.symbolList[1].name, "Relay");
  memset(md.groupLinks, 0, SYMBOL_GROUP_LINKS_BYTES);
  ASSERT_GE(ReadSymbolGroupLinks(kMasterdataWritersUnit, 2), 0);
  // Each symbol gives the first 8 of its 10 link bytes, in list order and without gaps. If all ten
  // were copied, the second block would not start at byte 8, and byte 16 would not be 0.
  EXPECT_EQ(memcmp(md.groupLinks, link3, 8), 0);
  EXPECT_EQ(memcmp(md.groupLinks + 8, link9, 8), 0);
  EXPECT_EQ(md.groupLinks[16], 0);
  // Frames (kind 1) go to element 2 without links.
  EXPECT_GE(WriteSymbolGroupList(kMasterdataWritersUnit, 1, 0), 0);
  int count = 0;
  DataBaseGetSegmens(kMasterdataWritersUnit, 0, 2, &count, nullptr, 0);
  EXPECT_EQ(count, 1);
  FreeSymbolList();
  // A count without the list's memory writes nothing over the stored list.
  md.symbolCount = 2;
  // The list was freed above, so the count of 2 has no entries behind it. The writer refuses with
  // -1 and leaves the stored list as it is.
  EXPECT_EQ(WriteSymbolGroupList(kMasterdataWritersUnit, 2, 1), -1);
  // The count is put back to 0 so that it agrees with the freed list before the next load.
  md.symbolCount = 0;
  ASSERT_GE(LoadSymbolList(kMasterdataWritersUnit, 2), 0);
  EXPECT_EQ(md.symbolCount, 2);
  FreeSymbolList();
}

TEST_F(MasterDataWritersTest, TheShortCodeOfADeviceNameIsReadBackAndNothingIsWrittenBelowElementOne) {
  strcpy(common::ElementRecords().code, "K1");
  EXPECT_GE(WriteNameShortCode(kMasterdataWritersUnit, 7), 0);
  EXPECT_EQ(WriteNameShortCode(kMasterdataWritersUnit, 0), -1);
  char stored[8] = {0};
  int length = 0;
  DataBaseSegmensRead(kMasterdataWritersUnit, 2, 7, 4, stored, sizeof stored, &length);
  // The code takes a fixed 4 bytes, although "K1" needs only three with its terminator. The reader
  // depends on this length: the 5-byte segment below is not accepted as a code.
  EXPECT_EQ(length, 4);
  // Another code is put into memory, so that "K1" can only come from the store.
  strcpy(common::ElementRecords().code, "zz");
  EXPECT_GE(ReadNameShortCode(kMasterdataWritersUnit, 7), 0);
  EXPECT_STREQ(common::MasterDataCode(), "K1");
  // A code of another length reads as "?".
  DataBaseSegmensWrite(kMasterdataWritersUnit, 2, 8, 4, "ABCDE", 5);
  ReadNameShortCode(kMasterdataWritersUnit, 8);
  EXPECT_STREQ(common::MasterDataCode(), "?");
  // The refused read reports -1, and the code in memory is "?" afterwards as well.
  EXPECT_EQ(ReadNameShortCode(kMasterdataWritersUnit, 0), -1);
  EXPECT_STREQ(common::MasterDataCode(), "?");
}

TEST_F(MasterDataWritersTest, TheNameCodeIndexIsWrittenAndLoadedBackAndItsEntriesSetByElement) {
  // An empty store: the first entry is appended.
  EXPECT_GE(SetNameCodeIndexEntry(kMasterdataWritersUnit, 12, "M1"), 0);
  EXPECT_GE(SetNameCodeIndexEntry(kMasterdataWritersUnit, 30, "KM"), 0);
  // The same element again: its code is replaced, a longer code cut to three characters.
  EXPECT_GE(SetNameCodeIndexEntry(kMasterdataWritersUnit, 12, "QABCD"), 0);
  common::ElementRecordState& r = common::ElementRecords();
  EXPECT_EQ(r.nameCodes, nullptr) << "freed after the write";
  ASSERT_GE(LoadNameCodeIndex(kMasterdataWritersUnit), 0);
  ASSERT_EQ(r.nameCodeCount, 2);
  // Element 12 keeps its first place after the change. Entries are found by element, and a second
  // call for the same element adds none.
  EXPECT_EQ(r.nameCodes[0].element, 12);
  EXPECT_STREQ(r.nameCodes[0].code, "QAB");
  EXPECT_EQ(r.nameCodes[1].element, 30);
  EXPECT_STREQ(r.nameCodes[1].code, "KM");
  int length = 0;
  int16_t count = 0;
  DataBaseSegmensRead(kMasterdataWritersUnit, 0, 1, 2, &count, sizeof count, &length);
  EXPECT_EQ(count, 2);
  char entries[64];
  DataBaseSegmensRead(kMasterdataWritersUnit, 0, 1, 3, entries, sizeof entries, &length);
  // Two entries of 6 bytes: a 16-bit element number and a code of three characters with its
  // terminator. The count has its own segment, number 2, so the two must always be written to
  // match.
  EXPECT_EQ(length, 12);
  // WriteNameCodeIndex writes the loaded index as it is.
  strcpy(r.nameCodes[1].code, "X");
  EXPECT_GE(WriteNameCodeIndex(kMasterdataWritersUnit), 0);
  FreeNameCodeIndex();
  ASSERT_GE(LoadNameCodeIndex(kMasterdataWritersUnit), 0);
  EXPECT_STREQ(r.nameCodes[1].code, "X");
  FreeNameCodeIndex();
}

// A damaged name-code index loads as empty: a count segment of another length than 2 bytes (a
// 3-byte one used to be read as its first two bytes), a count outside 0..2048, or an entry segment
// that holds fewer or more entries than the count says. A sound one keeps its entries.
TEST_F(MasterDataWritersTest, ADamagedNameCodeIndexLoadsAsEmpty) {
  struct Case {
    std::vector<uint8_t> countSegment;
    int storedEntries;
    int expectedCount;
    const char* why;
  };
  // The count is stored low byte first: {3, 0} is 3, {0x01, 0x08} is 0x0801 = 2049, and two 0xff
  // bytes are -1 as a signed number.
  const Case kCases[] = {
      {{3, 0}, 3, 3, "a sound index"},
      {{3, 0, 0}, 3, 0, "a count segment of 3 bytes"},
      {{3, 0, 0, 0}, 3, 0, "a count segment of 4 bytes"},
      {{3}, 3, 0, "a count segment of 1 byte"},
      {{}, 3, 0, "an empty count segment"},
      {{0x01, 0x08}, 3, 0, "count 2049, above the index's room"},
      {{0xff, 0xff}, 3, 0, "a negative count"},
      {{3, 0}, 2, 0, "fewer entries than the count"},
      {{3, 0}, 4, 0, "more entries than the count"},
  };
  common::ElementRecordState& r = common::ElementRecords();
  for (const Case& c : kCases) {
    std::vector<NameCodeEntry> entries(static_cast<size_t>(c.storedEntries));
    for (int i = 0; i < c.storedEntries; ++i) {
      entries[i].element = static_cast<int16_t>(i + 10);
      strcpy(entries[i].code, "K");
    }
    DataBaseSegmensWrite(kMasterdataWritersUnit, 0, 1, 2, c.countSegment.data(), static_cast<int>(c.countSegment.size()));
    DataBaseSegmensWrite(kMasterdataWritersUnit, 0, 1, 3, entries.data(),
                         c.storedEntries * static_cast<int>(sizeof(NameCodeEntry)));
    // Loading a damaged index is no error, and the result is the same as for a sound one. Only the
    // count shows that nothing was accepted.
    EXPECT_GE(LoadNameCodeIndex(kMasterdataWritersUnit), 0) << c.why;
    EXPECT_EQ(r.nameCodeCount, c.expectedCount) << c.why;
    // The array is there even for an empty index, since an entry can be added at once. The ASSERT
    // protects the access below.
    ASSERT_NE(r.nameCodes, nullptr) << c.why;
    // Whatever was loaded, the room of one entry more is there and empty.
    EXPECT_EQ(r.nameCodes[r.nameCodeCount].element, 0) << c.why;
    // The elements were numbered from 10, so the third entry has to carry 12.
    if (c.expectedCount > 0) { EXPECT_EQ(r.nameCodes[2].element, 12) << c.why; }
    // Every load allocates anew, so the array is released before the next case.
    FreeNameCodeIndex();
  }
}

// The index takes as many entries as its reader reads (2048), not only 256: a device name made
// after the 256th still gets its entry.
TEST_F(MasterDataWritersTest, AFullNameCodeIndexTakesNoNewEntryButChangesAnOldOne) {
  std::vector<NameCodeEntry> full(NAME_CODE_INDEX_ENTRIES);
  // The elements run from 1 to 2048. 3000 and 3001 are therefore new to the index, while element
  // 256 is found at place 255.
  for (int i = 0; i < NAME_CODE_INDEX_ENTRIES; ++i) {
    full[i].element = static_cast<int16_t>(i + 1);
    strcpy(full[i].code, "A");
  }
  const int16_t count = 256;
  DataBaseSegmensWrite(kMasterdataWritersUnit, 0, 1, 2, &count, sizeof count);
  DataBaseSegmensWrite(kMasterdataWritersUnit, 0, 1, 3, full.data(), 256 * static_cast<int>(sizeof(NameCodeEntry)));
  EXPECT_GE(SetNameCodeIndexEntry(kMasterdataWritersUnit, 3000, "N"), 0);
  common::ElementRecordState& r = common::ElementRecords();
  ASSERT_GE(LoadNameCodeIndex(kMasterdataWritersUnit), 0);
  EXPECT_EQ(r.nameCodeCount, 257) << "appended past 256";
  FreeNameCodeIndex();
  const int16_t fullCount = NAME_CODE_INDEX_ENTRIES;
  DataBaseSegmensWrite(kMasterdataWritersUnit, 0, 1, 3, full.data(), static_cast<int>(full.size() * sizeof(NameCodeEntry)));
  DataBaseSegmensWrite(kMasterdataWritersUnit, 0, 1, 2, &fullCount, sizeof fullCount);
  // A full index does not make the call fail: it returns a success value, but the entry is not
  // added. The unchanged count below is the only sign.
  EXPECT_GE(SetNameCodeIndexEntry(kMasterdataWritersUnit, 3001, "N"), 0);
  EXPECT_GE(SetNameCodeIndexEntry(kMasterdataWritersUnit, 256, "Z"), 0);
  ASSERT_GE(LoadNameCodeIndex(kMasterdataWritersUnit), 0);
  EXPECT_EQ(r.nameCodeCount, NAME_CODE_INDEX_ENTRIES);
  EXPECT_STREQ(r.nameCodes[255].code, "Z");
  FreeNameCodeIndex();
}

TEST_F(MasterDataWritersTest, TheBoxDesignationListIsReadBackByTheSymbolDesignationReader) {
  ElementIntList& list = common::ElementRecords().intList;
  memset(&list, 0, sizeof list);
  list.count = 3;
  strcpy(list.entries[0], "A");
  strcpy(list.entries[1], "B1");
  strcpy(list.entries[2], "XYZ");
  // The element is given two segments first, because the list is written to segment 2.
  ASSERT_GE(DataBaseSetSegmens(kMasterdataWritersUnit, 0, 2, 2), 0);
  EXPECT_GE(WriteElementIntList(kMasterdataWritersUnit, 0, 2), 0);
  EXPECT_EQ(WriteElementIntList(kMasterdataWritersUnit, 0, 0), 0);
  int length = 0;
  char raw[64];
  DataBaseSegmensRead(kMasterdataWritersUnit, 0, 2, 2, raw, sizeof raw, &length);
  EXPECT_EQ(length, 2 + 4 * 3);
  ElementIntList read;
  // The reader fills all 50 bytes of the uninitialised list, a 2-byte count and 12 entries of 4
  // bytes. The unused fourth entry is therefore empty and not random.
  ASSERT_GE(ReadSymbolDesignation(kMasterdataWritersUnit, 0, 2, &read), 0);
  EXPECT_EQ(read.count, 3);
  EXPECT_STREQ(read.entries[0], "A");
  EXPECT_STREQ(read.entries[1], "B1");
  EXPECT_STREQ(read.entries[2], "XYZ");
  EXPECT_EQ(read.entries[3][0], 0);
  // A count beyond the list's room is cut to its 12 entries.
  list.count = 40;
  EXPECT_GE(WriteElementIntList(kMasterdataWritersUnit, 0, 2), 0);
  DataBaseSegmensRead(kMasterdataWritersUnit, 0, 2, 2, raw, sizeof raw, &length);
  // 2 + 4 * 12 = 50 bytes, the whole list and exactly the size that the designation reader fills.
  EXPECT_EQ(length, 50);
}

}  // namespace
