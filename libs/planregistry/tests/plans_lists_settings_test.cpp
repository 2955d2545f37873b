// The [PlansLists] settings and the plan type order: the defaults block, the user's keys and the
// project's file over them, the clamps and texts cut to their fields, the columns shown by
// "ColumnSort%i", the registry's field selection, and the moves of the type order; the format
// written (the changes, or whole into a file under failing file calls and a kill), a template
// read over the live values.
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>

#include <testsupport/dialog_module_fixture.h>

#include "common/base/user_ini.h"
#include "testsupport/kill_rounds.h"
#include "libs/planregistry/plan_type_order.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "records/project_settings_record.h"

namespace planregistry {
namespace {

// Settings are put into ini files as plain keys, loaded, changed in memory and saved, and then
// checked both in memory and in the files. The live values, the stored copy that saving compares
// them with, and the path of the user's file are module-wide state, so a case drops the loaded
// values before it relies on a fresh read. Loading with 1 keeps values that are already there,
// while loading with 0 reads the files again. The last two cases break off a whole write, by
// failed file calls and by a kill, and expect the target to hold one complete state.
constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
constexpr char kProjectIni[] = "C:\\Projects\\Demo.All\\UserSettings.ini";
constexpr char kTemplate[] = "C:\\ZarvoWin32\\Registry.Terv";

// The folders are made parent first, since CreateDirectoryA makes one level at a time. The project
// name "Demo" in the projects folder leads to Demo.All, where kProjectIni lies. Settings left from
// an earlier case are forgotten, or a load with 1 would keep them.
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
  // A null value deletes the key, which is how a case returns a file to the state without it.
  static void Put(const char* file, const char* key, const char* value, const char* section = "PlansLists") {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, file));
  }
  // A missing key and an empty one both give "", so a check against "" means that no value was
  // written. Keys of other sections are read directly by the cases.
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
  // The byte comparison covers the whole block, so a field not named above cannot differ from the
  // defaults unnoticed.
  EXPECT_EQ(memcmp(&s, &DefaultPlansListsSettings(), sizeof s), 0);
}

// The volume texts begin or end with a blank, which the reader would cut: written in quotes, they
// read back whole, from the user's file and from a file written whole.
TEST_F(PlansListsTest, TextsWithBlanksAtTheirEdgesReadBackWhole) {
  LoadPlansListsSettings(1);
  // The texts still have their default values, and a normal save writes changes only. Without the
  // write-all mode they would not reach the user's file, and the defaults would satisfy the checks
  // below.
  SetUserIniWriteAll();
  SavePlansListsSettings();
  ClearUserIniWriteAll();
  ASSERT_TRUE(SavePlansListsWhole(kProjectIni));
  ForgetPlansListsSettings();
  snprintf(PlansLists().BreakPreText, sizeof PlansLists().BreakPreText, "x");
  LoadPlansListsSettings(0);
  EXPECT_STREQ(PlansLists().BreakPreText, "- ");
  EXPECT_STREQ(PlansLists().BreakPostText, " -");
  ForgetPlansListsSettings();
  ImportPlansListsSettings(kProjectIni);
  EXPECT_STREQ(PlansLists().BreakPreText, "- ");
  EXPECT_STREQ(PlansLists().BreakPostText, " -");
  EXPECT_EQ(Get(kUserIni, "BreakSeparator"), "./") << "a text without blanks at its edges stays as it is";
}

// Numbers go to the nearest end of their range: 20 pages become 50, a ValueDelta of 1000 becomes
// 100, and 99 as a column number becomes 15. Texts lose their tail: 100 characters of HeadLine
// leave 71, and 30 of BreakSeparator leave 20.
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
  // Keys count from 1 and the array from 0, so "ColumnSort4" is columns[3]. The upper limit 15 is
  // one past the last column number, 14, and stands for no column.
  EXPECT_EQ(s.columns[3].ColumnSort, 15);
  EXPECT_EQ(s.ElrendezSzerel, 1) << "a value of * keeps the default";
  EXPECT_EQ(StoredPlansLists().MaxVolumePages, 50) << "the stored copy follows the file";

  Put(kUserIni, "MaxVolumePages", "700");
  // This load finds settings in memory and leaves the file alone, so 50 stays; the load with 0
  // below takes the 700.
  LoadPlansListsSettings(1);
  EXPECT_EQ(PlansLists().MaxVolumePages, 50) << "kept once loaded";
  LoadPlansListsSettings(0);
  EXPECT_EQ(PlansLists().MaxVolumePages, 700);
}

