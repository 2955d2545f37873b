// The HTML reader of the tests: scripts/html_check.py (chromium headless, then tidy) over a page the
// system wrote. Exit code 0 = loaded without console messages and every text found in a table
// cell, 1 = something failed, or the browser is missing or broken on the machine (printed: the
// set-up's message, testsupport/outside_readers.h), 3 = no file.
#pragma once

#include <string>
#include <vector>

#include <testsupport/check_script.h>
#include <testsupport/outside_readers.h>
#include <testsupport/scratch.h>

namespace testsupport {

// texts: UTF-8, each looked for in the table cells of the page as the browser decoded it.
inline int CheckPageInBrowser(const std::string& hostPath, const std::vector<std::string>& texts, std::string* output) {
  if (ReadersFolder(output).empty()) return 1;
  std::string command = "python3 '" + SourceDir() + "/scripts/html_check.py' '" + hostPath + "'";
  for (const std::string& t : texts) command += " '" + t + "'";
  const int rc = RunCheckScript(command, output);
  return rc == 2 ? 1 : rc;
}

}  // namespace testsupport
