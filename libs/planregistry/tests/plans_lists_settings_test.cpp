// The [PlansLists] settings and the plan type order: the defaults block, the user's keys and the
// project's file over them, the clamps and texts cut to their fields, the columns shown by
// "ColumnSort%i", the registry's field selection, and the moves of the type order.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <testsupport/dialog_module_fixture.h>

#include "common/base/user_ini.h"
#include "libs/planregistry/plan_type_order.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "records/project_settings_record.h"

namespace planregistry {
namespace {

constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
constexpr char kProjectIni[] = "C:\\Projects\\Demo.All\\UserSettings.ini";

class PlansListsTest : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Demo.All", nullptr);
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Demo");
    ForgetPlansListsSettings();
  }
  static void Put(const char* file, const char* key, const char* value, const char* section = "PlansLists") {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, file));
  }
  static std::string Get(const char* file, const char* key) {
    char text[128] = {0};
    GetPrivateProfileStringA("PlansLists", key, "", text, sizeof text, file);
    return text;
  }
};

TEST_F(PlansListsTest, TheDefaultsAreTheRegistrysOwn) {
  LoadPlansListsSettings(1);
  const PlansListsSettings& s = PlansLists();
  EXPECT_STREQ(s.BreakPreText, "- ");
  EXPECT_STREQ(s.BreakPostText, " -");
  EXPECT_STREQ(s.BreakSeparator, "./");
  EXPECT_EQ(s.MaxVolumePages, 400);
  EXPECT_EQ(s.AutomatikBreak, 1);
  EXPECT_EQ(s.ElrendezSzerel, 1);
  EXPECT_EQ(s.columns[14].ColumnIs, 0) << "the last column is off";
  EXPECT_EQ(s.columns[0].ColumnSize, 26);
  EXPECT_EQ(s.planTypes[7].PlanTypeSort, 7);
  EXPECT_STREQ(s.templateName, "Tervjegyz\xe9k.Terv");
  EXPECT_EQ(memcmp(&s, &DefaultPlansListsSettings(), sizeof s), 0);
}

TEST_F(PlansListsTest, KeysAreClampedAndTextsCutToTheirFields) {
  Put(kUserIni, "MaxVolumePages", "20");
  Put(kUserIni, "ValueDelta", "1000");
  Put(kUserIni, "HeadLine", std::string(100, 'h').c_str());
  Put(kUserIni, "BreakSeparator", std::string(30, 's').c_str());
  Put(kUserIni, "ColumnSort4", "99");
  Put(kUserIni, "ElrendezSzerel", "*");
  LoadPlansListsSettings(1);
  const PlansListsSettings& s = PlansLists();
  EXPECT_EQ(s.MaxVolumePages, 50);
  EXPECT_EQ(s.ValueDelta, 100);
  EXPECT_EQ(strlen(s.HeadLine), 71u);
  EXPECT_EQ(strlen(s.BreakSeparator), 20u);
  EXPECT_EQ(s.columns[3].ColumnSort, 15);
  EXPECT_EQ(s.ElrendezSzerel, 1) << "a value of * keeps the default";
  EXPECT_EQ(StoredPlansLists().MaxVolumePages, 50) << "the stored copy follows the file";

  Put(kUserIni, "MaxVolumePages", "700");
  LoadPlansListsSettings(1);
  EXPECT_EQ(PlansLists().MaxVolumePages, 50) << "kept once loaded";
  LoadPlansListsSettings(0);
  EXPECT_EQ(PlansLists().MaxVolumePages, 700);
}

TEST_F(PlansListsTest, TheProjectsFileOverridesTheUsers) {
  Put(kUserIni, "HeadLine", "Users");
  Put(kUserIni, "MaxVolumePages", "600");
  Put(kProjectIni, "HeadLine", "Projects");
  LoadPlansListsForProject(false);
  EXPECT_STREQ(PlansLists().HeadLine, "Projects");
  EXPECT_EQ(PlansLists().MaxVolumePages, 600);
  EXPECT_STREQ(common::UserIniPath(), kUserIni) << "back to the user's file";
}

