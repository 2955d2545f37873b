// The database lists module in the stand-in host with the real central library, on the demo's
// catalogue written with a fixed clock into the workspace: command 32115 loads "Listora.Dll" on the
// workspace's list page store "DataList.Dat" that holds one page of the first list kind; the page
// commands run on the list pages (a new page 2 and back to page 1, so the list state is unchanged); the module's test entry writes the device text list, which must be
// byte-equal to its golden file (Windows-1250, CR LF, the foot's date of the fixed clock); 32121
// shows the About box and 31999 unloads the module.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <tabulon.h>

#include "common/titleblock/stamp_data.h"
#include "testsupport/dbf_reader.h"
#include "testsupport/dxf_reader.h"
#include "testsupport/host_script.h"
#include "testsupport/kept_pictures.h"
#include "testsupport/svg_text_extents.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The libraries the runs need ("" when all are built), and the installation in the workspace scope,
// as the master-database module leaves it chosen.
std::string MissingLibrary() {
  return testsupport::MissingHostLibrary({"Hubrix.Dll", "Listora.Dll", "ListoraFacility.Dll", "ProjexaDataSet.Dll"});
}
void PrepareWorkspace(testsupport::ScratchRoot& root) {
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", std::string("\xff\x00\x01\x00", 4) + std::string(10, '\1'));
}
// Where a developer finds the printed pages: beside the test's results (in the run's scratch
// root when the results have no folder).
std::string KeptPrintPicture(const testsupport::ScratchRoot& root, const std::string& name) {
  const char* dir = getenv("ZARVO_TEST_OUTPUT");
  return dir && dir[0] ? std::string(dir) + "/" + name : root.Host("ZarvoWin32/Tmp/" + name);
}

// True when the PNG holds a pixel that is not white: its rows unfiltered by a small reader of the
// format (python3's zlib, the script written to scriptPath), 8-bit RGB or RGBA as rsvg-convert
// writes them.
bool PngHasInk(const std::string& png, const std::string& scriptPath) {
  const std::string script =
      "import sys, zlib, struct\n"
      "d = open(sys.argv[1], 'rb').read()\n"
      "assert d[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
      "i, idat, w, h, ct = 8, b'', 0, 0, 0\n"
      "while i < len(d):\n"
      "  n, t = struct.unpack('>I4s', d[i:i + 8]); c = d[i + 8:i + 8 + n]; i += 12 + n\n"
      "  if t == b'IHDR': w, h, bd, ct = struct.unpack('>IIBB', c[:10])\n"
      "  if t == b'IDAT': idat += c\n"
      "bpp = 4 if ct == 6 else 3\n"
      "raw = zlib.decompress(idat); stride = w * bpp; prev = bytearray(stride); at = 0\n"
      "for y in range(h):\n"
      "  f = raw[at]; row = bytearray(raw[at + 1:at + 1 + stride]); at += 1 + stride\n"
      "  for x in range(stride):\n"
      "    a = row[x - bpp] if x >= bpp else 0; b = prev[x]; c = prev[x - bpp] if x >= bpp else 0\n"
      "    if f == 1: row[x] = (row[x] + a) & 255\n"
      "    elif f == 2: row[x] = (row[x] + b) & 255\n"
      "    elif f == 3: row[x] = (row[x] + (a + b) // 2) & 255\n"
      "    elif f == 4:\n"
      "      p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)\n"
      "      row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255\n"
      "  for x in range(0, stride, bpp):\n"
      "    if min(row[x:x + 3]) < 200: sys.exit(0)\n"
      "  prev = row\n"
      "sys.exit(1)\n";
  std::ofstream(scriptPath) << script;
  return system(("python3 '" + scriptPath + "' '" + png + "'").c_str()) == 0;
}

