// The facility list files: the openers with their signatures and upgrades, the terminal strips,
// their flag masks and connection wires, the placed devices, the device references and the strip
// settings of a place.
#include <string.h>

#include <algorithm>
#include <functional>

#include <fstream>
#include <sstream>

#include <hubrix/state_files.h>
#include <tabulon_testing.h>
#include <standin/fault.h>
#include <standin/resources.h>
#include <testsupport/scratch.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/report/error_report.h"
#include "fieldfiles_fixture.h"

namespace {

using commontest::At;
using commontest::Bytes;

class ListFilesTest : public commontest::FieldFilesFixture {
 protected:
  void SetUp() override {
    FieldFilesFixture::SetUp();
    SetPlaces({7, 9});
  }
  int SegmentLength(int unit, int level, int element, int segment) {
    int count = 0;
    int sizes[64] = {0};
    if (DataBaseGetSegmens(unit, level, element, &count, sizes, 64) < 0 || count < segment) return -1;
    return sizes[segment - 1];
  }
  void Write(int unit, int level, int element, int segment, const Bytes& b) {
    ASSERT_EQ(DataBaseSegmensWrite(unit, level, element, segment, b.get(), b.size()), 0);
  }
};

TEST_F(ListFilesTest, OpenersAnswerWithTheirMessageIds) {
  struct Case {
    const char* base;
    int unit;
    const char* signature;  // null: no file
    int (*open)();
    int expected;
    const char* why;
  };
  static const Case kCases[] = {
      {"Conection", 13, nullptr, [] { return OpenConectionFile(1, 0); }, 303, "missing"},
      {"Conection", 13, "Conection points for Brinvexo STROVAN V8.4", [] { return OpenConectionFile(1, 0); }, -1,
       "current"},
      {"Conection", 13, "Conection points for Brinvexo STROVAN V6.0", [] { return OpenConectionFile(1, 0); }, 313,
       "V6.0 refused"},
      {"Conection", 13, "Conection points for Brinvexo STROVAN V6.0", [] { return OpenConectionFile(1, 1); }, -1,
       "V6.0 accepted as it is"},
      {"Conection", 13, "Conection points for Brinvexo STROVAN V9.9", [] { return OpenConectionFile(1, 0); }, 304,
       "unrecognised"},
      {"Aparat", 14, nullptr, [] { return OpenAparatFile(1); }, 306, "missing"},
      {"Aparat", 14, "Aparat points for Brinvexo STROVAN V6.3", [] { return OpenAparatFile(1); }, -1, "current"},
      {"Aparat", 14, "Aparat points for Brinvexo STROVAN V9.1", [] { return OpenAparatFile(1); }, 312, "V9.1"},
      {"Aparat", 14, "Aparat points for Brinvexo STROVAN V6.0", [] { return OpenAparatFile(1); }, 312, "V6.0"},
      {"Aparat", 14, "something else", [] { return OpenAparatFile(1); }, 307, "other"},
      {"PlaceAparat", 15, nullptr, [] { return OpenPlaceAparatFile(1); }, 301, "missing"},
      {"PlaceAparat", 15, "PlaceAparats for Brinvexo STROVAN V8.4", [] { return OpenPlaceAparatFile(1); }, -1,
       "current"},
      {"PlaceAparat", 15, "PlaceAparats for Brinvexo STROVAN V8.5", [] { return OpenPlaceAparatFile(1); }, 302,
       "unrecognised"},
  };
  for (const Case& c : kCases) {
    std::string path = FieldFile(c.base) + ".Inf";
    DeleteFileA(path.c_str());
    if (c.signature) {
      MakeListUnit(c.unit, c.base, c.signature);
      DataBaseUnitClose(c.unit);
    }
    hubrix_double::Reset();
    common::fieldfiles::SetListsUsable(true);
    EXPECT_EQ(c.open(), c.expected) << c.base << ": " << c.why;
    if (c.expected == -1) {
      EXPECT_TRUE(BoxIds().empty()) << c.why;
      EXPECT_TRUE(common::fieldfiles::ListsUsable()) << c.why;
    } else {
      EXPECT_EQ(BoxIds(), std::vector<long long>{c.expected}) << c.base << ": " << c.why;
      EXPECT_FALSE(common::fieldfiles::ListsUsable()) << c.why;
    }
    EXPECT_EQ(IsDataBaseWrite(c.unit) != 0, c.expected == -1) << c.base << ": " << c.why;
    DataBaseUnitClose(c.unit);
  }
}

TEST_F(ListFilesTest, SupersededUnitsAreUpgradedWhereTheyMayBeWritten) {
  MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V6.3");
  Write(13, 1, 7, 2, Bytes(20).Text(2, "V10.0"));
  DataBaseUnitClose(13);
  ond->field_store_writable = 0;
  EXPECT_EQ(OpenConectionFile(1, 0), -1);
  DataBaseUnitClose(13);
  EXPECT_EQ(SignatureOf("Conection"), "Conection points for Brinvexo STROVAN V6.3") << "read-only: used as it is";

  ond->field_store_writable = 1;
  EXPECT_EQ(OpenConectionFile(1, 0), -1);
  EXPECT_EQ(SegmentLength(13, 1, 7, 2), 20) << "the data survive the compaction";
  DataBaseUnitClose(13);
  EXPECT_EQ(SignatureOf("Conection"), "Conection points for Brinvexo STROVAN V8.4");
  EXPECT_FALSE(FileExists(FieldFile("Conection.Tmp")));

  // The connection wires: a missing unit is created; one that cannot be used goes to the report.
  EXPECT_EQ(OpenConectPointFile(), -1);
  DataBaseUnitClose(10);
  EXPECT_EQ(SignatureOf("ConectPoint"), "Conection wire for Brinvexo STROVAN V8.4");
  ASSERT_EQ(DataBaseUnitOpen(10, (FieldFile("ConectPoint") + ".Inf").c_str(), 1), 0);
  DataBaseNameWrite(10, 0, 1, "foreign");
  DataBaseUnitClose(10);
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH, (FieldFile("report.txt")).c_str(), "Lists"), 0);
  EXPECT_EQ(OpenConectPointFile(), 305);
  CloseErrorReport();
  EXPECT_NE(root->ReadFile("Projects/Proj.All/MEZO_1/report.txt").find("[ 305]"), std::string::npos);
}

