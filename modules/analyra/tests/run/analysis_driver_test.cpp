// The step driver of an analysis run: which pages each pass loads (in full or the grid alone) and
// saves for a selection of steps, a stop in the page passes and in pass 4 (whose closing block
// still runs), the step summary at the head of the report, and the line of a selected step that is
// not built yet.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <standin/call_log.h>
#include <testsupport/module_fixture.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "shell/analysis_module.h"

#include "common/report/error_report.h"
#include "host/page_host.h"
#include "records/ond.h"
#include "run/analysis_report.h"
#include "run/analysis_run.h"
#include "run/analysis_steps.h"

namespace analyra {
namespace {

std::vector<std::string>& Actions() {
  static std::vector<std::string> actions;
  return actions;
}
int& StopAt() {  // the action after which the run flag is cleared (0: never)
  static int at = 0;
  return at;
}
Ond*& TheOnd() {
  static Ond* ond = nullptr;
  return ond;
}
void Record(const std::string& action) {
  Actions().push_back(action);
  if (StopAt() && static_cast<int>(Actions().size()) == StopAt()) TheOnd()->OperationRunFlag = 0;
}
int LoadFull(int page) { return Record("F" + std::to_string(page)), 1; }
int LoadGrid(int page) { return Record("G" + std::to_string(page)), 1; }
int SaveFull(int page) { return Record("SF" + std::to_string(page)), 1; }
int SaveGrid(int page) { return Record("SG" + std::to_string(page)), 1; }
void DeviceReferenceEnd(int) { Record("end9"); }

std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += (out.empty() ? "" : " ") + s;
  return out;
}

class AnalysisDriverTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Pages() = {LoadFull, LoadGrid, SaveFull, SaveGrid};
    Actions().clear();
    StopAt() = 0;
    TheOnd() = ond;
    ond->field_store_writable = 1;
    ond->OperationRunFlag = 1;
    AnalysisRun() = AnalysisRunState();
    AnalysisRun().pageCount = 3;
    AnalysisRun().placeCount = 1;
    AnalysisSteps() = AnalysisStepTable();
  }
  void TearDown() override {
    Pages() = HostPages();
    AnalysisSteps() = AnalysisStepTable();
    ModuleFixture::TearDown();
  }
  std::string Drive(int stepCode) {
    AnalysisRun().stepCode = stepCode;
    last = RunAnalysisSteps(1);
    return Join(Actions());
  }
  int last = -1;
};

