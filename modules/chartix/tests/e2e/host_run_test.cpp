// The chart module in the stand-in host with the real central library, on the chart facility the
// facility library makes: the user picks "circuit charts" (32107), opens the chart dialog (13501),
// names the report, starts the full run (1501), waits for the progress window and closes it; the
// report in the field's folder tells what the run found, and the module's testing call the rows.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sqlite3.h>
#include <standin/call_log.h>
#include <standin/codepage.h>
#include <tabulon.h>

#include "host_program.h"
#include "runner.h"
#include "testsupport/host_script.h"
#include "testsupport/kept_pictures.h"
#include "testsupport/scratch.h"
#include "testsupport/svg_text_extents.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Colour 2 of the stand-in host's pen table as its pictures write it.
std::string NotFoundColour() { return "fill=\"#00a000\""; }

class ChartixInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Chartix.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  int Run(const std::string& script) {
    root.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    return host::RunHost(options, out, err);
  }
  // The chart facility made, "circuit charts" entered, the full run of the chart dialog ended and
  // the dialog closed.
  static std::string ChartRunScript() {
    return "clock 2024-02-12 10:00:00\n"
           "start\n"
           "call SchemoraFacility.Dll SchemoraMakeChartFacility 3 4 = 0\n"
           "stop\n"
           "start\n"
           "command 32107\n"
           "dialog AramTablaBox text 1815 Tables click 1501 answer ok\n"
           "dialog TervGeneralas settle click 2\n"
           "command 13501\n";
  }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

TEST_F(ChartixInTheHost, AFullRunReportsTheDuplicateDesignation) {
  root.WriteFile("ZarvoWin32/Strovan/ElemzesHiba.Wav", "RIFF");
  ASSERT_EQ(Run(ChartRunScript() +
                "call Chartix.Dll ChartixRunState = 2\n"
                "command 13502\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string report = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Tables.txt"));
  ASSERT_FALSE(report.empty()) << out.str();
  // The head: the run's line, one line of each pass (the full run builds both kinds), the start time.
  const size_t head = report.find("\r\n  T\xe1" "bl\xe1zatok k\xe9sz\xedt\xe9se \r\n");
  ASSERT_NE(head, std::string::npos) << report;
  const size_t devicePass = report.find("\r\n" + std::string(24, ' ') + "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zatok", head);
  const size_t cablePass = report.find("\r\n" + std::string(24, ' ') + "K\xe1" "bel t\xe1" "bl\xe1zatok", head);
  const size_t started = report.find("2024.02.12. 10:00", head);
  EXPECT_LT(devicePass, cablePass) << report;
  EXPECT_LT(cablePass, started) << report;
  // The footer with the error count: the duplicate and the cable W4, whose end has differing targets.
  EXPECT_NE(report.find("sz\xe1ma:  2."), std::string::npos) << report;
  const size_t duplicate = report.find(":[ 802]: ");
  ASSERT_NE(duplicate, std::string::npos) << report;
  EXPECT_NE(report.find("F1", duplicate), std::string::npos) << report;
  EXPECT_EQ(report.find(":[ 802]: ", duplicate + 1), std::string::npos) << "one report of the duplicate";
  const std::string rows = ReadAll(root.Host("ZarvoWin32/Tmp/ChartixRun.txt"));
  EXPECT_NE(rows.find("errors 2"), std::string::npos) << rows;
  EXPECT_NE(rows.find("row 1 X1 place 1 type -1"), std::string::npos) << "the typeless row first: " << rows;
  EXPECT_NE(rows.find("row 2 F1 place 1 type 1"), std::string::npos) << rows;
  EXPECT_NE(rows.find("row 4 F1 place 1 type 1"), std::string::npos) << "both F1 listed: " << rows;
  bool played = false;
  for (const std::string& e : standin::CallLog()) played = played || (e.find("PlaySound") == 0 && e.find("ElemzesHiba.Wav") != std::string::npos);
  EXPECT_TRUE(played) << "the error sound";
}

