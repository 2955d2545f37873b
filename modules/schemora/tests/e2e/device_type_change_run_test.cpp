// A device's type changed and taken away in the stand-in host: device "K1" of TYPE-B placed by the
// facility library with its two symbol parts (symbols 1 and 2) at cells (10, 5) and (20, 5). In
// "KeszulekModositBox" the type button 1106 picks TYPE-A (symbols 1 and 2) in the selection
// library: both placed parts find their partners in order and keep their cells. Then 10304 with
// the question answered Yes makes the device typeless with its parts kept.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kTypeChangeRun =
    FacilityRun({"SchemoraMakeDevicePage"}) +
    "command 10106\n"
    "click 50 220\n"
    "dialog KeszulekModositBox click 1106 click 1\n"
    "dialog KeszulekSelectBox select 1633 0 click 1\n"
    "click 50 220\n"
    "escape\n"
    "command 1003\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n";

std::string ReadRecord(const std::string& path) {
  const std::string all = ReadAll(path);
  return all.size() < 14609 ? std::string() : all.substr(0, 14609);
}

class DeviceTypeChangeInTheHost : public HostRun {};

TEST_F(DeviceTypeChangeInTheHost, TheNewTypesPartsKeepTheirCells) {
  const int result = Run(std::string(kTypeChangeRun) +
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x204\n"
                         "svg C:\\ZarvoWin32\\Tmp\\TypeChange.svg display\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string changed = ReadRecord(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(Int16At(changed, 41), 1) << "TYPE-A is type 1";
  EXPECT_EQ(TextAt(changed, 171), "TYPE-A");
  EXPECT_EQ(Int16At(changed, 27), 2) << "two symbol parts";
  const std::string all = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  EXPECT_NE(all.find("part 1 state 2"), std::string::npos);
  EXPECT_NE(all.find("part 2 state 2"), std::string::npos);
  EXPECT_EQ(all.find("part 3 state"), std::string::npos);
}

TEST_F(DeviceTypeChangeInTheHost, TheChangedDeviceMadeTypelessKeepsItsParts) {
  const int result = Run(std::string(kTypeChangeRun) +
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "command 10106\n"
                         "click 50 220\n"
                         "dialog KeszulekModositBox click 10304 click 1\n"
                         "dialog StrovanBox answer ok\n"
                         "click 50 220\n"
                         "escape\n"
                         "command 1003\n"
                         "command 31999\n"
                         "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
                         "command 32106\n"
                         "call Schemora.Dll SchemoraModuleReady = 1\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
                         "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x204\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string all = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string typeless = ReadRecord(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_FALSE(typeless.empty());
  EXPECT_EQ(Int16At(typeless, 41), -1);
  EXPECT_EQ(TextAt(typeless, 171), "T\xedpus n\xe9lk\xfcl");
  EXPECT_NE(all.find("part 1 state 2"), std::string::npos);
  EXPECT_NE(all.find("part 2 state 2"), std::string::npos) << "both parts placed where they were";
}

// The run with TYPE-C (symbols 2 and 1, the third type of the tree) picked and the review question
// answered as given (and the comparison, when it opens, confirmed).
std::string ReversedTypeRun(const std::string& answers) {
  std::string run = kTypeChangeRun;
  const std::string page = "call SchemoraFacility.Dll SchemoraMakeDevicePage = 0\n";
  run.replace(run.find(page), page.size(), page + "call SchemoraFacility.Dll SchemoraAddReversedDeviceType = 0\n");
  const std::string pick = "select 1633 0 click 1\n";
  run.replace(run.find(pick), pick.size(), "select 1633 2 click 1\n" + answers);
  return run;
}

TEST_F(DeviceTypeChangeInTheHost, ATypeWithTheSymbolsInTheOtherOrderIsRefused) {
  // The review of the new order cancelled: the change is refused and nothing is written.
  const std::string run = ReversedTypeRun("dialog LookDeviceTypeChangeBox click 2\n");
  ASSERT_EQ(Run(run +
                "command 32106\n"
                "call Schemora.Dll SchemoraModuleReady = 1\n"
                "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
                "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x204\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string all = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string record = ReadRecord(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(Int16At(record, 41), 2) << "still TYPE-B";
  EXPECT_EQ(TextAt(record, 171), "TYPE-B");
  EXPECT_EQ(TextAt(record, 6), "K1");
  EXPECT_EQ(Int16At(record, 27), 2);
  EXPECT_NE(all.find("part 1 state 2"), std::string::npos);
  EXPECT_NE(all.find("part 2 state 2"), std::string::npos);
}

TEST_F(DeviceTypeChangeInTheHost, AReviewedNewOrderMovesEachPlacedPartToItsPartner) {
  // The review and the comparison confirmed: each placed part keeps its cell and carries the part
  // number of its partner in TYPE-C.
  const std::string run = ReversedTypeRun(
      "dialog LookDeviceTypeChangeBox click 1\n"
      "dialog DeviceTypeChangeBox click 1\n");
  ASSERT_EQ(Run(run +
                "command 32106\n"
                "call Schemora.Dll SchemoraModuleReady = 1\n"
                "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x204\n"
                "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x202\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string all = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  const std::string record = ReadRecord(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(TextAt(record, 171), "TYPE-C");
  EXPECT_NE(all.find("part 1 state 2"), std::string::npos);
  EXPECT_NE(all.find("part 2 state 2"), std::string::npos);
}

}  // namespace
