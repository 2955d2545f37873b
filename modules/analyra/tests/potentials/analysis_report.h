// The analysis report of a test: opened as a plain file under the scratch root, read back as its
// lines without the hidden locators.
#pragma once

#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include <testsupport/scratch.h>

#include "common/report/error_report.h"
#include "records/project_settings_record.h"

namespace analyra {

inline void OpenTestReport(ProjectSettingsRecord& settings) {
  CreateDirectoryA("C:\\Reports", nullptr);
  settings.run_write_report = 1;
  settings.report_new_file = 1;
  OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Reports\\analysis.txt", "Analysis");
}

// The report's lines between its header and summary that carry a message or follow one, each
// cut at its hidden locator (a blank and 0x10) and stripped of trailing blanks.
inline std::vector<std::string> CloseTestReport(const testsupport::ScratchRoot& root) {
  CloseErrorReport();
  std::vector<std::string> out;
  std::istringstream in(root.ReadFile("Reports/analysis.txt"));
  std::string line;
  while (std::getline(in, line)) {
    const size_t hidden = line.find(" \x10");
    if (hidden != std::string::npos) line.erase(hidden);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    out.push_back(line);
  }
  return out;
}

// Whether some line holds the text.
inline bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}
inline int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

}  // namespace analyra
