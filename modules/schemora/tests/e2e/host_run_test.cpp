// The circuit module in the stand-in host with the real central library, on a facility made by
// the facility library: the user signs in, loads the module from the subsystem menu (32106), the
// module opens page 1, cells are written through the module's accessors and the page is saved,
// the module is unloaded (31999) and loaded again, and the cells read back the same. The sheet is
// written as SVG.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

// The deliverables the runs need; the name of one that is missing, else null.
const char* MissingDeliverable() {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Schemora.Dll", "SchemoraFacility.Dll"})
    if (!Exists(strovan + file)) return file;
  return nullptr;
}

// Plays the script in the host on a scratch copy of the installation, with a user who signs in
// without the dialog; the host's exit code, its output in *log.
int RunScript(testsupport::ScratchRoot& root, const std::string& script, std::string* log) {
  root.CopyInstallation();
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  root.WriteFile("test.script", script);
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  const int code = host::RunHost(options, out, err);
  *log = err.str() + out.str();
  return code;
}

// The start of every run: the facility is made while the central library runs (it scrambles with
// the library's own call); the system opens it at its next start, and the module is loaded.
const char kModuleOnFacility[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n";

TEST(SchemoraInTheHost, CellsSurviveUnloadAndReload) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  std::string log;
  const int code = RunScript(root,
                 std::string(kModuleOnFacility) +
                 "call Schemora.Dll SchemoraCurrentPage = 1\n"
                 "call Schemora.Dll SchemoraSetCellWord 0 10 20 0x10000\n"
                 "call Schemora.Dll SchemoraSetCellWord 3 10 20 0x22\n"
                 "call Schemora.Dll SchemoraSetCellWord 4 10 20 0x3231\n"
                 "call Schemora.Dll SchemoraSetCellWord 2 79 49 0x80000001\n"
                 "command 1003\n"
                 "command 31999\n"
                 "command 32106\n"
                 "call Schemora.Dll SchemoraModuleReady = 1\n"
                 "call Schemora.Dll SchemoraCellWord 0 10 20 = 0x10000\n"
                 "call Schemora.Dll SchemoraCellWord 3 10 20 = 0x22\n"
                 "call Schemora.Dll SchemoraCellWord 4 10 20 = 0x3231\n"
                 "call Schemora.Dll SchemoraCellWord 2 79 49 = 0x80000001\n"
                 "svg C:\\ZarvoWin32\\Tmp\\Sheet.svg\n"
                 "command 31999\n"
                 "expect-file C:\\ZarvoWin32\\Tmp\\Sheet.svg\n"
                 // The shut-down asks whether to keep the open project.
                 "dialog StrovanBox answer ok\n",
                 &log);
  EXPECT_EQ(code, host::kExitOk) << log;
  EXPECT_TRUE(root.Exists("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Dat"));
  // The module's start gave the new user a copy of the project settings.
  EXPECT_TRUE(root.Exists("ZarvoWin32/UserSettings/Project.Sta"));
}

// Plan marks through the real central library: marker 0 chosen in "Markered_SetBox", a rectangle
// marked on page 1 (its mark word gets bit 2, the sheet shows the fills), the page's marks deleted
// (the word is 0 again).
TEST(SchemoraInTheHost, MarkerZeroMarksAndDeletesAPage) {
  if (const char* missing = MissingDeliverable()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  std::string log;
  const int code = RunScript(root,
                             std::string(kModuleOnFacility) +
                             "dialog Markered_SetBox click 32102 click 1\n"
                             "command 31724\n"
                             "command 31725\n"
                             "click 10 10\n"
                             "click 60 40\n"
                             "escape\n"
                             "call Hubrix.Dll HubrixComputePageMarkerMask 0 = 4\n"
                             "svg C:\\ZarvoWin32\\Tmp\\Marked.svg\n"
                             "command 31734\n"
                             "call Hubrix.Dll HubrixComputePageMarkerMask 0 = 0\n"
                             "command 31999\n"
                             "dialog StrovanBox answer ok\n",
                             &log);
  EXPECT_EQ(code, host::kExitOk) << log;
  std::ifstream svg(root.Host("ZarvoWin32/Tmp/Marked.svg"));
  std::stringstream text;
  text << svg.rdbuf();
  EXPECT_NE(text.str().find("polygon"), std::string::npos) << "the mark's fills are drawn";
}

}  // namespace
