// Terminal-maker conversion: a facility's own terminal database paired with the makers' certified
// terminal databases, the conversion and enumeration answers, the kind of a terminal database, the
// exported readers and list buffers, and the terminal-strip list upgrade.
#include <algorithm>

#include <hubrix/optical_terminals.h>
#include <hubrix/testing.h>
#include <standin/fault.h>

#include "common/project/plan_data_records.h"
#include "qualified_fixture.h"

namespace hubrixtest {
namespace {

// One row of a name list. Items narrows the number to 16 bits, so it has to fit an int16_t.
struct NameEntry {
  int number;
  const char* name;
};

class TerminalMakersTest : public QualifiedFixture {
 protected:
  // The project name and the folder belong together: kFacility lies in Proj.All, and the folder
  // must exist before a test creates the facility database there.
  void SetUp() override {
    QualifiedFixture::SetUp();
    strcpy(ond().system_state->project_name, "Proj");
    fs::create_directories(root->Host("ZarvoWin32/Projects/Proj.All"));
  }
  // The library keeps what it learned about the facility between calls. Closing it here, before
  // the fixture goes, stops one test's database or failed opening from answering the next test.
  void TearDown() override {
    GetTerminalManufacturerFrom_V910_Close();
    QualifiedFixture::TearDown();
  }

  // Packs each entry into 23 bytes: the number in bytes 0 and 1, up to 20 characters of name from
  // byte 2, and byte 22 left zero. A name of 20 characters therefore still ends in a zero.
  static std::string Items(const std::vector<NameEntry>& entries) {
    std::string bytes;
    for (const NameEntry& e : entries) {
      char item[23] = {0};
      int16_t n = static_cast<int16_t>(e.number);
      memcpy(item, &n, 2);
      strncpy(item + 2, e.name, 20);
      bytes.append(item, sizeof item);
    }
    return bytes;
  }
  // A name list (level 0 groups, level 1 types) or, tagged, the items of a type (level 2).
  static void List(int unit, int level, int element, const std::vector<NameEntry>& entries, bool tagged = false) {
    // The number of entries is stored beside the list, not in it, so both writes must come from
    // the same vector.
    int16_t count = static_cast<int16_t>(entries.size());
    DataBaseJellemzoWrite(unit, level, element, &count, 1);
    // The tag is 18 characters and its terminator. The explicit length 19 keeps that zero in the
    // string, and the first item starts at byte 19.
    std::string bytes = (tagged ? std::string("Terminal_KOD_V9.10", 19) : std::string()) + Items(entries);
    DataBaseSegmensWrite(unit, level, element, 1, bytes.data(), static_cast<int>(bytes.size()));
  }
  // Writes segment 3 of the same level 2 element whose segment 1 holds the type's items. Byte 45
  // is 1 for the types that have a maker here and 0 for type 11; byte 101 carries a maker number
  // in the multi-maker database.
  static void TypeData(int unit, int type, int byte45, int byte101) {
    unsigned char data[316] = {0};
    data[45] = static_cast<unsigned char>(byte45);
    data[101] = static_cast<unsigned char>(byte101);
    DataBaseSegmensWrite(unit, 2, type, 3, data, sizeof data);
  }
  // The three texts start 24 bytes apart, so each may have at most 23 characters. Byte 116 is the
  // maker number, and zero stands for no maker.
  static void TerminalData(int unit, int item, const char* a, const char* b, const char* c, int maker) {
    unsigned char data[427] = {0};
    strcpy(reinterpret_cast<char*>(data), a);
    strcpy(reinterpret_cast<char*>(data + 24), b);
    strcpy(reinterpret_cast<char*>(data + 48), c);
    data[116] = static_cast<unsigned char>(maker);
    DataBaseSegmensWrite(unit, 3, item, 4, data, sizeof data);
  }

  const char* kFacility = "C:\\ZarvoWin32\\Projects\\Proj.All\\Sorkapoc.Msf";

