// The plan analysis module in the stand-in host with the real central library: command 32103 loads
// "Analyra.Dll", which opens the project and field and its main dialog "ApplDialogBox" (the strict
// script fails when it does not come), whose OK closes the module again; the testing call then runs
// the potential analysis over the facility builder's analysis pages and writes its lists, which must
// be the points, connections, nets and signs the builder's header names, in list order, and its
// report holds each fault with its lines.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <testsupport/analysis_pages.h>

#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {


std::vector<std::string> ReadLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The report's lines cut at their hidden locators, trailing blanks taken away.
std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines = ReadLines(text);
  for (std::string& line : lines) {
    const size_t hidden = line.find(" \x10");
    if (hidden != std::string::npos) line.erase(hidden);
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  return lines;
}

// The line after the first one holding the text, and the one after that.
std::pair<std::string, std::string> Following(const std::vector<std::string>& lines, const std::string& code) {
  for (size_t i = 0; i + 2 < lines.size(); ++i)
    if (lines[i].find(":" + code + ": ") != std::string::npos) return {lines[i + 1], lines[i + 2]};
  return {"<none>", "<none>"};
}

TEST(AnalyraInTheHost, TheLauncherLoadsTheModuleAndTheRunFindsTheNetsNumbersAndNamesOfThePages) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  std::filesystem::create_directories(root.Host("ZarvoWin32/Tmp"));
  // The second run reads the pages as the first stored them.
  root.WriteFile("test.script",
                 analyratest::FacilityRunStart("SchemoraMakeAnalysisPages") +
                 "dialog ApplDialogBox answer ok\n"
                 "command 32103\n"
                 "call Analyra.Dll AnalyraPotentialRun 1 3 C:\\ZarvoWin32\\Tmp\\PotentialNets.txt = 0\n"
                 "expect-file C:\\ZarvoWin32\\Tmp\\PotentialNets.txt\n"
                 "call Analyra.Dll AnalyraPotentialRun 1 3 C:\\ZarvoWin32\\Tmp\\PotentialNetsAgain.txt = 0\n"
                 "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Hiba.txt\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));
  const std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
  EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const drawcore::MessageLineEntry& e) {
    return e.text.find("32103") != std::string::npos;
  }));

  std::vector<std::string> expected;
  for (const char* const* l = testsupport::AnalysisPageDump(); *l; ++l) expected.push_back(*l);
  for (const char* const* l = testsupport::AnalysisNetDump(); *l; ++l) expected.push_back(*l);
  EXPECT_EQ(ReadLines(root.ReadFile("ZarvoWin32/Tmp/PotentialNets.txt")), expected);

  // The sign whose potential was missing lost its id on the stored page 3: the second run finds a
  // sign without id there.
  const std::vector<std::string> again = ReadLines(root.ReadFile("ZarvoWin32/Tmp/PotentialNetsAgain.txt"));
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again.back(), "7 0 8 ??? 8");

  // The report of the second run: every fault with its lines.
  const std::vector<std::string> report = ReportLines(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Hiba.txt"));
  // A message line: the line prefix, ":[code]: " and the text (the summary lines start with the code).
  auto count = [&](const char* code) {
    return std::count_if(report.begin(), report.end(),
                         [&](const std::string& l) { return l.find(std::string(":") + code + ": ") != std::string::npos; });
  };
  EXPECT_EQ(count("[2051]"), 0) << "the id is gone";
  EXPECT_EQ(count("[2052]"), 2);
  EXPECT_EQ(count("[2053]"), 1);
  EXPECT_EQ(count("[ 672]"), 1);
  EXPECT_EQ(count("[2055]"), 1);
  EXPECT_EQ(count("[2057]"), 3);
  const auto duplicate = Following(report, "[2053]");
  EXPECT_NE(duplicate.second.find("/ Control / K / K :"), std::string::npos) << duplicate.second;
  const auto meeting = Following(report, "[ 672]");
  EXPECT_NE(meeting.first.find("L1 - N"), std::string::npos) << meeting.first;
  EXPECT_NE(meeting.second.find("=ME001 [1.]   3/"), std::string::npos) << meeting.second;
  const auto exhausted = Following(report, "[2055]");
  EXPECT_NE(exhausted.first.find("/ Control / K / K : K102"), std::string::npos) << exhausted.first;
  EXPECT_NE(exhausted.second.find("=ME001 [1.]   3/"), std::string::npos) << exhausted.second;
  const auto differs = Following(report, "[2057]");
  EXPECT_NE(differs.first.find(" : X9"), std::string::npos) << differs.first;
  EXPECT_NE(differs.second.find("=ME001 [1.]   2/"), std::string::npos) << differs.second;
}

}  // namespace

