// The terminal database check of the check run: the field's strip types against the project's
// terminal database and the makers' certified ones, with a maker database older than the one a
// type was chosen from reported with both versions.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "../search/search_fixture.h"
#include "checks/database_checks.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

// Tests which findings the terminal database check writes for the entries of the strip list. SetUp
// builds two databases, the project's, which it closes again so that the check can open it, and a
// maker's, which stays open on a unit of its own. A test fills entries with Strip and calls Run,
// which saves the list, runs the check and returns the report's lines. Maker databases are reached
// through results set on the double, so no maker library is needed. The findings are judged by
// their report texts together with error_count.
constexpr int kMakerTestUnit = 20;
const char kTerminalSignature[] = "SwichPointDataBase for Brinvexo STROVAN V9.1";

using analyra::CountLines;

class TerminalVersionsTest : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    const short levels[] = {1, 256, 4096, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kTerminalDataBaseUnitForTest, common::MasterDataFolder(), "Sorkapoc", levels, kTerminalSignature), 0);
    Element(kTerminalDataBaseUnitForTest, 2, 5, "UK 5");
    // Level 2 holds the types and level 3 the parts: type 5 is "UK 5", part 7 is "K-1". The cases
    // below deviate from these two pairs.
    Element(kTerminalDataBaseUnitForTest, 3, 7, "K-1");
    // This is the same unit number the check uses, so it has to be free before Run.
    CloseDataBaseUnitQuiet(kTerminalDataBaseUnitForTest);
    // The maker's terminal database, open as the central library keeps it.
    ASSERT_GE(CreateMasterDataFile(kMakerTestUnit, common::MasterDataFolder(), "Gyarto", levels, kTerminalSignature), 0);
    Element(kMakerTestUnit, 2, 5, "UK 5");
    TerminalStripList& t = common::PlanData().strips;
    memset(&t, 0, sizeof t);
    memcpy(t.version, "V10.0", 6);
    // The memset has left order at 0, which makes every entry unused until Strip fills it; type
    // and part 0 are replaced by -1.
    for (int i = 0; i < kTerminalStrips; ++i) t.type_numbers[i] = t.part_numbers[i] = -1;
  }
  void TearDown() override {
    CloseDataBaseUnitQuiet(kMakerTestUnit);
    // The shared handle is cleared before the library is freed, so no text can be asked for
    // through a handle that is gone.
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    SearchFixture::TearDown();
  }
  static constexpr int kTerminalDataBaseUnitForTest = analyra::kTerminalDataBaseUnit;
  void Element(int unit, int level, int element, const char* name) {
    // The element is created before its name is written to it.
    ASSERT_GE(DataBaseSetSegmens(unit, level, element, 1), 0);
    ASSERT_GE(DataBaseNameWrite(unit, level, element, name), 0);
  }
  // Entry i in use with this type and part; the list saved, as the check loads it.
  void Strip(int i, int order, int type, const char* name, int part, const char* partName, const char* maker = "",
             int version = -1) {
    TerminalStripList& t = common::PlanData().strips;
    t.order[i] = static_cast<int8_t>(order);
    t.type_numbers[i] = type;
    strcpy(t.names[i], name);
    t.part_numbers[i] = part;
    strcpy(t.part_codes[i], partName);
    strcpy(t.maker_references[i].name, maker);
    t.maker_references[i].version = version;
  }
  std::vector<std::string> Run() {
    // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void.
    EXPECT_GE(SaveTerminalStripList(), 0);
    analyra::CheckTerminalDataBaseVersions();
    return Report();
  }
  std::string Text(int id) { return analyra::SearchModuleText(id, ""); }
  HMODULE resources = nullptr;
};

