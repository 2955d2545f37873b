// Printing: documents kept as pages of display lists, and the abort procedure between pages.
#include <windows.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "standin/display_list.h"

namespace {

using standin::gdi::PrintedDocument;

int gAbortCalls = 0;
int gAbortAfter = 1000;

BOOL CALLBACK AbortProc(HDC, int) { return ++gAbortCalls < gAbortAfter; }

struct Printing : ::testing::Test {
  HDC printer = nullptr;
  void SetUp() override {
    standin::gdi::ClearPrintedDocuments();
    gAbortCalls = 0;
    gAbortAfter = 1000;
    printer = CreateDCA("WINSPOOL", "Zarvo PDF Printer", nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
  }
  void TearDown() override { DeleteDC(printer); }
  int Start(const char* name) {
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = name;
    return StartDocA(printer, &doc);
  }
};

TEST_F(Printing, ATwoPageDocumentKeepsEachPagesDrawing) {
  EXPECT_EQ(GetDeviceCaps(printer, HORZRES), 4961);
  EXPECT_EQ(GetDeviceCaps(printer, VERTSIZE), 297);
  EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
  ASSERT_EQ(SetAbortProc(printer, AbortProc), 1);
  ASSERT_GT(Start("Plan 1-2"), 0);
  Rectangle(printer, 0, 0, 10, 10);  // outside a page: nowhere
  ASSERT_GT(StartPage(printer), 0);
  HPEN pen = CreatePen(PS_DOT, 3, RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(printer, pen);
  MoveToEx(printer, 100, 100, nullptr);
  LineTo(printer, 4000, 100);
  SelectObject(printer, old);
  DeleteObject(pen);
  TextOutA(printer, 200, 300, "page one", 8);
  ASSERT_GT(EndPage(printer), 0);
  ASSERT_GT(StartPage(printer), 0);
  POINT triangle[3] = {{0, 0}, {100, 0}, {50, 80}};
  Polygon(printer, triangle, 3);
  ASSERT_GT(EndPage(printer), 0);
  ASSERT_GT(EndDoc(printer), 0);

  std::vector<PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  const PrintedDocument& doc = docs[0];
  EXPECT_EQ(doc.name, "Plan 1-2");
  EXPECT_EQ(doc.device, "Zarvo PDF Printer");
  EXPECT_EQ(doc.state, PrintedDocument::Ended);
  ASSERT_EQ(doc.pages.size(), 2u);
  EXPECT_EQ(standin::gdi::CallNames(doc.pages[0]), (std::vector<std::string>{"LineTo", "TextOut"}));
  EXPECT_EQ(doc.pages[0].ops[0].pen.style, static_cast<UINT>(PS_DOT));
  EXPECT_EQ(doc.pages[0].ops[0].points[1].x, 4000);
  EXPECT_EQ(standin::gdi::Texts(doc.pages[0]), (std::vector<std::string>{"page one"}));
  EXPECT_EQ(standin::gdi::CallNames(doc.pages[1]), (std::vector<std::string>{"Polygon"}));
  EXPECT_EQ(doc.abortCalls, 2) << "asked after each page";
  EXPECT_EQ(gAbortCalls, 2);
}

TEST_F(Printing, TheAbortProcedureStopsTheJobBetweenPages) {
  gAbortAfter = 1;  // no at the first question
  SetAbortProc(printer, AbortProc);
  ASSERT_GT(Start("stopped"), 0);
  StartPage(printer);
  Ellipse(printer, 0, 0, 5, 5);
  EXPECT_EQ(EndPage(printer), SP_APPABORT);
  EXPECT_LT(StartPage(printer), 0) << "the job is gone";
  EXPECT_LT(EndDoc(printer), 0);
  std::vector<PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].state, PrintedDocument::Aborted);
  EXPECT_EQ(docs[0].pages.size(), 1u) << "the page printed before the abort stays recorded";
}

TEST_F(Printing, JobRulesAndAbortDoc) {
  EXPECT_LT(StartPage(printer), 0) << "no document";
  ASSERT_GT(Start("first"), 0);
  EXPECT_LT(Start("second"), 0) << "one document at a time";
  StartPage(printer);
  EXPECT_LT(StartPage(printer), 0) << "a page is open";
  EXPECT_GT(AbortDoc(printer), 0);
  ASSERT_GT(Start("again"), 0);
  StartPage(printer);
  DeleteDC(printer);  // gone while printing: the job is aborted
  printer = nullptr;
  std::vector<PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].state, PrintedDocument::Aborted);
  EXPECT_EQ(docs[1].state, PrintedDocument::Aborted);
  EXPECT_TRUE(docs[0].pages.empty());

  HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  DOCINFOA doc{sizeof(DOCINFOA), "screen", nullptr, nullptr, 0};
  EXPECT_EQ(StartDocA(screen, &doc), SP_ERROR) << "the screen prints nothing";
  DeleteDC(screen);
}

