// The analysis' drawings of the passes' hooks: with the display switch on, the wire run a wire end
// follows is drawn highlighted, one line for each straight run in the wire line style.
#include <string.h>

#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "potentials/connection_walk.h"
#include "records/project_settings_record.h"
#include "shell/analysis_drawings.h"

namespace analyratest {
namespace {

// Records the lines the passes draw and compares them with the straight runs of a laid wire. SetUp
// puts a recorder in the lineDraw callback, which copies the drawing settings block into Lines()
// on each call. The test then resolves a wire end with the display switch off and on. TearDown
// puts back the callbacks, hooks and switch, which outlive a single test.
struct DrawnLine {
  int mode;
  double x1, y1, x2, y2;
  int colour;
};
std::vector<DrawnLine>& Lines() {
  static std::vector<DrawnLine> lines;
  return lines;
}
// The recorder captures nothing, so it reaches the settings block through this static pointer,
// which SetUp sets again for each test.
const DrawingSettingsBlock*& DrawingRecord() {
  static const DrawingSettingsBlock* record = nullptr;
  return record;
}

class AnalysisDrawings : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    Lines().clear();
    // Copied before lineDraw is replaced; otherwise TearDown would put the recorder back.
    kept = schemora::Callbacks();
    DrawingRecord() = host->drawing_settings;
    schemora::Callbacks().lineDraw = [](int mode) {
      const DrawingSettingsBlock* d = DrawingRecord();
      Lines().push_back({mode, d->elementPoints[0].x, d->elementPoints[0].y, d->elementPoints[1].x,
                         d->elementPoints[1].y, d->elementLineStyle.LineColor});
    };
    settings.wire_line_style.LineColor = 5;
    analyra::SetAnalysisDrawings();
  }
  void TearDown() override {
    schemora::Callbacks() = kept;
    analyra::Drawings() = analyra::PassDrawings();
    analyra::AnalysisDisplaySwitch() = false;
    ConnectFixture::TearDown();
  }
  // Mode 1 and colour 5 are part of the expected line; the colour must match the one SetUp gives
  // wire_line_style.
  static DrawnLine Between(int c1, int r1, int c2, int r2) {
    DrawnLine l{1, 0, 0, 0, 0, 5};
    sheet::CellToPoint(c1, r1, &l.x1, &l.y1);
    sheet::CellToPoint(c2, r2, &l.x2, &l.y2);
    return l;
  }
  schemora::DrawingCallbacks kept;
};

bool Same(const DrawnLine& a, const DrawnLine& b) {
  return a.mode == b.mode && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour;
}

TEST_F(AnalysisDrawings, TheRunAWireEndFollowsIsDrawnHighlightedRunByRun) {
  // From (1, 1) right to (5, 1), down to (5, 4): a terminal there.
  Across(1, 5, 1);
  Down(5, 1, 4);
  Terminal(5, 4, 12);
  Resolve(1, 1, 2);
  EXPECT_TRUE(Lines().empty()) << "nothing drawn while the switch is off";

  analyra::AnalysisDisplaySwitch() = true;
  EXPECT_EQ(Resolve(1, 1, 2).code, analyra::kWireEndTerminal);
  // Lines in other colours are left out, so only the highlighted runs are counted, in drawing
  // order.
  std::vector<DrawnLine> runs;
  for (const DrawnLine& l : Lines())
    if (l.colour == 5) runs.push_back(l);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(Same(runs[0], Between(1, 1, 5, 1))) << "the straight run to the corner";
  EXPECT_TRUE(Same(runs[1], Between(5, 1, 5, 4))) << "then down to the terminal";
}

}  // namespace
}  // namespace analyratest
