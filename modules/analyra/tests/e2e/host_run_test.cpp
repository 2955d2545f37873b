// The plan analysis module in the stand-in host with the real central library: command 32103 loads
// "Analyra.Dll", whose start says on the message line that the analysis is not built yet and gives
// the host back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <drawcore/testing.h>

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

TEST(AnalyraInTheHost, TheLauncherLoadsTheModuleWhichSaysItIsNotBuiltYet) {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"})
    if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                 "stop\n"
                 "start\n"
                 "command 32103\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(RunScript(root));
  const std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const drawcore::MessageLineEntry& e) {
    return e.text == "32103: plan analysis - not built yet";
  }));
}

}  // namespace
