// The script parser: lines into actions, with a clear message for every line it cannot read.

#include "script.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <cctype>

#include "records/language_code.h"

namespace host {
namespace {

struct Word {
  std::string text;
  bool quoted = false;
};

// Cuts a line into words. A word starting with "#" outside quotes ends the line.
bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& error) {
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n) break;
    if (line[i] == '#') break;
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        char c = line[i];
        if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          w.text += line[i + 1];
          i += 2;
          continue;
        }
        if (c == '"') {
          closed = true;
          ++i;
          break;
        }
        w.text += c;
        ++i;
      }
      if (!closed) {
        error = "a quoted text has no closing quote";
        return false;
      }
      if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        error = "a quoted text must be followed by a blank";
        return false;
      }
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text += line[i++];
    }
    words.push_back(w);
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// A whole decimal (or 0x hexadecimal) integer within [lo, hi].
bool ToInt(const std::string& s, long lo, long hi, int& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  long v = strtol(s.c_str(), &end, hex ? 16 : 10);
  if (errno || !end || *end || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// A whole decimal (or 0x hexadecimal) integer of 32 bits, signed or unsigned.
bool ToLongLong(const std::string& s, long long& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  long long v = strtoll(s.c_str(), &end, hex ? 16 : 10);
  if (errno || !end || *end || v < -2147483648LL || v > 4294967295LL) return false;
  out = v;
  return true;
}

bool ToDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = strtod(s.c_str(), &end);
  if (errno || !end || *end || v != v) return false;
  out = v;
  return true;
}

// A button by name or by id, as the platform numbers them.
bool ToButton(const std::string& s, int& out) {
  static const struct {
    const char* name;
    int id;
  } kButtons[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},
                  {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES},
                  {"no", IDNO},       {"close", IDCLOSE},   {"help", IDHELP}};
  const std::string l = Lower(s);
  for (const auto& b : kButtons)
    if (l == b.name) {
      out = b.id;
      return true;
    }
  return ToInt(s, 1, 65535, out);
}

// The words from index `from` on, joined by single blanks (a lone quoted word keeps its text).
std::string RestOf(const std::vector<Word>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i].text;
  }
  return out;
}

bool DaysInMonthOk(int year, int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = kDays[month - 1];
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) days = 29;
  return day >= 1 && day <= days;
}

bool ToTime(const std::string& date, const std::string& clock, SYSTEMTIME& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  if (sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail) != 3) return false;
  if (sscanf(clock.c_str(), "%2d:%2d:%2d%c", &h, &mi, &s, &tail) != 3) return false;
  if (date.size() != 10 || clock.size() != 8) return false;
  if (y < 1601 || y > 30827 || mo < 1 || mo > 12 || !DaysInMonthOk(y, mo, d)) return false;
  if (h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
  out = SYSTEMTIME{};
  out.wYear = static_cast<WORD>(y);
  out.wMonth = static_cast<WORD>(mo);
  out.wDay = static_cast<WORD>(d);
  out.wHour = static_cast<WORD>(h);
  out.wMinute = static_cast<WORD>(mi);
  out.wSecond = static_cast<WORD>(s);
  return true;
}