TEST_F(PlansListsTest, TheProjectsFileOverridesTheUsers) {
  Put(kUserIni, "HeadLine", "Users");
  Put(kUserIni, "MaxVolumePages", "600");
  Put(kProjectIni, "HeadLine", "Projects");
  // The user's file is read first and the project's over it. HeadLine is in both and ends as the
  // project's, while MaxVolumePages is missing from the project's file and keeps the user's 600.
  LoadPlansListsForProject(false);
  EXPECT_STREQ(PlansLists().HeadLine, "Projects");
  EXPECT_EQ(PlansLists().MaxVolumePages, 600);
  EXPECT_STREQ(common::UserIniPath(), kUserIni) << "back to the user's file";
}

// Positions run from 1 to 15 and the numbers shown from 0 to 14, with -1 for nothing to show.
// "ColumnIs6" switches off columns[5], so position 5, which names number 5, shows nothing.
// Position 7 has no key and keeps its default, number 6.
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
  // With every bit set, -1 and 255 can be refused by the range check alone; 254 is the last field
  // that can be selected.
  memset(settings.registry_field_selection, 0xff, sizeof settings.registry_field_selection);
  EXPECT_EQ(IsRegistryFieldSelected(-1), 0);
  EXPECT_EQ(IsRegistryFieldSelected(255), 0);
  EXPECT_EQ(IsRegistryFieldSelected(254), 1);
  // One bit per field, counted from 0 at the low end of each byte: 0x04 is bit 2 of byte 1, so
  // field 8 + 2 = 10 is selected and its neighbour 9 is not.
  settings.registry_field_selection[1] = 0x04;
  EXPECT_EQ(IsRegistryFieldSelected(10), 1);
  EXPECT_EQ(IsRegistryFieldSelected(9), 0);
  // Eight bytes leave room for seven characters and the zero, so the long text ends at "A longe".
  char out[8];
  TextOrDash(out, sizeof out, "");
  EXPECT_STREQ(out, "   -");
  TextOrDash(out, sizeof out, "A longer text");
  EXPECT_STREQ(out, "A longe");
}

// The selected place is taken out and put in at the target, and the selection moves with it. From
// 5 to 1, types 1 to 4 go up one place; from 1 to 6, the types at places 2 to 6 come down one,
// which leaves 6 before 5. The result is 0 for a move made and 1 for a target or a selection
// outside 0 to 7.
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

