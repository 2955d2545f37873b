// Drawing-record groups: the group built from the paste store (one group, never nested, its length
// word), the head's texts and items with their limits, placing a group and finding it on the
// sheet again, free attribute records and the remembered layer.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/module_fixture.h>

#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"

namespace {

using namespace recordgroups;

// Checks groups from build to deletion by comparing record types, length words and head contents
// after each step. The fixture empties both stores and resets the head before each test, and its
// helpers turn a store or the item list into values that can be compared. The head buffer is
// shared by building and reading, so tests reset it before a search to prove that the data came
// from the sheet. Walks follow the selected store, so the order of the DrawingDataAdress calls
// matters.
class RecordGroups : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    DrawingDataAdress(0);
    grafik_layers_clear();
    DrawingDataAdress(1);
    grafik_layers_clear();
    // Needed because the stores do not hold the head buffer: items put there would otherwise count
    // in the next build. The sheet store is the one left selected.
    ResetGroupHead();
  }
  void TearDown() override {
    DrawingDataAdress(1);
    ModuleFixture::TearDown();
  }

  static void PasteLine(DrawPoint a, DrawPoint b, int layer = 3) {
    DrawingDataAdress(0);
    const LineStyleData style{0, 2, 4};
    const DrawPoint points[2] = {a, b};
    // The write layer stays at this value afterwards, and the paste store stays selected. Tests
    // that need another layer or the sheet must set it after the last PasteLine.
    SetWriteLayer(layer);
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
  }

  // The record types of the current store (deleted ones skipped), in order.
  static std::vector<int> Types() {
    std::vector<int> types;
    rewind_record();
    for (int t; (t = next_record(DC_WALK_GENERAL, 1)) != 0;) types.push_back(t);
    return types;
  }

  static std::vector<uint8_t> HeadCopy() {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(GroupHead());
    // Covers the fixed part and the used item bytes only, so bytes behind the last item do not
    // take part in a comparison.
    return std::vector<uint8_t>(bytes, bytes + DC_GROUP_HEAD_BYTES + GroupHead()->itemBytes);
  }

  static std::string ItemNames() {
    std::string names;
    for (int i = 0; i < GetGroupItemCount(); ++i) {
      // GetGroupItemName copies the whole field of 50 bytes, so the buffer cannot be smaller.
      // PutGroupItem keeps the field's last byte zero, which ends the string.
      char name[kGroupNameBytes] = {0};
      EXPECT_EQ(GetGroupItemName(i, name), 0);
      names += std::string(name) + ";";
    }
    return names;
  }
};

TEST_F(RecordGroups, AnEmptyPasteStoreGivesHeadAndTailWithTheHeadSizeAndThirty) {
  EXPECT_EQ(GroupHead()->length, DC_GROUP_HEAD_BYTES + 4) << "a reset head";
  BuildGroupFromPaste(0);
  DrawingDataAdress(0);
  EXPECT_EQ(Types(), (std::vector<int>{DC_REC_GROUP_HEAD, DC_REC_GROUP_TAIL}));
  // With no members both sums are 0, leaving head plus 30. The 4 of the reset head is gone because
  // the build computes the word afresh.
  EXPECT_EQ(GroupHead()->length, DC_GROUP_HEAD_BYTES + kGroupOverhead);
}

TEST_F(RecordGroups, TheMembersFollowTheHeadAndTheLengthWordCountsThem) {
  PasteLine({0, 0}, {10, 0});
  PasteLine({0, 5}, {10, 5}, 7);
  // Four data bytes and the 52 fixed ones make the 56 in the expected length.
  PutGroupItem("Data", "abcd", 4);
  BuildGroupFromPaste(0);
  DrawingDataAdress(0);
  EXPECT_EQ(Types(), (std::vector<int>{DC_REC_GROUP_HEAD, DC_REC_LINE, DC_REC_LINE, DC_REC_GROUP_TAIL}));
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  const int line = get_record_bytes(DC_REC_LINE);
  EXPECT_EQ(GroupHead()->length, 2 * line + 2 * kRecordOverhead + DC_GROUP_HEAD_BYTES + 56 + kGroupOverhead);
  // Steps from the first line to the second, the one pasted on layer 7.
  next_record(DC_WALK_ALL, 1);
  EXPECT_EQ(get_record_layer(), 7) << "a member keeps its layer";
}