// The run writes the device tables onto sheet 1 of the device-table series: the picture of the
// sheet shown after the run holds the place heading, the quantities and the designations; it goes
// to <build>/test-results/ for a developer to look at.
TEST_F(ChartixInTheHost, TheDeviceTablesStandOnTheFirstSheet) {
  ASSERT_EQ(Run(ChartRunScript() +
                "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\Records.txt\n"
                "svg C:\\ZarvoWin32\\Tmp\\DeviceTable1.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceTable1.svg"));
  ASSERT_FALSE(picture.empty()) << out.str();
  testsupport::KeepPicture("DeviceTable1.svg", picture);
  for (const std::string& fault : testsupport::SvgTextsCrossingLines(picture)) ADD_FAILURE() << fault;
  // The picture's y runs downwards from the sheet's top: 260 - y.
  struct Case { const char* at; const char* text; const char* why; };
  const Case kCases[] = {
      {"x=\"-6.5\" y=\"17.5\"", ">+TA1<", "the place heading at (-6.5, 242.5)"},
      {"x=\"175\" y=\"17.5\"", ">1<", "the typeless X1's quantity at the top"},
      {"x=\"146.5\" y=\"70\"", ">-X1<", "X1's line (y 190)"},
      {"x=\"175\" y=\"77.5\"", ">6<", "the six breakers' quantity under X1's line (y 182.5)"},
      {"x=\"146.5\" y=\"130\"", ">-F1<", "the first breaker's line (y 130)"},
      {"x=\"146.5\" y=\"140\"", ">-F2<", "the second (y 120)"},
  };
  for (const Case& c : kCases) {
    const size_t at = picture.find(c.at);
    ASSERT_NE(at, std::string::npos) << c.why << "\n" << picture;
    EXPECT_EQ(picture.compare(picture.find('>', at), strlen(c.text), c.text), 0) << c.why;
  }
  // The same sheet as its records: "type graphic layer x,y ... text", the tables on layer 3.
  const std::string records = ReadAll(root.Host("ZarvoWin32/Tmp/Records.txt"));
  const char* const kRecords[] = {
      "5 0 3 -6.5,242.5 +TA1\n",      // the place heading
      "5 0 3 175,242.5 1\n",          // X1's quantity
      "5 2100001 3 146.5,130 -F1\n",  // the designations with their devices' graphic types
      "5 2100002 3 146.5,120 -F2\n",
      "2 0 3 20,185 402,185\n",       // the rule from the data column that closes X1's entry
      "5 0 3 21.5,182.5 Breaker\n",   // the breakers' data column: name, type, attributes, values
      "5 0 3 71.5,182.5 C16\n",
      "5 0 3 71.5,179 In\n",
      "5 0 3 109.5,179 = 16A\n",
      "5 0 3 71.5,176 Un\n",
      "5 0 3 109.5,176 = 230V\n",
      // The breakers' header (185 down to 135, the drawing band's foot at 150): the breaker's frame
      // (-5 .. 5) fitted to its drawing, whose sign "-F1" (5.25 mm, right-aligned at -4) reaches
      // -9.25 and whose "QF" ends at 7: the frame from -10 to 7, 17 mm, five cells; the symbol's
      // origin at 180 + 10 + 2.5, 17 mm above the foot.
      "5 0 3 188.5,167 -F1\n",           // the sign at the origin - 4
      "2 0 3 192.5,157 192.5,164\n",     // the breaker's lower lead (0, -10) .. (0, -3)
      "2 0 3 180,185 205,185\n",         // the header's top rule over five cells
  };
  for (const char* r : kRecords) EXPECT_NE(records.find(r), std::string::npos) << r << records;
  // The field's page counts (level 0, element 5, segment 2): the device-table series has the one
  // sheet the run wrote; the facility's second is cut.
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  int16_t counts[5] = {0};
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(31, 0, 5, 2, counts, sizeof counts, &length), 0);
  DataBaseUnitClose(31);
  EXPECT_EQ(counts[2], 1) << "device-table sheets";
}

