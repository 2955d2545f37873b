// Typed master-data lists and connection-point lists: current and older layouts, counts that the
// buffers limit, newer tags left alone, the writers, and the device type records beside them.
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"

namespace {

// Fields of the packed records are compared by value (a unary plus), never bound to a reference.

constexpr int kMasterdataListsUnit = 2;
// The text has 14 characters, so the length 15 passed along with it takes in the terminating zero.
// The items of a tagged list start right behind that zero, at byte 15.
const char kNameTag[] = "NameList_V10.0";

// Each test works on its own unit: SetUp opens it, Store puts raw segments in it, and the list
// functions then read or write the same elements. Items builds list contents and NameAt picks a
// name out of a result.
class MasterDataListsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 255, 255, 255, 255, 0};
    // An ASSERT here ends SetUp at once, so the signature is written only to a unit that did open.
    ASSERT_EQ(DataBaseUnitNewOpen(kMasterdataListsUnit, "C:\\Md\\Keszulek.Msf", levels), 0);
    DataBaseNameWrite(kMasterdataListsUnit, 0, 1, common::kDeviceSignature);
  }
  // The unit is closed before the base fixture tears down what it set up in its own SetUp, the
  // reverse of the opening order.
  void TearDown() override {
    DataBaseUnitClose(kMasterdataListsUnit);
    ModuleFixture::TearDown();
  }
  // With the default count of -1 the element's own count is left unwritten; the connection point
  // lists need this, as they carry their count inside the segment. A failed ASSERT leaves only
  // this helper, and the calling test runs on.
  void Store(int level, int element, int segment, const std::vector<uint8_t>& bytes, int16_t count = -1) {
    ASSERT_EQ(DataBaseSegmensWrite(kMasterdataListsUnit, level, element, segment, bytes.data(), static_cast<int>(bytes.size())), 0);
    if (count >= 0) {
      ASSERT_EQ(DataBaseJellemzoWrite(kMasterdataListsUnit, level, element, &count, 1), 0);
    }
  }
  // `count` items of `itemSize` bytes, each its int16 number i + 1 and the name "N<i>" at 2.
  static std::vector<uint8_t> Items(int count, int itemSize, const char* tag = nullptr, int tagLength = 0) {
    // The zero fill ends every name, since the loop copies names without their terminator. An item
    // must therefore hold 2 bytes of number, the name and one zero: "N200" needs 7 bytes. `tag`
    // must supply `tagLength` readable bytes, its terminator included.
    std::vector<uint8_t> bytes(static_cast<size_t>(tagLength + count * itemSize), 0);
    if (tag) memcpy(bytes.data(), tag, static_cast<size_t>(tagLength));
    for (int i = 0; i < count; ++i) {
      uint8_t* item = bytes.data() + tagLength + i * itemSize;
      int16_t number = static_cast<int16_t>(i + 1);
      // Copied bytewise because items may start at odd addresses: behind a 15-byte tag, item 0
      // already lies at offset 15.
      memcpy(item, &number, 2);
      std::string name = "N" + std::to_string(i + 1);
      memcpy(item + 2, name.c_str(), name.size());
    }
    return bytes;
  }
  // Stops at the first zero from offset 2 of the item, so the buffer must hold a terminated name
  // there.
  static std::string NameAt(const std::vector<uint8_t>& buffer, int tagLength, int itemSize, int i) {
    return reinterpret_cast<const char*>(buffer.data() + tagLength + i * itemSize + 2);
  }
};

// The stored list has no tag and 12 items of 18 bytes, 216 bytes in all. The reader has to
// recognise it by that length, put the tag in front and spread the items to 39 bytes, so item 11
// moves from offset 198 to 15 + 11 * 39 = 444.
TEST_F(MasterDataListsTest, OlderNameListIsConvertedBehindTheTag) {
  Store(1, 3, 1, Items(12, 18), 12);
  // Filled with 0xee so that the zero expected at offset 15 + 12 * 39 = 483, just behind the last
  // item, must come from the reader.
  std::vector<uint8_t> buffer(5046, 0xee);
  int count = -1;
  EXPECT_EQ(DataNameListBE_Version(kMasterdataListsUnit, 1, 5046, 39, 128, buffer.data(), 3, &count, kNameTag, 15), 0);
  ASSERT_EQ(count, 12);
  EXPECT_EQ(memcmp(buffer.data(), kNameTag, 15), 0);
  EXPECT_EQ(NameAt(buffer, 15, 39, 0), "N1");
  EXPECT_EQ(NameAt(buffer, 15, 39, 11), "N12");
  int16_t number = 0;
  memcpy(&number, buffer.data() + 15 + 11 * 39, 2);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(buffer[15 + 12 * 39], 0) << "the rest of the buffer is zero";
}

