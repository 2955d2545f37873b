// What the circuit module's end-to-end tests share: a scratch copy of the installation with a user
// who signs in without a dialog, the stand-in host run on a script there, and readers of the files
// and SVG sheets that a run leaves.
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <fstream>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace schemora_e2e {

inline bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A text file's lines, as a dump writes them.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A stored record's fields, as a dump leaves it: the text at an offset (to its zero) and a 16-bit
// number; past the record's end both read as empty.
inline std::string TextAt(const std::string& record, size_t offset) {
  return offset < record.size() ? std::string(record.c_str() + offset) : std::string();
}
inline int Int16At(const std::string& record, size_t offset) {
  int16_t v = 0;
  if (offset + sizeof v <= record.size()) memcpy(&v, record.data() + offset, sizeof v);
  return v;
}

// The point lists of the SVG's polylines and the contents of its texts.
inline std::vector<std::string> Polylines(const std::string& svg) {
  std::vector<std::string> out;
  const std::regex polyline("<polyline points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}
inline std::vector<std::string> SvgTexts(const std::string& svg) {
  std::vector<std::string> out;
  const std::regex text("<text [^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}
inline size_t Count(const std::vector<std::string>& list, const std::string& item) {
  size_t n = 0;
  for (const std::string& i : list) n += i == item;
  return n;
}

// A record of a field's page connection file "PageWire.Inf" (after its 53-byte header, 240 bytes
// each): the element's own number, page, cell and partner number, and its target's field, page and
// cell.
struct PageConnectFileRecord {
  int own, page, column, row, partner, field, targetPage, targetColumn, targetRow;
};
inline PageConnectFileRecord PageConnectRecordAt(const std::string& file, size_t index) {
  const unsigned char* r = reinterpret_cast<const unsigned char*>(file.data()) + 53 + index * 240;
  auto i16 = [&](int at) { return static_cast<int>(static_cast<int16_t>(r[at] | (r[at + 1] << 8))); };
  return {i16(0), i16(3), r[5], r[6], i16(7), r[9], i16(10), r[12], r[13]};
}

// The opening of a run: the facility made, then each maker of SchemoraFacility.Dll named (each
// to answer 0) adding its pages and devices, and the host started again with the circuit module
// loaded on the field's page.
inline std::string FacilityRun(std::initializer_list<const char*> makers) {
  std::string run =
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n";
  for (const char* maker : makers) run += std::string("call SchemoraFacility.Dll ") + maker + " = 0\n";
  return run +
         "stop\n"
         "start\n"
         "command 32106\n"
         "call Schemora.Dll SchemoraModuleReady = 1\n";
}

// The start of the block commands' runs: the facility with the block page (library symbol 1 at
// cell (15, 30) wired to terminals at (10, 30) and (20, 30)), the module loaded on it.
// The facility whose field holds three terminals of strip 1 of mounting place 1 at cells (10, 9),
// (11, 9) and (12, 9) with the connection lists the terminal strip analysis leaves, the circuit
// module loaded on its page.
inline const std::string kTerminalStripsRun = FacilityRun({"SchemoraMakeTerminalStrips"});
inline const std::string kBlockPageRun = FacilityRun({"SchemoraMakeBlockPage"});

// A block of the block tables' page placed at cell (40, 45): the page saved and the module loaded
// again, the plan tables and bus wires logged with the block's place 3 "+MOT", strip entry 1 and
// bus wire "L7" of group "Power", and at (40, 45) place 3 with the outline flag of the area's
// corner, bus wire slot 1 (number 2) and strip entry 1 (connection-point type 3).
inline const std::string kBlockAt4045Checked =
    "command 1003\n"
    "command 31999\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraLogPlanTables = 302\n"
    "expect-log Place 3: +MOT\n"
    "expect-log Strip 1: order 2 function 2 maker Acme\n"
    "call Schemora.Dll SchemoraLogBusWires = 2\n"
    "expect-log Bus wire 1: L7\n"
    "expect-log Bus-wire group 1: Power\n"
    "call Schemora.Dll SchemoraCellWord 0 40 45 = 0xE\n"
    "call Schemora.Dll SchemoraCellWord 3 42 43 = 0x212\n"
    "call Schemora.Dll SchemoraCellWord 1 41 42 = 0x18\n";

// The start of the device commands' runs: the facility with the new-device page (M1 of type "Relay",
// filed under code "M", none of its parts placed), the module loaded on it.
inline const std::string kNewDevicePageRun = FacilityRun({"SchemoraMakeNewDevicePage"});

// The same with M2 added (type "Contactor", three parts with symbol 30, none placed), filed after M1.
inline const std::string kThreeContactPageRun =
    FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraAddThreeContactDevice"});

// The same with the typeless device N1 (code "N", one part of symbol 12, nothing placed), whose part
// is placed by the new-device command at sheet point (300, 125) and then stands under the pointer.
inline const std::string kTypelessN1PlacedRun =
    FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraAddTypelessDevice"}) +
    "dialog NewKeszulekMegadBox select 10402 \"N\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 300 125\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 300 125\n";

// N1 placed and given, through its modify dialog, the settings of a typeless device with the type
// name "Relay", the part caption "Coil" and the connection names "A1" and "A2".
inline const std::string kTypelessN1NamedRun = std::string(kTypelessN1PlacedRun) +
    "command 10106\n"
    "click 300 125\n"
    "dialog KeszulekModositBox click 10304 click 1\n"
    "dialog WithoutTypeDeviceSetBox text 1633 \"Relay\" click 1662 click 1\n"
    "dialog SzimbolFelepitBox text 32102 \"Coil\" click 1516 click 1\n"
    "dialog SzimbolCsatlakozBox text 32000 \"A1\" text 32001 \"A2\" click 1\n"
    "click 300 125\n"
    "escape\n";

// M1's part 1 placed by the new-device command on page 1 at cell (20, 24), sheet point (100, 125).
inline const char kPlaceM1PartOne[] =
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 100 125\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 100 125\n";

// The wire laid between the wire page's two places in cable mode, which puts its cable mark at
// cell (15, 20).
inline const char kWireInCableMode[] =
    "call Schemora.Dll SchemoraSetCableOptions 5 2 = 1\n"
    "command 13022\n"
    "click 50 145\n"
    "click 50 145\n"
    "click 150 145\n"
    "click 150 145\n"
    "escape\n";
// The start of the cable commands' runs: the facility with the wire page, the wire laid in cable
// mode.
inline const std::string kWireWithCableMarkRun = FacilityRun({"SchemoraMakeWirePage"}) + kWireInCableMode;

class HostRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
    for (const char* file : {"Hubrix.Dll", "Schemora.Dll", "SchemoraFacility.Dll"})
      if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
    root.CopyInstallation();
    root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  }
  int Run(const std::string& script) {
    root.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    const int result = host::RunHost(options, out, err);
    // The central library goes with the run: a library or a handle it opened and kept would hold
    // it in the process, and the next run would meet its old globals (the host record it kept).
    std::ifstream maps("/proc/self/maps");
    std::ostringstream mapped;
    mapped << maps.rdbuf();
    EXPECT_EQ(mapped.str().find(root.path() + "/ZarvoWin32/Strovan/Hubrix.Dll"), std::string::npos)
        << "Hubrix.Dll is still mapped after the run";
    return result;
  }
  // Runs the steps, then the sheet written as SVG to C:\ZarvoWin32\Tmp\<name>.svg (as the screen
  // shows it), the module unloaded and the host closed.
  int RunAndDrawSheet(const std::string& steps, const std::string& name) {
    return Run(steps + "svg C:\\ZarvoWin32\\Tmp\\" + name + ".svg display\n"
               "command 31999\n"
               "dialog StrovanBox answer ok\n");
  }
  // The sheet a run's "svg" step wrote under that name.
  std::string SheetSvg(const std::string& name) { return ReadAll(root.Host("ZarvoWin32/Tmp/" + name + ".svg")); }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

// The plan append runs' start: the demo facility and the facility "SRC" made and the module
// started again.
inline const std::string kAppendSourceMade = FacilityRun({"SchemoraMakeAppendSource"});
// Then page 2 of SRC's field 1 copied into the demo field as its page 2.
inline const std::string kAppendSourcePageCopied =
    kAppendSourceMade + "call Schemora.Dll SchemoraAppendCopyPage 1 2 SRC = 2\n";

// A wire of 13022 from the junction point at cell (40, 30) down to the free cell (40, 40), clicked
// twice and finished there: its open end becomes a page connection element.
inline const std::string kWireToElement =
    "command 13022\n"
    "click 200 95\n"
    "click 200 95\n"
    "click 200 45\n"
    "click 200 45\n"
    "click 200 45\n"
    "click 200 45\n"
    "escape\n";

// The bus-wire facility page (a junction point at cell (40, 30), the bus wires "L1" and "N") with
// the module loaded on it; "L1" picked for a run of 13023 from cell (10, 10) to (30, 10), sheet
// points (50, 195) and (150, 195), its label at (20, 10), every point clicked twice; then the wire
// to the page connection element.
inline const std::string kBusWireRunAndElement =
    FacilityRun({"SchemoraMakeBusWirePage"}) +
    "dialog KorvezetekValasztBox select 10034 0 answer ok\n"
    "command 13023\n"
    "click 50 195\n"
    "click 50 195\n"
    "click 150 195\n"
    "click 150 195\n"
    "click 100 195\n"
    "click 100 195\n"
    "escape\n" +
    kWireToElement;

}  // namespace schemora_e2e
