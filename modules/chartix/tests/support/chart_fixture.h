// The setting of the chart module's tests: the module framework's fixture (scratch root with a
// copy of the installation, host record, application record, main window with a menu bar, the
// central library as its recording double) plus project "Proj" with field 1, its field store, the
// installation's circuit symbol store and the project's device master. The module is entered as
// the central library enters it (OndApplMain) and driven through the procedure it puts into the
// host's window-procedure slot.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/clock.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include <testsupport/chart_field.h>
#include <testsupport/drawing_module_fixture.h>

#include "base/chartix_state.h"
#include "common/base/whole_file.h"
#include "common/devices/device_checks.h"
#include "common/entry/module_entry.h"
#include "devicetable/device_table_rows.h"
#include "frame/module_frame.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "run/chart_run.h"

namespace chartixtest {

constexpr char kSymbolStore[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";
constexpr char kFieldStore[] = "C:\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat";
constexpr char kDeviceMaster[] = "C:\\Projects\\Proj.All\\Keszulek.Msf";
constexpr char kStateFile[] = "C:\\ZarvoWin32\\Strovan\\ElemzesSys.Sta";

// A file of the scratch drive, read through the stand-in ("" when it is not there).
inline std::string FileText(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

// Rows of `entries` entries of eight breakers (device element 1 of field 1 at place 1, the types
// 1, 2, ... an entry each; 130 mm an entry), and the empty row the table keeps after its last.
inline std::vector<chartix::DeviceTableRow> EntriesOfEightRows(int entries) {
  std::vector<chartix::DeviceTableRow> rows(static_cast<size_t>(entries) * 8 + 1);
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    chartix::DeviceTableRow& r = rows[i];
    memset(&r, 0, sizeof r);
    r.field = 1;
    r.place = 1;
    r.device = 1;
    r.type = static_cast<int16_t>(i / 8 + 1);
    r.nominal = 3;
  }
  return rows;
}

// The table over such rows (the last, empty one left out).
inline chartix::DeviceTableRows TableOfRows(std::vector<chartix::DeviceTableRow>& rows) {
  chartix::DeviceTableRows table;
  table.rows = rows.data();
  table.count = static_cast<int>(rows.size()) - 1;
  table.room = static_cast<int>(rows.size());
  return table;
}

inline void ResetChartRun() {
  chartix::ChartRunState& run = chartix::ChartRun();
  run.active = 0;
  run.mode = chartix::kFullRun;
  run.dialog = nullptr;
  run.errors = 0;
  run.runs = 0;
  run.stopped = false;
  run.rows.clear();
  run.rowsLeftOut = 0;
}

class ChartFixture : public testsupport::DrawingModuleFixture {
 public:
  void SetUp() override {
    DrawingModuleFixture::SetUp();
    SetUpModuleOnProject(chartix::kModuleCommand);
    // The device tables' sheets (plan and table kind 3), their first page.
    plan.plan_kind = 3;
    plan.chart_kind = 3;
    plan.current_page = 1;
    plan.page_of_kind_3 = 1;
    chartix::State() = chartix::ModuleState();
    ResetChartRun();
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    MakeStore(kSymbolStore, "LogikalSymbolData for Brinvexo STROVAN V8.4");
    MakeStore(kDeviceMaster, "AparatDataBase for Brinvexo STROVAN V9.3");
    standin::ClearCallLog();
  }

  void TearDown() override {
    if (entered && chartix::State().started) Close();
    common::DeviceRoutines() = common::DeviceRoutineSwitches();
    ResetChartRun();
    ZarvoClockRun();
    DrawingModuleFixture::TearDown();
  }

  // A store of that signature at the path (made anew).
  void MakeStore(const char* path, const char* signature) {
    DeleteFileA(path);
    const short levels[] = {256, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(DataBaseUnitNewOpen(9, path, levels), 0);
    DataBaseNameWrite(9, 0, 1, signature);
    DataBaseUnitClose(9);
  }

  // Field 1 holds the places "TA1" and "TA2" and these devices; the page counts of the two series.
  // The store is made anew with room for a field's full register of devices on level 3.
  void WriteField(const std::vector<testsupport::ChartDevice>& devices, int devicePages = 2, int cablePages = 1) {
    DeleteFileA(kFieldStore);
    const short levels[] = {256, 255, 255, 4096, 513, 0};
    ASSERT_GE(DataBaseUnitNewOpen(9, kFieldStore, levels), 0);
    DataBaseNameWrite(9, 0, 1, "FieldData for Brinvexo STROVAN V100L");
    const int16_t counts[5] = {0, 3, static_cast<int16_t>(devicePages), static_cast<int16_t>(cablePages), 0};
    DataBaseSetSegmens(9, 0, 5, 16);
    EXPECT_GE(DataBaseSegmensWrite(9, 0, 5, 2, counts, sizeof counts), 0);
    EXPECT_TRUE(testsupport::WriteChartField(9, devices));
    DataBaseUnitClose(9);
  }

  // The field's plan state "Mezo.Sta" as the start reads it: the series shown and the pages
  // remembered for the device tables and the cable tables (the current page the series' one).
  void WriteFieldPlanState(int kind, int devicePage, int cablePage) {
    PlanStateRecord state = plan;
    state.change_marker = 255;
    memcpy(state.version, "V7.00", 6);
    state.chart_kind = static_cast<uint8_t>(kind);
    state.plan_kind = static_cast<uint8_t>(kind);
    state.page_of_kind_3 = static_cast<int16_t>(devicePage);
    state.page_of_kind_4 = static_cast<int16_t>(cablePage);
    state.current_page = static_cast<int16_t>(kind == 3 ? devicePage : cablePage);
    ASSERT_TRUE(common::WriteFileWhole("C:\\Projects\\Proj.All\\MEZO_1\\Mezo.Sta", &state, sizeof state));
  }

  // After the start (which loads the project's settings): a new report file each run, the run
  // flag set.
  void ReportsOn() {
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    ond->OperationRunFlag = 1;
  }

  // The module entered and ready, with the central library's recording double afresh.
  void EnterForCommands() {
    Enter();
    ASSERT_EQ(chartix::State().started, 1);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    standin::ClearCallLog();
  }
  bool Loaded() { return host->window_proc_slot != testsupport::RecordingHostProc; }


  std::string Report() { return FileText("C:\\Projects\\Proj.All\\MEZO_1\\Tables.txt"); }
  // The message lines of the report with that code (":[ 802]: "; the summary lines not counted).
  int ReportCount(const std::string& report, int code) {
    char tag[16];
    snprintf(tag, sizeof tag, ":[%4i]: ", code);
    int n = 0;
    for (size_t at = report.find(tag); at != std::string::npos; at = report.find(tag, at + 1)) ++n;
    return n;
  }
};

}  // namespace chartixtest