// Runs one conversion and one round trip for each kind of tagged list. The kinds differ in tag,
// item sizes and largest count, and in how the older item is carried over.
TEST_F(MasterDataListsTest, TaggedKindsTable) {
  struct Case {
    const char* tag;
    int tagLength, itemSize, olderSize, bufferSize, largest;
    bool nameCopied;  // the name is copied as a text, else the older item byte for byte
  };
  // Each buffer size is the tag plus one item more than the largest count. For the first row that
  // is 15 + 129 * 43 = 5562, for the last 19 + 74 * 23 = 1721. The limit that applies to a full
  // list is therefore `largest`, not the buffer.
  const Case cases[] = {
      {"TypeList_V10.0", 15, 43, 23, 5562, 128, true},     {"NominalList_V10.0", 18, 69, 41, 8919, 128, false},
      {"Material_V10.0", 15, 47, 23, 3070, 64, false},     {"CableType_V10.0", 16, 31, 15, 4015, 128, false},
      {"CableConstruct_V10.0", 21, 31, 15, 4020, 128, false}, {"Terminal_KOD_V9.10", 19, 23, 13, 1721, 73, true},
  };
  int element = 10;
  for (const Case& c : cases) {
    ++element;
    std::vector<uint8_t> older = Items(3, c.olderSize);
    // Lies far behind the end of the name "N1", so it survives a bytewise copy of the item but not
    // a copy that stops at the end of the text.
    older[c.olderSize - 1] = 0x5a;  // the last byte of the first older item
    Store(2, element, 1, older, 3);
    std::vector<uint8_t> buffer(static_cast<size_t>(c.bufferSize), 0);
    int count = 0;
    DataNameListBE_Version(kMasterdataListsUnit, 2, c.bufferSize, c.itemSize, c.largest, buffer.data(), element, &count, c.tag,
                           c.tagLength);
    ASSERT_EQ(count, 3) << c.tag;
    EXPECT_EQ(memcmp(buffer.data(), c.tag, static_cast<size_t>(c.tagLength)), 0) << c.tag;
    EXPECT_EQ(NameAt(buffer, c.tagLength, c.itemSize, 2), "N3") << c.tag;
    // Looks at the same place inside the converted first item. For the first row this is 15 + 22 =
    // 37, still inside the item's bytes 15 to 57; a text copy leaves 0 there, a bytewise copy
    // 0x5a.
    EXPECT_EQ(buffer[static_cast<size_t>(c.tagLength + c.olderSize - 1)], c.nameCopied ? 0 : 0x5a) << c.tag;

    // The current layout written by the writer reads back as it is.
    ASSERT_EQ(DataNameListKI_Version(kMasterdataListsUnit, 2, c.itemSize, buffer.data(), element + 100, 3, c.tag, c.tagLength), 0);
    // The copy was written to element + 100, which no other row uses, so the older list stays
    // untouched. Comparing whole buffers also covers the zero bytes behind the third item.
    std::vector<uint8_t> again(static_cast<size_t>(c.bufferSize), 0);
    DataNameListBE_Version(kMasterdataListsUnit, 2, c.bufferSize, c.itemSize, c.largest, again.data(), element + 100, &count, c.tag,
                           c.tagLength);
    EXPECT_EQ(count, 3) << c.tag;
    EXPECT_EQ(again, buffer) << c.tag;
  }
}

