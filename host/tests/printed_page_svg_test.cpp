// A printed page as a picture: the page's GDI calls at the printer's pixel size, the page chosen
// by its number, none for a page the document lacks.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <standin/display_list.h>
#include <standin/printers.h>

#include "painting_svg.h"

namespace {

TEST(PrintedPageSvg, ThePageAtThePrintersPixelSize) {
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  standin::gdi::ClearPrintedDocuments();
  HDC printer = CreateDCA("winspool", "Test PDF", nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  DOCINFOA doc{sizeof(DOCINFOA), "Plan 1-2", nullptr, nullptr, 0};
  ASSERT_GT(StartDocA(printer, &doc), 0);
  for (int page = 1; page <= 2; ++page) {
    StartPage(printer);
    MoveToEx(printer, 100 * page, 100, nullptr);
    LineTo(printer, 4000, 3000);
    EndPage(printer);
  }
  EndDoc(printer);
  DeleteDC(printer);
  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  const std::string svg = host::PrintedPageSvg(docs[0], 2);
  EXPECT_NE(svg.find("width=\"4961\" height=\"3508\""), std::string::npos) << svg.substr(0, 300);
  EXPECT_NE(svg.find("200"), std::string::npos) << "the second page's line";
  EXPECT_TRUE(host::PrintedPageSvg(docs[0], 3).empty());
  EXPECT_TRUE(host::PrintedPageSvg(docs[0], 0).empty());
  standin::ResetPrinters();
  standin::gdi::ClearPrintedDocuments();
}

// One page printed on a 300 dpi A3 printer, drawn by `draw`, as its picture.
std::string OnePrintedPage(const char* title, const std::function<void(HDC)>& draw) {
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  standin::gdi::ClearPrintedDocuments();
  std::string svg;
  HDC printer = CreateDCA("winspool", "Test PDF", nullptr, nullptr);
  DOCINFOA doc{sizeof(DOCINFOA), title, nullptr, nullptr, 0};
  if (printer && StartDocA(printer, &doc) > 0) {
    StartPage(printer);
    draw(printer);
    EndPage(printer);
    EndDoc(printer);
    const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
    if (!docs.empty()) svg = host::PrintedPageSvg(docs[0], 1);
  }
  if (printer) DeleteDC(printer);
  standin::ResetPrinters();
  standin::gdi::ClearPrintedDocuments();
  return svg;
}

// The opening of the text element that shows `text` (empty when there is none).
std::string TextElement(const std::string& svg, const std::string& text) {
  const size_t at = svg.find(">" + text + "<");
  if (at == std::string::npos) return "";
  const size_t open = svg.rfind("<text", at);
  return open == std::string::npos ? "" : svg.substr(open, at - open);
}

// A text of a turned font stands turned on the picture: the font's escapement is counterclockwise
// on the device, about the text's reference point.
TEST(PrintedPageSvg, ATurnedFontsTextIsTurnedAboutItsPoint) {
  const std::string svg = OnePrintedPage("Turned", [](HDC printer) {
    HFONT turned = CreateFontA(40, 0, 900, 900, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ previous = SelectObject(printer, turned);
    TextOutA(printer, 300, 500, "-K1", 3);
    SelectObject(printer, previous);
    DeleteObject(turned);
    TextOutA(printer, 300, 700, "upright", 7);
  });
  const std::string k1 = TextElement(svg, "-K1"), upright = TextElement(svg, "upright");
  ASSERT_FALSE(k1.empty()) << svg;
  ASSERT_FALSE(upright.empty()) << svg;
  EXPECT_NE(k1.find("rotate(-90 300 500)"), std::string::npos) << k1;
  EXPECT_EQ(upright.find("rotate"), std::string::npos) << upright;
}

// A wide pen draws as GDI draws it: round at its ends and corners unless ExtCreatePen named others,
// so that a circle's outline put together from short lines (a terminal, a potential sign's frame)
// is one smooth ring, not a ring of notched pieces. A one-pixel pen's lines are left as they are.
TEST(PrintedPageSvg, AWidePensLinesEndAsGdiDrawsThem) {
  struct Case {
    const char* name;
    DWORD style;  // 0: CreatePen's solid pen
    int width;
    const char* ends;  // null: no ends named
  };
  const Case cases[] = {
      {"wide", 0, 6, "stroke-linecap=\"round\" stroke-linejoin=\"round\""},
      {"flat", PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 6, "stroke-linecap=\"butt\" stroke-linejoin=\"miter\""},
      {"square", PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 6,
       "stroke-linecap=\"square\" stroke-linejoin=\"bevel\""},
      {"thin", 0, 1, nullptr},
  };
  const std::string svg = OnePrintedPage("Pens", [&](HDC printer) {
    LOGBRUSH black{BS_SOLID, 0, 0};
    int y = 100;
    for (const Case& c : cases) {
      HPEN pen = c.style ? ExtCreatePen(c.style, c.width, &black, 0, nullptr) : CreatePen(PS_SOLID, c.width, 0);
      HGDIOBJ previous = SelectObject(printer, pen);
      MoveToEx(printer, 100, y, nullptr);
      LineTo(printer, 900, y);
      SelectObject(printer, previous);
      DeleteObject(pen);
      y += 100;
    }
  });
  int y = 100;
  for (const Case& c : cases) {
    const std::string points = "points=\"100," + std::to_string(y) + " 900," + std::to_string(y) + "\"";
    y += 100;
    const size_t at = svg.find(points);
    ASSERT_NE(at, std::string::npos) << c.name << ": " << svg;
    const std::string element = svg.substr(at, svg.find("/>", at) - at);
    if (c.ends) EXPECT_NE(element.find(c.ends), std::string::npos) << c.name << ": " << element;
    else EXPECT_EQ(element.find("stroke-linecap"), std::string::npos) << c.name << ": " << element;
  }
}

// A font asked for its character width is drawn as wide as GDI measures it (the character width
// times the length), so that a text aligned by its measured extent, or framed by it, stands where
// the printer put it; a font without a width keeps the face's own.
TEST(PrintedPageSvg, AFontsCharacterWidthIsTheWidthOfItsLine) {
  SIZE extent{};
  const std::string svg = OnePrintedPage("Widths", [&](HDC printer) {
    HFONT narrow = CreateFontA(50, 12, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ previous = SelectObject(printer, narrow);
    GetTextExtentPoint32A(printer, "L1", 2, &extent);
    TextOutA(printer, 300, 500, "L1", 2);
    SelectObject(printer, previous);
    DeleteObject(narrow);
    TextOutA(printer, 300, 700, "plain", 5);
  });
  EXPECT_EQ(extent.cx, 24) << "the stand-in measures a line as its character width times its length";
  const std::string l1 = TextElement(svg, "L1"), plain = TextElement(svg, "plain");
  ASSERT_FALSE(l1.empty()) << svg;
  ASSERT_FALSE(plain.empty()) << svg;
  const size_t at = l1.find("textLength=\""), by = l1.find("scale(");
  ASSERT_NE(at, std::string::npos) << l1;
  ASSERT_NE(by, std::string::npos) << l1;
  const double length = atof(l1.c_str() + at + 12), scale = atof(l1.c_str() + by + 6);
  EXPECT_NEAR(length * scale, extent.cx, 0.1) << l1;  // the picture's lengths to a tenth
  EXPECT_EQ(plain.find("textLength"), std::string::npos) << plain;
}

}  // namespace
