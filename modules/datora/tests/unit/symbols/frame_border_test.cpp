// The border check before a frame is stored: every used connection point lies on its frame's
// rectangle in every view, compared exactly; the first one off it shows message 206.
#include <gtest/gtest.h>

#include <string.h>

#include "common/masterdata/symbol_graphics.h"
#include "datora_fixture.h"
#include "symbols/current_symbol.h"

namespace datoratest {
namespace {

class FrameBorderTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    Frame();
  }
  // A 10 x 20 frame in every view with a point on its left edge and one in its upper right corner.
  static void Frame() {
    SymbolFrameRecord& f = common::FrameWorkRecord();
    memset(&f, 0, sizeof f);
    for (int v = 0; v < 4; ++v) {
      f.frame.left[v] = 0;
      f.frame.lower[v] = 0;
      f.frame.right[v] = 10;
      f.frame.upper[v] = 20;
    }
    f.connectPointCount = 2;
    for (int v = 0; v < 4; ++v) {
      Place(0, v, 0, 5);    // on the left edge
      Place(1, v, 10, 20);  // the upper right corner
    }
  }
  static void Place(int point, int view, float x, float y) {
    common::FrameWorkRecord().connectPoints[point].position[view][0] = x;
    common::FrameWorkRecord().connectPoints[point].position[view][1] = y;
  }
  static int Refusals() { return static_cast<int>(hubrix_double::CallsOf("StrovanBoxQuestion").size()); }
};

TEST_F(FrameBorderTest, PointsOnTheBorderPassAndTheFirstOffItIsRefusedOnce) {
  struct Case {
    const char* what;
    int point, view;
    float x, y;
    int expected;
  };
  const Case cases[] = {
      {"all on the border", 0, 0, 0, 5, 1},
      {"on the lower edge", 0, 2, 4, 0, 1},
      {"inside in view 3", 1, 3, 5, 5, 0},
      {"just off the right edge", 0, 1, 10.0001f, 5, 0},
      {"on the line of the top edge beyond the frame", 1, 0, 11, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame();
    Place(c.point, c.view, c.x, c.y);
    const int before = Refusals();
    EXPECT_EQ(datora::CheckFrameConnectionPoints(), c.expected);
    EXPECT_EQ(Refusals() - before, c.expected ? 0 : 1);
  }
  // Points beyond the count are not looked at.
  Frame();
  Place(5, 0, 3, 3);
  EXPECT_EQ(datora::CheckFrameConnectionPoints(), 1);
}

}  // namespace
}  // namespace datoratest