// A bitmap stretched onto a printed page keeps the rows it drew as a bitmap file of their own, so
// that the page's picture shows them: the header's height is those rows, their bytes follow.
TEST_F(Printing, StretchedBitmapRowsAreKeptWithTheCall) {
  ASSERT_GT(Start("Bitmap"), 0);
  ASSERT_GT(StartPage(printer), 0);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 3;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  // Rows of 8 bytes (6 and 2 of padding), row r filled with r + 1.
  const unsigned char bits[24] = {1, 1, 1, 1, 1, 1, 0, 0, 2, 2, 2, 2, 2, 2, 0, 0, 3, 3, 3, 3, 3, 3, 0, 0};
  EXPECT_EQ(StretchDIBits(printer, 10, 10, 20, 20, 0, 1, 2, 2, bits, &info, DIB_RGB_COLORS, SRCAND), 2);
  EndPage(printer);
  EndDoc(printer);
  const std::vector<PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_EQ(docs[0].pages.size(), 1u);
  const standin::gdi::DrawOp& op = docs[0].pages[0].ops.back();
  ASSERT_EQ(op.call, standin::gdi::Call::StretchDIBits);
  ASSERT_EQ(op.image.size(), 14u + 40u + 16u) << "the two rows from row 1";
  EXPECT_EQ(op.image.substr(0, 2), "BM");
  int32_t height = 0;
  memcpy(&height, op.image.data() + 14 + 8, 4);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(op.image[54], 2) << "the first row kept is row 1";
  EXPECT_EQ(op.image[62], 3);
}

// A pattern brush of a monochrome bitmap keeps the bitmap's 8 x 8 pixels, as Windows copies them
// into the brush: a page's picture draws the pattern even after the bitmap is gone.
TEST_F(Printing, APatternBrushKeepsItsPixels) {
  const uint8_t rows[16] = {0xF0, 0, 0x0F, 0, 0xAA, 0, 0x55, 0, 0xFF, 0, 0, 0, 0x81, 0, 0x18, 0};
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
  ASSERT_NE(bitmap, nullptr);
  LOGBRUSH pattern{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)};
  HBRUSH brush = CreateBrushIndirect(&pattern);
  DeleteObject(bitmap);
  ASSERT_GT(Start("Pattern"), 0);
  ASSERT_GT(StartPage(printer), 0);
  HGDIOBJ old = SelectObject(printer, brush);
  const POINT triangle[3] = {{0, 0}, {40, 0}, {0, 40}};
  Polygon(printer, triangle, 3);
  SelectObject(printer, old);
  DeleteObject(brush);
  EndPage(printer);
  EndDoc(printer);
  const std::vector<PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  const standin::gdi::DrawOp* polygon = nullptr;
  for (const standin::gdi::DrawOp& o : docs[0].pages.at(0).ops)
    if (o.call == standin::gdi::Call::Polygon) polygon = &o;
  ASSERT_NE(polygon, nullptr);
  const standin::gdi::DrawOp& op = *polygon;
  EXPECT_EQ(op.brush.style, static_cast<UINT>(BS_PATTERN));
  ASSERT_TRUE(op.brush.patternKnown);
  const uint8_t expected[8] = {0xF0, 0x0F, 0xAA, 0x55, 0xFF, 0, 0x81, 0x18};
  EXPECT_EQ(memcmp(op.brush.pattern, expected, 8), 0) << "one byte of each 16-bit row";
}

TEST(PrinterDevice, ALandscapeModeSwapsThePage) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmFields = DM_ORIENTATION;
  mode.dmOrientation = DMORIENT_LANDSCAPE;
  HDC hdc = CreateDCA(nullptr, "Plotter", nullptr, &mode);
  EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 7016);
  EXPECT_EQ(GetDeviceCaps(hdc, HORZSIZE), 297);
  EXPECT_EQ(GetDeviceCaps(hdc, PHYSICALHEIGHT), 4961);
  DeleteDC(hdc);
  EXPECT_EQ(CreateDCA(nullptr, nullptr, nullptr, nullptr), nullptr) << "a printer needs its name";
}

}  // namespace