// The compaction of an upgrade failed at its flush and at its rename: the old unit stays whole
// (its signature and its data), no copy is left beside it, and the next open upgrades it.
TEST_F(ListFilesTest, AnUpgradeWhoseCompactionFailsLeavesTheOldUnitWhole) {
  for (standin::FileCall call : {standin::FileCall::Flush, standin::FileCall::Move}) {
    DeleteFileA((FieldFile("Conection") + ".Inf").c_str());
    MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V6.3");
    Write(13, 1, 7, 2, Bytes(20).Text(2, "V10.0"));
    DataBaseUnitClose(13);
    standin::FailNthFileCall(call, 1);
    EXPECT_EQ(OpenConectionFile(0, 0), 304) << static_cast<int>(call);
    standin::FailNthFileCall(call, 0);
    DataBaseUnitClose(13);
    EXPECT_EQ(SignatureOf("Conection"), "Conection points for Brinvexo STROVAN V6.3") << static_cast<int>(call);
    EXPECT_FALSE(FileExists(FieldFile("Conection.Tmp"))) << static_cast<int>(call);

    EXPECT_EQ(OpenConectionFile(0, 0), -1);
    EXPECT_EQ(SegmentLength(13, 1, 7, 2), 20) << "the data survive the compaction";
    DataBaseUnitClose(13);
    EXPECT_EQ(SignatureOf("Conection"), "Conection points for Brinvexo STROVAN V8.4");
  }
}

