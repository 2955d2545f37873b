// The page printing library in the stand-in host with the real central library, on the facility
// builder's facility: the circuit module opens the fixture page (a wire along row 20 through
// terminal 12 into a page connection, a bus wire, a library symbol, a mounting place's border)
// and prints it with 1010: one document of one page with the wire's line and the terminal's
// circle at their device points. The printed page is kept as SVG and PNG beside the results.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <standin/display_list.h>

#include "testsupport/host_script.h"

namespace {

constexpr int kDpi = 150;
constexpr double kPixelsPerMm = kDpi / 25.4;

// The facility made, the system started on it with the printer, the module loaded on the fixture
// page; `steps` played on it, and the module unloaded.
std::string PrintScript(const std::string& steps) {
  return "clock 2024-02-12 10:00:00\n"
         "strict on\n"
         "start\n"
         "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
         "stop\n"
         "start\n"
         "printer \"Office Laser\" 420 297 150 default\n"
         "call SchemoraFacility.Dll SchemoraMakeFixturePage = 0\n"
         "command 32106\n"
         "call Schemora.Dll SchemoraModuleReady = 1\n" +
         steps +
         "command 31999\n"
         "dialog StrovanBox answer ok\n";
}

class PrintelInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Schemora.Dll", "Printel.dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  // Where a developer finds the printed page: beside the test's results.
  static std::string KeptPicture(const std::string& name) {
    const char* dir = getenv("ZARVO_TEST_OUTPUT");
    return std::string(dir && dir[0] ? dir : ".") + "/" + name;
  }
  testsupport::ScratchRoot root;
};

TEST_F(PrintelInTheHost, TheCircuitModulePrintsItsPageWithTheWireAndTheTerminal) {
  ASSERT_TRUE(testsupport::RunHostScript(root, PrintScript("command 1010\n"
                                                           "expect-print \"Brinvexo STROVAN V10-1\" 1\n"
                                                           "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Print.svg\n")));
  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  const standin::gdi::PrintedDocument& doc = docs[0];
  EXPECT_EQ(doc.device, "Office Laser");
  ASSERT_EQ(doc.pages.size(), 1u);
  // The wire along row 20: from column 10 to the terminal at column 20 (50 mm) and on to the page
  // connection at column 35 (75 mm), one device row, broken only by the terminal's circle, whose
  // outline is drawn as short lines around the gap's middle.
  std::vector<standin::gdi::DrawOp> lines;
  for (const standin::gdi::DrawOp& op : doc.pages[0].ops)
    if (op.call == standin::gdi::Call::LineTo && op.points.size() == 2) lines.push_back(op);
  auto length = [](const standin::gdi::DrawOp& op) { return std::abs(op.points[1].x - op.points[0].x); };
  auto horizontal = [](const standin::gdi::DrawOp& op) { return op.points[0].y == op.points[1].y; };
  const double mm = kPixelsPerMm;
  bool wire = false, circle = false;
  for (const standin::gdi::DrawOp& first : lines) {
    if (!horizontal(first) || std::abs(length(first) - 50 * mm) > 8) continue;
    for (const standin::gdi::DrawOp& second : lines) {
      if (!horizontal(second) || second.points[0].y != first.points[0].y) continue;
      const long gapStart = std::max(first.points[0].x, first.points[1].x);
      const long gapEnd = std::min(second.points[0].x, second.points[1].x);
      const long gap = gapEnd - gapStart;
      if (gap <= 0 || gap > 12 || std::abs(length(second) - 75 * mm) > 8) continue;
      wire = true;
      // The circle: the outline's points lie on the gap's half width around its middle.
      const double cx = (gapStart + gapEnd) / 2.0, cy = first.points[0].y, r = gap / 2.0;
      int onCircle = 0;
      for (const standin::gdi::DrawOp& op : lines) {
        bool all = true;
        for (const POINT& p : op.points) {
          const double d = std::hypot(p.x - cx, p.y - cy);
          if (std::abs(d - r) > 1.5) all = false;
        }
        if (all) ++onCircle;
      }
      circle = circle || onCircle >= 12;
    }
  }
  EXPECT_TRUE(wire) << "the wire's two runs along row 20, 50 mm and 75 mm long";
  EXPECT_TRUE(circle) << "the terminal's circle between them";

  const std::string svg = root.Host("ZarvoWin32/Tmp/Print.svg");
  ASSERT_TRUE(root.Exists("ZarvoWin32/Tmp/Print.svg"));
  const std::string png = KeptPicture("Printel-Print.png");
  const std::string convert = "rsvg-convert -f png -o '" + png + "' '" + svg + "' 2>/dev/null";
  if (system(convert.c_str()) != 0) GTEST_LOG_(INFO) << "rsvg-convert is not there: no PNG of " << svg;
}

}  // namespace
