// The circuit module's settings in the stand-in host: the user turns the logical wires' cable mode
// off in the circuit plan settings (10122), opens the potential sign settings from there and types
// 60 into the fixed sign width, which the field's leaving brings to its bound 50, and paints the
// sample; then types 5 into the first dimension of the plan graphics settings (10123). User.ini
// keeps the cable mode off; the project's stored settings, written by the save and read again by
// the next start, hold the width 50 and the dimension 3.
#include <string.h>

#include "host_run_fixture.h"
#include "records/project_settings_record.h"

namespace {

using namespace schemora_e2e;

class SettingsInTheHost : public HostRun {};

double StoredDouble(const std::string& record, size_t offset) {
  double v = 0;
  if (record.size() >= offset + sizeof v) memcpy(&v, record.data() + offset, sizeof v);
  return v;
}

TEST_F(SettingsInTheHost, TheCircuitAndPlanGraphicsSettingsAreKept) {
  const int result = Run(
      FacilityRun({}) +
      "dialog SetAramTervBox check 1107 0 check 32102 1 click 32110 click 1\n"
      "dialog SetPotencialSignBox check 32102 1 check 32108 1 text 32111 60 focus 32107 "
      "paint 1673 C:\\ZarvoWin32\\Tmp\\PotentialSignSample.svg click 1\n"
      "command 10122\n"
      "dialog SetTervGrafBox text 15323 5 click 1\n"
      "command 10123\n"
      "command 1003\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n"
      "stop\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string sample = ReadAll(root.Host("ZarvoWin32/Tmp/PotentialSignSample.svg"));
  EXPECT_NE(sample.find("A421"), std::string::npos) << "the sample's name painted into control 1673";
  const std::string userIni = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = userIni.find("[LogicalWireCable]");
  ASSERT_NE(section, std::string::npos) << userIni;
  EXPECT_EQ(userIni.compare(userIni.find("CableMode=", section), 11, "CableMode=0"), 0) << userIni;
  const std::string stored = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Demo.Sta"));
  ASSERT_EQ(stored.size(), sizeof(ProjectSettingsRecord));
  EXPECT_DOUBLE_EQ(StoredDouble(stored, offsetof(ProjectSettingsRecord, potencial_sign_settings) +
                                            offsetof(PotencialSignSettings, fixed_width)),
                   50.0);
  EXPECT_DOUBLE_EQ(StoredDouble(stored, offsetof(ProjectSettingsRecord, connection_mark_radius)), 3.0);
}

}  // namespace