TEST_F(ListFilesTest, TerminalStripsOfEveryLayoutComeBackInTheCurrentOne) {
  MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
  const TerminalStripBuffer& strip = common::StripBuffer();
  struct Case {
    const char* tag;  // null: untagged
    int recordSize;
    int entrySize;
    bool acceptOld;
    const char* why;
  };
  const Case kCases[] = {
      {"V10.0", 1162, 287, false, "current"},
      {"V9.00", 1194, 295, false, "1194-byte records"},
      {"V8.10", 270, 64, false, "270-byte records"},
      {nullptr, 219, 51, false, "untagged: 219-byte records"},
      {nullptr, 179, 41, true, "a V6.0 unit accepted as it is: 179-byte records"},
  };
  for (const Case& c : kCases) {
    common::ListFiles().conectionAcceptsOld = c.acceptOld;
    Bytes b(8 + 2 * c.recordSize);
    b.Put<int16_t>(0, 3);  // more than stored: limited to the two records
    if (c.tag) b.Text(2, c.tag);
    for (int i = 0; i < 2; ++i) {
      const size_t at = 8 + i * c.recordSize;
      b.Put<int8_t>(at, 1).Put<uint8_t>(at + 9, 2);
      b.Put<int16_t>(at + 14 + 1 * c.entrySize, static_cast<int16_t>(40 + i));  // bus wire of entry 1
    }
    Write(13, 1, 7, 4, b);
    LoadTerminalStrip(13, 1, 4);
    ASSERT_EQ(strip.header.count, 2) << c.why;
    EXPECT_STREQ(strip.header.version, "V10.0") << c.why;
    EXPECT_EQ(strip.terminals[1].kind, 1) << c.why;
    EXPECT_EQ(strip.terminals[1].connections, 2) << c.why;
    EXPECT_EQ(strip.terminals[1].entries[1].bus_wire, 41) << c.why;
  }

  // "V8.00" kept the terminal kind in the low byte of the first bus-wire word.
  common::ListFiles().conectionAcceptsOld = false;
  Write(13, 1, 7, 4, Bytes(8 + 270).Put<int16_t>(0, 1).Text(2, "V8.00").Put<uint16_t>(8 + 14, 0x0305));
  LoadTerminalStrip(13, 1, 4);
  ASSERT_EQ(strip.header.count, 1);
  EXPECT_EQ(strip.terminals[0].kind, 5);
  EXPECT_EQ(strip.terminals[0].entries[0].bus_wire, 0x0300);

  // A strip of a newer program: read-only, empty.
  Write(13, 1, 7, 4, Bytes(8 + 1162).Put<int16_t>(0, 1).Text(2, "V9.01"));
  LoadTerminalStrip(13, 1, 4);
  EXPECT_EQ(strip.header.count, 0);
  EXPECT_EQ(IsDataBaseWrite(13), 0);
  EXPECT_EQ(ond->field_store_writable, 0);
}

