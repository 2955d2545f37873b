// The full redraw of a sheet and the passes it runs: raster marks, giving way to the user, the
// callbacks set back, the difference colours, place borders and signs, page and field
// connections, and the references and labels of bus wires.
#include <string.h>

#include "hubrix_double.h"

#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "frame/feature_steps.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/potential_seam.h"
#include "libs/sheet/sheet_content_redraw.h"
#include "grid/sheet_redraw.h"
#include "sheet_fixture_drawing.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;
using drawcore::DisplayOp;

class SheetRedraw : public DrawingFixture {};

TEST_F(SheetRedraw, RasterMarksAreCrossesAtEveryFifthCellInsideTheView) {
  struct Case {
    int rasterSwitch;
    DrawPoint lo, hi;
    size_t crosses;
    const char* why;
  };
  const Case kCases[] = {
      {1, {0, 0}, {420, 297}, 160, "the whole sheet: 16 columns x 10 rows"},
      {0, {0, 0}, {420, 297}, 0, "the raster switch off"},
      {1, {10, 0}, {35, 297}, 20, "the window's bounds are included: columns 2 and 7 only"},
  };
  for (const Case& c : kCases) {
    drawcore::ClearDisplayList();
    DrawSwitches().rasterMarks = c.rasterSwitch;
    host->drawing_settings->viewWindowMin = c.lo;
    host->drawing_settings->viewWindowMax = c.hi;
    DrawSheetRasterMarks(0);
    EXPECT_EQ(Items(DisplayOp::Cross).size(), c.crosses) << c.why;
  }
}

TEST_F(SheetRedraw, AUserBreakAfterTheRasterMarksEndsTheRedrawAndTheNextRepaintDrawsAll) {
  for (int c = 10; c < 20; ++c) Kieg(c, 10) = kWireRight;
  GivePlaces(1);
  for (int c = 30; c < 34; ++c) Halo(c, 30) |= (1u << 2) | (1u << 1);  // a place border
  Element(40, 40, sheet::kPartPageConnection);
  HookSheetRedraw(1);
  ASSERT_NE(host->redraw_hook, nullptr);

  DrawcoreSetUserBreak(1);
  WindowRedraw();
  EXPECT_EQ(Items(DisplayOp::Cross).size(), 160u);
  EXPECT_TRUE(Lines().empty()) << "no place border, wire or element";
  EXPECT_TRUE(Texts().empty());

  DrawcoreSetUserBreak(0);
  WindowRedraw();
  EXPECT_EQ(Items(DisplayOp::Cross).size(), 160u);
  EXPECT_EQ(Lines().size(), 3u) << "the wire run, the place border and the connection's arrow";
  EXPECT_EQ(Texts(), std::vector<std::string>{"??" "/" "??"});

  HookSheetRedraw(0);
  EXPECT_EQ(host->redraw_hook, nullptr);
}

// The content redraw of a module that only shows the sheet: the host's routines again, the
// elements and the wires, giving way to the user before the wires, the store as it was.
TEST_F(SheetRedraw, TheContentRedrawDrawsWiresWithTheHostsRoutinesAndGivesTheStoreBack) {
  for (int c = 10; c < 20; ++c) Kieg(c, 10) = kWireRight;
  int lines = 0;
  static int* counted = &lines;
  Callbacks().lineDraw = [](int) { ++*counted; };
  DrawingDataAdress(1);
  RedrawCircuitSheetContent();
  EXPECT_EQ(lines, 0) << "the host's line routine, not the one left in the table";
  EXPECT_EQ(Lines().size(), 1u) << "the wire run";
  EXPECT_EQ(DrawingDataAdress(1), 1) << "the sheet's store was current again";
  drawcore::ClearDisplayList();
  DrawcoreSetUserBreak(1);
  RedrawCircuitSheetContent();
  EXPECT_TRUE(Lines().empty()) << "the user already busy: no wires";
  DrawcoreSetUserBreak(0);
}

int g_previewLines = 0;
void PreviewLine(int) { ++g_previewLines; }
void PreviewEllipse(int) {}

