// The settings module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks the settings from the subsystem menu (32101), edits the
// workspace's graphic settings in the hub's first dialog (the first number offset 0.5), closes the
// folder settings unchanged, looks at the About box and closes the module with OK; the workspace's
// "Tabulon.Ini" holds the offset and the scope choice names the workspace. The other modules'
// settings run from the hub reach the project's settings record and its "UserSettings.ini".
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "records/project_settings_record.h"
#include "testsupport/host_script.h"

namespace {


std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The double stored at a byte offset of a file's bytes.
double DoubleAt(const std::string& bytes, size_t at) {
  double value = 0;
  memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// The head of a run on the facility the facility library makes, the system started again on it.
constexpr char kOnTheNewFacility[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "stop\n"
    "start\n";

// Each run in a scratch installation, skipped when a library it needs is not built.
class SetvaneInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Setvane.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  // The script's lines run after the head on the new facility.
  bool RunOnTheNewFacility(const std::string& lines) {
    root.WriteFile("test.script", kOnTheNewFacility + lines);
    return testsupport::RunHostScript(root);
  }
  testsupport::ScratchRoot root;
};

TEST_F(SetvaneInTheHost, TheHubEditsTheWorkspaceGraphicsAndClosesTheModule) {
  ASSERT_TRUE(RunOnTheNewFacility("dialog ApplDialogBoxExt click 15002 click 15001 click 21006 answer ok\n"
                                  "dialog SetDataGrafBox select 1111 0 text 15226 0.5 answer ok\n"
                                  "dialog SetPathBox answer ok\n"
                                  "dialog AboutBox answer ok\n"
                                  "command 32101\n"
                                  "expect-file C:\\ZarvoWin32\\Data\\Tabulon.Ini\n"
                                  "expect-file C:\\ZarvoWin32\\Strovan\\Tabulon.Sta\n"
                                  // The system's shut-down asks about the open facility.
                                  "dialog StrovanBox answer ok\n"));

  const std::string graphics = ReadAll(root.Host("ZarvoWin32/Data/Tabulon.Ini"));
  ASSERT_EQ(graphics.size(), 955u);
  EXPECT_EQ(DoubleAt(graphics, 382), 0.5);
  EXPECT_EQ(static_cast<uint8_t>(graphics[0]), 255);
  const std::string choice = ReadAll(root.Host("ZarvoWin32/Strovan/Tabulon.Sta"));
  ASSERT_EQ(choice.size(), 14u);
  EXPECT_EQ(choice[1], 0) << "the workspace scope";
}


// The chart tables' graphic settings from hub button 2000 on the demo facility: the cable table
// options for all fields (32114) with the size 25; OK writes them into the project's
// "UserSettings.ini".
TEST_F(SetvaneInTheHost, TheChartTableOptionsReachTheProjectsUserSettings) {
  ASSERT_TRUE(RunOnTheNewFacility("dialog ApplDialogBoxExt click 2000 answer ok\n"
                                  "dialog SetTablaGrafBox click 32114 text 32310 25 answer ok\n"
                                  "command 32101\n"
                                  "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\UserSettings.ini\n"
                                  "dialog StrovanBox answer ok\n"));
  const std::string ini = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/UserSettings.ini"));
  EXPECT_NE(ini.find("[CableTable]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Valid=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Size-All=25"), std::string::npos) << ini;
}

// The mounting drawing settings from hub button 1000 on the demo facility: text group 1 switched on
// with the size 20, the device wire dialog's first slider moved to position 20 (25 mm) with its
// sample painted, OK and OK. The project's ".Sta" holds both.
TEST_F(SetvaneInTheHost, TheMountingDrawingSettingsAndAWireDistanceReachTheProject) {
  ASSERT_TRUE(RunOnTheNewFacility("dialog ApplDialogBoxExt click 1000 answer ok\n"
                                  "dialog SetSzerGrafBox click 32104 text 32107 20 click 32110 answer ok\n"
                                  "dialog SetSzerAparatWire select 32102 20 paint 32101 C:\\ZarvoWin32\\Tmp\\WireSample.svg answer ok\n"
                                  "command 32101\n"
                                  "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.Sta\n"
                                  "dialog StrovanBox answer ok\n"));

  const std::string stored = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  ASSERT_EQ(stored.size(), 15423u);
  EXPECT_EQ(DoubleAt(stored, 4649), 20.0) << "text group 1's size";
  EXPECT_EQ(DoubleAt(stored, 4773), 25.0) << "the first device wire distance as the slider gave it";
  const std::string sample = ReadAll(root.Host("ZarvoWin32/Tmp/WireSample.svg"));
  EXPECT_NE(sample.find("-KM1"), std::string::npos) << sample;
}

}  // namespace

namespace {

// A second project beside the demo facility, which a breakdown block can refer to: a copy of the
// demo's project store (the open project itself cannot be chosen).
void AddReferableProject(const testsupport::ScratchRoot& root) {
  namespace fs = std::filesystem;
  const fs::path projects = root.Host("ZarvoWin32/Projects");
  fs::path store;
  for (const fs::directory_entry& e : fs::directory_iterator(projects / "Demo.All"))
    if (e.path().extension() == ".Let" || e.path().extension() == ".let") store = e.path();
  ASSERT_FALSE(store.empty());
  fs::create_directories(projects / "Other.All");
  fs::copy_file(store, projects / "Other.All" / "Other.Let");
}

TEST_F(SetvaneInTheHost, ThePlanNatureReferringToAnotherProjectAndATranslatedProjectAreStored) {
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));
  AddReferableProject(root);
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:05:00\n"
                 "strict on\n"
                 "start\n"
                 "dialog ApplDialogBoxExt click 15010 click 15009 answer ok\n"
                 "dialog SetPlanNatureBox click 5002 click 5005 answer ok\n"
                 "dialog SetBreakDownBox click 1617 text 32104 \"2\" answer ok\n"
                 "dialog SetBreakDownProjectBox select 2006 \"Other\" answer ok\n"
                 "dialog TranslationSetUp check 101 1 answer ok\n"
                 "box ok Az idegen nyelvre\n"
                 "command 32101\n"
                 "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\UserSettings.xml\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));