// The start of a run: the fixed clock and the demo's catalogue taken into the workspace.
const char kCatalogueRun[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call ProjexaDataSet.Dll ProjexaWriteDemoCatalogue = 0\n"
    "call ProjexaDataSet.Dll ProjexaTakeDemoCatalogue = 0\n";

TEST(ListoraInTheHost, TheWorkspacesListStoreAndDeviceTextList) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, std::string(kCatalogueRun) +
                                         "call ListoraFacility.Dll ListoraWriteListStore 1 1 = 0\n"
                                         "command 32115\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\List\\DataList.Dat\n"
                                         "command 1001\n"
                                         "command 1003\n"
                                         "command 13004\n"
                                         "call Listora.Dll ListoraWriteTextList 8 Keszulek = 0\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Txt\n"
                                         "dialog AboutBox answer ok\n"
                                         "command 32121\n"
                                         "command 31999\n"
                                         // Page 2 stayed empty: an empty page is no page of the list.
                                         "call ListoraFacility.Dll ListoraStoredPageCount 1 = 1\n"
                                         // Back on the page it opened on: the list state is not written.
                                         "call ListoraFacility.Dll ListoraStatePage = -1\n"
                                         "stop\n"));
  const std::string list = root.Host("ZarvoWin32/Data/List/");
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\List\\DataList.Dat", 0), 0);
  char name[65] = {0};
  ASSERT_GE(DataBaseNameRead(unit, 0, 1, name, 64), 0);
  EXPECT_STREQ(name, "DataBaseLists for Brinvexo STROVAN V6.0");
  DataBaseUnitClose(unit);
  const std::string golden = ReadAll(testsupport::SourceDir() + "/modules/listora/tests/e2e/golden/KeszulekElem.Txt");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadAll(list + "KeszulekElem.Txt"), golden);
}

// The dBase tables and cost lists of the workspace, written by the module's test entry in the host
// on the demo's catalogue and the facility's material database with cost records: the material
// table read back by the dBase reader field by field, the device table of whole records, and the
// material cost list's blocks.
TEST(ListoraInTheHost, TheWorkspacesTablesAndCostListsAreReadBack) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, std::string(kCatalogueRun) +
                                         "call ListoraFacility.Dll ListoraWriteCostStore = 0\n"
                                         "command 32115\n"
                                         "call Listora.Dll ListoraWriteDbf 8 0 Keszulek = 0\n"
                                         "call Listora.Dll ListoraWriteDbf 8 0 Anyagok = 0\n"
                                         "call Listora.Dll ListoraWriteCostList 8 Anyagok = 0\n"
                                         "command 31999\n"
                                         "stop\n"));
  const std::string list = root.Host("ZarvoWin32/Data/List/");
  std::string output;
  int rc = testsupport::CheckTableWithReader(
      list + "EgyebElem.Dbf", "cp1250",
      R"({"head": 513, "record": 285, "count": 2, "records": [)"
      R"({"FOCSOPORT": "Szerel\u00e9si anyagok", "CSOPORT": "K\u00e1belcsatorna", "CSOPELEM": "2", "ANYAG": "Csatorna 40x60",)"
      R"( "ANYAGELEM": "3", "ANYAGSZAM": "CS-4060", "ANYAGAR": "1250", "SZERELES": "      0.25", "DIMENZIO": "m",)"
      R"( "GYARTO": "Brava Kft", "FRISSITES": "K"},)"
      R"( {"FOCSOPORT": "", "CSOPORT": "", "ANYAG": "Csatorna 60x80", "ANYAGAR": "1890", "FRISSITES": "B"}]})",
      &output);
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << output;
  const std::string devices = ReadAll(list + "KeszulekElem.Dbf");
  ASSERT_GE(devices.size(), 2913u + 1u);
  EXPECT_EQ((devices.size() - 2913u - 1u) % 1612u, 0u) << "whole device records";
  const std::string costs = ReadAll(list + "EgyebKoltseg.Txt");
  EXPECT_NE(costs.find("\r\n     CS-4060\r\n"), std::string::npos);
  EXPECT_NE(costs.find("Egys\xe9g\xe1r=         1250.75    "), std::string::npos);
  EXPECT_NE(costs.find("       CS-FED          Csatorna fed\xe9l"), std::string::npos);
}

