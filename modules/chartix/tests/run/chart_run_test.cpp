// The generation run: the report's head, the passes a mode runs, the end sound by the error count
// and the sound switch, the warning beep for a missing sound file, the stop path with message 801
// and the progress window closed through 21002, a second start while a run is active, the progress
// window's place kept in the state block, and a run without a report.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <standin/threads.h>
#include <standin/ui_script.h>

#include "chart_fixture.h"
#include "common/base/whole_file.h"
#include "common/entry/analysis_state_block.h"
#include "common/pages/page_runs.h"
#include "records/ond.h"
#include "run/chart_dialog.h"

namespace chartixtest {
namespace {

class ChartRunTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    WriteField(testsupport::ChartFacilityDevices(0, 1));
    EnterForCommands();
    // The project's settings as the module start loaded them, with a report named "Tables".
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    snprintf(settings.device_report_name, sizeof settings.device_report_name, "Tables");
    settings.chart_build_device_tables = settings.chart_build_cable_tables = 1;
    settings.run_message_line_echo = 0;
    ond->OperationRunFlag = 1;
    common::PageRun().progress = mainWindow;
    chartix::ChartSoundSwitch() = 1;
  }
  void TearDown() override {
    common::PageRun().progress = nullptr;
    ChartFixture::TearDown();
  }
  void RunWorker(int mode) {
    chartix::ChartRun().mode = mode;
    ChartRunWorker(nullptr);
  }
  void MakeSound(const char* wave) {
    ASSERT_TRUE(common::WriteFileWhole((std::string("C:\\ZarvoWin32\\Strovan\\") + wave).c_str(), "RIFF", 4));
  }
  bool Played(const char* wave) { return Logged(std::string("PlaySound C:\\ZarvoWin32\\Strovan\\") + wave); }
};

TEST_F(ChartRunTest, AFullRunOfNoTablesWritesOnlyTheHeadAndTheTotals) {
  settings.chart_build_device_tables = 0;
  settings.chart_build_cable_tables = 0;
  hubrix_double::SetSharedString(115, "Chart run");
  RunWorker(chartix::kFullRun);
  const std::string report = Report();
  const size_t head = report.find("\r\n  Chart run \r\n");
  ASSERT_NE(head, std::string::npos) << "CRLF, two blanks, text 115 and a blank: " << report;
  // No pass line between the head and the start line (four blanks, text 116 and the time).
  const std::string expected = "\r\n  Chart run \r\n\r\n    ";
  EXPECT_EQ(report.compare(head, expected.size(), expected), 0) << report;
  EXPECT_EQ(ReportCount(report, 802), 0) << "no rows collected";
  EXPECT_TRUE(chartix::ChartRun().rows.empty());
  EXPECT_EQ(chartix::ChartRun().errors, 0);
  EXPECT_FALSE(chartix::ChartRun().stopped);
  EXPECT_EQ(chartix::ChartRun().active, 0);
  EXPECT_TRUE(PostedCommands().empty()) << "the window stays open until the user closes it";
  EXPECT_EQ(plan.plan_kind, 3) << "the series shown again";
}

TEST_F(ChartRunTest, TheDeviceRunNamesItsPassAndCollectsTheRows) {
  hubrix_double::SetSharedString(221, "Device tables");
  RunWorker(chartix::kDeviceRun);
  const std::string report = Report();
  EXPECT_NE(report.find("\r\n" + std::string(24, ' ') + "Device tables"), std::string::npos) << report;
  EXPECT_EQ(ReportCount(report, 802), 1);
  EXPECT_EQ(chartix::ChartRun().rows.size(), 4u);
  EXPECT_EQ(chartix::ChartRun().errors, 1);
  EXPECT_EQ(report.find("not built yet"), std::string::npos) << "the device sheets are written";
}

// Only a run that built both kinds goes back to the series it started on.
TEST_F(ChartRunTest, ADeviceRunStartedOnACableSheetEndsOnTheDeviceSeries) {
  chartix::SelectChartTableKind(chartix::kCableTables);
  plan.page_of_kind_3 = 5;
  RunWorker(chartix::kDeviceRun);
  EXPECT_EQ(plan.plan_kind, 3);
  EXPECT_EQ(plan.current_page, 1) << "the remembered page limited to the one sheet the run left";
  chartix::SelectChartTableKind(chartix::kCableTables);
  RunWorker(chartix::kFullRun);
  EXPECT_EQ(plan.plan_kind, 4) << "both kinds built: back on the cable series";
}

