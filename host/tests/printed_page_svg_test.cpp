// A printed page as a picture: the page's GDI calls at the printer's pixel size, the page chosen
// by its number, none for a page the document lacks.
#include <gtest/gtest.h>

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

}  // namespace
