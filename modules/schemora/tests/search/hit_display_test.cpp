// Search hits on the sheet: the frames and markers of the three filtered searches' hits, and the
// marked elements drawn again after a repaint.
#include <vector>

#include <drawcore/testing.h>

#include "buswires/bus_wire_runs.h"
#include "libs/sheet/cell_bits.h"
#include "search/hit_display.h"
#include "search_fixture.h"

namespace schemoratest {
namespace {

// Checks what a search hit leaves on the sheet by running the real chain: a list file is written,
// read into an allocated buffer and built into rows, and the show call then acts on the selected
// row. The results are read from the highlight marker list, which the show and redraw calls share,
// and from the display list of the drawing library. This struct is the comparable form of one
// marker, without its frame rectangle.
struct HitDisplayMarker {
  int kind, page, column, row;
  bool operator==(const HitDisplayMarker& o) const {
    return kind == o.kind && page == o.page && column == o.column && row == o.row;
  }
};

class HitDisplay : public SearchFixture {
 protected:
  // Calls CountHighlightMarkers before the walk, as each walk here does, then collects entries in
  // list order until NextHighlightMarker returns false; tests that compare the whole vector
  // therefore check the order too.
  std::vector<HitDisplayMarker> Markers() {
    std::vector<HitDisplayMarker> out;
    CountHighlightMarkers();
    HitDisplayMarker m{};
    while (NextHighlightMarker(&m.kind, &m.page, &m.column, &m.row, nullptr)) out.push_back(m);
    return out;
  }
  // Leaves frame items out so that a directly drawn run can be compared with a repainted one by
  // its wire items alone.
  static std::vector<drawcore::DisplayItem> Drawn() {
    std::vector<drawcore::DisplayItem> out;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op != drawcore::DisplayOp::Frame) out.push_back(d);
    return out;
  }
  // The order matters: the file must exist and the buffer be allocated before the read, and the
  // rows are built from what was read. A failed ASSERT here leaves only this helper, not the
  // calling test.
  void ReadBusWires(const std::vector<testsupport::BusWireRun>& runs) {
    WriteList("BusWire.Inf", testsupport::BusWireList(runs));
    ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::BusWires));
    ASSERT_EQ(ReadBusWireList(), 0);
    ASSERT_GT(BuildBusWireRows(), 0);
  }
};

TEST_F(HitDisplay, AScrewPointHitOpensItsPageFramesAndMarksTheCell) {
  std::vector<testsupport::FitPoint> points(1);
  points[0].page = 5;
  points[0].column = 30;
  points[0].row = 10;
  WriteList("FitConnect.Inf", testsupport::FitConnectList(points));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::ScrewPoints));
  ASSERT_EQ(ReadFitConnectList(), 0);
  ASSERT_EQ(BuildScrewPointRows(), 1);
  ShowScrewPointHit();
  EXPECT_EQ(plan.current_page, 5);
  EXPECT_EQ(Markers(), (std::vector<HitDisplayMarker>{{1, 5, 30, 10}, {kScrewPointMarker, 5, 30, 10}}));
  // No selected row: nothing.
  ResetHighlightMarkerList();
  // The list was emptied just before, so any marker found now would come from this call.
  SearchLists().selectedRow = -1;
  ShowScrewPointHit();
  EXPECT_TRUE(Markers().empty());
}

