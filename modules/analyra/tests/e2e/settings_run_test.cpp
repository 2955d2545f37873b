// The analysis settings in the stand-in host with the real central library: from the main dialog
// "ApplDialogBox" the analysis settings (1823) take merge level 1 for connection kind 2, the cable
// sign writing mode (2002) paints its preview, and the gland settings (1733) choose a gland
// material through the selection library's stand-in and its OK writes the selection into the
// project's "UserSettings.ini"; the module's close writes the settings record into the project's
// copy, which holds the merge level.
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <tabulon.h>

#include "records/project_settings_record.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(AnalyraSettingsInTheHost, TheMainDialogsSettingsButtonsChangeTheProjectsCopyAndItsGlandSelection) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  std::filesystem::create_directories(root.Host("ZarvoWin32/Tmp"));
  root.WriteFile("ZarvoWin32/Strovan/Pickora.Dll",
                 ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
  // The stand-in's material picker answers sub-group 3, material 1 of a material store whose
  // material 1 is a gland, left open as the module's own material data.
  std::filesystem::create_directories(root.Host("Md"));
  const short levels[] = {16, 64, 2048, 8192, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, "C:\\Md\\Anyag.Msf", levels), 0);
  DataBaseNameWrite(9, 1, 1, "Tomszelencek");
  const int16_t group = 1;
  DataBaseSegmensWrite(9, 2, 3, 2, &group, sizeof group);
  uint8_t properties[270] = {0};
  memcpy(properties, "V10.0", 6);
  properties[6] = 3;
  DataBaseSegmensWrite(9, 3, 1, 4, properties, sizeof properties);
  ASSERT_GE(DataBaseUnitClose(9), 0);
  root.WriteFile("PickoraAnswer.ini",
                 "[SetAnyag]\nChosen=1\nGroup=3\nMaterial=1\nGroupName=PG\nStore=C:\\Md\\Anyag.Msf\n");
  ASSERT_TRUE(testsupport::RunHostScript(
      root,
      analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
      "dialog ApplDialogBox click 1823 click 2002 click 1733 answer ok\n"
      "dialog SetElemzesBox select 6001 1 click 1\n"
      "dialog CableSignWriteModBox click 32106 paint 32101 C:\\ZarvoWin32\\Tmp\\CableSignPreview.svg click 1\n"
      "dialog SetTomszelenceModBox click 32106 click 32109 click 1\n"
      "command 32103\n"
      "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\UserSettings.ini\n"
      "dialog StrovanBox answer ok\n"));
  const std::string stored = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  ASSERT_EQ(stored.size(), sizeof(ProjectSettingsRecord));
  EXPECT_EQ(stored[offsetof(ProjectSettingsRecord, merge_level_kind2)], 1) << "+266";
  int32_t mode = 0;
  memcpy(&mode, stored.data() + offsetof(ProjectSettingsRecord, cable_sign_mode), sizeof mode);
  EXPECT_NE(mode & 0x10, 0) << "the cable type and cross-section ticked";
  const std::string preview = ReadAll(root.Host("ZarvoWin32/Tmp/CableSignPreview.svg"));
  EXPECT_NE(preview.find("SZAMKAtVM"), std::string::npos);
  EXPECT_NE(preview.find("+S1"), std::string::npos);
  const std::string project = root.Host("ZarvoWin32/Projects/Demo.All/UserSettings.ini");
  const std::string ini = ReadAll(project);
  EXPECT_NE(ini.find("Select.MaterialId=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Select.SubGroupId=3"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Select.SubGroupName=PG"), std::string::npos) << ini;
}

}  // namespace
