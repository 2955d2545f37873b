// The page output's tests on a printer: a 420 x 297 mm page of 4960 x 3508 pixels, a drawing of
// scale 1 at the origin, line widths 0.35 mm apart, a grey for each colour number; the calls of one
// printed page, and the records of the element buffer set up for the outputs.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <utility>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <testsupport/module_fixture.h>

#include "common/titleblock/emblem_pages.h"
#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/page_walk.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput_test {

using standin::gdi::Call;
using standin::gdi::DrawOp;

// Printer(), Factors(), Blocks() and Output() hand out state that outlives a single test. SetUp
// fills it and TearDown puts fresh values into the first three, so a test may change them without
// undoing it. The print flags in Output() are set back by the next SetUp instead.
class PagePrintTest : public testsupport::ModuleFixture {
 protected:
  // The base class runs first because the lines below write through host. PrepareDeviceFactors
  // comes last, once the device and sheet sizes stand: 420 mm over 4960 pixels is about 0.0847 mm
  // a pixel.
  void SetUp() override {
    ModuleFixture::SetUp();
    pageoutput::PrinterState& p = pageoutput::Printer();
    p = pageoutput::PrinterState();
    p.dc = CreateDCA("winspool", "Office", nullptr, nullptr);
    strcpy(p.name, "Office");
    p.horzSize = 420;
    p.vertSize = 297;
    p.horzRes = 4960;
    p.vertRes = 3508;
    pageoutput::Output().fillsFirst = 0;
    pageoutput::Output().PrintAbortFlag = 0;
    DrawingSizeBlock* z = host->drawing_size;
    z->originX = z->originY = 0;
    z->drawingScale = 1;
    z->sheetWidth = 420;
    z->sheetHeight = 297;
    for (int i = 0; i < 8; ++i) z->lineWidths[i] = 0.35 * (i + 1);
    // Number 5 becomes 0x050505. With three equal bytes, a test can compare a COLORREF without
    // minding the order of red and blue.
    for (int i = 0; i < 32; ++i) host->drawing_settings->colourTable[i] = 0x010101 * i;
    host->drawing_settings->printBlackText = 0;
    pageoutput::PrepareDeviceFactors();
  }
  // The DC is deleted before the PrinterState that holds its handle is overwritten, since the
  // handle would be lost afterwards.
  void TearDown() override {
    DrawcoreSetUserBreak(0);
    if (pageoutput::Printer().dc) DeleteDC(pageoutput::Printer().dc);
    pageoutput::Printer() = pageoutput::PrinterState();
    pageoutput::Factors() = pageoutput::DeviceFactors();
    pageoutput::Blocks() = pageoutput::PageBlocks();
    FreeEmblemMemory();
    ModuleFixture::TearDown();
  }

  // The calls of `draw` on one printed page.
  template <typename Draw>
  std::vector<DrawOp> Printed(Draw draw) {
    char title[] = "Test";
    EXPECT_EQ(pageoutput::StartPrintDocument(mainWindow, title), 1);
    // The page is opened here and not by PrintDocumentPages, so `draw` alone decides what is drawn
    // on it.
    StartPage(pageoutput::Printer().dc);
    draw();
    EndPage(pageoutput::Printer().dc);
    pageoutput::EndPrintDocument();
    return LastPage();
  }
  // Takes the newest page of the newest document, so earlier calls of Printed in the same test do
  // not mix in. Without a document or a page the list is empty.
  static std::vector<DrawOp> LastPage() {
    const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
    if (docs.empty() || docs.back().pages.empty()) return {};
    return docs.back().pages.back().ops;
  }
  static std::vector<DrawOp> Only(const std::vector<DrawOp>& ops, Call call) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
      if (op.call == call) out.push_back(op);
    return out;
  }

  // `width` counts into the lineWidths of SetUp: 0 stands for 0.35 mm.
  void SetPolyline(std::vector<DrawPoint> points, int style = 0, int colour = 1, int width = 0) {
    const LineStyleData line = {style, colour, width};
    SetLine(&line, static_cast<int>(points.size()), points.data());
  }
  // The outline is a plain polyline set after the brush. The fill has colour 2, so it differs from
  // the outline's colour 1.
  void SetFill(int kind, int number, std::vector<DrawPoint> points) {
    FillStyleData fill;
    memset(&fill, 0, sizeof fill);
    fill.brush.BrushStyle = kind;
    fill.brush.BrushColor = 2;
    fill.brush.BrushType = number;
    SetBrush(&fill);
    SetPolyline(std::move(points));
  }
  void SetTextRecord(const char* text, double angle, bool keep, double height = 5) {
    TextStyleData style;
    memset(&style, 0, sizeof style);
    style.TextHeigth = height;
    style.TextWidht = height * 0.6;
    style.TextDirection = angle;
    style.Atfordul = keep ? 1 : 0;
    const DrawPoint at = {100, 100};
    SetText(&style, static_cast<int>(strlen(text)), &at, text);
  }
  // Records written into the current store (with a graphic type each).
  void Write(int type, int graphicType = 0) {
    // The graphic type is set back to 0 after the write, or the next record would carry it too.
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(type), 1);
    SetWriteGrafikType(0);
  }
};

}  // namespace pageoutput_test
