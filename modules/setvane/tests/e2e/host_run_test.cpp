// The settings module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks the settings from the subsystem menu (32101), edits the
// workspace's graphic settings in the hub's first dialog (the first number offset 0.5), closes the
// folder settings unchanged, looks at the About box and closes the module with OK; the workspace's
// "Tabulon.Ini" holds the offset and the scope choice names the workspace.
#include <gtest/gtest.h>

#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "testsupport/host_script.h"

namespace {


std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SetvaneInTheHost, TheHubEditsTheWorkspaceGraphicsAndClosesTheModule) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Setvane.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBoxExt click 15002 click 15001 click 21006 answer ok\n"
                 "dialog SetDataGrafBox select 1111 0 text 15226 0.5 answer ok\n"
                 "dialog SetPathBox answer ok\n"
                 "dialog AboutBox answer ok\n"
                 "command 32101\n"
                 "expect-file C:\\ZarvoWin32\\Data\\Tabulon.Ini\n"
                 "expect-file C:\\ZarvoWin32\\Strovan\\Tabulon.Sta\n"
                 // The system's shut-down asks about the open facility.
                 "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));

  const std::string graphics = ReadAll(root.Host("ZarvoWin32/Data/Tabulon.Ini"));
  ASSERT_EQ(graphics.size(), 955u);
  double offset = 0;
  memcpy(&offset, graphics.data() + 382, sizeof offset);
  EXPECT_EQ(offset, 0.5);
  EXPECT_EQ(static_cast<uint8_t>(graphics[0]), 255);
  const std::string choice = ReadAll(root.Host("ZarvoWin32/Strovan/Tabulon.Sta"));
  ASSERT_EQ(choice.size(), 14u);
  EXPECT_EQ(choice[1], 0) << "the workspace scope";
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

TEST(SetvaneInTheHost, ThePlanNatureReferringToAnotherProjectAndATranslatedProjectAreStored) {
  const std::string missing =
      testsupport::MissingHostLibrary({"Hubrix.Dll", "Setvane.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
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
