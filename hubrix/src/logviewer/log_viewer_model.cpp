// The log viewer's data: reading a report, the locators of its lines, the code statistics and the
// mark operations.
#include "log_viewer_model.h"

#include <stdlib.h>
#include <string.h>

#include <stdexcept>

namespace hubrix::logview {

namespace {

// Turns a report file into elements and keeps the marks set on them. LogLineReader cuts the file
// into lines of visible text and locator, and MakeElement builds an element from the two. Marks
// and the selection refer to elements by index, so elements must not be reordered or removed while
// these are in use. For the letters 'C' to 'J', Apply and WouldChange take their elements from the
// same helper, Targets.
constexpr char kDle = 0x10;
constexpr int kCountLimit = 32000;
constexpr size_t kMessageLimit = 2048;

// A decimal integer that fills the whole token; false for anything else.
bool ParseInt(const std::string& token, int& value) {
  if (token.empty()) return false;
  char* end = nullptr;
  // strtol stops at the first character that is no digit, so "12a" leaves end on the 'a' and is
  // refused. A number too large is clamped to the range of long, which has 32 bits on Windows, so
  // the cast loses nothing.
  long v = strtol(token.c_str(), &end, 10);
  if (!end || *end != 0) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseReal(const std::string& token, double& value) {
  if (token.empty()) return false;
  char* end = nullptr;
  double v = strtod(token.c_str(), &end);
  if (!end || *end != 0) return false;
  value = v;
  return true;
}

std::vector<std::string> Tokens(const std::string& locator) {
  std::vector<std::string> out;
  std::string token;
  for (char c : locator) {
    // Runs of separators count as one, so no token is empty: "7;;+ 5" gives "7", "+" and "5".
    // MakeElement relies on this when it reads the first character of a token.
    if (c == ' ' || c == ';') {
      if (!token.empty()) out.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) out.push_back(token);
  return out;
}

}  // namespace

void CodeStatistics::Reset() {
  counts.clear();
  index.clear();
  // The crossed limits, lowest 32000 and highest 1, mean an empty range: Any() is false until a
  // code from 1 to 32000 is counted.
  lowest = kCountLimit;
  highest = 1;
}

void CodeStatistics::Count(int code) {
  // The place is the size before the append, so the pair has to be pushed right after it. Codes
  // 40, 7, 40 give the counts (40, 2) and (7, 1) and the range 7 to 40.
  const auto placed = index.emplace(code, counts.size());
  if (placed.second) {
    counts.push_back({code, 1});
  } else {
    int& count = counts[placed.first->second].second;
    if (count < kCountLimit) ++count;
  }
  // Codes outside 1..32000 are counted but never offered in the filter.
  if (code >= 1 && code <= kCountLimit) {
    if (code < lowest) lowest = code;
    if (code > highest) highest = code;
  }
}

int CodeStatistics::CountOf(int code) const {
  const auto found = index.find(code);
  return found == index.end() ? 0 : counts[found->second].second;
}

// Tokens in order: group, sign, code, kind (1..6), field (1..255), sub (0..256), page (1..512), x,
// y. Reading stops at the first missing token and at a kind, field, sub or page out of range; the
// line has a position only when its page was accepted.
LogElement MakeElement(const std::string& text, const std::string& locator) {
  LogElement e;
  e.text = text;
  // "12;+;1045;2;3;0;7;120.5;80" gives group 12, a first line, code 1045, kind 2, field 3, sub 0,
  // page 7 and the point 120.5, 80. With 600 as the page, the kind, field and sub stay but
  // hasPosition remains 0.
  std::vector<std::string> t = Tokens(locator);
  size_t n = t.size();
  int v = 0;
  if (n < 1 || !ParseInt(t[0], v)) return e;
  e.group = v;
  if (n < 2) return e;
  e.firstLine = t[1][0] == '+' ? 1 : 0;
  if (n < 3) return e;
  if (ParseInt(t[2], v)) e.code = v;
  struct Range {
    int* field;
    int low, high;
  };
  const Range ranges[] = {{&e.kind, 1, 6}, {&e.field, 1, 255}, {&e.sub, 0, 256}, {&e.page, 1, 512}};
  for (size_t i = 0; i < 4; ++i) {
    if (n < 4 + i || !ParseInt(t[3 + i], v) || v < ranges[i].low || v > ranges[i].high) {
      // Values read before the stop stay; the line has no position.
      return e;
    }
    *ranges[i].field = v;
  }
  e.hasPosition = 1;
  // A missing or unreadable coordinate stays 0; the line still has a position.
  if (n >= 8) ParseReal(t[7], e.x);
  if (n >= 9) ParseReal(t[8], e.y);
  return e;
}

bool LogLineReader::Next(char& c) {
  if (left_ == 0) {
    DWORD read = 0;
    if (!ReadFile(file_, buffer_, sizeof buffer_, &read, nullptr)) read = 0;
    left_ = read;
    index_ = 0;
    if (left_ == 0) return false;
  }
  c = buffer_[index_++];
  --left_;
  return true;
}

bool LogLineReader::Peek(char& c) {
  if (!Next(c)) return false;
  // The byte goes back into the buffer it was just taken from.
  --index_;
  ++left_;
  return true;
}

bool LogLineReader::ReadLine(std::string& text, std::string& locator) {
  if (!file_ || file_ == INVALID_HANDLE_VALUE) throw std::runtime_error("Invalid file handle");
  text.clear();
  locator.clear();
  char c = 0;
  if (!Next(c) || c == 0) return false;
  bool inLocator = false;
  for (;;) {
    if (c == 0 || c == '\n') break;
    if (c == '\r') {
      char after = 0;
      Next(after);
      break;
    }
    if (inLocator) {
      if (c != ' ' && c != '\t') locator += c;
    } else if (c == ' ') {
      char after = 0;
      if (Peek(after) && after == kDle) {
        Next(after);
        inLocator = true;
      } else {
        text += ' ';
      }
    } else if (c == '\t') {
      text += "  ";
    } else {
      text += c;
    }
    if (!Next(c)) break;
  }
  // A last line without a line end still counts, and an empty line gives true with an empty text.
  return true;
}

// From 'C' on the letters come in pairs, mark then unmark: 'C'/'D' same code on the page, 'E'/'F'
// any code on the page, 'G'/'H' same code in the report, 'I'/'J' any code in the report.
bool NeedsPosition(char l) {
  return l == '-' || l == 'A' || l == 'B' || l == 'C' || l == 'D' || l == 'G' || l == 'H';
}
bool IsOnPage(char l) { return l >= 'C' && l <= 'F'; }
bool IsInPlan(char l) { return l >= 'G' && l <= 'J'; }
bool IsMarking(char l) { return l == 'C' || l == 'E' || l == 'G' || l == 'I'; }
bool IsUnmarking(char l) { return l == 'D' || l == 'F' || l == 'H' || l == 'J'; }
bool SameCodeOnly(char l) { return l == 'C' || l == 'D' || l == 'G' || l == 'H'; }

void LogModel::Clear() {
  elements.clear();
  marks.clear();
  selected = -1;
  codes.Reset();
}

int LogModel::MarkOf(int element) const {
  for (size_t i = 0; i < marks.size(); ++i)
    if (marks[i].element == element) return static_cast<int>(i);
  return -1;
}

bool LogModel::IsOnPage(int element, const PageKey& p) const {
  if (!HasPosition(element)) return false;
  const LogElement& e = elements[element];
  return e.kind == p.kind && e.field == p.field && e.sub == p.sub && e.page == p.page;
}

namespace {

// The elements an operation of 'C' to 'J' works on, in order.
std::vector<int> Targets(const LogModel& m, char letter, const PageKey& page) {
  std::vector<int> out;
  int code = 0;
  if (SameCodeOnly(letter)) {
    if (!m.HasPosition(m.selected)) return out;
    code = m.elements[m.selected].code;
  }
  for (int i = 0; i < static_cast<int>(m.elements.size()); ++i) {
    if (!m.HasPosition(i)) continue;
    // The free IsOnPage tests the letter, the member tests the element; 'G' to 'J' pass here with
    // elements of any page.
    if (logview::IsOnPage(letter) && !m.IsOnPage(i, page)) continue;
    if (SameCodeOnly(letter) && m.elements[i].code != code) continue;
    out.push_back(i);
  }
  return out;
}

}  // namespace

bool LogModel::Apply(char letter, const PageKey& page) {
  if (letter == '-' || letter == 'A' || letter == 'B') {
    if (!HasPosition(selected)) return false;
    if (letter == 'B') {
      int at = MarkOf(selected);
      if (at >= 0) marks.erase(marks.begin() + at);
      return true;
    }
    // '-' and 'A' do the same: the selected line's mark alone becomes current, and older marks
    // stay.
    for (LogMark& mark : marks) mark.current = mark.element == selected ? 1 : 0;
    if (!IsMarked(selected)) marks.push_back({1, selected});
    return true;
  }
  if (!IsMarking(letter) && !IsUnmarking(letter)) return false;
  std::vector<int> targets = Targets(*this, letter, page);
  if (IsMarking(letter)) {
    for (LogMark& mark : marks) mark.current = 0;
    for (int i : targets) {
      // The search before the insert keeps at most one mark per element, which the single erase
      // below counts on.
      int at = MarkOf(i);
      if (at >= 0) marks[at].current = 1;
      else marks.push_back({1, i});
    }
  } else {
    for (int i : targets) {
      int at = MarkOf(i);
      if (at >= 0) marks.erase(marks.begin() + at);
    }
  }
  return !targets.empty();
}

bool LogModel::WouldChange(char letter, const PageKey& page) const {
  if (letter == 'A') return HasPosition(selected) && !IsMarked(selected);
  if (letter == 'B') return HasPosition(selected) && IsMarked(selected);
  if (SameCodeOnly(letter) && (!HasPosition(selected) || elements[selected].code <= 0)) return false;
  for (int i : Targets(*this, letter, page))
    if (IsMarking(letter) ? !IsMarked(i) : IsMarked(i)) return true;
  return false;
}

std::string LogModel::MessageText(int element) const {
  if (!Valid(element)) return std::string();
  const LogElement& e = elements[element];
  // Back to the message's first line: the lines before it with the same group and code.
  int first = element;
  while (!elements[first].firstLine && first > 0 && elements[first - 1].group == e.group &&
         elements[first - 1].code == e.code)
    --first;
  std::string text;
  for (int i = first; i < static_cast<int>(elements.size()); ++i) {
    const LogElement& line = elements[i];
    // i > first lets the first line through, though its own firstLine flag may be set.
    if (i > first && (line.firstLine || line.group != e.group || line.code != e.code)) break;
    if (!text.empty()) text += '\n';
    text += line.text;
    // The LFs count towards the limit and the dots come on top, so the longest result has 2051
    // characters.
    if (text.size() >= kMessageLimit) {
      text.resize(kMessageLimit);
      text += "...";
      break;
    }
  }
  return text;
}

int LogModel::ErrorCount() const {
  int n = 0;
  for (const LogElement& e : elements)
    if (e.firstLine && e.code > 0) ++n;
  return n;
}

}  // namespace hubrix::logview
