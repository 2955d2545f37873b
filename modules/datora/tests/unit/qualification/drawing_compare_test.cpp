// The record-by-record drawing compare inside a matching run's bracket: identical drawings, a
// record of a type outside the compared ones, an attribute difference with its switch off and on,
// points compared in their order, an extra certified record, and a compare store that cannot be
// made.
#include <gtest/gtest.h>

#include <standin/fault.h>
#include <standin/ui_script.h>

#include "qualification/drawing_compare.h"
#include "qualification_fixture.h"

namespace datoratest {
namespace {

using datora::DrawingCompareResult;

// Builds pairs of small drawings in memory, compares them and checks the verdict, the count of
// unmatched records, the ratio and the attribute bits. Compare wraps both byte images as symbol
// entries, loads them as a pair inside a live CompareRun and returns the result by value, so it
// outlasts the run. The run has to be ready before a pair is loaded; the last test makes its
// allocation fail and checks what remains.
class DrawingCompareTest : public QualificationFixture {
 public:
  static datora::CertifiedSymbolEntry Entry(std::vector<uint8_t> drawing) {
    datora::CertifiedSymbolEntry e;
    // The length is taken before the move, which hands the bytes over to the entry.
    e.drawingLength = static_cast<int32_t>(drawing.size());
    e.drawing = std::move(drawing);
    return e;
  }
  static DrawingCompareResult Compare(const std::vector<uint8_t>& own, const std::vector<uint8_t>& certified,
                                      datora::SymbolCompareSettings settings = datora::DefaultCompareSettings()) {
    // Each call has its own run, alive until the result is computed, so several compares in one
    // test do not share a bracket.
    datora::CompareRun run;
    EXPECT_TRUE(run.ready());
    datora::LoadComparePair(Entry(own), Entry(certified));
    return datora::CompareSymbolDrawings(settings);
  }
};

TEST_F(DrawingCompareTest, EqualDrawingsAreIdenticalAndAnOutsideTypeOrAnExtraRecordIsNot) {
  // With no records on either side the ratio is still expected to be 1.0, so a total of zero must
  // not reach the division.
  const std::vector<uint8_t> empty = DrawingBuilder().Image();
  DrawingCompareResult r = Compare(empty, empty);
  EXPECT_EQ(r.identical, 1);
  EXPECT_EQ(r.ratio, 1.0);
  EXPECT_EQ(r.attributeIdentity, 0) << "nothing compared: no attribute counts as the same";

  r = Compare(TwoLines(), TwoLines());
  EXPECT_EQ(r.identical, 1);
  EXPECT_EQ(r.ratio, 1.0);
  // 63 is all six attribute bits set; the total of 4 below counts the records of both sides, two
  // and two.
  EXPECT_EQ(r.attributeIdentity, 63);
  EXPECT_EQ(r.total, 4);

  // Three own records and two certified ones make a total of 5; the bitmap alone is left over,
  // giving 1 - 1/5 = 0.8.
  DrawingBuilder withBitmap;
  withBitmap.Line({{0, 0}, {10, 0}}).Line({{0, 0}, {0, 10}}, LineStyleData{0, 0, 0}).Bitmap();
  r = Compare(withBitmap.Image(), TwoLines());
  EXPECT_EQ(r.identical, 0) << "a bitmap never finds a partner";
  EXPECT_EQ(r.unmatched, 1);
  EXPECT_DOUBLE_EQ(r.ratio, 1.0 - 1.0 / 5);

  // The mirrored case: all own lines find partners, yet the leftover certified record lowers the
  // ratio to 0.8 just as an own one would.
  DrawingBuilder extra;
  extra.Line({{0, 0}, {10, 0}}).Line({{0, 0}, {0, 10}}).Text("K", {1, 1});
  r = Compare(TwoLines(), extra.Image());
  EXPECT_EQ(r.identical, 0);
  EXPECT_EQ(r.unmatched, 1) << "the certified text nobody took";
  EXPECT_DOUBLE_EQ(r.ratio, 1.0 - 1.0 / 5);
}

TEST_F(DrawingCompareTest, AColourDifferenceIsNotedWithItsSwitchOffAndSeparatesTheLinesWithItOn) {
  DrawingCompareResult r = Compare(TwoLines(0), TwoLines(3));
  EXPECT_EQ(r.identical, 1);
  EXPECT_EQ(r.ratio, 1.0);
  // 62 is 63 without the bit of value 1, so that bit stands for the colour.
  EXPECT_EQ(r.attributeIdentity, 62) << "every attribute but the colour agrees";
  datora::SymbolCompareSettings strict = datora::DefaultCompareSettings();
  strict.color = 1;
  r = Compare(TwoLines(0), TwoLines(3), strict);
  EXPECT_EQ(r.identical, 0);
  EXPECT_EQ(r.unmatched, 2) << "the own line and the certified one both stay alone";
  EXPECT_DOUBLE_EQ(r.ratio, 1.0 - 2.0 / r.total);
}

TEST_F(DrawingCompareTest, PointsAreComparedInOrderWithinTheTolerance) {
  struct Case {
    std::vector<DrawPoint> certified;
    double delta;
    int identical;
    const char* why;
  };
  // 5.5 against 5 differs by exactly 0.5, which binary floating point holds without rounding, so
  // the edge case is reliable. The third and last rows use the same points and differ only in
  // delta.
  const Case cases[] = {
      {{{0, 0}, {10, 5}}, 0.5, 1, "the same points"},
      {{{0.4, 0}, {10, 5.5}}, 0.5, 1, "within the tolerance, its edge included"},
      {{{0.6, 0}, {10, 5}}, 0.5, 0, "beyond the tolerance"},
      {{{10, 5}, {0, 0}}, 0.5, 0, "the same points in reverse order"},
      {{{0, 0}, {10, 5}, {20, 5}}, 0.5, 0, "another point count"},
      {{{0.6, 0}, {10, 5}}, 1.0, 1, "a wider tolerance"},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> own = DrawingBuilder().Line({{0, 0}, {10, 5}}).Image();
    const std::vector<uint8_t> certified = DrawingBuilder().Line(c.certified).Image();
    datora::SymbolCompareSettings s = datora::DefaultCompareSettings();
    s.delta = c.delta;
    EXPECT_EQ(Compare(own, certified, s).identical, c.identical) << c.why;
  }
}

TEST_F(DrawingCompareTest, OneCertifiedRecordPartnersOneOwnRecordOnly) {
  // The first own line takes the only certified one, so its equal twin must stay unmatched instead
  // of sharing the partner.
  const std::vector<uint8_t> own = DrawingBuilder().Line({{0, 0}, {10, 0}}).Line({{0, 0}, {10, 0}}).Image();
  const std::vector<uint8_t> certified = DrawingBuilder().Line({{0, 0}, {10, 0}}).Image();
  const DrawingCompareResult r = Compare(own, certified);
  EXPECT_EQ(r.identical, 0);
  EXPECT_EQ(r.unmatched, 1);
}

TEST_F(DrawingCompareTest, ACompareStoreThatCannotBeMadeSaysSoAndTheRunDoesNotStart) {
  standin::ui::AnswerNextBox(IDOK, "SymbolCompare Memory Alloc 01");
  // The fault is armed just before the run, so that the run's own allocation is the one that
  // fails.
  standin::FailNthAllocation(1);
  {
    // The inner block ends the run before the store is checked, so destroying a run that never
    // became ready is covered too.
    datora::CompareRun run;
    EXPECT_FALSE(run.ready());
  }
  standin::FailNthAllocation(0);
  bool shown = false;
  for (const standin::ui::Event& e : Boxes()) shown = shown || (e.name == "SymbolCompare Memory Alloc 01" && e.caption == "ERROR");
  EXPECT_TRUE(shown);
  EXPECT_EQ(datora::CompareStore().memory, nullptr);
}

}  // namespace
}  // namespace datoratest