// The hub on the workspace's data folder as the project manager's data-set library makes it: the
// device element list's lines (16332, "ListaSorSet") and the circuit symbol list's 180-degree view
// (16305, "SzimbolBeallit") changed from "DataListsGeneral", the arrangement page set chosen in
// "DataListsGrafSet" and the cabinet text list in "DataListsTextWiew"; the module's unload writes
// the list state, read back by offset.
TEST(ListoraInTheHost, TheHubsSettingsAreKeptInTheWorkspacesListState) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(
      root, "strict on\n"
            "start\n"
            "call ProjexaDataSet.Dll ProjexaMakeDataFolder = 0\n"
            "command 32115\n"
            "dialog DataListsGeneral select 1111 \"WorkSpace...\" click 16332 click 16305 answer ok\n"
            "dialog ListaSorSet text 1851 \"60\" answer ok\n"
            "dialog SzimbolBeallit click 16208 answer ok\n"
            "command 13751\n"
            "dialog DataListsGrafSet select 16001 3 answer ok\n"
            "command 13752\n"
            "dialog DataListsTextWiew select 16001 4 answer ok\n"
            "command 13754\n"
            "command 31999\n"
            "expect-file C:\\ZarvoWin32\\Data\\List\\DataList.Sta\n"
            "stop\n"));
  const std::string bytes = ReadAll(root.Host("ZarvoWin32/Data/List/DataList.Sta"));
  ASSERT_EQ(bytes.size(), 695u);
  const auto intAt = [&bytes](size_t offset) {
    int32_t value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  };
  const auto doubleAt = [&bytes](size_t offset) {
    double value = 0;
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  };
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 255) << "the change mark is not stored";
  EXPECT_EQ(bytes[1], 4) << "page set";
  EXPECT_EQ(bytes[2], 5) << "text list";
  EXPECT_EQ(intAt(3) & 0xffff, 1) << "page";
  EXPECT_EQ(std::string(bytes.data() + 5), "DataListError");
  EXPECT_EQ(intAt(82), 60) << "lines of the device element list";
  EXPECT_EQ(intAt(166), 0) << "the circuit symbols' 180-degree view";
  // The rest at its defaults.
  for (size_t offset = 26; offset <= 78; offset += 4) EXPECT_EQ(intAt(offset), 1) << offset;
  for (size_t offset = 86; offset <= 110; offset += 4) EXPECT_EQ(intAt(offset), 80) << offset;
  for (size_t offset = 627; offset <= 655; offset += 4) EXPECT_EQ(intAt(offset), 1) << offset;
  for (size_t offset : {162u, 170u, 141u, 145u, 149u, 154u, 158u}) EXPECT_EQ(intAt(offset), 1) << offset;
  EXPECT_EQ(bytes[140], 5);
  EXPECT_EQ(bytes[174], 1);
  EXPECT_DOUBLE_EQ(doubleAt(214), 0.2);
  EXPECT_DOUBLE_EQ(doubleAt(324), 0.1);
  for (size_t offset : {663u, 667u, 671u, 675u, 679u, 687u, 691u}) EXPECT_EQ(intAt(offset), 1) << offset;
  EXPECT_EQ(intAt(683), 80);
  EXPECT_EQ(intAt(611), 50);
  EXPECT_EQ(intAt(615), 50);
}