// A strip loaded over another leaves nothing of it: after the head and the records kept, the
// buffer is clear to its end, also where the stored segment held more bytes than its count.
TEST_F(ListFilesTest, AStripLoadedOverAnotherLeavesNothingOfIt) {
  MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
  TerminalStripBuffer& strip = common::StripBuffer();
  constexpr int kRecord = static_cast<int>(sizeof(TerminalConnectRecord));
  Bytes current(8 + 4 * kRecord);  // room for four, two counted; the others' bytes not clear
  current.Put<int16_t>(0, 2).Text(2, "V10.0");
  for (int at = 8; at < 8 + 4 * kRecord; at += 97) current.Put<uint8_t>(static_cast<size_t>(at), 0x5A);
  Write(13, 1, 7, 2, current);
  Write(13, 1, 7, 3, Bytes(8 + 2 * 1194).Put<int16_t>(0, 2).Text(2, "V9.00").Put<int8_t>(8, 1));
  Write(13, 1, 7, 4, Bytes(4).Put<int16_t>(0, 1));
  Write(13, 1, 7, 5, Bytes(8 + kRecord).Put<int16_t>(0, 0).Text(2, "V10.0"));
  struct Case {
    int place, segment;
    int count;  // the records kept
    const char* why;
  };
  const Case kCases[] = {
      {1, 2, 2, "current layout, room beyond the count"},
      {1, 3, 2, "an older layout, converted"},
      {1, 4, 0, "shorter than the head"},
      {1, 5, 0, "no record counted"},
      {1, 9, 0, "no such segment"},
      {0, 2, 0, "no place"},
  };
  for (const Case& c : kCases) {
    memset(&strip, 0xA5, sizeof strip);
    LoadTerminalStrip(13, c.place, c.segment);
    EXPECT_EQ(strip.header.count, c.count) << c.why;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&strip);
    size_t from = c.count ? 8 + static_cast<size_t>(c.count) * kRecord : 0;
    while (from < sizeof strip && bytes[from] == 0) ++from;
    EXPECT_EQ(from, sizeof strip) << c.why << ": a byte left at " << from;
  }
}

// While a unit's flushes are held, its writes mark the plan changed and flush nothing; the
// release flushes once when anything was written, and not at all without flush.
TEST_F(ListFilesTest, HeldFlushesAreMadeOnceAtTheRelease) {
  MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
  TerminalStripBuffer& strip = common::StripBuffer();
  memset(&strip, 0, sizeof strip);
  strip.header.count = 1;
  tabulon::testing::SetCallLogging(true);
  common::fieldfiles::HoldListFlushes(13);
  ond->plan_changed = 0;
  for (int s = 1; s <= 3; ++s) SaveTerminalStrip(1, s, 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 0);
  EXPECT_EQ(ond->plan_changed, 1);
  common::fieldfiles::ReleaseListFlushes(13, true);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 1) << "one flush for the three writes";
  common::fieldfiles::ReleaseListFlushes(13, true);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 1) << "nothing written since";
  SaveTerminalStrip(1, 4, 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 2) << "released: every write flushes";

  common::fieldfiles::HoldListFlushes(13);
  SaveTerminalStrip(1, 5, 0);
  common::fieldfiles::ReleaseListFlushes(13, false);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 2) << "released for a close";
  EXPECT_EQ(SegmentLength(13, 1, 7, 5), 64 * 1162 + 12) << "the write itself is made";

  // A hold left by a run that stopped ends when the list is closed: the next opening flushes again.
  common::fieldfiles::HoldListFlushes(13);
  common::fieldfiles::CloseListUnit(13);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  SaveTerminalStrip(1, 6, 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 3);
  tabulon::testing::SetCallLogging(false);
}

// A view holding units 13 and 10 is let go before any other work opens either unit, once; a hold
// its owner ended is not called, and another owner cannot end it.
int g_listUnitReleases = 0;
void CountListUnitRelease() { ++g_listUnitReleases; }
void OtherListUnitRelease() {}

TEST_F(ListFilesTest, AViewHoldingTheTerminalUnitsIsLetGoBeforeAnotherOpen) {
  g_listUnitReleases = 0;
  struct Case {
    const char* what;
    std::function<int()> open;
  } const cases[] = {
      {"the terminal unit", [] { return OpenConectionFile(0, 0); }},
      {"the wire unit", [] { return OpenConectPointFile(); }},
  };
  for (const Case& c : cases) {
    g_listUnitReleases = 0;
    common::HoldListUnits(CountListUnitRelease);
    common::EndListUnitHold(OtherListUnitRelease);
    c.open();  // found or not: the view is let go first
    EXPECT_EQ(g_listUnitReleases, 1) << c.what;
    c.open();
    EXPECT_EQ(g_listUnitReleases, 1) << c.what << ": once";
  }
  common::HoldListUnits(CountListUnitRelease);
  common::EndListUnitHold(CountListUnitRelease);
  OpenConectionFile(0, 0);
  EXPECT_EQ(g_listUnitReleases, 1) << "the hold was ended by its owner";
}

