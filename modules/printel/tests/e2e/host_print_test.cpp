// The page printing library in the stand-in host with the real central library, on the facility
// builder's facility: the circuit module opens the fixture page (a wire along row 20 through
// terminal 12 into a page connection, a bus wire, a library symbol, a mounting place's border)
// and prints it with 1010: one document of one page with the wire's line and the terminal's
// circle at their device points. The printed page is kept as SVG and PNG beside the results.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <standin/display_list.h>

#include "testsupport/dxf_reader.h"
#include "testsupport/host_script.h"

namespace {

constexpr int kDpi = 150;
constexpr double kPixelsPerMm = kDpi / 25.4;

// The facility made (unless a run before made it), the system started on it with the printer, the
// module loaded on the fixture page; `steps` played on it, and the module unloaded.
std::string PrintScript(const std::string& steps, bool makeFacility = true) {
  return std::string("clock 2024-02-12 10:00:00\n"
                     "strict on\n"
                     "start\n") +
         (makeFacility ? "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                         "stop\n"
                         "start\n"
                       : "") +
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
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Schemora.Dll", "Printel.dll", "SchemoraFacility.Dll", "PrintCallerDemo.Dll"});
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

// The DXF export of the same page (13801): the settings dialog answered with OK writes
// "\ZarvoWin32\ZarvoWin.Dxf" in release 14, which the DXF reader loads and audits
// (scripts/dxf_check.py) with as many entities as the file's records; a second export with R12
// chosen and the line widths ticked writes release 12 and keeps both choices in the settings.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Records(const std::string& file, const char* entity) { return testsupport::DxfRecordCount(file, entity); }

// The DXF reader's check of the file against its own record counts; empty when the reader agrees,
// "skip" when it is not installed.
std::string ReaderCheck(const std::string& path, const std::string& file) {
  std::string output;
  const int result = testsupport::CheckDxfWithReader(path, file, {"POLYLINE", "LINE", "CIRCLE", "ARC", "TEXT"},
                                                     {":12", "2/2"}, &output);
  if (result == 2) return "skip";
  return result == 0 ? "" : output;
}

TEST_F(PrintelInTheHost, TheCircuitModuleExportsItsPageAsDxfInBothReleases) {
  ASSERT_TRUE(testsupport::RunHostScript(
      root, PrintScript("dialog DxfNevBeall answer ok\n"
                        "command 13801\n"
                        "expect-file C:\\ZarvoWin32\\ZarvoWin.Dxf\n")));
  const std::string path = root.Host("ZarvoWin32/ZarvoWin.Dxf");
  std::string file = ReadAll(path);
  ASSERT_FALSE(file.empty());
  EXPECT_NE(file.find("AcDbEntity"), std::string::npos) << "release 14";
  // The wire's two runs, the bus wire and the place border's sides are polylines; the terminal
  // and the symbol's connection points are circles; the terminal's number and the page
  // connection's target are texts.
  EXPECT_GE(Records(file, "POLYLINE"), 4);
  EXPECT_GE(Records(file, "CIRCLE"), 1);
  EXPECT_GE(Records(file, "TEXT"), 2);
  std::string check = ReaderCheck(path, file);
  EXPECT_TRUE(check.empty() || check == "skip") << check;
  const std::string settings = ReadAll(root.Host("ZarvoWin32/DxfExport-Import.ini"));
  EXPECT_NE(settings.find("DxfVerId=2001"), std::string::npos) << settings;

  ASSERT_TRUE(testsupport::RunHostScript(
      root, PrintScript("dialog DxfNevBeall select 1006 0 check 1004 1 answer ok\n"
                        "command 13801\n",
                        false)));
  file = ReadAll(path);
  EXPECT_EQ(file.find("AcDbEntity"), std::string::npos) << "release 12";
  check = ReaderCheck(path, file);
  EXPECT_TRUE(check.empty() || check == "skip") << check;
  const std::string again = ReadAll(root.Host("ZarvoWin32/DxfExport-Import.ini"));
  EXPECT_NE(again.find("DxfVerId=2000"), std::string::npos) << again;
  EXPECT_NE(again.find("LineWidht=1"), std::string::npos) << again;
  if (check == "skip") GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed: the files were not read back";
}

// The one-page print of a technical plan: the test library makes the circuit module's page one of
// plan kind 12, whose print shows the one-page settings dialog first. Scale 0.5 typed, then fit
// to paper: the 420 x 297 mm page on the 200 x 287 mm paper at 0.476190 (one scale for both) fills
// the paper's width. The preview and the printed page are kept as SVG; the printer's section and
// "PagePrintSet" are read back. A second run picks another printer (2228), whose paper the dialog
// then shows, and cancels.
std::string OnePageScript(const std::string& dialogSteps, const std::string& checks, bool makeFacility = true) {
  return PrintScript("printer \"Page Printer\" 200 287 150 default\n"
                     "printer \"Second Printer\" 297 420 150\n"
                     "call PrintCallerDemo.Dll PrintCallerSetPlanKind 12 = 2\n"
                     "call PrintCallerDemo.Dll PrintCallerDrawPlan = 1\n" +
                     dialogSteps +
                     "command 1010\n" +
                     checks + "call PrintCallerDemo.Dll PrintCallerSetPlanKind 2 = 12\n",
                     makeFacility);
}

std::string IniValue(const std::string& path, const char* section, const char* key) {
  const std::string file = ReadAll(path);
  const size_t at = file.find(std::string("[") + section + "]");
  if (at == std::string::npos) return "(no section)";
  const size_t end = file.find("\n[", at + 1);
  const std::string body = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
  const size_t k = body.find(std::string("\n") + key + "=");
  if (k == std::string::npos) return "(none)";
  const size_t v = k + strlen(key) + 2;
  return body.substr(v, body.find_first_of("\r\n", v) - v);
}

TEST_F(PrintelInTheHost, APageOfATechnicalPlanPrintsAfterTheOnePageSettingsDialog) {
  ASSERT_TRUE(testsupport::RunHostScript(
      root, OnePageScript("dialog PrintDialogBox text 29036 0.5 click 29043 "
                          "paint 32024 C:\\ZarvoWin32\\Tmp\\PrintPreview.svg answer ok\n",
                          "expect-print \"Brinvexo STROVAN V10-1\" 1\n"
                          "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\PrintOnePage.svg\n")));
  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].device, "Page Printer");
  ASSERT_EQ(docs[0].pages.size(), 1u);
  // The plan's width from the open door (x 20) to the room's far wall (x 340), 320 drawing units,
  // prints at the fitted scale 200 / 420 on the paper.
  long left = 1 << 30, right = 0;
  for (const standin::gdi::DrawOp& op : docs[0].pages[0].ops)
    if (op.call == standin::gdi::Call::LineTo || op.call == standin::gdi::Call::Polyline)
      for (const POINT& p : op.points) {
        left = std::min(left, static_cast<long>(p.x));
        right = std::max(right, static_cast<long>(p.x));
      }
  EXPECT_NEAR(right - left, 320 * 200.0 / 420 * kPixelsPerMm, 4);
  EXPECT_LE(right, docs[0].pageSize.cx);

