// The print dialog's paper preview: the paper, the drawing on it at the rates and the offset, its
// frame and title block areas, painted into control 1673 from the paste store, whose content is
// given back.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/module_fixture.h>

#include "libs/pageoutput/print_dialog.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace {

class PaperPreviewTest : public testsupport::ModuleFixture {
 protected:
  // Printer() and PrintDialog() return state that outlives a test, so both are put back to their
  // defaults; otherwise the sizes, rates and offset set here would reach later tests.
  void TearDown() override {
    pageoutput::Printer() = pageoutput::PrinterState();
    pageoutput::PrintDialog() = pageoutput::PrintDialogState();
    ModuleFixture::TearDown();
  }
};

TEST_F(PaperPreviewTest, ThePaperAndTheDrawingAtItsRatesAndTheUsersPasteStoreKept) {
  pageoutput::Printer().horzSize = 420;
  pageoutput::Printer().vertSize = 297;
  // At rate 0.5 the 840 x 594 sheet is exactly as large as the 420 x 297 paper, so the offset of 5
  // alone separates the two outlines.
  host->drawing_size->sheetWidth = 840;
  host->drawing_size->sheetHeight = 594;
  pageoutput::PrintSettingValues& v = pageoutput::PrintDialog().work;
  v.rateX = v.rateY = 0.5;
  v.offsetX = 5;
  v.offsetY = 0;
  // Something the user copied into the paste store.
  DrawingDataAdress(0);
  const DrawPoint line[2] = {{1, 1}, {2, 2}};
  SetLine(nullptr, 2, line);
  record_write(DC_REC_LINE);
  DrawingDataAdress(1);
  const char* paste = GetPasteDataAdress();
  DrawStoreHeader header;
  // Copying the header out avoids reading it through a cast pointer. Its usedLength then bounds
  // the snapshot: the store's prefix plus the bytes in use.
  memcpy(&header, paste, sizeof header);
  const std::string before(paste, DC_STORE_PREFIX_BYTES + header.usedLength);
  // Emptied here so that the items examined below can come only from the preview calls.
  drawcore::ClearDisplayList();

  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
  // For a child window the menu argument carries the control identifier, here 1673, the number the
  // preview is asked to paint.
  HWND control = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 118, 177, dialog,
                                 reinterpret_cast<HMENU>(1673), nullptr, nullptr);
  ASSERT_NE(control, nullptr);
  pageoutput::DrawPaperPreview(dialog, 1672);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "another control paints nothing";
  pageoutput::DrawPaperPreview(dialog, 1673);
  DestroyWindow(dialog);
  // The indices used below rely on the painting order: paper, drawing, frame area, title block
  // area.
  std::vector<drawcore::DisplayItem> items;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.control == 1673) items.push_back(d);
  ASSERT_EQ(items.size(), 4u);
  // Five points close a rectangle, and index 2 is the corner diagonal to index 0, so on the paper
  // it gives the width and height directly.
  ASSERT_EQ(items[0].points.size(), 5u);
  EXPECT_DOUBLE_EQ(items[0].points[2].x, 420) << "the paper";
  EXPECT_DOUBLE_EQ(items[0].points[2].y, 297);
  EXPECT_DOUBLE_EQ(items[1].points[0].x, 5) << "the drawing at the paper offset";
  EXPECT_DOUBLE_EQ(items[1].points[2].x, 5 + 420) << "840 mm at rate 0.5";
  // 10 mm * 0.5 + offset 5 = 10. The title block area below works the same way: 430 mm * 0.5 + 5 =
  // 220.
  EXPECT_DOUBLE_EQ(items[2].points[0].x, 10) << "the frame area 10 mm inside, scaled";
  EXPECT_DOUBLE_EQ(items[3].points[0].x, (840 - 410) * 0.5 + 5) << "the title block area";
  // Reads through the pointer fetched before painting, over the length saved then, so the content
  // has to be back at the same address.
  EXPECT_EQ(std::string(paste, before.size()), before) << "the paste store's content is back";
  EXPECT_EQ(pageoutput::PrintDialog().previewPainted, 1);
}

}  // namespace