  // A single-maker facility database: terminals of group 1, accessories of group 2.
  void WriteSingleMakerFacility() {
    // One value for each of the levels 0 to 3, then a zero that ends the list.
    const short levels[] = {64, 64, 512, 2048, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, kFacility, levels), 0);
    // This text in segment 2 of the first element marks a single-maker database;
    // GetTerminalManufacturerNumber answers kind 1 for the same bytes further down. The length 16
    // includes the terminator.
    DataBaseSegmensWrite(9, 0, 1, 2, "Weidm\xfcller 1.00", 16);
    // The number of an entry is the element to read on the next level: group 1 leads to the types
    // in element 1 of level 1, type 10 there to the items in element 10 of level 2, and item 100
    // to the record in element 100 of level 3.
    List(9, 0, 1, {{1, "Reihen"}});
    List(9, 1, 1, {{10, "WDU 2.5"}, {11, "Sonder"}});
    TypeData(9, 10, 1, 0);
    List(9, 2, 10, {{100, "1020"}, {101, "1234567890"}, {102, "NOMATCH"}}, true);
    TypeData(9, 11, 0, 0);  // no maker
    List(9, 2, 11, {{103, "Other"}}, true);
    TerminalData(9, 100, "x", "", "", 0);
    TerminalData(9, 101, "x", "", "", 0);
    TerminalData(9, 102, "x", "", "", 0);
    TerminalData(9, 103, "-", "-", "", 0);  // no maker in the record: byte 116
    // Element 2 of level 0 lists the accessory groups, as element 1 lists the terminal groups. The
    // flags of the conversion choose between these two trees.
    List(9, 0, 2, {{2, "Zubehor"}});
    List(9, 1, 2, {{20, "Endplatte"}});
    List(9, 2, 20, {{200, "AP 2.5"}}, true);
    DataBaseUnitClose(9);
  }
  // The first maker's certified terminal database (version 4).
  void WriteCertifiedWeidmuller() {
    CertifiedStore s = Store(7, "Weidmuller");
    // This count comes back as the version in the converted maker reference, which is why the
    // cases expect 4.
    s.versionCount = 4;
    std::string file = FileOf(7, "Weidmuller");
    // The store file has to be written before it can be opened as a unit; the lists are then added
    // to it.
    WriteStore(file, s);
    ASSERT_EQ(DataBaseUnitOpen(9, file.c_str(), 1), 0);
    // The same names as in the facility stand here under other numbers: WDU 2.5 is 70 instead of
    // 10, and Endplatte is 80 instead of 20. A number that was merely kept can thus be told from a
    // converted one.
    List(9, 0, 1, {{5, "Reihen"}});
    List(9, 1, 5, {{70, "WDU 2.5"}});
    // The facility's article 1020 is listed here as 10200000, while 1234567890 is the same in
    // both. NOMATCH has no counterpart.
    List(9, 2, 70, {{700, "10200000"}, {701, "1234567890"}}, true);
    List(9, 0, 2, {{6, "Zubehor"}});
    List(9, 1, 6, {{80, "Endplatte"}});
    List(9, 2, 80, {{800, "AP 2.5"}}, true);
    DataBaseUnitClose(9);
  }

