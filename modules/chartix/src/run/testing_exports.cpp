// The module's control calls for the tests and the stand-in host (chartix/testing.h).
#include "chartix/testing.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "base/chartix_state.h"
#include "common/base/whole_file.h"
#include "libs/recordgroups/page_records.h"
#include "records/appl_dll_vez_mu.h"
#include "run/chart_run.h"

int ChartixRunState(void) {
  const chartix::ChartRunState& run = chartix::ChartRun();
  std::string text;
  char line[128];
  snprintf(line, sizeof line, "active %i\r\nerrors %i\r\nleft-out %i\r\n", run.active.load(), run.errors,
           run.rowsLeftOut);
  text += line;
  for (size_t i = 0; i < run.rows.size(); ++i) {
    snprintf(line, sizeof line, "row %u %s place %i type %i\r\n", static_cast<unsigned>(i + 1),
             run.rows[i].designation.c_str(), run.rows[i].place, run.rows[i].typeNumber);
    text += line;
  }
  const ApplDllVezMu* host = chartix::Host();
  if (host) {
    const std::string root(host->install_root, strnlen(host->install_root, sizeof host->install_root));
    const std::string path = root + "ZarvoWin32\\Tmp\\ChartixRun.txt";
    common::WriteFileWhole(path.c_str(), text.data(), text.size());
  }
  return run.active ? -1 : run.errors;
}

int ChartixPageRecords(const char* path) {
  const std::vector<recordgroups::PageRecord> records = recordgroups::ReadPageRecords();
  const std::string text = recordgroups::FormatPageRecords(records);
  if (!common::WriteFileWhole(path, text.data(), text.size())) return -1;
  return static_cast<int>(records.size());
}