TEST_F(AnalysisDriverTest, EachSelectionLoadsAndSavesThePagesItsPassesName) {
  struct Case {
    const char* name;
    int stepCode;
    const char* actions;
  } cases[] = {
      {"every option off", -1, ""},
      {"step 3: pass 3, then backwards", 3, "G1 SG1 G2 SG2 G3 SG3 G3 SG3 G2 SG2 G1 SG1"},
      {"step 8: pass 3 with drawings, pass 4 saves", 8, "F1 F2 F3 G1 SG1 G2 SG2 G3 SG3"},
      {"step 5: pass 1 alone", 5, "G1 G2 G3"},
      {"step 2: pass 1 in full, pass 2 saves", 2, "F1 F2 F3 G1 SG1 G2 SG2 G3 SG3"},
      {"step 9: pass 4 in full", 9, "F1 F2 F3"},
      {"step 7: pass 2 in full, pass 3 saves", 7, "F1 F2 F3 G1 SG1 G2 SG2 G3 SG3"},
      {"step 12: no page pass", 12, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions().clear();
    EXPECT_EQ(Drive(c.stepCode), c.actions);
    EXPECT_EQ(last, 0);
  }
}

TEST_F(AnalysisDriverTest, StepElevenNeedsAWriteModeAndSavesEachPageInFull) {
  settings.cable_sign_mode = 0;
  EXPECT_EQ(Drive(11), "");
  Actions().clear();
  settings.cable_sign_mode = 0x10;
  EXPECT_EQ(Drive(11), "F1 SF1 F2 SF2 F3 SF3");
}

TEST_F(AnalysisDriverTest, AReadOnlyFieldRunsNoStepTwentyTwo) {
  EXPECT_TRUE(StepSelected(settings, 22, 22));
  ond->field_store_writable = 0;
  EXPECT_FALSE(StepSelected(settings, 22, 22));
  settings.full_run_glands = 1;
  EXPECT_FALSE(StepSelected(settings, -1, 22));
}

TEST_F(AnalysisDriverTest, AStopInPassTwoEndsTheRunThere) {
  StopAt() = 5;  // step 2: pass 1 loads F1 F2 F3, pass 2 loads G1 and saves it
  EXPECT_EQ(Drive(2), "F1 F2 F3 G1 SG1");
  EXPECT_EQ(last, 1);
}

TEST_F(AnalysisDriverTest, AStopInPassFourStillRunsTheClosingBlock) {
  AnalysisSteps().steps[9].end = DeviceReferenceEnd;
  StopAt() = 2;
  EXPECT_EQ(Drive(9), "F1 F2 end9");
  EXPECT_EQ(last, 1);
}

TEST_F(AnalysisDriverTest, TheProgressTotalCountsThePassesOfTheSelection) {
  // Step 3 alone, P pages: its own 2P, pass 3 P, "S7 or S3" P and the backward pass 2P.
  EXPECT_EQ(AnalysisProgressTotal(settings, 3, 10, 4), 60);
  // Step 22 alone: N.
  EXPECT_EQ(AnalysisProgressTotal(settings, 22, 10, 4), 4);
  EXPECT_EQ(AnalysisProgressTotal(settings, -1, 10, 4), 0);
}

class AnalysisReportTest : public AnalysisDriverTest {
 protected:
  void SetUp() override {
    AnalysisDriverTest::SetUp();
    root->CopyInstallation();
    library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(library, nullptr);
    common::Module().resources = library;
    hubrix_double::SetSharedString(112, "Lapok:");
    hubrix_double::SetSharedString(114, "Elemzes:");
    hubrix_double::SetSharedString(207, "Kabelek.");
    hubrix_double::SetSharedString(224, "Ellenorzes.");
  }
  void TearDown() override {
    common::Module().resources = nullptr;
    if (library) FreeLibrary(library);
    AnalysisDriverTest::TearDown();
  }
  HMODULE library = nullptr;
};

TEST_F(AnalysisReportTest, TheSummaryListsTheSelectedStepsInItsOrder) {
  settings.full_run_cables = settings.full_run_screw_points = settings.full_run_glands = 1;
  const std::string blanks(24, ' ');
  const std::vector<std::string> lines = AnalysisSummaryLines(settings, -1, 12);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "       Lapok:      12.");
  EXPECT_EQ(lines[1], "    Elemzes: ");
  EXPECT_EQ(lines[2], blanks + "Kabelek.");
  EXPECT_EQ(lines[3], blanks + "Csavaros bek\xf6t\xe9si pontok elemz\xe9se.");
  EXPECT_EQ(lines[4], blanks + "T\xf6mszelence \xe9s szekr\xe9ny kigy\xfbjt\xe9s.");

  const std::vector<std::string> check = AnalysisSummaryLines(settings, kCheckRun, 12);
  ASSERT_EQ(check.size(), 3u);
  EXPECT_EQ(check[2], blanks + "Ellenorzes.");
}

// A selected step with nothing to do in the table still has its passes run as the selection
// names them (the grids of pass 2 are saved as loaded), and the report counts nothing.
TEST_F(AnalysisReportTest, ASelectedStepWithoutWorkStillHasItsPassesRun) {
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  settings.full_run_cables = settings.full_run_mounting_places = 1;
  const std::string path = "C:\\Report.txt";
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, path.c_str(), "Title"), 0);
  EXPECT_EQ(Drive(-1), "G1 G2 G3 G1 SG1 G2 SG2 G3 SG3");
  EXPECT_EQ(CloseErrorReport(), 0) << "nothing counted";
}

