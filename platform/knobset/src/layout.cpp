#include "layout.h"

#include <errno.h>
#include <stdlib.h>
#include <strings.h>

#include <fstream>
#include <sstream>

#include "standin/path_map.h"

namespace knobset {
namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// A whole decimal number (surrounding blanks allowed) that fits an int.
bool ParseInt(const std::string& text, int* value) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long v = strtol(t.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

bool SameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The toolbar a section header names, or null when the name is not one of the three forms.
ToolbarLayout* SectionToolbar(Layouts& layouts, const std::string& name, bool* isModule) {
  *isModule = false;
  if (SameWord(name, "Main")) return &layouts.main;
  size_t blank = name.find_first_of(" \t");
  if (blank == std::string::npos) return nullptr;
  std::string word = name.substr(0, blank);
  int number = 0;
  if (!ParseInt(name.substr(blank), &number)) return nullptr;
  if (SameWord(word, "Root")) return &layouts.roots[number];
  if (SameWord(word, "Toolbar")) {
    *isModule = true;
    return &layouts.modules[number];
  }
  return nullptr;
}

}  // namespace

Layouts ParseLayouts(const std::string& text) {
  Layouts layouts;
  ToolbarLayout* current = nullptr;  // null before the first section and inside a refused one
  bool currentIsModule = false;
  bool inRefusedSection = false;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    auto refuse = [&] { layouts.errors.push_back("line " + std::to_string(lineNumber) + ": " + line); };
    if (line[0] == '[') {
      current = nullptr;
      inRefusedSection = true;
      if (line.back() != ']') {
        refuse();
        continue;
      }
      current = SectionToolbar(layouts, Trim(line.substr(1, line.size() - 2)), &currentIsModule);
      if (!current) {
        refuse();
        continue;
      }
      inRefusedSection = false;
      continue;
    }
    if (!current) {
      // Lines of a refused section go with it; lines before any section are refused one by one.
      if (!inRefusedSection) refuse();
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      refuse();
      continue;
    }
    std::string key = Trim(line.substr(0, eq));
    std::string value = line.substr(eq + 1);
    if (SameWord(key, "Button")) {
      size_t comma = value.find(',');
      ButtonLayout b;
      if (comma == std::string::npos || !ParseInt(value.substr(0, comma), &b.command) ||
          !ParseInt(value.substr(comma + 1), &b.bitmap) || b.command <= 0 || b.bitmap < 0) {
        refuse();
        continue;
      }
      current->buttons.push_back(b);
    } else if (SameWord(key, "Group") && currentIsModule) {
      int group = 0;
      if (!ParseInt(value, &group)) {
        refuse();
        continue;
      }
      current->group = group;
    } else {
      refuse();
    }
  }
  return layouts;
}

bool ReadWindowsFile(const char* windowsPath, std::string* text) {
  std::string host = standin::MapPath(windowsPath);
  if (host.empty()) return false;
  std::ifstream in(host, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  *text = s.str();
  return true;
}

}  // namespace knobset
