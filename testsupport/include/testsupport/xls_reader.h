// The workbook readers of the tests: scripts/xls_check.py (python3-xlrd with the formatting
// information) over a workbook the system wrote, and LibreOffice headless converting it to CSV.
// Exit codes of the check: 0 = as expected, 1 = something differs (printed), 2 = the reader is
// not installed (the case skips itself), 3 = no file.
#pragma once

#include <stdlib.h>

#include <string>

#include <testsupport/check_script.h>
#include <testsupport/scratch.h>

namespace testsupport {

// The interpreter that has xlrd, or "" when none has.
inline std::string XlsReaderPython() { return PythonWithModule("xlrd"); }

// Reads the workbook at hostPath and compares what the JSON object names (see
// scripts/xls_check.py); what the script printed goes to *output.
inline int CheckWorkbookWithReader(const std::string& hostPath, const std::string& expected, std::string* output) {
  const std::string python = XlsReaderPython();
  if (python.empty()) return 2;
  return RunCheckScript(python + " '" + SourceDir() + "/scripts/xls_check.py' '" + hostPath + "' '" + expected + "'",
                        output);
}

// LibreOffice's CSV of the workbook's first sheet (";" between fields, '"' around texts, UTF-8)
// into the folder; 0 when it was written, 2 when LibreOffice is not installed, else 1.
inline int ConvertWorkbookToCsv(const std::string& hostPath, const std::string& folder, std::string* output) {
  if (system("command -v soffice >/dev/null 2>&1") != 0) return 2;
  const std::string command = "HOME='" + folder + "' soffice -env:UserInstallation=file://" + folder +
                              "/profile --headless --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76' --outdir '" +
                              folder + "' '" + hostPath + "'";
  return RunCheckScript(command, output) == 0 ? 0 : 1;
}

}  // namespace testsupport
