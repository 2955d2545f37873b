// The main apparatus table in the stand-in host: three breakers Q1..Q3 entered as equipment, then
// command 13611 with its device list assigning the three to group A, OK with placement mode 0 and
// a click at (200, 150); on page D the field names are left out (32108), kept in User.ini. The
// saved page holds one group "MainAparatTable" of group 0 with its 448-byte "V7.20" item counting
// 3 devices, and the three device records carry table group 1.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

#include <tabulon.h>

#include "common/devices/device_records.h"
#include "testsupport/kept_pictures.h"
#include "testsupport/svg_text_extents.h"

#include "linova_host_fixture.h"

namespace {

std::string AparatRunReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AparatTableInTheHost : public linova_e2e::LinovaHostRun {
 protected:
  void SetUp() override {
    LinovaHostRun::SetUp();
    if (IsSkipped()) return;
    root.WriteFile("ZarvoWin32/Strovan/Pickora.Dll",
                   AparatRunReadAll(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so"));
    root.WriteFile("PickoraAnswer.ini", "[SetSzimbol]\nChosen=1\nNumber=7\nName=QF\n");
  }
};

std::string AparatRunEntry(int number, int x) {
  return "command 13601\n"
         "dialog SzimbolPozicioBox click 1106\n"
         "dialog EgyvonalasMegadBox click 1511 text 10409 \"Breaker " +
         std::to_string(number) +
         "\" select 10410 1 answer ok\n"
         "dialog TervjelMegadBox text 1511 Q answer ok\n"
         "click " +
         std::to_string(x) + " 50\nescape\n";
}

TEST_F(AparatTableInTheHost, ThreeAssignedDevicesArePlacedAsOneTableGroup) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + AparatRunEntry(1, 60) + AparatRunEntry(2, 100) +
                AparatRunEntry(3, 140) +
                "dialog MainAparatBox click 1106 select 1651 3 click 32108 answer ok\n"
                "dialog MainAparatListBox click 2061 answer ok\n"
                "command 13611\n"
                "click 200 150\n"
                "command 1003\n"
                "call Linova.Dll LinovaAparatTables C:\\ZarvoWin32\\Tmp\\Tables.txt = 1\n"
                "call Linova.Dll LinovaPageRecords C:\\ZarvoWin32\\Tmp\\Records.txt\n"
                "svg C:\\ZarvoWin32\\Tmp\\MainAparatTable.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  EXPECT_EQ(AparatRunReadAll(root.Host("ZarvoWin32/Tmp/Tables.txt")), "table 0 item 448 V7.20 count 3 at 200,150\n");
  const std::string ini = AparatRunReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const size_t section = ini.find("[AparatTable]");
  ASSERT_NE(section, std::string::npos) << ini;
  EXPECT_NE(ini.find("FieldNameIs=2", section), std::string::npos) << "the field names left out on page D, kept\n" << ini;
  const std::string records = AparatRunReadAll(root.Host("ZarvoWin32/Tmp/Records.txt"));
  for (const char* row : {" -Q1\n", " -Q2\n", " -Q3\n", " Breaker 1\n", " Breaker 3\n"})
    EXPECT_NE(records.find(row), std::string::npos) << row << "\n" << records;
  // The page as drawn: no text of the table crosses one of its lines or the sheet's edge.
  const std::string picture = AparatRunReadAll(root.Host("ZarvoWin32/Tmp/MainAparatTable.svg"));
  ASSERT_NE(picture.find("Breaker 1"), std::string::npos) << picture;
  testsupport::KeepPicture("MainAparatTable.svg", picture);
  for (const std::string& fault : testsupport::SvgTextsCrossingLines(picture)) ADD_FAILURE() << fault;

  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0), 0);
  for (int device = 1; device <= 3; ++device) {
    DeviceWorkRecord w;
    memset(&w, 0, sizeof w);
    int length = 0;
    ASSERT_GE(DataBaseSegmensRead(31, DEVICE_LEVEL, device, 1, &w, sizeof w, &length), 0) << device;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&w);
    EXPECT_EQ(bytes[39], 1) << "device " << device << " is in table group A";
  }
  DataBaseUnitClose(31);
}

}  // namespace
