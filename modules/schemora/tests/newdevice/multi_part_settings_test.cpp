// The settings of placing several parts in one go: values absent or out of range, only changed
// keys written, the layer name read from the user's and then the project's settings file (the
// project winning) and written to both.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "newdevice/multi_part_selection.h"
#include "newdevice/multi_part_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The path that follows from the folder and project name given in SetUp: "C:\Projects\" and "Proj"
// with ".All\UserSettings.ini" added. Changing either name there means changing this one too.
const char kProjectFile[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

// Swaps the records the module points to for zeroed ones owned by the fixture. TearDown puts the
// saved module state back while those records still exist, so the module is not left pointing at
// freed memory.
class MultiPartSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = common::Module();
    // The record is a zeroed byte buffer used through a cast; of its fields, only system_state is
    // filled in.
    ondBytes.assign(sizeof(Ond), 0);
    system = std::make_unique<SystemStateBlock>();
    memset(system.get(), 0, sizeof *system);
    strcpy(system->projects_folder, "C:\\Projects\\");
    strcpy(system->project_name, "Proj");
    reinterpret_cast<Ond*>(ondBytes.data())->system_state = system.get();
    common::Module().ond = reinterpret_cast<Ond*>(ondBytes.data());
    host = std::make_unique<ApplDllVezMu>();
    memset(host.get(), 0, sizeof *host);
    strcpy(host->install_root, "C:\\");
    common::Module().host = host.get();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    // A null key removes the whole section, so values from an earlier test cannot hide a default
    // or add to the list of written keys.
    for (const char* section : {"MultiDevicePart", "MultiDevicePart_Together", "MultiDevicePart_Mechanic", "LogicalPlan"})
      WritePrivateProfileStringA(section, nullptr, nullptr, common::UserIniPath());
    DeleteFileA(kProjectFile);
    // Loaded settings stay in memory between calls; forgetting them makes the next load read the
    // files again.
    ForgetMultiPartSettings();
  }
  void TearDown() override {
    ForgetMultiPartSettings();
    DeleteFileA(kProjectFile);
    common::Module() = saved;
  }
  void Put(const char* section, const char* key, const char* value, const char* file = nullptr) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, file ? file : common::UserIniPath()));
  }
  std::string Get(const char* section, const char* key, const char* file = nullptr) {
    char text[128] = "";
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, file ? file : common::UserIniPath());
    return text;
  }
  // With a null key the call returns the key names one after another, each ending in a zero byte.
  // For Raster, LeftLine and Rotate-2 the loop stops at the offsets 0, 7 and 16. The names come in
  // file order, so the tests can also check the order of writing.
  std::vector<std::string> KeysOf(const char* section) {
    char keys[2048] = {};
    const DWORD n = GetPrivateProfileStringA(section, nullptr, "", keys, sizeof keys, common::UserIniPath());
    std::vector<std::string> out;
    for (DWORD i = 0; i < n; i += static_cast<DWORD>(strlen(keys + i)) + 1) out.push_back(keys + i);
    return out;
  }
  common::ModuleState saved;
  std::vector<uint8_t> ondBytes;
  std::unique_ptr<SystemStateBlock> system;
  std::unique_ptr<ApplDllVezMu> host;
};

TEST_F(MultiPartSettingsTest, AbsentKeysGiveTheirDefaultsAndReadValuesAreClamped) {
  // Raster 25 is cut to 20 and UpSide -31.5 to -20. Numbered keys count from 1 and the arrays from
  // 0, so Poz-2 fills labelPosition[1] while its neighbours keep their own defaults, 18 and 20.
  Put("MultiDevicePart", "Raster", "25");
  Put("MultiDevicePart", "UpSide", "-31.5");
  Put("MultiDevicePart", "Poz-2", "7");
  Put("MultiDevicePart", "PartName-3", "third");
  Put("MultiDevicePart_Mechanic", "LineColor", "4");
  LoadMultiPartSettings();
  const MultiPartSettings& s = MultiPartSetup();
  EXPECT_EQ(s.raster, 20);
  EXPECT_DOUBLE_EQ(s.upSide, -20.0);
  EXPECT_EQ(s.labelPosition[0], 18);
  EXPECT_EQ(s.labelPosition[1], 7);
  EXPECT_EQ(s.labelPosition[2], 20);
  EXPECT_STREQ(s.partName[2], "third");
  EXPECT_EQ(s.set, 1);
  EXPECT_EQ(s.partFlags[0], 1);
  EXPECT_EQ(s.partFlags[2], 2);
  EXPECT_EQ(s.labelSwitch[0], 3);
  EXPECT_EQ(s.frameStyle.LineWidht, 3);
  EXPECT_EQ(s.linkStyle.LineStyle, 2);
  EXPECT_EQ(s.linkStyle.LineColor, 4);
  ForgetMultiPartSettings();
  WritePrivateProfileStringA("MultiDevicePart", "Raster", nullptr, common::UserIniPath());
  LoadMultiPartSettings();
  EXPECT_EQ(GetGroupRaster(), 0) << "never set: the parts of a group touch";
}

