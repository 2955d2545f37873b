// The description of a drawing record in the check report: which kinds are described, the
// heading's graphic-type name, the angles of arcs and blocks, the point lines with their locators
// and the text styles.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>

#include "checks/element_descriptions.h"
#include "common/report/error_report.h"
#include "record_check_fixture.h"

namespace analyratest {
namespace {

using analyra::WriteCheckElementDescription;

// The helpers fill the shared element buffer through Buffer() with one arc, ellipse or block head,
// and Describe turns it into report lines. A test therefore fills the buffer first, calls Describe
// next and searches the returned lines last. The buffer keeps its content across Describe, so a
// test can change one field and describe the same element again. Expected texts are built from the
// label table through L(), with label numbers offset by kind, mode or style.
class ElementDescriptionTest : public RecordCheckFixture {
 protected:
  // The report lines written by describing the current element buffer as a record of the kind,
  // as the file holds them (locators and trailing blanks kept).
  std::vector<std::string> Describe(int kind, int layer = 4, int32_t graphicType = 0) {
    // Restart comes first because the markers are searched from the top of the file and reading
    // ends at the first #to#; the text of an earlier call would otherwise be found instead.
    Restart();
    WriteErrorReportLine(REPORT_CONTINUATION, "#from#");
    WriteCheckElementDescription(kind, layer, graphicType);
    WriteErrorReportLine(REPORT_CONTINUATION, "#to#");
    // The report is closed before it is read back, so that the file holds everything written up to
    // the #to# marker.
    CloseErrorReport();
    std::istringstream in(root->ReadFile("Reports/analysis.txt"));
    std::vector<std::string> out;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // The order of these three tests keeps both marker lines out of the result: the end marker
      // breaks before the push, and the start marker sets the flag after it. A description that
      // writes nothing gives an empty vector.
      if (line.find("#to#") != std::string::npos) break;
      if (inside) out.push_back(line);
      if (line.find("#from#") != std::string::npos) inside = true;
    }
    return out;
  }
  // Matches a part of a line, so a caller that needs an exact ending or a single hit has to test
  // for it itself.
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return CountLines(lines, text) > 0;
  }
  static std::string Dump(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }
  // Entries 0 and 1 are opposite corners of the circle's box, here a circle of radius 10 around
  // the origin. Entries 2 and 3 are the start and end points, from which the angles are derived.
  void Arc(DrawPoint start, DrawPoint end) {
    DrawingSettingsBlock& s = Buffer();
    s.elementArc[0] = {-10, -10};
    s.elementArc[1] = {10, 10};
    s.elementArc[2] = start;
    s.elementArc[3] = end;
  }
  // The second radius is semiAxis * ratio, so 20 and 0.5 give 20 and 10. Flag value 1 marks an
  // arc, and t1 and t2 are its limits in radians.
  void Ellipse(double semiAxis, double ratio, bool arc, double t1, double t2) {
    DrawingSettingsBlock& s = Buffer();
    s.elementEllipseCentre = {50, 60};
    s.elementEllipseRadii = {semiAxis, semiAxis * ratio};
    s.elementEllipseAngle = 0;
    s.elementEllipseFlags = arc ? 1 : 0;
    s.elementEllipseArcStart = t1;
    s.elementEllipseArcEnd = t2;
  }
  // Builds the head in place inside the element buffer. The name is copied without its terminator,
  // which the zeroing before it supplies, so the memset must stay first. The returned reference
  // points into the buffer.
  GroupHeadRecord& Block(const char* name, double rotation) {
    GroupHeadRecord& head = *reinterpret_cast<GroupHeadRecord*>(Buffer().groupHead);
    memset(&head, 0, DC_GROUP_HEAD_BYTES);
    memcpy(head.callerData, name, strlen(name));
    head.angle = rotation;
    head.insertion = {15, 25};
    head.boxMin = {10, 20};
    head.boxMax = {30, 40};
    return head;
  }
};

