// The device type and nominal-data pickers in the stand-in host: the circuit module asks the
// selection library for a type of the demo facility's device store in the tree face, then in the
// list face with a type filter, then for a nominal datum of the type; the position file and the
// list face's filter keys are what the choices leave. The facility library writes the device store.
#include <stdint.h>
#include <string.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

class DeviceTypesInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
};

TEST_F(DeviceTypesInTheHost, ATypeFromTheTreeThenFromTheFilteredListThenItsNominalDatum) {
  const std::string facility =
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
      "stop\n";
  ASSERT_EQ(Run(facility), host::kExitOk) << err.str() << out.str();
  out.str("");
  err.str("");
  const std::string script =
      "clock 2024-02-12 10:05:00\n"
      "strict on\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "dialog KeszulekSelectBox select 1633 1 select 1652 1 click 1\n"
      "call Schemora.Dll SchemoraPickDeviceType = 2\n"
      "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Keszulek.Sta\n"
      "dialog KeszulekSelectBox click 32232\n"
      "dialog ListasKeszulekSelectBox click 32116 text 32124 TYPE-A select 1651 0 click 1\n"
      "call Schemora.Dll SchemoraPickDeviceType = 1\n"
      "dialog KeszulekAdatBox select 1656 0 click 1\n"
      "call Schemora.Dll SchemoraPickNominalData 2 = 1\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  ASSERT_EQ(Run(script), host::kExitOk) << err.str() << out.str();
  const std::string state = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Keszulek.Sta"));
  ASSERT_EQ(state.size(), 222u);
  int16_t type = 0;
  memcpy(&type, state.data() + 7, sizeof type);
  EXPECT_EQ(type, 1) << "TYPE-A after the second choice";
  const std::string ini = root.Host("ZarvoWin32/Manufacturers/Qualified.Ini");
  const std::string stored = ReadAll(ini);
  EXPECT_NE(stored.find("TypeFilter="), std::string::npos) << stored;
  EXPECT_NE(stored.find("Type=TYPE-A"), std::string::npos) << stored;
}

}  // namespace
