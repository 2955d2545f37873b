// The DXF reader of the tests: scripts/dxf_check.py (python3-ezdxf) over a file the system wrote,
// loaded and audited, its entities counted against the file's own records and the texts named
// found. Exit code 0 = as expected, 2 = the reader is not installed (the case skips itself), any
// other = the reader disagrees (printed).
#pragma once

#include <stdio.h>
#include <stdlib.h>

#include <initializer_list>
#include <string>

#include <testsupport/check_script.h>
#include <testsupport/scratch.h>

namespace testsupport {

// The interpreter that has the DXF reader, or "" when none has.
inline std::string DxfReaderPython() {
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    const std::string probe = std::string(python) + " -c 'import ezdxf' >/dev/null 2>&1";
    if (system(probe.c_str()) == 0) return python;
  }
  return "";
}

// How often an entity's record ("  0" and the entity's name) stands in the file's text.
inline int DxfRecordCount(const std::string& file, const char* entity) {
  int n = 0;
  const std::string record = std::string("  0\r\n") + entity + "\r\n";
  for (size_t at = file.find(record); at != std::string::npos; at = file.find(record, at + 1)) ++n;
  return n;
}

// Reads the file at hostPath (its text in `file`) with the reader: the entities named counted as
// the file's records, each of `texts` found, `extra` arguments passed on; what the script printed
// goes to *output.
inline int CheckDxfWithReader(const std::string& hostPath, const std::string& file,
                              std::initializer_list<const char*> entities, std::initializer_list<const char*> texts,
                              std::string* output, const std::string& extra = "") {
  const std::string python = DxfReaderPython();
  if (python.empty()) return 2;
  std::string counts = "{";
  for (const char* entity : entities) {
    if (counts.size() > 1) counts += ", ";
    counts += "\"" + std::string(entity) + "\": " + std::to_string(DxfRecordCount(file, entity));
  }
  counts += "}";
  std::string command = python + " '" + SourceDir() + "/scripts/dxf_check.py' '" + hostPath + "' '" + counts + "'";
  for (const char* text : texts) command += " --text '" + std::string(text) + "'";
  if (!extra.empty()) command += " " + extra;
  return RunCheckScript(command, output);
}

}  // namespace testsupport