TEST_F(ElementDescriptionTest, KindsWithoutADescriptionWriteNoLineAtAll) {
  // A valid line stays in the buffer for the whole loop, so an empty result comes from the kind
  // and not from missing data; the last check describes that same line.
  LineRecord(4, 0, {{0, 0}, {10, 0}});
  record_data_read(DC_REC_LINE);
  std::vector<int> kinds = {0, 249, 250, 251, 252, 253, 254, 255};
  // The two loops leave out 21, 22 and 248, and kinds 1 to 8 are not listed either.
  for (int k = 9; k <= 20; ++k) kinds.push_back(k);
  for (int k = 23; k <= 247; ++k) kinds.push_back(k);
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(Describe(kind).empty());
  }
  EXPECT_FALSE(Describe(DC_REC_LINE).empty()) << "a line is described";
}

TEST_F(ElementDescriptionTest, TheHeadingNamesTheKindAndTheGraphicType) {
  struct Case {
    int32_t code;
    const char* name;
  };
  // The codes sit on the edges of the ranges: 800127 still gets T339 while 800128 falls to T344,
  // the name that 20004 and 12345 also get. Code 0 has an empty name, so its heading ends in the
  // blank after the kind.
  const Case kCases[] = {
      {0, ""},           {20001, "T366T364"}, {20002, "T366T364"}, {20003, "T366T365"}, {20004, "T344"},
      {800000, "T339"},  {800127, "T339"},    {800128, "T344"},    {28064, "T340"},     {30000, "T341"},
      {10000, "T337"},   {10010, "T338"},     {10001, "T308"},     {32001, "T342"},     {12345, "T344"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.code);
    const std::vector<std::string> lines = Describe(DC_REC_BITMAP, 4, c.code);
    ASSERT_FALSE(lines.empty());
    const std::string heading = "   " + L(analyra::kLabelKindNames + DC_REC_BITMAP) + " " + c.name;
    const std::string text = lines[0].substr(0, lines[0].find(" \x10"));  // before the locator
    // Guards the subtraction below, which is unsigned and would wrap for a text shorter than the
    // heading. Comparing the end of the text also catches anything written after the type name.
    ASSERT_GE(text.size(), heading.size());
    EXPECT_EQ(text.substr(text.size() - heading.size()), heading) << text;
  }
}

TEST_F(ElementDescriptionTest, ALineWritesItsAttributesAndOnePointLineWithALocatorPerPoint) {
  host->drawing_size->lineWidths[2] = 0.35;
  // Layer numbers start at 1 and the name table at 0, so layer 4 takes its name from entry 3.
  strcpy(host->drawing_size->layerNames[3], "Rajz");
  LineRecord(4, 0, {{10, 20}, {30.5, 20}, {30.5, -7.25}});
  // The colour is shown one higher than stored, 4 as (5.), while the width number is shown as
  // stored and indexes lineWidths directly, 2 giving 0.35.
  Buffer().elementLineStyle = {0, 4, 2};
  const std::vector<std::string> lines = Describe(DC_REC_LINE, 4, 0);
  EXPECT_TRUE(Has(lines, "    -" + L(analyra::kLabelLayer) + " 'Rajz' (4.)")) << Dump(lines);
  EXPECT_TRUE(Has(lines, "    -" + L(analyra::kLabelColour) + " (5.)"));
  EXPECT_TRUE(Has(lines, "    -" + L(analyra::kLabelLineWidth) + " 0.35 [mm] (2.)"));
  const char* kPoints[][2] = {{"      1. X=  10.00 [mm] Y=  20.00 [mm]", ";1;7;0;1;10.0000;20.0000"},
                              {"      2. X=  30.50 [mm] Y=  20.00 [mm]", ";1;7;0;1;30.5000;20.0000"},
                              {"      3. X=  30.50 [mm] Y=  -7.25 [mm]", ";1;7;0;1;30.5000;-7.2500"}};
  for (const auto& p : kPoints) {
    SCOPED_TRACE(p[0]);
    int carried = 0;
    // Adds 1 for a line holding both the coordinates and the locator, so the two must be on the
    // same line, and exactly once.
    for (const std::string& l : lines) carried += l.find(p[0]) != std::string::npos && l.find(p[1]) != std::string::npos;
    EXPECT_EQ(carried, 1) << Dump(lines);
  }
}