TEST_F(ListFilesTest, StripsAreSavedWithRoomToGrow) {
  MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
  TerminalStripBuffer& strip = common::StripBuffer();
  struct Case {
    int count;
    int exact;
    int bytes;
  };
  const Case kCases[] = {
      {100, 0, 128 * 1162 + 12},  // the next multiple of 64
      {100, 1, 100 * 1162 + 12},
      {959, 0, 960 * 1162 + 12},
      {960, 0, 1022 * 1162 + 12},
      {1023, 1, static_cast<int>(sizeof(TerminalStripBuffer))},  // never more than the buffer
  };
  for (const Case& c : kCases) {
    memset(&strip, 0, sizeof strip);
    strip.header.count = static_cast<int16_t>(c.count);
    strip.terminals[c.count - 1].kind = 3;
    SaveTerminalStrip(2, 5, c.exact);
    EXPECT_EQ(SegmentLength(13, 1, 9, 5), c.bytes) << c.count << " exact " << c.exact;
    LoadTerminalStrip(13, 2, 5);
    EXPECT_EQ(strip.header.count, c.count);
    EXPECT_EQ(strip.terminals[c.count - 1].kind, 3);
  }
  memset(&strip, 0, sizeof strip);
  SaveTerminalStrip(2, 6, 0);
  EXPECT_EQ(SegmentLength(13, 1, 9, 6), -1) << "an empty strip is not written";
  ClearTerminalStripSegment(2, 5);
  EXPECT_EQ(SegmentLength(13, 1, 9, 5), 0);
}

TEST_F(ListFilesTest, StripFlagsSetBitsAndNeverClearThem) {
  MakeListUnit(13, "Conection", "Conection points for Brinvexo STROVAN V8.4");
  WriteTerminalStripFlags(1, 33, 1, 0, 1, 0);
  uint32_t masks[4];
  ReadTerminalStripFlagWords(1, masks);
  EXPECT_EQ(masks[0], 2u) << "strip 33 is bit 1";
  EXPECT_EQ(masks[1], 0u);
  EXPECT_EQ(masks[2], 2u);
  WriteTerminalStripFlags(1, 1, 0, 0, 0, 0);
  WriteTerminalStripFlags(1, 33, 0, 1, 0, 0);
  int f[4];
  ReadTerminalStripFlags(1, 1, &f[0], &f[1], &f[2], &f[3]);
  EXPECT_EQ(std::vector<int>(f, f + 4), (std::vector<int>{1, 1, 1, 0})) << "strip 1 shares bit 1 with 33";
}

