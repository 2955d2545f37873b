// A printed page as a picture: the page's GDI calls at the printer's pixel size, the page chosen
// by its number, none for a page the document lacks.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <windows.h>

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

// A text of a turned font stands turned on the picture: the font's escapement is counterclockwise
// on the device, about the text's reference point.
TEST(PrintedPageSvg, ATurnedFontsTextIsTurnedAboutItsPoint) {
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  standin::gdi::ClearPrintedDocuments();
  HDC printer = CreateDCA("winspool", "Test PDF", nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  DOCINFOA doc{sizeof(DOCINFOA), "Turned", nullptr, nullptr, 0};
  ASSERT_GT(StartDocA(printer, &doc), 0);
  StartPage(printer);
  HFONT turned = CreateFontA(40, 0, 900, 900, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ previous = SelectObject(printer, turned);
  TextOutA(printer, 300, 500, "-K1", 3);
  SelectObject(printer, previous);
  DeleteObject(turned);
  TextOutA(printer, 300, 700, "upright", 7);
  EndPage(printer);
  EndDoc(printer);
  DeleteDC(printer);
  const std::string svg = host::PrintedPageSvg(standin::gdi::PrintedDocuments().at(0), 1);
  const size_t k1 = svg.find(">-K1<"), upright = svg.find(">upright<");
  ASSERT_NE(k1, std::string::npos);
  ASSERT_NE(upright, std::string::npos);
  const std::string k1Element = svg.substr(svg.rfind("<text", k1), k1 - svg.rfind("<text", k1));
  const std::string uprightElement = svg.substr(svg.rfind("<text", upright), upright - svg.rfind("<text", upright));
  EXPECT_NE(k1Element.find("rotate(-90 300 500)"), std::string::npos) << k1Element;
  EXPECT_EQ(uprightElement.find("rotate"), std::string::npos) << uprightElement;
  standin::ResetPrinters();
  standin::gdi::ClearPrintedDocuments();
}

// A wide pen draws as GDI draws it: round at its ends and corners unless ExtCreatePen named others,
// so that a circle's outline put together from short lines (a terminal, a potential sign's frame)
// is one smooth ring, not a ring of notched pieces. A one-pixel pen's lines are left as they are.
TEST(PrintedPageSvg, AWidePensLinesEndAsGdiDrawsThem) {
  struct Case {
    const char* name;
    HPEN pen;
    const char* ends;  // null: no ends named
  };
  LOGBRUSH black{BS_SOLID, 0, 0};
  const Case cases[] = {
      {"wide", CreatePen(PS_SOLID, 6, 0), "stroke-linecap=\"round\" stroke-linejoin=\"round\""},
      {"flat", ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 6, &black, 0, nullptr),
       "stroke-linecap=\"butt\" stroke-linejoin=\"miter\""},
      {"square", ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 6, &black, 0, nullptr),
       "stroke-linecap=\"square\" stroke-linejoin=\"bevel\""},
      {"thin", CreatePen(PS_SOLID, 1, 0), nullptr},
  };
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  standin::gdi::ClearPrintedDocuments();
  HDC printer = CreateDCA("winspool", "Test PDF", nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  DOCINFOA doc{sizeof(DOCINFOA), "Pens", nullptr, nullptr, 0};
  ASSERT_GT(StartDocA(printer, &doc), 0);
  StartPage(printer);
  int y = 100;
  for (const Case& c : cases) {
    ASSERT_NE(c.pen, nullptr) << c.name;
    HGDIOBJ previous = SelectObject(printer, c.pen);
    MoveToEx(printer, 100, y, nullptr);
    LineTo(printer, 900, y);
    SelectObject(printer, previous);
    DeleteObject(c.pen);
    y += 100;
  }
  EndPage(printer);
  EndDoc(printer);
  DeleteDC(printer);
  const std::string svg = host::PrintedPageSvg(standin::gdi::PrintedDocuments().at(0), 1);
  y = 100;
  for (const Case& c : cases) {
    const std::string points = "points=\"100," + std::to_string(y) + " 900," + std::to_string(y) + "\"";
    const size_t at = svg.find(points);
    ASSERT_NE(at, std::string::npos) << c.name << ": " << svg;
    const std::string element = svg.substr(at, svg.find("/>", at) - at);
    if (c.ends) EXPECT_NE(element.find(c.ends), std::string::npos) << c.name << ": " << element;
    else EXPECT_EQ(element.find("stroke-linecap"), std::string::npos) << c.name << ": " << element;
    y += 100;
  }
  standin::ResetPrinters();
  standin::gdi::ClearPrintedDocuments();
}

// A font asked for its character width is drawn as wide as GDI measures it (the character width
// times the length), so that a text aligned by its measured extent, or framed by it, stands where
// the printer put it; a font without a width keeps the face's own.
TEST(PrintedPageSvg, AFontsCharacterWidthIsTheWidthOfItsLine) {
  standin::SetPrinters({{"Test PDF", 420, 297, 300, true}});
  standin::gdi::ClearPrintedDocuments();
  HDC printer = CreateDCA("winspool", "Test PDF", nullptr, nullptr);
  ASSERT_NE(printer, nullptr);
  DOCINFOA doc{sizeof(DOCINFOA), "Widths", nullptr, nullptr, 0};
  ASSERT_GT(StartDocA(printer, &doc), 0);
  StartPage(printer);
  HFONT narrow = CreateFontA(50, 12, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HGDIOBJ previous = SelectObject(printer, narrow);
  SIZE extent{};
  GetTextExtentPoint32A(printer, "L1", 2, &extent);
  TextOutA(printer, 300, 500, "L1", 2);
  SelectObject(printer, previous);
  DeleteObject(narrow);
  TextOutA(printer, 300, 700, "plain", 5);
  EndPage(printer);
  EndDoc(printer);
  DeleteDC(printer);
  EXPECT_EQ(extent.cx, 24) << "the stand-in measures a line as its character width times its length";
  const std::string svg = host::PrintedPageSvg(standin::gdi::PrintedDocuments().at(0), 1);
  const size_t l1 = svg.find(">L1<"), plain = svg.find(">plain<");
  ASSERT_NE(l1, std::string::npos) << svg;
  ASSERT_NE(plain, std::string::npos) << svg;
  const std::string element = svg.substr(svg.rfind("<text", l1), l1 - svg.rfind("<text", l1));
  double length = 0, scale = 0;
  const size_t at = element.find("textLength=\""), by = element.find("scale(");
  ASSERT_NE(at, std::string::npos) << element;
  ASSERT_NE(by, std::string::npos) << element;
  length = atof(element.c_str() + at + 12);
  scale = atof(element.c_str() + by + 6);
  EXPECT_NEAR(length * scale, extent.cx, 0.1) << element;  // the picture's lengths to a tenth
  const std::string plainElement = svg.substr(svg.rfind("<text", plain), plain - svg.rfind("<text", plain));
  EXPECT_EQ(plainElement.find("textLength"), std::string::npos) << plainElement;
  standin::ResetPrinters();
  standin::gdi::ClearPrintedDocuments();
}

}  // namespace
