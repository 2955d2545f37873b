// The plan analysis module in the stand-in host with the real central library: command 32103 loads
// "Analyra.Dll", which opens the project and field and its main dialog "ApplDialogBox" (the strict
// script fails when it does not come), whose OK closes the module again; the testing call then walks the facility builder's analysis pages and writes its
// lists, which must be the points and connections the builder's header names, in list order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <testsupport/analysis_pages.h>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

::testing::AssertionResult RunScript(const testsupport::ScratchRoot& root) {
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  if (host::RunHost(options, out, err) == host::kExitOk) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << err.str() << out.str();
}

TEST(AnalyraInTheHost, TheLauncherLoadsTheModuleWhichOpensItsMainDialog) {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"})
    if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  std::filesystem::create_directories(root.Host("ZarvoWin32/Tmp"));
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                 "call SchemoraFacility.Dll SchemoraMakeAnalysisPages = 0\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBox answer ok\n"
                 "command 32103\n"
                 "call Analyra.Dll AnalyraPotentialPass 1 3 C:\\ZarvoWin32\\Tmp\\PotentialLists.txt = 0\n"
                 "expect-file C:\\ZarvoWin32\\Tmp\\PotentialLists.txt\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(RunScript(root));
  const std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const drawcore::MessageLineEntry& e) {
    return e.text.find("32103") != std::string::npos;
  }));

  std::vector<std::string> lines;
  std::istringstream dump(root.ReadFile("ZarvoWin32/Tmp/PotentialLists.txt"));
  for (std::string line; std::getline(dump, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::string> expected;
  for (const char* const* l = testsupport::AnalysisPageDump(); *l; ++l) expected.push_back(*l);
  EXPECT_EQ(lines, expected);
}

}  // namespace
