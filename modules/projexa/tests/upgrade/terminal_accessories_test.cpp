// The terminal accessory conversion: the maker's store written for a converting pair, with its
// settings record; no store without a maker; a store of another version replaced and one whose
// name cannot be read kept; a terminal database that is there but does not open ends the upgrade;
// and the type reference of two codes that convert differently.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <tabulon_testing.h>
#include <terminal_makers.h>

#include "projexa_fixture.h"
#include "upgrade/terminal_accessories.h"

namespace projexatest {
namespace {

using projexa::AccessoryCode;
using projexa::ConvertedAccessory;
using projexa::MakerSettingsRecord;

// Runs ConvertProjectTerminalAccessories and OpenTerminalDataStateStore on store files on disk,
// while hubrix_double gives scripted answers in place of the calls it doubles. A test first writes
// the source database with MakeTerminals, scripts one maker and one pair with OneMakerOnePair,
// converts, and then reads the resulting store back. Source and result both go through unit 9, so
// each use has to close the unit before the next one opens it.
constexpr char kTerminalAccessoriesTerminals[] = "C:\\Projects\\Alpha1.All\\Sorkapoc.Msf";
constexpr char kTerminalAccessoriesStore[] = "C:\\Projects\\Alpha1.All\\Weidmuller-Terminal.Term";

class TerminalAccessoriesTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Alpha1", "Alpha1", kCurrentSignature);
    strcpy(system.project_name, "Alpha1");
    Enter();
    hubrix_double::Reset();
  }
  // The facility's terminal database: item 7 with its 12 codes, type 4 with its 2 codes, and the
  // settings record of maker 1 naming type 4.
  void MakeTerminals(const std::vector<AccessoryCode>& itemCodes, const std::vector<AccessoryCode>& typeCodes) {
    const short levels[] = {64, 16, 4096, 8192, 0};
    // ASSERT_EQ returns from this helper only, so after a failure here the calling test still goes
    // on.
    ASSERT_EQ(DataBaseUnitNewOpen(9, kTerminalAccessoriesTerminals, levels), 0);
    // Callers give at most 12 item codes and 2 type codes. The rest stays zero: {{1, 2, 3}} makes
    // one set code and 11 empty ones.
    AccessoryCode item[12] = {};
    for (size_t i = 0; i < itemCodes.size(); ++i) item[i] = itemCodes[i];
    DataBaseSetSegmens(9, 3, 7, 5);
    DataBaseSegmensWrite(9, 3, 7, 5, item, sizeof item);
    AccessoryCode type[2] = {};
    for (size_t i = 0; i < typeCodes.size(); ++i) type[i] = typeCodes[i];
    DataBaseSetSegmens(9, 2, 4, 5);
    DataBaseSegmensWrite(9, 2, 4, 5, type, sizeof type);
    MakerSettingsRecord settings = {1234, 4, 0, 1};
    DataBaseSetSegmens(9, 0, 2, 2);
    DataBaseSegmensWrite(9, 0, 2, 2, &settings, sizeof settings);
    DataBaseUnitClose(9);
  }
  void OneMakerOnePair() {
    hubrix_double::SetResult("GetTerminalManufacturerNumber", 1);
    hubrix_double::SetResult("GetAccessoryManufacturerFrom_V910", 1);
    hubrix_double::SetConvertedTerminalMaker("Weidmuller");
    // The second and fourth numbers are the item before and after: item 7 of MakeTerminals is read
    // back as element 70 on level 3.
    hubrix_double::SetTerminalPairs({{{3, 7, 30, 70}}});
  }
  // The buffer is zeroed and one byte longer than the read limit, so the name ends in a zero.
  std::string Signature(int unit) {
    char name[64] = {0};
    DataBaseNameRead(unit, 0, 1, name, 63);
    return name;
  }
  int SegmentLength(int unit, int level, int element, int segment) {
    std::vector<char> buffer(1024);
    // Stays -1 when the read gives no length, which matches none of the expected sizes.
    int length = -1;
    DataBaseSegmensRead(unit, level, element, segment, buffer.data(), 1024, &length);
    return length;
  }
};

TEST_F(TerminalAccessoriesTest, AConvertingPairWritesTheMakersStoreWithItsSettings) {
  MakeTerminals({{1, 2, 3}}, {{0, 0, 0}});
  OneMakerOnePair();
  EXPECT_EQ(projexa::ConvertProjectTerminalAccessories(), 0);
  ASSERT_GE(DataBaseUnitOpen(9, kTerminalAccessoriesStore, 0), 0);
  EXPECT_EQ(Signature(9), projexa::kTerminalDataStateSignature);
  // 468 is 12 entries of 39 bytes, just as the 78 bytes of a type are 2 entries: the whole segment
  // is written although one code was set.
  EXPECT_EQ(SegmentLength(9, 3, 70, 5), 468);
  ConvertedAccessory first;
  DataBaseSegmensRead(9, 3, 70, 5, &first, sizeof first, nullptr);
  EXPECT_STREQ(first.makerName, "Weidmuller");
  EXPECT_EQ(SegmentLength(9, 0, 2, 2), 9);
  MakerSettingsRecord settings;
  DataBaseSegmensRead(9, 0, 2, 2, &settings, sizeof settings, nullptr);
  EXPECT_EQ(settings.value, 0);
  EXPECT_EQ(settings.firstType, 0) << "neither code of type 4 converted";
  DataBaseUnitClose(9);
}