// The count a reader returns is held down by three things: the count stored with the element, the
// largest count passed in, and what the buffer can hold. The stored length must also match the
// stored count in a known layout, or the list comes back empty.
TEST_F(MasterDataListsTest, StoredCountsAreLimitedAndCheckedAgainstTheLength) {
  // 200 current items and a largest count of 128: the first 128 come back.
  Store(1, 4, 1, Items(200, 39, kNameTag, 15), 200);
  // Room for 129 items behind the tag, so the cut to 128 comes from the largest count.
  std::vector<uint8_t> buffer(5046, 0);
  int count = 0;
  DataNameListBE_Version(kMasterdataListsUnit, 1, 5046, 39, 128, buffer.data(), 4, &count, kNameTag, 15);
  EXPECT_EQ(count, 128);
  EXPECT_EQ(NameAt(buffer, 15, 39, 127), "N128");
  // 200 older items, cut to 128: the stored count fits the stored length, so the list converts.
  Store(1, 5, 1, Items(200, 18), 200);
  // The length check has to use the stored count before it is cut: 200 * 18 = 3600 bytes match,
  // while 128 * 18 = 2304 would not, and the list would be turned away.
  DataNameListBE_Version(kMasterdataListsUnit, 1, 5046, 39, 128, buffer.data(), 5, &count, kNameTag, 15);
  EXPECT_EQ(count, 128);
  EXPECT_EQ(NameAt(buffer, 15, 39, 127), "N128");
  // A list whose length fits no layout is empty; so is one of the wrong tag.
  Store(1, 6, 1, Items(5, 17), 5);
  // Five items of 17 bytes make 85 bytes, neither the 90 of the older layout nor the 210 of the
  // tagged one.
  DataNameListBE_Version(kMasterdataListsUnit, 1, 5046, 39, 128, buffer.data(), 6, &count, kNameTag, 15);
  EXPECT_EQ(count, 0);
  // The length is right for two current items, 15 + 2 * 39 = 93, so nothing but the tag can turn
  // this list away.
  Store(1, 7, 1, Items(2, 39, "TypeList_V10.0", 15), 2);
  DataNameListBE_Version(kMasterdataListsUnit, 1, 5046, 39, 128, buffer.data(), 7, &count, kNameTag, 15);
  EXPECT_EQ(count, 0);
  // A buffer smaller than the largest count: the count follows the buffer.
  std::vector<uint8_t> small(15 + 10 * 39, 0);
  // Element 4 still holds 200 items, but (405 - 15) / 39 leaves room for 10.
  DataNameListBE_Version(kMasterdataListsUnit, 1, static_cast<int>(small.size()), 39, 128, small.data(), 4, &count, kNameTag, 15);
  EXPECT_EQ(count, 10);
  // A foreign tag, a wrong length or a cut count is not reported as data from a newer version.
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 0);

  // Untagged lists.
  Store(1, 8, 1, Items(6, 20), 6);
  // Element 8 holds 6 * 20 = 120 bytes. The vector is larger than the 100 bytes given as its size
  // in the next call, so the limit under test is the size passed in.
  std::vector<uint8_t> plain(200, 0xee);
  EXPECT_EQ(DataNameListBE(kMasterdataListsUnit, 1, 100, 20, 128, plain.data(), 8, &count), 0);
  EXPECT_EQ(count, 5) << "five items fit the buffer";
  EXPECT_EQ(NameAt(plain, 0, 20, 4), "N5");
  // Now 200 bytes hold 10 items and 7 are allowed, so neither limit applies and the stored 6 come
  // back.
  EXPECT_EQ(DataNameListBE(kMasterdataListsUnit, 1, 200, 20, 7, plain.data(), 8, &count), 0);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(DataNameListBE(kMasterdataListsUnit, 1, 200, 30, 7, plain.data(), 8, &count), 0);
  EXPECT_EQ(count, 0) << "the stored length is not 6 items of 30 bytes";
  EXPECT_EQ(DataNameListBE(0, 1, 100, 20, 7, plain.data(), 8, &count), -1);
  EXPECT_EQ(plain[0], 0) << "the buffer is cleared also when the call is refused";
  EXPECT_EQ(DataNameListBE_Version(kMasterdataListsUnit, 1, 100, 20, 7, nullptr, 8, &count, kNameTag, 15), -1);
}

// The tag differs from the expected one in its last digit only. Reading such a list yields no
// items, reports the newer version and switches off writing for the unit, so it must be stored
// before the read.
TEST_F(MasterDataListsTest, ANewerListIsLeftAloneAndTheStoreReadOnly) {
  Store(1, 9, 1, Items(2, 39, "NameList_V10.1", 15), 2);
  std::vector<uint8_t> buffer(5046, 0);
  int count = 5;
  DataNameListBE_Version(kMasterdataListsUnit, 1, 5046, 39, 128, buffer.data(), 9, &count, kNameTag, 15);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(IsDataBaseWrite(kMasterdataListsUnit), 0);
  // The write aims at the element that holds the newer list; were it accepted, that list would be
  // replaced by an empty one.
  EXPECT_LT(DataNameListKI_Version(kMasterdataListsUnit, 1, 39, buffer.data(), 9, 0, kNameTag, 15), 0);
}

