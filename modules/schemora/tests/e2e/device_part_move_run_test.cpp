// A device given another type and then moved whole into a new device, in the stand-in host: "K3"
// of TYPE-B with its three parts (symbols 1, 2, 2) on page 2 takes TYPE-C (symbols 2, 1, 2) after
// the review and the comparison, every placed part keeping its cell; then 1627 moves the whole
// device into the new device "K9": the cells of page 2 name K9's parts, K3 is gone from the field
// store and from the group of "K".
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kSecondPageRun =
    FacilityRun({"SchemoraMakeDevicePage", "SchemoraMakeSecondDevicePage", "SchemoraAddThreePartReversedType"}) +
    "command 13005\n"
    "call Schemora.Dll SchemoraCurrentPage = 2\n"
    // The type change of K3 to TYPE-C, reviewed and compared.
    "command 10106\n"
    "click 50 220\n"
    "dialog KeszulekModositBox click 1106 click 1\n"
    "dialog KeszulekSelectBox select 1633 2 click 1\n"
    "dialog LookDeviceTypeChangeBox click 1\n"
    "dialog DeviceTypeChangeBox click 1\n"
    "click 50 220\n"
    "escape\n"
    "command 1003\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 0\n";

const char kMoveRun[] =
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n"
    "call Schemora.Dll SchemoraCurrentPage = 2\n"
    // Each part kept its cell and carries its partner's number: TYPE-C's 2, 1 and 3.
    "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x604\n"
    "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x602\n"
    "call Schemora.Dll SchemoraCellWord 1 30 5 = 0x606\n"
    // The whole device into a new device numbered 9.
    "command 10106\n"
    "click 50 220\n"
    "dialog KeszulekModositBox click 1627\n"
    "dialog DevicePartMove click 32102 click 1\n"
    "dialog SubDevicePartMovePart click 10404 click 1\n"
    "dialog TervjelSorszamBox text 10404 9 click 1\n"
    "click 50 220\n"
    "escape\n"
    "command 1003\n"
    "command 31999\n";


class DevicePartMoveInTheHost : public HostRun {};

TEST_F(DevicePartMoveInTheHost, TheRetypedDeviceMovesWholeIntoANewDevice) {
  // Before the move: TYPE-C with every part placed where it was, on the partner's part number.
  // After it: the cells of page 2 name device 4 (the next free device), K3 is gone, and the group
  // of "K" holds K1 and K9.
  const int result = Run(std::string(kSecondPageRun) + kMoveRun +
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "call Schemora.Dll SchemoraCurrentPage = 2\n"
                         // Device 2, the first free one, holds the parts under the same numbers.
                         "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x404\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x402\n"
                         "call Schemora.Dll SchemoraCellWord 1 30 5 = 0x406\n"
                         "call Schemora.Dll SchemoraCellWord 1 11 5 = 0x404\n"
                         "svg C:\\ZarvoWin32\\Tmp\\Moved.svg display\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 3 = 1\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 2 = 0\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string retyped = ReadAll(root.Host("ZarvoWin32/Tmp/Device3.dump"));
  ASSERT_GE(retyped.size(), 14609u);
  EXPECT_EQ(TextAt(retyped, 171), "TYPE-C");
  for (const char* line : {"part 1 state 2", "part 2 state 2", "part 3 state 2"})
    EXPECT_NE(retyped.find(line), std::string::npos) << line;
  const std::string group = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  EXPECT_EQ(group.find(" K3\n"), std::string::npos) << "K3 left the group of K";
  EXPECT_NE(group.find(" K9\n"), std::string::npos) << "K9 joined it";
  EXPECT_NE(group.find(" K1\n"), std::string::npos);
  const std::string moved = ReadAll(root.Host("ZarvoWin32/Tmp/Device2.dump"));
  ASSERT_GE(moved.size(), 14609u);
  EXPECT_EQ(TextAt(moved, 6), "K9");
  EXPECT_EQ(TextAt(moved, 171), "TYPE-C") << "the moved device keeps the new type";
  for (const char* line : {"part 1 state 2", "part 2 state 2", "part 3 state 2"})
    EXPECT_NE(moved.find(line), std::string::npos) << line;
  const std::string sheet = ReadAll(root.Host("ZarvoWin32/Tmp/Moved.svg"));
  EXPECT_NE(sheet.find("-K9"), std::string::npos);
  EXPECT_EQ(sheet.find("-K3"), std::string::npos);
}

}  // namespace
