// The special line walker: the elements of a definition along a segment, the decorations in their
// windows, the phase carried into a joined segment and restarted otherwise, the turned shapes.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/module_fixture.h>

#include "libs/pageoutput/special_lines.h"
#include "posts_line.h"

namespace {

class SpecialLineTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The post: a stroke from 1 unit along the line to 1 unit across it.
    const SpecialLineDefinition d = pageoutput_test::PostsLine({1, 0}, {0, 1});
    DrawcoreSetSpecialLines(&d, 1);
  }
  void TearDown() override {
    DrawcoreSetSpecialLines(nullptr, 0);
    ModuleFixture::TearDown();
  }
  // The walk's calls as text: "m x y", "l x y", "d width x1 y1 x2 y2".
  std::vector<std::string> calls;
  pageoutput::SpecialLineWalker walker{
      [this](int x, int y) { calls.push_back("m " + std::to_string(x) + " " + std::to_string(y)); },
      [this](int x, int y) { calls.push_back("l " + std::to_string(x) + " " + std::to_string(y)); },
      [this](int width, const std::vector<std::vector<POINT>>& strokes) {
        std::string text = "d " + std::to_string(width);
        for (const POINT& p : strokes[0]) text += " " + std::to_string(p.x) + " " + std::to_string(p.y);
        calls.push_back(text);
      }};
};

TEST_F(SpecialLineTest, ElementsDecorationsAndThePhaseOfAJoinedSegment) {
  // 1 mm per pixel; a line to the left (180 degrees) keeps its shapes as defined: x along the line,
  // y to its left (down on the sheet: device y grows).
  walker.Restart();
  walker.Segment(100, 0, 75, 0, 32, 1.0);
  const std::vector<std::string> first = {"m 100 0", "l 94 0", "d 1 91 0 92 1", "m 90 0", "l 84 0", "d 1 81 0 82 1",
                                          "m 80 0", "l 75 0"};
  EXPECT_EQ(calls, first) << "two whole elements, then 5 mm of the third as the rest";
  // The next segment starts where this one ended: the third element goes on 5 mm in, its dash
  // has 1 mm left and its post comes 3 mm on.
  calls.clear();
  walker.Segment(75, 0, 65, 0, 32, 1.0);
  const std::vector<std::string> joined = {"m 75 0", "l 74 0", "d 1 71 0 72 1", "m 70 0", "l 65 0"};
  EXPECT_EQ(calls, joined);
  // A segment that starts elsewhere starts the pattern again.
  calls.clear();
  walker.Segment(60, 0, 50, 0, 32, 1.0);
  EXPECT_EQ(calls.at(1), "l 54 0") << "a whole dash of 6 mm";
  // So does a new record.
  calls.clear();
  walker.Restart();
  walker.Segment(50, 0, 40, 0, 32, 1.0);
  EXPECT_EQ(calls.at(1), "l 44 0");
}

TEST_F(SpecialLineTest, ThePhaseIsAtMostTheDashLessHalfAMillimetre) {
  // Half a millimetre per pixel.
  walker.Restart();
  walker.Segment(200, 0, 142, 0, 32, 0.5);  // 29 mm: 9 mm into the third element
  calls.clear();
  walker.Segment(142, 0, 122, 0, 32, 0.5);
  // Carried 5.5 mm (not 9): 0.5 mm of dash left, the post 2.5 mm on.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[1], "l 141 0");
  EXPECT_EQ(calls[2], "d 1 135 0 137 2");
}

TEST_F(SpecialLineTest, ShapesTurnOnALineOutsideOneHundredTwentyToThreeHundredDegrees) {
  // A line to the right (0 degrees): the shape turns by 180 degrees around its position.
  walker.Restart();
  walker.Segment(0, 0, 10, 0, 32, 1.0);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[2], "d 1 7 0 8 1") << "x and y both reversed";
}

TEST_F(SpecialLineTest, AStyleTheHostDoesNotHoldIsTheUnknownLine) {
  EXPECT_STREQ(pageoutput::SpecialLineOf(32).name, "Posts");
  EXPECT_STREQ(pageoutput::SpecialLineOf(33).name, "Unknown line!");
  EXPECT_STREQ(pageoutput::SpecialLineOf(-5).name, "Unknown line!");
  DrawcoreSetSpecialLines(nullptr, 0);
  EXPECT_STRNE(pageoutput::SpecialLineOf(32).name, "Unknown line!") << "the host's first built-in line";
}

}  // namespace
