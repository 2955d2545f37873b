// The terminal type picker in the stand-in host: the circuit module's strip list editing (10041)
// adds an entry and its type button asks the selection library for a terminal type of the demo
// facility's terminal store; the entry is saved with the chosen type and code, and the position
// file remembers the choice. The facility library writes the store.
#include <stdint.h>
#include <string.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

// A short of a file's bytes (a position file: the type at 3, the code at 5).
int16_t ShortAt(const std::string& bytes, size_t at) {
  int16_t value = 0;
  memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

class TerminalTypesInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
  // With `makerStore` the manufacturers folder also holds WAGO's terminal catalogue, which the
  // terminal kind's maker scope (on by default) then opens.
  static std::string Script(const char* pickerAnswer, const char* checks, bool makerStore = false) {
    return std::string(
               "clock 2024-02-12 10:00:00\n"
               "strict on\n"
               "start\n"
               "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
               "call SchemoraFacility.Dll SchemoraMakeTerminalPage = 0\n"
               "call SchemoraFacility.Dll SchemoraMakeTerminalStore = 0\n") +
           (makerStore ? "call SchemoraFacility.Dll SchemoraMakeMakerTerminalStore = 0\n" : "") +
           "stop\n"
           "start\n"
           "command 32106\n"
           "call Schemora.Dll SchemoraModuleReady = 1\n"
           "dialog SorkapocsListaModBox click 1614 click 10317 answer ok\n"
           "dialog SorkapocsFunkcioBox answer ok\n" +
           pickerAnswer + "command 10041\n" + checks + "command 31999\ndialog StrovanBox answer ok\n";
  }
};

TEST_F(TerminalTypesInTheHost, TheTreeFacesChoiceGivesTheNewStripEntryItsTypeAndCode) {
  const std::string script =
      Script("dialog SorkapocsBox select 1402 0 select 1408 0 select 1421 1 click 1\n",
             "call Schemora.Dll SchemoraStoredStripTerminal 5 0 = 1\n"
             "call Schemora.Dll SchemoraStoredStripTerminal 5 1 = 2\n"
             "call Schemora.Dll SchemoraStoredStripOrder 5 = 6\n");
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string position = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Sorkapoc.Sta"));
  ASSERT_EQ(position.size(), 70u);
  EXPECT_EQ(ShortAt(position, 3), 1);
  EXPECT_EQ(ShortAt(position, 5), 2);
  EXPECT_EQ(std::string(position.data() + 7), "Sorozat");
  EXPECT_EQ(std::string(position.data() + 49), "ST2.5-2");
}

TEST_F(TerminalTypesInTheHost, ACancelledChoiceLeavesTheEntryWithoutATypeAndNoPositionFile) {
  const std::string script = Script("dialog SorkapocsBox answer cancel\n",
                                    "call Schemora.Dll SchemoraStoredStripTerminal 5 0 = -1\n"
                                    "call Schemora.Dll SchemoraStoredStripOrder 5 = 6\n");
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  EXPECT_FALSE(std::ifstream(root.Host("ZarvoWin32/Projects/Demo.All/Sorkapoc.Sta")).good());
}

TEST_F(TerminalTypesInTheHost, TheListFacesCodeRowGivesTheEntryThatTypeAndCode) {
  // 32232 turns the tree face into the list face; its rows are the store's codes in order.
  const std::string script =
      Script("dialog SorkapocsBox click 32232\n"
             "dialog ListaWeidmullerData_Box settle select 1652 0 click 1\n",
             "call Schemora.Dll SchemoraStoredStripTerminal 5 0 = 1\n"
             "call Schemora.Dll SchemoraStoredStripTerminal 5 1 = 1\n"
             "call Schemora.Dll SchemoraStoredStripOrder 5 = 6\n");
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string position = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Sorkapoc.Sta"));
  ASSERT_EQ(position.size(), 70u);
  EXPECT_EQ(ShortAt(position, 3), 1);
  EXPECT_EQ(ShortAt(position, 5), 1);
  EXPECT_EQ(std::string(position.data() + 49), "ST2.5-1");
}

TEST_F(TerminalTypesInTheHost, TheMakersCatalogueGivesTheCodeAndItsPositionIsTheMakersOwn) {
  const std::string script =
      Script("dialog WeidmullerDataBox settle select 1421 1 click 1\n",
             "call Schemora.Dll SchemoraStoredStripTerminal 5 0 = 1\n"
             "call Schemora.Dll SchemoraStoredStripTerminal 5 1 = 2\n",
             true);
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string position = ReadAll(root.Host("ZarvoWin32/Manufacturers/WAGO-Sorkapoc.Sta"));
  ASSERT_EQ(position.size(), 70u);
  EXPECT_EQ(ShortAt(position, 5), 2);
  EXPECT_EQ(std::string(position.data() + 49), "ST2.5-2");
  EXPECT_FALSE(std::ifstream(root.Host("ZarvoWin32/Projects/Demo.All/Sorkapoc.Sta")).good())
      << "the project store's position stays untouched";
}

TEST_F(TerminalTypesInTheHost, The1108OfTheCatalogueLeavesForThePlainDialogOnTheMakersStore) {
  const std::string script =
      Script("dialog WeidmullerDataBox settle click 1108\n"
             "dialog SorkapocsBox select 1402 0 select 1408 0 select 1421 0 click 1\n",
             "call Schemora.Dll SchemoraStoredStripTerminal 5 0 = 1\n"
             "call Schemora.Dll SchemoraStoredStripTerminal 5 1 = 1\n",
             true);
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string position = ReadAll(root.Host("ZarvoWin32/Manufacturers/WAGO-Sorkapoc.Sta"));
  ASSERT_EQ(position.size(), 70u);
  EXPECT_EQ(std::string(position.data() + 49), "ST2.5-1");
}

}  // namespace
