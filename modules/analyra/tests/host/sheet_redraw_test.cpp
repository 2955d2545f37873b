// The analysis module's redraw of a loaded page through the sheet drawers it carries: the raster
// marks, the place border, the wire run and the page connection element of the grid.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/sheet_fixture.h>

#include "host/sheet_redraw.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

using drawcore::DisplayOp;

class AnalysisSheetRedraw : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    settings.connection_mark_radius = 1.5;
    settings.arrow_size_1 = 1.0;
    settings.arrow_size_2 = 2.0;
    memcpy(settings.default_core_text, "??", 3);
    host->drawing_settings->viewWindowMin = {0, 0};
    host->drawing_settings->viewWindowMax = {420, 297};
    schemora::DrawSwitches() = schemora::SheetDrawSwitches();
    schemora::ResetDrawingCallbacks(9);
    DrawcoreSetUserBreak(0);
    drawcore::ClearDisplayList();
  }
  void TearDown() override {
    host->redraw_hook = nullptr;
    DrawcoreSetUserBreak(0);
    SheetFixture::TearDown();
  }
  static size_t Count(DisplayOp op) {
    size_t n = 0;
    for (const drawcore::DisplayItem& i : drawcore::DisplayList()) n += i.op == op;
    return n;
  }
};

TEST_F(AnalysisSheetRedraw, TheHostsRepaintDrawsTheGridOfTheLoadedPage) {
  for (int c = 10; c < 20; ++c) Kieg(c, 10) = sheet::kWireRight;  // one wire run
  GivePlaces(1);
  for (int c = 30; c < 34; ++c) Halo(c, 30) |= (1u << 2) | (1u << 1);  // a place border
  Halo(40, 40) |= 1u | (1u << 17);
  Leir(40, 40) = static_cast<uint32_t>(sheet::kPartPageConnection) << 1;  // a page connection without target
  host->redraw_hook = RedrawLogicalSheet_Analyra;
  WindowRedraw();
  EXPECT_EQ(Count(DisplayOp::Cross), 160u) << "the raster marks of the whole sheet";
  EXPECT_EQ(Count(DisplayOp::Line), 3u) << "the wire run, the place border and the connection's arrow";
  EXPECT_EQ(Count(DisplayOp::Text), 1u) << "the connection's target text";

  // Without the page's planes nothing but the raster is drawn.
  drawcore::ClearDisplayList();
  sheet::Planes() = LogicalGridPlanes();
  WindowRedraw();
  EXPECT_EQ(Count(DisplayOp::Cross), 160u);
  EXPECT_EQ(Count(DisplayOp::Line), 0u);
}

}  // namespace
}  // namespace analyra
