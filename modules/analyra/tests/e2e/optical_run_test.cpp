// The optical step in the stand-in host with the real central library: command 32103 loads the
// module, and the testing call runs step 13 with the trace switch over the analysis pages, whose
// page 3 holds device 9 with an optical jack part without fibre and one whose two ports carry a
// fibre code; the report is read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

std::vector<std::string> OpticalReportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const size_t hidden = line.find(" \x10");
    if (hidden != std::string::npos) line.erase(hidden);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(OpticalRunInTheHost, TheStepRunsOverTheFieldsPagesIntoTheReport) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("test.script", analyratest::FacilityRunStart("SchemoraMakeAnalysisPages") +
                                    "dialog ApplDialogBox answer ok\n"
                                    "command 32103\n"
                                    "call Analyra.Dll AnalyraOpticalRun 1 3 trace = 0\n"
                                    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\OpticalAnalysis.txt\n"
                                    "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root));
  const std::vector<std::string> report =
      OpticalReportLines(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/OpticalAnalysis.txt"));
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

}  // namespace
