// The wire connection command in the stand-in host: on a facility whose page 1 has a terminal in
// each of two mounting places, the user starts command 13022 and clicks the two terminals; the
// page is saved, the module unloaded and loaded again, and the grid holds the wire and its one
// cable mark; the repainted sheet shows both.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Polylines(const std::string& svg) {
  std::vector<std::string> out;
  const std::regex polyline("<polyline points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

class WireCommandInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
    for (const char* file : {"Hubrix.Dll", "Schemora.Dll", "SchemoraFacility.Dll"})
      if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
    root.CopyInstallation();
    root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  }
  int Run(const std::string& script) {
    root.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    return host::RunHost(options, out, err);
  }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

TEST_F(WireCommandInTheHost, AWireBetweenTwoPlacesIsStoredWithItsCableMarkAndDrawn) {
  const int result = Run(
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
      "call SchemoraFacility.Dll SchemoraMakeWirePage = 0\n"
      "stop\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // The terminals at cells (10, 20) and (30, 20): sheet points (50, 145) and (150, 145). Each
      // point is taken by the grid input's Point item and then by the command's step: two clicks.
      "command 13022\n"
      "click 50 145\n"
      "click 50 145\n"
      "click 150 145\n"
      "click 150 145\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // The wire's direction flags, ends to ends.
      "call Schemora.Dll SchemoraCellWord 3 10 20 = 0x2\n"
      "call Schemora.Dll SchemoraCellWord 3 20 20 = 0x2\n"
      "call Schemora.Dll SchemoraCellWord 3 29 20 = 0x2\n"
      "call Schemora.Dll SchemoraCellWord 3 30 20 = 0x0\n"
      // The cable mark on the edge of place 1: element and origin on the place's cell, code 504,
      // the field of place 1 in LOG_Wire; the edge of place 2 has none.
      "call Schemora.Dll SchemoraCellWord 0 15 20 = 0x20007\n"
      "call Schemora.Dll SchemoraCellWord 1 15 20 = 0x1f8\n"
      "call Schemora.Dll SchemoraCellWord 2 15 20 = 0x2000000\n"
      "call Schemora.Dll SchemoraCellWord 1 25 20 = 0x0\n"
      "svg C:\\ZarvoWin32\\Tmp\\Wire.svg display\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Wire.svg"));
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> lines = Polylines(svg);
  auto has = [&](const char* points) {
    for (const std::string& l : lines)
      if (l == points) return true;
    return false;
  };
  EXPECT_TRUE(has("50.75,115 149.25,115")) << "one line from terminal to terminal, shortened by the terminal circles";
  // A mark without a cable shows the project's default cable text (none in a new project) and its
  // leader along the wire at cell (15, 20), in the own field's cable mark colour.
  EXPECT_TRUE(has("74,115 76,115")) << "the cable mark's leader";
  EXPECT_NE(svg.find("<polyline points=\"74,115 76,115\" fill=\"none\" stroke=\"#00a000\""), std::string::npos);
}

}  // namespace
