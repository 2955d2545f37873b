// The documentation module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks the module (32102), the main dialog opens on the facility,
// the user ticks "one job for all" (29006), takes all fields as the scope (23003), sets 2 copies in
// the print settings of the machine's default printer (29002) and closes with OK; the module
// unloads and "Print.Sta", the project's settings and the printer's section of the user's settings
// hold the choices.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include <standin/display_list.h>
#include <testsupport/dbf_reader.h>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int32_t IntAt(const std::string& bytes, size_t at) {
  int32_t v = 0;
  if (bytes.size() >= at + 4) memcpy(&v, bytes.data() + at, 4);
  return v;
}

// A script on the documentation facility with the machine's printer "Test PDF": the facility
// built in a first run, then `rest` in the second.
std::string OnTheDocumentFacility(const std::string& rest) {
  return "clock 2024-02-12 10:00:00\n"
         "strict on\n"
         "start\n"
         "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
         "stop\n"
         "start\n"
         "printer \"Test PDF\" 420 297 300 default\n" +
         rest;
}

// The installation copied into a scratch root with a signed-in user; the script "test.script" of
// the root played in the stand-in host.
class DocuvaneInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
    for (const char* file : {"Hubrix.Dll", "Docuvane.Dll", "SchemoraFacility.Dll"})
      if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
    root.CopyInstallation();
    root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  }
  int Run() {
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    return host::RunHost(options, out, err);
  }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

TEST_F(DocuvaneInTheHost, TheMainDialogKeepsTheOptionsAndTheScope) {
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                 "stop\n"
                 "start\n"
                 "printer \"Test PDF\" 420 297 300 default\n"
                 "dialog ApplDialogBoxLog click 29006 click 23003 click 29002 answer ok\n"
                 "dialog PrintDialogBox text 29030 2 answer ok\n"
                 "command 32102\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();

  const std::string sta = ReadAll(root.Host("ZarvoWin32/Strovan/Print.Sta"));
  ASSERT_EQ(sta.size(), 21u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(sta[0]), 255);
  EXPECT_EQ(IntAt(sta, 1), 1);
  EXPECT_EQ(IntAt(sta, 13), 1);
  EXPECT_EQ(IntAt(sta, 17), 0);
  const std::string settings = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  ASSERT_GE(settings.size(), 3774u);
  EXPECT_EQ(IntAt(settings, 3770), 2) << "the scope chosen with 23003";
  // The print settings of the printer chosen, in its section of the user's settings.
  const std::string user = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = user.find("[Test PDF]");
  ASSERT_NE(section, std::string::npos) << user;
  const size_t next = user.find('[', section + 1);
  EXPECT_NE(user.substr(section, next == std::string::npos ? std::string::npos : next - section).find("PrintCopyNumber=2"),
            std::string::npos)
      << user;
}