TEST_F(MasterDataListsTest, WritersStoreCountAndItems) {
  // The buffer does not begin with a valid tag, and the writer must accept that: the tag to store
  // comes from its own argument.
  std::vector<uint8_t> buffer = Items(3, 39, "garbage", 8);
  buffer.resize(5046);
  ASSERT_EQ(DataNameListKI_Version(kMasterdataListsUnit, 1, 39, buffer.data(), 12, 0, kNameTag, 15), 0);
  int16_t count = -1;
  DataBaseJellemzoRead(kMasterdataListsUnit, 1, 12, &count, 1);
  EXPECT_EQ(count, 0);
  int sizes[1] = {0}, segments = 0;
  // With a count of 0 the segment is 15 + 0 * 39 = 15 bytes long.
  DataBaseGetSegmens(kMasterdataListsUnit, 1, 12, &segments, sizes, 1);
  EXPECT_EQ(sizes[0], 15) << "only the tag";
  std::vector<uint8_t> plain = Items(4, 10);
  // The untagged writer stores the items alone, 4 * 10 = 40 bytes.
  ASSERT_EQ(DataNameListKI(kMasterdataListsUnit, 1, 10, plain.data(), 13, 4), 0);
  DataBaseGetSegmens(kMasterdataListsUnit, 1, 13, &segments, sizes, 1);
  EXPECT_EQ(sizes[0], 40);
  EXPECT_EQ(DataNameListKI(kMasterdataListsUnit, 1, 10, plain.data(), 0, 4), -1);
  // Element 14 is used nowhere else in this test, so the check after it can tell a refused call
  // from one that wrote something before failing.
  EXPECT_EQ(DataNameListKI(kMasterdataListsUnit, 1, 10, plain.data(), 14, -1), -1);
  EXPECT_EQ(DataBaseCheck(kMasterdataListsUnit, 1, 14), -TABULON_ERROR_NO_ELEMENT) << "nothing written";
}

// A box connection point list of `count` items in an older layout.
std::vector<uint8_t> OlderBoxList(const char* tag, int header, int itemSize, int storedLength, int count, int nameWidth,
                                  int textOffset) {
  // `storedLength` covers the full table, not just the filled items: 8 + 510 * 33 = 16838 for one
  // layout, 2 + 510 * 26 = 13262 for the untagged one. The header is the 2-byte count, followed by
  // a 6-byte tag where there is one.
  std::vector<uint8_t> bytes(static_cast<size_t>(storedLength), 0);
  int16_t n = static_cast<int16_t>(count);
  memcpy(bytes.data(), &n, 2);
  if (tag) memcpy(bytes.data() + 2, tag, 6);
  for (int i = 0; i < count; ++i) {
    uint8_t* item = bytes.data() + header + i * itemSize;
    // Longer than any name field used here, so the field is filled to its full width: 8 bytes give
    // "PT0XXXXX", 4 give "PT0X". The zero byte between name and text ends it.
    std::string name = std::string("PT") + std::to_string(i) + "XXXXXXXXX";
    memcpy(item, name.c_str(), static_cast<size_t>(nameWidth));
    std::string text = "Text " + std::to_string(i);
    memcpy(item + textOffset, text.c_str(), text.size());
  }
  return bytes;
}

