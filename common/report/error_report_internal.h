// The report writer's state, shared by its files: one report per library.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/report/error_report.h"

namespace common::report {

struct ReportState {
  bool open = false;                    // set when the file could be created
  HANDLE file = INVALID_HANDLE_VALUE;   // held from the open until the start line
  std::string path;                     // the file being written: the report, or its new copy
  std::string target;                   // a new report's file, which the close replaces by path
  char name[256] = {0};
  int folderMode = -1;
  int lastCode = 0;
  DWORD startTick = 0;
  char prefix[7] = "      ";  // shared text 119, six characters
  bool prefixLoaded = false;
  bool writeFailed = false;   // a line, the summary or the footer could not be written
  HINSTANCE summarySource = nullptr;
  std::vector<ReportMessageCount> counts;
  int smallest = 32000;
  int largest = 1;

  ErrorReportOptions options;
  ErrorReportOptions optionsRead;  // as last read or written, so that a save writes only changes
  char settingsName[32] = "IsSumm";
  bool settingsLoaded = false;
};

ReportState& Report();

// The settings of the project settings record that steer the writer (1 without a record).
bool WriteReports();
bool OverwriteReport();
bool EchoLines();

// The path of a report name under a folder mode.
std::string ReportPath(int folderMode, const char* reportName);
// A central text (VrSysString) with a built-in text kept when it is missing.
std::string SharedText(int id, const char* builtIn = "");
// The module's string id (256 bytes), or from another library.
std::string ModuleString(int id, HINSTANCE from = nullptr);
// "%s" in a text replaced by a value as plain text (no other format is applied).
std::string ReplacePlaceholder(const std::string& text, const std::string& value);
// Message 71 of the module with a path or command line (stop icon, one button).
void ShowFileError(HWND owner, const std::string& text);

}  // namespace common::report