  // Holds everything the conversion may change. The case table fills it by position, so the order
  // of the members must stay as it is.
  struct Answer {
    int result, type, item;
    std::string typeText, article, maker;
    int version;
  };
  // The conversion works in place on numbers and texts, so it gets the addresses of local copies
  // and writable text buffers; the caller's arguments stay untouched for the next case.
  Answer Convert(int type, int item, const char* typeText, const char* article, int flags = 1) {
    char t[32] = {0}, a[32] = {0};
    strcpy(t, typeText);
    strcpy(a, article);
    ManufacturerRef maker;
    // Filled with the letter U beforehand, so a reference that the conversion should clear but
    // does not touch shows up as a wrong name.
    memset(&maker, 0x55, sizeof maker);
    Answer out;
    out.result = GetTerminalManufacturerFrom_V910(&type, &item, t, a, &maker, flags);
    out.type = type, out.item = item, out.typeText = t, out.article = a;
    // The name is read with a bound because a name that fills its field would have no terminator.
    out.maker = std::string(maker.name, strnlen(maker.name, sizeof maker.name));
    out.version = maker.version;
    return out;
  }
};

TEST_F(TerminalMakersTest, OldCodesConvertToTheMakersNumbers) {
  WriteSingleMakerFacility();
  WriteCertifiedWeidmuller();
  struct Case {
    int type, item;
    const char* article;
    Answer expected;
    const char* why;
  };
  // In the first row type 10 becomes 70 by its name and item 100 becomes 700 through 10200000, yet
  // the article text handed back stays 1020. The third row shows that a known type with an unknown
  // article still answers 1, with item 0 and version 0.
  const Case cases[] = {
      {10, 100, "1020", {1, 70, 700, "WDU 2.5", "1020", "Weidmuller", 4}, "a short article text is looked up extended"},
      {10, 101, "1234567890", {1, 70, 701, "WDU 2.5", "1234567890", "Weidmuller", 4}, "ten characters stay as they are"},
      {10, 102, "NOMATCH", {1, 70, 0, "WDU 2.5", "NOMATCH", "Weidmuller", 0}, "the maker's database has no such article"},
      {11, 103, "Other", {1, 11, 103, "Sonder", "Other", "", 0}, "no maker and no match: kept, reference cleared"},
      {10, 0, "1020", {1, 70, 700, "WDU 2.5", "1020", "Weidmuller", 4}, "found by the texts alone"},
      {12, 100, "1020", {1, 70, 700, "WDU 2.5", "1020", "Weidmuller", 4}, "another type number: by the texts"},
      {10, 100, "9999", {0, 0, 0, "<Ismeretlen>", "<Ismeretlen>", "", 0}, "unknown"},
  };
  for (const Case& c : cases) {
    // Type 12 is not in the facility database, so the text WDU 2.5 given with it is what leads to
    // type 70.
    Answer a = Convert(c.type, c.item, c.type == 11 ? "Sonder" : "WDU 2.5", c.article);
    EXPECT_EQ(a.result, c.expected.result) << c.why;
    EXPECT_EQ(a.type, c.expected.type) << c.why;
    EXPECT_EQ(a.item, c.expected.item) << c.why;
    EXPECT_EQ(a.typeText, c.expected.typeText) << c.why;
    EXPECT_EQ(a.article, c.expected.article) << c.why;
    // After an answer of 0 the maker reference is not compared, so the empty maker in the last row
    // is not checked.
    if (c.expected.result) {
      EXPECT_EQ(a.maker, c.expected.maker) << c.why;
      EXPECT_EQ(a.version, c.expected.version) << c.why;
    }
  }
  Answer accessory = Convert(20, 200, "Endplatte", "AP 2.5", 2);
  EXPECT_EQ(accessory.result, 1);
  EXPECT_EQ(accessory.type, 80);
  EXPECT_EQ(accessory.item, 800);
  EXPECT_EQ(Convert(20, 200, "Endplatte", "AP 2.5", 1).result, 0) << "not a terminal";
  EXPECT_EQ(Convert(20, 200, "Endplatte", "AP 2.5", 3).item, 800) << "the accessories after the terminals";

  // This call takes no texts and also converts the group: the facility's 2, 20, 200 become the
  // maker's 6, 80, 800.
  short group = 2, type = 20, item = 200;
  ManufacturerRef maker;
  EXPECT_EQ(GetAccessoryManufacturerFrom_V910(&group, &type, &item, 1, &maker), 1);
  EXPECT_EQ(group, 6);
  EXPECT_EQ(type, 80);
  EXPECT_EQ(item, 800);
  EXPECT_STREQ(maker.name, "Weidmuller");
  // The call before overwrote all three numbers, so the facility's own are set again.
  group = 2, type = 20, item = 200;
  EXPECT_EQ(GetAccessoryManufacturerFrom_V910(&group, &type, &item, 0, &maker), 0) << "no maker";
  // A single-maker facility has no second maker. After the two refusals the three numbers are zero
  // rather than the facility's.
  EXPECT_EQ(GetAccessoryManufacturerFrom_V910(&group, &type, &item, 2, &maker), 0);
  EXPECT_EQ(group + type + item, 0);
  // Null for every pointer must be answered with 0 and not be read through.
  EXPECT_EQ(GetTerminalManufacturerFrom_V910(nullptr, nullptr, nullptr, nullptr, nullptr, 1), 0);
}

TEST_F(TerminalMakersTest, EnumerationStartsAgainAfterItsEnd) {
  WriteSingleMakerFacility();
  WriteCertifiedWeidmuller();
  // A start value of -1 in both old numbers asks for the first item. The same variables go back in
  // on each round and receive the next item.
  int oldType = -1, oldItem = -1, newType = 0, newItem = 0;
  std::vector<int> items;
  while (GetTerminalFromProject(&oldType, &oldItem, &newType, &newItem, 1)) {
    items.push_back(oldItem);
    if (oldItem == 100) {
      EXPECT_EQ(newItem, 700);
    }
    EXPECT_EQ(oldType, 10);
    EXPECT_EQ(newType, 70);
  }
  // Item 103, whose type has no maker, and accessory 200 do not appear. Item 102 does, although
  // the maker's database lacks its article.
  EXPECT_EQ(items, (std::vector<int>{100, 101, 102})) << "the first maker's items only";
  EXPECT_EQ(GetTerminalFromProject(&oldType, &oldItem, &newType, &newItem, 1), 0);
  // One more call after the end still answers 0; only setting both numbers back to -1 begins a new
  // pass.
  oldType = oldItem = -1;
  ASSERT_EQ(GetTerminalFromProject(&oldType, &oldItem, &newType, &newItem, 1), 1);
  EXPECT_EQ(oldItem, 100);
}

TEST_F(TerminalMakersTest, MissingFacilityDataBaseIsLoggedOnceUntilClosed) {
  // SetUp made the project folder but no database in it, so this and the two following calls all
  // find nothing to open. Together they may leave only one log entry.
  EXPECT_EQ(Convert(10, 100, "WDU 2.5", "1020").result, 0);
  EXPECT_EQ(Convert(10, 101, "WDU 2.5", "1234567890").result, 0);
  int oldType = -1, oldItem = -1, newType, newItem;
  EXPECT_EQ(GetTerminalFromProject(&oldType, &oldItem, &newType, &newItem, 1), 0);
  EXPECT_EQ(Count(SystemLog(), "Sorkapocs adatb\xe1zis megnyit\xe1s: [0001]"), 1);
  EXPECT_EQ(Count(SystemLog(), "L\xe9tes\xedtm\xe9ny=Proj"), 1);
  // The failed opening is remembered, so the database written next would go unnoticed without this
  // close.
  GetTerminalManufacturerFrom_V910_Close();
  WriteSingleMakerFacility();
  // Type 11 has no maker, so this conversion succeeds with the facility database alone; no
  // certified database exists in this test.
  EXPECT_EQ(Convert(11, 103, "Sonder", "Other").result, 1) << "built again after the close";
  EXPECT_EQ(Count(SystemLog(), "[0001]"), 1);
}

TEST_F(TerminalMakersTest, MultiMakerDataBasesTakeMakersFromTheirRecords) {
  const short levels[] = {64, 64, 512, 2048, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, kFacility, levels), 0);
  // The text in segment 3, 17 characters and a terminator, marks a multi-maker database, and
  // segment 4 holds the number of makers as a 32-bit integer.
  DataBaseSegmensWrite(9, 0, 1, 3, "Manufacturer 1.00", 18);
  int32_t makers = 5;
  DataBaseSegmensWrite(9, 0, 1, 4, &makers, sizeof makers);
  int kind = -1;
  EXPECT_EQ(GetTerminalManufacturerNumber(9, &kind), 3) << "at most three makers";
  EXPECT_EQ(kind, 3);
  // With a count within the limit the database can be used for the conversion below.
  makers = 2;
  DataBaseSegmensWrite(9, 0, 1, 4, &makers, sizeof makers);
  // The second maker's terminal groups lie in element 15 + 14.
  List(9, 0, 29, {{3, "Fed"}});
  List(9, 1, 3, {{30, "TOP"}});
  // Byte 101 of the type and byte 116 of the terminal both name maker 2, which the conversion
  // turns into the maker's name.
  TypeData(9, 30, 1, 2);
  List(9, 2, 30, {{300, "2002-1201"}}, true);
  TerminalData(9, 300, "x", "y", "z", 2);
  DataBaseUnitClose(9);
  Answer a = Convert(30, 300, "TOP", "2002-1201");
  EXPECT_EQ(a.result, 1);
  EXPECT_EQ(a.maker, "WAGO") << "the maker of the records, without its certified database";
  EXPECT_EQ(a.item, 0);