TEST_F(SheetRedraw, TheCallbacksAPreviewChangedAreTheHostsAgainAndTheMouseChecksAreSkipped) {
  DrawingCallbacks& cb = Callbacks();
  cb.lineDraw = PreviewLine;
  cb.textDraw = PreviewLine;
  cb.symDraw = PreviewLine;
  cb.ellipseDraw = PreviewEllipse;
  for (int c = 10; c < 20; ++c) Kieg(c, 10) = kWireRight;
  g_previewLines = 0;
  RedrawLogicalSheet(nullptr);
  EXPECT_EQ(g_previewLines, 0);
  EXPECT_EQ(cb.lineDraw, &LineDraw);
  EXPECT_EQ(cb.textDraw, &TextDraw);
  EXPECT_EQ(cb.symDraw, &SymDraw);
  EXPECT_EQ(cb.ellipseDraw, &PreviewEllipse) << "only the first seven are set back";
  EXPECT_EQ(Lines().size(), 1u);
  const auto skips = hubrix_double::CallsOf("SetBaseCheckMouseSkip");
  ASSERT_FALSE(skips.empty());
  EXPECT_EQ(skips.front().numbers.at(0), 1);
}

DifferenceColours g_colours;
const DifferenceColours* TestColours() { return &g_colours; }
const DifferenceColours* NoColours() { return nullptr; }
int32_t g_colourWhileDrawing = 0;
// The box-device edit's preview is the redraw's last step: it sees the colours the sheet was drawn in.
void ColourProbe() { g_colourWhileDrawing = common::Module().host->drawing_size->colours[5]; }

TEST_F(SheetRedraw, TheDifferenceDisplayPaintsInTheDifferenceColourAndPutsTheColoursBack) {
  g_colours.difference = 0x0000FF;
  for (int i = 0; i < 32; ++i) g_colours.saved[i] = 0x100 + i;
  CentralDifferenceColours() = TestColours;
  BoxDevicePreview() = {1, ColourProbe};
  hubrix_double::SetResult("IsDiffrent", 1);
  host->page_state_flags = 0x10 | 0x20;
  RedrawLogicalSheet(nullptr);
  EXPECT_EQ(g_colourWhileDrawing, 0x0000FF);
  EXPECT_EQ(host->drawing_size->colours[5], 0x105) << "set back from the saved table";
  EXPECT_EQ(host->drawing_settings->colourTable[31], 0x11F);

  // Without bit 0x10 the colours are neither changed nor set back.
  host->drawing_size->colours[5] = 7;
  host->page_state_flags = 0x20;
  RedrawLogicalSheet(nullptr);
  EXPECT_EQ(g_colourWhileDrawing, 7);
  EXPECT_EQ(host->drawing_size->colours[5], 7);
  CentralDifferenceColours() = NoColours;
  BoxDevicePreview() = BoxEditPreview();
}

TEST_F(SheetRedraw, PlaceBorderRunsOfThreeCellsBecomeOneLineAndTheCountGoesOnAcrossAPlaceChange) {
  GivePlaces(2);
  const double y = 145;  // row 20
  struct Case {
    std::vector<std::pair<int, int>> cells;  // column, place
    std::vector<std::vector<double>> lines;
    const char* why;
  };
  const Case kCases[] = {
      {{{10, 1}, {11, 1}, {12, 1}}, {{50, y, 60, y}}, "three cells: one line from the first to the last"},
      {{{10, 1}, {11, 1}}, {}, "two cells draw nothing"},
      {{{10, 1}, {11, 1}, {12, 2}, {13, 2}},
       {{60, y, 65, y}},
       "place 1 closes at the cell before with two counted; place 2 goes on counting to four"},
  };
  for (const Case& c : kCases) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    drawcore::ClearDisplayList();
    for (const auto& [column, place] : c.cells) Halo(column, 20) = (static_cast<uint32_t>(place) << 2) | (1u << 1);
    DrawPlaceAreaBorders(3, 0);
    EXPECT_EQ(Lines(), c.lines) << c.why;
  }
  // The column pass draws vertical runs the same way.
  for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
  drawcore::ClearDisplayList();
  for (int r = 5; r < 9; ++r) Halo(30, r) = (1u << 2) | (1u << 1);
  DrawPlaceAreaBorders(3, 0);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{150, 220, 150, 205}}));
}

