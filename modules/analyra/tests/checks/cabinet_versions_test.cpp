// The cabinet symbol check of the check run: the cabinet of each planned mounting place's two
// placed-device lists, as the lists' own writer stores it, against the project's cabinet symbol
// database and the makers' certified ones.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "database_check_fixture.h"
#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/masterdata/element_lists.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/devices_per_place.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

// The third test creates the maker's database under this unit number and has the doubled open call
// return the same number.
constexpr int kCabinetMakerUnit = 23;

// The cabinet recorded in item 0 of a placed-device list.
struct CabinetEntry {
  // A case that gives only number and name leaves the maker empty and the version 0; such a
  // cabinet is compared with the project's own database.
  int symbol = 0;
  const char* name = "";
  const char* maker = "";
  int version = 0;
};

class CabinetVersionsTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1, 2});
    const short levels[] = {2, 1024, 255, 0};
    ASSERT_GE(CreateMasterDataFile(analyra::kCabinetDataBaseUnit, common::MasterDataFolder(), "Szekreny", levels,
                                   common::kCabinetSymbolSignature),
              0);
    Symbols(analyra::kCabinetDataBaseUnit, "Box 600");
    CloseDataBaseUnitQuiet(analyra::kCabinetDataBaseUnit);
  }
  void TearDown() override {
    // The third test leaves this unit open for the check to read, so it is closed here, before the
    // base fixture is taken down.
    CloseDataBaseUnitQuiet(kCabinetMakerUnit);
    DatabaseCheckFixture::TearDown();
  }
  // Symbol 5 named `name` and symbol 1024 "Box 1024" in the open unit.
  static void Symbols(int unit, const char* name) {
    ASSERT_TRUE(common::WriteNamedElement(unit, 1, 5, name, 0, 2));
    ASSERT_TRUE(common::WriteNamedElement(unit, 1, 1024, "Box 1024", 0, 2));
  }
  // The cabinet of list `segment` of place `place`, written with the lists' own writer.
  void StoreCabinet(int place, int segment, const CabinetEntry& c) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(analyra::OpenPlaceAparatUnit());
    LoadPlacedDevices(place, 0, segment);
    // Item 0 of the list just loaded is edited in place in the shared state, which is why the
    // changed flag is set by hand before the save.
    PlacedDeviceItem& cabinet = common::PlacedDevices().items[0];
    cabinet.arrangement = static_cast<int16_t>(c.symbol);
    // Clears the whole field, so nothing of a longer earlier name stays behind the new one when a
    // loop stores several cabinets in the same list.
    memset(cabinet.symbolName, 0, sizeof cabinet.symbolName);
    snprintf(cabinet.symbolName, sizeof cabinet.symbolName, "%s", c.name);
    ManufacturerRef maker = {};
    snprintf(maker.name, sizeof maker.name, "%s", c.maker);
    maker.version = c.version;
    // The maker's name and version are copied into the item as raw bytes, so arrangementMaker must
    // have room for a whole ManufacturerRef.
    memcpy(cabinet.arrangementMaker, &maker, sizeof maker);
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(place, segment);
    common::fieldfiles::CloseListUnit(common::fieldfiles::kPlaceAparatUnit);
  }
  std::vector<std::string> Run() {
    analyra::CheckCabinetSymbolVersions();
    return Report();
  }
};

