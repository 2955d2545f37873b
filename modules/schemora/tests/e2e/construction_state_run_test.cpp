// The construction-state dialogs in the stand-in host, on the facility library's device page and a
// cable made on its wire page: command 13763 lists the device, the user picks its row, chooses
// state 3 (demolish), sets it on the row and applies; the summary is confirmed. Command 13764 does
// the same for the cable (its row below the field's header). The device's work record then holds
// 3 in byte 40, the cable record 3 in byte 78, and User.ini the chosen state with the place and
// size the device dialog was moved with.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const std::string kStates =
    FacilityRun({"SchemoraMakeDevicePage", "SchemoraMakeWirePage"}) +
    kWireInCableMode +
    "command 10110\n"
    "click 75 145\n"
    "dialog KabelModositBox text 1828 1 answer ok\n"
    "click 75 145\n"
    "escape\n"
    "dialog AparatKoltsegKodDlgBox settle place 40 30 select 1651 0 select 10410 3 click 1828 paint 1651 "
    "C:\\ZarvoWin32\\Tmp\\DeviceStates.svg click 1 click 2\n"
    "dialog QuestionForBarBox paint -1 C:\\ZarvoWin32\\Tmp\\DeviceStateSummary.svg click 1\n"
    "command 13763\n"
    "dialog KabelKoltsegKodDlgBox settle select 1651 1 select 10410 3 click 1828 paint 1651 "
    "C:\\ZarvoWin32\\Tmp\\CableStates.svg click 1 click 2\n"
    "dialog QuestionForBarBox paint -1 C:\\ZarvoWin32\\Tmp\\CableStateSummary.svg click 1\n"
    "command 13764\n"
    "command 31999\n"
    "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
    "dialog StrovanBox answer ok\n";

class ConstructionStatesInTheHost : public HostRun {};

TEST_F(ConstructionStatesInTheHost, TheChosenStatesReachTheDeviceAndCableRecordsAndTheSettings) {
  const int result = Run(kStates);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string dump = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_GT(dump.size(), 40u);
  EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(dump[40])), 3) << "byte 40 of the device's work record";
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"));
  ASSERT_GT(file.size(), 25616u + 1003u);
  int32_t offset = 0;
  memcpy(&offset, file.data() + 41, sizeof offset);
  ASSERT_GT(offset, 0);
  EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(file[offset + 78])), 3) << "byte 78 of the cable record";
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("NewKod=3"), std::string::npos) << ini;
  for (const char* key : {"Ap-Point.X=", "Ap-Point.Y=", "Ap-Size.X=", "Ap-Size.Y="})
    EXPECT_NE(ini.find(key), std::string::npos) << key << "\n" << ini;
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceStates.svg"));
  ASSERT_FALSE(svg.empty());
  std::string shown;
  for (const std::string& t : SvgTexts(svg)) shown += t + "|";
  EXPECT_NE(shown.find("K1"), std::string::npos) << "the device's row: " << shown;
  // The changed row: the new state's icon at the left of column 1 (x 66, the first column's width)
  // and its word 20 pixels further (and 2 in from its cell's edge).
  EXPECT_NE(svg.find("<rect x=\"66\" y=\"20\" width=\"18\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<text x=\"88\" y=\"32\""), std::string::npos) << svg;
  // The summaries: what the box's own painting writes into its area 32102 (the dialog painted with
  // its controls as that painting left them): the new state and the count of changes.
  for (const char* picture : {"DeviceStateSummary.svg", "CableStateSummary.svg"}) {
    std::string summary;
    for (const std::string& t : SvgTexts(ReadAll(root.Host(std::string("ZarvoWin32/Tmp/") + picture)))) summary += t + "|";
    EXPECT_NE(summary.find("Bontand"), std::string::npos) << picture << ": " << summary;
    EXPECT_NE(summary.find("sok sz\xc3\xa1ma: 1"), std::string::npos) << picture << ": " << summary;
  }
}

}  // namespace