TEST_F(ListFilesTest, ConnectionWiresAreRebuiltFromTheStripSettings) {
  MakeListUnit(10, "ConectPoint", "Conection wire for Brinvexo STROVAN V8.4");
  TerminalStripBuffer& strip = common::StripBuffer();
  TerminalWireBuffer& wires = common::WireBuffer();
  memset(&strip, 0, sizeof strip);
  strip.header.count = 3;
  for (int i = 0; i < 3; ++i) strip.terminals[i].kind = 1;
  // Terminal 2's second connection has a drawn wire.
  strip.terminals[2].entries[1].wire_number = 4;
  strip.terminals[2].entries[1].wire_state = 1;
  common::ListFiles().settings.wire_style[0][1] = 7;  // strip 2

  // One item stored by hand: kept with the hand flag, dropped without it.
  Write(10, 1, 7, 2, Bytes(8 + 36).Put<int16_t>(0, 1).Text(2, "V9.00").Put<uint8_t>(8, 99));
  for (uint16_t hand : {1, 0}) {
    ASSERT_EQ(DataBaseJellemzoWrite(10, 1, 7, &hand, 1), 0);
    LoadTerminalStripWires(10, 1, 2, 1);
    ASSERT_EQ(wires.header.count, 3);
    EXPECT_EQ(wires.items[0].sub[0].style, hand ? 99 : 7);
    EXPECT_EQ(wires.items[1].sub[3].style, 7);
    EXPECT_EQ(wires.items[1].sub[3].order[3], 3);
    EXPECT_EQ(wires.items[2].sub[1].style, 32) << "a drawn wire resets its sub-item";
    EXPECT_EQ(wires.items[2].sub[1].levels, 52);
  }

  // The oldest layout: a bare count and 8-byte items whose level byte moved.
  Write(10, 1, 7, 2, Bytes(2 + 3 * 8).Put<int16_t>(0, 3).Put<uint8_t>(2, 105).Put<uint8_t>(10, 12).Put<uint8_t>(18, 4));
  LoadTerminalStripWires(10, 1, 2, 0);
  ASSERT_EQ(wires.header.count, 3);
  EXPECT_EQ(wires.items[0].sub[0].style, 0x55);
  EXPECT_EQ(wires.items[1].sub[0].style, 0x12);
  EXPECT_EQ(wires.items[2].sub[0].style, 4);

  SaveTerminalStripWires(1, 2);
  EXPECT_EQ(SegmentLength(10, 1, 7, 2), 3 * 36 + 8);
  wires.header.count = 0;
  SaveTerminalStripWires(1, 2);
  EXPECT_EQ(SegmentLength(10, 1, 7, 2), 0) << "no items: the segment is emptied";
  DeletePlaceStripWires(1);
  EXPECT_EQ(DataBaseCheck(10, 1, 7), -TABULON_ERROR_NO_ELEMENT);
}

TEST_F(ListFilesTest, APlacedDeviceListReadEmptyIsWrittenOnTheNextSave) {
  MakeListUnit(15, "PlaceAparat", "PlaceAparats for Brinvexo STROVAN V8.4");
  PlacedDeviceBuffer& list = common::PlacedDevices();
  LoadPlacedDevices(2, 0, 3);
  EXPECT_EQ(list.count, 1);
  EXPECT_STREQ(list.items[0].designation, "P2");
  SavePlacedDevices(2, 3);
  EXPECT_EQ(SegmentLength(15, 1, 9, 3), 388 + 2147);
  // A stored list of one byte is read as none: the byte is not taken as a count.
  Write(15, 1, 9, 3, Bytes(1).Put<uint8_t>(0, 0x7F));
  LoadPlacedDevices(2, 0, 3);
  EXPECT_EQ(list.count, 1);
  EXPECT_TRUE(common::ListFiles().placedChanged);
  SavePlacedDevices(2, 3);
  // A failed read after a list of two: nothing of the list loaded before is left.
  Write(15, 1, 9, 3,
        Bytes(kPlacedDeviceItemsAt + 3 * 388).Put<int16_t>(0, 3).Text(2, "V9.00").Text(kPlacedDeviceItemsAt + 2 * 388 + 11, "-K2"));
  LoadPlacedDevices(2, 0, 3);
  ASSERT_EQ(list.count, 3);
  tabulon::testing::FailRead(15, 1);
  LoadPlacedDevices(2, 0, 3);
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(+list.items[2].designation[0], 0);
  EXPECT_EQ(+list.version[0], 0);
  tabulon::testing::FailRead(15, 0);
  SavePlacedDevices(2, 3);

  // A stored list is kept; its first item follows the place's designation.
  strcpy(places[1].designation, "NEW");
  list.count = 2;
  strcpy(list.items[1].designation, "-K1");
  common::ListFiles().placedChanged = true;
  SavePlacedDevices(2, 3);
  LoadPlacedDevices(2, 0, 3);
  EXPECT_EQ(list.count, 2);
  EXPECT_STREQ(list.items[0].designation, "NEW");
  EXPECT_STREQ(list.items[1].designation, "-K1");
  EXPECT_FALSE(common::ListFiles().placedChanged);
  SavePlacedDevices(2, 3);  // unchanged: nothing written

  // The older layout of 151-byte items; a count of 0 deletes the place.
  Write(15, 1, 9, 3, Bytes(2 + 2 * 151).Put<int16_t>(0, 2).Text(2 + 151 + 11, "-Q9"));
  LoadPlacedDevices(2, 0, 3);
  EXPECT_EQ(list.count, 2);
  EXPECT_STREQ(list.items[1].designation, "-Q9");
  list.count = 0;
  common::ListFiles().placedChanged = true;
  SavePlacedDevices(2, 3);
  EXPECT_EQ(DataBaseCheck(15, 1, 9), -TABULON_ERROR_NO_ELEMENT);
}

