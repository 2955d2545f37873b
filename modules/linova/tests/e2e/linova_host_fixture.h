// The setting of the single-line module's runs in the stand-in host: a scratch installation with
// the central library, the module, the circuit module and the facility library (the run skips
// itself while one is missing), and the run of a script in it.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <tabulon.h>

#include "common/devices/device_records.h"

#include "host_program.h"
#include "runner.h"
#include "testsupport/host_script.h"
#include "testsupport/scratch.h"

namespace linova_e2e {

// The start of a run: the fixed clock, the demo facility made, the system started again and the
// module loaded.
constexpr char kFacilityAndModule[] =
    "clock 2024-02-12 10:00:00\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "stop\n"
    "start\n"
    "command 32110\n";

class LinovaHostRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Linova.Dll", "Schemora.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  // The selection library's double in the installation, choosing the single-line symbol 7 "QF".
  void InstallSymbolPickerChoosingQF() {
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    root.WriteFile("ZarvoWin32/Strovan/Pickora.Dll",
                   std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    root.WriteFile("PickoraAnswer.ini", "[SetSzimbol]\nChosen=1\nNumber=7\nName=QF\n");
  }
  int Run(const std::string& script) {
    root.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    return host::RunHost(options, out, err);
  }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

// Equipment Q1 entered at (100, 50): the breaker "QF" of the selection library's double, named
// "Main breaker", state 1.
constexpr char kEquipmentQ1Entry[] =
    "command 13601\n"
    "dialog SzimbolPozicioBox click 1106\n"
    "dialog EgyvonalasMegadBox click 1511 text 10409 \"Main breaker\" select 10410 1 answer ok\n"
    "dialog TervjelMegadBox text 1511 Q answer ok\n"
    "click 100 50\n"
    "escape\n";

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Device 1's record as the run left it in the field store; false when it cannot be read.
inline bool ReadStoredDevice1(DeviceWorkRecord* w) {
  memset(w, 0, sizeof *w);
  if (DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return false;
  int length = 0;
  const bool read = DataBaseSegmensRead(31, DEVICE_LEVEL, 1, 1, w, sizeof *w, &length) >= 0;
  DataBaseUnitClose(31);
  return read;
}

// The runs that enter equipment: the selection library's double choosing symbol 7 "QF".
class EquipmentHostRun : public LinovaHostRun {
 protected:
  void SetUp() override {
    LinovaHostRun::SetUp();
    if (IsSkipped()) return;
    InstallSymbolPickerChoosingQF();
  }
};

}  // namespace linova_e2e