namespace {

// A full run from the main dialog on the facility's field: the report switched on with a new file
// per run under the name "Demo", the sound off; the progress window shows the end and is closed,
// OK closes the module. The report lies in the field's folder, the moved progress window's place
// in the state file, and the host has its window procedure back.
TEST(AnalyraInTheHost, AFullRunWritesItsReportIntoTheFieldFolder) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script",
                 analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
                 "dialog ApplDialogBox check 1705 1 check 1706 1 text 1707 Demo check 32120 0 click 1818 answer ok\n"
                 "dialog Elemzes place 300 200 settle click 2\n"
                 "command 32103\n"
                 // After 21004 the host has its procedure back: help goes to the host's help, not
                 // the module's.
                 "command 103\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));
  std::vector<std::string> help;
  for (const std::string& e : standin::CallLog())
    if (e.rfind("HtmlHelp ", 0) == 0) help.push_back(e);
  ASSERT_FALSE(help.empty()) << "103 reached no help";
  EXPECT_EQ(help.back().find("Analyze"), std::string::npos) << help.back();
  std::string report;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Host("ZarvoWin32/Projects")))
    if (entry.path().filename() == "Demo.txt") report = entry.path().string();
  ASSERT_FALSE(report.empty()) << "no Demo.txt under the projects folder";
  std::ifstream in(report, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> lines;
  for (size_t at = 0; at <= text.size();) {
    const size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  ASSERT_GE(lines.size(), 3u) << text;
  EXPECT_EQ(lines[0], "Brinvexo STROVAN 'Windows10 V10.1");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Tervelemz\xe9s jelent\xe9se");
  auto has = [&](const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Lapok sz\xe1ma:")) << text;
  EXPECT_TRUE(has("Elemz\xe9si l\xe9p\xe9sek:")) << text;
  EXPECT_TRUE(has("2024.02.12.")) << "the start and end lines\n" << text;
  // The analysis facility's field has its mounting place: the run goes through its passes, each
  // selected step not built yet says so uncounted, and the counted errors ("[code]: ") are the
  // page connection's of page 1, which points at a cell of page 2 where no element stands (710),
  // and those the junction points behind the page connections give: the one wired to the field link
  // (614) and the one of page 2's element without partner, resolved again by the junction points
  // and the cable references (615).
  EXPECT_FALSE(has("Step 5 (mounting places): not built yet")) << "the mounting places list is built\n" << text;
  for (const std::string& l : lines)
    if (std::regex_search(l, std::regex("\\[ *[0-9]+\\]: "))) {
      EXPECT_TRUE(l.find("[ 710]") != std::string::npos || l.find("[ 614]") != std::string::npos ||
                  l.find("[ 615]") != std::string::npos)
          << l;
    }
  EXPECT_TRUE(has("[ 710]")) << text;
  EXPECT_FALSE(std::filesystem::exists(report + ".~tmp"));

  // The moved progress window is in the state file: the marker, its corner in the host window's
  // client area (the screen point 300, 200 lies 4 and 42 pixels into the stand-in host's frame),
  // the chart module's defaults.
  const std::string state = root.ReadFile("ZarvoWin32/Strovan/ElemzesSys.Sta");
  ASSERT_EQ(state.size(), 17u);
  EXPECT_EQ(static_cast<unsigned char>(state[0]), 0xFF);
  int32_t values[4] = {};
  memcpy(values, state.data() + 1, sizeof values);
  EXPECT_EQ(std::vector<int32_t>(values, values + 4), (std::vector<int32_t>{296, 158, 100, 50}));
}

}  // namespace
