// Grid snapping by truncation and the two designation parts of a terminal.
#include <string.h>

#include <string>

#include "common/project/plan_data_segments.h"
#include "wire_fixture.h"
#include "wires/grid_snapping.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks how a sheet point is truncated onto the grid of 80 by 50 cells, 5 units each, and how a
// terminal's designation is put together from a strip part and a terminal part. The second fixture
// fills one place's strip names and number offsets in SetUp, and its Build runs the function once
// and keeps both texts for the test to compare.
class GridSnapping : public WireFixture {};

TEST_F(GridSnapping, PointsSnapDownIntoTheirCellAndStayOnTheGrid) {
  struct Case { double x, y, wantX, wantY; const char* why; };
  // Row 0 is at the top, so y = (49 - row) * 5: a y of 250 is held to row 0 and gives 245, while
  // an x of 412 is held to column 79 and gives 395.
  const Case kCases[] = {
      {-3, 100, 0, 100, "left of the grid: column 0"},
      {412, 100, 395, 100, "right of the grid: column 79"},
      {14.99, 100, 10, 100, "truncated, not rounded to the nearest cell"},
      {100, 250, 100, 245, "above the grid: row 0"},
      {100, -1, 100, 0, "below the grid: row 49"},
      {100, 104.9, 100, 100, "y truncated too"},
  };
  for (const Case& c : kCases) {
    double x = c.x, y = c.y;
    SnapPointToGridCell(&x, &y);
    EXPECT_DOUBLE_EQ(x, c.wantX) << c.why;
    EXPECT_DOUBLE_EQ(y, c.wantY) << c.why;
  }
}

class TerminalSigns : public WireFixture {
 protected:
  void SetUp() override {
    WireFixture::SetUp();
    GivePlaces(2);
    settings.device_sign = '-';
    settings.terminal_sign = ':';
    settings.level_separator = '.';
    settings.level_first_letter = 'a';
    strcpy(placeBlock[1].rail_signs[0], "X1");
    strcpy(placeBlock[1].rail_signs[61], "X62 tail");
    // Strips count from 1, so entries 0 and 61 belong to strips 1 and 62. The offset is added to
    // the terminal number: number 5 on strip 62 reads 105.
    placeBlock[1].strip_number_offsets[0] = 0;
    placeBlock[1].strip_number_offsets[61] = 100;
  }
  std::string strip, terminal;
  void Build(int place, int number, int stripNumber, int flags, int level, const char* name) {
    char s[kStripTextBytes + 4], t[kTerminalTextBytes + 4];
    // The filling leaves no zero byte behind, so the texts end in the right place only if the
    // function writes its own terminators.
    memset(s, 'Z', sizeof s);
    memset(t, 'Z', sizeof t);
    BuildTerminalSignTexts(s, t, place, number, stripNumber, flags, level, name);
    strip = s;
    terminal = t;
  }
};

TEST_F(TerminalSigns, TheTerminalPartByNumberNameAndLevel) {
  settings.level_suffix_switch = 1;
  struct Case { int number, strip, flags, level; const char* name; const char* want; const char* why; };
  const Case kCases[] = {
      {5, 1, 0, 2, "", ":5.b", "level 2: the separator and the level-1 letter moved on by one"},
      {0, 1, 0, 0, "", ":?", "no number and no name"},
      {5, 0, 0, 0, "", ":5", "strip 0 is strip 1 (offset 0)"},
      {5, 63, 0, 0, "", ":105", "strip 63 is strip 62 (offset 100)"},
      {5, 1, 1, 2, "PE12345", ":PE12", "a name: four characters, no suffix"},
      {5, 1, 1 | kTerminalLevelOnName, 2, "PE", ":PE.b", "a name with the suffix asked for"},
  };
  for (const Case& c : kCases) {
    Build(2, c.number, c.strip, c.flags, c.level, c.name);
    EXPECT_EQ(terminal, c.want) << c.why;
  }
  settings.level_suffix_switch = 0;
  Build(2, 5, 1, 0, 2, "");
  EXPECT_EQ(terminal, ":5") << "the switch off: no suffix";
}

TEST_F(TerminalSigns, TheStripPartFromThePlaceHeldToThePlan) {
  Build(9, 1, 62, 0, 0, "");
  EXPECT_EQ(strip, "-X62") << "place 9 of 2 is the last place; the name ends at its blank";
  settings.device_sign = ' ';
  Build(2, 1, 1, 0, 0, "");
  EXPECT_EQ(strip, "X1") << "a blank device sign is left out";
  // The count is cleared last because the checks above need both places.
  common::PlanData().placeCount = 0;
  Build(1, 1, 1, 0, 0, "");
  EXPECT_EQ(strip, "") << "no places: no strip name";
}

}  // namespace
}  // namespace schemoratest
