// The device picker's filters, its sign-code collection and the position record it reads back.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/device_picker_state.h"
#include "libs/masterdialogs/device_selection.h"
#include "pickora_fixture.h"

namespace pickoratest {
namespace {

// Checks the picker's state functions without opening its dialog. The filter tests build point
// lists in memory and ask TypeFitsFilters for a verdict, and the record test damages a selection
// record and has it repaired. The store tests need a real unit 12, which DevicePickerStoreTest
// opens and closes around each of them, along with a name-code index written through the program's
// own writer.
constexpr int kDevicePickerStateUnit = 12;

// A type's point lists: symbol points by their symbol numbers, and a count of box points.
struct Points {
  std::unique_ptr<DeviceConnectPointList> symbols = std::make_unique<DeviceConnectPointList>();
  std::unique_ptr<BoxConnectPointList> boxes = std::make_unique<BoxConnectPointList>();
  Points(std::vector<int> symbolNumbers, int boxCount) {
    // Everything is zeroed first, so items beyond the counts hold symbol 0 and only the counts
    // tell how many points are real.
    memset(symbols.get(), 0, sizeof *symbols);
    memset(boxes.get(), 0, sizeof *boxes);
    symbols->count = static_cast<int16_t>(symbolNumbers.size());
    // The order of the numbers is kept, since the positional comparison looks at point i for entry
    // i.
    for (size_t i = 0; i < symbolNumbers.size(); ++i) symbols->items[i].symbol_number = static_cast<int16_t>(symbolNumbers[i]);
    // Only the count is set; the box items themselves stay zero.
    boxes->count = static_cast<int16_t>(boxCount);
  }
};

// Gives a state with the symbol filter alone. The type-change test passes symbol -1, which
// switches that filter off, and then sets its own fields.
pickora::DevicePickerState Plain(int symbol, int on) {
  pickora::DevicePickerState s;
  s.symbolNumber = symbol;
  s.symbolFilter = on;
  return s;
}

// Box points let a type through for symbol 0 only: with symbol 7 the type with three box points is
// refused. The matching point may stand anywhere in the list, as symbol 7 is the second point of
// the first type.
TEST(DevicePickerFilters, TheSymbolNumberKeepsTypesOfThatSymbolOrWithBoxPoints) {
  const Points t1({5, 7}, 0);   // symbol points of symbols 5 and 7
  const Points t2({}, 3);       // three box points
  struct Case { int symbol, on; bool t1, t2; const char* why; };
  const Case cases[] = {
      {0, 1, false, true, "symbol 0: only types with box points"},
      {7, 1, true, false, "symbol 7: only a type with a point of symbol 7"},
      {6, 1, false, false, "a symbol no type carries"},
      {-1, 1, true, true, "no symbol offered: no filter"},
      {7, 0, true, true, "the switch off"},
  };
  for (const Case& c : cases) {
    const pickora::DevicePickerState s = Plain(c.symbol, c.on);
    EXPECT_EQ(pickora::TypeFitsFilters(s, t1.symbols.get(), t1.boxes.get(), false), c.t1) << c.why;
    EXPECT_EQ(pickora::TypeFitsFilters(s, t2.symbols.get(), t2.boxes.get(), false), c.t2) << c.why;
  }
}

// Each row is one wanted pattern against one type. Positional rows compare point i with symbols[i]
// or alternatives[i] and pay no heed to mustFind, as the row with points 2, 1 fails though both
// its flags are 0. Designation rows let each entry use up one point: wanting 2, 2, 2 from points
// 1, 2, 2 leaves the third entry without a match, which is accepted only when its mustFind is 0.
TEST(DevicePickerFilters, TypeChangeTestsCountsDesignationsAndPositions) {
  struct Case {
    int byDesignation, comparison, symbolPoints, boxPoints, least;
    std::vector<int> symbols, alternatives, mustFind;
    std::vector<int> typeSymbols;
    int typeBoxes;
    bool zeroCounts, fits;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 2, 0, 0, {1, 2}, {0, 0}, {0, 0}, {1, 2}, 0, false, true, "positional, equal count"},
      {0, 0, 2, 0, 0, {1, 2}, {0, 0}, {0, 0}, {2, 1}, 0, false, false, "positional: point 0 carries symbol 2"},
      {0, 0, 2, 0, 0, {1, 2}, {0, 1}, {0, 0}, {1, 1}, 0, false, true, "positional: the alternative of entry 1"},
      {0, 0, 2, 0, 0, {1, 2}, {0, 0}, {0, 0}, {1, 2, 2}, 0, false, false, "equal: one point too many"},
      {0, 1, 2, 0, 0, {1, 2}, {0, 0}, {0, 0}, {1, 2, 2}, 0, false, true, "at least: more points pass"},
      {1, 0, 3, 0, 0, {2, 2, 1}, {0, 0, 0}, {1, 1, 1}, {1, 2, 2}, 0, false, true, "designations in any order"},
      {1, 0, 3, 0, 0, {2, 2, 2}, {0, 0, 0}, {1, 1, 1}, {1, 2, 2}, 0, false, false, "a matched point is not found twice"},
      {1, 0, 3, 0, 0, {2, 2, 2}, {0, 0, 0}, {1, 1, 0}, {1, 2, 2}, 0, false, true, "an entry that need not be found"},
      {1, 2, 1, 0, 0, {3}, {0}, {1}, {1, 2, 2}, 0, false, false, "comparison 2: no count test, designations still tested"},
      {1, 2, 1, 0, 0, {2}, {0}, {1}, {1, 2, 2}, 0, false, true, "comparison 2: the designation is found"},
      {0, 0, 0, 3, 0, {}, {}, {}, {}, 3, false, true, "box points equal"},
      {0, 1, 0, 3, 4, {}, {}, {}, {}, 3, false, false, "below the least box count"},
      {0, 0, 0, 0, 0, {}, {}, {}, {5}, 0, false, true, "tree face: counts of 0 not tested"},
      {0, 0, 0, 0, 0, {}, {}, {}, {5}, 0, true, false, "list face: 0 symbol points wanted, the type has one"},
      {0, 0, 0, 0, 0, {}, {}, {}, {}, 0, true, true, "list face: a type without symbol points"},
  };
  for (const Case& c : cases) {
    // Symbol -1 takes the symbol filter out, so the verdict comes from the type-change fields
    // alone.
    pickora::DevicePickerState s = Plain(-1, 1);
    s.typeChange = true;
    // Entries past entryCount are zero in every pass, whatever the row before it held.
    s.filter = {};
    s.filter.matchByDesignation = c.byDesignation;
    s.filter.comparison = static_cast<int16_t>(c.comparison);
    s.filter.symbolPoints = static_cast<int16_t>(c.symbolPoints);
    s.filter.boxPoints = static_cast<int16_t>(c.boxPoints);
    // A lower limit of its own: with comparison 1 and a least count of 4, a type with 3 box points
    // fails although boxPoints is 3 too.
    s.filter.leastBoxPoints = static_cast<int16_t>(c.least);
    // The symbols vector sets the length for all three arrays, so a row's alternatives and
    // mustFind must be at least as long or the loop reads past their ends.
    s.filter.entryCount = static_cast<int16_t>(c.symbols.size());
    for (size_t i = 0; i < c.symbols.size(); ++i) {
      s.filter.symbols[i] = static_cast<int16_t>(c.symbols[i]);
      s.filter.alternatives[i] = static_cast<int16_t>(c.alternatives[i]);
      s.filter.mustFind[i] = static_cast<uint8_t>(c.mustFind[i]);
    }
    const Points type(c.typeSymbols, c.typeBoxes);
    // With zeroCounts true a wanted count of 0 is a demand: a type with one symbol point fails.
    // With false the same row passes, since counts of 0 are skipped.
    EXPECT_EQ(pickora::TypeFitsFilters(s, type.symbols.get(), type.boxes.get(), c.zeroCounts), c.fits) << c.why;
  }
}

// SanitizeDeviceSelection repairs the record in place and returns false when it had to change
// something. Each field is judged by itself, so the good main group, group and type survive beside
// the bad ones.
TEST(DeviceSelectionRecordRead, ADamagedRecordIsReadWithItsTextsCutAndForeignElementsAsNone) {
  datora::DeviceSelectionRecord r = datora::EmptyDeviceSelection();
  r.mainGroup = 2;
  r.group = 300;       // groups range to 512
  r.deviceName = 2049; // beyond the device names
  r.deviceType = 7;
  r.nominal = -5;
  // Fills the text to its last byte, leaving no terminator. The repair must cut it to 36
  // characters before strlen can be used on it.
  memset(r.typeName, 'T', sizeof r.typeName);
  memset(r.values[2], 'V', sizeof r.values[2]);
  strcpy(r.deviceNameText, "Kontaktor");
  EXPECT_FALSE(datora::SanitizeDeviceSelection(r));
  EXPECT_EQ(r.mainGroup, 2);
  EXPECT_EQ(r.group, 300) << "a group above 128 is kept";
  EXPECT_EQ(r.deviceName, -1);
  // The text goes with its element: once the name is -1, "Kontaktor" would describe a device that
  // is no longer chosen.
  EXPECT_STREQ(r.deviceNameText, "Nincs...  ");
  EXPECT_EQ(r.deviceType, 7);
  EXPECT_EQ(strlen(r.typeName), 36u);
  // Only -1 stands for no element, so other negative numbers are brought to it and the value texts
  // become the absent text.
  EXPECT_EQ(r.nominal, -1);
  EXPECT_STREQ(r.values[2], "Nincs...  ");
  // The record is 222 bytes long, so this is its last byte, the end of the third value text.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&r)[221], 0);

  datora::DeviceSelectionRecord whole = datora::EmptyDeviceSelection();
  // The highest type number is itself valid, so the range check has to include its upper bound.
  whole.deviceType = 8192;
  EXPECT_TRUE(datora::SanitizeDeviceSelection(whole));
  EXPECT_EQ(whole.deviceType, 8192);
}

// Gives the tests an open, nearly empty unit 12 and the Index helper. The picker's functions are
// called directly here, so the fixture sets the resource library that an export would otherwise
// find loaded.
class DevicePickerStoreTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    pickora::ResetDevicePicker();
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a unit that
    // did not open. TearDown still runs.
    ASSERT_GE(DataBaseUnitNewOpen(kDevicePickerStateUnit, "C:\\Keszulek.Msf", levels), 0);
    ASSERT_GE(DataBaseSetSegmens(kDevicePickerStateUnit, 0, 1, 5), 0);
  }
  void TearDown() override {
    // The index is released and the unit closed before the base fixture takes its environment
    // down.
    FreeNameCodeIndex();
    DataBaseUnitClose(kDevicePickerStateUnit);
    pickora::ResetDevicePicker();
    PickoraFixture::TearDown();
  }
  // The name-code index with the given (element, code) entries; each device name named "D<n>".
  void Index(const std::vector<std::pair<int, const char*>>& entries) {
    common::ElementRecordState& r = common::ElementRecords();
    // Drops an index still in memory first, because the next line overwrites its pointer.
    FreeNameCodeIndex();
    // The extra entry keeps the allocation from being empty and leaves a zeroed entry after the
    // last one.
    r.nameCodes = static_cast<NameCodeEntry*>(calloc(entries.size() + 1, sizeof(NameCodeEntry)));
    for (size_t i = 0; i < entries.size(); ++i) {
      r.nameCodes[i].element = static_cast<int16_t>(entries[i].first);
      // At most three characters are copied, and the zeroed memory supplies what follows a shorter
      // code.
      strncpy(r.nameCodes[i].code, entries[i].second, 3);
      // Names are written for positive elements only, as the store has no place for element 0 or
      // below.
      if (entries[i].first > 0) {
        ASSERT_GE(DataBaseNameWrite(kDevicePickerStateUnit, 2, entries[i].first, ("D" + std::to_string(entries[i].first)).c_str()), 0);
      }
    }
    r.nameCodeCount = static_cast<int>(entries.size());
    ASSERT_GE(WriteNameCodeIndex(kDevicePickerStateUnit), 0);
    // The index now exists in the store alone, so the collector has to read it from there and
    // cannot pass on what the helper left in memory.
    FreeNameCodeIndex();
  }
};

