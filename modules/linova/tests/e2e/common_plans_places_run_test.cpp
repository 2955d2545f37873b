// The location entry at the facility level in the stand-in host: the demo facility with its common
// plans (field 255: places K1..K5 and the equipment Q1..Q5 that uses all but K1), the module opened
// on field 1 and then, as the page tree opens another field, on the common plans; 10014 shows the
// root template, its button 1615 opens the place delete list (the current place K1 shown as not
// used, K2's panels with equipment as used), whose OK cleans the places, and the location entry's
// Cancel is greyed after it. The field store of the common plans then holds K1 deleted with its
// element, K2's used panels named "A" and "B" and its unused named one "./C", and the numbers 1..4
// without gaps or duplicates: K2 1, K4 2, the unnumbered K5 3, and K3, the second place numbered 2,
// after the highest.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/plan_data_records.h"

#include "linova_host_fixture.h"

namespace {

constexpr char kCommonPlansRunStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO255\\Mezo.Dat";
constexpr int kCommonPlansRunUnit = 31;

const char kCommonPlansRun[] =
    "clock 2024-02-12 10:00:00\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "call SchemoraFacility.Dll SchemoraMakeCommonPlans = 0\n"
    "stop\n"
    "start\n"
    "command 32110\n"
    "field 255\n"
    "command 32110\n"
    "strict on\n"
    "dialog SzerhelyMegadRootBox click 1615 greyed 2 answer ok\n"
    "dialog SzerhelyDeleteBox shows 13107 \"Nem haszn\xc3\xa1lt\" shows 10201 K5 select 10201 1 "
    "shows 10207 \"Haszn\xc3\xa1lva!....\" shows 10207 Old answer ok\n"
    "command 10014\n"
    "strict off\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

class CommonPlansPlacesInTheHost : public linova_e2e::LinovaHostRun {};

TEST_F(CommonPlansPlacesInTheHost, TheDeleteListOfTheRootEntryCleansTheFacilitysPlaces) {
  ASSERT_EQ(Run(kCommonPlansRun), host::kExitOk) << err.str() << out.str();
  ASSERT_GE(DataBaseUnitOpen(kCommonPlansRunUnit, kCommonPlansRunStore, 0), 0);
  int length = 0;
  MountingPlaceHeader header{};
  ASSERT_GE(DataBaseSegmensRead(kCommonPlansRunUnit, 0, 2, 1, &header, sizeof header, &length), 0);
  ASSERT_EQ(header.count, 5);
  std::vector<MountingPlaceRecord> places(5);
  ASSERT_GE(DataBaseSegmensRead(kCommonPlansRunUnit, 0, 2, 2, places.data(),
                                static_cast<int>(places.size() * sizeof(MountingPlaceRecord)), &length),
            0);
  int segments = 0;
  const int k1Element = DataBaseGetSegmens(kCommonPlansRunUnit, 1, 1, &segments, nullptr, 0);
  const int k2Element = DataBaseGetSegmens(kCommonPlansRunUnit, 1, 2, &segments, nullptr, 0);
  DataBaseUnitClose(kCommonPlansRunUnit);

  EXPECT_EQ(places[0].designation[0], '#') << "K1, which nothing uses, is deleted";
  EXPECT_EQ(places[0].place_number, 0);
  EXPECT_LT(k1Element, 0) << "with its element of level 1";
  EXPECT_GE(k2Element, 0) << "a kept place keeps its element";

  EXPECT_STREQ(places[1].designation, "K2");
  EXPECT_STREQ(places[1].panel_names[0], "A");
  EXPECT_STREQ(places[1].panel_names[1], "B");
  EXPECT_STREQ(places[1].panel_names[2], "./C") << "the unused named panel gets its placeholder";
  EXPECT_EQ(places[1].panel_names[3][0], 0) << "the panels past them stay as they were";

  struct Numbered {
    const char* designation;
    int number;
  };
  const Numbered expected[] = {{"K2", 1}, {"K3", 4}, {"K4", 2}, {"K5", 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(places[i + 1].designation, expected[i].designation);
    EXPECT_EQ(places[i + 1].place_number, expected[i].number) << expected[i].designation;
  }
}

}  // namespace