TEST_F(RecordGroups, APasteStoreHoldingAGroupYieldsOneGroupNeverANestedOne) {
  PasteLine({0, 0}, {10, 0});
  BuildGroupFromPaste(0);
  PasteLine({0, 5}, {10, 5});
  // The second build needs a fresh head, since the buffer still holds the first one. The first
  // group's brackets are still in the store and have to be dropped by the build.
  ResetGroupHead();
  BuildGroupFromPaste(0);
  DrawingDataAdress(0);
  EXPECT_EQ(Types(), (std::vector<int>{DC_REC_GROUP_HEAD, DC_REC_LINE, DC_REC_LINE, DC_REC_GROUP_TAIL}));

  // Selects the paste store itself, so Types below reads the same store as before.
  RemoveGroupBrackets();
  EXPECT_EQ(Types(), (std::vector<int>{DC_REC_LINE, DC_REC_LINE})) << "only the members stay";
}

TEST_F(RecordGroups, AGraphicTypeIsTheHeadsAloneAndTheWriteTypeIsZeroAfterwards) {
  PasteLine({0, 0}, {10, 0});
  SetWriteGrafikType(0);
  BuildGroupFromPaste(640000);
  DrawingDataAdress(0);
  rewind_record();
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_GROUP_HEAD);
  EXPECT_EQ(GetGrafikType(), 640000);
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_LINE);
  // The member was drawn with type 0 and must keep it, although the head in front of it was
  // written with 640000.
  EXPECT_EQ(GetGrafikType(), 0);
  EXPECT_EQ(host->drawing_settings->writeGraphicType, 0);
}

TEST_F(RecordGroups, TheExtentBuildMeasuresThePasteStore) {
  PasteLine({-300, 10}, {40, 250});
  ResetGroupHead();
  // The line reaches past the starting box of -200 to 200 at its left and upper ends only, so each
  // axis shows one bound from the line and one from the starting box.
  BuildGroupFromPasteExtent();
  double box[4] = {0}, corners[8] = {0};
  GetGroupGeometry(box, nullptr);
  GetGroupCorners(corners);
  EXPECT_DOUBLE_EQ(box[0], -300);
  EXPECT_DOUBLE_EQ(box[1], -200) << "the starting box joins in";
  EXPECT_DOUBLE_EQ(box[2], 200);
  EXPECT_DOUBLE_EQ(box[3], 250);
  EXPECT_DOUBLE_EQ(corners[2], 200);
  EXPECT_DOUBLE_EQ(corners[3], -200) << "second corner: (x2, y1)";
  DrawingDataAdress(0);
  rewind_record();
  next_record(DC_WALK_ALL, 1);
  // The first step reaches the head, the second the line whose size is needed below.
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_LINE);
  // The head has no items, so the item bytes add nothing and one member adds its size and 13.
  EXPECT_EQ(GroupHead()->length, kExtentGroupOverhead + get_record_bytes(DC_REC_LINE) + kRecordOverhead);
}

TEST_F(RecordGroups, TextsAreCutAndClearedFirst) {
  SetGroupTexts("NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", "123456789012", "abc");
  char name[kGroupNameBytes], text2[kGroupTextBytes], text3[kGroupTextBytes];
  GetGroupTexts(name, text2, text3);
  EXPECT_EQ(std::string(name), std::string(49, 'N'));
  EXPECT_EQ(std::string(text2), "12345678");
  EXPECT_EQ(std::string(text3), "abc");
  // A short name over one of 49 characters shows whether the field is cleared before the copy; the
  // null texts must empty their fields as well.
  SetGroupTexts("Short", nullptr, nullptr);
  GetGroupTexts(name, text2, text3);
  EXPECT_EQ(std::string(name), "Short");
  EXPECT_EQ(memcmp(name, "Short\0\0\0\0\0\0", 11), 0) << "the old name's tail is gone";
  EXPECT_EQ(text2[0], 0);
  EXPECT_EQ(text3[0], 0);
}