  const std::string user = root.Host("ZarvoWin32/UserSettings/User.ini");
  EXPECT_NEAR(atof(IniValue(user, "Page Printer", "One-PaperRate.X").c_str()), 200.0 / 420, 1e-6);
  const std::string preview = ReadAll(root.Host("ZarvoWin32/Tmp/PrintPreview.svg"));
  EXPECT_NE(preview.find("#ff8040"), std::string::npos) << "the orange paper frame in the preview";
  std::string settingsIni;
  for (const char* candidate : {"ZarvoWin32/ZarvoWin.ini", "ZarvoWin32/Zarvo.ini", "ZarvoWin32/Strovan/ZarvoWin.ini"})
    if (settingsIni.empty() && IniValue(root.Host(candidate), "PagePrintSet", "SetMod") != "(no section)")
      settingsIni = root.Host(candidate);
  ASSERT_FALSE(settingsIni.empty()) << "\"PagePrintSet\" in the host's settings INI";
  EXPECT_EQ(IniValue(settingsIni, "PagePrintSet", "SetMod"), "1");
  EXPECT_NE(IniValue(settingsIni, "PagePrintSet", "View.Xmax"), "(none)");
  for (const char* picture : {"PrintPreview", "PrintOnePage"}) {
    const std::string svg = root.Host(std::string("ZarvoWin32/Tmp/") + picture + ".svg");
    const std::string png = KeptPicture(std::string("Printel-") + picture + ".png");
    if (system(("rsvg-convert -f png -o '" + png + "' '" + svg + "' 2>/dev/null").c_str()) != 0)
      GTEST_LOG_(INFO) << "rsvg-convert is not there: no PNG of " << svg;
  }

  ASSERT_TRUE(testsupport::RunHostScript(
      root, OnePageScript("dialog PrintDialogBox toolbar 20004 click 2228\n"
                          "file ok \"Second Printer\"\n"
                          "dialog PrintDialogBox shows 29034 \"Pap\xc3\xadr: 297.0 x 420.0 mm\" answer cancel\n",
                          "",
                          false)));
  EXPECT_EQ(standin::gdi::PrintedDocuments().size(), docs.size()) << "Cancel prints nothing";
}

}  // namespace
