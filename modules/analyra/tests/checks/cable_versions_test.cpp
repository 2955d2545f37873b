// The cable database check of the check run: the cables of the fields in use against the
// project's cable database and the makers' certified ones, the core names repaired in the cable
// file and the core count only reported.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "database_check_fixture.h"
#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

// Writes one cable into field 7's cable file, runs the cable check and compares the report lines,
// the error count and the core names read back from the file. The fixture's project database holds
// one type (4, "NYY") and one construction (6, "4x2.5") of four cores, so a cable differs from it
// only where a test makes it differ. A cable that names a maker is checked against a second
// database, whose opening and version are answered by the host double. Names are compared after a
// fresh load, because a repair counts only once it is in the file.
constexpr int kCableField = 7;
constexpr int kCableMakerUnit = 21;

class CableVersionsTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1, 2});
    const short levels[] = {256, 255, 255, 0};
    ASSERT_GE(CreateMasterDataFile(analyra::kCableDataBaseUnit, common::MasterDataFolder(), "Kabelek", levels,
                                   common::kCableSignature),
              0);
    Construction(analyra::kCableDataBaseUnit, 4);
    // The unit is still open from its creation while it is filled; closing it here means the check
    // does not start with the project database already open.
    CloseDataBaseUnitQuiet(analyra::kCableDataBaseUnit);
  }
  void TearDown() override {
    // The test that creates the maker's database leaves its unit open, so it is closed here,
    // before the base class takes the field and folders down.
    CloseDataBaseUnitQuiet(kCableMakerUnit);
    DatabaseCheckFixture::TearDown();
  }
  // Type 4 "NYY" with construction 6 "4x2.5" of `cores` cores named "C1".. in the open unit.
  void Construction(int unit, int cores) {
    ASSERT_GE(DataBaseSetSegmens(unit, 1, 4, 1), 0);
    ASSERT_GE(DataBaseNameWrite(unit, 1, 4, "NYY"), 0);
    ASSERT_GE(DataBaseNameWrite(unit, 2, 6, "4x2.5"), 0);
    CableTypeRecord type;
    memset(&type, 0, sizeof type);
    memcpy(type.tag, "V10.0", 6);
    type.coreCount = static_cast<int16_t>(cores);
    // Names count from 1, so four cores give "C1" to "C4", the names the tests expect in a
    // repaired file.
    for (int i = 0; i < cores; ++i) snprintf(type.cores[i][0], 16, "C%i", i + 1);
    ASSERT_GE(DataBaseSegmensWrite(unit, 2, 6, 1, &type, sizeof type), 0);
  }
  // Cable entry 0 of the field between places 1 and 2: its type, construction and core names.
  void Cable(int type, const char* typeName, int construction, const char* constructionName,
             const std::vector<std::string>& cores, const char* maker = "", int version = 0) {
    LoadPlaceCableTable(kCableField);
    common::CableFileState& s = common::CableFile();
    CableTableEntry& e = s.table.entries[0];
    e.start_place = 1;
    e.end_place = 2;
    e.sequence = 1;
    // The defaults have to come first: filled in later, they would overwrite the type, names,
    // maker and cores set below.
    common::FillCableRecordFromDefaults();
    CableRecord& r = s.record.record;
    r.type_index = static_cast<int16_t>(type);
    r.construction_index = static_cast<int16_t>(construction);
    // strcpy stops at the terminator, so the fields are zeroed first and nothing of a longer
    // default name stays behind it.
    memset(r.type_name, 0, sizeof r.type_name);
    memset(r.construction_name, 0, sizeof r.construction_name);
    strcpy(r.type_name, typeName);
    strcpy(r.construction_name, constructionName);
    memset(&r.manufacturer, 0, sizeof r.manufacturer);
    strcpy(r.manufacturer.name, maker);
    r.manufacturer.version = version;
    strcpy(r.field_id, "W");
    r.core_count = static_cast<uint8_t>(cores.size());
    for (size_t k = 0; k < cores.size(); ++k) {
      snprintf(s.record.cores[k].name, sizeof s.record.cores[k].name, "%s", cores[k].c_str());
      s.record.cores[k].used = 1;
    }
    // The record goes out first, then the table with the entry's two places; without the second
    // call the entry would exist in memory only.
    ASSERT_EQ(WriteCableRecord(0, 2), 2);
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
  // The core names of entry 0 as the cable file holds them.
  std::vector<std::string> StoredCores() {
    common::CableFile().current = 0;
    // Dropping the loaded flag makes the next call read the table again, so the names do not come
    // from what the check left in memory.
    common::CableFile().tableLoaded = false;
    EXPECT_EQ(LoadPlaceCableTable(kCableField), 2);
    EXPECT_EQ(ReadCableRecord(0, 2), 2);
    const CableRecordBuffer& b = common::CableFile().record;
    std::vector<std::string> out;
    // A name may fill all 16 bytes without a terminator, so its length is bounded instead of being
    // read as a C string.
    for (int k = 0; k < b.record.core_count; ++k) out.emplace_back(b.cores[k].name, strnlen(b.cores[k].name, 16));
    return out;
  }
  std::vector<std::string> Run() {
    analyra::CheckPlanCables();
    return Report();
  }
};