// The same run writes the cable tables onto sheet 1 of the cable-table series (13502 shows it): the
// row of W1 with its first core's page and zone, W2's continuation after 48 cores, and W4's end of
// differing targets in the report; the picture goes to <build>/test-results/.
TEST_F(ChartixInTheHost, TheCableTablesStandOnTheFirstCableSheet) {
  ASSERT_EQ(Run(ChartRunScript() +
                "command 13502\n"
                "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\CableRecords.txt\n"
                "svg C:\\ZarvoWin32\\Tmp\\CableTable1.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/CableTable1.svg"));
  ASSERT_FALSE(picture.empty()) << out.str();
  testsupport::KeepPicture("CableTableInTheHost1.svg", picture);
  for (const std::string& fault : testsupport::SvgTextsCrossingLines(picture)) ADD_FAILURE() << fault;
  const std::string records = ReadAll(root.Host("ZarvoWin32/Tmp/CableRecords.txt"));
  const char* const kRecords[] = {
      "5 0 3 5.7,233 W1\n",       // row 0: the designation
      "2 0 3 60.5,233 66.5,233\n",  // its first core line
      "5 0 3 63.5,230 5\n",       // the core's zone (column 23)
      "5 0 3 5.7,221 W2\n",       // row 1
      "5 0 3 56.5,210.5 (+48)\n",  // W2's continuation row
      "5 0 3 5.7,197 W3\n",       // the state switches are off: every cable is listed
      "5 0 3 5.7,185 W4\n",
  };
  for (const char* r : kRecords) EXPECT_NE(records.find(r), std::string::npos) << r << records;
  const std::string report = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Tables.txt"));
  EXPECT_NE(report.find(":[ 805]: "), std::string::npos) << report;
  // The cable-table series has the one sheet the run wrote (level 0, element 5, segment 2 slot 3).
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  int16_t counts[5] = {0};
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(31, 0, 5, 2, counts, sizeof counts, &length), 0);
  DataBaseUnitClose(31);
  EXPECT_EQ(counts[3], 1) << "cable-table sheets";
}

// The device run (1008) on a field of 33 breakers after the table graphic settings (2000): their
// entry no longer fits sheet 1, its device lines go on on sheet 2, which 13005 shows; the
// device-table series counts both sheets.
TEST_F(ChartixInTheHost, ALongEntryGoesOnOnTheSecondDeviceSheet) {
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeChartFacility 30 4 = 0\n"
                "stop\n"
                "start\n"
                "command 32107\n"
                "dialog AramTablaBox text 1815 Tables click 2000 click 1008 answer ok\n"
                "dialog SetTablaGrafBox click 32110 text 32310 34.0 answer ok\n"
                "dialog TervGeneralas settle click 2\n"
                "command 13501\n"
                "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\Sheet1.txt\n"
                "command 13005\n"
                "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\Sheet2.txt\n"
                "svg C:\\ZarvoWin32\\Tmp\\DeviceTable2.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  testsupport::KeepPicture("DeviceTable2.svg", ReadAll(root.Host("ZarvoWin32/Tmp/DeviceTable2.svg")));
  const std::string first = ReadAll(root.Host("ZarvoWin32/Tmp/Sheet1.txt"));
  const std::string second = ReadAll(root.Host("ZarvoWin32/Tmp/Sheet2.txt"));
  EXPECT_NE(first.find("5 0 3 175,182.5 33\n"), std::string::npos) << "the breakers' quantity: " << first;
  EXPECT_NE(first.find(" -F1\n"), std::string::npos) << first;
  EXPECT_NE(second.find("5 0 3 -6.5,242.5 +TA1\n"), std::string::npos) << "the place heading again: " << second;
  EXPECT_NE(second.find(" -K30\n"), std::string::npos) << "the last breaker's line: " << second;
  EXPECT_EQ(first.find(" -K30\n"), std::string::npos) << first;
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  int16_t counts[5] = {0};
  int length = 0;
  EXPECT_GE(DataBaseSegmensRead(31, 0, 5, 2, counts, sizeof counts, &length), 0);
  DataBaseUnitClose(31);
  EXPECT_EQ(counts[2], 2) << "device-table sheets";
}