TEST_F(SheetRedraw, APlaceSignOfAnotherFieldsPlaceHasAFieldLine) {
  GivePlaces(2);  // place n belongs to field n + 10
  strcpy(placeBlock[1].designation, "P2");
  strcpy(common::Stores().fieldTable.field_ids[11], "ME012");
  settings.place_sign_text_style.TextHeigth = 2.0;
  Halo(0, 0) = 1u << 2;  // the page's default place: place 1 (field 11; place 2 is of field 12)
  Element(20, 20, sheet::kPartPlaceSign);
  Halo(20, 20) |= 2u << 2;
  DrawPlaceAreaBorders(3, 1);
  ASSERT_TRUE(TextItem("+P2"));
  const auto line = TextItem("=ME012");
  ASSERT_TRUE(line);
  EXPECT_DOUBLE_EQ(line->points[0].y, 145 + 0.85 * 2.0);

  // The page's own place belongs to the same field: no field line.
  drawcore::ClearDisplayList();
  Halo(0, 0) = 2u << 2;
  DrawPlaceAreaBorders(3, 1);
  EXPECT_TRUE(TextItem("+P2"));
  EXPECT_FALSE(TextItem("=ME012"));
}

// A place sign stands once on the sheet: the redraw's border pass draws it and the wire pass after
// it leaves it; the wire pass alone (the content redraw of a module that shows the sheet) still
// draws it, also after a border pass of a place command that was not followed by wires.
TEST_F(SheetRedraw, APlaceSignIsDrawnOnceByARedrawAndByTheWiresAlone) {
  GivePlaces(1);
  strcpy(placeBlock[0].designation, "SZ1");
  Element(0, 0, sheet::kPartPlaceSign);
  auto signs = [&] {
    size_t n = 0;
    for (const std::string& t : Texts()) n += t == "+SZ1";
    return n;
  };
  HookSheetRedraw(1);
  WindowRedraw();
  EXPECT_EQ(signs(), 1u) << "the border pass and the wire pass of one redraw";
  HookSheetRedraw(0);

  drawcore::ClearDisplayList();
  DrawPlaceAreaBorders(3, 0);  // a place command redraws the borders alone
  EXPECT_EQ(signs(), 1u);
  drawcore::ClearDisplayList();
  RedrawCircuitSheetContent();
  EXPECT_EQ(signs(), 1u) << "the wires alone draw the sign";
  drawcore::ClearDisplayList();
  DrawSheetWires(3);
  EXPECT_EQ(signs(), 1u) << "the mark was taken by the wire pass before";
}

TEST_F(SheetRedraw, ConnectionTextsAndArrows) {
  const double d = 2.0;
  struct Case {
    uint32_t kieg, wire;
    int rotation;
    const char* text;  // "" for none
    double dx, dy, angle;
    int alignment;
    const char* why;
  };
  const Case kCases[] = {
      {0, (37u << 16) | (23u << 24), 0, "??" "/" "??", 0, -d, 90, 5, "a page connection without a target page"},
      {0, (12u << 7) | 7u | (37u << 16) | (23u << 24), 2, "12/8", 0, d, 90, 3, "target page 12, column 37"},
      {1u << 29, 7, 1, "7. m\xe9z\xf5..", d, 0, 0, 3, "a field connection to field 7"},
      {(1u << 29) | (1u << 30), 7, 3, "", 0, 0, 0, 0, "a named field connection draws only its arrow"},
  };
  for (const Case& c : kCases) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    drawcore::ClearDisplayList();
    Element(20, 10, sheet::kPartPageConnection, 0, c.rotation);
    Kieg(20, 10) = c.kieg;
    Wire(20, 10) = c.wire;
    DrawCellConnectElement(3, 800, 20, 10);
    const auto texts = Items(DisplayOp::Text);
    if (!c.text[0]) {
      EXPECT_TRUE(texts.empty()) << c.why;
    } else {
      ASSERT_EQ(texts.size(), 1u) << c.why;
      EXPECT_EQ(texts[0].text, c.text) << c.why;
      EXPECT_DOUBLE_EQ(texts[0].points[0].x, 100 + c.dx) << c.why;
      EXPECT_DOUBLE_EQ(texts[0].points[0].y, 195 + c.dy) << c.why;
      EXPECT_DOUBLE_EQ(texts[0].angle, c.angle) << c.why;
      EXPECT_EQ(texts[0].textPosition, c.alignment) << c.why;
    }
    EXPECT_EQ(Items(DisplayOp::Line).size(), 1u) << c.why;
  }
  // The arrow of rotation 0: (a, b), (0, 0), (-a, b) at the cell point.
  for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
  drawcore::ClearDisplayList();
  Element(20, 10, sheet::kPartPageConnection);
  DrawCellConnectElement(3, 800, 20, 10);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{101, 197, 100, 195, 99, 197}}));
}

