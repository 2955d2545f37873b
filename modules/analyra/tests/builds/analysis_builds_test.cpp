// The analysis module's builds of the framework's services: the result texts and their log entry,
// the database open, the circuit symbol store's signatures, the bus-wire order check and the work
// buffers, all or none.
#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <tabulon.h>
#include <testsupport/module_fixture.h>

#include "builds/analysis_builds.h"
#include "common/base/placeholder_texts.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/project_paths.h"
#include "libs/sheet/logical_page.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "common/sqlite/sqlite_layer.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace analyra {
namespace {

// Calls the analysis module's builds of shared services and checks the state they leave behind:
// the SQL slots, the plan data, the sheet planes and the calls recorded by hubrix_double. Files
// are real ones below a test root, so C:\Reports\analysis.txt is read back as
// Reports/analysis.txt. The slots and the bus-wire table live outside the fixture object, so
// TearDown puts them back to defaults before the base class ends. Tests that change other shared
// records, such as the data folder or the placeholder texts, restore them in their own last steps.
class AnalysisBuildsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Db", nullptr);
  }
  void TearDown() override {
    for (int slot = 0; slot < common::kSqlSlots; ++slot) {
      // The handle is closed before the slot is overwritten, since the assignment would lose it
      // and leave the file open. sqlite3_close accepts a null handle, so slots that were not
      // opened need no check.
      sqlite3_close(common::SqlSlot(slot).handle);
      common::SqlSlot(slot) = common::SqlDatabaseSlot();
    }
    common::PlanData().busWires = BusWireTable();
    ModuleFixture::TearDown();
  }
};

TEST_F(AnalysisBuildsTest, AResultCodeGivesItsTextAndTheSlotsLogEntry) {
  struct Case {
    int code;
    const char* text;
  };
  // Codes 27 and 0 both fall to the default text, while -1 has a text of its own.
  const Case cases[] = {{1, "SQL error or missing database"},
                        {5, "The database file is locked"},
                        {26, "File opened that is not a database file"},
                        {27, "Default error"},
                        {100, "sqlite3_step() has another row ready"},
                        {101, "sqlite3_step() has finished executing"},
                        {-1, "No set error"},
                        {0, "Default error"}};
  common::SqlSlot(0).path = "C:\\Db\\project.sqlite";
  for (const Case& c : cases) {
    // The recorded calls are cleared in each round, so the size of 1 below counts this code's
    // entry alone.
    hubrix_double::Reset();
    EXPECT_EQ(ReportSqlError(c.code, "Save potentials", 0), c.text) << c.code;
    const std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
    ASSERT_EQ(log.size(), 1u) << c.code;
    // Slot 0 holds only a path here, so the entry shows placeholders for the version. For code 5
    // it reads "C:\Db\project.sqlite; Vx.xx [2000.00.00] 0: The database file is locked".
    EXPECT_EQ(log[0].texts[0], std::string("C:\\Db\\project.sqlite; Vx.xx [2000.00.00] 0: ") + c.text);
    EXPECT_EQ(log[0].texts[1], "Save potentials");
  }
}

TEST_F(AnalysisBuildsTest, TheDatabaseOpensOnlyWhatExistsOrIsToBeCreated) {
  // With the last argument false a missing file is refused quietly: no box appears, and the slot
  // reads as the placeholder type and version.
  EXPECT_FALSE(OpenSqliteDatabase_Analyra(nullptr, "C:\\Db\\missing.sqlite", "C:\\", "base", 0, false));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(common::SqlSlot(0).kind, "No Type");
  EXPECT_EQ(common::SqlSlot(0).versionName, "Vx.xx");
  EXPECT_EQ(common::SqlSlot(0).versionDate, "2000.00.00");

  // The script must be in place before the open. Its path is made of the folder "C:\" and the name
  // "base", which gives base-sqlite.sql.
  root->WriteFile("ZarvoWin32/Strovan/config/sql/base-sqlite.sql", "CREATE TABLE POT_WIRE (ID INTEGER);");
  ASSERT_TRUE(OpenSqliteDatabase_Analyra(nullptr, "C:\\Db\\new.sqlite", "C:\\", "base", 1, true));
  // SQLite does not prepare a SELECT on a table it does not know, so an accepted statement is
  // proof enough and no row has to be read.
  common::SqliteStatement s(1, "SELECT COUNT(*) FROM POT_WIRE");
  EXPECT_TRUE(s.ok()) << "the creation script ran";
}