// The steps of a dialog action: text, check, select, click, focus, answer.
bool ParseDialogSteps(const std::vector<Word>& w, size_t i, Action& out, std::string& error) {
  bool answered = false;
  while (i < w.size()) {
    const std::string word = Lower(w[i].text);
    auto needs = [&](size_t count) {
      if (i + count < w.size()) return true;
      error = "dialog: \"" + word + "\" needs " + (count == 1 ? "a control id" : "a control id and a value");
      return false;
    };
    DialogStep step;
    if (word == "answer") {
      if (i + 1 >= w.size() || !ToButton(w[i + 1].text, out.answer)) {
        error = "dialog: \"answer\" needs a button (ok, cancel, yes, no ... or a control id)";
        return false;
      }
      if (answered) {
        error = "dialog: only one answer";
        return false;
      }
      answered = true;
      i += 2;
      continue;
    }
    if (word == "settle") {
      step.kind = DialogStep::Settle;
      out.steps.push_back(step);
      i += 1;
      continue;
    }
    if (word == "hold" || word == "release") {
      // A key held down while the next steps click and select: "hold shift", "hold ctrl"; or the
      // threads the system starts from then on kept at their start gate: "hold threads";
      // "release" lets every held key and the threads go.
      if (word == "release") {
        step.kind = DialogStep::Release;
        i += 1;
      } else {
        const std::string key = i + 1 < w.size() ? Lower(w[i + 1].text) : std::string();
        if (key != "shift" && key != "ctrl" && key != "threads") {
          error = "dialog: \"hold\" needs shift, ctrl or threads";
          return false;
        }
        step.kind = key == "shift" ? DialogStep::HoldShift : key == "ctrl" ? DialogStep::HoldCtrl : DialogStep::HoldThreads;
        i += 2;
      }
      out.steps.push_back(step);
      continue;
    }
    if (word == "call") {
      // An export of a library called while the dialog is open: "call <library> <export>
      // [<integer> ...] [= <result>]", at most three integers.
      if (i + 2 >= w.size()) {
        error = "dialog: \"call\" needs a library and an export";
        return false;
      }
      step.kind = DialogStep::Call;
      step.text = w[i + 1].text;
      step.entry = w[i + 2].text;
      i += 3;
      for (int value = 0; i < w.size() && step.arguments.size() < 3 && ToInt(w[i].text, -2147483647, 2147483647, value);
           ++i)
        step.arguments.push_back(value);
      if (i + 1 < w.size() && w[i].text == "=") {
        if (!ToInt(w[i + 1].text, -2147483647, 2147483647, step.value)) {
          error = "dialog: the result of \"call\" is a number";
          return false;
        }
        step.expectResult = true;
        i += 2;
      }
      out.steps.push_back(step);
      continue;
    }
    if (word == "on-text") {
      // A click at a point of the dialog's run: "on-text <control> <text> click <button>".
      if (i + 4 >= w.size() || Lower(w[i + 3].text) != "click") {
        error = "dialog: \"on-text\" needs a control id, a text, \"click\" and a button";
        return false;
      }
      step.kind = DialogStep::OnText;
      step.text = w[i + 2].text;
      if (!ToInt(w[i + 1].text, -65535, 65535, step.control) || !ToInt(w[i + 4].text, -65535, 65535, step.value)) {
        error = "dialog: \"on-text\" takes a control id and a button id";
        return false;
      }
      out.steps.push_back(step);
      i += 5;
      continue;
    }
    if (word == "expect-file") {
      // A file that exists while the dialog is open (a temporary file the dialog shows).
      if (i + 1 >= w.size()) {
        error = "dialog: \"expect-file\" needs a file path";
        return false;
      }
      step.kind = DialogStep::File;
      step.text = w[i + 1].text;
      out.steps.push_back(step);
      i += 2;
      continue;
    }
    if (word == "size") {
      // The user drags the dialog's frame to a size.
      int v[2] = {};
      if (i + 2 >= w.size()) {
        error = "dialog: \"size\" needs a width and a height";
        return false;
      }
      for (size_t k = 0; k < 2; ++k)
        if (!ToInt(w[i + 1 + k].text, 1, 65535, v[k])) {
          error = "dialog: \"" + w[i + 1 + k].text + "\" is not a size for \"size\"";
          return false;
        }
      step.kind = DialogStep::Size;
      step.value = v[0], step.extra = v[1];
      out.steps.push_back(step);
      i += 3;
      continue;
    }
    if (word == "place" || word == "width") {
      // The user drags the dialog to a screen point, or a list column's divider.
      const bool place = word == "place";
      const size_t count = place ? 2 : 3;
      int v[3] = {};
      if (i + count >= w.size()) {
        error = place ? "dialog: \"place\" needs a screen x and y" : "dialog: \"width\" needs a control id, a column and a width";
        return false;
      }
      for (size_t k = 0; k < count; ++k)
        if (!ToInt(w[i + 1 + k].text, place ? -65535 : 0, 65535, v[k])) {
          error = "dialog: \"" + w[i + 1 + k].text + "\" is not a number for \"" + word + "\"";
          return false;
        }
      step.kind = place ? DialogStep::Place : DialogStep::Width;
      if (place) {
        step.value = v[0], step.extra = v[1];
      } else {
        step.control = v[0], step.value = v[1], step.extra = v[2];
      }
      out.steps.push_back(step);
      i += count + 1;
      continue;
    }
    if (word == "text" || word == "check" || word == "select" || word == "shows" || word == "paint") {
      if (!needs(2)) return false;
    } else if (word == "click" || word == "focus" || word == "hover" || word == "greyed" || word == "toolbar") {
      if (!needs(1)) return false;
    } else {
      error = "dialog: unknown step \"" + w[i].text + "\" (text, check, select, click, focus, hover, shows, greyed, toolbar, paint, expect-file, settle, hold, release, place, width, on-text, answer)";
      return false;
    }
    if (!ToInt(w[i + 1].text, -65535, 65535, step.control)) {
      error = "dialog: \"" + w[i + 1].text + "\" is not a control id";
      return false;
    }
    if (word == "text" || word == "shows" || word == "paint") {
      step.kind = word == "text" ? DialogStep::Text : word == "shows" ? DialogStep::Shows : DialogStep::Paint;
      step.text = w[i + 2].text;
      i += 3;
    } else if (word == "check") {
      step.kind = DialogStep::Check;
      if (!ToInt(w[i + 2].text, 0, 2, step.value)) {
        error = "dialog: a check state is 0, 1 or 2";
        return false;
      }
      i += 3;
    } else if (word == "select") {
      // A quoted word picks the row by its text, a number by its index.
      if (w[i + 2].quoted) {
        step.kind = DialogStep::SelectText;
        step.text = w[i + 2].text;
      } else {
        step.kind = DialogStep::SelectIndex;
        if (!ToInt(w[i + 2].text, 0, 1000000, step.value)) {
          error = "dialog: select takes a row index or a quoted row text";
          return false;
        }
      }
      i += 3;
    } else {
      step.kind = word == "click"     ? DialogStep::Click
                  : word == "focus"   ? DialogStep::Focus
                  : word == "hover"   ? DialogStep::Hover
                  : word == "toolbar" ? DialogStep::Toolbar
                                      : DialogStep::Greyed;
      i += 2;
    }
    out.steps.push_back(step);
  }
  return true;
}


bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The next blank-separated word of line from pos on (pos moves past it); "" at the end.
std::string NextPlainWord(const std::string& line, size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  const size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

// The rest of the line from pos as written, without the blanks around it; a rest that is one
// quoted text loses its quotes (so that it may begin or end with blanks).
std::string RawRest(const std::string& line, size_t pos) {
  size_t end = line.size();
  while (pos < end && IsBlank(line[pos])) ++pos;
  while (end > pos && IsBlank(line[end - 1])) --end;
  std::string rest = line.substr(pos, end - pos);
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    std::vector<Word> w;
    std::string ignored;
    if (SplitWords(rest, w, ignored) && w.size() == 1 && w[0].quoted) return w[0].text;
  }
  return rest;
}

}  // namespace

bool NeedsRunningSystem(ActionKind kind) {
  switch (kind) {
    case ActionKind::Command:
    case ActionKind::Navigator:
    case ActionKind::Element:
    case ActionKind::Click:
    case ActionKind::Move:
    case ActionKind::Right:
    case ActionKind::Escape:
    case ActionKind::Key:
    case ActionKind::Window:
    case ActionKind::Field:
    case ActionKind::Settle: return true;
    default: return false;
  }
}

const char* ActionWord(ActionKind kind) {
  switch (kind) {
    case ActionKind::Start: return "start";
    case ActionKind::Stop: return "stop";
    case ActionKind::Language: return "language";
    case ActionKind::Standard: return "standard";
    case ActionKind::Command: return "command";
    case ActionKind::Navigator: return "navigator";
    case ActionKind::EditorCommand: return "editor-command";
    case ActionKind::EditorSvg: return "editor-svg";
    case ActionKind::EditorWindow: return "editor-window";
    case ActionKind::EditorPick: return "editor-pick";
    case ActionKind::Box: return "box";
    case ActionKind::Dialog: return "dialog";
    case ActionKind::Window: return "window";
    case ActionKind::FileDialog: return "file-dialog";
    case ActionKind::Menu: return "menu";
    case ActionKind::Click: return "click";
    case ActionKind::Move: return "move";
    case ActionKind::Right: return "right";
    case ActionKind::Escape: return "escape";
    case ActionKind::Key: return "key";
    case ActionKind::Wait: return "wait";
    case ActionKind::Clock: return "clock";
    case ActionKind::Printer: return "printer";
    case ActionKind::PrintSvg: return "print-svg";
    case ActionKind::DxfSvg: return "dxf-svg";
    case ActionKind::Element: return "element request";
    case ActionKind::ExpectPrint: return "expect-print";
    case ActionKind::Translation: return "translation";
    case ActionKind::Field: return "field";
    case ActionKind::ExpectLog: return "expect-log";
    case ActionKind::ExpectFile: return "expect-file";
    case ActionKind::ExpectBox: return "expect-box";
    case ActionKind::ExpectTitle: return "expect-title";
    case ActionKind::Svg: return "svg";
    case ActionKind::Echo: return "echo";
    case ActionKind::Strict: return "strict";
    case ActionKind::Settle: return "settle";
    case ActionKind::Call: return "call";
  }
  return "?";
}