TEST_F(SheetRedraw, BusWireRunsGetTheirReferenceTextsAtBothEnds) {
  const uint32_t bus = (1u << 4) | (1u << 8);  // horizontal bus wire 0
  for (int c = 10; c < 20; ++c) Kieg(c, 10) = kWireRight | bus;
  Wire(10, 10) = (3u << 7) | (37u << 16) | (23u << 24);
  Wire(20, 10) = (4u << 7) | (52u << 16);
  common::Pages().pageOffset = 0;
  DrawSheetWires(3);
  const auto start = TextItem("3/8");
  const auto end = TextItem("4/11");
  ASSERT_TRUE(start);
  ASSERT_TRUE(end);
  EXPECT_DOUBLE_EQ(start->points[0].x, 50 - 1.25);
  EXPECT_EQ(start->textPosition, 5);
  EXPECT_DOUBLE_EQ(end->points[0].x, 100 + 1.25);
  EXPECT_EQ(end->textPosition, 3);
  EXPECT_EQ(end->angle, 0);

  // The plan kind's page offset is added to the stored page.
  drawcore::ClearDisplayList();
  common::Pages().pageOffset = 2;
  DrawSheetWires(3);
  EXPECT_TRUE(TextItem("5/8"));
  EXPECT_TRUE(TextItem("6/11"));
  common::Pages().pageOffset = 0;

  // Never on a connection-point cell.
  drawcore::ClearDisplayList();
  Halo(20, 10) = 1u << 16;
  DrawSheetWires(3);
  EXPECT_TRUE(TextItem("3/8"));
  EXPECT_FALSE(TextItem("4/11"));
}

TEST_F(SheetRedraw, BusWireLabelsTurnWithTheirRotationAndShowTenCharacters) {
  memcpy(common::PlanData().busWires.wire_names[0], "ABCDEFGHIJK", 11);
  settings.bus_wire_label_offset_along = 1;
  settings.bus_wire_label_offset_across = 2;
  for (int rotation : {1, 0}) {
    drawcore::ClearDisplayList();
    Element(30, 30, sheet::kPartBusWireLabel, 0, rotation);
    Kieg(30, 30) = 1u << 8;
    DrawCellBusWireName(3, 30, 2400, 30);
    const auto texts = Items(DisplayOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ABCDEFGHIJ");
    const double x = 150, y = 95;
    EXPECT_DOUBLE_EQ(texts[0].points[0].x, rotation ? x - 2 : x + 1);
    EXPECT_DOUBLE_EQ(texts[0].points[0].y, rotation ? y + 1 : y + 2);
    EXPECT_DOUBLE_EQ(texts[0].angle, rotation ? 90 : 0);
  }
}

std::vector<std::pair<int, int>> g_signs;
void RecordSign(int, int column, int row) { g_signs.push_back({column, row}); }
void NoSign(int, int, int) {}

TEST_F(SheetRedraw, PotentialSignsAreDrawnThroughThePotentialModelWhileItIsInUse) {
  Potentials().drawSign = RecordSign;
  Kieg(5, 5) = 1u << 5;
  Kieg(6, 5) = 1u << 5;
  Halo(6, 5) = 1u << 16;  // a connection point: drawn as one, not as a sign
  g_signs.clear();
  DrawSheetWires(3);
  EXPECT_TRUE(g_signs.empty()) << "the potential model is not in use";
  settings.mode_word = 1;
  DrawSheetWires(3);
  EXPECT_EQ(g_signs, (std::vector<std::pair<int, int>>{{5, 5}}));
  Potentials().drawSign = NoSign;
}

}  // namespace
}  // namespace schemoratest
