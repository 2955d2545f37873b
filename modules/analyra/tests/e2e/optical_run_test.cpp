// The optical step in the stand-in host with the real central library: command 32103 loads the
// module, and the testing call runs step 13 with the trace switch over pages 1 to 3 of field 1;
// the report is read back line by line. On the analysis pages, page 3 holds device 9 with an
// optical jack part without fibre and one whose two ports carry a fibre code. The optical pages
// (testsupport/facility/optical_pages.cpp) hold one chain without fault across a page link, one
// whose ends both transmit, one whose cable end has another jack, and on page 3 the faults of the
// page pass; their variant lacks the certified optical database.
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

struct OpticalReportLine {
  std::string text;     // without the locator and trailing blanks
  std::string locator;  // what follows the locator mark, empty for a plain line
};

std::vector<OpticalReportLine> OpticalReport(const std::string& text) {
  std::vector<OpticalReportLine> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    OpticalReportLine l;
    while (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t hidden = line.find(" \x10");
    if (hidden != std::string::npos) {
      l.locator = line.substr(hidden + 2);
      line.erase(hidden);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    l.text = line;
    lines.push_back(l);
  }
  return lines;
}

std::vector<std::string> OpticalReportLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const OpticalReportLine& l : OpticalReport(text)) lines.push_back(l.text);
  return lines;
}

// The step run over pages 1 to 3 of the facility's field 1 made by `maker`; the report's text.
std::string RunOpticalStep(testsupport::ScratchRoot& root, const char* maker) {
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script", analyratest::FacilityRunStart(maker) +
                                    "dialog ApplDialogBox answer ok\n"
                                    "command 32103\n"
                                    "call Analyra.Dll AnalyraOpticalRun 1 3 trace = 0\n"
                                    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\OpticalAnalysis.txt\n"
                                    "dialog StrovanBox answer ok\n");
  EXPECT_TRUE(testsupport::RunHostScript(root));
  return root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/OpticalAnalysis.txt");
}

int CountOpticalLines(const std::vector<OpticalReportLine>& report, const std::string& text) {
  return static_cast<int>(std::count_if(report.begin(), report.end(), [&](const OpticalReportLine& l) {
    return l.text.find(text) != std::string::npos;
  }));
}

std::string OpticalMessageHead(int id) {
  char head[16];
  snprintf(head, sizeof head, ":[%4i]:", id);
  return head;
}

