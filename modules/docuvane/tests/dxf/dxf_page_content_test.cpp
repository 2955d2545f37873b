// The module's page callback of the DXF conversion: the title block at the page's scale, the
// page's own records at scale 1, and the circuit page's sheet drawing through the DXF routines,
// with the screen's routines in the hooks again afterwards.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <drawcore.h>
#include <testsupport/module_fixture.h>

#include "batch/dxf_page_content.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/pageoutput/print_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "print/sheet_output.h"
#include "records/appl_dll_vez_mu.h"

namespace {

class DxfPageContentTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root->CopyInstallation();
    CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
    pageoutput::ResetDxfWriter();
    DrawingSizeBlock* z = host->drawing_size;
    // With a scale of 2 the title block's coordinates are halved in the file, so 420 becomes 210,
    // while the page's own records keep their values.
    z->drawingScale = 2;
    z->originX = z->originY = 0;
    memset(z->layerNames, 0, sizeof z->layerNames);
    memset(z->fonts, 0, sizeof z->fonts);
    strcpy(z->fonts[0], "Arial");
  }
  void TearDown() override {
    // The emblem store, the writer, the sheet hooks and the drawing callbacks are reached through
    // globals that outlive a case, so they are put back here before the base fixture goes.
    FreeEmblemMemory();
    pageoutput::ResetDxfWriter();
    pageoutput::Sheet() = pageoutput::SheetDrawing();
    schemora::ResetDrawingCallbacks(9);
    ModuleFixture::TearDown();
  }
  // Writes one two-point line into whichever drawing store is selected, so the caller selects the
  // store first. A failed ASSERT leaves only this helper, not the test that called it.
  static void Polyline(DrawPoint a, DrawPoint b) {
    const LineStyleData line = {0, 1, 0};
    const DrawPoint points[2] = {a, b};
    SetLine(&line, 2, points);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
  }
  std::string WritePage() {
    // EXPECT, since an ASSERT cannot return from a function with a string result.
    EXPECT_EQ(pageoutput::WriteSheetDxfFile("C:\\ZarvoWin32\\Tmp\\Page.Dxf", docuvane::DxfPageContent), 1);
    return root->ReadFile("ZarvoWin32/Tmp/Page.Dxf");
  }
};

TEST_F(DxfPageContentTest, TheTitleBlockAtThePageScaleTheRecordsAtScaleOne) {
  plan.plan_kind = 1;
  ASSERT_EQ(AllocEmblemMemory(1), 1);
  // Selects the emblem's store and keeps both earlier selections, which are restored in reverse
  // order once the title block's line is written.
  const int previous = DrawingDataAdress(1);
  DrawingStoreDescriptor* kept = DrawingDataAdressExt(&common::Emblem().descriptor, 1);
  grafik_layers_clear();
  Polyline({0, 0}, {420, 0});
  DrawingDataAdressExt(kept, 1);
  DrawingDataAdress(previous);
  // Must follow the restore: clearing while the emblem store is still selected would drop the 420
  // line.
  grafik_layers_clear();
  Polyline({0, 0}, {100, 77});
  const std::string file = WritePage();
  EXPECT_NE(file.find(" 10\r\n210.\r\n 20\r\n0.\r\n"), std::string::npos) << "the title block's 420 at scale 0.5";
  EXPECT_NE(file.find(" 10\r\n100.\r\n 20\r\n77.\r\n"), std::string::npos) << "the page's own line at scale 1";
  EXPECT_EQ(pageoutput::Dxf().scale, 1);
}

TEST_F(DxfPageContentTest, TheCircuitGridGoesThroughTheDxfRoutinesAndTheScreenGetsThemBack) {
  plan.plan_kind = 2;
  docuvane::BindSheetOutput();
  // The sheet's wires drawn through the line hook: one line of the grid.
  pageoutput::Sheet().sheetWires = [](int) {
    const LineStyleData line = {0, 1, 0};
    const DrawPoint points[2] = {{5, 5}, {55, 5}};
    SetLine(&line, 2, points);
    // Goes through the callback table, so the line lands in the file only if the DXF routines are
    // installed at that moment.
    schemora::Callbacks().lineDraw(0);
  };
  pageoutput::Sheet().placeAreaBorders = nullptr;
  pageoutput::Sheet().allCellSymbols = nullptr;
  // With no records on the page, the hook's line is the only object, hence the count of 1 below.
  grafik_layers_clear();
  const std::string file = WritePage();
  EXPECT_NE(file.find(" 10\r\n55.\r\n 20\r\n5.\r\n"), std::string::npos) << "the grid's line in the file";
  EXPECT_EQ(pageoutput::Dxf().DxfCountedObjects, 1) << "counted in the counting pass too";
  // A copy, taken before the reset below overwrites the table it is compared with.
  schemora::DrawingCallbacks screen = schemora::Callbacks();
  schemora::ResetDrawingCallbacks(9);
  EXPECT_EQ(screen.lineDraw, schemora::Callbacks().lineDraw) << "the screen's line routine again";
  EXPECT_EQ(screen.textDraw, schemora::Callbacks().textDraw);
  EXPECT_EQ(screen.pasteRedraw, schemora::Callbacks().pasteRedraw);
}

}  // namespace