TEST_F(MasterDataListsTest, BoxConnectionPointsOfEveryLayout) {
  Store(3, 1, 3, OlderBoxList("V8.00", 8, 33, 16838, 3, 8, 9));
  Store(3, 2, 3, OlderBoxList(nullptr, 2, 26, 13262, 2, 4, 5));
  std::vector<uint8_t> v9 = OlderBoxList("V9.00", 8, 71, 36218, 1, 8, 9);
  int32_t value = 77;
  // Sits at offset 65 of the 71-byte item and must come out as `value117` of the converted one.
  memcpy(v9.data() + 8 + 65, &value, 4);
  Store(3, 3, 3, v9);
  struct Case {
    int type, count;
    const char* firstName;
  };
  const Case cases[] = {{1, 3, "PT0XXXXX"}, {2, 2, "PT0X"}, {3, 1, "PT0XXXXX"}};
  // One shared list that each read fills anew. The reference stays good across the loop, but its
  // contents belong to the latest read, and the check of `value117` behind the loop relies on type
  // 3 coming last.
  const BoxConnectPointList& list = common::BoxConnectPoints();
  for (const Case& c : cases) {
    ReadDeviceBoxConnectPoints(kMasterdataListsUnit, c.type);
    ASSERT_EQ(+list.count, c.count) << c.type;
    EXPECT_STREQ(list.tag, "V10.0");
    EXPECT_STREQ(list.items[0].name, c.firstName);
    EXPECT_STREQ(list.items[c.count - 1].text, ("Text " + std::to_string(c.count - 1)).c_str());
  }
  EXPECT_EQ(+list.items[0].value117, 77);

  // A current list that claims 600 items: 510 are read.
  std::vector<uint8_t> current(8 + 510 * 123, 0);
  // The claimed count exceeds the table. Item 509, the last one, starts at 8 + 509 * 123 = 62615.
  int16_t six = 600;
  memcpy(current.data(), &six, 2);
  memcpy(current.data() + 2, "V10.0", 6);
  memcpy(current.data() + 8 + 509 * 123, "LAST", 4);
  Store(3, 4, 3, current);
  ReadDeviceBoxConnectPoints(kMasterdataListsUnit, 4);
  EXPECT_EQ(+list.count, 510);
  EXPECT_STREQ(list.items[509].name, "LAST");
  // A count beyond the items stored reads only the items there.
  current.resize(8 + 2 * 123);
  // The header still claims 600 items, but 8 + 2 * 123 = 254 bytes hold two.
  Store(3, 5, 3, current);
  ReadDeviceBoxConnectPoints(kMasterdataListsUnit, 5);
  EXPECT_EQ(+list.count, 2);
  ReadDeviceBoxConnectPoints(kMasterdataListsUnit, 6);
  EXPECT_EQ(+list.count, 0) << "no segment";
  ReadDeviceBoxConnectPoints(kMasterdataListsUnit, 0);
  EXPECT_EQ(+list.count, 0);
}

// A device connection point list of two items in an older layout: name, point names, count, text.
std::vector<uint8_t> OlderDeviceList(const char* tag, int header, int itemSize, int storedLength, int stride,
                                     int pointWidth, int countOffset, int textOffset) {
  // Tables have 248 items: 4 + 248 * 96 = 23812 untagged, 10 + 248 * 160 = 39690 with a tag. The
  // point names start at offset 36 of an item and the point count follows them, so `countOffset`
  // is 36 plus the number of names times `stride`: 36 + 8 * 7 = 92, 36 + 16 * 11 = 212.
  std::vector<uint8_t> bytes(static_cast<size_t>(storedLength), 0);
  int16_t n = 2, second = 42;
  memcpy(bytes.data(), &n, 2);
  memcpy(bytes.data() + 2, &second, 2);
  if (tag) memcpy(bytes.data() + 4, tag, 6);
  for (int i = 0; i < 2; ++i) {
    uint8_t* item = bytes.data() + header + i * itemSize;
    memcpy(item, "Coil", 4);
    memcpy(item + 36, "A1AAAAAAA", static_cast<size_t>(pointWidth));
    memcpy(item + 36 + stride, "A2AAAAAAA", static_cast<size_t>(pointWidth));
    // `extra` is the number directly behind the point count; the test expects it back as
    // `symbol_number`.
    int16_t points = 2, extra = 9;
    memcpy(item + countOffset, &points, 2);
    memcpy(item + countOffset + 2, &extra, 2);
    if (textOffset >= 0) memcpy(item + textOffset, "Note", 4);
  }
  return bytes;
}