TEST_F(PlansListsTest, ColumnSortNamesTheColumnShownAtEachPosition) {
  Put(kUserIni, "ColumnSort1", "3");
  Put(kUserIni, "ColumnSort2", "3");
  Put(kUserIni, "ColumnSort3", "14");
  Put(kUserIni, "ColumnSort4", "15");
  Put(kUserIni, "ColumnIs6", "0");
  Put(kUserIni, "ColumnSort5", "5");
  LoadPlansListsSettings(1);
  const PlansListsSettings& s = PlansLists();
  struct Case { int position, shown; const char* why; };
  const Case kCases[] = {{1, 3, "column 3"}, {2, 3, "column 3 twice"}, {3, -1, "column 15 is off"},
                         {4, -1, "15 names no column"}, {5, -1, "column 6 switched off"},
                         {7, 6, "its own column"}, {0, -1, "outside"}, {16, -1, "outside"}};
  for (const Case& c : kCases) EXPECT_EQ(ShownRegistryColumn(s, c.position), c.shown) << c.why;
}

TEST_F(PlansListsTest, TheRegistrysFieldSelectionAndTheDash) {
  memset(settings.registry_field_selection, 0xff, sizeof settings.registry_field_selection);
  EXPECT_EQ(IsRegistryFieldSelected(-1), 0);
  EXPECT_EQ(IsRegistryFieldSelected(255), 0);
  EXPECT_EQ(IsRegistryFieldSelected(254), 1);
  settings.registry_field_selection[1] = 0x04;
  EXPECT_EQ(IsRegistryFieldSelected(10), 1);
  EXPECT_EQ(IsRegistryFieldSelected(9), 0);
  char out[8];
  TextOrDash(out, sizeof out, "");
  EXPECT_STREQ(out, "   -");
  TextOrDash(out, sizeof out, "A longer text");
  EXPECT_STREQ(out, "A longe");
}

TEST_F(PlansListsTest, MovingATypeShiftsTheOnesBetween) {
  PlanTypeOrder order;
  order.selected = 5;
  ASSERT_EQ(MovePlanType(order, 1), 0);
  EXPECT_EQ(std::vector<int>(order.types, order.types + 8), (std::vector<int>{0, 5, 1, 2, 3, 4, 6, 7}));
  EXPECT_EQ(order.selected, 1);
  ASSERT_EQ(MovePlanType(order, 6), 0);
  EXPECT_EQ(std::vector<int>(order.types, order.types + 8), (std::vector<int>{0, 1, 2, 3, 4, 6, 5, 7}));
  EXPECT_EQ(MovePlanType(order, 8), 1);
  EXPECT_EQ(MovePlanType(order, -1), 1);
  order.selected = 9;
  EXPECT_EQ(MovePlanType(order, 0), 1);
}

TEST_F(PlansListsTest, TheProjectsOrderOverridesTheUsersAndEightCountsAsMissing) {
  Put(kUserIni, "PlanTypeSort1", "0");
  Put(kUserIni, "PlanTypeSort2", "8");
  Put(kUserIni, "ElrendezSzerel", "0");
  Put(kProjectIni, "PlanTypeSort1", "3");
  LoadPlanTypeOrder(true);
  EXPECT_EQ(PlanTypes().types[0], 3) << "the run starts with the mounting pages";
  EXPECT_EQ(PlanTypes().types[1], 1) << "8 names no type: the default stays";
  EXPECT_EQ(PlanTypes().ElrendezSzerel, 0);
  EXPECT_STREQ(PlanTypes().names[3], "Szerel\xe9si");
  PlanTypes().selected = 0;
  MovePlanType(PlanTypes(), 7);
  SavePlanTypeOrder();
  EXPECT_EQ(Get(kUserIni, "PlanTypeSort8"), "3");
  EXPECT_EQ(Get(kProjectIni, "PlanTypeSort8"), "3");
  EXPECT_EQ(Get(kProjectIni, "PlanTypeSort1"), "1");
  EXPECT_STREQ(common::UserIniPath(), kUserIni);
}

}  // namespace
}  // namespace planregistry
