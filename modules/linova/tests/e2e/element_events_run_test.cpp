// The element events of the single-line pages in the stand-in host with the real central library:
// equipment Q1 entered at (100, 50), then its right-button menu's 14604 (the symbol drawn anew from
// the module's store), a double click opening its modify dialog (cancelled) and its attribute
// window written as text; the page and the device record read back.
#include <gtest/gtest.h>
#include <string>

#include "common/devices/device_records.h"
#include "linova_host_fixture.h"

namespace {

class ElementEventsInTheHost : public linova_e2e::EquipmentHostRun {};

TEST_F(ElementEventsInTheHost, TheMenusRedrawTheDoubleClickAndTheAttributeWindowWorkOnTheEquipment) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + linova_e2e::kEquipmentQ1Entry +
                "context 100 44 14604\n"
                "dialog EgyvonalasModositBox text 10409 Other answer cancel\n"
                "double-click 100 44\n"
                "pick 100 44\n"
                "request 9 248 0\n"
                "element-tool paint C:\\ZarvoWin32\\Tmp\\Attributes.txt\n"
                "key 27\n"
                "command 1003\n"
                "call Linova.Dll LinovaPageRecords C:\\ZarvoWin32\\Tmp\\Equipment.txt\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = linova_e2e::ReadWholeFile(root.Host("ZarvoWin32/Tmp/Equipment.txt"));
  size_t groups = 0;
  for (size_t at = records.find("248 640000 "); at != std::string::npos; at = records.find("248 640000 ", at + 1)) ++groups;
  EXPECT_EQ(groups, 1u) << "the old drawing gave way to the new one\n" << records;
  EXPECT_NE(records.find("248 640000 1 100,50 angle 0 symbol 7 kind 5 device 1 QF"), std::string::npos) << records;
  DeviceWorkRecord w;
  ASSERT_TRUE(linova_e2e::ReadStoredDevice1(&w));
  EXPECT_EQ(std::string(w.deviceName), "Main breaker") << "the cancelled dialog stored nothing";
  EXPECT_EQ(w.equipmentPage, 1);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[0], 100.0);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[1], 50.0);
  const std::string attributes = linova_e2e::ReadWholeFile(root.Host("ZarvoWin32/Tmp/Attributes.txt"));
  EXPECT_NE(attributes.find("Q1"), std::string::npos) << attributes;
  EXPECT_NE(attributes.find("Main breaker"), std::string::npos) << attributes;
  EXPECT_NE(attributes.find("QF"), std::string::npos) << "the symbol's name\n" << attributes;
  EXPECT_NE(out.str().find("EgyvonalasModositBox"), std::string::npos) << out.str();
}

}  // namespace