// The whole code must match, so "KA" is not taken for "K". Elements 9 and 4 come out in the order
// of the index, not sorted by number.
TEST_F(DevicePickerStoreTest, TheSignFilterCollectsDeviceNamesOfTheCodeInIndexOrder) {
  Index({{9, "K"}, {3, "KA"}, {4, "K"}, {2, "Q"}});
  datora::DeviceNameList list;
  EXPECT_EQ(pickora::CollectDevicesBySignCode(mainWindow, kDevicePickerStateUnit, "K", list), 2);
  EXPECT_EQ(list.entries[0].element, 9);
  EXPECT_STREQ(list.entries[0].name, "D9");
  EXPECT_EQ(list.entries[1].element, 4);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
}

// Two names more than the list takes: 128 are kept, elements 129 and 130 are dropped, and the
// message appears once, not once per dropped name.
TEST_F(DevicePickerStoreTest, TheSignFilterStopsAt128NamesWithItsMessage) {
  std::vector<std::pair<int, const char*>> entries;
  for (int e = 1; e <= 130; ++e) entries.push_back({e, "K"});
  Index(entries);
  datora::DeviceNameList list;
  EXPECT_EQ(pickora::CollectDevicesBySignCode(mainWindow, kDevicePickerStateUnit, "K", list), 128);
  // Index 127 is the last place in the list and holds element 128, because the elements start at
  // 1.
  EXPECT_EQ(list.entries[127].element, 128);
  const std::vector<hubrix_double::Call> shown = hubrix_double::CallsOf("StrovanBoxQuestion");
  // An ASSERT, since the lines below read shown[0].
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].numbers[2], 815);
  EXPECT_EQ(shown[0].texts[0], "K");
}

