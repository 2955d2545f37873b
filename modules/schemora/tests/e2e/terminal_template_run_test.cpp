// The function description templates in the stand-in host: in the new-device dialog, 1625 opens
// the symbol part functions of M1, whose part 0 describes its connections "1" and "2"; 32110 saves
// them as the template "Coil" (the save dialog given the bare name). Then M2 is taken, its part 0
// has the same connections without descriptions: 32109 loads "Coil.Csv" onto it, OK, and the part
// placed on the sheet stores M2 with M1's descriptions.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;


class TerminalTemplateInTheHost : public HostRun {};

TEST_F(TerminalTemplateInTheHost, AFunctionTemplateSavedFromOneDeviceDescribesAnother) {
  const int result = Run(
      FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraAddThreeContactDevice", "SchemoraMakeTemplateDevices"}) +
      "call Schemora.Dll SchemoraCurrentPage = 1\n"
      "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1625 select 10408 1 click 1625 click 1\n"
      "dialog SetSymbolDeviceFunctionsBox select 1663 0 click 32110 click 2\n"
      "file ok Coil\n"
      "dialog SetSymbolDeviceFunctionsBox select 1663 0 click 32109 click 1\n"
      "file ok Coil.Csv\n"
      "command 13027\n"
      "click 100 125\n"
      "dialog SzimbolPozicioBox click 1\n"
      "dialog NewKeszulekMegadBox click 2\n"
      "click 100 125\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDevicePartNames 2 = 0\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string csv = ReadAll(root.Host("ZarvoWin32/Template/DeviceFunctions/Coil.Csv"));
  EXPECT_EQ(csv.substr(0, 13), "Kapocspont;Fu") << csv;
  EXPECT_NE(csv.find("\r\n1;Coil +\r\n2;Coil -\r\n"), std::string::npos) << csv;
  const std::string names = ReadAll(root.Host("ZarvoWin32/Tmp/DevicePartNames2.txt"));
  const std::vector<std::string> lines = Lines(names);
  EXPECT_EQ(Count(lines, "part 0 740 Coil +"), 1u) << names;
  EXPECT_EQ(Count(lines, "part 0 845 Coil -"), 1u) << names;
}

}  // namespace
