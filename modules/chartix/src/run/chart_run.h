// The generation run of the chart module: the progress window "TervGeneralas" of the shared page
// run driver, its worker with the report, the device pass (the rows of the device tables) and the
// cable pass, the page shown again, the end sound and the stop path.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <windows.h>

#include "devicetable/device_table_rows.h"

namespace chartix {

constexpr int kFullRun = 100;    // the tables chosen by the project's two switches
constexpr int kDeviceRun = 101;  // the device tables only
constexpr int kCableRun = 103;   // the cable tables only

// What a finished run leaves for the tests and the stand-in host.
struct RunRowSummary {
  std::string designation;
  int place = 0;
  int typeNumber = -1;
};

struct ChartRunState {
  std::atomic<int> active{0};  // 1 while the worker runs: a second start only beeps
  int mode = kFullRun;
  HWND dialog = nullptr;       // the chart dialog while it is open
  int startKind = 3;           // the series and page shown when the run started
  int startPage = 1;
  int errors = 0;              // the error count of the last run
  int runs = 0;                // runs ended (either way) since the module started
  bool stopped = false;        // the last run took the stop path
  std::vector<RunRowSummary> rows;  // the device-table rows of the last run in their order
  int rowsLeftOut = 0;
};
ChartRunState& ChartRun();

// The run of that mode behind the progress window, owned by the chart dialog; only a beep while
// a run is active. The window's place comes from the state block and goes back to it (marked to be
// saved when it moved), the two switches of the window back into the project settings.
void StartChartRun(int mode);
// Which passes a mode runs with the project's switches.
bool DeviceRunWanted(int mode);
bool CableRunWanted(int mode);
// The report's head: the run's title line, the line of each pass that runs, the start time.
void WriteChartReportHead(bool deviceRun, bool cableRun);

}  // namespace chartix

// The worker thread body.
DWORD WINAPI ChartRunWorker(LPVOID);