TEST_F(TerminalAccessoriesTest, NoMakerNoStoreAndAMissingDatabaseGoesOn) {
  // Has to run before MakeTerminals, while the terminal file does not exist yet.
  EXPECT_EQ(projexa::ConvertProjectTerminalAccessories(), 0) << "no terminal database at all";
  MakeTerminals({{1, 2, 3}}, {});
  hubrix_double::SetResult("GetTerminalManufacturerNumber", 0);
  EXPECT_EQ(projexa::ConvertProjectTerminalAccessories(), 0);
  EXPECT_EQ(GetFileAttributesA(kTerminalAccessoriesStore), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TerminalAccessoriesTest, ADatabaseThatDoesNotOpenEndsTheUpgrade) {
  HANDLE f = CreateFileA(kTerminalAccessoriesTerminals, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(f, "not a store at all, only some bytes", 35, &written, nullptr);
  // The file was created with share mode 0, so it cannot be opened again until this handle is
  // closed. Left open, it would fail for the lock and not for its content.
  CloseHandle(f);
  DataBaseSetErrorMapping([](int, const char*) {});
  // 1 ends the upgrade; the 0 of the other tests lets it go on.
  EXPECT_EQ(projexa::ConvertProjectTerminalAccessories(), 1);
  DataBaseSetErrorMapping(nullptr);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("SystemLogMap").size(), 1u);
}

TEST_F(TerminalAccessoriesTest, AStoreOfAnotherVersionIsReplacedAndOneWithAnUnreadableNameKept) {
  const short levels[] = {2, 0, 4096, 8192, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, kTerminalAccessoriesStore, levels), 0);
  DataBaseNameWrite(9, 0, 1, "TerminalDataState for Brinvexo STROVAN V9.1");
  DataBaseUnitClose(9);
  // Replacing takes two calls: this one removes the old file and returns -1, the next one creates
  // the new store.
  EXPECT_EQ(projexa::OpenTerminalDataStateStore("Weidmuller", 1), -1);
  EXPECT_EQ(GetFileAttributesA(kTerminalAccessoriesStore), INVALID_FILE_ATTRIBUTES) << "the other version's store went";
  const int unit = projexa::OpenTerminalDataStateStore("Weidmuller", 1);
  ASSERT_GE(unit, 17);
  EXPECT_EQ(Signature(unit), projexa::kTerminalDataStateSignature);
  DataBaseUnitClose(unit);
  // The name read fails: the store is kept.
  const int next = GetFirstFreeUnit();
  // The failure is set on the unit number the next open will take, so no unit may be opened or
  // closed between GetFirstFreeUnit and that open.
  tabulon::testing::FailRead(next, 1);
  DataBaseSetErrorMapping([](int, const char*) {});
  EXPECT_EQ(projexa::OpenTerminalDataStateStore("Weidmuller", 1), -1);
  DataBaseSetErrorMapping(nullptr);
  tabulon::testing::FailRead(next, 0);
  // The return value is -1 for a removed store as well as for a kept one; only the file tells them
  // apart.
  EXPECT_NE(GetFileAttributesA(kTerminalAccessoriesStore), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TerminalAccessoriesTest, ATypeWhoseFirstCodeConvertsKeepsItsNumber) {
  MakeTerminals({}, {{1, 9, 9}, {0, 0, 0}});
  OneMakerOnePair();
  EXPECT_EQ(projexa::ConvertProjectTerminalAccessories(), 0);
  ASSERT_GE(DataBaseUnitOpen(9, kTerminalAccessoriesStore, 0), 0);
  MakerSettingsRecord settings;
  DataBaseSegmensRead(9, 0, 2, 2, &settings, sizeof settings, nullptr);
  EXPECT_EQ(settings.firstType, 9) << "the type number of the code that converted";
  EXPECT_EQ(SegmentLength(9, 2, 9, 5), 78);
  EXPECT_NE(DataBaseCheck(9, 3, 70), 0) << "no item code converted: nothing written for the item";
  DataBaseUnitClose(9);
  EXPECT_EQ(projexa::MakerSettingsElement(3), 30);
  EXPECT_EQ(projexa::MakerSettingsElement(2), 16);
  // 16 and 30 lie 14 apart, which puts number 1 at 2. Number 7 gives 2 again and not 86.
  EXPECT_EQ(projexa::MakerSettingsElement(7), 2);
}

}  // namespace
}  // namespace projexatest
