// The device modify dialog in the stand-in host: device "K1" of TYPE-B placed by the facility
// library with its two symbol parts at cells (10, 5) and (20, 5). 10106 on the first part opens
// "KeszulekModositBox"; the user picks the type's second nominal datum, renumbers the device to K2
// in the designation picker, names it, sets its state and confirms. The field store then holds
// the new record, the code's group the new designation, and both parts are drawn with it; taking
// the second part off the plan (10411, Yes) leaves a free symbol in its cells.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kDevicePageRun =
    FacilityRun({"SchemoraMakeDevicePage"}) +
    "command 10106\n"
    "click 50 220\n"
    "dialog KeszulekModositBox text 10409 \"Main contactor\" click 10214 click 10404 select 10410 1 click 1\n"
    "dialog KeszulekAdatBox select 1656 1 click 1\n"
    "dialog KeszulekTervBox click 10404 click 1\n"
    "dialog TervjelSorszamBox text 10404 2 click 1\n"
    "click 50 220\n"
    "escape\n";

// The parts of a dump the facility library writes of a device: the record's bytes and the text
// lines behind them.
struct DeviceDump {
  std::string record;
  std::vector<std::string> lines;
};
DeviceDump ReadDump(const std::string& path) {
  const std::string all = ReadAll(path);
  DeviceDump d;
  const size_t recordBytes = 14609;
  if (all.size() < recordBytes) return d;
  d.record = all.substr(0, recordBytes);
  std::istringstream rest(all.substr(recordBytes));
  for (std::string line; std::getline(rest, line);) d.lines.push_back(line);
  return d;
}

class DeviceModifyInTheHost : public HostRun {};

TEST_F(DeviceModifyInTheHost, TheChangedDeviceIsStoredRefiledAndDrawnWithItsNewDesignation) {
  const int result = RunAndDrawSheet(
      std::string(kDevicePageRun) +
      "svg C:\\ZarvoWin32\\Tmp\\Device.svg display\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // Both parts' cells still name device 1 with their parts.
      "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
      "call Schemora.Dll SchemoraCellWord 1 11 5 = 0x202\n"
      "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x204\n"
      "call Schemora.Dll SchemoraCellWord 1 21 5 = 0x204\n", "DeviceAgain");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();

  const DeviceDump dump = ReadDump(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_FALSE(dump.record.empty());
  EXPECT_EQ(TextAt(dump.record, 6), "K2");
  EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(dump.record[40])), 1) << "the construction state";
  EXPECT_EQ(TextAt(dump.record, 140), "Main contactor");
  EXPECT_EQ(Int16At(dump.record, 43), 2) << "the nominal entry";
  EXPECT_EQ(TextAt(dump.record, 208), "24V\t16A");
  const std::string item = "item 1 " + std::to_string(Int16At(dump.record, 31)) + " " +
                           std::to_string(Int16At(dump.record, 33)) + " K2";
  EXPECT_EQ(Count(dump.lines, item), 1u) << "the group of K holds the device with its place and panel";
  size_t items = 0;
  for (const std::string& line : dump.lines) items += line.rfind("item ", 0) == 0;
  EXPECT_EQ(items, 1u);

  for (const char* sheet : {"ZarvoWin32/Tmp/Device.svg", "ZarvoWin32/Tmp/DeviceAgain.svg"}) {
    const std::string svg = ReadAll(root.Host(sheet));
    ASSERT_FALSE(svg.empty()) << sheet;
    const std::vector<std::string> texts = SvgTexts(svg);
    EXPECT_EQ(Count(texts, "-K2"), 2u) << sheet << ": both parts with the new designation";
    EXPECT_EQ(Count(texts, "-K1"), 0u) << sheet;
  }
}

TEST_F(DeviceModifyInTheHost, ThePartTakenOffTheSheetLeavesAFreeSymbol) {
  const int result = Run(
      std::string(kDevicePageRun) +
      "command 10106\n"
      "click 100 220\n"
      "dialog KeszulekModositBox click 10411\n"
      "click 100 220\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraCellWord 1 10 5 = 0x202\n"
      // Symbol 2 as a free symbol.
      "call Schemora.Dll SchemoraCellWord 1 20 5 = 0x400\n"
      "call Schemora.Dll SchemoraCellWord 1 21 5 = 0x400\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const DeviceDump dump = ReadDump(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_FALSE(dump.record.empty());
  EXPECT_EQ(Count(dump.lines, "part 1 state 2"), 1u);
  EXPECT_EQ(Count(dump.lines, "part 2 state 2"), 0u) << "the part taken off";
  EXPECT_EQ(TextAt(dump.record, 6), "K2") << "the device stays, with its one placed part";
}

}  // namespace