// A run from the hub on the workspace's data folder with the lists' demo scope: the device element
// list (16333) alone, then run-all (1623) with the hub's defaults, every text, cost and dBase list
// of the workspace written into its list folder with the run's report; the progress window played
// to its end. The device list holds its lines in walk order with each group's name once and, after
// its last foot, the conflicts of the group linked under two main groups, which the report counts.
TEST(ListoraInTheHost, ARunFromTheHubWritesTheListsIntoTheScopesListFolder) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, "strict on\n"
                                               "start\n"
                                               "call ProjexaDataSet.Dll ProjexaMakeDataFolder = 0\n"
                                               "call ListoraFacility.Dll ListoraMakeScope = 0\n"
                                               "command 32115\n"
                                               "dialog DataListsGeneral click 16333 answer ok\n"
                                               // The result: the link check's two conflicts.
                                               "dialog Elemzes settle shows 1824 \"  2.\" click 2\n"
                                               "command 13751\n"
                                               "expect-file C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Txt\n"
                                               "dialog DataListsGeneral click 1623 answer ok\n"
                                               "dialog Elemzes settle click 2\n"
                                               "command 13751\n"
                                               "expect-file C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt\n"
                                               "expect-file C:\\ZarvoWin32\\Data\\List\\KeszulekKoltseg.Txt\n"
                                               "expect-file C:\\ZarvoWin32\\Data\\List\\KabelKoltseg.Txt\n"
                                               "expect-file C:\\ZarvoWin32\\Data\\List\\EgyebElem.Dbf\n"
                                               "expect-file C:\\ZarvoWin32\\Data\\List\\DataListError.txt\n"
                                               "command 31999\n"
                                               "stop\n"));
  const std::string list = root.Host("ZarvoWin32/Data/List/");
  const std::string report = ReadAll(list + "DataListError.txt");
  EXPECT_NE(report.find("       Keret lista"), std::string::npos) << "the frame list is built" << report;
  size_t conflicts = 0;
  for (size_t at = report.find(":[ 204]: "); at != std::string::npos; at = report.find(":[ 204]: ", at + 1)) ++conflicts;
  EXPECT_EQ(conflicts, 2u) << "the group under two main groups, both orders";

  const std::string devices = ReadAll(list + "KeszulekElem.Txt");
  const size_t shared = devices.find("K\xf6z\xf6s");
  const size_t machines = devices.find("G\xe9pek");
  ASSERT_NE(shared, std::string::npos) << devices;
  ASSERT_NE(machines, std::string::npos);
  EXPECT_LT(shared, machines) << "walk order";
  EXPECT_EQ(devices.find("G\xe9pek", machines + 1), std::string::npos) << "a group's name once";
  const size_t heading = devices.find("Csoport t\xf6" "bb f\xf5" "csoport alatt:");
  ASSERT_NE(heading, std::string::npos) << "the conflicts after the last foot";
  EXPECT_GT(heading, devices.find("DS12")) << "after the lines";

  const std::string costs = ReadAll(list + "KeszulekKoltseg.Txt");
  for (const char* code : {"DS12-09", "DS12-12", "DS12-18"}) EXPECT_NE(costs.find(code), std::string::npos) << code << costs;
  EXPECT_NE(costs.find("4500.00"), std::string::npos) << costs;
  const std::string cableCosts = ReadAll(list + "KabelKoltseg.Txt");
  EXPECT_NE(cableCosts.find("NYY-425"), std::string::npos) << cableCosts;
  EXPECT_NE(cableCosts.find("1250.00"), std::string::npos);
}

