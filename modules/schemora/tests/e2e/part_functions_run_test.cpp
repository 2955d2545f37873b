// Function texts of box terminal points in the stand-in host: on the box device A1 of the
// new-device page, 10106 opens the modify dialog; the box terminal list window (10412) opens
// beside it and closes again, and its functions (32102) give terminal point 0 the text "Supply",
// which the field store then holds. (The symbol parts' function texts are played on the typeless
// device N1, in typeless_device_run_test.cpp.)
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class PartFunctionsInTheHost : public HostRun {};

TEST_F(PartFunctionsInTheHost, ABoxDevicesTerminalPointGetsItsFunction) {
  const int result = Run(
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
      "call SchemoraFacility.Dll SchemoraMakeNewDevicePage = 0\n"
      "stop\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "command 13020\n"
      "click 50 200\n"
      "dialog DobozMegadBox click 1511 select 10412 0 text 10409 \"Control box\" click 1\n"
      "dialog TervjelMegadBox text 1511 A click 1\n"
      "click 80 180\n"
      "click 50 190\n"
      "escape\n"
      "command 10106\n"
      "click 65 190\n"
      "dialog KeszulekModositBox click 10412 click 10412 click 32102 click 1\n"
      "dialog SetDeviceFunctionsBox select 1663 0 text 32103 \"Supply\" click 1\n"
      "click 65 190\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 2 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string names = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames2.txt"));
  EXPECT_EQ(Count(Lines(names), "point 0 129 Supply"), 1u) << names;
}

}  // namespace