TEST_F(TerminalVersionsTest, TheProjectsDatabaseNamesTheTypesAndPartsTheEntriesRecorded) {
  struct Case {
    int order, type;
    const char* name;
    int part;
    const char* partName;
    int finding;  // the text of the finding, 0 none
    const char* why;
  };
  const Case kCases[] = {
      {1, 5, "UK 5", 7, "K-1", 0, "type and part as recorded"},
      {1, 5, "UK 5", 0, "anything", 0, "part 0: the type is checked alone"},
      {1, 5, "UK 6", 7, "K-1", 692, "the type was renamed"},
      {1, 6, "UK 5", 7, "K-1", 691, "the type is gone"},
      {1, 5, "UK 5", 8, "K-1", 743, "the part is gone"},
      {1, 5, "UK 5", 7, "K-2", 693, "the part was renamed"},
      {0, 6, "UK 5", 7, "K-1", 0, "an unused entry is skipped even when it names a type"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // Each case gets a new report and a zero count, so the lines and the number compared below
    // come from this case alone.
    CloseErrorReport();
    analyra::OpenTestReport(settings);
    ond->error_count = 0;
    Strip(0, c.order, c.type, c.name, c.part, c.partName);
    const std::vector<std::string> lines = Run();
    EXPECT_EQ(ond->error_count, c.finding ? 1 : 0);
    // All four findings are counted in every case, so a wrong finding beside the right one fails
    // too; with finding 0 none of them may appear.
    for (int finding : {691, 692, 693, 743}) EXPECT_EQ(CountLines(lines, Text(finding)), finding == c.finding ? 1 : 0) << finding;
    // The entry recorded "UK 6" and the database holds "UK 5", so this name can only come from the
    // database.
    if (c.finding == 692) { EXPECT_EQ(CountLines(lines, ": UK 5"), 1) << "the database's name"; }
    if (c.finding == 693) { EXPECT_EQ(CountLines(lines, ": UK 5 / K-1"), 1) << "both names of the database"; }
    if (c.finding) { EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [<L\xe9tes\xedtm\xe9ny>]"), 1); }
  }
  EXPECT_EQ(hubrix_double::CountOf("GetQualifiedDataBase_Manufacturer_ListaNumber"), 0) << "no maker slot marked";
}

TEST_F(TerminalVersionsTest, AMakerDatabaseOlderThanTheRecordedVersionIsReportedWithBothVersions) {
  // The double answers the opening with unit 20, where SetUp left the maker's database open, so
  // reads on that unit find real data.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", kMakerTestUnit);
  hubrix_double::SetResult("GetQualifiedDataBase_Manufacturer_ListaNumber", 3);
  struct Case {
    int inDataBase;
    bool reported;
  };
  // The entry records version 5: 4 is older and reported, 5 is equal and 6 newer, and both pass.
  for (const Case& c : {Case{4, true}, Case{5, false}, Case{6, false}}) {
    SCOPED_TRACE(c.inDataBase);
    CloseErrorReport();
    analyra::OpenTestReport(settings);
    hubrix_double::SetResult("GetOpenedQualifiedDataBase_Manufacturer", c.inDataBase);
    Strip(0, 1, 5, "UK 5", 0, "", "Gyarto", 5);
    const std::vector<std::string> lines = Run();
    char line[120];
    snprintf(line, sizeof line, "   -Sorkapocs megad\xe1skori verzi\xf3: 5 <---> Sorkapocs adatb\xe1zis verzi\xf3= %i", c.inDataBase);
    EXPECT_EQ(CountLines(lines, line), c.reported ? 1 : 0);
    EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [Gyarto]"), c.reported ? 1 : 0);
    EXPECT_EQ(CountLines(lines, Text(692)), 0) << "the type is read from the maker's database";
  }
}

TEST_F(TerminalVersionsTest, AMakerDatabaseThatDoesNotOpenIsReportedForItsEntryAlone) {
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Gone", -1);
  Strip(0, 1, 5, "UK 5", 0, "", "Gone", 5);
  // No maker is given, so this entry goes to the project's database, where type 5 is "UK 5" and
  // not "UK 6". Together with the maker database that fails to open this makes the two errors
  // counted below.
  Strip(1, 2, 5, "UK 6", 0, "");
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, "Adatb\xe1zis: [Gone]"), 1);
  EXPECT_EQ(CountLines(lines, Text(692)), 1) << "the next entry is still checked";
  EXPECT_EQ(ond->error_count, 2);
}

TEST_F(TerminalVersionsTest, WithoutTheProjectsDatabaseNothingIsWritten) {
  DeleteFileA((std::string(common::MasterDataFolder()) + "Sorkapoc.Msf").c_str());
  // Type 6 is not in the project's database and would give finding 691 if the check went on, so
  // the count of 0 shows that it gave up without the file.
  Strip(0, 1, 6, "UK 5", 0, "");
  Run();
  EXPECT_EQ(ond->error_count, 0);
}

TEST_F(TerminalVersionsTest, AStopBetweenEntriesLeavesTheRestUnchecked) {
  Strip(0, 1, 6, "UK 5", 0, "");
  // The flag is cleared before the check starts, so even the first entry, whose type 6 is missing,
  // is not looked at.
  ond->OperationRunFlag = 0;
  Run();
  EXPECT_EQ(ond->error_count, 0);
  // A negative result means the unit was no longer open: the check closes its database even when
  // it is stopped.
  EXPECT_EQ(DataBaseUnitClose(analyra::kTerminalDataBaseUnit) < 0, true) << "unit 9 was closed";
}

}  // namespace
}  // namespace analyratest
