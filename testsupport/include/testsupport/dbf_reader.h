// The dBase reader of the tests: scripts/dbf_check.py (python3-dbfread) over a table the system
// wrote. Exit code 0 = as expected, 1 = something differs, or the reader is missing or broken on
// the machine (printed: the set-up's message, testsupport/outside_readers.h), 3 = the reader
// refused the file.
#pragma once

#include <string>

#include <testsupport/check_script.h>
#include <testsupport/outside_readers.h>
#include <testsupport/scratch.h>

namespace testsupport {

// Reads the table at hostPath with the texts in that encoding ("cp1250", "cp852") and compares
// what the JSON object names (see scripts/dbf_check.py); what the script printed goes to *output.
inline int CheckTableWithReader(const std::string& hostPath, const std::string& encoding, const std::string& expected,
                                std::string* output) {
  const std::string python = ReaderPython(output);
  if (python.empty()) return 1;
  const int rc = RunCheckScript(python + " '" + SourceDir() + "/scripts/dbf_check.py' '" + hostPath + "' '" +
                                    encoding + "' '" + expected + "'",
                                output);
  return rc == 2 ? 1 : rc;
}

}  // namespace testsupport