// The index of the first line holding the text, or -1.
int FindOpticalLine(const std::vector<OpticalReportLine>& report, const std::string& text, size_t from = 0) {
  for (size_t i = from; i < report.size(); ++i)
    if (report[i].text.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// A continuation line without the report's 15 leading blanks.
std::string OpticalContinuation(const std::string& text) {
  return text.compare(0, 15, std::string(15, ' ')) == 0 ? text.substr(15) : text;
}


TEST(OpticalRunInTheHost, TheStepRunsOverTheFieldsPagesIntoTheReport) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  const std::vector<std::string> report = OpticalReportLines(RunOpticalStep(root, "SchemoraMakeAnalysisPages"));
  auto count = [&](const std::string& text) {
    return std::count_if(report.begin(), report.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  // The linking's title, then the two fibre ports of the second part logged as chain starts
  // (no core leaves them), each with its fibre, jack and position lines; the passive part's ports
  // start no chain, and nothing is wrong on the pages.
  EXPECT_EQ(count("Optikai kapcsolatok \xf6sszek\xf6t\xe9se \xe9s k\xf6vet\xe9se"), 1);
  EXPECT_EQ(count("--------------------->"), 2);
  EXPECT_EQ(count("<---------------------"), 0);
  EXPECT_EQ(count("-K\xe9sz\xfcl\xe9k......: -OP1:"), 2);
  EXPECT_EQ(count("   -Sz\xe1l:"), 2);
  EXPECT_EQ(count("   -Csatlakoz\xf3:"), 2);
  EXPECT_EQ(count("=ME001 [1.]   3/-- 9  /  E+"), 1);
  EXPECT_EQ(count("=ME001 [1.]   3/-- 9  /  F"), 1);
  EXPECT_EQ(count(":["), 0) << "no message";
}

TEST(OpticalPagesRunInTheHost, FaultsOfThePagesAndTheChainsAreReported) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  const std::vector<OpticalReportLine> report = OpticalReport(RunOpticalStep(root, "SchemoraMakeOpticalPages"));

  // One of each fault the pages hold, and none they do not.
  const struct {
    int id, count;
    const char* where;
  } messages[] = {
      {650, 1, "U5's port on no connection point"},
      {794, 1, "the first cell of X1:2 with two wires to cable marks"},
      {795, 0, "the optical name lists are there"},
      {796, 1, "the mark of W3 at FTx"},
      {797, 1, "X1:3 wired to a junction"},
      {798, 1, "X1:4 wired to the mark of cable 9"},
      {799, 1, "X1:5 on a bus wire"},
      {800, 1, "the far end of LWL2 (SC) at CTx (ST)"},
      {801, 1, "the chain from FTx takes the core of W3"},
      {802, 1, "BTx to DTx"},
      {803, 0, "every chain end has a class"},
  };
  for (const auto& m : messages) EXPECT_EQ(CountOpticalLines(report, OpticalMessageHead(m.id)), m.count) << m.id << ": " << m.where;

  // The page pass's messages name their cell on page 3 in their position line's locator.
  const struct {
    int id;
    const char* cell;  // page; x; y of the cell in sheet millimetres
  } positions[] = {{650, ";3;55.00;35.00"},
                   {794, ";3;200.00;95.00"},
                   {797, ";3;300.00;95.00"},
                   {798, ";3;300.00;65.00"},
                   {799, ";3;200.00;35.00"}};
  for (const auto& p : positions) {
    const int at = FindOpticalLine(report, OpticalMessageHead(p.id));
    ASSERT_GE(at, 0) << p.id;
    ASSERT_LT(static_cast<size_t>(at + 1), report.size());
    EXPECT_NE(report[at + 1].locator.find(p.cell), std::string::npos) << p.id << ": " << report[at + 1].locator;
  }

  // 650 names the device behind module text 157.
  const int offPoint = FindOpticalLine(report, OpticalMessageHead(650));
  ASSERT_GE(offPoint, 0);
  EXPECT_EQ(OpticalContinuation(report[offPoint + 2].text), "K\xe9sz\xfcl\xe9k: U5");

  // 800: the port and the core end with their jack lines.
  const int jack = FindOpticalLine(report, OpticalMessageHead(800));
  ASSERT_GE(jack, 0);
  const std::vector<std::string> jackLines = {
      "-K\xe9sz\xfcl\xe9k......: =ME001+P1-U1:CTx",
      "   -Csatlakoz\xf3:ST, Simplex",
      "   -Poz\xed" "ci\xf3: =ME001 [1.]   1/ - 3  /  C",
      "-K\xe1" "bel......: [=ME001] ME001, 2: LWL2, \xc9r.......: 1",
      "   -Honnan.....: +P1",
      "   -Hov\xe1......:   +P1",
      "   -Csatlakoz\xf3:SC, Simplex",
  };
  for (size_t i = 0; i < jackLines.size(); ++i)
    EXPECT_EQ(OpticalContinuation(report[jack + 1 + i].text), jackLines[i]) << i;

  // 802: both transmitting ends of the chain from BTx.
  const int transmit = FindOpticalLine(report, OpticalMessageHead(802));
  ASSERT_GE(transmit, 0);
  EXPECT_EQ(OpticalContinuation(report[transmit + 1].text), "-K\xe9sz\xfcl\xe9k......: =ME001+P1-U1:BTx");
  EXPECT_EQ(OpticalContinuation(report[transmit + 5].text), "-K\xe9sz\xfcl\xe9k......: =ME001+P1-U3:DTx");

  // The first chain, ATx over the page link to ARx, line for line, its elements numbered from
  // 16000 for the log viewer.
  const int start = FindOpticalLine(report, "--------------------->");
  ASSERT_GE(start, 0);
  const struct {
    const char* text;
    const char* code;  // the locator's message number, null for a plain line
  } chain[] = {
      {"--------------------->", nullptr},
      {"-K\xe9sz\xfcl\xe9k......: =ME001+P1-U1:ATx", "16000"},
      {"   -Sz\xe1l:Multimode, 50/125[\xb5m], 850[nm]", "16000"},
      {"   -Csatlakoz\xf3:ST, Simplex", "16000"},
      {"   -Poz\xed" "ci\xf3: =ME001 [1.]   1/ - 3  /  B+", "16000"},
      {"-K\xe1" "bel......: [=ME001] ME001, 1: LWL1, \xc9r.......: 1", "16001"},
      {"   -Honnan.....: +P1", "16001"},
      {"   -Hov\xe1......:   +P1", "16001"},
      {"   -Sz\xe1l:Multimode, 50/125[\xb5m], 850[nm]", "16001"},
      {"   -Poz\xed" "ci\xf3: =ME001 [1.]   1/-- 6  /  B+", "16001"},
      {"-K\xe9sz\xfcl\xe9k......: =ME001+P1-U2:ARx", "16002"},
      {"   -Sz\xe1l:Multimode, 50/125[\xb5m], 850[nm]", "16002"},
      {"   -Csatlakoz\xf3:ST, Simplex", "16002"},
      {"   -Poz\xed" "ci\xf3: =ME001 [1.]   2/  12++/--E", "16002"},
      {"<---------------------", nullptr},
      {"", nullptr},
  };
  ASSERT_LE(start + std::size(chain), report.size());
  for (size_t i = 0; i < std::size(chain); ++i) {
    const OpticalReportLine& l = report[start + i];
    EXPECT_EQ(OpticalContinuation(l.text), chain[i].text) << i;
    if (chain[i].code) {
      EXPECT_NE(l.locator.find(std::string(";-;") + chain[i].code), std::string::npos) << i << ": " << l.locator;
    } else {
      EXPECT_EQ(l.locator, "") << i;
    }
  }
  // Four chains: ATx, BTx, CTx (through the patch X5) and FTx; three close at a fibre port.
  EXPECT_EQ(CountOpticalLines(report, "--------------------->"), 4);
  EXPECT_EQ(CountOpticalLines(report, "<---------------------"), 3);
  EXPECT_EQ(CountOpticalLines(report, "-K\xe9sz\xfcl\xe9k......: =ME001+P1-X5:"), 2);
}

TEST(OpticalPagesRunInTheHost, WithoutTheOpticalDatabaseNothingIsLinked) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  const std::vector<OpticalReportLine> report =
      OpticalReport(RunOpticalStep(root, "SchemoraMakeOpticalPagesWithoutLists"));
  // The page pass still reports what it finds; the linking stops at 795.
  for (int id : {650, 794, 795, 797, 798, 799}) EXPECT_EQ(CountOpticalLines(report, OpticalMessageHead(id)), 1) << id;
  for (int id : {796, 800, 801, 802}) EXPECT_EQ(CountOpticalLines(report, OpticalMessageHead(id)), 0) << id;
  EXPECT_EQ(CountOpticalLines(report, "--------------------->"), 0);
}

}  // namespace
