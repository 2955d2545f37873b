// Places, pages and designations of the single-line module in the stand-in host with the real
// central library, on the facility the facility library makes: equipment Q1 entered on page 1,
// one page inserted before page 1 in the page list (13003), the code Q renamed R in the designation
// list (22029), and a place added in the location entry (10014). The field store then holds Q1's
// record as "R1" on page 2, the code table with "R" and the place records with the new place.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/devices/device_records.h"
#include "common/project/plan_data_records.h"

#include "linova_host_fixture.h"

namespace {

constexpr char kPlacesRunFieldStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat";
constexpr int kPlacesRunUnit = 31;

class PlacesAndDesignationsInTheHost : public linova_e2e::EquipmentHostRun {};

// Q1 entered at (100, 50) on page 1; a page inserted before it; Q renamed R; place "A1" added.
const char kPlacesRun[] =
    "command 13601\n"
    "dialog SzimbolPozicioBox click 1106\n"
    "dialog EgyvonalasMegadBox click 1511 text 10409 \"Main breaker\" select 10410 1 answer ok\n"
    "dialog TervjelMegadBox text 1511 Q answer ok\n"
    "click 100 50\n"
    "escape\n"
    "command 1003\n"
    "dialog LapKijelolBox click 12002 answer cancel\n"
    "dialog LapBeszurBox answer ok\n"
    "command 13003\n"
    "dialog TervListaModBox click 10404 answer ok\n"
    "dialog TervModositBox text 1511 R answer ok\n"
    "command 22029\n"
    "dialog SzerhelyMegadBox click 1614 answer ok\n"
    "dialog SzerelesNameBox text 1656 A1 answer ok\n"
    "command 10014\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

TEST_F(PlacesAndDesignationsInTheHost, TheRunLeavesR1OnPage2TheCodeRAndTheNewPlaceInTheFieldStore) {
  ASSERT_EQ(Run(std::string(linova_e2e::kFacilityAndModule) + kPlacesRun), host::kExitOk) << err.str() << out.str();
  ASSERT_GE(DataBaseUnitOpen(kPlacesRunUnit, kPlacesRunFieldStore, 0), 0);
  int length = 0;
  DeviceWorkRecord w;
  memset(&w, 0, sizeof w);
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, DEVICE_LEVEL, 1, 1, &w, sizeof w, &length), 0);
  EXPECT_STREQ(w.designation, "R1") << out.str();
  EXPECT_STREQ(w.designationCode, "R");
  int16_t page = 0;
  memcpy(&page, reinterpret_cast<const uint8_t*>(&w) + 45, sizeof page);
  EXPECT_EQ(page, 2) << "the equipment moved with its page";

  int32_t count = 0;
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, 0, 4, 1, &count, sizeof count, &length), 0);
  ASSERT_EQ(count, 1);
  DesignationCodeEntry code{};
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, 0, 4, 2, &code, sizeof code, &length), 0);
  EXPECT_STREQ(code.code, "R");
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, 2, code.groupElement, 1, &count, sizeof count, &length), 0);
  ASSERT_EQ(count, 1);
  DesignationGroupItem item{};
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, 2, code.groupElement, 2, &item, sizeof item, &length), 0);
  EXPECT_STREQ(item.designation, "R1");

  // The places: element 2 of level 0, the count and then the records.
  MountingPlaceHeader header{};
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, 0, 2, 1, &header, sizeof header, &length), 0);
  ASSERT_GE(header.count, 1);
  std::vector<MountingPlaceRecord> places(static_cast<size_t>(header.count));
  ASSERT_GE(DataBaseSegmensRead(kPlacesRunUnit, 0, 2, 2, places.data(),
                                static_cast<int>(places.size() * sizeof(MountingPlaceRecord)), &length),
            0);
  DataBaseUnitClose(kPlacesRunUnit);
  bool found = false;
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].place_number, static_cast<int>(i) + 1) << "numbered 1..c";
    if (strcmp(places[i].designation, "A1") == 0) {
      found = true;
      EXPECT_GT(places[i].list_element, 0) << "the new place got its element";
      EXPECT_EQ(places[i].panel_kind, 0) << "the new place's kind 1 stored as 0";
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
