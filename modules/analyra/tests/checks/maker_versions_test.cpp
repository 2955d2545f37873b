// The certified symbol versions of the maker databases a check used: a maker database made with
// newer certified symbols than those in use is named once with one line per newer kind; the
// cable and terminal makers only while optical connections are analysed.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "checks/database_checks.h"
#include "database_check_fixture.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace analyratest {
namespace {

constexpr int kVersionsMakerSlot = 2;

class MakerVersionsTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1});
    table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    for (int kind = 0; kind < 3; ++kind) {
      table->slots[kind].used = 1;
      table->slots[kind].version = 1;
    }
    ond->qualified_databases = table.get();
    // The maker database was made with circuit symbols of version 3, single-line symbols of
    // version 1 (the one in use) and optical data of version 2.
    hubrix_double::SetResult("LoadQualifiedDataVersions", 0);
    hubrix_double::SetResult("LoadQualifiedDataVersions[0]", 3);
    hubrix_double::SetResult("LoadQualifiedDataVersions[1]", 1);
    hubrix_double::SetResult("LoadQualifiedDataVersions[2]", 2);
  }
  void TearDown() override {
    ond->qualified_databases = nullptr;
    settings.full_run_optical = 0;
    DatabaseCheckFixture::TearDown();
  }
  // Maker "WAGO" in the used slot of the kind, open on unit 22.
  void OpenMaker(int kind) {
    QualifiedDataBaseSlot& slot = table->slots[QUALIFIED_SYMBOL_KINDS + (kind - 3) * QUALIFIED_MAKER_SLOTS + kVersionsMakerSlot];
    strcpy(slot.name, "WAGO");
    strcpy(slot.text_b, "WAGO Kft.");
    slot.used = 1;
    slot.unit = 22;
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(MakerVersionsTest, NewerCertifiedSymbolsAreListedPerKindAndCablesAndTerminalsOnlyWithOptics) {
  struct Case {
    int kind;
    int optical;
    bool circuit, optics;  // the lines expected (the single-line symbols are never newer)
  };
  const Case kCases[] = {
      {5, 0, true, false}, {5, 1, true, true}, {6, 0, false, false},
      {6, 1, false, true}, {7, 0, false, false}, {7, 1, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", optical " << c.optical);
    Restart();
    memset(table->slots + QUALIFIED_SYMBOL_KINDS, 0, sizeof(QualifiedDataBaseSlot) * (QUALIFIED_TABLE_SLOTS - QUALIFIED_SYMBOL_KINDS));
    OpenMaker(c.kind);
    settings.full_run_optical = c.optical;
    analyra::UsedMakers makers;
    makers.used[kVersionsMakerSlot] = 1;
    analyra::CheckMakerQualifiedVersions(makers, c.kind);
    const std::vector<std::string> lines = Report();
    const bool any = c.circuit || c.optics;
    EXPECT_EQ(CountLines(lines, ":[ 827]:"), any ? 1 : 0);
    EXPECT_EQ(CountLines(lines, "  'Gy\xe1rt\xf3i' adatb\xe1zis: WAGO :WAGO Kft."), any ? 1 : 0);
    EXPECT_EQ(CountLines(lines, "\xe1ramutas szimb\xf3lum' adatb\xe1zis verzi\xf3: 1 <--> Az adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: 3."),
              c.circuit ? 1 : 0);
    EXPECT_EQ(CountLines(lines, "egyvonalas"), 0);
    EXPECT_EQ(CountLines(lines, "optikai' adatb\xe1zis verzi\xf3: 1 <--> Az adatb\xe1zis k\xe9sz\xedt\xe9skor a verzi\xf3: 2."),
              c.optics ? 1 : 0);
  }
}

TEST_F(MakerVersionsTest, AnUnusedOrClosedMakerDatabaseIsNotRead) {
  OpenMaker(5);
  analyra::UsedMakers makers;  // no slot used
  analyra::CheckMakerQualifiedVersions(makers, 5);
  table->slots[QUALIFIED_SYMBOL_KINDS + 2 * QUALIFIED_MAKER_SLOTS + kVersionsMakerSlot].unit = 0;
  makers.used[kVersionsMakerSlot] = 1;
  analyra::CheckMakerQualifiedVersions(makers, 5);
  EXPECT_EQ(hubrix_double::CountOf("LoadQualifiedDataVersions"), 0);
  EXPECT_EQ(CountLines(Report(), ":[ 827]:"), 0);
}

}  // namespace
}  // namespace analyratest