// The actions a script line can start with: the word, its form and what it does. The parser knows
// a word only from here, and --help and the script reference list it, so the three never differ.
const std::vector<ScriptAction>& ScriptActions() {
  static const std::vector<ScriptAction> kActions = {
      {"start", ActionKind::Start, "start", "loads Hubrix and runs its start-up entries", "start"},
      {"stop", ActionKind::Stop, "stop", "shuts the system down and unloads Hubrix (a start may follow)", "stop"},
      {"language", ActionKind::Language, "language <first> [<second>]", "the language codes (before start)", "language Eng Hun"},
      {"standard", ActionKind::Standard, "standard GOST|*", "the drawing standard (while stopped)", "standard GOST"},
      {"command", ActionKind::Command, "command <id>", "a menu or toolbar command, as a click sends it", "command 32110"},
      {"navigator", ActionKind::Navigator, "navigator 2048|2049 <text>", "a designation text from the navigator", "navigator 2049 Demo =ME001 -M1 :10"},
      {"box", ActionKind::Box, "box <button> [<text>]", "the answer of the next message box", "box ok Az idegen nyelvre"},
      {"dialog", ActionKind::Dialog, "dialog <template> <steps> [answer <button>]",
       "the steps played in the next dialog of that template (text, check, select, click ...)", "dialog UserProtect text 102 \"Demo User\" answer ok"},
      {"window", ActionKind::Window, "window <template> <steps>", "the same steps on an open modeless window", "window TreePagesBox answer ok"},
      {"menu", ActionKind::Menu, "menu <id> [<name>]", "the item chosen in the next popup menu", "menu 1641"},
      {"click", ActionKind::Click, "click <x> <y>", "a click on the sheet, in sheet units", "click 50 145"},
      {"move", ActionKind::Move, "move <x> <y>", "the pointer moved on the sheet", "move 60 145"},
      {"right", ActionKind::Right, "right", "a right click: the command's next choice or its end", "right"},
      {"escape", ActionKind::Escape, "escape", "Escape pressed", "escape"},
      {"key", ActionKind::Key, "key <code>", "a key pressed", "key escape"},
      {"wait", ActionKind::Wait, "wait <ms>", "the clock moves on and due timers fire", "wait 1000"},
      {"clock", ActionKind::Clock, "clock <yyyy-mm-dd> <hh:mm:ss>", "the clock fixed at that time (UTC)", "clock 2024-02-12 10:00:00"},
      {"expect-log", ActionKind::ExpectLog, "expect-log <text>", "the system log holds the text", "expect-log [0]: System start"},
      {"expect-file", ActionKind::ExpectFile, "expect-file <path>", "the file exists (Windows path)", "expect-file C:\\ZarvoWin32\\Strovan\\ZarvoStrovan.ini"},
      {"expect-box", ActionKind::ExpectBox, "expect-box <text>", "a message box with that text was shown", "expect-box Nincs kiválasztott létesítmény!"},
      {"expect-title", ActionKind::ExpectTitle, "expect-title <text>", "the main window's title holds the text", "expect-title Demo"},
      {"expect-print", ActionKind::ExpectPrint, "expect-print <document> <pages>",
       "the latest print job of that name holds that many pages", "expect-print \"Brinvexo STROVAN V10-1\" 1"},
      {"svg", ActionKind::Svg, "svg <path> [display] [showcase]", "the current sheet written as an SVG picture", "svg C:\\ZarvoWin32\\Tmp\\Sheet.svg display"},
      {"echo", ActionKind::Echo, "echo <text>", "the text on the block's line of the story", "echo The facility is open."},
      {"strict", ActionKind::Strict, "strict on|off", "an unexpected box or dialog stops the run", "strict on"},
      {"settle", ActionKind::Settle, "settle", "waits until the threads the system started have ended", "settle"},
      {"call", ActionKind::Call, "call <library> <export> [<int> ...] [= <result>]",
       "an export of a library of the installation called, its result checked", "call SchemoraFacility.Dll SchemoraMakeFacility = 0"},
      {"file-dialog", ActionKind::FileDialog, "file-dialog open|save \"<name>\" [<steps>] [answer ok|cancel]",
       "the next open or save file dialog", "file-dialog save \"Box.Csv\" answer ok"},
      {"file", ActionKind::FileDialog, "file ok|cancel [<name>]", "the next file dialog of either kind", "file ok \"Motor.txt\""},
      {"chooser", ActionKind::FileDialog, "chooser <name> ok|cancel [\"<values>\"]",
       "the next chooser of an outside library", "chooser SetFontType ok \"F0=Times New Roman\""},
      {"editor-command", ActionKind::EditorCommand, "editor-command <id> [<x1> <y1> <x2> <y2>]",
       "a command sent to the module's editor window", "editor-command 20102"},
      {"editor-svg", ActionKind::EditorSvg, "editor-svg <path> [display]", "the editor's sheet written as SVG", "editor-svg C:\\ZarvoWin32\\Tmp\\SymbolEditor.svg"},
      {"editor-window", ActionKind::EditorWindow, "editor-window <class> click|right <x> <y> | paint <path>",
       "a click on, or a picture of, a window inside the editor", "editor-window ZarvoPageTool click 150 8"},
      {"editor-pick", ActionKind::EditorPick, "editor-pick <control> <row>", "a row picked in the editor window", "editor-pick 1511 0"},
      {"printer", ActionKind::Printer, "printer <name> <width mm> <height mm> <dpi> [default] | none",
       "a printer of the machine", "printer \"Test PDF\" 420 297 300 default"},
      {"print-svg", ActionKind::PrintSvg, "print-svg <job> <page> <path>", "a printed page written as SVG", "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Print-1.svg"},
      {"dxf-svg", ActionKind::DxfSvg, "dxf-svg <dxf path> <svg path> [showcase]", "a DXF file drawn as SVG by a DXF reader",
       "dxf-svg C:\\ZarvoWin32\\Tmp\\Page.Dxf C:\\ZarvoWin32\\Tmp\\PageDxf.svg"},
      {"rest", ActionKind::Element, "rest <x> <y>", "the pointer rests on a sheet point (the module is asked)", "rest 50 145"},
      {"request", ActionKind::Element, "request <n> <kind> <value> [<argument>]", "any element request", "request 9 248 0"},
      {"designate", ActionKind::Element, "designate <x> <y>", "an element designated by a click", "designate 50 145"},
      {"designate-window", ActionKind::Element, "designate-window <x1> <y1> <x2> <y2>",
       "the elements inside a window designated", "designate-window 95 140 205 200"},
      {"float-menu", ActionKind::Element, "float-menu <x> <y> <command>", "an item of the element's context menu", "float-menu 150 170 1101"},
      {"element-tool", ActionKind::Element, "element-tool paint <path> | button <row>",
       "the element tool window drawn, or a row's button clicked", "element-tool paint C:\\ZarvoWin32\\Tmp\\ElementTool.svg"},
      {"pick", ActionKind::Element, "pick <x> <y>", "the drawing record under the point made current", "pick 320 44"},
      {"double-click", ActionKind::Element, "double-click <x> <y> [shift|space]", "a record double-clicked", "double-click 320 44"},
      {"context", ActionKind::Element, "context <x> <y> <command>", "an item of the host's context menu", "context 320 44 14604"},
      {"translation", ActionKind::Translation, "translation <find> <replace> [<element>]",
       "text translation on, and what the translation dialogs replace", "translation Demo Minta"},
      {"field", ActionKind::Field, "field <n>", "another field made current, as the page tree does", "field 255"},
  };
  return kActions;
}

std::vector<std::string> ScriptActionWords() {
  std::vector<std::string> lines;
  for (const ScriptAction& a : ScriptActions()) {
    std::string line = a.usage;
    line.resize(std::max<size_t>(line.size() + 2, 44), ' ');
    lines.push_back(line + a.what);
  }
  return lines;
}