TEST_F(ElementDescriptionTest, AWidthNumberOutsideTheTableShowsWidthZero) {
  host->drawing_size->lineWidths[0] = 0.18;
  LineRecord(4, 0, {{0, 0}, {1, 1}});
  // Width number 99 falls back to entry 0, and both the width and the number in brackets are those
  // of entry 0.
  Buffer().elementLineStyle = {0, 0, 99};
  EXPECT_TRUE(Has(Describe(DC_REC_LINE), L(analyra::kLabelLineWidth) + " 0.18 [mm] (0.)"));
}

TEST_F(ElementDescriptionTest, CircleArcsGiveTheirAnglesFromTheStartCounterClockwise) {
  struct Case {
    const char* title;
    DrawPoint start, end;
    std::vector<std::string> present, absent;
  };
  const std::string start = L(analyra::kLabelStartAngle), end = L(analyra::kLabelEndAngle);
  const std::string sweep = L(analyra::kLabelSweep), unit = " [" + L(analyra::kLabelAngleUnit) + "]";
  // An end angle below the start is raised by 360: from 90 to 0 becomes 90 to 360, a sweep of 270.
  // From -90 to 0 the end is already larger, so both stay as they are and the start is printed
  // negative. Coinciding points mean a whole circle, which has no angle lines.
  const Case kCases[] = {
      {"90 to 0", {0, 10}, {10, 0},
       {start + ": 90.00" + unit, end + ": 360.00" + unit, sweep + " 270.00" + unit, " " + L(analyra::kLabelCircleArc),
        L(analyra::kLabelRadius) + " 10.00 [mm]", L(analyra::kLabelDiameter) + " 20.00 [mm]"},
       {}},
      {"start and end coincide", {10, 0}, {10, 0}, {" " + L(analyra::kLabelWholeCircle)}, {start, end, sweep}},
      {"below the centre", {0, -10}, {10, 0}, {start + ": -90.00" + unit, end + ": 0.00" + unit}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.title);
    Arc(c.start, c.end);
    const std::vector<std::string> lines = Describe(DC_REC_ARC);
    for (const std::string& text : c.present) EXPECT_TRUE(Has(lines, text)) << text << "\n" << Dump(lines);
    for (const std::string& text : c.absent) EXPECT_FALSE(Has(lines, text)) << text << "\n" << Dump(lines);
    EXPECT_TRUE(Has(lines, "      -" + L(analyra::kLabelCentre) + " Y: 0.00 [mm]") && Has(lines, ";1;7;0;1;0.0000;0.0000"))
        << "the centre line carries the locator";
  }
}

TEST_F(ElementDescriptionTest, AFilledArcNamesItsFillMode) {
  Arc({0, 10}, {10, 0});
  for (int mode : {0, 1}) {
    Buffer().elementArcFillMode = mode;
    // The fill mode is added to the label number, so modes 0 and 1 pick two neighbouring labels.
    EXPECT_TRUE(Has(Describe(DC_REC_FILLED_ARC), " " + L(analyra::kLabelFilledCircleArc + mode)));
  }
}

TEST_F(ElementDescriptionTest, AnEllipticArcNeverPrintsANegativeAngle) {
  const double half = 1.5707963267948966;
  for (int kind : {DC_REC_ELLIPSE, DC_REC_FILLED_ELLIPSE}) {
    SCOPED_TRACE(kind);
    // Unlike a circle arc, a start of -90 degrees is printed as 270, and the end at 0 then becomes
    // 360. The centre at 50, 60 is positive, so its coordinates cannot put a minus sign after a
    // colon and upset the last check.
    Ellipse(20, 0.5, true, -half, 0);
    const std::vector<std::string> lines = Describe(kind);
    EXPECT_TRUE(Has(lines, L(analyra::kLabelStartAngle) + ": 270.00")) << Dump(lines);
    EXPECT_TRUE(Has(lines, L(analyra::kLabelEndAngle) + ": 360.00")) << Dump(lines);
    EXPECT_TRUE(Has(lines, "      -'Y' " + L(analyra::kLabelSemiAxis) + ": 10.00 [mm]"));
    EXPECT_FALSE(Has(lines, ": -")) << Dump(lines);
  }
}

