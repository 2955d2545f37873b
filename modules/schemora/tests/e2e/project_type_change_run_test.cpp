// The project-wide device type change in the stand-in host: M1 of type 5 "Relay" (symbols 12 and
// 30, nominal 1) has its coil placed on page 1 at cell (20, 24); T1 of the same type and nominal
// is filed under code "T" with no part placed, and the project's mapping file remembers 5/1 to
// 6/1 ("Relay-R", symbols 30 and 12). Button 1640 of M1's device modify dialog opens the type
// change with type 6 proposed and both devices listed; OK runs the change after the dialog closed,
// and the mounting place's list of placed devices takes the new type. Without the remembered pair
// the target is chosen with 1722 in the selection library's stand-in (its mode and request record
// checked), and a Cancel in the progress dialog at once leaves the field store byte-identical.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "host_run_fixture.h"
#include "testsupport/scratch.h"

namespace {

using namespace schemora_e2e;

const std::string kProjectTypeChangeRun =
    FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraMakeTypeChangeDevices"}) +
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

std::string ProjectTypeChangeRunReadRecord(const std::string& path) {
  const std::string all = ReadAll(path);
  return all.size() < 14609 ? std::string() : all.substr(0, 14609);
}

class ProjectTypeChangeInTheHost : public HostRun {};

TEST_F(ProjectTypeChangeInTheHost, EveryDeviceOfTheTypeTakesTheRememberedTarget) {
  ASSERT_EQ(Run(kProjectTypeChangeRun), host::kExitOk) << err.str() << out.str();
  const std::string m1 = ProjectTypeChangeRunReadRecord(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string t1 = ProjectTypeChangeRunReadRecord(root.Host("ZarvoWin32/Tmp/Device20.dump"));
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

// The facility alone, then M1's coil placed at (100, 125) and the page saved, without the
// remembered pair: the target is chosen in the type change dialog.
const std::string kFacilityRun =
    FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraMakeTypeChangeDevices"}) +
    "call Schemora.Dll SchemoraCurrentPage = 1\n"
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 100 125\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 100 125\n"
    "command 1003\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

// 10106 on the coil, 1640, and in the type change 1722 picks type 6 nominal 1 in the selection
// library's stand-in, then OK; `progress` plays the progress dialog.
std::string ChooseAndRun(const std::string& progress) {
  return "clock 2024-02-12 10:00:00\n"
         "strict on\n"
         "start\n"
         "command 32106\n"
         "call Schemora.Dll SchemoraModuleReady = 1\n"
         "call Schemora.Dll SchemoraCurrentPage = 1\n"
         "command 10106\n"
         "click 100 125\n"
         "dialog KeszulekModositBox click 1640\n"
         "dialog AllDeviceTypeModificBox click 1722 click 1\n" +
         progress +
         "click 100 125\n"
         "escape\n"
         "command 31999\n"
         "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
         "call SchemoraFacility.Dll SchemoraDumpDeviceParts 1 = 0\n"
         "call SchemoraFacility.Dll SchemoraDumpDevice 20 = 0\n"
         "call SchemoraFacility.Dll SchemoraDumpPlacedTypes = 0\n"
         "dialog StrovanBox answer ok\n";
}

class ChosenTypeChangeInTheHost : public HostRun {
 protected:
  void Prepare() {
    ASSERT_EQ(Run(kFacilityRun), host::kExitOk) << err.str() << out.str();
    ASSERT_EQ(std::remove(root.Host("ZarvoWin32/Projects/Demo.All/DeviceTypeChange.Csv").c_str()), 0);
    root.WriteFile("ZarvoWin32/Strovan/Pickora.dll",
                   ReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
    // The library leaves the device store of the choice open as unit 12.
    root.WriteFile("PickoraAnswer.ini",
                   "[SetDeviceType]\nChosen=1\nType=6\nNominal=1\nStore=C:\\ZarvoWin32\\Projects\\Demo.All\\Keszulek.Msf\n");
    out.str("");
    err.str("");
  }
  std::string Store() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Dat")); }
};

TEST_F(ChosenTypeChangeInTheHost, TheChosenTargetIsAskedWithTheRequestAndRunsOverBothDevices) {
  Prepare();
  ASSERT_EQ(Run(ChooseAndRun("dialog DeviceChangeGeneralasBox settle\n")), host::kExitOk) << err.str() << out.str();
  const std::string answers = ReadAll(root.Host("PickoraAnswer.ini"));
  EXPECT_NE(answers.find("Mode=32\r\n"), std::string::npos) << answers;
  const size_t at = answers.find("Request=");
  ASSERT_NE(at, std::string::npos) << answers;
  const std::string request = answers.substr(at + 8, 2 * 1254);
  EXPECT_EQ(request.substr(2 * 6, 4), "0200") << "two source symbol parts";
  EXPECT_EQ(request.substr(2 * 14, 4), "0c00") << "the coil, symbol 12";
  EXPECT_EQ(request.substr(2 * 16, 4), "1e00") << "the contact, symbol 30";
  for (const char* dump : {"ZarvoWin32/Tmp/Device1.dump", "ZarvoWin32/Tmp/Device20.dump"}) {
    const std::string record = ProjectTypeChangeRunReadRecord(root.Host(dump));
    ASSERT_FALSE(record.empty()) << dump;
    EXPECT_EQ(Int16At(record, 41), 6) << dump;
    EXPECT_EQ(TextAt(record, 171), "Relay-R") << dump;
  }
  // M1's coil is now part 2 (the new type's symbol 12) with its placement and a rebuilt graphic;
  // part 1, the contact, stays unplaced.
  const std::string parts = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceParts1.txt"));
  EXPECT_NE(parts.find("part 1 state 0 symbol 30 "), std::string::npos) << parts;
  const size_t coil = parts.find("part 2 state 2 symbol 12 page 1 at 20 24 ");
  ASSERT_NE(coil, std::string::npos) << parts;
  const size_t graphic = parts.find("graphic ", coil);
  ASSERT_NE(graphic, std::string::npos) << parts;
  EXPECT_GT(atoi(parts.c_str() + graphic + 8), 0) << parts;
  const std::string mapping = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/DeviceTypeChange.Csv"));
  EXPECT_EQ(mapping.substr(0, 35), "FromManufacturer;FromType;FromNomin") << mapping;
  const size_t line = mapping.find("\r\n");
  ASSERT_NE(line, std::string::npos) << mapping;
  const std::string pairs = mapping.substr(line + 2);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), '\n'), 1) << mapping;
  EXPECT_EQ(pairs.substr(pairs.size() - 6), ";6;1\r\n") << mapping;
  const std::string placed = ReadAll(root.Host("ZarvoWin32/Tmp/PlacedTypes.txt"));
  EXPECT_NE(placed.find("device 20 type 6 Relay-R\n"), std::string::npos) << placed;
}

TEST_F(ChosenTypeChangeInTheHost, CancelInTheProgressDialogLeavesTheStoreAsItWasAndRemembersNothing) {
  Prepare();
  const std::string before = Store();
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(Run(ChooseAndRun("dialog DeviceChangeGeneralasBox click 2\n")), host::kExitOk) << err.str() << out.str();
  EXPECT_TRUE(Store() == before) << "the field store is byte-identical";
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/DeviceTypeChange.Csv")));
  EXPECT_EQ(Int16At(ProjectTypeChangeRunReadRecord(root.Host("ZarvoWin32/Tmp/Device20.dump")), 41), 5);
}

}  // namespace
