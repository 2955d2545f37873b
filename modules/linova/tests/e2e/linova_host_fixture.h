// The setting of the single-line module's runs in the stand-in host: a scratch installation with
// the central library, the module, the circuit module and the facility library (the run skips
// itself while one is missing), and the run of a script in it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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

}  // namespace linova_e2e