TEST_F(ListFilesTest, DeviceReferencesArePresetAndConverted) {
  MakeListUnit(14, "Aparat", "Aparat points for Brinvexo STROVAN V6.3");
  common::ListFilesState& s = common::ListFiles();
  s.referenceGroupCount = 2;
  s.referenceItemCount = 3;
  // Groups "V8.00": 8 items of 72 bytes per group; the items it lacks keep their preset.
  Bytes groups(6 + 2 * 8 * 72);
  groups.Text(0, "V8.00").Put<uint8_t>(6 + (8 + 1) * 72, 77);
  Write(14, 3, 12, 1, groups);
  // Items untagged: 64 bytes each.
  Write(14, 3, 12, 2, Bytes(3 * 64).Put<uint8_t>(2 * 64 + 6, 5));
  LoadDeviceReferenceLists(12, 1, 1);
  EXPECT_EQ(s.referenceGroups->items[1][1].data[0], 77);
  EXPECT_EQ(s.referenceGroups->items[1][1].data[6], 0) << "read from the list";
  EXPECT_EQ(s.referenceGroups->items[1][9].data[6], 255) << "preset: not in the old groups";
  EXPECT_EQ(s.referenceGroups->items[2][0].data[6], 0) << "not expected: not preset";
  EXPECT_EQ(s.references->items[2].data[6], 5);
  EXPECT_EQ(s.references->items[2].data[64], 0);

  LoadDeviceReferenceLists(13, 0, 1);
  EXPECT_EQ(s.references->items[0].data[6], 255) << "an empty read leaves the preset";
  EXPECT_EQ(s.references->items[2].data[7], 255);
}

// A load clears only what the load before covered: a device of many groups read first must leave
// nothing behind in the list of one of few, whether the list came from the store or its preset.
TEST_F(ListFilesTest, DeviceReferenceGroupsOfAFewPartsHoldNothingOfALargerDeviceLoadedBefore) {
  MakeListUnit(14, "Aparat", "Aparat points for Brinvexo STROVAN V6.3");
  common::ListFilesState& s = common::ListFiles();
  Bytes many(6 + 40 * 16 * 72);
  many.Text(0, "V8.50").Fill(6, 40 * 16 * 72, 0x33);
  Write(14, 3, 12, 1, many);
  Bytes few(6 + 2 * 16 * 72);
  few.Text(0, "V8.50").Fill(6, 2 * 16 * 72, 0x44);
  Write(14, 3, 13, 1, few);
  const size_t fewBytes = 6 + 2 * 16 * 72;
  for (int second : {13, 14}) {  // 14: no element, the preset only
    s.referenceGroupCount = 40;
    LoadDeviceReferenceLists(12, 1, 0);
    ASSERT_EQ(s.referenceGroups->items[39][15].data[0], 0x33);
    s.referenceGroupCount = 2;
    LoadDeviceReferenceLists(second, 1, 0);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(s.referenceGroups);
    EXPECT_EQ(s.referenceGroups->items[1][15].data[0], second == 13 ? 0x44 : 255) << second;
    const size_t stale = std::count_if(bytes + fewBytes, bytes + sizeof(DeviceReferenceGroups),
                                       [](uint8_t b) { return b != 0; });
    EXPECT_EQ(stale, 0u) << "device " << second << ": bytes past its two groups";
  }
}