TEST_F(RecordGroups, AnItemPutAgainKeepsTheCountAndMovesLast) {
  ASSERT_EQ(PutGroupItem("A", "1111", 4), 4);
  ASSERT_EQ(PutGroupItem("B", "22", 2), 2);
  ASSERT_EQ(PutGroupItem("C", "3", 1), 1);
  const int length = GroupHead()->length;
  // The items take 56, 54 and 53 bytes. Replacing A takes 56 away and adds 58, so the length grows
  // by 2 and the item bytes come to 165.
  ASSERT_EQ(PutGroupItem("A", "xxxxxx", 6), 6);
  EXPECT_EQ(GetGroupItemCount(), 3);
  EXPECT_EQ(ItemNames(), "B;C;A;");
  EXPECT_EQ(GroupHead()->itemBytes, 3 * kItemFixedBytes + 2 + 1 + 6);
  EXPECT_EQ(GroupHead()->length, length + 2);
  char data[8] = {0};
  EXPECT_EQ(ReadGroupItem("A", data, sizeof data), 6);
  EXPECT_EQ(std::string(data), "xxxxxx");
  EXPECT_EQ(ReadGroupItem("B", data, sizeof data), 2);
  EXPECT_EQ(std::string(data, 2), "22") << "the items behind the replaced one moved forward whole";
  // C stood at index 2 and moves to 1, because A left the front and was added at the end.
  EXPECT_EQ(FindGroupItemIndex("C"), 1);
}

TEST_F(RecordGroups, AnItemTooLargeIsRefusedWithTheHeadLeftByteForByte) {
  // Larger than any size asked for below, so even a refused call is given a buffer that really has
  // that many bytes.
  std::vector<char> big(40000, 'x');
  // Takes 3 + 52 = 55 bytes, the 55 in the sizes below. The first case then comes to 32768, one
  // above the limit.
  ASSERT_EQ(PutGroupItem("Small", "abc", 3), 3);
  const std::vector<uint8_t> before = HeadCopy();
  struct Case {
    int size;
    int expected;
    const char* why;
  };
  const Case kCases[] = {
      {32767 - 248 - 55 + 1, kTooLargeForRecord, "one byte above 32767 with the head"},
      {HostMaxElementBytes() - 248 - 55 + 1, kTooLargeForHost, "above the host's largest element, within 32767"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PutGroupItem("Big", big.data(), c.size), c.expected) << c.why;
    EXPECT_EQ(HeadCopy(), before) << c.why;
  }
  // One byte less than the refused case, so the sum equals the host's limit exactly and passes.
  EXPECT_EQ(PutGroupItem("Big", big.data(), HostMaxElementBytes() - 248 - 55), HostMaxElementBytes() - 248 - 55)
      << "the largest that fits";
}

TEST_F(RecordGroups, ReadingAnItemCopiesAtMostTheBuffer) {
  char data[40];
  for (int i = 0; i < 40; ++i) data[i] = static_cast<char>('a' + i % 26);
  PutGroupItem("Forty", data, 40);
  struct Case {
    int n;
    int expected;
    const char* why;
  };
  const Case kCases[] = {
      {10, 10, "a smaller buffer gets its size"},
      {100, 40, "a larger one the item"},
      {0, 0, "nothing asked"},
      {-3, -3, "a negative size copies nothing"},
  };
  for (const Case& c : kCases) {
    char out[100];
    // The data holds only lower-case letters, so a '#' right behind the count proves that the copy
    // stopped there.
    memset(out, '#', sizeof out);
    EXPECT_EQ(ReadGroupItem("Forty", out, c.n), c.expected) << c.why;
    // A refused size such as -3 is returned as it is, so it is raised to 0 before it serves as a
    // length for memcmp.
    const int copied = c.expected > 0 ? c.expected : 0;
    EXPECT_EQ(memcmp(out, data, copied), 0) << c.why;
    EXPECT_EQ(out[copied], '#') << c.why << ": nothing past the count";
  }
  char out[10];
  EXPECT_EQ(ReadGroupItem("forty", out, 10), kNoSuchItem) << "names compare exactly";
  // With a single item, index 1 is the first one out of range.
  EXPECT_EQ(ReadGroupItemAt(1, out, 10), kBadItemIndex);
  EXPECT_EQ(ReadGroupItemAt(-1, out, 10), kBadItemIndex);
  EXPECT_EQ(ReadGroupItemAt(0, out, 10), 10);
  EXPECT_EQ(GetGroupItemSize("Forty"), 40);
  EXPECT_EQ(GetGroupItemSizeAt(0), 40);
  uint8_t* at = nullptr;
  EXPECT_EQ(LocateGroupItem("Forty", &at), 40);
  EXPECT_EQ(memcmp(at, data, 40), 0);
}

