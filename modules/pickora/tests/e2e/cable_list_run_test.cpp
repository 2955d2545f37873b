// The cable picker's list face in the stand-in host: from the circuit module's cable data dialog the
// tree face switches to the list face (32232), where a construction row of the demo facility's cable
// store is chosen; the field's cable file gets that construction with its cores, the position file
// remembers it. Both ways out of the list close its stores once (no error box from the central
// library about a unit that is not open).
#include <stdint.h>
#include <string.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

class CableListsInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
  static std::string Script(const char* pickerAnswers) {
    return std::string(schemora_e2e::kWireWithCableMarkRun) +
           "command 10110\n"
           "click 75 145\n"
           "dialog KabelModositBox text 1828 1 text 22026 2 click 1107 answer ok\n"
           "dialog KabelAdatBox click 1801 text 1805 W-001 answer ok\n" +
           pickerAnswers +
           "click 75 145\n"
           "escape\n"
           "command 31999\n"
           "dialog StrovanBox answer ok\n";
  }
  std::string CableFile() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1")); }
  std::string Position() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Kabelek.Sta")); }
  static constexpr size_t kRecord = 25616;
};

TEST_F(CableListsInTheHost, TheListFacesRowGivesTheCableThatConstructionAndItsCoreCount) {
  // Rows are the store's constructions in order: row 1 is "5x2.5" of five unnamed cores.
  ASSERT_EQ(Run(Script("dialog KabelekBox click 32232\n"
                       "dialog ListasKabelKivalasztas_Box settle select 1651 1 click 1\n")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string file = CableFile();
  ASSERT_EQ(file.size(), kRecord + 1003 + 5 * 100) << "one cable of five cores";
  int16_t type = 0, construction = 0;
  memcpy(&type, file.data() + kRecord + 38, sizeof type);
  memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(construction, 2);
  EXPECT_EQ(file[kRecord + 76], 5) << "cores";
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(std::string(file.data() + kRecord + 1003 + 100 * k + 32), "") << "core " << k << " has no name";
  const std::string position = Position();
  ASSERT_EQ(position.size(), 55u);
  int16_t storedType = 0, storedConstruction = 0;
  memcpy(&storedType, position.data() + 1, sizeof storedType);
  memcpy(&storedConstruction, position.data() + 3, sizeof storedConstruction);
  EXPECT_EQ(storedType, 1);
  EXPECT_EQ(storedConstruction, 2);
  EXPECT_EQ(std::string(position.data() + 30), "5x2.5");
}

TEST_F(CableListsInTheHost, ACancelInTheListFaceLeavesTheCableWithoutATypeAndNoPositionFile) {
  ASSERT_EQ(Run(Script("dialog KabelekBox click 32232\n"
                       "dialog ListasKabelKivalasztas_Box settle select 1651 0 answer cancel\n")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string file = CableFile();
  ASSERT_GE(file.size(), kRecord + 77);
  int16_t construction = 0;
  memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
  EXPECT_LE(construction, 0) << "no construction taken";
  EXPECT_FALSE(std::ifstream(root.Host("ZarvoWin32/Projects/Demo.All/Kabelek.Sta")).good());
}

}  // namespace
