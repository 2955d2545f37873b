// The dBase reader of the tests: scripts/dbf_check.py (python3-dbfread) over a table the system
// wrote. Exit code 0 = as expected, 1 = something differs (printed), 2 = the reader is not
// installed (the case skips itself), 3 = the reader refused the file.
#pragma once

#include <stdlib.h>

#include <string>

#include <testsupport/check_script.h>
#include <testsupport/scratch.h>

namespace testsupport {

// The interpreter that has the dBase reader, or "" when none has.
inline std::string DbfReaderPython() { return PythonWithModule("dbfread"); }

// Reads the table at hostPath with the texts in that encoding ("cp1250", "cp852") and compares
// what the JSON object names (see scripts/dbf_check.py); what the script printed goes to *output.
inline int CheckTableWithReader(const std::string& hostPath, const std::string& encoding, const std::string& expected,
                                std::string* output) {
  const std::string python = DbfReaderPython();
  if (python.empty()) return 2;
  return RunCheckScript(python + " '" + SourceDir() + "/scripts/dbf_check.py' '" + hostPath + "' '" + encoding +
                            "' '" + expected + "'",
                        output);
}

}  // namespace testsupport