TEST_F(RecordGroups, DeletingAnItemClosesTheGap) {
  PutGroupItem("A", "1", 1);
  PutGroupItem("B", "22", 2);
  PutGroupItem("C", "333", 3);
  const int length = GroupHead()->length;
  // The items take 53, 54 and 55 bytes. Deleting the middle one returns the new count of 2 and
  // lowers the length by 54.
  EXPECT_EQ(DeleteGroupItem("B"), 2);
  EXPECT_EQ(ItemNames(), "A;C;");
  EXPECT_EQ(GroupHead()->length, length - 54);
  EXPECT_EQ(DeleteGroupItem("B"), kNoSuchItem);
  EXPECT_EQ(DeleteGroupItemAt(2), kBadItemIndex);
  EXPECT_EQ(DeleteGroupItemAt(0), 1);
  char data[4] = {0};
  EXPECT_EQ(ReadGroupItem("C", data, 4), 3);
  // C was moved forward twice, by 54 and then by 53 bytes, and must still read whole.
  EXPECT_EQ(std::string(data), "333");
}

TEST_F(RecordGroups, APlacedGroupIsFoundByItsExactNameWithItsItems) {
  PasteLine({0, 0}, {10, 0});
  SetGroupTexts("MainAparatTable", "3", nullptr);
  PutGroupItem("State", "table-state", 11);
  const double box[4] = {0, 0, 10, 0};
  const double place[3] = {100, 50, 0};
  SetGroupGeometry(box, place);
  // Any value other than 1.0 would do: it lets the check further down tell a restored factor from
  // one left at 1.0.
  host->drawing_settings->scaleX = 2.5;
  DrawingDataAdress(1);
  // Read with the sheet selected and before placing; afterwards the end lies behind the new group.
  char* end = get_record_adress(DC_ADDRESS_END);
  EXPECT_EQ(PlaceGroupFromPaste(kKeepCurrentLayer), end) << "the group begins at the sheet's old end";
  // Empties the buffer, so the texts, item and position checked below can only come from the
  // record on the sheet.
  ResetGroupHead();

  DrawingDataAdress(1);
  EXPECT_EQ(FindGroupByName("mainaparattable", 0), nullptr) << "case-sensitive";
  EXPECT_EQ(FindGroupByName("MainAparat", 0), nullptr) << "exact";
  char* found = FindGroupByName("MainAparatTable", 1);
  ASSERT_EQ(found, end);
  char text2[kGroupTextBytes];
  GetGroupTexts(nullptr, text2, nullptr);
  EXPECT_EQ(std::string(text2), "3");
  char data[20] = {0};
  EXPECT_EQ(ReadGroupItem("State", data, sizeof data), 11);
  EXPECT_EQ(std::string(data), "table-state");
  double at[3] = {0};
  GetGroupGeometry(nullptr, at);
  // The head went into the paste store with its insertion point at (0, 0), so 100 and 50 show that
  // the paste moved the point in the placed head too.
  EXPECT_DOUBLE_EQ(at[0], 100);
  EXPECT_DOUBLE_EQ(at[1], 50);
  EXPECT_DOUBLE_EQ(host->drawing_settings->scaleX, 2.5) << "the scale factor put back";

  // Cleared again, so the item count of 1 must come from ReadGroupHeadAt.
  ResetGroupHead();
  EXPECT_EQ(ReadGroupHeadAt(found), 1);
  EXPECT_EQ(GetGroupItemCount(), 1);
  EXPECT_EQ(FindGroupByName(nullptr, 0), found) << "no name: the first head";
  EXPECT_EQ(DeleteGroupAt(found), 1);
  EXPECT_EQ(Types(), std::vector<int>{}) << "head, members and tail deleted";
  EXPECT_EQ(DeleteGroupAt(nullptr), 0);
}

