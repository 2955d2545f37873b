// Settings files changed in memory and written whole: the values a writer would put into an INI
// file one call at a time are collected, set into the file's text, and the text goes back through
// WriteFileWhole (whole_file.h), so that a failure or a crash leaves the old file or the new one,
// the file's other sections and keys as they were.
#pragma once

#include <string>
#include <vector>

namespace common {

struct IniValue {
  std::string section;
  std::string key;
  std::string value;
};

// The text with each value set: the key's line replaced in its section (section and key compared
// without regard to case, the first of a repeated key), else added at the end of the section,
// a missing section added at the end of the text. Other lines stay as they are; new lines end
// with "\r\n".
std::string SetIniValues(const std::string& text, const std::vector<IniValue>& values);

// The file read (a missing file as empty), the values set, and the text written whole. False when
// an existing file could not be read or the new one not written: the old file stays.
bool WriteIniValuesWhole(const char* path, const std::vector<IniValue>& values);

}  // namespace common
