// The head of the analysis report: the summary of what the run is going to do.
#pragma once

#include <string>
#include <vector>

#include "records/project_settings_record.h"

namespace analyra {

// The summary lines (each written after a line break): the page count, the heading and one line
// for each selected step.
std::vector<std::string> AnalysisSummaryLines(const ProjectSettingsRecord& s, int stepCode, int pages);
// Writes them into the open report (nothing without one).
void WriteAnalysisSummary();

}  // namespace analyra