// The file holds group 5000, beyond the 512 groups, and loading turns it into -1. Saving that
// repaired record writes nothing although the file still says 5000, so a change is measured
// against what loading gave, not against the file's bytes.
TEST_F(DevicePickerStoreTest, TheStateFileIsReadBackRepairedAndWrittenOnlyWhenChanged) {
  const std::string path = "C:\\Keszulek.Sta";
  datora::DeviceSelectionRecord r = datora::EmptyDeviceSelection();
  r.state = 1;
  r.deviceType = 7;
  r.group = 5000;
  root->WriteFile("Keszulek.Sta", std::string(reinterpret_cast<const char*>(&r), sizeof r));
  datora::DeviceSelectionRecord back;
  pickora::LoadDeviceSelection(path, back);
  EXPECT_EQ(back.deviceType, 7);
  EXPECT_EQ(back.group, -1);
  // The stored state was 1, so loading does not hand this field on as it stands in the file.
  EXPECT_EQ(back.state, 255);
  pickora::SaveDeviceSelection(path, back);
  // The save is recorded even when it writes nothing. back() depends on that, as it must not be
  // called on an empty list.
  EXPECT_FALSE(hubrix_double::CallsOf("SaveDataState").back().wrote) << "unchanged: not written";
}

}  // namespace
}  // namespace pickoratest