// The symbol catalogue sheets in the host: on the lists' symbol databases of the workspace, the hub
// (13751) switches the frame and circuit symbol lists on and runs each with its run button; 13752
// shows page 1 of the circuit symbol list (set 2), which 1010 prints through the page printing
// library and 13801 writes as DXF for the DXF reader. The list store keeps both lists as pages of
// plan kind 14: the page count, the title block of the circuit symbol list and its page titles; the
// page file holds the cells' names in walk order.
TEST(ListoraInTheHost, TheSymbolListsAreListPagesOfTheStore) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(
      root, "strict on\n"
            "start\n"
            "printer \"Office Laser\" 420 297 150 default\n"
            "call ProjexaDataSet.Dll ProjexaMakeDataFolder = 0\n"
            "call ListoraFacility.Dll ListoraMakeSymbolScope = 0\n"
            "command 32115\n"
            "dialog DataListsGeneral select 1111 \"WorkSpace...\" check 16301 1 check 16304 1 click 16303 click 16306 "
            "answer ok\n"
            "dialog Elemzes settle click 2\n"
            "dialog Elemzes settle click 2\n"
            "command 13751\n"
            "dialog DataListsGrafSet select 16001 1 answer ok\n"
            "command 13752\n"
            "command 1010\n"
            "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\SymbolListPrint.svg\n"
            "dialog DxfNevBeall answer ok\n"
            "command 13801\n"
            "expect-file C:\\ZarvoWin32\\ZarvoWin.Dxf\n"
            "command 31999\n"
            "stop\n"));
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\List\\DataList.Dat", 0), 0);
  auto segment = [unit](int kind, int number) {
    std::string bytes(300000, '\0');
    int length = 0;
    if (DataBaseSegmensRead(unit, 1, kind, number, &bytes[0], static_cast<int>(bytes.size()), &length) < 0) return std::string();
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  };
  const std::string frameCounts = segment(1, 2), symbolCounts = segment(2, 2), stamp = segment(2, 1);
  const std::string titles = segment(2, 4);
  DataBaseUnitClose(unit);
  ASSERT_GE(frameCounts.size(), 2u);
  ASSERT_GE(symbolCounts.size(), 2u);
  EXPECT_EQ(frameCounts[0], 1) << "the two frames on one page";
  EXPECT_EQ(symbolCounts[0], 1) << "the three circuit symbols on one page";
  ASSERT_EQ(stamp.size(), sizeof(PlanStampData));
  PlanStampData block;
  memcpy(&block, stamp.data(), sizeof block);
  EXPECT_STREQ(block.plan_name, "\xc1ramutas szimb\xf3lumok lista");
  EXPECT_STREQ(block.plan_kind, "Radadevo.Msf");
  EXPECT_STREQ(block.plan_type, "<Munkahelyi adatb\xe1zis>");
  EXPECT_STREQ(block.drawing_number, "R-000002");
  // The names cut to the cells' name length of 5.
  for (const char* name : {"Kapcs", "Lampa", "Rele"}) EXPECT_NE(titles.find(name), std::string::npos) << name << titles;
  const std::string page = ReadAll(root.Host("ZarvoWin32/Data/List/AdatLista_2_1.Grf"));
  const size_t first = page.find("Kapcs"), second = page.find("Lampa"), third = page.find("Rele");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(first, second) << "walk order";
  EXPECT_LT(second, third);
  EXPECT_TRUE(root.Exists("ZarvoWin32/Tmp/SymbolListPrint.svg"));
  // The printed page carries the title block of the list's first page with its stamp texts.
  const std::string printed = ReadAll(root.Host("ZarvoWin32/Tmp/SymbolListPrint.svg"));
  for (const char* stamp : {">R-000002<", ">K-000002<", ">Radadevo.Msf<"})
    EXPECT_NE(printed.find(stamp), std::string::npos) << stamp;

  const std::string dxfPath = root.Host("ZarvoWin32/ZarvoWin.Dxf");
  const std::string dxf = ReadAll(dxfPath);
  ASSERT_FALSE(dxf.empty());
  std::string output;
  const int read = testsupport::CheckDxfWithReader(dxfPath, dxf, {"POLYLINE", "LINE", "CIRCLE", "ARC", "TEXT"},
                                                   {"Kapcs", "Lampa"}, &output);
  if (read == 2) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed: the file was not read back";
  EXPECT_EQ(read, 0) << output;
}

