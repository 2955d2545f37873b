// The HTML reader of the tests: scripts/html_check.py (chromium headless, then tidy) over a page the
// system wrote. Exit code 0 = loaded without console messages and every text found in a table
// cell, 1 = something failed (printed), 2 = no browser (the case skips itself), 3 = no file.
#pragma once

#include <string>
#include <vector>

#include <testsupport/check_script.h>
#include <testsupport/scratch.h>

namespace testsupport {

// texts: UTF-8, each looked for in the table cells of the page as the browser decoded it.
inline int CheckPageInBrowser(const std::string& hostPath, const std::vector<std::string>& texts, std::string* output) {
  std::string command = "python3 '" + SourceDir() + "/scripts/html_check.py' '" + hostPath + "'";
  for (const std::string& t : texts) command += " '" + t + "'";
  return RunCheckScript(command, output);
}

}  // namespace testsupport
