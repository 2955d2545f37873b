// The demo's motor starter, played from the demo script itself: its last block (between its
// "# ---- A motor starter on two pages ----" line and the block's end line) runs in the stand-in host
// on a scratch installation, after a run that leaves what the block meets in the demo: the
// certified symbol set of the facility library, the device type picker in its list face (the
// demo's device types block, played too) with its type filter off again, and the terminal area's
// numbering ticked (as the terminal strips II block leaves it in User.ini). The new facility's
// field store is then
// read: the devices with their designations and the parts on their pages and cells; the pictures
// of the page before and after the module's reload are the same.
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <tabulon.h>

#include "common/devices/device_records.h"
#include "host_run_fixture.h"

namespace {

using schemora_e2e::Exists;
using schemora_e2e::ReadAll;

// The block's lines from its title line to its end line, as the demo holds them; empty when either
// is missing.
std::string DemoBlock(const std::string& title, const std::string& endLine) {
  const std::string demo = ReadAll(testsupport::SourceDir() + "/demo/demo.script");
  const size_t start = demo.find(title), end = demo.find(endLine);
  if (start == std::string::npos || end == std::string::npos || end < start) return "";
  return demo.substr(start, end + endLine.size() + 1 - start);
}

struct PlacedPart {
  int part, page, column, row;
};

// The field store's devices by designation, each with its placed parts (state 2).
std::map<std::string, std::vector<PlacedPart>> StoredDevices(const char* store) {
  std::map<std::string, std::vector<PlacedPart>> devices;
  if (DataBaseUnitOpen(30, store, 0) < 0) return devices;
  for (int device = 1; device <= 16; ++device) {
    DeviceWorkRecord w;
    memset(&w, 0, sizeof w);
    int length = 0;
    if (DataBaseSegmensRead(30, DEVICE_LEVEL, device, 1, &w, sizeof w, &length) < 0 || length <= 0) continue;
    static DevicePartTable parts;
    memset(&parts, 0, sizeof parts);
    DataBaseSegmensRead(30, DEVICE_LEVEL, device, 2, &parts, sizeof parts, &length);
    std::vector<PlacedPart>& placed = devices[std::string(w.designation, strnlen(w.designation, sizeof w.designation))];
    for (int i = 0; i < w.symbolPartCount && i < DEVICE_SYMBOL_PARTS; ++i) {
      const DevicePartRecord& p = parts.parts[i];
      if (p.state == 2) placed.push_back({i + 1, p.pageNumber, p.column, p.row});
    }
  }
  DataBaseUnitClose(30);
  return devices;
}

class MotorStarterInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    HostRun::SetUp();
    if (IsSkipped()) return;
    const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
    for (const char* file : {"Projexa.Dll", "ProjexaDataSet.Dll"})
      if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
    if (!Exists(testsupport::InstallationDir() + "/ZarvoWin32/Demo/Catalogue/Keszulek.Msf"))
      GTEST_SKIP() << "the demo's catalogue is not built";
    // The installation's own settings: the user signs in through the dialog, as in the demo.
    root.WriteFile("ZarvoWin32/Zarvo.ini", ReadAll(testsupport::InstallationDir() + "/ZarvoWin32/Zarvo.ini"));
    root.WriteFile("ZarvoWin32/UserSettings/User.ini", "[TerminalArea]\nNumbering=+\n");
  }
};

TEST_F(MotorStarterInTheHost, TheDemoBlockDrawsThePowerCircuitAndTheReloadKeepsIt) {
  const std::string types = DemoBlock("# ---- Device types from the selection library ----",
                                      "# ---- End of the device types block ----");
  const std::string block =
      DemoBlock("# ---- A motor starter on two pages ----", "# ---- End of the motor starter block ----");
  ASSERT_FALSE(types.empty()) << "the demo script has no device types block";
  ASSERT_FALSE(block.empty()) << "the demo script has no motor starter block";
  const std::string signIn = "dialog UserProtect text 102 \"Demo User\" answer ok\nstart\n";
  const std::string script = "clock 2024-02-12 10:00:00\nstrict on\n" + signIn +
                             "call SchemoraFacility.Dll SchemoraMakeFacility = 0\nstop\n" + signIn + types +
                             "command 32106\ncall Schemora.Dll SchemoraModuleReady = 1\n"
                             "dialog ListasKeszulekSelectBox click 32116 answer cancel\n"
                             "call Schemora.Dll SchemoraPickDeviceType = -1\ncommand 31999\n"
                             "dialog StrovanBox answer ok\n" + block;
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();

  const std::string before = ReadAll(root.Host("ZarvoWin32/Tmp/StarterPower.svg"));
  const std::string after = ReadAll(root.Host("ZarvoWin32/Tmp/StarterPowerReloaded.svg"));
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before, after) << "the reloaded page is drawn differently";
  const std::vector<std::string> texts = schemora_e2e::SvgTexts(before);
  for (const char* text : {"-F1", "-K1", "-F2", "-M1", "L1", "L2", "L3", "N", "PE"})
    EXPECT_GE(schemora_e2e::Count(texts, text), 1u) << text;

  using Parts = std::vector<std::tuple<int, int, int, int>>;
  const std::map<std::string, Parts> expected = {
      {"F1", {{1, 1, 20, 16}, {2, 1, 22, 16}, {3, 1, 24, 16}}},
      {"K1", {{1, 1, 20, 22}, {2, 1, 22, 22}, {3, 1, 24, 22}}},
      {"F2", {{1, 1, 20, 28}, {2, 1, 22, 28}, {3, 1, 24, 28}}},
      {"M1", {{1, 1, 22, 41}}},
  };
  const auto devices = StoredDevices("C:\\ZarvoWin32\\Projects\\Starter.All\\MEZO_1\\Mezo.Dat");
  ASSERT_EQ(devices.size(), expected.size());
  for (const auto& [designation, parts] : expected) {
    ASSERT_TRUE(devices.count(designation)) << designation;
    Parts stored;
    for (const PlacedPart& p : devices.at(designation)) stored.emplace_back(p.part, p.page, p.column, p.row);
    EXPECT_EQ(stored, parts) << designation;
  }
}

}  // namespace