TEST_F(AnalysisBuildsTest, AnOpenFailureWithoutAnOwnerGoesToTheReportAsMessage301) {
  CreateDirectoryA("C:\\Reports", nullptr);
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  // The report has to be open before the failure, because without an owner window the message goes
  // there and not into a box.
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Reports\\analysis.txt", "Analysis"), 0);
  // NoFolder is never created, so the open fails although the last argument allows a new file.
  EXPECT_FALSE(OpenSqliteDatabase_Analyra(nullptr, "C:\\NoFolder\\p.sqlite", "C:\\", "base", 0, true));
  CloseErrorReport();
  EXPECT_TRUE(Boxes().empty());
  const std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].texts[0], "SQL Database open error: [001]");
  const std::string report = root->ReadFile("Reports/analysis.txt");
  EXPECT_NE(report.find(":[ 301]: Error: SQL Database open error: [001]"), std::string::npos) << report;
}

TEST(CircuitSymbolSignature, TakesVersionsEightFourEightAndSixOnly) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // The leading word and the version both count. V8.4 is refused behind SingleSymbolData, and V6.4
  // is refused although V6.0 and V8.4 are accepted.
  const Case cases[] = {{"LogikalSymbolData for Brinvexo STROVAN V8.4", true},
                        {"LogikalSymbolData for Brinvexo STROVAN V8.0", true},
                        {"LogikalSymbolData for Brinvexo STROVAN V6.0", true},
                        {"LogikalSymbolData for Brinvexo STROVAN V6.4", false},
                        {"LogikalSymbolData for Brinvexo STROVAN V8.3", false},
                        {"SingleSymbolData for Brinvexo STROVAN V8.4", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(common::IsCircuitSymbolSignature(c.name), c.accepted) << c.name;
}

TEST_F(AnalysisBuildsTest, BusWireOrderNumbersOfAGroupMustRunWithoutAGap) {
  struct Case {
    std::vector<int> orders;
    int inconsistent;
  };
  // The set of numbers matters, not the order of the wires: {3, 1, 2} is complete and passes, {1,
  // 2, 4} lacks 3, and {1, 1, 2} repeats 1 and so lacks 3 as well.
  const Case cases[] = {{{1, 2, 4}, 1}, {{1, 2, 3}, 0}, {{1, 1, 2}, 1}, {{3, 1, 2}, 0}};
  for (const Case& c : cases) {
    BusWireTable& t = common::PlanData().busWires;
    t = BusWireTable();
    // Six bytes are the five characters and the closing zero.
    memcpy(t.version, "V10.0", 6);
    t.group_order[0] = 1;  // group 1 is in use
    for (size_t i = 0; i < c.orders.size(); ++i) {
      t.wire_group[i] = 1;
      t.wire_order[i] = static_cast<uint8_t>(c.orders[i]);
    }
    EXPECT_EQ(CheckBusWireOrder(), c.inconsistent) << c.orders[0] << c.orders[1] << c.orders[2];
  }
}

TEST_F(AnalysisBuildsTest, ThePlanDataTakesACircuitSymbolStoreOfAnAcceptedSignatureOnly) {
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  common::SetDataFolder("C:\\ZarvoWin32\\Data\\");
  struct Case {
    const char* signature;
    int result;
  };
  const Case cases[] = {{"LogikalSymbolData for Brinvexo STROVAN V6.0", 0},
                        {"LogikalSymbolData for Brinvexo STROVAN V8.4", 0},
                        {"PlaceSymbolData for Brinvexo STROVAN V8.4", 1}};
  for (const Case& c : cases) {
    hubrix_double::Reset();
    const short levels[] = {1, 2048, 0};
    // The store is made anew in each round, so the signature of the round before cannot be the one
    // found.
    DeleteFileA("C:\\ZarvoWin32\\Data\\Radadevo.Msf");
    ASSERT_GE(DataBaseUnitNewOpen(9, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", levels), 0);
    DataBaseNameWrite(9, 0, 1, c.signature);
    DataBaseUnitClose(9);
    // Starting from 0 shows the lower bound at work: a remembered page of 0 comes out as
    // current_page 1.
    plan.page_of_kind_2 = 0;
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);  // the certified symbol databases open
    EXPECT_EQ(OpenAnalysisPlanData(), c.result) << c.signature;
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    if (c.result) {
      ASSERT_EQ(boxes.size(), 1u) << c.signature;
      EXPECT_EQ(boxes[0].numbers[2], 70);
      EXPECT_EQ(boxes[0].texts[0], "C:\\ZarvoWin32\\Data\\Radadevo.Msf");
      EXPECT_EQ(sheet::Planes().halo, nullptr) << "nothing is kept after a failure";
    } else {
      EXPECT_TRUE(boxes.empty()) << c.signature;
      EXPECT_NE(sheet::Planes().halo, nullptr) << "the planes are the analysis' buffers";
      EXPECT_EQ(plan.plan_kind, 2);
      EXPECT_EQ(plan.current_page, 1) << "the remembered circuit page, at least 1";
    }
    // The close also runs after a failed open, so it has to cope with planes that were not set.
    CloseAnalysisPlanData();
    EXPECT_EQ(sheet::Planes().halo, nullptr);
  }
  common::ResetDataFolder();
}

TEST_F(AnalysisBuildsTest, AFailedBufferLeavesNoneOfTheBuffersHeld) {
  AnalysisBuffers buffers;
  ASSERT_TRUE(ReserveAnalysisBuffers(&buffers));
  FreeAnalysisBuffers(&buffers);
  // Each n makes a different reservation fail. At n = kCount all the earlier ones have succeeded
  // and must be given back, which the null handles show.
  for (unsigned n = 1; n <= AnalysisBuffers::kCount; ++n) {
    AnalysisBuffers b;
    standin::FailNthAllocation(n);
    EXPECT_FALSE(ReserveAnalysisBuffers(&b)) << n;
    // The fault is disarmed before the checks, so it cannot hit an allocation made outside the
    // reservation.
    standin::ResetAllocationFaults();
    for (int i = 0; i < AnalysisBuffers::kCount; ++i) EXPECT_EQ(b.handles[i], nullptr) << n << " " << i;
  }
}

// The analysis' placeholder texts in the framework's records; the common field keeps its name.
TEST_F(AnalysisBuildsTest, TheAnalysisWritesItsOwnPlaceholderTexts) {
  UseAnalysisPlaceholderTexts();
  settings.current_field = 1;
  ResetCurrentFieldHeader();
  EXPECT_STREQ(common::Stores().fieldHeader.name, "Nincs elnevezve.......");
  // 255 is the common field, which has a name of its own; an ordinary number such as 1 gets the
  // unnamed text.
  settings.current_field = 255;
  ResetCurrentFieldHeader();
  // Accented letters are single bytes in hex escapes. An escape swallows any digit or letter a to
  // f behind it, so a text with such a neighbour needs a split literal.
  EXPECT_STREQ(common::Stores().fieldHeader.name, "L\xe9tes\xedtm\xe9ny k\xf6z\xf6s tervek!....");
  ResetFieldDescriptions();
  EXPECT_STREQ(common::Stores().descriptions.names[0], "Nincs.......");
  char type[37] = {}, n1[21] = {}, n2[21] = {}, n3[21] = {}, name[31] = {};
  GetDeviceTypeTexts(type, 0, n1, n2, n3, name);
  EXPECT_STREQ(type, "T\xedpus n\xe9lk\xfcl.....");
  // Assigning a fresh record brings back the shared texts, here the one without trailing dots, and
  // keeps the analysis wording out of later tests.
  common::Placeholders() = common::PlaceholderTexts();
  GetDeviceTypeTexts(type, 0, n1, n2, n3, name);
  EXPECT_STREQ(type, "T\xedpus n\xe9lk\xfcl") << "the shared build's";
}

}  // namespace
}  // namespace analyra