TEST_F(ListFilesTest, StripSettingsComeFromProjectFieldAndPlace) {
  TerminalStripSettings& s = common::ListFiles().settings;
  LoadPlaceTerminalStripSettings(1);
  EXPECT_EQ(s.loaded, 255);
  EXPECT_STREQ(s.version, "V10.0");
  EXPECT_EQ(s.wire_style[2][61], 52);
  EXPECT_EQ(s.value_504[0], 64);
  EXPECT_EQ(s.columns[1][5], 0);
  EXPECT_EQ(s.columns[2][5], 1);
  EXPECT_EQ(s.source, 0);

  // An old state file of the project is taken over into the project store.
  TerminalStripSettings old;
  ResetTerminalStripSettings(&old);
  old.loaded = 1;
  old.wire_style[0][3] = 11;
  root->WriteFile("Projects/Proj.All/Proj.Srk", std::string(reinterpret_cast<const char*>(&old), sizeof old));
  LoadPlaceTerminalStripSettings(1);
  EXPECT_EQ(s.wire_style[0][3], 11);
  EXPECT_FALSE(FileExists("C:\\Projects\\Proj.All\\Proj.Srk"));
  EXPECT_EQ(SegmentLength(0, 1, 2, 1), 2984);
  EXPECT_EQ(SegmentLength(0, 1, 2, 2), 374);

  // The field's second part, then the place's whole record.
  LoadPlaceTerminalStripSettings(1);
  EXPECT_EQ(s.wire_style[0][3], 11) << "now from the project store";
  Bytes second(374);
  second.Put<uint8_t>(2 + 2 * 62 + 4, 9);  // the third byte column, strip 5
  ASSERT_GE(DataBaseSetSegmens(1, 0, 12, 2), 0);
  Write(1, 0, 12, 2, second);
  LoadPlaceTerminalStripSettings(1);
  EXPECT_EQ(s.source, 1);
  EXPECT_EQ(s.columns[2][4], 9);
  TerminalStripSettings own = s;
  own.wire_style[1][0] = 21;
  ASSERT_EQ(DataBaseSegmensWrite(1, 1, 7, 1, &own, sizeof own), 0);
  LoadPlaceTerminalStripSettings(1);
  EXPECT_EQ(s.source, 2);
  EXPECT_EQ(s.wire_style[1][0], 21);

  // A place record of 30 strips ("V8.00"): its columns go to their places.
  Bytes v800(640);
  v800.Text(1, "V8.00").Put<uint8_t>(8 + 29, 3).Put<uint8_t>(8 + 30, 4).Put<int16_t>(8 + 4 * 30 + 4 * 30, 99);
  Write(1, 1, 7, 1, v800);
  LoadPlaceTerminalStripSettings(1);
  EXPECT_EQ(s.source, 2);
  EXPECT_EQ(s.wire_style[0][29], 3);
  EXPECT_EQ(s.wire_style[1][0], 4);
  EXPECT_EQ(s.value_504[0], 99);
  EXPECT_EQ(s.wire_style[0][30], 32) << "strips the old record lacks keep their defaults";
  EXPECT_STREQ(s.version, "V10.0");
}

TEST_F(ListFilesTest, TheMessagesOfTheListsAreInTheFrameworksResources) {
  // The framework's resource script of the source tree.
  std::ifstream in(testsupport::SourceDir() + "/common/res/Common.rc", std::ios::binary);
  std::stringstream script;
  script << in.rdbuf();
  const standin::res::ResourceSet set = standin::res::ParseResourceScript(script.str());
  for (const std::string& error : set.errors) ADD_FAILURE() << error;
  ASSERT_FALSE(script.str().empty());
  for (UINT id : {301, 302, 303, 304, 305, 306, 307, 310, 312, 313, 562, 563, 564, 744, 3999, 4000})
    EXPECT_EQ(set.strings.count(id), 1u) << id;
}

}  // namespace
