// The place list brought in line with the search: panels occupied and deleted with their codes,
// unused places deleted (not the only holder of a field with cables), deleted places drawn again
// taken back, serial numbers made contiguous and unique, and the places' own elements repaired.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "search/place_maintenance.h"
#include "search/search_work.h"
#include "search_fixture.h"

namespace analyratest {
namespace {

using analyra::MarkPlacePanelUsed;

class PlaceMaintenanceTest : public SearchFixture {
 protected:
  // Every place drawn outside its panels, so that only what a case leaves out is deleted.
  void DrawAll() {
    for (int p = 1; p <= common::PlanData().placeCount; ++p) MarkPlacePanelUsed(p, 0);
  }
};

TEST_F(PlaceMaintenanceTest, DrawnPanelsAreOccupiedAndUndrawnOnesDeletedWithTheirCodes) {
  Places({1});
  Place(1).panel_kind = 2;
  strcpy(Place(1).panel_names[0], "A");    // panel 1 defined and drawn
  strcpy(Place(1).panel_names[1], "./B");  // panel 2 drawn, not defined
  strcpy(Place(1).panel_names[2], "C");    // panel 3 defined, not drawn
  strcpy(Place(1).panel_names[52], "BA");  // panel 53 defined, not drawn
  strcpy(Place(1).panel_names[26], "./AA");
  for (int j : {1, 2, 27}) MarkPlacePanelUsed(1, j);
  analyra::MaintainPlaceList();
  EXPECT_EQ(PanelName(1, 1), "A");
  EXPECT_EQ(PanelName(1, 2), "B");
  EXPECT_EQ(PanelName(1, 3), "./C");
  EXPECT_EQ(PanelName(1, 27), "AA");
  EXPECT_EQ(PanelName(1, 53), "./BA");
  EXPECT_EQ(Place(1).place_number, 1) << "defined panels keep the place";
  EXPECT_EQ(ond->error_count, 4);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(analyra::CountLines(lines, "Foglal panel=..."), 2);
  EXPECT_EQ(analyra::CountLines(lines, "T\xf6r\xf6lt panel=..."), 2);
}

TEST_F(PlaceMaintenanceTest, SerialNumbersCloseTheirGapsAndSharedOnesBecomeUnique) {
  struct Case {
    std::vector<int> serials, expected;
    int lines;
    const char* why;
  } cases[] = {
      {{1, 4, 5}, {1, 2, 3}, 2, "gaps closed in the former order"},
      {{1, 1, 3}, {1, 3, 2}, 1, "a shared number: the later place gets the highest + 1"},
      {{2, 3, 1}, {2, 3, 1}, 0, "already contiguous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    analyra::ResetSearchTables();
    ond->error_count = 0;
    analyra::OpenTestReport(settings);
    Places(c.serials);
    DrawAll();
    analyra::MaintainPlaceList();
    EXPECT_EQ(Serials(), c.expected);
    EXPECT_EQ(analyra::CountLines(Report(), "Hely \xe1tsorsz\xe1moz\xe1s:"), c.lines);
  }
}

TEST_F(PlaceMaintenanceTest, AnUnusedPlaceIsDeletedAndADeletedPlaceDrawnAgainIsTakenBack) {
  Places({1, 2, 3, 0, 0});
  Place(5).panel_kind = 2;
  MarkPlacePanelUsed(1, 0);
  MarkPlacePanelUsed(3, 0);
  MarkPlacePanelUsed(4, 0);  // deleted, drawn again
  MarkPlacePanelUsed(5, 2);  // deleted, drawn only inside a panel: its panel is occupied
  analyra::MaintainPlaceList();
  EXPECT_EQ(Place(2).place_number, 0);
  EXPECT_EQ(Place(2).designation[0], '#');
  EXPECT_FALSE(ElementExists(2)) << "the deleted place's element goes";
  EXPECT_EQ(Serials(), std::vector<int>({1, 0, 2, 3, 0}));
  EXPECT_EQ(PanelName(5, 2), "B");
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(analyra::CountLines(lines, "T\xf6r\xf6lt hely =...ME007+"), 1);
  EXPECT_EQ(analyra::CountLines(lines, "Foglal hely =...P4"), 1);
  EXPECT_EQ(analyra::CountLines(lines, "Foglal panel=..."), 1);
}

TEST_F(PlaceMaintenanceTest, APlaceWithoutPanelsWhoseCellsNamePanelsStaysWithALinePerPanel) {
  Places({1});
  MarkPlacePanelUsed(1, 3);
  MarkPlacePanelUsed(1, 4);
  analyra::MaintainPlaceList();
  EXPECT_EQ(Place(1).place_number, 1);
  EXPECT_EQ(analyra::CountLines(Report(), "a hely panelen k\xedv\xfcl is haszn\xe1lt."), 2);
  EXPECT_EQ(ond->error_count, 2);
}

TEST_F(PlaceMaintenanceTest, TwoPlacesSharingAnElementTheSecondInSerialOrderGetsTheFirstFreeOne) {
  Places({2, 1, 3});
  DrawAll();
  Place(1).list_element = 2;  // place 1 (serial 2) shares place 2's element (serial 1)
  DataBaseDeleteElem(common::Stores().fieldUnit, 1, 1);
  analyra::MaintainPlaceList();
  EXPECT_EQ(Place(2).list_element, 2) << "the first in serial order keeps it";
  EXPECT_EQ(Place(1).list_element, 1) << "the first free element";
  EXPECT_TRUE(ElementExists(1));
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(analyra::CountLines(lines, ":[ 806]:"), 1);
  EXPECT_EQ(analyra::CountLines(lines, "K\xf6z\xf6s elem: (2): P1"), 1);
  EXPECT_EQ(analyra::CountLines(lines, "\xdaj elem: P1  --->1"), 1);
  // Saved: the stored places carry the new element.
  common::PlanData().places[0].list_element = 77;
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  EXPECT_EQ(common::PlanData().places[0].list_element, 1);
  FreeSzerhelyRecords();
}

TEST_F(PlaceMaintenanceTest, AMissingElementIsCreatedAndAnOrphanDeletedButAnEmptySlotLeftAlone) {
  Places({1, 2});
  DrawAll();
  DataBaseDeleteElem(common::Stores().fieldUnit, 1, 2);       // place 2's element is missing
  DataBaseSetSegmens(common::Stores().fieldUnit, 1, 9, 16);   // no place owns element 9
  analyra::MaintainPlaceList();
  EXPECT_TRUE(ElementExists(2));
  EXPECT_FALSE(ElementExists(9));
  EXPECT_FALSE(ElementExists(5));
  EXPECT_EQ(analyra::CountLines(Report(), ":[ 806]:"), 1);
}

}  // namespace
}  // namespace analyratest