// A column (plan type) number moved to another display position: the numbers between shift by one.
TEST_F(PlansListsTest, ReorderingShiftsTheNumbersBetween) {
  PlansListsSettings s = DefaultPlansListsSettings();
  const auto columns = [&s] {
    std::vector<int> out;
    for (const RegistryColumn& c : s.columns) out.push_back(c.ColumnSort);
    return out;
  };
  ASSERT_TRUE(ReorderRegistryColumn(s, 3, 0));
  EXPECT_EQ(columns(), (std::vector<int>{3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  // The arguments are positions, not column numbers: position 0 now holds column 3 from the first
  // move, so it is 3 that goes to the end, not column 0.
  ASSERT_TRUE(ReorderRegistryColumn(s, 0, 14));
  EXPECT_EQ(columns(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3}));
  const std::vector<int> before = columns();
  for (int outside : {-1, 15}) {
    EXPECT_FALSE(ReorderRegistryColumn(s, outside, 0)) << outside;
    EXPECT_FALSE(ReorderRegistryColumn(s, 0, outside)) << outside;
  }
  EXPECT_EQ(columns(), before) << "a refused move moves nothing";
  ASSERT_TRUE(ReorderRegistryPlanType(s, 6, 1));
  std::vector<int> types;
  for (const PlanTypeSection& t : s.planTypes) types.push_back(t.PlanTypeSort);
  EXPECT_EQ(types, (std::vector<int>{0, 6, 1, 2, 3, 4, 5, 7}));
  EXPECT_FALSE(ReorderRegistryPlanType(s, 0, 8));
}

// Project over user gives the order 3, 1, 2, 3, 4, 5, 6, 7, with type 3 in it twice. Moving the
// first place to the last makes it 1, 2, 3, 4, 5, 6, 7, 3, so "PlanTypeSort1" is saved as 1 and
// "PlanTypeSort8" as 3, in both files.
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
  // SavePlanTypeOrder writes what differs from this copy, so it must be taken after the load and
  // before the move.
  const PlanTypeOrder before = PlanTypes();
  PlanTypes().selected = 0;
  MovePlanType(PlanTypes(), 7);
  SavePlanTypeOrder(before);
  EXPECT_EQ(Get(kUserIni, "PlanTypeSort8"), "3");
  EXPECT_EQ(Get(kProjectIni, "PlanTypeSort8"), "3");
  EXPECT_EQ(Get(kProjectIni, "PlanTypeSort1"), "1");
  EXPECT_EQ(Get(kProjectIni, "ElrendezSzerel"), "") << "unchanged: the user's own value stays the one read";
  EXPECT_EQ(Get(kUserIni, "ElrendezSzerel"), "0");
  EXPECT_STREQ(common::UserIniPath(), kUserIni);
}

// Values as the user's file gives them, each row one key.
TEST_F(PlansListsTest, KeysReadWithinTheirRanges) {
  struct Case {
    const char* key;
    const char* stored;  // nullptr: no such key
    double expected;
    const char* why;
  };
  // Turns a row's key into the field it fills. A key not listed here gives -999, which no row
  // expects, so a mistyped row fails.
  const auto value = [](const PlansListsSettings& s, const std::string& key) -> double {
    if (key == "StartPage") return s.StartPage;
    if (key == "MaxVolumePages") return s.MaxVolumePages;
    if (key == "DataDist") return s.DataDist;
    if (key == "ColumnIs15") return s.columns[14].ColumnIs;
    if (key == "ColumnPlace1") return s.columns[0].ColumnPlace;
    return -999;
  };
  const Case kCases[] = {
      {"StartPage", nullptr, 2, "the default first page"},
      {"StartPage", "0", 1, "below the range"},
      {"StartPage", "150", 100, "above the range"},
      {"MaxVolumePages", nullptr, 400, "the default volume limit"},
      {"MaxVolumePages", "10", 50, "below the range"},
      {"DataDist", nullptr, 5.0, "the default row distance"},
      {"ColumnIs15", nullptr, 0, "the last column is off"},
      {"ColumnPlace1", nullptr, 1.0, "the first column's offset"},
  };
  for (const Case& c : kCases) {
    // Without this, the load with 1 would keep the values of the row before. The key is also
    // deleted at the end of the round, so a row sees its own key alone.
    ForgetPlansListsSettings();
    WritePrivateProfileStringA("PlansLists", c.key, c.stored, kUserIni);
    LoadPlansListsSettings(1);
    EXPECT_EQ(value(PlansLists(), c.key), c.expected) << c.key << ": " << c.why;
    WritePrivateProfileStringA("PlansLists", c.key, nullptr, kUserIni);
  }
  // The literal is split because c is a hex digit: joined, "\xe1c" would be read as one longer
  // escape.
  EXPECT_STREQ(PlansLists().HeadLine, "Dokument\xe1" "ci\xf3 jegyz\xe9k");
}

// The user's file gets the changed values only; the project's file, written whole in the write-all
// mode, every value, its other sections kept.
TEST_F(PlansListsTest, SavingWritesTheChangesAndTheWholeFormatIntoTheProjectsFile) {
  Put(kProjectIni, "Field1", "2", "RegistryVolume");
  Put(kProjectIni, "HeadLine", "Older");
  LoadPlansListsSettings(1);
  PlansLists().StartPage = 5;
  strcpy(PlansLists().HeadLine, "Registry");
  PlansLists().headerText.TextColor = 7;
  SavePlansListsSettings();
  EXPECT_EQ(Get(kUserIni, "StartPage"), "5");
  EXPECT_EQ(Get(kUserIni, "HeadLine"), "Registry");
  EXPECT_EQ(Get(kUserIni, "MaxVolumePages"), "") << "an unchanged value is not written";
  char text[16] = {0};
  GetPrivateProfileStringA("PlanHeaderText", "TextColor", "", text, sizeof text, kUserIni);
  EXPECT_STREQ(text, "7");
  GetPrivateProfileStringA("PlanHeaderText", "TextBold", "", text, sizeof text, kUserIni);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(StoredPlansLists().StartPage, 5) << "the stored copy follows what was written";

  ASSERT_TRUE(SavePlansListsWhole(kProjectIni));
  EXPECT_EQ(Get(kProjectIni, "HeadLine"), "Registry");
  EXPECT_EQ(Get(kProjectIni, "MaxVolumePages"), "400");
  // Floating point values are written with six decimals, so the default distance 5 appears as
  // "5.000000".
  EXPECT_EQ(Get(kProjectIni, "DataDist"), "5.000000");
  EXPECT_EQ(Get(kProjectIni, "ColumnName15"), "Rajzt\xedpus");
  GetPrivateProfileStringA("PlanSeparatorLine", "LineWidht", "", text, sizeof text, kProjectIni);
  EXPECT_STREQ(text, "2");
  GetPrivateProfileStringA("RegistryVolume", "Field1", "", text, sizeof text, kProjectIni);
  EXPECT_STREQ(text, "2") << "another section of the file stays";
  EXPECT_STREQ(common::UserIniPath(), kUserIni) << "back to the user's file";
  Put(kUserIni, "MaxVolumePages", "600");
  PlansLists().MaxVolumePages = 600;
  SavePlansListsSettings();
  EXPECT_EQ(Get(kUserIni, "MaxVolumePages"), "600") << "out of the write-all mode again";
}

// A template read over the live settings: its keys taken, a key it lacks keeping the live value.
TEST_F(PlansListsTest, AnImportedTemplateKeepsTheValuesItLacks) {
  Put(kTemplate, "StartPage", "3");
  Put(kTemplate, "HeadLine", "From the template");
  LoadPlansListsSettings(1);
  // This value exists in memory only, in no file, so finding 7.5 after the import shows that the
  // import does not start again from the defaults.
  PlansLists().DataDist = 7.5;
  ImportPlansListsSettings(kTemplate);
  EXPECT_EQ(PlansLists().StartPage, 3);
  EXPECT_STREQ(PlansLists().HeadLine, "From the template");
  EXPECT_EQ(PlansLists().DataDist, 7.5) << "the template has no DataDist";
  // The user's file has no StartPage, so the stored copy keeps the default 2, and the imported 3
  // still stands as a difference from it.
  EXPECT_EQ(StoredPlansLists().StartPage, 2) << "the stored copy is the settings files'";
  EXPECT_STREQ(common::UserIniPath(), kUserIni);
}

// These values have no keys in the ini files, so forgetting the settings is what resets them; no
// load follows here.
TEST_F(PlansListsTest, TheKeylessValuesStartFromTheirDefaultsAtEachLoad) {
  PlansListsExtras().separatorOn = 0;
  PlansListsExtras().headingFrame.LineWidht = 9;
  ForgetPlansListsSettings();
  EXPECT_EQ(PlansListsExtras().separatorOn, 1);
  EXPECT_EQ(PlansListsExtras().headingFrame.LineStyle, 0);
  EXPECT_EQ(PlansListsExtras().headingFrame.LineColor, 1);
  EXPECT_EQ(PlansListsExtras().headingFrame.LineWidht, 4);
}

// Each file call of the whole write failed in turn: the project's file is the old one or the new
// one, its other section always there.
TEST_F(PlansListsTest, AFailingFileCallLeavesTheProjectsFileOldOrNew) {
  Put(kProjectIni, "Field1", "2", "RegistryVolume");
  Put(kProjectIni, "HeadLine", "Older");
  LoadPlansListsSettings(1);
  strcpy(PlansLists().HeadLine, "Newer");
  // The counters start after the files are prepared, so the undisturbed save below counts its own
  // calls alone. Those counts set how many failures are tried for each kind.
  standin::ResetFileFaults();
  ASSERT_TRUE(SavePlansListsWhole(kProjectIni));
  const standin::FileCall kCalls[] = {standin::FileCall::Read, standin::FileCall::Write, standin::FileCall::Flush,
                                      standin::FileCall::Move};
  unsigned counts[4];
  for (int k = 0; k < 4; ++k) counts[k] = standin::FileCallCount(kCalls[k]);
  // counts[3] belongs to Move. Were it 0, the loop for that kind would run no round and the case
  // would pass without having failed a move.
  ASSERT_GT(counts[3], 0u);
  for (int k = 0; k < 4; ++k) {
    for (unsigned n = 1; n <= counts[k]; ++n) {
      // Every round begins from the old state: the old heading and no MaxVolumePages. Both are set
      // before the fault is armed, so these writes cannot use it up.
      Put(kProjectIni, "HeadLine", "Older");
      Put(kProjectIni, "MaxVolumePages", nullptr);
      standin::ResetFileFaults();
      standin::FailNthFileCall(kCalls[k], n);
      const bool written = SavePlansListsWhole(kProjectIni);
      // The fault is cleared before the file is read, so that the checks see what the save left
      // and not a failed read of their own.
      standin::ResetFileFaults();
      const std::string head = Get(kProjectIni, "HeadLine");
      // The return value has to match the file: true with the new heading and the 400, false with
      // the old heading and no key. A mixture fails one of the two checks.
      EXPECT_EQ(head, written ? "Newer" : "Older") << k << " " << n;
      EXPECT_EQ(Get(kProjectIni, "MaxVolumePages"), written ? "400" : "") << k << " " << n;
      char text[8] = {0};
      GetPrivateProfileStringA("RegistryVolume", "Field1", "", text, sizeof text, kProjectIni);
      EXPECT_STREQ(text, "2") << k << " " << n;
    }
  }
}

// A template exported round after round by a child killed (SIGKILL) at moments spread over a
// round: the file holds one round's values whole, every key of the format with them.
TEST_F(PlansListsTest, AKilledExportLeavesAWholeTemplate) {
  LoadPlansListsSettings(1);
  // StartPage and the heading carry the same number, so values from two rounds in one file show as
  // a mismatch. The number stays within 1 to 100, the range of StartPage: n = 0 gives 1, n = 99
  // gives 100 and n = 100 gives 1 again.
  const auto round = [](int n) {
    PlansLists().StartPage = 1 + n % 100;
    snprintf(PlansLists().HeadLine, sizeof PlansLists().HeadLine, "Round %i", 1 + n % 100);
    return SavePlansListsWhole(kTemplate);
  };
  const auto check = [](const std::string& trace) {
    const std::string head = Get(kTemplate, "HeadLine");
    ASSERT_EQ(head.compare(0, 6, "Round "), 0) << trace << ": " << head;
    // "Round 51" without its first six characters is "51", which has to equal the StartPage in the
    // same file.
    EXPECT_EQ(head.substr(6), Get(kTemplate, "StartPage")) << trace << ": the values of one round";
    EXPECT_EQ(Get(kTemplate, "NexVolumeNewPage"), "0") << trace << ": the last key of the format";
    char text[8] = {0};
    GetPrivateProfileStringA("PlanSeparatorLine", "LineWidht", "", text, sizeof text, kTemplate);
    EXPECT_STREQ(text, "2") << trace;
  };
  const DWORD start = GetTickCount();
  // This round is timed and also leaves a complete template, so a child killed before it has
  // written anything still leaves a file that passes the check.
  ASSERT_TRUE(round(0));
  // The added 1 keeps the length above zero when the round ends within one clock tick; otherwise
  // the pauses would all be 0.
  const DWORD roundMs = GetTickCount() - start + 1;
  constexpr int kKills = 12;
  for (int i = 0; i < kKills; ++i) {
    // The pauses step through one round in twelfths, in microseconds: a round of 24 ms gives 0,
    // 2000, 4000 and so on up to 22000.
    const useconds_t pause = static_cast<useconds_t>(i * roundMs * 1000 / kKills);
    const std::string trace = "killed " + std::to_string(pause) + " us into round 1";
    ASSERT_GE(testsupport::KillWhileWriting(round, 1, pause), 1) << trace;
    check(trace);
    // Whatever the kill left behind must not hinder the next export. The numbers 51 to 62 written
    // here tell this round apart from the first ones of the child.
    ASSERT_TRUE(round(50 + i)) << trace;
    check(trace + ", then a whole round");
  }
}

}  // namespace
}  // namespace planregistry
