// The drawing host operations: the names the wire commands give the host's answers.
#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "host/drawing_host.h"

namespace {

using schemora::PointAnswer;
using schemora::RubberPhase;

// Pins how the wire commands read the host's raw answers: point codes, rubber-band flags and block
// comparison. The tests are independent of each other; the rubber one also reads the host's error
// list. Codes without a meaning of their own, such as 0, 3 and 27, must fall to Other.
TEST(DrawingHost, PointAnswersAreNamedAsTheCommandsTakeThem) {
  struct Case {
    int code;
    PointAnswer kind;
  };
  const Case cases[] = {{1, PointAnswer::Point},     {2, PointAnswer::Finish},   {105, PointAnswer::Finish},
                        {101, PointAnswer::StepBack}, {200, PointAnswer::StepBack}, {106, PointAnswer::Restart},
                        {27, PointAnswer::Other},    {0, PointAnswer::Other},    {3, PointAnswer::Other}};
  for (const Case& c : cases) EXPECT_EQ(schemora::ClassifyPointAnswer(c.code), c.kind) << c.code;
}

TEST(DrawingHost, RubberFlagsOutsideStartEraseAndDrawAreReportedToTheHost) {
  DrawcoreTestHostRecord();
  EXPECT_EQ(schemora::ClassifyRubberFlags(0, "030.016"), RubberPhase::Start);
  EXPECT_EQ(schemora::ClassifyRubberFlags(4, "030.016"), RubberPhase::Erase);
  EXPECT_EQ(schemora::ClassifyRubberFlags(2, "030.016"), RubberPhase::Draw);
  EXPECT_TRUE(drawcore::RubberErrors().empty());
  // 6 is erase and draw together (4 + 2), which is no single phase; the caller's label is what
  // gets reported, once.
  EXPECT_EQ(schemora::ClassifyRubberFlags(6, "030.016"), RubberPhase::Invalid);
  ASSERT_EQ(drawcore::RubberErrors().size(), 1u);
  EXPECT_EQ(drawcore::RubberErrors()[0], "030.016");
}

// The blocks differ only in the fourth byte, so the full length must be compared.
TEST(DrawingHost, BlocksDifferWhenTheHostSaysTheyAreNotTheSame) {
  const char a[] = "abcd", b[] = "abce";
  EXPECT_FALSE(schemora::BlocksDiffer(a, a, 4));
  EXPECT_TRUE(schemora::BlocksDiffer(a, b, 4));
}

}  // namespace
