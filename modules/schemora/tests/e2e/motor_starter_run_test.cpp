// The demo's motor starter: the whole demo script runs in the stand-in host on a scratch
// installation (its last block draws the starter on the new facility "Starter" in the state the
// earlier blocks leave), then the new facility's stores and the block's pictures are read: the
// devices with their designations and their parts on their pages and cells, the page connection
// elements targeting each other in the field's connection file, the motor's cable in the field's
// cable file, and each page repainted the same before and after the module's reload, with the
// designations, connection names, terminal numbers, bus-wire names (once each), the numbered
// potential signs, the cable's signs and the contactor's contact mirror on it; then the lists the demo makes of the
// starter (the on-screen lists, the chart sheets and the dBase tables, the last through dbfread).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stddef.h>
#include <stdio.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <tabulon.h>
#include <testsupport/dbf_reader.h>

#include "common/devices/device_records.h"
#include "host_run_fixture.h"
#include "records/project_settings_record.h"

namespace {

using schemora_e2e::Count;
using schemora_e2e::Exists;
using schemora_e2e::ReadAll;
using schemora_e2e::SvgTexts;

// part, page, column, row
using Parts = std::vector<std::tuple<int, int, int, int>>;

// The field store's devices by designation, each with its placed parts (state 2).
std::map<std::string, Parts> StoredDevices(const char* store) {
  std::map<std::string, Parts> devices;
  if (DataBaseUnitOpen(30, store, 0) < 0) return devices;
  for (int device = 1; device <= 16; ++device) {
    DeviceWorkRecord w;
    memset(&w, 0, sizeof w);
    int length = 0;
    if (DataBaseSegmensRead(30, DEVICE_LEVEL, device, 1, &w, sizeof w, &length) < 0 || length <= 0) continue;
    static DevicePartTable parts;
    memset(&parts, 0, sizeof parts);
    DataBaseSegmensRead(30, DEVICE_LEVEL, device, 2, &parts, sizeof parts, &length);
    Parts& placed = devices[std::string(w.designation, strnlen(w.designation, sizeof w.designation))];
    for (int i = 0; i < w.symbolPartCount && i < DEVICE_SYMBOL_PARTS; ++i) {
      const DevicePartRecord& p = parts.parts[i];
      if (p.state == 2) placed.emplace_back(i + 1, p.pageNumber, p.column, p.row);
    }
  }
  DataBaseUnitClose(30);
  return devices;
}

// The rows of one query on the project database, each row's columns joined by blanks.
std::vector<std::string> QueryRows(const std::string& database, const char* sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
          const unsigned char* text = sqlite3_column_text(s, i);
          row += (i ? " " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        rows.push_back(row);
      }
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return rows;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// 32-bit programs run through the user-mode emulator (registered for them with binfmt_misc).
bool Emulated() {
  const std::string state = ReadAll("/proc/sys/fs/binfmt_misc/qemu-i386");
  return state.compare(0, 7, "enabled") == 0;
}

class MotorStarterInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    // As for the main job: under the emulator the sanitizer's address space does not last through
    // the demo's dozens of module loads in one process.
    if (kAddressSanitizer && Emulated()) GTEST_SKIP() << "the whole demo does not run under the sanitizer and the emulator";
    HostRun::SetUp();
    if (IsSkipped()) return;
    const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
    for (const char* file : {"Projexa.Dll", "ProjexaDataSet.Dll", "Datora.Dll", "Pickora.Dll", "DatoraFacility.Dll"})
      if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
    if (!Exists(testsupport::InstallationDir() + "/ZarvoWin32/Demo/Catalogue/Keszulek.Msf"))
      GTEST_SKIP() << "the demo's catalogue is not built";
    // The installation's own settings: the demo signs its user in through the dialog.
    root.WriteFile("ZarvoWin32/Zarvo.ini", ReadAll(testsupport::InstallationDir() + "/ZarvoWin32/Zarvo.ini"));
  }
  // The whole demo, as the main job plays it. Every library of the installation goes with the run,
  // the central library too: one that a block opened and kept would hold it in the process.
  int RunDemo(const std::string& script) {
    root.WriteFile("demo.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("demo.script");
    const int result = host::RunHost(options, out, err);
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> kept;
    for (std::string line; std::getline(maps, line);) {
      const size_t at = line.find(root.path() + "/");
      if (at != std::string::npos) kept.insert(line.substr(at + root.path().size() + 1));
    }
    std::string names;
    for (const std::string& name : kept) names += " " + name;
    EXPECT_TRUE(kept.empty()) << "still mapped after the run:" << names;
    return result;
  }
};

TEST_F(MotorStarterInTheHost, TheDemoDrawsTheStarterOnTwoPagesWithItsCableListsItAndTheReloadKeepsThem) {
  const std::string demo = ReadAll(testsupport::SourceDir() + "/demo/demo.script");
  ASSERT_NE(demo.find("# ---- A motor starter on two pages ----"), std::string::npos);
  ASSERT_EQ(RunDemo(demo), host::kExitOk) << err.str() << out.str();

  // Each page the same before and after the reload, with what a designer reads on it.
  const struct {
    const char* page;
    std::vector<const char*> texts;
  } pages[] = {
      {"StarterPower", {"-F1", "-K1", "-F2", "-M1", "L1", "L2", "L3", "N", "PE", ":1", ":6", ":U", ":PE", "3/5"}},
      {"StarterControl", {"-S0", "-S1", "-K1", "N", ":11", ":12", ":13", ":14", ":A1", ":A2", "2/13"}},
  };
  for (const auto& p : pages) {
    const std::string before = ReadAll(root.Host(std::string("ZarvoWin32/Tmp/") + p.page + ".svg"));
    const std::string after = ReadAll(root.Host(std::string("ZarvoWin32/Tmp/") + p.page + "Reloaded.svg"));
    ASSERT_FALSE(before.empty()) << p.page;
    EXPECT_EQ(before, after) << p.page << " is drawn differently after the reload";
    const std::vector<std::string> texts = SvgTexts(before);
    for (const char* text : p.texts) EXPECT_GE(Count(texts, text), 1u) << p.page << ": " << text;
  }
  // The terminals -X1:1 to -X1:4 sit in the vertical wires, their designation on the wire's side:
  // each number turned upright 2.5 left of its wire, starting 1.5 above the terminal's point, the
  // strip's "-X1" ending 1.5 below it.
  const std::string power = ReadAll(root.Host("ZarvoWin32/Tmp/StarterPower.svg"));
  // Each bus wire's name stands once, as its label above the wire at its start (N's on the control
  // page too, where the coil takes it): the bus wires carry no potential sign of their own, their
  // nets take the bus wires' names.
  const std::vector<std::string> powerTexts = SvgTexts(power);
  const std::string controlPage = ReadAll(root.Host("ZarvoWin32/Tmp/StarterControl.svg"));
  const struct {
    const char* name;
    double labelY;
    const std::string* page;
  } busWires[] = {{"L1", 32.5, &power}, {"L2", 42.5, &power}, {"L3", 52.5, &power},
                  {"N", 62.5, &power}, {"N", 162.5, &controlPage}, {"PE", 72.5, &power}};
  for (const auto& bus : busWires) {
    EXPECT_EQ(Count(SvgTexts(*bus.page), bus.name), 1u) << bus.name;
    char label[96];
    snprintf(label, sizeof label, "transform=\"rotate(0 30,%g)\" fill=\"#00a000\">%s</text>", bus.labelY, bus.name);
    EXPECT_NE(bus.page->find(label), std::string::npos) << "the label of " << bus.name;
  }
  for (int terminal = 1; terminal <= 4; ++terminal) {
    const double x = 100 + 10 * (terminal - 1) - 2.5;
    char placed[96];
    snprintf(placed, sizeof placed, "transform=\"rotate(-90 %g,178.5)\" fill=\"#ff0000\">:%d</text>", x, terminal);
    EXPECT_NE(power.find(placed), std::string::npos) << "terminal " << terminal;
  }
  // The coil, the auxiliary contact and the contact mirror each name -K1; the mirror lists the three
  // main contacts in zone 5 of page 1 and the auxiliary contact in zone 6 of page 2 (the plan's
  // pages 2 and 3, after its cover page), and the auxiliary contact says where the coil stands.
  const std::vector<std::string> control = SvgTexts(ReadAll(root.Host("ZarvoWin32/Tmp/StarterControl.svg")));
  EXPECT_EQ(Count(control, "-K1"), 3u);
  EXPECT_EQ(Count(control, "2/5"), 3u);
  EXPECT_EQ(Count(control, "3/6"), 1u);
  EXPECT_EQ(Count(control, "3/5"), 1u);

  const std::map<std::string, Parts> expected = {
      {"F1", {{1, 1, 20, 16}, {2, 1, 22, 16}, {3, 1, 24, 16}}},
      {"K1", {{1, 2, 20, 24}, {2, 1, 20, 22}, {3, 1, 22, 22}, {4, 1, 24, 22}, {5, 2, 28, 16}}},
      {"F2", {{1, 1, 20, 28}, {2, 1, 22, 28}, {3, 1, 24, 28}}},
      {"M1", {{1, 1, 22, 41}}},
      {"S0", {{1, 2, 20, 10}}},
      {"S1", {{1, 2, 20, 16}}},
  };
  EXPECT_EQ(StoredDevices("C:\\ZarvoWin32\\Projects\\Starter.All\\MEZO_1\\Mezo.Dat"), expected);

  // The signs' potentials in the project database: one each, in the order the signs were placed,
  // numbered (main group 2) each the next number: the motor's three feeders on page 1 of field 1,
  // the control circuit's two wires on page 2. The analysis names the bus wires' nets by the bus
  // wires, the signs' nets by their numbers.
  const std::string database = root.Host("ZarvoWin32/Projects/Starter.All/Starter.sqlite");
  EXPECT_EQ(QueryRows(database,
                      "SELECT NAME, MAIN_GROUP_ID, POS_FIELD, POS_PAGE, CAST(POS_X AS INTEGER), CAST(POS_Y AS INTEGER) "
                      "FROM POT_POTENTIAL ORDER BY ID"),
            (std::vector<std::string>{"0 2 1 1 100 60", "1 2 1 1 110 60", "2 2 1 1 120 60", "3 2 1 2 100 175",
                                      "4 2 1 2 100 150"}));
  const std::vector<std::string> nets = QueryRows(database, "SELECT NAME FROM POT_EQUAL ORDER BY ID");
  for (const char* name : {"L1", "L2", "L3", "N", "PE", "0", "1", "2", "3", "4"})
    EXPECT_EQ(std::count(nets.begin(), nets.end(), name), 1) << "the net " << name;
  // The pages stand in the place "SZ1": its designation once at the top left, no "????"; each
  // terminal shows its strip -X1 (the place's first panel) beside its number.
  EXPECT_EQ(Count(powerTexts, "+SZ1"), 1u);
  EXPECT_EQ(Count(powerTexts, "????"), 0u);
  EXPECT_EQ(Count(powerTexts, "-X1"), 4u);
  for (int terminal = 1; terminal <= 4; ++terminal) {
    char strip[96];
    snprintf(strip, sizeof strip, "transform=\"rotate(-90 %g,181.5)\" fill=\"#ff0000\">-X1</text>",
             100 + 10 * (terminal - 1) - 2.5);
    EXPECT_NE(power.find(strip), std::string::npos) << "the strip of terminal " << terminal;
  }

  // The title block's fields, placed in the stamp editor before any text style was picked: in the
  // host's text style, 3 mm high, on both printed pages (A3 at 300 dpi: a character cell of 35
  // pixels, the picture's font size four fifths of it) and in both DXF files.
  const char* const fields[] = {"Motor starter", "S-101", "Power and control circuit", "2026-12-31", "Demo User"};
  for (const char* page : {"StarterPowerPrint", "StarterControlPrint"}) {
    const std::string printed = ReadAll(root.Host(std::string("ZarvoWin32/Tmp/") + page + ".svg"));
    for (const char* field : fields) {
      const std::regex text(std::string("<text [^>]*font-size=\"([0-9.]+)\"[^>]*>") + field + "</text>");
      std::smatch m;
      ASSERT_TRUE(std::regex_search(printed, m, text)) << page << ": " << field;
      EXPECT_NEAR(std::stod(m[1]) * 5 / 4, 3.0 * 300 / 25.4, 1.5) << page << ": " << field;
    }
  }
  for (const char* dxf : {"Starter-SZ1-1.Dxf", "Starter-SZ1-2.Dxf"}) {
    // Each TEXT entity's text (group 1) and height (group 40).
    std::map<std::string, double> heights;
    std::ifstream in(root.Host(std::string("ZarvoWin32/Tmp/") + dxf));
    std::string code, value, text;
    double height = -1;
    bool inText = false;
    auto trim = [](std::string& v) {
      while (!v.empty() && (v.back() == '\r' || v.back() == ' ')) v.pop_back();
      v.erase(0, v.find_first_not_of(' '));
    };
    while (std::getline(in, code) && std::getline(in, value)) {
      trim(code);
      trim(value);
      if (code == "0") {
        if (inText) heights[text] = height;
        inText = value == "TEXT";
        text.clear();
        height = -1;
      } else if (inText && code == "1") {
        text = value;
      } else if (inText && code == "40") {
        height = std::stod(value);
      }
    }
    for (const char* field : fields) {
      ASSERT_TRUE(heights.count(field)) << dxf << ": " << field;
      EXPECT_DOUBLE_EQ(heights[field], 3.0) << dxf << ": " << field;
    }
  }

  // The motor's feed is the cable -W1: its sign stands once on the power page, with the names of the
  // four cores at their marks; the field's cable file holds it under the designation the user typed
  // (the analysis's numbering leaves a cable without automatic naming alone: no number is written
  // into it), of type NYY 4x2.5 with its four cores.
  EXPECT_EQ(Count(powerTexts, "-W1"), 1u);
  for (const char* core : {"BN", "BK", "GY", "GNYE"}) EXPECT_EQ(Count(powerTexts, core), 1u) << core;
  const std::string cables = ReadAll(root.Host("ZarvoWin32/Projects/Starter.All/MEZO_1/Kabelok.1"));
  const size_t designation = cables.find("-W1");
  ASSERT_NE(designation, std::string::npos);
  EXPECT_EQ(cables.substr(designation, 17), std::string("-W1", 3) + std::string(14, '\0')) << "the designation as typed";
  for (const char* text : {"NYY", "4x2.5", "BN", "BK", "GY", "GNYE"})
    EXPECT_NE(cables.find(text, designation), std::string::npos) << text;

  // The circuit module settings block works on the demo facility, whose stored settings hold what
  // its story says; the starter keeps the connection marks it was drawn with.
  const std::string demoSettings = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  const std::string starterSettings = ReadAll(root.Host("ZarvoWin32/Projects/Starter.All/Starter.Sta"));
  ASSERT_EQ(demoSettings.size(), sizeof(ProjectSettingsRecord));
  ASSERT_EQ(starterSettings.size(), sizeof(ProjectSettingsRecord));
  auto storedDouble = [](const std::string& record, size_t offset) {
    double v = 0;
    memcpy(&v, record.data() + offset, sizeof v);
    return v;
  };
  EXPECT_DOUBLE_EQ(storedDouble(demoSettings, offsetof(ProjectSettingsRecord, connection_mark_radius)), 3.0);
  EXPECT_DOUBLE_EQ(storedDouble(demoSettings, offsetof(ProjectSettingsRecord, potencial_sign_settings) +
                                                  offsetof(PotencialSignSettings, fixed_width)),
                   50.0);
  EXPECT_LT(storedDouble(starterSettings, offsetof(ProjectSettingsRecord, connection_mark_radius)), 3.0);

  // The two elements of the page connection, each the other's target.
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Starter.All/MEZO_1/PageWire.Inf"));
  ASSERT_EQ(file.size(), 53u + 2 * 240u);
  std::map<int, schemora_e2e::PageConnectFileRecord> byPage;
  for (size_t i = 0; i < 2; ++i) byPage[schemora_e2e::PageConnectRecordAt(file, i).page] = schemora_e2e::PageConnectRecordAt(file, i);
  ASSERT_EQ(byPage.size(), 2u);
  EXPECT_EQ(std::make_tuple(byPage[1].column, byPage[1].row, byPage[1].targetPage, byPage[1].targetColumn, byPage[1].targetRow),
            std::make_tuple(60, 20, 2, 20, 4));
  EXPECT_EQ(std::make_tuple(byPage[2].column, byPage[2].row, byPage[2].targetPage, byPage[2].targetColumn, byPage[2].targetRow),
            std::make_tuple(20, 4, 1, 60, 20));

  // The lists of the starter: each holds the plan's own rows (the device tables with the symbols of
  // the catalogue the starter was drawn from: the motor's with its four connections).
  const struct {
    const char* picture;
    std::vector<const char*> texts;
  } lists[] = {
      {"StarterCableList", {"-W1", "+SZ1"}},
      {"StarterStripList", {"-X1:1", "-X1:2", "-X1:3", "-X1:4"}},
      {"StarterDeviceList1", {"+SZ1", "-F1", "FU3", "-F2", "TR3", "-K1", "DS12"}},
      {"StarterDeviceList2", {"-M1", "M3", "W", "PE", "-S1", "PB-NO"}},
      {"StarterDeviceList3", {"-S0", "PB-NC"}},
      {"StarterCableTable", {"-W1", "+SZ1", "NYY", "4x2.5"}},
      // The cover's table of contents: the circuit pages by their titles, the device tables by theirs.
      {"StarterCover", {"2  .lap..", "Power circuit", "3  .lap..", "Control circuit", "4  .lap..", "5  .lap..",
                        "K\xc3\xa9sz\xc3\xbcl\xc3\xa9kt\xc3\xa1" "bl\xc3\xa1zatok"}},
  };
  for (const auto& l : lists) {
    const std::vector<std::string> texts = SvgTexts(ReadAll(root.Host(std::string("ZarvoWin32/Tmp/") + l.picture + ".svg")));
    for (const char* text : l.texts) EXPECT_GE(Count(texts, text), 1u) << l.picture << ": " << text;
  }
  // The dBase tables of the facility's own master databases, read by dbfread: one record per type
  // the plan uses (the group names only where they change), and no material.
  const std::string list = root.Host("ZarvoWin32/Projects/Starter.All/List/");
  const struct {
    const char* table;
    const char* expected;
  } tables[] = {
      {"KeszulekElem.Dbf",
       R"({"count": 6, "records": [{"FOCSOPORT": "Starter", "KESZULEK": "Contactor", "TERVJEL": "K", "TIPUS": "DS12"},)"
       R"( {"KESZULEK": "Overload relay", "TERVJEL": "F", "TIPUS": "TR3"}, {"KESZULEK": "Fuse", "TERVJEL": "F", "TIPUS": "FU3"},)"
       R"( {"KESZULEK": "Motor", "TERVJEL": "M", "TIPUS": "M3"}, {"KESZULEK": "Push button", "TERVJEL": "S", "TIPUS": "PB-NC"},)"
       R"( {"KESZULEK": "", "TIPUS": "PB-NO"}]})"},
      {"KabelElem.Dbf", R"({"count": 1, "records": [{"TIPUS": "NYY", "SZERKEZET": "4x2.5", "ERSZAM": "4"}]})"},
      {"SorkapocsElem.Dbf", R"({"count": 1, "records": [{"TIPUS": "Series", "SORKAPOCS": "ST 2.5"}]})"},
      {"EgyebElem.Dbf", R"({"count": 0})"},
  };
  for (const auto& t : tables) {
    std::string output;
    EXPECT_EQ(testsupport::CheckTableWithReader(list + t.table, "cp1250", t.expected, &output), 0) << t.table << "\n" << output;
  }
}

}  // namespace