TEST_F(RecordGroups, PlacingOnALayerPutsTheRememberedLayerBack) {
  PasteLine({0, 0}, {10, 0}, 9);
  // Three different layers are in play: 9 for the line, 4 remembered and 12 for the placement.
  // Each expected value below can therefore have only one source.
  SetWriteLayerRemembered(4);
  DrawingDataAdress(1);
  PlaceGroupFromPaste(12);
  EXPECT_EQ(GetRememberedWriteLayer(), 4);
  EXPECT_EQ(GetWriteLayer(), 4);
  rewind_record();
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_GROUP_HEAD);
  EXPECT_EQ(get_record_layer(), 12);
  ASSERT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_LINE);
  // The line gave up its own layer 9, since this placement draws everything on the write layer.
  EXPECT_EQ(get_record_layer(), 12);
}

TEST_F(RecordGroups, AFreeAttributeRecordIsFoundByNameAfterAnAddress) {
  DrawingDataAdress(1);
  EXPECT_EQ(WriteAttributeRecord("Cable", "first", 5), 5);
  EXPECT_EQ(WriteAttributeRecord("Other", "x", 1), 1);
  EXPECT_EQ(WriteAttributeRecord("Cable", "second", 6), 6);
  std::vector<char> big(32767, 'x');
  // With the 52 fixed bytes this needs 32768, one more than a record may have. The next call
  // exceeds the host's limit by one.
  EXPECT_EQ(WriteAttributeRecord("Cable", big.data(), 32767 - 52 + 1), kTooLargeForRecord);
  EXPECT_EQ(WriteAttributeRecord("Cable", big.data(), HostMaxElementBytes() - 52 + 1), kTooLargeForHost);

  char* address = nullptr;
  char data[10] = {0};
  EXPECT_EQ(FindAttributeRecord(&address, "Cable", 0, data, sizeof data), 5);
  EXPECT_EQ(std::string(data, 5), "first");
  char* first = address;
  // The address of the first hit goes back in, so the search resumes behind it and passes over
  // "Other". Only 3 of the 6 bytes of "second" fit the count asked for.
  EXPECT_EQ(FindAttributeRecord(&address, "Cable", 0, data, 3), 3);
  EXPECT_EQ(std::string(data, 3), "sec");
  EXPECT_GT(address, first);
  EXPECT_EQ(FindAttributeRecord(&address, "Cable", 0, data, sizeof data), kTooLargeForHost) << "no third";
}

TEST_F(RecordGroups, AnAttributeSearchCanStopAtTheGroupsEnd) {
  DrawingDataAdress(1);
  SetGroupTexts("G", nullptr, nullptr);
  // Head and tail are written straight to the sheet, since the search needs only a tail ahead of
  // the attribute record.
  record_write(DC_REC_GROUP_HEAD);
  record_write(DC_REC_GROUP_TAIL);
  WriteAttributeRecord("After", "z", 1);
  char* address = nullptr;
  char data[2];
  // The tail comes before "After" and ends the search. The miss leaves address null, so the next
  // call starts from the beginning again and walks past the tail.
  EXPECT_EQ(FindAttributeRecord(&address, "After", 1, data, 2), kTooLargeForHost);
  EXPECT_EQ(FindAttributeRecord(&address, "After", 0, data, 2), 1);
}

}  // namespace