TEST_F(CableVersionsTest, CoreNamesThatDifferAreReportedPerCoreAndRepairedInTheCableFile) {
  Cable(4, "NYY", 6, "4x2.5", {"C1", "X2", "C3", "Y4"});
  const std::vector<std::string> lines = Run();
  // A cable counts once however many of its cores differ: "X2" and "Y4" give two lines but one
  // error.
  EXPECT_EQ(ond->error_count, 1);
  EXPECT_EQ(CountLines(lines, Text(774)), 1);
  EXPECT_EQ(CountLines(lines, "'X2' -> 'C2'"), 1);
  EXPECT_EQ(CountLines(lines, "'Y4' -> 'C4'"), 1);
  EXPECT_EQ(CountLines(lines, " -> "), 2 + 1) << "two cores and the ends of the cable line";
  EXPECT_EQ(CountLines(lines, Text(524)), 1);
  EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [<L\xe9tes\xedtm\xe9ny>]"), 1);
  EXPECT_EQ(CountLines(lines, ": NYY / 4x2.5"), 1);
  EXPECT_EQ(StoredCores(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
}

TEST_F(CableVersionsTest, EachDifferenceGivesItsFindingAndLeavesTheCoresAlone) {
  struct Case {
    int type;
    const char* typeName;
    int construction;
    const char* constructionName;
    int cores;
    int finding;  // 0: none
    const char* databaseLine;
    const char* why;
  };
  // Number 0 stands for nothing recorded, 5 and 7 for elements the database does not hold, and a
  // known number under another name for a rename. The pair decides the finding: type 0 with
  // construction 0 gives 684, type 0 with construction 6 gives 685.
  const Case kCases[] = {
      {4, "NYY", 6, "4x2.5", 4, 0, nullptr, "type and construction as recorded: the core names are compared"},
      {0, "NYY", 0, "4x2.5", 4, 684, nullptr, "no type"},
      {0, "NYY", 6, "4x2.5", 4, 685, nullptr, "no type but a construction"},
      {4, "NYY", 0, "4x2.5", 4, 686, nullptr, "no construction"},
      {5, "NYY", 6, "4x2.5", 4, 687, nullptr, "the type is gone"},
      {4, "NAYY", 6, "4x2.5", 4, 688, ": NYY", "the type was renamed"},
      {4, "NYY", 7, "4x2.5", 4, 742, nullptr, "the construction is gone"},
      {4, "NYY", 6, "4x1.5", 4, 689, ": 4x2.5", "the construction was renamed"},
      {4, "NYY", 6, "4x2.5", 5, 773, nullptr, "five cores where the type now has four"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Restart();
    std::vector<std::string> cores;
    // "Q1", "Q2" and so on match no database name, so a repair in a case that must not repair
    // would show in the stored names.
    for (int k = 0; k < c.cores; ++k) cores.push_back("Q" + std::to_string(k + 1));
    Cable(c.type, c.typeName, c.construction, c.constructionName, cores);
    const std::vector<std::string> lines = Run();
    const bool coresChecked = c.finding == 0;
    // In the first case the one error is the difference in core names; in the others it is the
    // listed finding alone, as the names are then not compared.
    EXPECT_EQ(ond->error_count, 1) << "one finding, or the core names";
    for (int finding : {684, 685, 686, 687, 688, 689, 742, 773})
      EXPECT_EQ(CountLines(lines, Text(finding)), finding == c.finding ? 1 : 0) << finding;
    if (c.databaseLine) { EXPECT_EQ(CountLines(lines, c.databaseLine), 1); }
    if (c.finding == 773) {
      EXPECT_EQ(CountLines(lines, Text(2006) + ": 5"), 1);
      EXPECT_EQ(CountLines(lines, Text(2007) + ": 4"), 1);
    }
    // Only a cable whose type and construction match has its core names repaired.
    if (coresChecked)
      EXPECT_EQ(StoredCores(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
    else
      EXPECT_EQ(StoredCores(), cores);
  }
}

TEST_F(CableVersionsTest, AMakersDatabaseIsUsedAndAnOlderOneOrOneThatWillNotOpenIsReported) {
  const short levels[] = {256, 255, 255, 0};
  ASSERT_GE(CreateMasterDataFile(kCableMakerUnit, common::MasterDataFolder(), "Gyarto", levels, common::kCableSignature), 0);
  Construction(kCableMakerUnit, 2);
  hubrix_double::SetResult("GetQualifiedDataBase_Manufacturer_ListaNumber", 3);
  struct Case {
    int unit, inDataBase;
    bool older, unopened;
  };
  for (const Case& c : {Case{kCableMakerUnit, 4, true, false}, Case{kCableMakerUnit, 5, false, false},
                        Case{0, 5, false, true}}) {
    SCOPED_TRACE(c.inDataBase);
    CloseErrorReport();
    analyra::OpenTestReport(settings);
    // Unit 21 is really open, created above, so the check can read the maker's construction
    // through it; 0 stands for a database that did not open.
    hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", c.unit);
    hubrix_double::SetResult("GetOpenedQualifiedDataBase_Manufacturer", c.inDataBase);
    Cable(4, "NYY", 6, "4x2.5", {"Q1", "Q2"}, "Gyarto", 5);
    const std::vector<std::string> lines = Run();
    char line[120];
    // The literal is split after \xe1 because a hex escape takes every hex digit that follows, and
    // the "be" of "bel" would be read as part of it.
    snprintf(line, sizeof line, "   -K\xe1" "bel megad\xe1skori verzi\xf3: 5 <---> K\xe1" "bel adatb\xe1zis verzi\xf3= %i", c.inDataBase);
    EXPECT_EQ(CountLines(lines, line), c.older ? 1 : 0);
    EXPECT_EQ(CountLines(lines, ":[ 562]:"), c.unopened ? 1 : 0) << "the message, not the summary";
    // The older version's finding names the database once and the core names' finding once more,
    // so version 4 against the recorded 5 gives two lines. With equal versions, or with no
    // database opened, there is one.
    EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [Gyarto]"), c.unopened ? 1 : 1 + (c.older ? 1 : 0));
    // The maker's construction has two cores where the project's has four: no 773.
    EXPECT_EQ(CountLines(lines, Text(773)), 0);
    // Without an opened database there is nothing to compare with, so "Q1" and "Q2" stay; the
    // project's database does not step in for the maker's.
    EXPECT_EQ(StoredCores(), c.unopened ? (std::vector<std::string>{"Q1", "Q2"}) : (std::vector<std::string>{"C1", "C2"}));
  }
}

TEST_F(CableVersionsTest, ACableThatCannotBeWrittenIsCountedAndKeepsItsOldNames) {
  Cable(4, "NYY", 6, "4x2.5", {"C1", "X2", "C3", "C4"});
  // Blocked only after Cable() has written the entry, since that write needs the store too; the
  // check's repair is then the write that fails.
  ond->field_store_writable = 0;
  const std::vector<std::string> lines = Run();
  ond->field_store_writable = 1;
  EXPECT_EQ(ond->error_count, 2) << "the difference and the failed write";
  EXPECT_EQ(CountLines(lines, ":[3999]:"), 1);
  EXPECT_EQ(CountLines(lines, Text(2008)), 1);
  EXPECT_EQ(StoredCores(), (std::vector<std::string>{"C1", "X2", "C3", "C4"}));
}

TEST_F(CableVersionsTest, AStopEndsTheCheckBeforeTheNextCable) {
  Cable(4, "NYY", 6, "4x2.5", {"C1", "X2", "C3", "C4"});
  // The flag is already down when the check starts, so even the first cable is passed over: no 774
  // line, and "X2" stays in the file.
  ond->OperationRunFlag = 0;
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, Text(774)), 0);
  EXPECT_EQ(StoredCores(), (std::vector<std::string>{"C1", "X2", "C3", "C4"}));
}

}  // namespace
}  // namespace analyratest