// Under the GOST standard ("standard GOST" while the system is stopped) the same run writes the
// element list onto the device-table sheet and the cable list onto the cable-table sheet: the
// Cyrillic heads (Windows-1251 bytes), W1's row with its first core marked by its potential "L1"
// from the project database. With the potential's row gone, the core is "{1}" in colour 2 and the
// report says where the lookup failed (901 at page 3, column 23, row 10), with the error sound.
TEST_F(ChartixInTheHost, UnderGostTheRunWritesTheElementAndCableLists) {
  const std::string gostRun =
      "stop\n"
      "standard GOST\n"
      "start\n"
      "command 32107\n"
      "dialog AramTablaBox text 1815 Tables click 1501 answer ok\n"
      "dialog TervGeneralas settle click 2\n"
      "command 13501\n"
      "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\GostRecords.txt\n"
      "svg C:\\ZarvoWin32\\Tmp\\GostList1.svg display\n"
      "command 13502\n"
      "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\GostCableRecords.txt\n"
      "svg C:\\ZarvoWin32\\Tmp\\GostCableList1.svg display\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\nstart\ncall SchemoraFacility.Dll SchemoraMakeChartFacility 3 4 = 0\n" +
                gostRun),
            host::kExitOk)
      << err.str() << out.str();
  const std::string list = ReadAll(root.Host("ZarvoWin32/Tmp/GostList1.svg"));
  testsupport::KeepPicture("GostHostList1.svg", list);
  // The host's fonts are Cyrillic under GOST: the picture reads the heads as Russian words.
  EXPECT_NE(list.find(">Наименование</text>"), std::string::npos) << list;
  const std::string elements = ReadAll(root.Host("ZarvoWin32/Tmp/GostRecords.txt"));
  // The facility's sheet: the table from x 7 (its origin + 5), the head 15 mm under y 255.
  const std::string kElementRecords[] = {
      "5 0 3 17,250 " + standin::FromUtf8("Поз.", CP_1251) + "\n",
      "5 0 3 82,247.5 " + standin::FromUtf8("Наименование", CP_1251) + "\n",
      "5 0 3 17,228 X1\n",  // the typeless X1 after the place row
      "5 0 3 142,220 6\n",  // the six breakers: F1 twice, so the list is not shortened
      "5 0 3 17,220 F1, F2,\n",
      "5 0 3 28,220 Breaker C16 In=16A Un=230V\n",
  };
  for (const std::string& r : kElementRecords) EXPECT_NE(elements.find(r), std::string::npos) << r << elements;
  const std::string cables = ReadAll(root.Host("ZarvoWin32/Tmp/GostCableRecords.txt"));
  const std::string kCableRecords[] = {
      "5 0 3 17,250 " + standin::FromUtf8("Марка", CP_1251) + "\n",
      "5 0 3 8,238 W1\n",
      "5 0 3 138,238 L1\n",  // the first core's potential in the marking column
  };
  for (const std::string& r : kCableRecords) EXPECT_NE(cables.find(r), std::string::npos) << r << cables;

  // The potential's row gone: the core is not found.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(root.Host("ZarvoWin32/Projects/Demo.All/Demo.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "DELETE FROM POT_POTENTIAL WHERE NAME = 'L1'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  root.WriteFile("ZarvoWin32/Strovan/ElemzesHiba.Wav", "RIFF");
  standin::ClearCallLog();
  // The system starts on the cable-table sheet the first run left shown.
  ASSERT_EQ(Run("clock 2024-02-12 11:00:00\n"
                "start\n"
                "command 32107\n"
                "dialog AramTablaBox text 1815 Tables click 1501 answer ok\n"
                "dialog TervGeneralas settle click 2\n"
                "command 13501\n"
                "call Chartix.Dll ChartixPageRecords C:\\ZarvoWin32\\Tmp\\GostCableRecords.txt\n"
                "svg C:\\ZarvoWin32\\Tmp\\GostCableList1.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string picture = ReadAll(root.Host("ZarvoWin32/Tmp/GostCableList1.svg"));
  testsupport::KeepPicture("GostHostCableList1.svg", picture);
  EXPECT_NE(picture.find(">Марка</text>"), std::string::npos) << "the cable head in Russian";
  EXPECT_NE(ReadAll(root.Host("ZarvoWin32/Tmp/GostCableRecords.txt")).find("5 0 3 138,238 {1}\n"), std::string::npos);
  // "{1}" in colour 2 of the host's pen table, as the picture draws it.
  const size_t mark = picture.find(">{1}<");
  ASSERT_NE(mark, std::string::npos) << picture;
  const size_t tag = picture.rfind("<text", mark);
  EXPECT_NE(picture.substr(tag, mark - tag).find(NotFoundColour()), std::string::npos) << picture.substr(tag, mark - tag);
  const std::string report = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Tables.txt"));
  const size_t notFound = report.find(":[ 901]: ");
  ASSERT_NE(notFound, std::string::npos) << report;
  // Its locator line: the core's page 3 and the zone of column 23.
  const size_t locator = report.find("\r\n", notFound) + 2;
  const std::string position = std::string(15, ' ') + "Poz\xed" "ci\xf3   3/   5";
  EXPECT_EQ(report.compare(locator, position.size(), position), 0) << report.substr(notFound, 120);
  bool played = false;
  for (const std::string& e : standin::CallLog()) played = played || (e.find("PlaySound") == 0 && e.find("ElemzesHiba.Wav") != std::string::npos);
  EXPECT_TRUE(played) << "the error sound";
}

}  // namespace