TEST_F(ElementDescriptionTest, AnEllipseWithoutASemiAxisHasOnlyItsHeadingLayerAndAttributes) {
  // A semi-axis of 1e-8 counts as none, and the description stops before the centre line. The
  // second ellipse has two equal axes of 8 and is still named a whole ellipse, not a circle.
  Ellipse(1e-8, 1, false, 0, 0);
  const std::vector<std::string> lines = Describe(DC_REC_ELLIPSE);
  EXPECT_EQ(lines.size(), 5u) << Dump(lines);
  EXPECT_FALSE(Has(lines, L(analyra::kLabelCentre)));
  Ellipse(8, 1, false, 0, 0);
  EXPECT_TRUE(Has(Describe(DC_REC_ELLIPSE), L(analyra::kLabelKindNames + DC_REC_ELLIPSE) + " " +
                                                L(analyra::kLabelWholeEllipse)));
}

TEST_F(ElementDescriptionTest, ABlockIsHeadedByItsNameAndShowsItsRotationTurnedBack) {
  struct Case {
    const char* name;
    double rotation;
    std::string heading, angle;
  };
  const std::string block = "   " + L(analyra::kLabelBlock) + " ";
  // The angle shown is the negated rotation brought into 0 to 360: 56.25 gives 303.75, -30 gives
  // 30 and 0 stays 0. Known block names are replaced by a label, and a name that starts with a
  // blank or with the byte 0xC1 is headed as unnamed.
  const Case kCases[] = {
      {"Motor", 56.25, block + "Motor", ": 303.75"},
      {"DimensionBlokk-Circ", -30, block + L(analyra::kLabelBlockDimensionLine + 1), ": 30.00"},
      {"TextBlokk", 0, block + L(analyra::kLabelBlockDimensionLine + 3), ": 0.00"},
      {"\xc1rok", 90, block + L(analyra::kLabelBlockUnnamed), ": 270.00"},
      {" lead", 0, block + L(analyra::kLabelBlockUnnamed), ": 0.00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Block(c.name, c.rotation);
    const std::vector<std::string> lines = Describe(DC_REC_GROUP_HEAD);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(c.heading), std::string::npos) << lines[0];
    EXPECT_TRUE(Has(lines, "      -" + L(analyra::kLabelAngle) + c.angle)) << Dump(lines);
    // Anchor 8 shows the upper edge of the box, boxMax.y = 40, whatever the rotation.
    EXPECT_TRUE(Has(lines, "      -" + L(analyra::kLabelAnchorNames + 8) + " 'Y':: 40.00 [mm]")) << Dump(lines);
  }
}

TEST_F(ElementDescriptionTest, TheFifthTextStyleReadsItsSwitchTheOtherWay) {
  // The text ends in a percent sign, which has to reach the report unchanged.
  TextRecord(4, 0, 5, 6, "Motor 100%");
  record_data_read(DC_REC_TEXT);
  // A reference into the buffer, so the later change of TextAtlatszo is seen by the next Describe
  // without writing the record again.
  TextStyleData& t = Buffer().elementTextStyle;
  t.TextBold = 1;
  t.TextAtlatszo = 1;
  t.TextPosition = 4;
  const std::vector<std::string> lines = Describe(DC_REC_TEXT);
  const auto style = [](int i) { return "      -" + L(analyra::kLabelTextStyles + i); };
  EXPECT_TRUE(Has(lines, L(analyra::kLabelText) + " Motor 100%")) << Dump(lines);
  EXPECT_TRUE(Has(lines, style(0) + " -"));
  EXPECT_TRUE(Has(lines, style(1) + " + " + L(analyra::kLabelTextStylesOn + 1)));
  EXPECT_TRUE(Has(lines, style(4) + " -")) << "the fifth style's byte is set";
  EXPECT_FALSE(Has(lines, style(4) + " +"));
  EXPECT_TRUE(Has(lines, "      -" + L(analyra::kLabelAnchor) + L(analyra::kLabelAnchorNames + 4)));
  // With the byte cleared the fifth style is shown as on, the reverse of TextBold, where 1 means
  // on.
  t.TextAtlatszo = 0;
  EXPECT_TRUE(Has(Describe(DC_REC_TEXT), style(4) + " + " + L(analyra::kLabelTextStylesOn + 4)));
}

}  // namespace
}  // namespace analyratest
