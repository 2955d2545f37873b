// The circuit symbol choice in the stand-in host: the circuit module asks the selection library
// for a symbol of the demo facility's store, the choice is remembered in the store's state file
// and kept there by a cancelled choice; without the library the module names it and keeps its
// current symbol.
#include <stdint.h>
#include <string.h>

#include <string>

// The circuit module's host runs: the scratch installation with a user who signs in without a
// dialog, and the readers of what a run leaves.
#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

const char kStateFile[] = "ZarvoWin32/Projects/Demo.All/Radadevo.Sta";

// The demo facility with the circuit module loaded on it.
const char kModuleOnTheFacility[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n";

// The module left and the closing question answered; then a new run with the module loaded again.
const char kLeaveModule[] = "command 31999\ndialog StrovanBox answer ok\n";
const char kNextRun[] = "stop\nstart\ncommand 32106\ncall Schemora.Dll SchemoraModuleReady = 1\n";

class CircuitSymbolsInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
};

TEST_F(CircuitSymbolsInTheHost, AChosenSymbolIsRememberedAndACancelledChoiceKeepsTheFile) {
  const std::string script = std::string(kModuleOnTheFacility) +
                             "dialog SzimbolSelectBox click 31002\n"
                             "call Schemora.Dll SchemoraPickCircuitSymbol = 3\n"
                             "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Sta\n" +
                             kLeaveModule + kNextRun +
                             // The next run: a cancelled choice keeps what the first one remembered.
                             "dialog SzimbolSelectBox answer cancel\n"
                             "call Schemora.Dll SchemoraPickCircuitSymbol = -1\n" + kLeaveModule;
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string stored = ReadAll(root.Host(kStateFile));
  ASSERT_EQ(stored.size(), 96u);
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), 255u);
  int16_t number = 0;
  memcpy(&number, stored.data() + 1, sizeof number);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(std::string(stored.data() + 3), "L\xe1mpa");
}

TEST_F(CircuitSymbolsInTheHost, ARunThatOnlyCancelsLeavesTheRememberedBytesAsTheyWere) {
  // The remembered choice the first run leaves, then a run that only cancels.
  const std::string first = std::string(kModuleOnTheFacility) +
                            "dialog SzimbolSelectBox click 31001\n"
                            "call Schemora.Dll SchemoraPickCircuitSymbol = 2\n" +
                            kLeaveModule + kNextRun +
                            // The grid opens on the remembered symbol, which OK takes.
                            "dialog SzimbolSelectBox answer ok\n"
                            "call Schemora.Dll SchemoraPickCircuitSymbol = 2\n" +
                            kLeaveModule;
  ASSERT_EQ(Run(first), host::kExitOk) << err.str() << out.str();
  const std::string before = ReadAll(root.Host(kStateFile));
  ASSERT_EQ(before.size(), 96u);
  out.str("");
  err.str("");
  const std::string cancel =
      "clock 2024-02-12 11:00:00\n"
      "strict on\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "dialog SzimbolSelectBox answer cancel\n"
      "call Schemora.Dll SchemoraPickCircuitSymbol = -1\n" +
      std::string(kLeaveModule);
  ASSERT_EQ(Run(cancel), host::kExitOk) << err.str() << out.str();
  EXPECT_EQ(ReadAll(root.Host(kStateFile)), before);
}

TEST_F(CircuitSymbolsInTheHost, WithoutTheLibraryTheModuleNamesItAndKeepsItsSymbol) {
  std::remove(root.Host("ZarvoWin32/Strovan/Pickora.Dll").c_str());
  const std::string script = std::string(kModuleOnTheFacility) +
                             // Message 11 (strict mode: the run fails unless it comes).
                             "dialog StrovanBox answer ok\n"
                             "call Schemora.Dll SchemoraPickCircuitSymbol = -1\n" +
                             kLeaveModule;
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  EXPECT_FALSE(std::ifstream(root.Host(kStateFile)).good());
}

}  // namespace
