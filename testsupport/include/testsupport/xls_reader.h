// The workbook readers of the tests: scripts/xls_check.py (python3-xlrd with the formatting
// information) over a workbook the system wrote, and LibreOffice headless converting it to CSV.
// Exit codes of the check: 0 = as expected, 1 = something differs, or a reader is missing or broken
// on the machine (printed: the set-up's message, testsupport/outside_readers.h), 3 = no file.
#pragma once

#include <string>

#include <testsupport/check_script.h>
#include <testsupport/outside_readers.h>
#include <testsupport/scratch.h>

namespace testsupport {

// Reads the workbook at hostPath and compares what the JSON object names (see
// scripts/xls_check.py); what the script printed goes to *output.
inline int CheckWorkbookWithReader(const std::string& hostPath, const std::string& expected, std::string* output) {
  const std::string python = ReaderPython(output);
  if (python.empty()) return 1;
  const int rc = RunCheckScript(
      python + " '" + SourceDir() + "/scripts/xls_check.py' '" + hostPath + "' '" + expected + "'", output);
  return rc == 2 ? 1 : rc;
}

// LibreOffice's CSV of the workbook's first sheet (";" between fields, '"' around texts, UTF-8)
// into the folder, named as the workbook with ".csv"; 0 when it was written, else 1 with what
// LibreOffice printed. LibreOffice runs on a copy of the user profile that the set-up took past
// its first start (in the folder, "profile"), so that no first start in an empty profile, which
// may restart itself and end before it converted anything, happens within a test.
inline int ConvertWorkbookToCsv(const std::string& hostPath, const std::string& folder, std::string* output) {
  const std::string readers = ReadersFolder(output);
  if (readers.empty()) return 1;
  const std::string profile = folder + "/profile";
  std::string printed;
  if (RunCheckScript("rm -rf '" + profile + "' && mkdir -p '" + folder + "' && cp -a '" + readers +
                         "/libreoffice/profile' '" + profile + "'",
                     &printed) != 0) {
    *output = "the prepared LibreOffice profile was not copied to " + profile + ":\n" + printed;
    return 1;
  }
  const std::string command = "HOME='" + folder + "' soffice -env:UserInstallation=file://" + profile +
                              " --headless --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76' --outdir '" +
                              folder + "' '" + hostPath + "'";
  const int rc = RunCheckScript(command, output);
  std::string name = hostPath.substr(hostPath.find_last_of('/') + 1);
  name = name.substr(0, name.find_last_of('.')) + ".csv";
  if (!CheckScriptFileExists(folder + "/" + name)) {
    *output = "LibreOffice wrote no " + folder + "/" + name + " (exit code " + std::to_string(rc) +
              "); it printed:\n" + *output;
    return 1;
  }
  return rc == 0 ? 0 : 1;
}

}  // namespace testsupport
