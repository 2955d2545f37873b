// Settings files changed in memory and written whole (see ini_text.h).
#include "common/base/ini_text.h"

#include <strings.h>

#include <windows.h>

#include "common/base/whole_file.h"

namespace common {
namespace {

// The text is split into lines that keep their raw form and, where they have one, their section or
// key; the values are set in that list one after another, and the raw forms are joined again.
// WriteIniValuesWhole puts a read of the file before this and WriteFileWhole after it. A later
// value sees the lines that earlier ones added, so two keys of a new section share one header and
// the last value given for a key wins.
struct IniTextLine {
  std::string raw;
  std::string section;  // the section a "[...]" line opens
  std::string key;      // the trimmed key of a key line
};

std::string TrimIniText(const std::string& s) {
  const char* blanks = " \t\r\n";
  const size_t b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::vector<IniTextLine> SplitIniText(const std::string& text) {
  std::vector<IniTextLine> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    IniTextLine line;
    line.raw = text.substr(at, end - at);
    // The carriage return comes off because joining the lines adds "\r\n" again; left in, it would
    // be doubled.
    if (!line.raw.empty() && line.raw.back() == '\r') line.raw.pop_back();
    const std::string t = TrimIniText(line.raw);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      line.section = TrimIniText(t.substr(1, t.size() - 2));
    } else if (!t.empty() && t[0] != ';') {
      // Without an equals sign find gives npos, so the whole trimmed line becomes the key.
      line.key = TrimIniText(t.substr(0, t.find('=')));
    }
    lines.push_back(line);
    // This steps over the newline. After a last line without one it passes the end of the text and
    // the loop stops.
    at = end + 1;
  }
  return lines;
}

bool SameIniName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

void SetIniValue(std::vector<IniTextLine>& lines, const IniValue& v) {
  IniTextLine keyLine;
  keyLine.raw = v.key + "=" + v.value;
  keyLine.key = v.key;
  // The section's lines run from its header to the next header.
  size_t header = lines.size();
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].section.empty() && SameIniName(lines[i].section, v.section)) {
      header = i;
      break;
    }
  if (header == lines.size()) {
    // A blank line sets the new section apart, unless the text is empty or already ends with one.
    if (!lines.empty() && !TrimIniText(lines.back().raw).empty()) lines.push_back(IniTextLine());
    IniTextLine open;
    open.raw = "[" + v.section + "]";
    open.section = v.section;
    lines.push_back(open);
    lines.push_back(keyLine);
    return;
  }
  size_t end = header + 1;
  while (end < lines.size() && lines[end].section.empty()) ++end;
  // The last line with content is remembered so that a new key goes before the blank lines that
  // close a section: with the header at 0, a key at 1 and a blank at 2, it is inserted at 2.
  size_t last = header;
  for (size_t i = header + 1; i < end; ++i) {
    if (!lines[i].key.empty() && SameIniName(lines[i].key, v.key)) {
      lines[i] = keyLine;
      return;
    }
    if (!TrimIniText(lines[i].raw).empty()) last = i;
  }
  lines.insert(lines.begin() + static_cast<long>(last + 1), keyLine);
}

}  // namespace

std::string SetIniValues(const std::string& text, const std::vector<IniValue>& values) {
  std::vector<IniTextLine> lines = SplitIniText(text);
  for (const IniValue& v : values) SetIniValue(lines, v);
  std::string out;
  for (const IniTextLine& line : lines) out += line.raw + "\r\n";
  return out;
}

bool WriteIniValuesWhole(const char* path, const std::vector<IniValue>& values) {
  if (!path || !path[0]) return false;
  std::string text;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    char block[4096];
    DWORD got = 0;
    BOOL read = TRUE;
    while ((read = ReadFile(file, block, sizeof block, &got, nullptr)) && got > 0) text.append(block, got);
    CloseHandle(file);
    // After a failed read the text may be incomplete, and writing it back would lose the rest of
    // the file.
    if (!read) return false;
  } else if (GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND) {
    return false;
  }
  const std::string merged = SetIniValues(text, values);
  return WriteFileWhole(path, merged.data(), merged.size());
}

}  // namespace common