// The demo's documentation run: the facility builder's documentation facility, a PDF printer, the
// module opened with one job for all and two copies; the print run (1010) of the current page prints
// it as its own document of two copies, written as a picture, which turns into a PNG that is not
// blank. The page's references carry the field's page numbering: circuit page 2 comes after the
// cover page, so the page connection to it reads "3/2".
TEST_F(DocuvaneInTheHost, APageOfTheFacilityPrintsAsOneDocument) {
  root.WriteFile("test.script", OnTheDocumentFacility(
                 "dialog ApplDialogBoxLog click 23001 click 29006 click 29002 click 1010 answer ok\n"
                 "dialog PrintDialogBox text 29030 2 answer ok\n"
                 "dialog NyomtatasBox settle\n"
                 "command 32102\n"
                 "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Docuvane-Print-1.svg\n"
                 "dialog StrovanBox answer ok\n"));
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();

  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 2u) << "the page's two copies, each its own job";
  for (const standin::gdi::PrintedDocument& doc : docs) {
    EXPECT_EQ(doc.device, "Test PDF");
    EXPECT_EQ(doc.name.rfind("Brinvexo STROVAN V10-1: 1- ", 0), 0u) << doc.name;
    EXPECT_EQ(doc.state, standin::gdi::PrintedDocument::Ended);
    EXPECT_EQ(doc.pages.size(), 1u);
  }
  const std::string sta = ReadAll(root.Host("ZarvoWin32/Strovan/Print.Sta"));
  ASSERT_EQ(sta.size(), 21u);
  EXPECT_EQ(static_cast<uint8_t>(sta[0]), 255);
  EXPECT_EQ(IntAt(sta, 13), 1);
  const std::string user = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = user.find("[Test PDF]");
  ASSERT_NE(section, std::string::npos) << user;
  EXPECT_NE(user.find("PrintCopyNumber=2", section), std::string::npos) << user;

  // The picture: the title block (its plan number, and the field's sign and id in the stamp field
  // of the field identifier), the page's text, the hatched rectangle, the circle; and the
  // page's logical grid through the sheet drawing: the terminal's number on the wire, the page
  // connection's target, the bus wire's references at both ends, all in the field's numbering.
  const std::string svgPath = root.Host("ZarvoWin32/Tmp/Docuvane-Print-1.svg");
  const std::string svg = ReadAll(svgPath);
  for (const char* text : {">E 101<", ">K1<", ">=ME001<", "<pattern", "<polygon", ">:12<", ">3/2<", ">4/9<", ">5/13<"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  // The grid's wires and the place border's dash-dot strokes come on top of the records' hundred
  // or so.
  size_t strokes = 0;
  for (size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++strokes;
  EXPECT_GT(strokes, 150u) << "the grid's lines are missing";
  if (system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  const std::string pngPath = root.Host("ZarvoWin32/Tmp/Docuvane-Print-1.png");
  ASSERT_EQ(system(("rsvg-convert -f png -w 1240 -o '" + pngPath + "' '" + svgPath + "'").c_str()), 0);
  const std::string png = ReadAll(pngPath);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // A blank page of this size compresses to far less than the drawn one.
  EXPECT_GT(png.size(), 4000u) << "the printed page looks blank";
}

// The text search (32106) over the current page with text translation on: the scripted
// translation dialog replaces "K1" by "K2", the apply writes the page back; the page file holds
// "K2" where the facility drew "K1", and the module's other pages stay as they were.
TEST_F(DocuvaneInTheHost, TheTextSearchReplacesATextOnTheCurrentPage) {
  root.WriteFile("test.script", OnTheDocumentFacility(
                 "translation K1 K2\n"
                 "dialog ApplDialogBoxLog click 23001 click 32106 answer ok\n"
                 "dialog AllPageTextResearch settle\n"
                 "dialog AllPageTextResearch settle\n"
                 "command 32102\n"
                 "dialog StrovanBox answer ok\n"));
  const std::string field = root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/");
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();
  const std::string first = ReadAll(field + "Aram_1.Grf"), second = ReadAll(field + "Aram_2.Grf");
  const bool firstChanged = first.find("K2") != std::string::npos;
  const bool secondChanged = second.find("K2") != std::string::npos;
  EXPECT_TRUE(firstChanged != secondChanged) << "exactly the current page is rewritten\n" << out.str();
}

// The demo's DXF run: the batch DXF run (32101) of the current page, the documentation facility's
// circuit page 1, with the release chosen in "DXFFileMadeBox" and no printer on the machine; the
// file lies under the default folder, the project and the field part, named after the plan and the
// page's number in the field's numbering (the cover page first: "Áramut-2"). Each file is read
// back by the DXF reader (scripts/dxf_check.py): loaded, audited without an error, the entities of
// the model space as many as the file's records, the title block's plan number, the page's text in
// slot 0's style, the grid's drawing, and in release 14 the first polyline's handle 2000.
class DocuvaneDxfInTheHost : public DocuvaneInTheHost {
 protected:
  void WriteAndRead(int release);
};

// The DXF reader's program (python3 with ezdxf), empty when it is not installed.
std::string DxfReader() {
  for (const char* candidate : {"/usr/bin/python3", "python3"})
    if (system((std::string(candidate) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) return candidate;
  return std::string();
}

// How often an entity's record stands in the file.
int CountDxfEntities(const std::string& file, const char* entity) {
  int n = 0;
  const std::string record = std::string("  0\r\n") + entity + "\r\n";
  for (size_t at = file.find(record); at != std::string::npos; at = file.find(record, at + 1)) ++n;
  return n;
}

// The command that has the reader check the file: its entities as many as the file's records, and
// the texts named.
std::string DxfCheckCommand(const std::string& python, const std::string& path, const std::string& texts) {
  const std::string file = ReadAll(path);
  char counts[256];
  snprintf(counts, sizeof counts,
           "{\"POLYLINE\": %d, \"CIRCLE\": %d, \"ARC\": %d, \"SOLID\": %d, \"HATCH\": %d, \"POINT\": %d, \"TEXT\": %d}",
           CountDxfEntities(file, "POLYLINE"), CountDxfEntities(file, "CIRCLE"), CountDxfEntities(file, "ARC"),
           CountDxfEntities(file, "SOLID"), CountDxfEntities(file, "HATCH"), CountDxfEntities(file, "POINT"),
           CountDxfEntities(file, "TEXT"));
  return python + " '" + testsupport::SourceDir() + "/scripts/dxf_check.py' '" + path + "' '" + counts + "' " + texts;
}

void DocuvaneDxfInTheHost::WriteAndRead(int release) {
  const std::string python = DxfReader();
  {
    root.WriteFile("test.script",
                   "clock 2024-02-12 10:00:00\n"
                   "strict on\n"
                   "start\n"
                   "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
                   "stop\n"
                   "start\n"
                   "dialog ApplDialogBoxLog click 23001 click 32101 answer ok\n"
                   "dialog DXFFileMadeBox select 1006 " +
                       std::string(release == 14 ? "1" : "0") +
                       " answer ok\n"
                       "dialog DXFFilesBox settle\n"
                       "command 32102\n"
                       "expect-file C:\\ZarvoWin32\\Tmp\\Demo\\Mezo__1\\\xc3\x81ramut-2.Dxf\n"
                       "dialog StrovanBox answer ok\n");
    ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();
    EXPECT_TRUE(standin::gdi::PrintedDocuments().empty()) << "a DXF run prints nothing";
    const std::string path = root.Host("ZarvoWin32/Tmp/Demo/Mezo__1/\xc3\x81ramut-2.Dxf");
    const std::string file = ReadAll(path);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find("AcDbEntity") != std::string::npos, release == 14);
    auto count = [&](const char* entity) { return CountDxfEntities(file, entity); };
    EXPECT_GE(count("CIRCLE"), 1) << "the page's circle";
    EXPECT_EQ(count("HATCH") >= 1, release == 14) << "release 12 has no HATCH";
    EXPECT_GT(count("POLYLINE"), 10) << "the frame, the records and the grid's wires";
    EXPECT_EQ(GetFileAttributesA((path + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    if (python.empty()) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed: the file was not read back";
    std::string command = DxfCheckCommand(python, path, "--text K1 --text 'E 101'");
    if (release == 14) command += " --style K1=ZarvoTextStyle-0 --first-handle 2000";
    EXPECT_EQ(system((command + " >&2").c_str()), 0) << command;
  }
}

TEST_F(DocuvaneDxfInTheHost, TheCurrentPageIsWrittenAsDxfOfRelease14) { WriteAndRead(14); }
TEST_F(DocuvaneDxfInTheHost, TheCurrentPageIsWrittenAsDxfOfRelease12) { WriteAndRead(12); }

// The TEXT values of a DXF file's entities, in their order.
std::vector<std::string> DxfTexts(const std::string& file) {
  std::vector<std::string> texts;
  const size_t entities = file.find("ENTITIES\r\n");
  for (size_t at = file.find("  0\r\nTEXT\r\n", entities); entities != std::string::npos && at != std::string::npos;
       at = file.find("  0\r\nTEXT\r\n", at + 1)) {
    const size_t group = file.find("\r\n  1\r\n", at);
    if (group == std::string::npos) break;
    const size_t from = group + 7, to = file.find("\r\n", from);
    texts.push_back(file.substr(from, to - from));
  }
  return texts;
}

// A chosen cover page (plan kind 1, the cover facility's title page) goes into the DXF run and the
// print run alike: its file holds the texts its printed page shows.
TEST_F(DocuvaneDxfInTheHost, AChosenCoverPageIsWrittenAsItsPrintedPageShowsIt) {
  root.WriteFile("test.script", "clock 2024-02-12 10:00:00\n"
                                "strict on\n"
                                "start\n"
                                "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
                                "call SchemoraFacility.Dll SchemoraMakeCoverFacility = 0\n"
                                "stop\n"
                                "start\n"
                                "printer \"Test PDF\" 420 297 300 default\n"
                                "dialog ApplDialogBoxLog click 23002 click 29003 click 32101 click 29006 click 1010 answer ok\n"
                                "dialog MezoTervBox click 29031 answer ok\n"
                                "dialog DXFFileMadeBox select 1006 1 answer ok\n"
                                "dialog DXFFilesBox settle\n"
                                "dialog NyomtatasBox settle\n"
                                "command 32102\n"
                                "expect-file C:\\ZarvoWin32\\Tmp\\Demo\\Mezo__1\\\xc3\x81ramut-1.Dxf\n"
                                "dialog StrovanBox answer ok\n");
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();
  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  ASSERT_FALSE(docs[0].pages.empty());
  std::vector<std::string> printed;
  for (const standin::gdi::DrawOp& op : docs[0].pages[0].ops)
    if (!op.text.empty()) printed.push_back(op.text);
  // The title block's fields (drawing number, plan name, the facility's name, the page) and the
  // page's own texts.
  const std::vector<std::string> expected = {"E 100",         "Demo cover pages", "Nincs elnevezve...", "1",
                                             "Demo facility", "Title page",       "Field 1: Demo field"};
  EXPECT_EQ(printed, expected) << "the printed cover page";
  const std::string path = root.Host("ZarvoWin32/Tmp/Demo/Mezo__1/\xc3\x81ramut-1.Dxf");
  EXPECT_EQ(DxfTexts(ReadAll(path)), expected) << "the cover page's DXF file";
  const std::string python = DxfReader();
  if (python.empty()) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed: the file was not read back";
  const std::string command =
      DxfCheckCommand(python, path, "--text 'Demo facility' --text 'Title page' --text 'Field 1: Demo field'");
  EXPECT_EQ(system((command + " >&2").c_str()), 0) << command;
}

// The print run (1010) of the current page with one job for all: the page is still its own job,
// titled with its status text, and the progress dialog went its way by itself (the worker ended it).
// Its place, moved by nobody, stays in "Print.Sta" as it was.
TEST_F(DocuvaneInTheHost, ThePrintRunOfTheCurrentPagePrintsItAsItsOwnJob) {
  root.WriteFile("test.script", OnTheDocumentFacility(
                 "dialog ApplDialogBoxLog click 23001 click 29006 click 1010 answer ok\n"
                 "dialog NyomtatasBox settle\n"
                 "command 32102\n"
                 "dialog StrovanBox answer ok\n"));
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();
  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].name.rfind("Brinvexo STROVAN V10-1: 1- ", 0), 0u) << docs[0].name;
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Ended);
  EXPECT_EQ(docs[0].pages.size(), 1u);
  const std::string sta = ReadAll(root.Host("ZarvoWin32/Strovan/Print.Sta"));
  ASSERT_EQ(sta.size(), 21u);
  EXPECT_EQ(IntAt(sta, 13), 1) << "one job for all";
}

// The runs over the current field (23002) on the pages chosen in the field's plans dialog and saved
// by it in "Selected.Inf": both circuit pages (29031 takes the cover page too, which the circuit
// dialog's none of kind 1, 29076, leaves out again) and the single-line page, not the layout page of
// place "NE". The DXF run writes one file per chosen page, named in the field's page numbering (the
// cover page counts before the circuit pages: circuit pages 1 and 2 are "Áramut-2" and "Áramut-3"),
// each read back by the DXF reader; the print run with one job for all prints one job of the field
// with the three pages in the default plan type order, each page's title block before its records.
TEST_F(DocuvaneDxfInTheHost, TheChosenPagesOfTheFieldAreWrittenAndPrintedInOneJob) {
  root.WriteFile("test.script", OnTheDocumentFacility(
                 "dialog ApplDialogBoxLog click 23002 click 29003 click 32101 click 29006 click 1010 answer ok\n"
                 "dialog MezoTervBox click 29031 click 29050 click 29030 answer ok\n"
                 "dialog AramLapKijelolBox click 29076 answer ok\n"
                 "dialog DXFFileMadeBox select 1006 1 answer ok\n"
                 "dialog DXFFilesBox settle\n"
                 "dialog NyomtatasBox settle\n"
                 "command 32102\n"
                 "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Selected.Inf\n"
                 "dialog StrovanBox answer ok\n"));
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();

  const std::string folder = root.Host("ZarvoWin32/Tmp/Demo/Mezo__1/");
  const std::string written[] = {"\xc3\x81ramut-2.Dxf", "\xc3\x81ramut-3.Dxf", "Egyvonal-1.Dxf"};
  for (const std::string& name : written) EXPECT_TRUE(Exists(folder + name)) << name;
  EXPECT_FALSE(Exists(folder + "\xc3\x81ramut-1.Dxf")) << "the cover page was left out";
  EXPECT_FALSE(Exists(folder + "Elrendez\xc3\xa9s=AE.01+NE-1.Dxf")) << "the layout page was not chosen";
  size_t files = 0;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA("C:\\ZarvoWin32\\Tmp\\Demo\\Mezo__1\\*", &found);
  if (h != INVALID_HANDLE_VALUE) {
    do files += found.cFileName[0] != '.';
    while (FindNextFileA(h, &found));
    FindClose(h);
  }
  EXPECT_EQ(files, 3u) << "three files, no temporary one";

  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  // Titled with the field's designation of the project's field table, which the facility builder
  // leaves at its default "ME001" (its "AE.01" is the field header's).
  EXPECT_EQ(docs[0].name, "Brinvexo STROVAN V10-1-Demo=ME001");
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Ended);
  ASSERT_EQ(docs[0].pages.size(), 3u);
  // Circuit page 1 and 2 (the page's text "K1" under title block "E 101"), then the single-line
  // page ("Q1" under "E 201"): the title block's text comes before the page's.
  const std::pair<const char*, const char*> kPages[] = {{"E 101", "K1"}, {"E 101", "K1"}, {"E 201", "Q1"}};
  for (size_t page = 0; page < 3; ++page) {
    size_t title = std::string::npos, record = std::string::npos;
    const std::vector<standin::gdi::DrawOp>& ops = docs[0].pages[page].ops;
    for (size_t i = 0; i < ops.size(); ++i) {
      if (title == std::string::npos && ops[i].text == kPages[page].first) title = i;
      if (record == std::string::npos && ops[i].text == kPages[page].second) record = i;
    }
    ASSERT_NE(title, std::string::npos) << "page " << page + 1;
    ASSERT_NE(record, std::string::npos) << "page " << page + 1;
    EXPECT_LT(title, record) << "page " << page + 1;
  }
  const std::string sta = ReadAll(root.Host("ZarvoWin32/Strovan/Print.Sta"));
  ASSERT_EQ(sta.size(), 21u);
  EXPECT_EQ(IntAt(sta, 13), 1) << "one job for all";

  const std::string python = DxfReader();
  if (python.empty()) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed: the files were not read back";
  const std::string texts[] = {"--text K1 --text 'E 101'", "--text 'E 101'", "--text 'E 201'"};
  for (size_t i = 0; i < 3; ++i) {
    const std::string command = DxfCheckCommand(python, folder + written[i], texts[i]);
    EXPECT_EQ(system((command + " >&2").c_str()), 0) << command;
  }
}

// The facility's other pages, each printed as a document of its own: page 2 of the circuit plan
// with the bitmap read from its packed file, the single-line page and the layout page of mounting
// place "NE", each with its own title block.
TEST_F(DocuvaneInTheHost, TheSecondPageTheSingleLinePageAndTheLayoutPagePrint) {
  root.WriteFile("test.script", OnTheDocumentFacility(
                 "dialog ApplDialogBoxLog call Docuvane.Dll DocuvanePrintPlanPage 2 2 0 = 1 answer ok\n"
                 "command 32102\n"
                 "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Page-2.svg\n"
                 "command 31999\n"
                 "dialog ApplDialogBoxLog call Docuvane.Dll DocuvanePrintPlanPage 6 1 0 = 1 answer ok\n"
                 "command 32102\n"
                 "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Single-Line-1.svg\n"
                 "command 31999\n"
                 "dialog ApplDialogBoxLog call Docuvane.Dll DocuvanePrintPlanPage 10 1 2 = 1 answer ok\n"
                 "command 32102\n"
                 "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Layout-NE-1.svg\n"
                 "dialog StrovanBox answer ok\n"));
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();

  const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_GE(docs.size(), 3u);
  const std::vector<standin::gdi::PrintedDocument> last(docs.end() - 3, docs.end());
  for (const standin::gdi::PrintedDocument& doc : last) {
    EXPECT_EQ(doc.state, standin::gdi::PrintedDocument::Ended) << doc.name;
    EXPECT_EQ(doc.pages.size(), 1u) << doc.name;
  }
  // Page 2: its bitmap stretched onto the page with SRCAND, the rows of "plan.bm_" embedded.
  size_t bitmaps = 0;
  for (const standin::gdi::DrawOp& op : last[0].pages[0].ops)
    if (op.call == standin::gdi::Call::StretchDIBits) {
      ++bitmaps;
      EXPECT_EQ(op.flags, static_cast<UINT>(SRCAND));
      EXPECT_EQ(op.size.cx, 96);
      EXPECT_FALSE(op.image.empty());
    }
  EXPECT_EQ(bitmaps, 1u);
  const std::string page2 = ReadAll(root.Host("ZarvoWin32/Tmp/Page-2.svg"));
  for (const char* text : {">E 101<", ">K1<", ">Page 2<", "data:image/bmp;base64,", "<pattern id=\"pattern"})
    EXPECT_NE(page2.find(text), std::string::npos) << text;
  const std::string single = ReadAll(root.Host("ZarvoWin32/Tmp/Single-Line-1.svg"));
  for (const char* text : {">E 201<", ">Q1<", ">Q3<", ">Single line: 0.4 kV<"})
    EXPECT_NE(single.find(text), std::string::npos) << text;
  const std::string layout = ReadAll(root.Host("ZarvoWin32/Tmp/Layout-NE-1.svg"));
  for (const char* text : {">E 301<", ">NE<", ">X1<"}) EXPECT_NE(layout.find(text), std::string::npos) << text;
}

std::string ListFile(const testsupport::ScratchRoot& root, const std::string& file) {
  return root.Host("ZarvoWin32/Projects/Demo.All/" + file);
}

// The project lists on the facility builder's project list facility (field 1 "AE.01" planned with
// its place "NE", field 2 "AE.02" displayed): the user opens "FieldList" from the main dialog
// (32102), pads the columns with blanks (page E), writes the text list (1623) and both dBase tables
// (page D, 32102 and 32104), each run behind "ProjectListGenBox", the texts converted to code page
// 852 through the Confix stand-in; the tables are read back by the dBase reader.
TEST_F(DocuvaneInTheHost, TheProjectListsAreWrittenAndReadBack) {
  for (const char* file : {"Confix.dll", "1250_852.klp"})
    if (!Exists(testsupport::InstallationDir() + "/ZarvoWin32/" + file)) GTEST_SKIP() << file << " is not built";
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeProjectListFacility = 0\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBoxLog click 32102 answer ok\n"
                 "dialog FieldList check 32105 1 check 32109 1 select 1651 4 click 32101 shows 1670 \"AE.01\" "
                 "click 1623 select 1651 3 click 32102 click 32104 answer ok\n"
                 "dialog ProjectListGenBox settle\n"
                 "dialog ProjectListGenBox settle\n"
                 "dialog ProjectListGenBox settle\n"
                 "command 32102\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();

  std::string output;
  int rc = testsupport::CheckTableWithReader(
      ListFile(root, "ProjectFieldList.Dbf"), "cp852",
      R"({"head": 513, "record": 326, "count": 2, "records": [{"SORSZAM": "1", "MEZO": "=AE.01",)"
      R"( "MEZONEV1": "Bet\u00e1pl\u00e1l\u00e1s", "STATUSZ": "Tervezett", "KABELKEZDO": "100"},)"
      R"( {"SORSZAM": "2", "MEZO": "=AE.02", "MEZONEV1": "Vil\u00e1g\u00edt\u00e1s", "STATUSZ": "Nyilv\u00e1ntartott"}]})",
      &output);
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << output;
  rc = testsupport::CheckTableWithReader(
      ListFile(root, "FieldsPlaceList.Dbf"), "cp852",
      R"({"head": 545, "record": 273, "count": 1, "records": [{"SORSZAM": "1", "HELYMEZO": "=AE.01", "HELY": "NE",)"
      R"( "HELYNEVE": "F\u0151eloszt\u00f3", "STATUSZ": "Tervezett..."}]})",
      &output);
  EXPECT_EQ(rc, 0) << output;
  // The converted bytes themselves: "á" of code page 852 in the field's name.
  const std::string table = ReadAll(ListFile(root, "ProjectFieldList.Dbf"));
  ASSERT_GE(table.size(), 513u + 129 + 4);
  EXPECT_EQ(table.substr(513 + 129, 4), "Bet\xA0");

  // The text list: a line end in front of every line; the field's name at its column.
  const std::string text = ReadAll(ListFile(root, "FieldList.Txt"));
  ASSERT_GT(text.size(), 2u);
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  EXPECT_NE(text.find("\r\n1.  =AE.01"), std::string::npos) << text;
  EXPECT_NE(text.find("Bet\xE1pl\xE1l\xE1s"), std::string::npos) << "the text list keeps Windows-1250";

  // The project's company sign, made with the run.
  EXPECT_EQ(ReadAll(ListFile(root, "Cegjel.dat")), std::string(63, '\0'));
  const std::string user = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(user.find("[ProjectList]"), std::string::npos) << user;
  EXPECT_NE(user.find("Space=0"), std::string::npos) << user;
}

// The recycle bin's item folders that hold a file of that name.
int RecycledCopies(const std::string& bin, const std::string& name) {
  int found = 0;
  if (DIR* d = opendir(bin.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.' && Exists(bin + "/" + e->d_name + "/" + name)) ++found;
    closedir(d);
  }
  return found;
}

// The project folder cleanup as the demo plays it: the documentation facility with its cleanup
// files, the module's 32104, the row of "notes.txt" picked in the cleanup dialog, OK and the
// confirmation box's OK; then the project folder, the recycle bin, the compacted store and the
// user's settings are read.
TEST_F(DocuvaneInTheHost, TheCleanupRecyclesTheMarkedFileAndCompactsTheStores) {
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
                 "call SchemoraFacility.Dll SchemoraMakeDocumentCleanupFiles = 0\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBoxLog click 32104 answer ok\n"
                 "dialog ProjectClearBox settle select 1651 \"notes.txt\" click 1 settle answer ok\n"
                 "dialog QuestionForBarBox answer ok\n"
                 "command 32102\n"
                 "dialog StrovanBox answer ok\n");
  const std::string project = root.Host("ZarvoWin32/Projects/Demo.All/");
  ASSERT_EQ(Run(), host::kExitOk) << err.str() << out.str();
  EXPECT_FALSE(Exists(project + "notes.txt")) << out.str();
  EXPECT_EQ(RecycledCopies(root.Host("ZarvoWin32/RecycleBin"), "notes.txt"), 1);
  EXPECT_TRUE(Exists(project + "archive.TXT.bak")) << "neither marked nor of a kind";
  EXPECT_TRUE(Exists(project + "Keep/.keep"));
  EXPECT_FALSE(Exists(project + "Empty")) << "the empty folder is removed";
  EXPECT_TRUE(Exists(project + "MEZO_1/Mezo.Dat"));
  EXPECT_TRUE(Exists(project + "MEZO_1/Aram_1.Grf")) << "a page of the facility stays";
  // Twelve segments of 20000 bytes, ten of them deleted: the compacted store holds about two.
  const std::string store = ReadAll(project + "Keretek.Msf");
  EXPECT_GT(store.size(), 0u);
  EXPECT_LT(store.size(), 8u * 20000u) << "compacted";
  EXPECT_FALSE(Exists(project + "Keretek.Tmp"));
  EXPECT_NE(ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini")).find("[ProjectClear]"), std::string::npos);
}

}  // namespace
