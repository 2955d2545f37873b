// End to end through the stand-in host: the plate cut-out view opened by the demo's test library on
// the built-in plate, the width typed, the labels and their frames on, OK; the plan of the confirmed
// plate (with the view's example cut-outs) on the sheet, written as SVG.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

size_t Matches(const std::string& text, const std::string& pattern) {
  const std::regex re(pattern);
  return static_cast<size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

TEST(PlateCutOutRun, TheConfirmedPlateIsDrawnOnTheSheet) {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "PlateCutOutDemo.Dll"})
    if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  root.WriteFile("test.script",
                 "strict on\n"
                 "start\n"
                 "dialog Lemez_KivagasTerv_Box text 32105 \"500\" check 32132 1 check 32133 1 answer ok\n"
                 "call PlateCutOutDemo.Dll PlateCutOutDemoDraw = 1\n"
                 "svg C:\\ZarvoWin32\\Tmp\\Plate.svg\n");
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  ASSERT_EQ(host::RunHost(options, out, err), host::kExitOk) << err.str() << out.str();
  const std::string svg = root.ReadFile("ZarvoWin32/Tmp/Plate.svg");
  // The plate outline: the closed rectangle from x 0 to 500 (the sheet's y runs down from its top).
  EXPECT_EQ(Matches(svg, "<polyline points=\"0,([0-9.]+) 0,([0-9.]+) 500,\\2 500,\\1 0,\\1\""), 1u);
  // 31 cut-outs, each an outer circle (grey) and its hole (green, as the label frames are).
  EXPECT_EQ(Matches(svg, "<polyline points=\"(?:[^ \"]+ ){10,}[^\"]*\" fill=\"none\" stroke=\"#808080\"/>"), 31u);
  EXPECT_GE(Matches(svg, "<polyline points=\"(?:[^ \"]+ ){10,}[^\"]*\" fill=\"none\" stroke=\"#00a000\"/>"), 31u);
  // The labels' frames: filled figures with their outlines.
  EXPECT_GE(Matches(svg, "<polygon "), 4u);
  EXPECT_GE(Matches(svg, ">1</text>"), 1u);
}

}  // namespace