// The same bytes go into segments 4 and 5, so any difference in the results comes from the two
// readers. For the untagged layout the single-line reader leaves the point names empty, and for
// V8.00 it leaves out the text that the symbol reader keeps.
TEST_F(MasterDataListsTest, DeviceConnectionPointsDifferBySegment) {
  struct Case {
    const char* tag;
    int header, itemSize, storedLength, stride, pointWidth, countOffset, textOffset;
    const char* symbolPoint;       // point name in segment 4
    const char* singleLinePoint;   // point name in segment 5
    const char* symbolText;
  };
  const Case cases[] = {
      {nullptr, 4, 96, 23812, 7, 4, 92, -1, "A1AA", "", ""},
      {"V8.00", 10, 160, 39690, 11, 8, 124, 128, "A1AAAAAA", "A1AAAAAA", "Note"},
      {"V8.50", 10, 248, 61514, 11, 8, 212, -1, "A1AAAAAA", "A1AAAAAA", ""},
  };
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes =
        OlderDeviceList(c.tag, c.header, c.itemSize, c.storedLength, c.stride, c.pointWidth, c.countOffset, c.textOffset);
    Store(3, 7, 4, bytes);
    Store(3, 7, 5, bytes);
    const char* layout = c.tag ? c.tag : "untagged";
    ReadDeviceSymbolConnectPoints(kMasterdataListsUnit, 7);
    ASSERT_EQ(+list.count, 2) << layout;
    EXPECT_EQ(+list.second, 42) << layout;
    EXPECT_STREQ(list.tag, "V9.00");
    // Checked on the second item, which is found only if the older item size is right.
    EXPECT_STREQ(list.items[1].name, "Coil");
    EXPECT_STREQ(list.items[1].points[0].name, c.symbolPoint) << layout;
    EXPECT_EQ(+list.items[1].pointCount, 2);
    EXPECT_EQ(+list.items[1].symbol_number, 9);
    EXPECT_STREQ(list.items[1].text, c.symbolText) << layout;
    // Refills the same shared list, so the results of the symbol reader have to be checked before
    // this call.
    ReadDeviceSingleLineConnectPoints(kMasterdataListsUnit, 7);
    ASSERT_EQ(+list.count, 2) << layout;
    EXPECT_STREQ(list.items[1].points[0].name, c.singleLinePoint) << layout;
    EXPECT_STREQ(list.items[1].text, "") << layout;
    EXPECT_EQ(+list.items[1].pointCount, 2);
  }
  // The current layout is read as it is, its point counts limited to the 16 entries.
  std::vector<uint8_t> current(10 + 346, 0);
  // The segment is 10 + 346 bytes, the header and a single item, and the point count sits at
  // offset 212 of that item. 99 must come back as 16, or a caller looping over `points` would run
  // past its end.
  int16_t one = 1, many = 99;
  memcpy(current.data(), &one, 2);
  memcpy(current.data() + 4, "V9.00", 6);
  memcpy(current.data() + 10, "Relay", 5);
  memcpy(current.data() + 10 + 212, &many, 2);
  Store(3, 8, 4, current);
  ReadDeviceSymbolConnectPoints(kMasterdataListsUnit, 8);
  ASSERT_EQ(+list.count, 1);
  EXPECT_STREQ(list.items[0].name, "Relay");
  EXPECT_EQ(+list.items[0].pointCount, 16);
  EXPECT_STREQ(list.items[1].name, "") << "nothing of the previous list is left";
}

TEST_F(MasterDataListsTest, DeviceTypeOptionsAndTerminalProperty) {
  uint8_t options[39];
  // A fill other than zero makes a record that was really read differ from one that was cleared.
  memset(options, 3, sizeof options);
  memcpy(options, "V10.0", 6);
  Store(3, 1, 12, std::vector<uint8_t>(options, options + 39));
  uint8_t read[39];
  EXPECT_EQ(ReadDeviceTypeOptions(kMasterdataListsUnit, 3, 1, 12, read), 0);
  EXPECT_EQ(memcmp(read, options, 39), 0);
  memcpy(options, "V9.00", 6);
  Store(3, 2, 12, std::vector<uint8_t>(options, options + 39));
  // `read` still holds the 3s of the previous record, so a zero at index 10 shows that the reader
  // clears the output on a foreign tag. It returns 0 all the same, as it does for element 0 below.
  ReadDeviceTypeOptions(kMasterdataListsUnit, 3, 2, 12, read);
  EXPECT_EQ(read[10], 0) << "another tag reads as zeros";
  EXPECT_EQ(ReadDeviceTypeOptions(kMasterdataListsUnit, 3, 0, 12, read), 0);

  Store(3, 1, 8, {1, 0});
  // Starts with the same two bytes as the valid segment, so the length of 4 alone makes the
  // property read as 0.
  Store(3, 2, 8, {1, 0, 0, 0});
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataListsUnit, 1), 1);
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataListsUnit, 2), 0) << "not 2 bytes long";
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataListsUnit, 3), 0) << "no segment";
  EXPECT_EQ(GetDeviceTerminalProperty(kMasterdataListsUnit, 0), 0);
}

}  // namespace
