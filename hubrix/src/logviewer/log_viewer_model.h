// The log viewer's data: the lines of a report with their locators, the marks shown on the
// drawing, the code statistics of the filter, and the mark operations the letters 'A' to 'J' and
// '-' stand for. No window here: the viewer's window (log_viewer_window.cpp) owns one LogModel
// and shows it.
#pragma once

#include <stdint.h>

#include <string>
#include <unordered_map>
#include <vector>

#include <windows.h>

namespace hubrix::logview {

// One report line. The position is the one the locator gives when its page was accepted.
struct LogElement {
  uint8_t hasPosition = 0;  // bit 0: the line has a position
  std::string text;         // the visible text
  int group = 0;            // running message number of the report
  uint8_t firstLine = 0;    // 1 on the first line of a message
  int code = -1;            // message code, -1 when missing
  int kind = 0;
  int field = 0;
  int sub = 0;
  int page = 0;
  double x = 0;
  double y = 0;
};

// A mark on the drawing: current is 1 for the marks of the latest marking operation.
struct LogMark {
  uint8_t current = 0;
  int element = 0;
};

// The page a module shows: plan kind, field, sub-index and page number.
struct PageKey {
  int kind = 0;
  int field = 0;
  int sub = 0;
  int page = 0;
};

// How many first lines carry each code, in the order the codes first appear. Only codes 1..32000
// widen the lowest/highest range that the filter offers; a count stops at 32000. A report may carry
// as many distinct codes as lines, so a code finds its count through a hash index, not a search.
struct CodeStatistics {
  std::vector<std::pair<int, int>> counts;  // (code, count)
  std::unordered_map<int, size_t> index;    // code -> its place in counts
  int lowest = 32000;
  int highest = 1;

  void Reset();
  void Count(int code);
  int CountOf(int code) const;  // 0 when the code was never counted
  bool Any() const { return lowest <= highest; }
};

// Builds an element from a line's visible text and its locator (the text after space and DLE).
LogElement MakeElement(const std::string& text, const std::string& locator);

// Reads a report line by line from an open file through a 4096-byte buffer.
class LogLineReader {
 public:
  explicit LogLineReader(HANDLE file) : file_(file) {}
  // The next line's text and locator; false (both empty) when the file has no further line (no
  // byte left, or a NUL where a line would begin). The end is told apart from the text, so a line
  // that reads "EOF" is a line like any other. Throws std::runtime_error("Invalid file handle")
  // without an open file.
  bool ReadLine(std::string& text, std::string& locator);

 private:
  bool Next(char& c);   // the next byte, false at the end
  bool Peek(char& c);   // the next byte without taking it
  HANDLE file_;
  char buffer_[4096];
  DWORD left_ = 0;
  DWORD index_ = 0;
};

// The letters of the mark operations.
bool NeedsPosition(char letter);          // '-', 'A', 'B', 'C', 'D', 'G', 'H'
bool IsOnPage(char letter);               // 'C' to 'F'
bool IsInPlan(char letter);               // 'G' to 'J'
bool IsMarking(char letter);              // 'C', 'E', 'G', 'I'
bool IsUnmarking(char letter);            // 'D', 'F', 'H', 'J'
bool SameCodeOnly(char letter);           // 'C', 'D', 'G', 'H'

struct LogModel {
  std::vector<LogElement> elements;
  std::vector<LogMark> marks;
  int selected = -1;  // the selected element index, -1 = none
  CodeStatistics codes;

  void Clear();
  bool Valid(int element) const { return element >= 0 && element < static_cast<int>(elements.size()); }
  bool HasPosition(int element) const { return Valid(element) && (elements[element].hasPosition & 1); }
  // Index of the element's mark in the list, -1 when it has none.
  int MarkOf(int element) const;
  bool IsMarked(int element) const { return MarkOf(element) >= 0; }
  bool IsOnPage(int element, const PageKey& page) const;

  // Runs the operation of the letter on the marks (the module's page for 'C' to 'F'); true when
  // it touched at least one element ('-', 'A', 'B': the selected element has a position).
  bool Apply(char letter, const PageKey& page);
  // Whether the operation would change a mark: drives the enabled state of the mark menu items.
  bool WouldChange(char letter, const PageKey& page) const;
  // The whole message an element belongs to: the consecutive lines with its group and code from
  // the message's first line on, joined by LF; "..." and the end at 2048 characters.
  std::string MessageText(int element) const;
  void RemoveAllMarks() { marks.clear(); }

  // Number of first lines whose code is above 0 (the info button's count).
  int ErrorCount() const;
};

}  // namespace hubrix::logview
