// The dash patterns walked along segments: the lengths of dashes and gaps in units, and the
// pattern's position running on into a joined segment and starting again otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/pageoutput/dash_patterns.h"

namespace {

// "M x,y" for a move and "L x,y" for a line, in order.
struct Recorder {
  std::vector<std::string> calls;
  pageoutput::DashWalker walker{[this](int x, int y) { calls.push_back("M " + Point(x, y)); },
                                [this](int x, int y) { calls.push_back("L " + Point(x, y)); }};
  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

TEST(DashPatterns, TheTableOfTheLineStyles) {
  struct Case { int style; std::vector<int> pattern; };
  const Case kCases[] = {{1, {12, 4}}, {2, {4, 4}}, {3, {12, 4, 3, 4}}, {4, {12, 4, 3, 4, 3, 4}},
                         {6, {12, 4}}, {7, {4, 4}}, {5, {}},          {0, {}}};
  for (const Case& c : kCases) {
    int count = 0;
    const int* p = pageoutput::DashPattern(c.style, &count);
    EXPECT_EQ(std::vector<int>(p, p + count), c.pattern) << "style " << c.style;
  }
}

TEST(DashPatterns, Style3DrawsItsDashesInUnitsAndRunsOnIntoAJoinedSegment) {
  Recorder r;
  r.walker.Restart();
  // Unit 2: dashes of 24 and 6 pixels, gaps of 8.
  r.walker.Segment(0, 0, 40, 0, 3, 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"M 0,0", "L 24,0", "M 32,0", "L 38,0", "M 40,0"}));
  r.calls.clear();
  // Joined at (40, 0): the gap after the short dash had 6 of its 8 pixels left.
  r.walker.Segment(40, 0, 40, 30, 3, 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"M 40,0", "M 40,6", "L 40,30"}));
  r.calls.clear();
  // Not joined: the pattern starts again with its first dash.
  r.walker.Segment(100, 0, 130, 0, 3, 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"M 100,0", "L 124,0", "M 130,0"}));
  r.calls.clear();
  // Another width at the joint starts again as well.
  r.walker.Segment(130, 0, 160, 0, 3, 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"M 130,0", "L 142,0", "M 146,0", "L 149,0", "M 153,0", "L 160,0"}));
}

TEST(DashPatterns, ANewRecordStartsThePatternAgain) {
  Recorder r;
  r.walker.Segment(0, 0, 10, 0, 1, 1);
  r.calls.clear();
  r.walker.Restart();
  r.walker.Segment(10, 0, 30, 0, 1, 1);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"M 10,0", "L 22,0", "M 26,0", "L 30,0"}));
}

}  // namespace