TEST_F(MultiPartSettingsTest, ASaveWritesOnlyTheChangedKeysAndTheLayerToBothFiles) {
  Put("LogicalPlan", "MultiLayer", "Frames");
  Put("LogicalPlan", "MultiLayer", "Links", kProjectFile);
  LoadMultiPartSettings();
  EXPECT_STREQ(MultiPartSetup().layerName, "Links") << "the project's layer wins";
  MultiPartSetup().raster = 4;
  MultiPartSetup().leftLine = 2.5;
  MultiPartSetup().labelTurned[1] = 1;
  SaveMultiPartSettings();
  // Three fields were changed, so three keys exist, and the untouched values stay out of the file
  // even though they were loaded as defaults.
  EXPECT_EQ(KeysOf("MultiDevicePart"), (std::vector<std::string>{"Raster", "LeftLine", "Rotate-2"}));
  EXPECT_EQ(KeysOf("MultiDevicePart_Together"), std::vector<std::string>{});
  // The user's file held "Frames". The save replaces it with the layer loaded from the project,
  // although the test did not change the layer itself.
  EXPECT_EQ(Get("LogicalPlan", "MultiLayer"), "Links");
  MultiPartSetup().raster = 5;
  MultiPartSetup().labelTurned[1] = 1;
  strcpy(MultiPartSetup().layerName, "Other");
  SaveMultiPartSettings();
  EXPECT_EQ(Get("MultiDevicePart", "Raster"), "5");
  EXPECT_EQ(Get("LogicalPlan", "MultiLayer"), "Other");
  EXPECT_EQ(Get("LogicalPlan", "MultiLayer", kProjectFile), "Other");
  EXPECT_EQ(Get("MultiDevicePart", "Raster", kProjectFile), "<none>") << "only the layer goes to the project";
}

TEST_F(MultiPartSettingsTest, ProjectLabelFrameValuesBelowHalfAMillimetreGetTheirDefaults) {
  struct Case {
    double width, height;
    bool repaired;
  };
  // One side below 0.5 is enough to repair both: 0.2 x 4.0 and 1.0 x 0.0 each become 0.75 x 3.0,
  // while 1.0 x 2.0 stays. The marker starts at 255 and the extra value at 9, so any write to them
  // shows.
  const Case cases[] = {{0.2, 4.0, true}, {1.0, 0.0, true}, {1.0, 2.0, false}};
  for (const Case& c : cases) {
    auto r = std::make_unique<ProjectSettingsRecord>();
    memset(r.get(), 0, sizeof *r);
    r->change_marker = 255;
    r->attribute_line_width = c.width;
    r->attribute_line_height = c.height;
    r->attribute_line_values[1] = 9;
    common::Module().settings = r.get();
    ForgetMultiPartSettings();
    LoadMultiPartSettings();
    EXPECT_EQ(r->change_marker, c.repaired ? 1 : 255) << c.width << " " << c.height;
    EXPECT_DOUBLE_EQ(r->attribute_line_width, c.repaired ? 0.75 : c.width);
    EXPECT_DOUBLE_EQ(r->attribute_line_height, c.repaired ? 3.0 : c.height);
    EXPECT_EQ(r->attribute_line_values[1], c.repaired ? 0 : 9);
    // The module's pointer goes back before r is freed at the end of the round.
    common::Module().settings = saved.settings;
  }
}

}  // namespace
}  // namespace schemoratest