bool ParseLine(const std::string& line, int lineNumber, Action& out, std::string& error) {
  error.clear();
  // Texts that run to the end of the line (echo, the expectations, a box's text) are taken as
  // written; every other line is cut into words.
  size_t pos = 0;
  const std::string first = Lower(NextPlainWord(line, pos));
  if (first.empty() || first[0] == '#') return false;
  if (first == "navigator") {
    out = Action{};
    out.line = lineNumber;
    out.kind = ActionKind::Navigator;
    const std::string command = NextPlainWord(line, pos);
    out.text = RawRest(line, pos);
    if (!ToInt(command, 2048, 2049, out.number) || out.text.empty()) {
      error = "usage: navigator 2048|2049 <text>";
      return false;
    }
    return true;
  }
  if (first == "echo" || first == "expect-log" || first == "expect-box" || first == "expect-title" || first == "box") {
    out = Action{};
    out.line = lineNumber;
    if (first == "box") {
      out.kind = ActionKind::Box;
      const std::string button = NextPlainWord(line, pos);
      if (button.empty()) {
        error = "usage: box <button> [text the box shows]";
        return false;
      }
      if (!ToButton(button, out.number)) {
        error = "\"" + button + "\" is not a button (ok, cancel, yes, no, abort, retry, ignore or an id)";
        return false;
      }
      out.text = RawRest(line, pos);
      return true;
    }
    out.kind = first == "echo"           ? ActionKind::Echo
               : first == "expect-log"   ? ActionKind::ExpectLog
               : first == "expect-title" ? ActionKind::ExpectTitle
                                         : ActionKind::ExpectBox;
    out.text = RawRest(line, pos);
    if (out.kind != ActionKind::Echo && out.text.empty()) {
      error = "usage: " + first + " <text>";
      return false;
    }
    return true;
  }
  std::vector<Word> w;
  if (!SplitWords(line, w, error)) return false;
  if (w.empty()) return false;
  out = Action{};
  out.line = lineNumber;
  const std::string word = Lower(w[0].text);
  const size_t args = w.size() - 1;
  auto count = [&](size_t lo, size_t hi, const char* usage) {
    if (args >= lo && args <= hi) return true;
    error = std::string("usage: ") + usage;
    return false;
  };


  bool known = false;
  for (const ScriptAction& k : ScriptActions())
    if (word == k.word) {
      out.kind = k.kind;
      known = true;
    }
  if (!known) {
    error = "unknown action \"" + w[0].text + "\"";
    return false;
  }

  switch (out.kind) {
    case ActionKind::Start:
    case ActionKind::Stop:
    case ActionKind::Right:
    case ActionKind::Escape:
    case ActionKind::Settle:
      if (!count(0, 0, ActionWord(out.kind))) return false;
      return true;
    case ActionKind::Language:
      if (!count(1, 2, "language <first code> [<second code>]")) return false;
      out.name = w[1].text;
      out.text = args == 2 ? w[2].text : w[1].text;
      if (!IsLanguageCode(out.name.c_str(), kFirstLanguageField) ||
          !IsLanguageCode(out.text.c_str(), kSecondLanguageField)) {
        error = "a language code has 1 to 4 letters (the second up to 16)";
        return false;
      }
      return true;
    case ActionKind::Standard:
      if (!count(1, 1, "standard GOST|*")) return false;
      out.text = w[1].text;
      if (out.text != "GOST" && out.text != "*") {
        error = "the standard is GOST or *";
        return false;
      }
      return true;
    case ActionKind::EditorCommand:
      if (!count(1, 5, "editor-command <id> [<x1> <y1> <x2> <y2>]")) return false;
      if (args != 1 && args != 5) {
        error = "usage: editor-command <id> [<x1> <y1> <x2> <y2>]";
        return false;
      }
      if (!ToInt(w[1].text, 0, 65535, out.number)) {
        error = "a command id is a number from 0 to 65535";
        return false;
      }
      for (size_t i = 2; i < w.size(); ++i) {
        int value = 0;
        if (!ToInt(w[i].text, -100000, 100000, value)) {
          error = "a point of the line is a whole number of millimetres";
          return false;
        }
        out.arguments.push_back(value);
      }
      return true;
    case ActionKind::Command:
      if (!count(1, 1, "command <id>")) return false;
      if (!ToInt(w[1].text, 0, 65535, out.number)) {
        error = "a command id is a number from 0 to 65535";
        return false;
      }
      return true;
    case ActionKind::Dialog:
      if (args < 1) {
        error = "usage: dialog <template> [text|check|select <id> <value>] [click|focus <id>] [answer <button>]";
        return false;
      }
      out.name = w[1].text;
      return ParseDialogSteps(w, 2, out, error);
    case ActionKind::FileDialog: {
      if (word == "file") {
        // The short form: the next file dialog of either kind, answered with the name typed.
        const std::string answer = args >= 1 ? Lower(w[1].text) : std::string();
        if (args > 2 || (answer != "ok" && answer != "cancel")) {
          error = "usage: file ok|cancel [<file name>]";
          return false;
        }
        out.answer = answer == "ok" ? IDOK : IDCANCEL;
        if (args == 2) out.text = w[2].text;
        return true;
      }
      if (word == "chooser") {
        // A chooser of an outside library: its name, the answer and the values it returns.
        const std::string answer = args >= 2 ? Lower(w[2].text) : std::string();
        if (args < 2 || args > 3 || (answer != "ok" && answer != "cancel")) {
          error = "usage: chooser <name> ok|cancel [\"<values>\"]";
          return false;
        }
        out.name = w[1].text;
        out.answer = answer == "ok" ? IDOK : IDCANCEL;
        if (args == 3) out.text = w[3].text;
        return true;
      }
      const std::string which = args >= 2 ? Lower(w[1].text) : std::string();
      if (which != "open" && which != "save") {
        error = "usage: file-dialog open|save \"<file name>\" [text|check|select <id> <value>] [click|focus <id>] "
                "[answer ok|cancel]";
        return false;
      }
      out.name = which == "open" ? "GetOpenFileName" : "GetSaveFileName";
      out.text = w[2].text;
      if (!ParseDialogSteps(w, 3, out, error)) return false;
      if (out.answer != 0 && out.answer != IDOK && out.answer != IDCANCEL) {
        error = "file-dialog: the answer is ok or cancel";
        return false;
      }
      return true;
    }
    case ActionKind::Window:
      if (args < 2) {
        error = "usage: window <template> [text|check|select <id> <value>] [click|focus <id>] [answer <button>]";
        return false;
      }
      out.name = w[1].text;
      return ParseDialogSteps(w, 2, out, error);
    case ActionKind::Menu:
      if (!count(1, 2, "menu <command id> [menu name]")) return false;
      if (!ToInt(w[1].text, 0, 65535, out.number)) {
        error = "a command id is a number from 0 to 65535";
        return false;
      }
      if (args == 2) out.name = w[2].text;
      return true;
    case ActionKind::Click:
    case ActionKind::Move:
      if (!count(2, 2, out.kind == ActionKind::Click ? "click <x> <y>" : "move <x> <y>")) return false;
      if (!ToDouble(w[1].text, out.x) || !ToDouble(w[2].text, out.y)) {
        error = "the point's x and y are numbers";
        return false;
      }
      return true;
    case ActionKind::Key:
      if (!count(1, 1, "key <code>")) return false;
      if (Lower(w[1].text) == "escape") {
        out.number = 27;  // VK_ESCAPE
        return true;
      }
      if (!ToInt(w[1].text, 1, 255, out.number)) {
        error = "a key code is a number from 1 to 255 (or escape)";
        return false;
      }
      return true;
    case ActionKind::Element: {
      out.name = word;
      if (word == "element-tool") {
        // "button <row>": a click on the sub-dialog button of an attribute row.
        if (args == 2 && Lower(w[1].text) == "button") {
          char* end = nullptr;
          const long row = strtol(w[2].text.c_str(), &end, 10);
          if (!end || *end || row < 0) {
            error = "usage: element-tool button <row>";
            return false;
          }
          out.number = kElementToolButton;
          out.values = {static_cast<double>(row)};
          return true;
        }
        if (args != 2 || Lower(w[1].text) != "paint" || w[2].text.empty()) {
          error = "usage: element-tool paint <path> | element-tool button <row>";
          return false;
        }
        out.text = w[2].text;
        return true;
      }
      if (word == "double-click" && args == 3) {
        // "double-click <x> <y> shift|space": the key held during the double click.
        out.text = Lower(w[3].text);
        if (out.text != "shift" && out.text != "space") {
          error = "usage: double-click <x> <y> [shift|space]";
          return false;
        }
        for (size_t i = 1; i <= 2; ++i) {
          double v = 0;
          if (!ToDouble(w[i].text, v)) {
            error = "usage: double-click <x> <y> [shift|space] (numbers)";
            return false;
          }
          out.values.push_back(v);
        }
        return true;
      }
      const struct {
        const char* word;
        size_t least, most;
        const char* usage;
      } kForms[] = {{"rest", 2, 2, "rest <x> <y>"},
                    {"request", 3, 4, "request <n> <kind> <value> [<argument>]"},
                    {"designate", 2, 2, "designate <x> <y>"},
                    {"designate-window", 4, 4, "designate-window <x1> <y1> <x2> <y2>"},
                    {"float-menu", 3, 3, "float-menu <x> <y> <command>"},
                    {"double-click", 2, 2, "double-click <x> <y> [shift|space]"},
                    {"context", 3, 3, "context <x> <y> <command>"},
                    {"pick", 2, 2, "pick <x> <y>"}};
      for (const auto& f : kForms) {
        if (word != f.word) continue;
        if (!count(f.least, f.most, f.usage)) return false;
        for (size_t i = 1; i <= args; ++i) {
          double v = 0;
          if (!ToDouble(w[i].text, v)) {
            error = std::string("usage: ") + f.usage + " (numbers)";
            return false;
          }
          out.values.push_back(v);
        }
        return true;
      }
      return false;
    }
    case ActionKind::Field:
      if (!count(1, 1, "field <number>")) return false;
      if (!ToInt(w[1].text, 1, 255, out.number)) {
        error = "a field is a number from 1 to 255 (255 the common plans)";
        return false;
      }
      return true;
    case ActionKind::Wait:
      if (!count(1, 1, "wait <milliseconds>")) return false;
      if (!ToInt(w[1].text, 0, 86400000, out.number)) {
        error = "a wait is 0 to 86400000 milliseconds";
        return false;
      }
      return true;
    case ActionKind::PrintSvg:
      if (!count(3, 4, "print-svg <job> <page> <path> [showcase]")) return false;
      if (w.size() == 5) {
        if (w[4].text != "showcase") {
          error = "\"" + w[4].text + "\" is not in its place (print-svg <job> <page> <path> [showcase])";
          return false;
        }
        out.name = "showcase";  // the printed page is one of the run's showcase pictures
      }
      if (!ToInt(w[1].text, 0, 1000000, out.number) || !ToInt(w[2].text, 1, 100000, out.answer)) {
        error = "a job is 0 (the latest) or its number, a page 1 or more";
        return false;
      }
      out.text = w[3].text;
      if (out.text.empty()) {
        error = "the path is empty";
        return false;
      }
      return true;
    case ActionKind::DxfSvg:
      if (!count(2, 3, "dxf-svg <dxf path> <svg path> [showcase]")) return false;
      if (w.size() == 4) {
        if (w[3].text != "showcase") {
          error = "\"" + w[3].text + "\" is not in its place (dxf-svg <dxf path> <svg path> [showcase])";
          return false;
        }
        out.number = 2;  // the picture is one of the run's showcase pictures
      }
      out.name = w[1].text;
      out.text = w[2].text;
      if (out.name.empty() || out.text.empty()) {
        error = "a path is empty";
        return false;
      }
      return true;
    case ActionKind::ExpectPrint:
      if (!count(2, 2, "expect-print <document name> <pages>")) return false;
      out.text = w[1].text;
      if (out.text.empty() || !ToInt(w[2].text, 0, 100000, out.number)) {
        error = "a printed document has a name and its number of pages (0 or more)";
        return false;
      }
      return true;
    case ActionKind::Translation:
      if (!count(2, 3, "translation <find> <replace> [<element>]")) return false;
      out.name = w[1].text;
      out.text = w[2].text;
      out.number = -1;
      if (out.name.empty() || (args == 3 && !ToInt(w[3].text, 0, 256000, out.number))) {
        error = "a translation has a text to find and, when an element is picked, its number (0 to 256000)";
        return false;
      }
      return true;
    case ActionKind::Printer: {
      if (args == 1 && Lower(w[1].text) == "none") {
        out.number = -1;
        return true;
      }
      if (!count(4, 5, "printer <name> <width mm> <height mm> <dpi> [default] | printer none")) return false;
      int width = 0, height = 0, dpi = 0;
      if (w[1].text.empty() || !ToInt(w[2].text, 1, 10000, width) || !ToInt(w[3].text, 1, 10000, height) ||
          !ToInt(w[4].text, 1, 4800, dpi)) {
        error = "a printer has a name, its page in millimetres (1 to 10000) and its resolution (1 to 4800 dpi)";
        return false;
      }
      if (args == 5 && Lower(w[5].text) != "default") {
        error = "the last word of a printer is \"default\"";
        return false;
      }
      out.name = w[1].text;
      out.x = width;
      out.y = height;
      out.answer = dpi;
      out.number = args == 5 ? 1 : 0;
      return true;
    }
    case ActionKind::Clock:
      if (!count(2, 2, "clock <yyyy-mm-dd> <hh:mm:ss>")) return false;
      if (!ToTime(w[1].text, w[2].text, out.time)) {
        error = "\"" + RestOf(w, 1) + "\" is not a time (yyyy-mm-dd hh:mm:ss)";
        return false;
      }
      return true;
    case ActionKind::Box:
    case ActionKind::ExpectLog:
    case ActionKind::ExpectBox:
    case ActionKind::ExpectTitle:
    case ActionKind::Echo: return true;  // read above
    case ActionKind::ExpectFile:
      if (!count(1, 1, "expect-file <path>")) return false;
      out.text = w[1].text;
      if (out.text.empty()) {
        error = "the path is empty";
        return false;
      }
      return true;
    case ActionKind::Svg:
      // "svg <path>": the sheet's stored records; "display": the sheet repainted; "showcase": the
      // picture is one that the run names first among its outputs.
      if (!count(1, 3, "svg <path> [display] [showcase]")) return false;
      out.text = w[1].text;
      if (out.text.empty()) {
        error = "the path is empty";
        return false;
      }
      out.number = 0;
      for (size_t i = 2; i < w.size(); ++i) {
        const int flag = w[i].text == "display" ? 1 : w[i].text == "showcase" ? 2 : 0;
        if (!flag || (out.number & flag) || (flag == 1 && out.number)) {
          error = "\"" + w[i].text + "\" is not in its place (svg <path> [display] [showcase])";
          return false;
        }
        out.number |= flag;
      }
      return true;
    case ActionKind::EditorPick: {
      if (!count(2, 2, "editor-pick <control> <row>")) return false;
      int row = 0;
      if (!ToInt(w[1].text, 0, 65535, out.number) || !ToInt(w[2].text, 0, 65535, row)) {
        error = "a control id and a row are numbers from 0 to 65535";
        return false;
      }
      out.arguments.push_back(row);
      return true;
    }
    case ActionKind::EditorSvg:
      if (!count(1, 2, "editor-svg <path> [display]")) return false;
      if (args == 2 && w[2].text != "display") {
        error = "\"" + w[2].text + "\" is not \"display\" (editor-svg <path> [display])";
        return false;
      }
      out.number = args == 2 ? 1 : 0;
      out.text = w[1].text;
      return !out.text.empty() || (error = "the path is empty", false);
    case ActionKind::EditorWindow: {
      const char* usage = "editor-window <class> click|right <x> <y> | editor-window <class> paint <path>";
      const std::string what = args >= 2 ? Lower(w[2].text) : std::string();
      const bool paint = what == "paint";
      if ((what != "click" && what != "right" && !paint) || args != (paint ? 3u : 4u)) {
        error = std::string("usage: ") + usage;
        return false;
      }
      out.name = w[1].text;
      out.number = what == "click" ? 0 : what == "right" ? 1 : 2;
      if (paint) {
        out.text = w[3].text;
        return !out.text.empty() || (error = "the path is empty", false);
      }
      int x = 0, y = 0;
      if (!ToInt(w[3].text, -65535, 65535, x) || !ToInt(w[4].text, -65535, 65535, y)) {
        error = "a point of the window is two whole numbers of pixels";
        return false;
      }
      out.x = x;
      out.y = y;
      return true;
    }
    case ActionKind::Call: {
      const char* usage = "call <library> <export> [<integer> ...] [<text>] [= <expected>]";
      if (args < 2) {
        error = std::string("usage: ") + usage;
        return false;
      }
      out.name = w[1].text;
      out.text = w[2].text;
      for (size_t i = 3; i < w.size(); ++i) {
        long long value = 0;
        if (w[i].text == "=") {
          if (i + 2 != w.size() || !ToLongLong(w[i + 1].text, value)) {
            error = "\"=\" is followed by the one expected integer";
            return false;
          }
          out.expectResult = true;
          out.expected = value;
          break;
        }
        if (out.hasTextArgument) {
          error = "a call's text (\"" + out.textArgument + "\") is its last argument";
          return false;
        }
        if (!ToLongLong(w[i].text, value)) {
          // A word that is no integer is the call's one text argument (a path), after the integers.
          out.textArgument = w[i].text;
          out.hasTextArgument = true;
          continue;
        }
        out.arguments.push_back(value);
      }
      if (out.arguments.size() > (out.hasTextArgument ? 3u : 4u)) {
        error = out.hasTextArgument ? "a call with a text takes at most three integers" : "a call takes at most four integers";
        return false;
      }
      return true;
    }
    case ActionKind::Strict: {
      if (!count(1, 1, "strict on|off")) return false;
      const std::string v = Lower(w[1].text);
      if (v != "on" && v != "off") {
        error = "usage: strict on|off";
        return false;
      }
      out.number = v == "on" ? 1 : 0;
      return true;
    }
    case ActionKind::Navigator:  // taken whole above, before the line is cut into words
      break;
  }
  return false;
}