// The device sheets in the host: on the lists' device database of the workspace, the hub (13751)
// switches the device sheets on and runs them (1722); 13752 shows their page set 6. The list store
// keeps the sheets as pages of plan kind 14 with their page count and titles; the pages hold the
// type's name, the device, its nominal rows with their article codes and the point names in sorted
// order, and the last page the contents rows; "Context.Tmp" of the host's work folder holds a line
// per type with its page. The cabinet list (16315, set 5) holds a cell per view of each cabinet with
// the plate view's margins; its page 1 goes out as DXF (13801) for the DXF reader.
TEST(ListoraInTheHost, TheDeviceSheetsAndTheirContentsAreListPages) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(
      root, "strict on\n"
            "start\n"
            "call ProjexaDataSet.Dll ProjexaMakeDataFolder = 0\n"
            "call ListoraFacility.Dll ListoraMakeDeviceScope = 0\n"
            "command 32115\n"
            "dialog DataListsGeneral select 1111 \"WorkSpace...\" check 1723 1 check 16313 1 click 1722 click 16315 "
            "answer ok\n"
            "dialog Elemzes settle click 2\n"
            "dialog Elemzes settle click 2\n"
            "command 13751\n"
            "dialog DataListsGrafSet select 16001 5 answer ok\n"
            "command 13752\n"
            "svg C:\\ZarvoWin32\\Tmp\\DeviceSheets.svg display\n"
            "dialog DataListsGrafSet select 16001 4 answer ok\n"
            "command 13752\n"
            "dialog DxfNevBeall answer ok\n"
            "command 13801\n"
            "expect-file C:\\ZarvoWin32\\ZarvoWin.Dxf\n"
            "command 31999\n"
            "stop\n"));
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\List\\DataList.Dat", 0), 0);
  int16_t counts[5] = {0};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(unit, 1, 6, 2, counts, sizeof counts, &length), 0);
  std::string titles(300000, '\0');
  ASSERT_GE(DataBaseSegmensRead(unit, 1, 6, 4, &titles[0], static_cast<int>(titles.size()), &length), 0);
  titles.resize(static_cast<size_t>(length));
  DataBaseUnitClose(unit);
  const int pages = counts[0];
  ASSERT_GE(pages, 3) << "R1's sheet, A#B's sheet on a page of its own, the contents";
  EXPECT_NE(titles.find("R1"), std::string::npos) << titles;
  std::string sheets;
  for (int page = 1; page <= pages; ++page)
    sheets += ReadAll(root.Host("ZarvoWin32/Data/List/AdatLista_6_" + std::to_string(page) + ".Grf"));
  for (const char* text : {"R1", "Rele", "K\xe9sz\xfcl\xe9k:...   ", "9 A", "230 V", "RL-09", "RL-12", "RL-18", "Doboz",
                           "Adathoz:", "K\xe9sz\xfcl\xe9k tartalomjegyz\xe9k:......   "})
    EXPECT_NE(sheets.find(text), std::string::npos) << text;
  EXPECT_LT(sheets.find("A1"), sheets.find("X9")) << "the point names in sorted order";
  // The first sheet as drawn: no text crosses a line of its tables or reaches beyond the sheet.
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceSheets.svg"));
  ASSERT_FALSE(picture.empty());
  testsupport::KeepPicture("DeviceSheets.svg", picture);
  for (const std::string& fault : testsupport::SvgTextsCrossingLines(picture)) ADD_FAILURE() << fault;
  const std::string contents = ReadAll(root.Host("ZarvoWin32/Tmp/Context.Tmp"));
  EXPECT_EQ(contents.rfind("Type:# Fogyasztok# Vezerles# Rele# K# \xc1ram# Fesz\xfclts\xe9g# ?# R1# 1.\r\n", 0), 0u) << contents;
  EXPECT_NE(contents.find("Type:# # # # # # # # A\x7f" "B# " + std::to_string(pages - 1) + ".\r\n"), std::string::npos)
      << contents;
  const std::string last = ReadAll(root.Host("ZarvoWin32/Data/List/AdatLista_6_" + std::to_string(pages) + ".Grf"));
  EXPECT_NE(last.find("A#B"), std::string::npos) << "the contents row of A#B";

  // The cabinet list (set 5): the cells of both cabinets, the plate view with its margins.
  std::string cabinets;
  for (int page = 1; page <= 4; ++page)
    cabinets += ReadAll(root.Host("ZarvoWin32/Data/List/AdatLista_5_" + std::to_string(page) + ".Grf"));
  for (const char* text : {"[El\xf5l n\xe9zet]", "[Oldal]", "[Szerelolap]", "Lemez kiv\xe1g\xe1sterv:", "10.0 [mm]",
                           "20.0 [mm]", "N\xe9zet: [3./3.]:", "N\xe9zet: [1./1.]:"})
    EXPECT_NE(cabinets.find(text), std::string::npos) << text;
  // Page 1 of the cabinet list as DXF, audited by the DXF reader.
  const std::string dxfPath = root.Host("ZarvoWin32/ZarvoWin.Dxf");
  const std::string dxf = ReadAll(dxfPath);
  ASSERT_FALSE(dxf.empty());
  std::string output;
  const int read = testsupport::CheckDxfWithReader(dxfPath, dxf, {"POLYLINE", "LINE", "CIRCLE", "ARC", "TEXT"},
                                                   {"[Oldal]"}, &output);
  if (read == 2) GTEST_SKIP() << "the DXF reader (python3-ezdxf) is not installed: the file was not read back";
  EXPECT_EQ(read, 0) << output;
}

}  // namespace