TEST_F(CabinetVersionsTest, EachRecordedSymbolIsComparedWithTheDatabase) {
  struct Case {
    const char* why;
    CabinetEntry cabinet;
    // Otherwise the number of the expected text: 508 for a symbol that is gone, 509 for one whose
    // name differs.
    int finding;         // 0 none
    const char* line;    // the finding's line, or null
  };
  // Symbols 5 "Box 600" and 1024 "Box 1024" are in the database. The cases with 0 and 1025 carry a
  // name found nowhere in it, so their silence comes from the number being outside 1 to 1024, not
  // from a matching name.
  const Case kCases[] = {
      {"as the database has it", {5, "Box 600"}, 0, nullptr},
      {"renamed in the database", {5, "Box 500"}, 509, ": 'Box 600'"},
      {"gone from the database", {7, "Box 700"}, 508, nullptr},
      {"the last symbol number there is", {1024, "Old 1024"}, 509, ": 'Box 1024'"},
      {"symbol number 0: no cabinet symbol", {0, "Box 500"}, 0, nullptr},
      {"symbol number 1025: beyond the cabinet symbols", {1025, "Box 500"}, 0, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Restart();
    StoreCabinet(1, 1, c.cabinet);
    const std::vector<std::string> lines = Run();
    EXPECT_EQ(ond->error_count, c.finding ? 1 : 0);
    EXPECT_EQ(CountLines(lines, ":[ 739]:"), c.finding ? 1 : 0);
    if (!c.finding) continue;
    char recorded[80];
    // For the renamed case this gives ": 'Box 500' [5]", the recorded name rather than the
    // database's.
    snprintf(recorded, sizeof recorded, ": '%s' [%i]", c.cabinet.name, c.cabinet.symbol);
    EXPECT_EQ(CountLines(lines, recorded), 1) << "the place's line names the recorded symbol";
    EXPECT_EQ(CountLines(lines, " -" + Text(506) + "- "), 1) << "of the first list";
    // Accented letters are single bytes here. A hex escape takes in every hex digit after it, so
    // the character following one must not be 0-9 or a-f.
    EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [<L\xe9tes\xedtm\xe9ny>]"), 1);
    if (c.finding == 508) {
      EXPECT_EQ(CountLines(lines, "   -" + Text(508)), 1);
    }
    if (c.line) {
      EXPECT_EQ(CountLines(lines, "   -" + Text(509) + c.line), 1);
    }
  }
}

TEST_F(CabinetVersionsTest, BothListsOfEveryPlannedPlaceAreCheckedAndAnUnplannedPlaceIsNot) {
  // One wrong cabinet in list 2 of place 1 and one in list 1 of place 2: skipping either a list or
  // a place would lose a finding.
  StoreCabinet(1, 2, {5, "Box 500"});
  StoreCabinet(2, 1, {7, "Box 700"});
  const std::vector<std::string> first = Run();
  EXPECT_EQ(CountLines(first, ":[ 739]:"), 2);
  EXPECT_EQ(CountLines(first, " -" + Text(507) + "- "), 1);
  Restart();
  // The stored lists outlast the restart, so the single finding left is that of place 1.
  Place(2).planned_flag = 0;
  const std::vector<std::string> second = Run();
  EXPECT_EQ(CountLines(second, ":[ 739]:"), 1);
}

TEST_F(CabinetVersionsTest, AMakersDatabaseIsUsedAndAnOlderOneOrOneThatWillNotOpenIsReported) {
  const short levels[] = {2, 1024, 255, 0};
  ASSERT_GE(CreateMasterDataFile(kCabinetMakerUnit, common::MasterDataFolder(), "Gyarto", levels,
                                 common::kCabinetSymbolSignature),
            0);
  Symbols(kCabinetMakerUnit, "Maker Box");
  struct Case {
    int unit, inDataBase;
    bool older, unopened;
  };
  // The cabinet is recorded with version 5: a database of version 4 is older, one of version 5 is
  // not, and unit 0 stands for a database that did not open.
  for (const Case& c : {Case{kCabinetMakerUnit, 4, true, false}, Case{kCabinetMakerUnit, 5, false, false},
                        Case{0, 5, false, true}}) {
    SCOPED_TRACE(c.inDataBase);
    Restart();
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", c.unit);
    hubrix_double::SetResult("GetOpenedQualifiedDataBase_Manufacturer", c.inDataBase);
    // "Box 600" agrees with symbol 5 of the project's database, so a 509 line can only come from
    // the maker's.
    StoreCabinet(1, 1, {5, "Box 600", "Gyarto", 5});
    const std::vector<std::string> lines = Run();
    char line[120];
    snprintf(line, sizeof line, "   -Elem megad\xe1skori verzi\xf3: 5 <---> Elem adatb\xe1zis verzi\xf3= %i", c.inDataBase);
    EXPECT_EQ(CountLines(lines, line), c.older ? 1 : 0);
    EXPECT_EQ(CountLines(lines, ":[ 563]:"), c.older ? 1 : 0);
    EXPECT_EQ(CountLines(lines, ":[ 562]:"), c.unopened ? 1 : 0);
    // The maker's symbol 5 is "Maker Box": compared with the maker's database, not the project's.
    EXPECT_EQ(CountLines(lines, Text(509) + ": 'Maker Box'"), c.unopened ? 0 : 1);
    // The older database is named twice, for its version and for the differing name; the other two
    // cases name it once, for the name or for the failed opening.
    EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [Gyarto]"), c.unopened ? 1 : 1 + (c.older ? 1 : 0));
  }
}

TEST_F(CabinetVersionsTest, ListsThatCannotBeOpenedEndTheCheckAndLeaveTheRunFlag) {
  // No "PlaceAparat.Inf" in the field's folder.
  ond->OperationRunFlag = 0;
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(ond->OperationRunFlag, 0) << "a stop pressed meanwhile still ends the run";
  EXPECT_EQ(CountLines(lines, ":[ 739]:"), 0);
}

TEST_F(CabinetVersionsTest, AStopEndsTheCheckBeforeTheNextPlace) {
  // The first test gets a finding for this same cabinet, so its absence here shows that the stop
  // took effect.
  StoreCabinet(1, 1, {5, "Box 500"});
  ond->OperationRunFlag = 0;
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, ":[ 739]:"), 0);
}

}  // namespace
}  // namespace analyratest