  // A fresh database has neither of the marking texts and is kind 0. Writing the single-maker text
  // alone changes the answer to 1.
  const short small[] = {8, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(10, "C:\\Single.Msf", small), 0);
  EXPECT_EQ(GetTerminalManufacturerNumber(10, &kind), 0);
  EXPECT_EQ(kind, 0);
  DataBaseSegmensWrite(10, 0, 1, 2, "Weidm\xfcller 1.00", 16);
  EXPECT_EQ(GetTerminalManufacturerNumber(10, &kind), 1);
  EXPECT_EQ(kind, 1);
  DataBaseUnitClose(10);
}

// The exported readers of a maker's store and the six list buffers: each record read whole into
// its cleared buffer, the refusals (unit 8, element 0, a missing element) leaving it cleared, the
// assigned terminals held to the 512 entries of their room, and an allocation that fails keeping
// none of the six.
TEST_F(TerminalMakersTest, TheExportedReadersAndListBuffers) {
  const short levels[] = {16, 16, 16, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, "C:\\Maker.Msf", levels), 0);
  TypeData(9, 2, 1, 7);
  TerminalData(9, 3, "grau", "PA", "", 1);
  std::string assigned;
  // Each entry is 22 bytes: 7 characters, 14 zeros and a closing byte of 3. The 600 entries take
  // 13200 bytes, more than the 512 entries, or 11264 bytes, that may be read.
  for (int i = 0; i < 600; ++i) assigned += std::string("WDU 2.5") + std::string(14, '\0') + '\x03';
  DataBaseSegmensWrite(9, 3, 4, 5, assigned.data(), static_cast<int>(assigned.size()));
  // The 16 extra bytes keep the value 0xee unless a reader writes past the largest list.
  std::vector<uint8_t> buffer(TERMINAL_MAKER_ASSIGNED_BYTES + 16, 0xee);

  EXPECT_EQ(ReadTerminalMakerTypeData(9, 2, buffer.data()), 0);
  EXPECT_EQ(buffer[45], 1);
  EXPECT_EQ(buffer[101], 7);
  EXPECT_EQ(buffer[316], 0xee) << "nothing past the record";
  EXPECT_EQ(ReadTerminalMakerTerminalData(9, 3, buffer.data()), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer.data() + 24), "PA");
  // The two reads before have overwritten the start of the buffer, so the guard value is put back
  // before the next length is checked.
  std::fill(buffer.begin(), buffer.end(), 0xee);
  EXPECT_EQ(ReadTerminalMakerAccessoryData(9, 3, buffer.data()), 0);
  // The accessory record is 415 bytes long: byte 414 is its last, and byte 415 must keep the guard
  // value.
  EXPECT_EQ(buffer[414], 0);
  EXPECT_EQ(buffer[415], 0xee);
  struct Refusal {
    int unit, element;
  };
  for (const Refusal& r : {Refusal{8, 2}, Refusal{9, 0}, Refusal{9, 12}}) {
    // Earlier reads may have left a zero here, which would pass for clearing, so the byte is set
    // before each refusal.
    buffer[0] = 0xee;
    EXPECT_EQ(ReadTerminalMakerTypeData(r.unit, r.element, buffer.data()), 1) << r.unit << " " << r.element;
    EXPECT_EQ(buffer[0], 0) << "cleared";
  }

  // Entry 511 is the last that fits. Its closing byte lies at 511 * 22 + 21 = 11263.
  EXPECT_EQ(ReadTerminalMakerCodeList(9, 4, 600, buffer.data()), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer.data() + 511 * 22), "WDU 2.5");
  EXPECT_EQ(buffer[511 * 22 + 21], 3);
  EXPECT_EQ(buffer[TERMINAL_MAKER_ASSIGNED_BYTES], 0xee) << "at most 512 entries";
  // A count of zero is a success with an empty list, unlike element 0, which is refused with 1.
  EXPECT_EQ(ReadTerminalMakerCodeList(9, 4, 0, buffer.data()), 0);
  EXPECT_EQ(buffer[0], 0) << "cleared, nothing read";
  EXPECT_EQ(ReadTerminalMakerCodeList(9, 0, 3, buffer.data()), 1);
  DataBaseUnitClose(9);

  TerminalMakerLists lists = {};
  ASSERT_EQ(AllocTerminalMakerLists(&lists), 0);
  EXPECT_EQ(GlobalSize(lists.accessory_types), static_cast<SIZE_T>(TERMINAL_MAKER_LIST_BYTES));
  EXPECT_EQ(GlobalSize(lists.articles), static_cast<SIZE_T>(TERMINAL_MAKER_CODE_LIST_BYTES));
  EXPECT_NE(lists.terminal_names, lists.terminal_types);
  FreeTerminalMakerLists(&lists);
  EXPECT_EQ(lists.terminal_names, nullptr);
  // The first call set the pointers to null, so freeing the same structure again must do no harm.
  FreeTerminalMakerLists(&lists);
  standin::ResetAllocationFaults();
  // The fifth allocation fails when earlier buffers are already held, so the function has to give
  // those back and leave no pointer to them.
  standin::FailNthAllocation(5);
  EXPECT_EQ(AllocTerminalMakerLists(&lists), 1);
  standin::ResetAllocationFaults();
  for (void* b : {lists.terminal_names, lists.terminal_types, lists.accessory_names, lists.accessory_types,
                  lists.terminal_codes, lists.articles})
    EXPECT_EQ(b, nullptr);
}