  const std::string nature = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/UserSettings.xml"));
  EXPECT_NE(nature.find("Other"), std::string::npos) << nature;
  EXPECT_NE(nature.find("Mode=\"1\""), std::string::npos) << nature;
}

}  // namespace

namespace {

// The other modules' settings from the hub while those modules are not loaded, on the demo
// facility: the plan graphics (15003) with the second size typed as 2.5, and the analysis
// settings (15004) with the first merge level set to 1 and the gland selection's project data
// switched on. The project's ".Sta" holds both changes and its "UserSettings.ini" the selection.
TEST_F(SetvaneInTheHost, ThePlanGraphicsAndTheAnalysisSettingsReachTheProject) {
  ASSERT_TRUE(RunOnTheNewFacility("dialog ApplDialogBoxExt click 15003 click 15004 answer ok\n"
                                  "dialog SetTervGrafBox text 15332 2.5 paint 32105 C:\\ZarvoWin32\\Tmp\\Fill.svg answer ok\n"
                                  "dialog SetElemzesBox select 6001 1 click 32106 answer ok\n"
                                  "dialog SetTomszelenceModBox click 32110 answer ok\n"
                                  "command 32101\n"
                                  "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.Sta\n"
                                  "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\UserSettings.ini\n"
                                  "dialog StrovanBox answer ok\n"));

  const std::string stored = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  ASSERT_EQ(stored.size(), 15423u);
  EXPECT_EQ(DoubleAt(stored, 1022), 2.5) << "the plan graphics' second size";
  EXPECT_EQ(stored[266], 1) << "the first merge level";
  // The sample fill is drawn into its control: its figure covers the picture and lies about it.
  const std::string fill = ReadAll(root.Host("ZarvoWin32/Tmp/Fill.svg"));
  int width = 0, height = 0;
  ASSERT_EQ(sscanf(fill.c_str() + fill.find("width=\""), "width=\"%d\" height=\"%d\"", &width, &height), 2) << fill;
  const std::string polygon = "<polygon points=\"";
  const size_t at = fill.find(polygon);
  ASSERT_NE(at, std::string::npos) << fill;
  const size_t first = at + polygon.size();
  std::istringstream corners(fill.substr(first, fill.find('"', first) - first));
  int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
  for (std::string corner; corners >> corner;) {
    int x = 0, y = 0;
    if (sscanf(corner.c_str(), "%d,%d", &x, &y) != 2) continue;
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_TRUE(left <= 0 && top <= 0 && right >= width && bottom >= height) << fill;
  EXPECT_TRUE(left >= -width && right <= 2 * width && top >= -height && bottom <= 2 * height) << fill;

  const std::string selection = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/UserSettings.ini"));
  EXPECT_NE(selection.find("[PlaceCables]"), std::string::npos) << selection;
  EXPECT_NE(selection.find("Select.ProjectDataSet=1"), std::string::npos) << selection;
}

}  // namespace

namespace {

// The circuit plan settings from the hub (15005) while the circuit module is not loaded, on the
// demo facility: CableMode switched off, the potential signs switched over and OK. User.ini holds
// the switch, the project's ".Sta" the record, whose four slot kinds are the current field's own
// bytes, as the circuit module takes them when it opens its dialog.
TEST_F(SetvaneInTheHost, TheCircuitPlanSettingsReachUserIniAndTheCurrentFieldsSlots) {
  ASSERT_TRUE(RunOnTheNewFacility("dialog ApplDialogBoxExt click 15005 answer ok\n"
                                  "dialog SetAramTervBox check 1107 0 click 32102 answer ok\n"
                                  "command 32101\n"
                                  "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.Sta\n"
                                  "dialog StrovanBox answer ok\n"));

  const std::string user = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = user.find("[LogicalWireCable]");
  ASSERT_NE(section, std::string::npos) << user;
  EXPECT_NE(user.find("CableMode=0", section), std::string::npos) << user;

  const std::string stored = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  ASSERT_EQ(stored.size(), sizeof(ProjectSettingsRecord));
  const int field = static_cast<uint8_t>(stored[offsetof(ProjectSettingsRecord, current_field)]);
  ASSERT_TRUE(field >= 1 && field <= 255) << field;
  for (int j = 0; j < 4; ++j)
    EXPECT_EQ(stored[offsetof(ProjectSettingsRecord, terminal_slot_kind) + j],
              stored[offsetof(ProjectSettingsRecord, per_field_slot_kind) + j * 255 + (field - 1)])
        << "slot kind " << j << " of field " << field;
}

}  // namespace
