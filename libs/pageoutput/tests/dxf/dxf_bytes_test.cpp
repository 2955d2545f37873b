// The bytes of the DXF files: a page holding every kind of record, with numbers of every shape
// (exact halves, ties at the last decimal, tiny and huge values, negative zero, values of full
// precision through a transform), written in both releases and compared with the files kept beside this test.
// A change of the writer's speed must leave these files as they are; a change of what the writer
// writes updates them on purpose (the files show the difference in review).
#include "dxf_test_kit.h"

#include <math.h>

#include <fstream>
#include <iterator>

#include "common/base/module_state.h"
#include "libs/pageoutput/dxf/dxf_page.h"

namespace {

using namespace pageoutput;

class DxfBytesTest : public dxftest::DxfFixture {};

std::string ReferenceFile(const char* name) {
  std::ifstream in(testsupport::SourceDir() + "/libs/pageoutput/tests/dxf/reference/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first place where the two files differ, with the lines around it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const size_t from = at > 120 ? at - 120 : 0;
  return "first difference at byte " + std::to_string(at) + " of " + std::to_string(expected.size()) + "/" +
         std::to_string(actual.size()) + "\nexpected: ..." + expected.substr(from, 240) + "\nwritten:  ..." +
         actual.substr(from, 240);
}

// "K1:12" in each of the nine alignments at its point, turned by `step` degrees more each; the
// texts' style (3.5 high, 2.25 wide).
TextStyleData WriteAlignedTexts(double step, const DrawPoint* at) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = 3.5;
  style.TextWidht = 2.25;
  for (int alignment = 0; alignment <= 8; ++alignment) {
    style.TextPosition = static_cast<uint8_t>(alignment);
    style.TextDirection = alignment * step;
    WriteDxfText(1, style, at[alignment], 5, "K1:12");
  }
  return style;
}

void DrawEveryKind() {
  const double* widths = Dxf().widths;
  LineStyleData line = {0, 1, 2};
  // Numbers as they are: halves, ties at the 14th decimal (2^-15 and its multiples), values just
  // above and below a half of the last decimal, tiny ones, large ones past the quick range, the
  // too-large mark, negative zero.
  SetDxfTransform(0, 0, 1);
  const double kValues[] = {0,        -0.0,     2,          0.5,         -3.25,        1.0 / 3,     2.0 / 3,
                            0.1,      0.7,      1e-15,      -1e-15,      4e-15,        6e-15,       1.0 / 32768,
                            3.0 / 32768, 5.0 / 65536, 0.000030517578125, 123.456789012345678, 9999.99999999999,
                            10000,    12345.678, 65536.1,   2147483647.5, 3e9,         4294967296.25, 1e15 + 0.5,
                            9.99e19,  1e20,     1e21,       -7e22,       299.99999999999999, 1e-300, 5e-324};
  const int count = static_cast<int>(sizeof kValues / sizeof kValues[0]);
  for (int i = 0; i + 1 < count; i += 2) {
    const DrawPoint points[2] = {{kValues[i], kValues[i + 1]}, {-kValues[i + 1], kValues[i]}};
    WriteDxfPolyline(1, line, widths, 2, points);
  }
  // Values of full precision through a transform that multiplies exactly (a scale of 0.5 and
  // offsets of few bits), so that the bytes do not depend on how a compiler keeps the x87's wider
  // intermediate results: a polyline around a circle, arcs, a circle, an ellipse.
  SetDxfTransform(3.25, -1.125, 0.5);
  const DrawPoint ring[12] = {{137.5, 80.0},
                              {132.4759296843602, 98.75003976359761},
                              {118.74992047272046, 112.47599855688287},
                              {99.99986225480863, 117.49999999974702},
                              {81.24984094577823, 112.47586081139937},
                              {67.52393257103265, 98.74980118159034},
                              {62.500000001011934, 79.99972450961727},
                              {67.52420806199964, 61.24972165540707},
                              {81.25031810979277, 47.52386369938637},
                              {100.00041323557411, 42.50000000227685},
                              {118.75039763471112, 47.52427693583684},
                              {132.47620517182176, 61.250437401428854}};
  WriteDxfPolyline(2, LineStyleData{5, 3, 7}, widths, 12, ring);
  WriteDxfArc(1, line, widths, {{0, 0}, {20, 20}, {20, 10}, {20, 10}});
  WriteDxfArc(1, line, widths, {{-10, -10}, {30, 30}, {30, 10}, {-10, 10}});
  WriteDxfArc(1, line, widths, {{1.25, 2.5}, {7.75, 9.0}, {7.75, 5.75}, {4.5, 9.0}});
  WriteDxfArc(2, line, widths, {{0, 0}, {40, 20}, {40, 10}, {0, 10}});
  // Fills: solids of three and four corners, a pentagon, every pattern family of both kinds, a
  // grey solid.
  const DrawPoint quad[4] = {{0, 0}, {10.5, 0}, {10.5, 10.25}, {0, 10.25}};
  const DrawPoint pentagon[5] = {{0, 0}, {10, 0}, {10, 10}, {5, 15.333}, {0, 10}};
  for (int kind : {0, 3}) {
    DxfFillStyle f = {kind, 2, 0};
    WriteDxfFilledArea(1, f, 3, quad);
    f = {kind, 2, 0};
    WriteDxfFilledArea(1, f, 4, quad);
    f = {kind, 2, 0};
    WriteDxfFilledArea(1, f, 5, pentagon);
  }
  for (int code = 0; code < 8; ++code) {
    DxfFillStyle f = {1, 1, code};
    WriteDxfFilledArea(2, f, 4, quad);
  }
  const int kCodes[] = {-1, 0, 3, 5, 7, 9, 10, 12, 13, 14, 20, 24, 32, 33, 34, 35, 36,
                        37, 64, 65, 68, 69, 70, 72, 73, 74, 75, 85, 96, 98, 108, 200};
  for (int code : kCodes) {
    DxfFillStyle f = {2, code & 3, code};
    WriteDxfFilledArea(1, f, code & 1 ? 5 : 4, code & 1 ? pentagon : quad);
  }
  // Filled arcs as the sheet's records and the symbols hand them over: a dot (the box round, the
  // start and the end alike) and a half circle.
  DrawingSettingsBlock* s = common::Module().host->drawing_settings;
  const BrushStyleData kept = s->elementFillStyle.brush;
  s->elementFillStyle.brush.BrushStyle = 0;
  s->elementFillStyle.brush.BrushColor = 2;
  s->elementFillStyle.brush.BrushType = 0;
  const DrawPoint dot[4] = {{49.5, 20.5}, {50.5, 19.5}, {50.5, 20}, {50.5, 20}};
  const DrawPoint half[4] = {{60, 30}, {70, 20}, {70, 25}, {60, 25}};
  for (const DrawPoint* arc : {dot, half}) {
    SetArc(&line, arc);
    s->elementArcFillMode = 1;
    WriteDxfFilledArcRecord();
  }
  s->elementFillStyle.brush = kept;
  WriteDxfPoint(1, {3.14159, -2.71828});
  // Texts: turned, aligned, on a slot without a face, on a Cyrillic slot (escapes), sized by the
  // sheet's scale.
  DrawPoint places[9];
  for (int alignment = 0; alignment <= 8; ++alignment) places[alignment] = {10.0 + alignment, 20.0 - alignment / 3.0};
  TextStyleData style = WriteAlignedTexts(45, places);
  style.font_number = 5;
  WriteDxfText(2, style, {1, 2}, 4, "\xC1ram");
  style.font_number = 1;
  WriteDxfText(2, style, {1, 2}, 6, "\xC0\xA8\xE9z\r\n");
  style.font_number = 0;
  style.TextMeret = 1;
  WriteDxfText(1, style, {0.1, 0.2}, 2, "M3");
  SetDxfTransform(0, 0, 1);
}

TEST_F(DxfBytesTest, FilesOfEveryKindStayAsKept) {
  DrawingSizeBlock* z = host->drawing_size;
  z->drawingScale = 2;
  strcpy(z->fonts[1], "Arial");
  z->fonts[1][41] = static_cast<char>(204);
  host->drawing_settings->extentsMin = {-1.5, -0.25};
  host->drawing_settings->extentsMax = {420.125, 297.0 / 7};
  struct Case { bool r14; const char* reference; };
  for (const Case& c : {Case{true, "every_kind_r14.dxf"}, Case{false, "every_kind_r12.dxf"}}) {
    pageoutput::ResetDxfWriter();
    int written = 0;
    const std::string file = Write(DrawEveryKind, c.r14,
                                   [] {
                                     RegisterDxfLayer(1, "wire 1", 0, 1);
                                     RegisterDxfLayer(2, "0", 0, -1);
                                     RegisterDxfLayer(3, "Lapkeret", 0, 1);
                                   },
                                   &written);
    ASSERT_EQ(written, 1) << c.reference;
    const std::string expected = ReferenceFile(c.reference);
    ASSERT_FALSE(expected.empty()) << c.reference << " is missing";
    EXPECT_TRUE(file == expected) << c.reference << ": " << FirstDifference(expected, file);
  }
}

// Figures through an odd transform, placed with sines and cosines: values whose last decimal
// depends on where the compiled writer keeps the x87's wider intermediate results. Kept for the
// default build (the usual compiler, optimised: NDEBUG), whose modules the main job installs and
// whose bytes a change of speed must not move; the sanitizer build (clang, unoptimised) rounds
// some of them elsewhere.
void DrawTransformedFigures() {
  const double* widths = Dxf().widths;
  const LineStyleData line = {0, 1, 2};
  SetDxfTransform(3.3, -1.1, 0.7071067811865476);
  DrawPoint ring[40];
  for (int i = 0; i < 40; ++i) ring[i] = {100 + 37.5 * cos(i * 0.157), 80 + 37.5 * sin(i * 0.157)};
  WriteDxfPolyline(1, line, widths, 40, ring);
  WriteDxfArc(1, line, widths, {{-10, -10}, {30, 30}, {30, 10}, {-10, 10}});
  WriteDxfArc(1, line, widths, {{1.25, 2.5}, {7.75, 9.0}, {7.75, 5.75}, {4.5, 9.0}});
  WriteDxfArc(1, line, widths, {{0, 0}, {40, 20}, {40, 10}, {0, 10}});
  DxfFillStyle fill = {1, 1, 3};
  WriteDxfFilledArea(1, fill, 12, ring);
  WriteAlignedTexts(37.5, ring);
  SetDxfTransform(0, 0, 1);
}

TEST_F(DxfBytesTest, TransformedFiguresStayAsKeptInTheOptimisedBuild) {
#if defined(__clang__) || !defined(NDEBUG)
  GTEST_SKIP() << "the kept file is that of the default build (the usual compiler, optimised)";
#endif
  int written = 0;
  const std::string file = Write(DrawTransformedFigures, true, [] { RegisterDxfLayer(1, "wire 1", 0, 1); }, &written);
  ASSERT_EQ(written, 1);
  const std::string expected = ReferenceFile("transformed_r14.dxf");
  ASSERT_FALSE(expected.empty()) << "transformed_r14.dxf is missing";
  EXPECT_TRUE(file == expected) << FirstDifference(expected, file)
                                << "\n(a last decimal apart: the writer's arithmetic was compiled otherwise)";
}

}  // namespace
