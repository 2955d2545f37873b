// The junction list unit of a field: opening with its signature ladder and upgrade, and the lists
// of a place with their superseded layouts converted.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <cstring>

#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "fieldfiles_fixture.h"

namespace {

using commontest::At;
using commontest::Bytes;

// Signatures are whole strings stored as text 1 of element 0 of the unit; the tests write the
// older ones with MakeListUnit and expect the loader to replace them with this one.
const char kCurrent[] = "JunctionList points for Brinvexo STROVAN V8.4";
const char kV70[] = "JunctionList points for Brinvexo STROVAN V7.0";
const char kV60[] = "JunctionList points for Brinvexo STROVAN V6.0";
// The segments are written straight to this unit, so it has to be the one OpenJunctionListFile
// opens.
constexpr int kUnit = 12;

class JunctionListTest : public commontest::FieldFilesFixture {
 protected:
  void SetUp() override {
    FieldFilesFixture::SetUp();
    // Place 1 gets list element 7 and place 2 gets 9. A place's junction list lies at level 0
    // under list element + 1 (8 for place 1), its search lists under the list element itself.
    SetPlaces({7, 9});
  }
  // The unit must be open for writing. A failed ASSERT here leaves only this helper; the calling
  // test goes on.
  void WriteSegment(int level, int element, int segment, const Bytes& b) {
    ASSERT_EQ(DataBaseSegmensWrite(kUnit, level, element, segment, b.get(), b.size()), 0);
  }
};

TEST_F(JunctionListTest, OpeningFollowsTheSignatureLadder) {
  // Missing without the create flag: 0 and nothing shown; with it the unit is created and signed.
  EXPECT_EQ(OpenJunctionListFile(0, 1), 0);
  EXPECT_TRUE(BoxIds().empty());
  // -1 is the success result. The unit stays open after it, so each open is followed by a close
  // before the file is opened again.
  EXPECT_EQ(OpenJunctionListFile(1, 1), -1);
  EXPECT_EQ(common::fieldfiles::ReadUnitSignature(kUnit, 64), kCurrent);
  DataBaseUnitClose(kUnit);
  EXPECT_EQ(OpenJunctionListFile(0, 1), -1);
  DataBaseUnitClose(kUnit);

  // A foreign signature: 310, shown when asked, the unit closed and the lists marked unusable.
  ASSERT_EQ(DataBaseUnitOpen(kUnit, FieldFile("JunctionList.Inf").c_str(), 1), 0);
  DataBaseNameWrite(kUnit, 0, 1, "JunctionList points for Brinvexo STROVAN V9.9");
  DataBaseUnitClose(kUnit);
  // The second argument only decides whether the message is shown; the result is 310 either way.
  // The create flag does not cause a foreign file to be signed anew.
  EXPECT_EQ(OpenJunctionListFile(1, 0), 310);
  EXPECT_TRUE(BoxIds().empty());
  EXPECT_EQ(OpenJunctionListFile(1, 1), 310);
  // The box calls add up over the whole test, so a single 310 also shows that the silent open
  // before it added none.
  EXPECT_EQ(BoxIds(), std::vector<long long>{310});
  EXPECT_FALSE(common::fieldfiles::ListsUsable());
  EXPECT_EQ(IsDataBaseWrite(kUnit), 0) << "unit closed";
  EXPECT_EQ(SignatureOf("JunctionList"), "JunctionList points for Brinvexo STROVAN V9.9") << "left as it was";
}

TEST_F(JunctionListTest, OlderUnitsAreUpgradedOnlyWhereTheyMayBeWritten) {
  MakeListUnit(kUnit, "JunctionList", kV70);
  // Any stored segment would do here: its text is read back after the upgrade to show that
  // compaction carried the data over.
  WriteSegment(1, 7, 3, Bytes(9).Text(0, "V8.0"));
  DataBaseUnitClose(kUnit);

  // Without the create flag, or on a read-only field store, the unit is used as it is.
  EXPECT_EQ(OpenJunctionListFile(0, 1), -1);
  DataBaseUnitClose(kUnit);
  // The create flag alone is not enough for an upgrade; with the store's flag at 0 the V7.0
  // signature must survive the open.
  ond->field_store_writable = 0;
  EXPECT_EQ(OpenJunctionListFile(1, 1), -1);
  DataBaseUnitClose(kUnit);
  EXPECT_EQ(SignatureOf("JunctionList"), kV70);

  // Writable and asked to: compacted in place and signed anew, the data kept.
  ond->field_store_writable = 1;
  EXPECT_EQ(OpenJunctionListFile(1, 1), -1);
  EXPECT_EQ(common::fieldfiles::ReadUnitSignature(kUnit, 64), kCurrent);
  int length = 0;
  char tag[9] = {0};
  EXPECT_EQ(DataBaseSegmensRead(kUnit, 1, 7, 3, tag, sizeof tag, &length), 0);
  EXPECT_STREQ(tag, "V8.0");
  // The temporary file of the compaction must not stay behind in the field folder.
  EXPECT_FALSE(FileExists(FieldFile("JunctionList.Tmp")));
  DataBaseUnitClose(kUnit);
}

TEST_F(JunctionListTest, AV60UnitLosesItsLevel3AndReadsEmptyUntilOpenedAgain) {
  MakeListUnit(kUnit, "JunctionList", kV60);
  WriteSegment(3, 5, 1, Bytes(4));
  // The header takes 8 bytes: the int16 count at 0, then "V8.10" with its terminator at 2 to 7.
  // One 169-byte record follows, so a count of 0 further down cannot come from missing data.
  WriteSegment(0, 8, 1, Bytes(8 + 169).Put<int16_t>(0, 1).Text(2, "V8.10"));
  DataBaseUnitClose(kUnit);
  root->WriteFile("Projects/Proj.All/MEZO_1/Junction.Inf", "old");

  EXPECT_EQ(OpenJunctionListFile(1, 0), -1);
  // The element written at level 3 before the upgrade is gone, while the level 0 list is still
  // stored, as the last load of this test shows.
  EXPECT_EQ(DataBaseCheck(kUnit, 3, 5), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_FALSE(FileExists(FieldFile("Junction.Inf")));
  LoadPlaceJunctionList(1);
  EXPECT_EQ(common::JunctionLists().junctions->header.count, 0) << "the old-file flag holds until the next open";
  DataBaseUnitClose(kUnit);

  // This open finds the current signature and has nothing to upgrade, so the same stored list now
  // reads as one record.
  EXPECT_EQ(OpenJunctionListFile(0, 0), -1);
  LoadPlaceJunctionList(1);
  EXPECT_EQ(common::JunctionLists().junctions->header.count, 1);
}

TEST_F(JunctionListTest, JunctionListsOfEveryLayoutComeBackInTheCurrentOne) {
  ASSERT_EQ(OpenJunctionListFile(1, 0), -1);
  LoadPlaceJunctionList(1);
  // The reference is taken once and used after each later load, so the test relies on the list
  // buffer staying at the same address.
  const JunctionList& list = *common::JunctionLists().junctions;

  // Current: the count is limited to the records stored.
  WriteSegment(0, 8, 1, Bytes(8 + 2 * 169).Put<int16_t>(0, 5).Text(2, "V8.10").Put<int16_t>(8 + 169 + 5, 77));
  LoadPlaceJunctionList(1);
  EXPECT_EQ(list.header.count, 2);
  EXPECT_STREQ(list.header.version, "V8.10");
  EXPECT_EQ(list.records[1].page, 77);

  // "V8.00": three 168-byte records widened to 169, the tag left empty.
  Bytes v800(8 + 3 * 168);
  // The tag has to choose the record size: 504 bytes of records are three of 168, but would hold
  // only two whole ones of 169.
  v800.Put<int16_t>(0, 3).Text(2, "V8.00");
  for (int i = 0; i < 3; ++i) {
    const size_t at = 8 + i * 168;
    v800.Put<uint8_t>(at + 0, static_cast<uint8_t>(10 + i)).Put<int16_t>(at + 5, static_cast<int16_t>(500 + i));
    // The four ends start at byte 8 of a record, 40 bytes each. The text of end 1 is at 8 + 40 +
    // 25 = 73, and the connection of end 3 at 166 fills the last two bytes, so a conversion that
    // copies too little shows up.
    v800.Put<int32_t>(at + 8 + 40 + 25, 1000 + i).Put<int16_t>(at + 8 + 3 * 40 + 38, static_cast<int16_t>(-7 - i));
  }
  WriteSegment(0, 8, 1, v800);
  LoadPlaceJunctionList(1);
  ASSERT_EQ(list.header.count, 3);
  EXPECT_EQ(list.header.version[0], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.records[i].group, 10 + i);
    EXPECT_EQ(list.records[i].page, 500 + i);
    int32_t text = 0;
    // The text is a byte field, so the number is copied out instead of being read through a cast
    // pointer.
    memcpy(&text, list.records[i].ends[1].text, sizeof text);
    EXPECT_EQ(text, 1000 + i);
    EXPECT_EQ(list.records[i].ends[3].connection, -7 - i);
  }

  // The oldest layout: a bare count, 152-byte records, a signed byte at 2 and 36-byte ends.
  Bytes oldest(2 + 152);
  // The page sits at byte 4 here and at 5 in the current layout, because the signed byte before it
  // becomes an int16. The value -3 checks that the sign survives the widening.
  oldest.Put<int16_t>(0, 1).Put<int8_t>(2 + 2, -3).Put<int16_t>(2 + 4, 321);
  oldest.Put<int16_t>(2 + 8 + 30, 11).Put<int16_t>(2 + 8 + 34, 13).Put<uint8_t>(2 + 8 + 3 * 36 + 24, 99);
  WriteSegment(0, 8, 1, oldest);
  LoadPlaceJunctionList(1);
  ASSERT_EQ(list.header.count, 1);
  EXPECT_EQ(list.records[0].bus_wire, -3);
  EXPECT_EQ(list.records[0].page, 321);
  EXPECT_EQ(list.records[0].ends[0].device, 11);
  EXPECT_EQ(list.records[0].ends[0].connection, 13);
  EXPECT_EQ(list.records[0].ends[3].name[16], 99);

  // A place without a list element reads empty.
  LoadPlaceJunctionList(3);
  // The load before left a count of 1, so 0 shows that a load without a list resets the count
  // itself.
  EXPECT_EQ(list.header.count, 0);
}

TEST_F(JunctionListTest, NothingOfAListReadBeforeIsLeftInTheBufferByTheNextLoad) {
  ASSERT_EQ(OpenJunctionListFile(1, 0), -1);
  Bytes full(8 + 2048 * 169);
  full.Put<int16_t>(0, 2048).Text(2, "V8.10");
  // The fill starts after the header to keep count and tag. It is nonzero, so any byte left over
  // from this list can be told from a cleared one.
  for (int at = 8; at < full.size(); ++at) full.Put<uint8_t>(at, 0xA5);
  WriteSegment(0, 8, 1, full);  // place 1: every record of the list written
  // "stored" is the count put in the header, "records" the number really written; a null tag means
  // that no shorter list is written for the case.
  struct Case { const char* why; int place; int stored; const char* tag; int records; };
  const Case cases[] = {
      {"a shorter list", 1, 3, "V8.10", 3},
      {"a list counting more than it holds", 1, 9, "V8.10", 2},
      {"an older layout, converted", 1, 2, "V8.00", 2},
      {"a place without a list element", 3, 0, nullptr, 0},
      {"a place whose list is not stored", 2, 0, nullptr, 0},
      {"a list of a newer version (the stores read-only after it: last)", 1, 2, "V9.99", 2},
  };
  const JunctionList* list = nullptr;
  for (const Case& c : cases) {
    // Each case begins with the full list loaded again, so the buffer is known to be filled before
    // the load under test.
    WriteSegment(0, 8, 1, full);
    LoadPlaceJunctionList(1);
    list = common::JunctionLists().junctions;
    ASSERT_EQ(list->header.count, 2048) << c.why;
    if (c.tag) {
      const int size = std::strcmp(c.tag, "V8.00") == 0 ? 168 : 169;
      Bytes shorter(8 + c.records * size);
      shorter.Put<int16_t>(0, static_cast<int16_t>(c.stored)).Text(2, c.tag);
      for (int at = 8; at < shorter.size(); ++at) shorter.Put<uint8_t>(at, 0x11);
      WriteSegment(0, 8, 1, shorter);
    }
    LoadPlaceJunctionList(c.place);
    list = common::JunctionLists().junctions;
    // A newer list keeps nothing although its records are stored. The list that counts 9 but holds
    // 2 keeps 2.
    const int kept = c.tag && std::strcmp(c.tag, "V9.99") != 0 ? c.records : 0;
    EXPECT_EQ(list->header.count, kept) << c.why;
    // The check runs from the first record not kept to the end of the structure; the header lies
    // before it and is not covered.
    const uint8_t* past = reinterpret_cast<const uint8_t*>(list->records + kept);
    const uint8_t* end = reinterpret_cast<const uint8_t*>(list) + sizeof(JunctionList);
    EXPECT_EQ(std::count(past, end, 0), end - past) << c.why << ": every byte past the records read is clear";
  }
}

TEST_F(JunctionListTest, ANewerJunctionListMakesTheStoresReadOnlyAndReadsEmpty) {
  ASSERT_EQ(OpenJunctionListFile(1, 0), -1);
  // "V9.01" is above the current "V8.10". The record is well formed, so only the tag can make the
  // list read empty.
  WriteSegment(0, 8, 1, Bytes(8 + 169).Put<int16_t>(0, 1).Text(2, "V9.01"));
  LoadPlaceJunctionList(1);
  EXPECT_EQ(common::JunctionLists().junctions->header.count, 0);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(IsDataBaseWrite(kUnit), 0);
  // The effect goes beyond the unit: SetUp had set both the field store's and the plan's flag to
  // 1.
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(host->plan_writable, 0);
}

TEST_F(JunctionListTest, SearchListsOfTheCurrentPlaceAreConvertedAndDeselected) {
  ASSERT_EQ(OpenJunctionListFile(1, 0), -1);
  // The search list loaders take no place argument; they go by the current position.
  common::PlanData().currentPlacePosition = 2;  // list element 9
  common::JunctionListState& s = common::JunctionLists();

  // Chains "V7.0": 128-byte records, their two 36-byte ends widened.
  Bytes chains(7 + 128);
  // The header differs from the junction lists: tag first, count at 5, records from 7. A record is
  // 43 head bytes, ends at 43 and 79, and 13 tail bytes from 115, so byte 42 is the last of the
  // head.
  chains.Text(0, "V7.0").Put<int16_t>(5, 1).Put<uint8_t>(7 + 42, 42);
  chains.Put<int16_t>(7 + 79 + 34, 55).Put<uint8_t>(7 + 115 + 12, 66);
  WriteSegment(3, 9, 4, chains);  // segment s + 2, alternate level
  // A selection is set beforehand so that the -1 can only come from the load.
  s.chainSelection = 5;
  LoadJunctionChainList(2, 1);
  EXPECT_EQ(s.chainSelection, -1);
  ASSERT_EQ(s.chains->header.count, 1);
  EXPECT_EQ(s.chains->records[0].head[42], 42);
  EXPECT_EQ(s.chains->records[0].ends[1].connection, 55);
  EXPECT_EQ(s.chains->records[0].tail[12], 66);
  // With 0 the loader looks at level 1 instead of 3. The count of 0 also shows that the chains
  // loaded before do not remain.
  LoadJunctionChainList(2, 0);
  EXPECT_EQ(s.chains->header.count, 0) << "level 1 holds nothing";

  // Connection points: "V8.0" records of 48 bytes, "V8.1" current, the oldest with a signed byte.
  struct Case {
    Bytes stored;
    int16_t first;  // the int16 at 0
    size_t at;      // a byte of the current record
    uint8_t value;
    const char* why;
  };
  Case cases[] = {
      {Bytes(7 + 48), 300, 48, 0, "V8.0: 48 bytes kept, the 49th new"},
      {Bytes(7 + 49), 301, 48, 8, "V8.1: as stored"},
      {Bytes(2 + 31), -2, 31, 5, "oldest: the signed byte widened, the rest one byte on"},
  };
  cases[0].stored.Text(0, "V8.0").Put<int16_t>(5, 1).Put<int16_t>(7, 300).Put<uint8_t>(7 + 47, 9);
  cases[1].stored.Text(0, "V8.1").Put<int16_t>(5, 1).Put<int16_t>(7, 301).Put<uint8_t>(7 + 48, 8);
  // The oldest form has a bare 2-byte count and 31-byte records. Byte 0 becomes an int16 that
  // still reads -2, which moves the last byte from 30 to 31.
  cases[2].stored.Put<int16_t>(0, 1).Put<int8_t>(2, -2).Put<uint8_t>(2 + 30, 5);
  for (const Case& c : cases) {
    // Each case overwrites the same segment, level 1 of list element 9, so the loads differ only
    // in the stored layout.
    WriteSegment(1, 9, 1, c.stored);
    s.pointSelection = 3;
    LoadJunctionPointList(0);
    EXPECT_EQ(s.pointSelection, -1) << c.why;
    ASSERT_EQ(s.points->header.count, 1) << c.why;
    EXPECT_EQ(s.points->records[0].short_0, c.first) << c.why;
    EXPECT_EQ(At<uint8_t>(&s.points->records[0], c.at), c.value) << c.why;
  }
  // This looks at the oldest case, the last one loaded: its data ends at byte 31 of the current
  // record, and the bytes after it must read 0.
  EXPECT_EQ(At<uint8_t>(&s.points->records[0], 47), 0);
}

}  // namespace
