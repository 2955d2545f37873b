// The head of the analysis report: its file name and the summary of what the run is going to do.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "common/report/error_report.h"
#include "records/project_settings_record.h"

namespace analyra {

using common::IsPlainReportName;
// The report name a run uses (common::ReportFileBaseName), "Elemzes" when nothing is left.
inline std::string ReportFileBaseName(const char* stored, size_t size) {
  return common::ReportFileBaseName(stored, size, "Elemzes");
}

// The summary lines (each written after a line break): the page count, the heading and one line
// for each selected step.
std::vector<std::string> AnalysisSummaryLines(const ProjectSettingsRecord& s, int stepCode, int pages);
// Writes them into the open report (nothing without one).
void WriteAnalysisSummary();

}  // namespace analyra