TEST_F(HitDisplay, AVerticalBusWireHitIsFramedOverItsRowsAndRepaintedAsTheSameRun) {
  // A run of column 12 from row 10 down to row 14 on the current page, its wire drawn downwards.
  for (int r = 10; r < 14; ++r) Kieg(12, r) = sheet::kWireDown;
  // Columns 12 to 12 and rows 10 to 14 describe the run; the loop above sets the down bit on rows
  // 10 to 13 only, as four links join five cells.
  ReadBusWires({testsupport::BusWireRun{3, 0, 4, 0, 12, 12, 10, 14, -1, 0, 0, 0, 0, 0, 0, 0}});
  ShowBusWireHit();
  const std::vector<HitDisplayMarker> markers = Markers();
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0], (HitDisplayMarker{1, 3, 12, 10}));
  EXPECT_EQ(markers[1], (HitDisplayMarker{kBusWireEndMarker, 3, 12, 14}));
  EXPECT_EQ(markers[2], (HitDisplayMarker{kBusWireStartMarker, 3, 12, 10}));
  // The frame reaches from above row 10 to below row 14.
  CountHighlightMarkers();
  HighlightFrame frame{};
  ASSERT_TRUE(NextHighlightMarker(nullptr, nullptr, nullptr, nullptr, &frame));
  // Four row steps of 5.0 plus one more cell height give 25.0, so both end cells are covered
  // whole.
  EXPECT_DOUBLE_EQ(frame.y1 - frame.y2, 4 * 5.0 + 5.0);
  EXPECT_EQ(frame.style, 1);

  drawcore::ClearDisplayList();
  SetHighLight();
  // Draws the run directly in highlight mode as the reference; the display list is cleared before
  // each drawing so that the two can be compared item by item.
  DrawBusWireRun(3, 12, 12, 10, 14);
  SetDrawLight();
  const std::vector<drawcore::DisplayItem> direct = Drawn();
  ASSERT_FALSE(direct.empty());
  drawcore::ClearDisplayList();
  RedrawMarkedElements(1);
  const std::vector<drawcore::DisplayItem> repainted = Drawn();
  ASSERT_EQ(repainted.size(), direct.size());
  for (size_t i = 0; i < direct.size(); ++i) {
    EXPECT_EQ(repainted[i].points.size(), direct[i].points.size()) << i;
    EXPECT_EQ(repainted[i].light, 1) << "drawn in the highlight mode";
  }
  // The markers of another page are not drawn.
  plan.current_page = 4;
  drawcore::ClearDisplayList();
  RedrawMarkedElements(1);
  EXPECT_TRUE(Drawn().empty());
  RedrawMarkedElements(0);
  EXPECT_TRUE(Markers().empty()) << "flag 0 clears them";
}

TEST_F(HitDisplay, AHorizontalRunAndARowOutOfRangeAreTold) {
  // Here the columns differ, 5 to 9, and the second row is 0, so the frame's width carries the
  // length: 4 * 5.0 + 5.0 = 25.0.
  ReadBusWires({testsupport::BusWireRun{3, 0, 4, 0, 5, 9, 20, 0, -1, 0, 0, 0, 0, 0, 0, 0}});
  ShowBusWireHit();
  CountHighlightMarkers();
  HighlightFrame frame{};
  ASSERT_TRUE(NextHighlightMarker(nullptr, nullptr, nullptr, nullptr, &frame));
  EXPECT_DOUBLE_EQ(frame.x2 - frame.x1, 4 * 5.0 + 5.0) << "from the first to the second column";
  EXPECT_DOUBLE_EQ(frame.y1 - frame.y2, -5.0) << "on the first row";
  ResetHighlightMarkerList();
  // The row built earlier still exists, so the place count is checked when the hit is shown, not
  // only when rows are built.
  common::PlanData().placeCount = 0;  // the place index is no longer below the place count
  ShowBusWireHit();
  EXPECT_TRUE(Markers().empty());
}

TEST_F(HitDisplay, APlaceHitFramesEveryRunOfItsCellsAndMarksItsSymbols) {
  // Packs the place number from bit 2 and the value 3 from bit 10, giving 4 + 3072 = 3076 for each
  // cell of place 1.
  auto Area = [&](int c, int r) { Halo(c, r) = (1u << 2) | (3u << 10); };
  for (int c = 5; c <= 8; ++c) Area(c, 10);
  for (int c = 12; c <= 13; ++c) Area(c, 10);
  Area(5, 11);
  // Must follow the Area calls, which assign the whole word; OR-ing bit 0 keeps the place bits
  // beneath the symbol.
  Halo(6, 10) |= 1u;                    // a symbol of the place
  Halo(20, 20) = 1u | (2u << 2) | (3u << 10);  // a symbol of another place
  WriteList("Place.Inf", testsupport::PlaceList({testsupport::PlacePage{3, 0, 3, 1, 0}}));
  ASSERT_TRUE(AllocateSearchBuffer(SearchListKind::Places));
  ASSERT_EQ(ReadPlaceList(), 0);
  ASSERT_EQ(BuildPlaceRows(), 1);
  ShowPlaceHit();
  // The symbol marker comes first, then one frame entry per horizontal run at its first cell.
  // Columns 5 to 8 and 12 to 13 of row 10 are split by the gap at 9 to 11, and cell 5 of row 11
  // gets its own frame although it touches the run above.
  EXPECT_EQ(Markers(), (std::vector<HitDisplayMarker>{{kPlaceMarker, 3, 6, 10}, {1, 3, 5, 10}, {1, 3, 12, 10}, {1, 3, 5, 11}}));
}

}  // namespace
}  // namespace schemoratest
