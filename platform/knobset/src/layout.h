// The toolbar layouts of the layout file "ZarvoWin32\Strovan\Knobset.Tbl": which command buttons
// each toolbar holds, left to right, with their bitmap ids.
//
// The file is an INI-style text. Each section is one toolbar:
//   [Main]          the main toolbar
//   [Root <mode>]   the root toolbar in one mode (0: a field is current, 1: none is)
//   [Toolbar <id>]  a module toolbar; its "Group=<group>" line names its group (0 without one)
// and each "Button=<command id>,<bitmap id>" line adds one button. Names and keys match in any
// letter case; blank lines and lines starting with ';' or '#' are comments. A line that breaks
// these rules is refused (listed in the errors) and the rest of the file still counts; a section
// named twice continues where it left off.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace knobset {

struct ButtonLayout {
  int command = 0;
  int bitmap = 0;
};

struct ToolbarLayout {
  int group = 0;
  std::vector<ButtonLayout> buttons;
};

struct Layouts {
  ToolbarLayout main;
  std::map<int, ToolbarLayout> roots;    // by root mode
  std::map<int, ToolbarLayout> modules;  // by toolbar id
  std::vector<std::string> errors;       // "line 12: Button=abc"

  // The number of toolbars described.
  int Count() const { return 1 + static_cast<int>(roots.size() + modules.size()); }
};

Layouts ParseLayouts(const std::string& text);

// Windows path of the layout file.
constexpr const char* kLayoutFile = "\\ZarvoWin32\\Strovan\\Knobset.Tbl";

// Reads a file given by its Windows path; false when it cannot be read.
bool ReadWindowsFile(const char* windowsPath, std::string* text);

}  // namespace knobset