// The worker run on the test's thread, its progress window the fixture's main window.
class AnalysisWorkerTest : public AnalysisDriverTest {
 protected:
  void SetUp() override {
    AnalysisDriverTest::SetUp();
    common::PageRun().progress = mainWindow;
    common::Pages().pageCount = 3;
    common::PlanData().placeCount = 1;
    settings.reserved_3834 = 5;
    settings.reserved_3838 = 6;
    settings.gost_mode = 7;
    Module() = AnalysisModule();
    // The installation's end sounds.
    root->WriteFile("ZarvoWin32/Strovan/ElemzesKesz.Wav", "RIFF");
    root->WriteFile("ZarvoWin32/Strovan/ElemzesHiba.Wav", "RIFF");
    standin::ClearCallLog();
  }
  void TearDown() override {
    common::PageRun().progress = nullptr;
    common::Pages().pageCount = 0;
    common::PlanData().placeCount = 0;
    AnalysisDriverTest::TearDown();
  }
  void Work(int stepCode) {
    AnalysisRun().stepCode = stepCode;
    common::SetPageRunBusy(true);
    AnalysisWorkerThread(nullptr);
  }
  std::vector<WPARAM> Posted() {
    std::vector<WPARAM> out;
    MSG msg;
    while (PeekMessageA(&msg, mainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE)) out.push_back(msg.wParam);
    return out;
  }
  bool Logged(const std::string& entry) {
    for (const std::string& e : standin::CallLog())
      if (e == entry) return true;
    return false;
  }
};

TEST_F(AnalysisWorkerTest, AStopClosesTheProgressWindowAndPutsTheOptionsBack) {
  settings.full_run_connections = 1;
  StopAt() = 5;
  Work(-1);
  EXPECT_EQ(Join(Actions()), "F1 F2 F3 G1 SG1");
  EXPECT_EQ(Posted(), std::vector<WPARAM>{21002});
  EXPECT_FALSE(common::PageRunBusy());
  EXPECT_EQ(settings.reserved_3834, 5);
  EXPECT_EQ(settings.reserved_3838, 6);
  EXPECT_EQ(settings.gost_mode, 7);
}

TEST_F(AnalysisWorkerTest, AFieldWithoutMountingPlacesRunsNothingAndEndsNormally) {
  common::PlanData().placeCount = 0;
  settings.full_run_cables = 1;
  Work(-1);
  EXPECT_EQ(Join(Actions()), "") << "no page loaded";
  EXPECT_EQ(Posted(), std::vector<WPARAM>{}) << "the window stays open with the end";
  EXPECT_FALSE(common::PageRunBusy());
  // Line 601 is counted: the run ends with the sound of errors.
  EXPECT_TRUE(Logged("PlaySound C:\\ZarvoWin32\\Strovan\\ElemzesHiba.Wav"));
}

TEST_F(AnalysisWorkerTest, TheRunClearsTheCheckRunsCopyOfTheSelectionAndNotTheSelection) {
  common::PlanData().placeCount = 0;
  settings.check_mask = 0x3C1;
  AnalysisRun().checkMask = 0x3C1;
  Work(-1);
  EXPECT_EQ(AnalysisRun().checkMask, 0);
  EXPECT_EQ(settings.check_mask, 0x3C1);
}

TEST_F(AnalysisWorkerTest, TheSoundSwitchOffPlaysNothing) {
  Module().sound = 0;
  Work(-1);
  for (const std::string& e : standin::CallLog()) EXPECT_EQ(e.rfind("PlaySound", 0), std::string::npos) << e;
  EXPECT_FALSE(common::PageRunBusy());
}

TEST_F(AnalysisWorkerTest, ASecondStartWhileARunIsBusyBeepsAndStartsNothing) {
  settings.full_run_cables = 1;
  common::SetPageRunBusy(true);
  common::PageRun().worker = nullptr;
  const common::AnalysisStateBlock before = Module().stateBlock;
  RunAnalysisStep(0);
  int beeps = 0;
  for (const std::string& e : standin::CallLog()) beeps += e.rfind("MessageBeep", 0) == 0;
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(common::PageRun().worker, nullptr) << "no run prepared";
  EXPECT_EQ(Join(Actions()), "") << "no page loaded";
  EXPECT_EQ(Posted(), std::vector<WPARAM>{});
  EXPECT_EQ(Module().stateBlock.change_marker, before.change_marker);
  EXPECT_TRUE(common::PageRunBusy()) << "the running one goes on";
  common::SetPageRunBusy(false);
}

}  // namespace
}  // namespace analyra
