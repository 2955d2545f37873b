// The project-wide device type change in the stand-in host: M1 of type 5 "Relay" (symbols 12 and
// 30, nominal 1) has its coil placed on page 1 at cell (20, 24); T1 of the same type and nominal
// is filed under code "T" with no part placed, and the project's mapping file remembers 5/1 to
// 6/1 ("Relay-R", symbols 30 and 12). Button 1640 of M1's device modify dialog opens the type
// change with type 6 proposed and both devices listed; OK runs the change after the dialog closed,
// and the mounting place's list of placed devices takes the new type.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const char kProjectTypeChangeRun[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "call SchemoraFacility.Dll SchemoraMakeNewDevicePage = 0\n"
    "call SchemoraFacility.Dll SchemoraMakeTypeChangeDevices = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraCurrentPage = 1\n"
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 100 125\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 100 125\n"
    "call Schemora.Dll SchemoraCellWord 1 20 24 = 0x202\n"
    "command 10106\n"
    "click 100 125\n"
    "dialog KeszulekModositBox click 1640\n"
    "dialog AllDeviceTypeModificBox click 1\n"
    "dialog DeviceChangeGeneralasBox settle\n"
    "click 100 125\n"
    "escape\n"
    "call Schemora.Dll SchemoraCellWord 1 20 24 = 0x204\n"
    "command 1003\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 20 = 0\n"
    "call SchemoraFacility.Dll SchemoraDumpPlacedTypes = 0\n"
    "dialog StrovanBox answer ok\n";

std::string ReadRecord(const std::string& path) {
  const std::string all = ReadAll(path);
  return all.size() < 14609 ? std::string() : all.substr(0, 14609);
}
std::string TextAt(const std::string& record, size_t offset) { return std::string(record.c_str() + offset); }
int Int16At(const std::string& record, size_t offset) {
  int16_t v = 0;
  memcpy(&v, record.data() + offset, sizeof v);
  return v;
}

class ProjectTypeChangeInTheHost : public HostRun {};

TEST_F(ProjectTypeChangeInTheHost, EveryDeviceOfTheTypeTakesTheRememberedTarget) {
  ASSERT_EQ(Run(kProjectTypeChangeRun), host::kExitOk) << err.str() << out.str();
  const std::string m1 = ReadRecord(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string t1 = ReadRecord(root.Host("ZarvoWin32/Tmp/Device20.dump"));
  ASSERT_FALSE(m1.empty());
  ASSERT_FALSE(t1.empty());
  for (const std::string* record : {&m1, &t1}) {
    EXPECT_EQ(Int16At(*record, 41), 6) << TextAt(*record, 6);
    EXPECT_EQ(TextAt(*record, 171), "Relay-R") << TextAt(*record, 6);
  }
  const std::string all = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  // The placed coil is now part 2 of the new type (symbol 12); the contact stays unplaced.
  EXPECT_NE(all.find("part 1 state 0"), std::string::npos) << all.substr(14609);
  EXPECT_NE(all.find("part 2 state 2"), std::string::npos) << all.substr(14609);
  const std::string mapping = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/DeviceTypeChange.Csv"));
  EXPECT_NE(mapping.find(";5;1;"), std::string::npos) << mapping;
  EXPECT_NE(mapping.find(";6;1\r\n"), std::string::npos) << mapping;
  // The mounting place's list of placed devices carries the new type for both.
  const std::string placed = ReadAll(root.Host("ZarvoWin32/Tmp/PlacedTypes.txt"));
  EXPECT_NE(placed.find("device 1 type 6 Relay-R\n"), std::string::npos) << placed;
  EXPECT_NE(placed.find("device 20 type 6 Relay-R\n"), std::string::npos) << placed;
}

}  // namespace
