// The head of the analysis report: its file name and the summary of what the run is going to do.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "records/project_settings_record.h"

namespace analyra {

// A report name is a plain file name: it holds no "\", "/", ":" or "..", and is not empty after
// trimming.
bool IsPlainReportName(const char* name);
// The report name a run uses: a stored name that is not a plain file name (a received project's
// settings) gives its last part without "..", or "Elemzes" when nothing is left.
std::string ReportFileBaseName(const char* stored, size_t size);

// The summary lines (each written after a line break): the page count, the heading and one line
// for each selected step.
std::vector<std::string> AnalysisSummaryLines(const ProjectSettingsRecord& s, int stepCode, int pages);
// Writes them into the open report (nothing without one).
void WriteAnalysisSummary();

}  // namespace analyra
