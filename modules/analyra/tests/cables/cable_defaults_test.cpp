// The default cable type in the analysis module: checked against the project's cable database when
// the collection adds a cable, following the database's core count, current core and core names
// with a message each, reset to none with message 744 when it is gone, and not checked again after
// a completed check until the settings record is loaded again.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "../connect/connect_fixture.h"
#include "cable_run_setting.h"
#include "cables/cable_defaults.h"
#include "cables/cable_steps.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/project/project_paths.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr int kDefaultsField = 7;

class CableDefaults : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    GivePlaces(2);
    for (auto& p : placeBlock) p.field_number = kDefaultsField;
    GiveCableRunSetting(host, ond, settings, kDefaultsField);
    common::SetDataFolder("C:\\Projects\\Proj.All\\");
    UseAnalysisCableRewrite();
  }
  void TearDown() override {
    common::CableFile().defaultCheck = common::DefaultCableCheckHooks();
    common::CableFile().rewriteOptions = common::CableRewriteOptions();
    DropCollectedCables();
    ConnectFixture::TearDown();
  }
  // The project's cable database with type 4 "NYY" and construction 6 "4x2.5" of `cores` cores
  // named "C1".., and the default cable chosen from it with `count` cores and current core `current`.
  void Database(int cores, int count, int current) {
    const short levels[] = {256, 255, 255, 0};
    DeleteFileA("C:\\Projects\\Proj.All\\Kabelek.Msf");
    ASSERT_EQ(DataBaseUnitNewOpen(30, "C:\\Projects\\Proj.All\\Kabelek.Msf", levels), 0);
    DataBaseNameWrite(30, 0, 1, "KabelDataBase for Brinvexo STROVAN V9.3");
    DataBaseNameWrite(30, 1, 4, "NYY");
    DataBaseSetSegmens(30, 1, 4, 1);
    DataBaseNameWrite(30, 2, 6, "4x2.5");
    CableTypeRecord type;
    memset(&type, 0, sizeof type);
    memcpy(type.tag, "V10.0", 6);
    type.coreCount = static_cast<int16_t>(cores);
    for (int i = 0; i < cores; ++i) snprintf(type.cores[i][0], 16, "C%i", i + 1);
    DataBaseSegmensWrite(30, 2, 6, 1, &type, sizeof type);
    DataBaseUnitClose(30);
    settings.cable_type_check_state = 0;
    settings.default_cable_type_index = 4;
    settings.default_cable_construction_index = 6;
    strcpy(settings.default_cable_type_name, "NYY");
    strcpy(settings.default_cable_construction_name, "4x2.5");
    settings.cable_core_count = static_cast<uint8_t>(count);
    settings.cable_current_core = static_cast<uint8_t>(current);
    memset(settings.cable_core_names, 0, sizeof settings.cable_core_names);
    for (int i = 0; i < count; ++i) snprintf(settings.cable_core_names[i], 16, "C%i", i + 1);
  }
  // A cable mark of page 1 on a wire between places 1 and 2, collected into a new cable.
  void CollectOneMark() {
    DeleteFileA((FieldFolder(kDefaultsField) + "\\Kabelok.7").c_str());
    for (auto& p : planes) p.assign(kGridCells, 0);
    Across(7, 13, 5);
    CableMark(10, 5, 0, 0, 0);
    Leir(10, 5) = 504u;
    Halo(7, 5) |= 1u << 2;
    Halo(13, 5) |= 2u << 2;
    ResetCables(1);
    CollectPageCableMarks(1);
    ASSERT_TRUE(CommitCollectedCables());
  }
};

TEST_F(CableDefaults, TheDefaultFollowsTheDatabaseWithAMessageForEachChange) {
  struct Case {
    int cores, count, current;
    int countAfter, currentAfter;
    int coreCountMessages, currentCoreMessages, nameMessages;
  };
  const Case cases[] = {
      {4, 4, 4, 4, 2, 0, 1, 0},  // the current core not below the count: core 2
      {2, 2, 2, 2, 0, 0, 1, 0},  // and 0 where 2 is not below it
      {5, 4, 1, 5, 1, 1, 0, 1},  // a core more: the count follows, its name is new
      {4, 4, 1, 4, 1, 0, 0, 0},  // nothing to follow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cores * 10 + c.current);
    OpenTestReport(settings);
    Database(c.cores, c.count, c.current);
    CheckCableDataBaseVersions_Analyra(0);
    EXPECT_EQ(settings.cable_core_count, c.countAfter);
    EXPECT_EQ(settings.cable_current_core, c.currentAfter);
    EXPECT_STREQ(settings.cable_core_names[c.cores - 1], ("C" + std::to_string(c.cores)).c_str());
    EXPECT_EQ(settings.cable_type_check_state, 1) << "completed";
    const auto lines = Report();
    EXPECT_EQ(Messages(lines, kMessageCoreCountFollowed), c.coreCountMessages);
    EXPECT_EQ(Messages(lines, kMessageCurrentCoreFollowed), c.currentCoreMessages);
    EXPECT_EQ(Messages(lines, kMessageCoreNamesFollowed), c.nameMessages);
  }
}

TEST_F(CableDefaults, AGoneTypeIsResetToNoneWithItsFinding) {
  Database(4, 4, 1);
  strcpy(settings.default_cable_type_name, "NYM");
  CheckCableDataBaseVersions_Analyra(0);
  EXPECT_EQ(settings.default_cable_type_index, -1);
  EXPECT_STREQ(settings.default_cable_construction_name, "(48x?.?mm2)");
  EXPECT_EQ(settings.cable_core_count, 48);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, kMessageDefaultCableReset), 1);
  EXPECT_TRUE(HasLine(lines, "   -")) << "the type line and the database's name";
  EXPECT_TRUE(HasLine(lines, ": NYY")) << "the name the database holds";
}

TEST_F(CableDefaults, TheFirstNewCableChecksOnceUntilTheSettingsAreLoadedAgain) {
  Database(5, 4, 1);
  CollectOneMark();
  EXPECT_EQ(settings.cable_core_count, 5) << "checked when the cable was added";
  ASSERT_EQ(LoadPlaceCableTable(kDefaultsField), 2);
  ASSERT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_EQ(common::CableFile().record.record.core_count, 5) << "the new cable has the followed count";

  settings.cable_core_count = 4;  // changed behind the check's back
  CollectOneMark();
  EXPECT_EQ(settings.cable_core_count, 4) << "a completed check is not repeated";
  settings.cable_type_check_state = 0;  // what loading the settings record does
  CollectOneMark();
  EXPECT_EQ(settings.cable_core_count, 5);
  EXPECT_EQ(Messages(Report(), kMessageCoreCountFollowed), 2);
}

}  // namespace
}  // namespace analyratest
