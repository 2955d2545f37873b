// The bus-wire labels: where a label stands by the line's direction, the name cut to 10
// characters in the line's colour, a line too short for its name without a label, other lines
// without one.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/module_fixture.h>

#include "common/project/plan_data_segments.h"
#include "libs/linelabels/line_labels.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace {

// One label as it stood when RecordText ran. The text is an owned copy, because the settings block
// it comes from is written again for the next label.
struct Label {
  std::string text;
  DrawPoint at;
  int alignment;
  double angle;
  int colour;
};

// The list is static and outlives a single test, so SetUp clears it before each one.
std::vector<Label>& Drawn() {
  static std::vector<Label> drawn;
  return drawn;
}

// The host's drawing settings the labels are written into (the fixture's host record).
DrawingSettingsBlock*& TheSettings() {
  static DrawingSettingsBlock* settings = nullptr;
  return settings;
}

// Passed to DrawLineElementLabels as its text writer. It ignores the argument and reads the host's
// settings block, so text, point and style must be in place before the call.
void RecordText(int) {
  const DrawingSettingsBlock* s = TheSettings();
  Drawn().push_back({std::string(s->elementText, s->elementTextLength), s->elementTextPoint,
                     s->elementTextStyle.TextPosition, s->elementTextStyle.TextDirection,
                     s->elementTextStyle.TextColor});
}

TEST(LineLabelPlace, ByTheDirectionOfTheFirstSegment) {
  struct Case {
    DrawPoint from, to;
    DrawPoint at;
    int alignment;
    double angle;
    const char* why;
  };
  const double d = 4;
  // With d = 4 the slanted case moves 4 / sqrt(2), about 2.83, on each axis. The two backward
  // cases keep the angle 0 or 90 and differ by alignment 2.
  const Case kCases[] = {
      {{0, 0}, {50, 0}, {4, 0}, 0, 0, "horizontal to the right: X + d"},
      {{50, 0}, {0, 0}, {46, 0}, 2, 0, "horizontal to the left: X - d, ending at the point"},
      {{0, 0}, {0, 30}, {0, 4}, 0, 90, "vertical upward: Y + d"},
      {{0, 30}, {0, 0}, {0, 26}, 2, 90, "vertical downward: Y - d"},
      {{0, 0}, {30, 30}, {4 / sqrt(2.0), 4 / sqrt(2.0)}, 0, 45, "slanted: along the line"},
  };
  for (const Case& c : kCases) {
    const singleline::LabelPlace p = singleline::PlaceLineLabel(c.from, c.to, d);
    EXPECT_NEAR(p.at.x, c.at.x, 1e-5) << c.why;
    EXPECT_NEAR(p.at.y, c.at.y, 1e-5) << c.why;
    EXPECT_EQ(p.alignment, c.alignment) << c.why;
    // Folds the angle into one turn, so -270 and 90 count as the same direction.
    EXPECT_NEAR(fmod(p.angle + 360, 360), c.angle, 1e-5) << c.why;
  }
}

class LineLabels : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Drawn().clear();
    TheSettings() = host->drawing_settings;
    BusWireTable& table = common::PlanData().busWires;
    memset(&table, 0, sizeof table);
    strcpy(table.wire_names[0], "L1");
    // Slot 3 is the name of graphic 14004 and slot 0 that of 14001: the slot is the number less
    // 14001.
    memcpy(table.wire_names[3], "PEN-SIN-001", 11);  // 11 characters, no terminator
    settings.bus_wire_label_offset_along = 2;
    settings.bus_wire_label_text_style.TextHeigth = 2.5;
    settings.bus_wire_label_text_style.TextWidht = 2;
    DrawingDataAdress(1);
  }
  // The graphic number is set before record_write stores the element. A failed ASSERT leaves only
  // this helper; the calling test runs on.
  void Line(int graphic, std::vector<DrawPoint> points, int colour = 5) {
    LineStyleData style = {0, colour, 1};
    host->drawing_settings->elementLineStyle = style;
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphic);
    ASSERT_EQ(record_write(2), 1);
  }
};

// Four lines give two labels, since 0 and 13999 are not bus-wire numbers.
TEST_F(LineLabels, EachBusWireLineShowsItsNameCutTo10InTheLinesColour) {
  Line(14004, {{0, 0}, {100, 0}}, 7);
  Line(14001, {{0, 50}, {0, 10}, {40, 10}});
  Line(0, {{0, 0}, {100, 100}});
  Line(13999, {{0, 0}, {100, 100}});
  singleline::DrawLineElementLabels(RecordText);
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Drawn()[0].text, "PEN-SIN-00");
  EXPECT_EQ(Drawn()[0].at.x, 2);
  EXPECT_EQ(Drawn()[0].alignment, 0);
  EXPECT_EQ(Drawn()[0].colour, 7);
  EXPECT_EQ(Drawn()[1].text, "L1");
  EXPECT_EQ(Drawn()[1].at.y, 48) << "the first segment runs downward";
  EXPECT_EQ(Drawn()[1].alignment, 2);
  EXPECT_EQ(Drawn()[1].angle, 90);
}

TEST_F(LineLabels, ALineShorterThanItsNameHasNoLabel) {
  const double width = TxtBefHosszUserKiszamol("PEN-SIN-00", &settings.bus_wire_label_text_style);
  ASSERT_GT(width, 1);
  // This line is long as a whole, but its first segment is half a unit shorter than the name, and
  // that segment decides.
  Line(14004, {{0, 0}, {width - 0.5, 0}, {200, 0}});
  Line(14004, {{0, 10}, {width + 0.5, 10}});
  singleline::DrawLineElementLabels(RecordText);
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0].at.y, 10);
}

}  // namespace