TEST_F(TerminalMakersTest, StripListUpgradeNamesTheMakersOfAllThirtyEntries) {
  WriteSingleMakerFacility();
  WriteCertifiedWeidmuller();
  TerminalStripList list;
  // Every byte starts as 0x11, so the blocks that the upgrade must clear can be told from ones
  // that were zero anyway.
  memset(&list, 0x11, sizeof list);
  strcpy(list.version, "V9.10");
  // A number of -1 marks an entry without a terminal.
  for (int i = 0; i < 30; ++i) list.type_numbers[i] = list.part_numbers[i] = -1;
  // The first and the last entry are filled, so an upgrade that stops short of the thirtieth
  // fails.
  for (int i : {0, 29}) {
    list.type_numbers[i] = 10, list.part_numbers[i] = 100;
    strcpy(list.names[i], "WDU 2.5");
    strcpy(list.part_codes[i], "1020");
  }
  HubrixUpgradeTerminalStripList(&list);
  EXPECT_STREQ(list.version, "V10.0");
  for (int i : {0, 29}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.type_numbers[i], 70);
    EXPECT_EQ(list.part_numbers[i], 700);
    EXPECT_STREQ(list.maker_references[i].name, "Weidmuller");
    // Unlike the single conversion, which hands back 1020, the upgrade stores the maker's own
    // article text.
    EXPECT_STREQ(list.part_codes[i], "10200000");
  }
  EXPECT_EQ(list.type_numbers[20], -1) << "an entry without a maker is left as it was";
  EXPECT_EQ(list.maker_references[20].name[0], 0) << "the maker block is cleared";
  EXPECT_EQ(list.cleared_5346[3], 0);
}

}  // namespace
}  // namespace hubrixtest