// The first byte of a line that is a control character (a tab is a blank), npos when none: a
// byte 0 would cut a word short where the line goes on ("command 32<0>0106" is no command 32).
static size_t ControlCharacterAt(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) return i;
  }
  return std::string::npos;
}

Script ParseScript(const std::string& text) {
  Script script;
  size_t start = 0;
  int lineNumber = 0;
  bool started = false;
  bool running = false;  // started and not stopped since
  bool stopped = false;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++lineNumber;
    std::string line = text.substr(start, end - start);
    if (lineNumber == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // a UTF-8 mark
    Action action;
    std::string error;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a line ended as on Windows
    const size_t control = ControlCharacterAt(line);
    if (control != std::string::npos) {
      char what[96];
      snprintf(what, sizeof what, ": a control character (byte 0x%02X) at column %zu: a script is plain text",
               static_cast<unsigned char>(line[control]), control + 1);
      script.errors.push_back("line " + std::to_string(lineNumber) + what);
    } else if (ParseLine(line, lineNumber, action, error)) {
      // Whole-script rules: one start (another only after a stop), the language codes go into the
      // host record before the first, and after a stop nothing drives the system until it starts
      // again.
      if (action.kind == ActionKind::Start && running)
        script.errors.push_back("line " + std::to_string(lineNumber) + ": the system is started only once");
      else if (action.kind == ActionKind::Language && started)
        script.errors.push_back("line " + std::to_string(lineNumber) +
                                ": language codes are set before start");
      else if (action.kind == ActionKind::Standard && running)
        script.errors.push_back("line " + std::to_string(lineNumber) +
                                ": the standard is set while the system is stopped");
      else if (action.kind == ActionKind::Stop && !running)
        script.errors.push_back("line " + std::to_string(lineNumber) + ": stop comes after a start line");
      else if (stopped && !running && NeedsRunningSystem(action.kind))
        script.errors.push_back("line " + std::to_string(lineNumber) + ": " + ActionWord(action.kind) +
                                " comes after stop: start the system again first");
      else
        script.actions.push_back(action);
      if (action.kind == ActionKind::Start) started = running = true;
      if (action.kind == ActionKind::Stop) {
        running = false;
        stopped = true;
      }
    } else if (!error.empty()) {
      script.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  // A script without a start line starts the system before its first line; with one, what
  // drives the system comes after it.
  for (const Action& a : script.actions) {
    if (a.kind == ActionKind::Start) break;
    if (!started && a.kind == ActionKind::Language)
      script.errors.push_back("line " + std::to_string(a.line) +
                              ": language codes are set before start (add a start line after them)");
    if (started && NeedsRunningSystem(a.kind))
      script.errors.push_back("line " + std::to_string(a.line) + ": " + ActionWord(a.kind) +
                              " comes before the start line");
  }
  return script;
}

}  // namespace host
