// The DXF reader of the tests: scripts/dxf_check.py (python3-ezdxf) over a file the system wrote,
// loaded and audited, its entities counted against the file's own records and the texts named
// found. Exit code 0 = as expected, any other = the reader disagrees, or it is missing or broken on
// the machine (printed: the set-up's message, testsupport/outside_readers.h).
#pragma once

#include <initializer_list>
#include <string>

#include <testsupport/check_script.h>
#include <testsupport/outside_readers.h>
#include <testsupport/scratch.h>

namespace testsupport {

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
  const std::string python = ReaderPython(output);
  if (python.empty()) return 1;
  std::string counts = "{";
  for (const char* entity : entities) {
    if (counts.size() > 1) counts += ", ";
    counts += "\"" + std::string(entity) + "\": " + std::to_string(DxfRecordCount(file, entity));
  }
  counts += "}";
  std::string command = python + " '" + SourceDir() + "/scripts/dxf_check.py' '" + hostPath + "' '" + counts + "'";
  for (const char* text : texts) command += " --text '" + std::string(text) + "'";
  if (!extra.empty()) command += " " + extra;
  const int rc = RunCheckScript(command, output);
  return rc == 2 ? 1 : rc;
}

}  // namespace testsupport
