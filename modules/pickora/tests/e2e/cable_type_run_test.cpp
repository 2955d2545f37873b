// The cable picker in the stand-in host: the circuit module's cable data dialog (the mark dialog's
// 1107 on a cable mark) asks the selection library for a cable type of the demo facility's cable
// store; the chosen type and construction, its core count and core names land in the field's
// cable file, and the position file remembers the choice. The facility library writes the store.
#include <stdint.h>
#include <string.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

class CableTypesInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
};

TEST_F(CableTypesInTheHost, TheTreeFacesChoiceGivesTheCableItsTypeConstructionAndCores) {
  const std::string script =
      std::string(schemora_e2e::kWireWithCableMarkRun) +
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 2 click 1107 answer ok\n"
      "dialog KabelAdatBox click 1801 text 1805 W-001 answer ok\n"
      "dialog KabelekBox select 1203 0 select 1204 0 click 1\n"
      "click 75 145\n"
      "escape\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  constexpr size_t kRecord = 25616;
  ASSERT_EQ(file.size(), kRecord + 1003 + 3 * 100) << "one cable of three cores";
  int16_t type = 0, construction = 0;
  memcpy(&type, file.data() + kRecord + 38, sizeof type);
  memcpy(&construction, file.data() + kRecord + 40, sizeof construction);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(construction, 1);
  EXPECT_EQ(file[kRecord + 76], 3) << "cores";
  const char* const names[3] = {"BK", "BN", "GY"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(std::string(file.data() + kRecord + 1003 + 100 * k + 32), names[k]);
  const std::string position = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Kabelek.Sta"));
  ASSERT_EQ(position.size(), 55u);
  EXPECT_EQ(static_cast<uint8_t>(position[0]), 255u);
  EXPECT_EQ(std::string(position.data() + 30), "3x1.5");
}

}  // namespace