TEST_F(ChartRunTest, TheEndSoundFollowsTheErrorCountAndTheSwitch) {
  MakeSound("ElemzesHiba.Wav");
  MakeSound("ElemzesKesz.Wav");
  struct Case {
    int mode;
    int sound;
    const char* played;
  };
  for (const Case& c : {Case{chartix::kDeviceRun, 1, "ElemzesHiba.Wav"}, Case{chartix::kCableRun, 1, "ElemzesKesz.Wav"},
                        Case{chartix::kDeviceRun, 0, nullptr}}) {
    SCOPED_TRACE(c.mode);
    standin::ClearCallLog();
    chartix::ChartSoundSwitch() = c.sound;
    RunWorker(c.mode);
    if (c.played)
      EXPECT_TRUE(Played(c.played));
    else
      EXPECT_FALSE(Logged("PlaySound"));
    for (const std::string& e : standin::CallLog()) EXPECT_NE(e.rfind("MessageBeep", 0), 0u) << e;
  }
}

TEST_F(ChartRunTest, AMissingSoundFileBeepsAWarning) {
  RunWorker(chartix::kCableRun);
  EXPECT_FALSE(Logged("PlaySound"));
  EXPECT_TRUE(Logged("MessageBeep MB_ICONEXCLAMATION"));
}

TEST_F(ChartRunTest, AClearedRunFlagTakesTheStopPath) {
  ond->OperationRunFlag = 0;
  RunWorker(chartix::kDeviceRun);
  EXPECT_EQ(ReportCount(Report(), 801), 1) << Report();
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002}) << "the progress window closes";
  EXPECT_TRUE(chartix::ChartRun().stopped);
  EXPECT_EQ(chartix::ChartRun().active, 0);
  EXPECT_FALSE(Logged("PlaySound"));
}

TEST_F(ChartRunTest, WithoutReportsNoFileIsWrittenAndTheRunStillWorks) {
  settings.run_write_report = 0;
  RunWorker(chartix::kDeviceRun);
  EXPECT_TRUE(Report().empty());
  EXPECT_EQ(chartix::ChartRun().rows.size(), 4u);
  EXPECT_EQ(chartix::ChartRun().errors, 1) << "the errors are counted all the same";
}

TEST_F(ChartRunTest, AStoredReportNameStaysInTheFieldsFolder) {
  snprintf(settings.device_report_name, sizeof settings.device_report_name, "..\\x");
  RunWorker(chartix::kCableRun);
  EXPECT_FALSE(FileText("C:\\Projects\\Proj.All\\MEZO_1\\x.txt").empty());
  EXPECT_TRUE(FileText("C:\\Projects\\Proj.All\\x.txt").empty());
}

TEST_F(ChartRunTest, ASecondStartWhileARunIsActiveOnlyBeeps) {
  chartix::ChartRun().active = 1;
  chartix::StartChartRun(chartix::kFullRun);
  EXPECT_TRUE(Logged("MessageBeep MB_OK"));
  EXPECT_TRUE(standin::ui::Events().empty()) << "no progress window";
  chartix::ChartRun().active = 0;
}

// Cancel before the worker has run: the worker, released, finds the run flag cleared, writes 801
// and closes the window through 21002; the window moved meanwhile is remembered in the state block.
TEST_F(ChartRunTest, CancelStopsTheRunAndTheMovedWindowIsRemembered) {
  common::PageRun().progress = nullptr;
  std::unique_ptr<standin::ThreadStartHold> hold = std::make_unique<standin::ThreadStartHold>();
  standin::ui::AnswerNextDialog(
      "TervGeneralas", 0,
      {standin::ui::RunCode([](HWND dialog) { SetWindowPos(dialog, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }),
       standin::ui::ClickOn(IDCANCEL), standin::ui::RunCode([&hold](HWND) { hold->Release(); })});
  chartix::StartChartRun(chartix::kDeviceRun);
  EXPECT_EQ(ReportCount(Report(), 801), 1) << Report();
  EXPECT_TRUE(chartix::ChartRun().stopped);
  EXPECT_EQ(chartix::ChartRun().active, 0);
  EXPECT_EQ(chartix::State().stateBlock.change_marker, common::kStateBlockChanged);
  EXPECT_EQ(chartix::State().stateBlock.chart_x, common::PageRun().position.x);
  EXPECT_EQ(chartix::State().stateBlock.progress_x, 100) << "the analysis's bytes untouched";
}

}  // namespace
}  // namespace chartixtest