// The list pages printed in copies in the host: the workspace's store holds two drawn pages of
// list kind 1 with the list pages' title blocks, 13005 shows page 2; 13753 "ListaNyomtatSet" sets two copies in the print
// settings of the machine's printer "TestPrinter" (16102), selects every page of kind 1 (16413),
// makes the run one printer document (16104) and prints (1); "NyomtatasBox" closes itself when the
// worker ends. The spool holds one document of four pages; the store keeps the selection, the list
// state the one-document switch and the page shown before the run, User.ini the copies in the
// printer's section. The printed pages are written as SVG and PNG for a developer to look at.
TEST(ListoraInTheHost, TheListPagesArePrintedInCopiesAsOneDocument) {
  const std::string missing = MissingLibrary();
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  PrepareWorkspace(root);
  ASSERT_TRUE(testsupport::RunHostScript(
      root, "strict on\n"
            "start\n"
            "printer \"TestPrinter\" 420 297 150 default\n"
            "call ProjexaDataSet.Dll ProjexaMakeDataFolder = 0\n"
            "call ListoraFacility.Dll ListoraMakeSymbolScope = 0\n"
            "call ListoraFacility.Dll ListoraWriteListPages 1 2 = 0\n"
            "command 32115\n"
            "command 13005\n"
            "dialog ListaNyomtatSet click 16102 click 16413 check 16104 1 click 1 click 2\n"
            "dialog PrintDialogBox text 29030 2 answer ok\n"
            "dialog NyomtatasBox settle\n"
            "command 13753\n"
            "expect-print \"Brinvexo STROVAN V10-1\" 4\n"
            "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\ListPrint-1.svg\n"
            "print-svg 0 2 C:\\ZarvoWin32\\Tmp\\ListPrint-2.svg\n"
            "print-svg 0 3 C:\\ZarvoWin32\\Tmp\\ListPrint-3.svg\n"
            "print-svg 0 4 C:\\ZarvoWin32\\Tmp\\ListPrint-4.svg\n"
            "command 31999\n"
            "stop\n"));
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\List\\DataList.Dat", 0), 0);
  std::string selection(270, '\0');
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(unit, 1, 1, 5, &selection[0], 270, &length), 0);
  DataBaseUnitClose(unit);
  ASSERT_EQ(length, 270);
  int32_t count = 0;
  memcpy(&count, selection.data() + 2, sizeof count);
  EXPECT_EQ(selection[1], 3) << "all pages of kind 1";
  EXPECT_EQ(count, 2);

  const std::string state = ReadAll(root.Host("ZarvoWin32/Data/List/DataList.Sta"));
  ASSERT_EQ(state.size(), 695u);
  int32_t oneDocument = 0;
  int16_t page = 0;
  memcpy(&oneDocument, state.data() + 659, sizeof oneDocument);
  memcpy(&page, state.data() + 3, sizeof page);
  EXPECT_EQ(oneDocument, 1);
  EXPECT_EQ(page, 2) << "the page shown before the run is current again";
  EXPECT_EQ(state[1], 1);

  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = ini.find("[TestPrinter]");
  ASSERT_NE(section, std::string::npos) << ini;
  EXPECT_NE(ini.find("PrintCopyNumber=2", section), std::string::npos) << ini;

  const bool converter = system("command -v rsvg-convert >/dev/null 2>&1") == 0;
  for (int printed = 1; printed <= 4; ++printed) {
    const std::string svgPath = root.Host("ZarvoWin32/Tmp/ListPrint-" + std::to_string(printed) + ".svg");
    const std::string svg = ReadAll(svgPath);
    ASSERT_FALSE(svg.empty()) << printed;
    if (!converter) continue;
    const std::string pngPath = KeptPrintPicture(root, "Listora-ListPrint-" + std::to_string(printed) + ".png");
    ASSERT_EQ(system(("rsvg-convert -f png -w 620 -b white -o '" + pngPath + "' '" + svgPath + "'").c_str()), 0);
    EXPECT_TRUE(PngHasInk(pngPath, root.Host("ZarvoWin32/Tmp/PngInk.py"))) << pngPath << " looks blank";
  }
  if (!converter) GTEST_SKIP() << "rsvg-convert is not installed: the printed pages were not turned into PNG";
}
