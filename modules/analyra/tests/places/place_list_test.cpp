// Step 5, the mounting places list: a record per active place and panel of a page with its cell
// count and the page's own place, and the cells whose panel does not fit their place.
#include <string.h>

#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "../lists/field_list_bytes.h"
#include "common/fieldfiles/list_unit_support.h"
#include "libs/fieldlists/flat_list_records.h"
#include "places/place_list.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;
using fieldlists::PlaceListRecord;

// Fills the grid of a page with places and panels, lets CollectPagePlaces count the cells, and
// reads the written list back as records. The list appears once the page count given to
// ResetPlaceList has been reached, so that call must come before the first page is collected.
// Mismatches between panels and places are checked through the report.
class PlaceList : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    ond->OperationRunFlag = 1;
    GivePlaces(3);
    ResetPlaceList(1);
  }
  // Place starts at bit 2 and panel at bit 10, so place 1 with panel 3 gives 4 + 3072 = 3076. The
  // cell is assigned, not OR-ed, which drops whatever it held. Places count from 1 here but
  // place_index counts from 0.
  void Cells(int c1, int c2, int r1, int r2, int place, int panel) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c)
        Halo(c, r) = (static_cast<uint32_t>(place) << 2) | (static_cast<uint32_t>(panel) << 10);
  }
  static std::vector<PlaceListRecord> Records() {
    const std::string bytes = FieldListBytes("Place");
    std::vector<PlaceListRecord> out;
    // A list that is not written yet yields no records instead of a failed header check.
    if (bytes.empty()) return out;
    EXPECT_EQ(bytes.compare(0, 51, std::string(fieldlists::kPlaceHeader, 51)), 0);
    for (size_t at = 51; at + sizeof(PlaceListRecord) <= bytes.size(); at += sizeof(PlaceListRecord)) {
      PlaceListRecord r;
      // Copied out because records start right after the 51-byte header, where a direct cast could
      // be misaligned.
      memcpy(&r, bytes.data() + at, sizeof r);
      out.push_back(r);
    }
    return out;
  }
};

TEST_F(PlaceList, APageOfOnePlaceWithoutPanelsGivesOneRecordOf4000CellsAndTheOwnPlaceFlag) {
  CollectPagePlaces(1);
  const std::vector<PlaceListRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].page, 1);
  EXPECT_EQ(records[0].place_index, 0);
  EXPECT_EQ(records[0].panel, 0);
  // The full grid of 80 columns by 50 rows.
  EXPECT_EQ(records[0].count, 4000);
  EXPECT_EQ(records[0].base_plate, 1);
}

TEST_F(PlaceList, CellsInTwoPanelsOfAPlaceWithoutPanelsGive439Twice) {
  Cells(10, 19, 10, 14, 1, 3);
  Cells(30, 39, 10, 14, 1, 5);
  CollectPagePlaces(1);
  const std::vector<PlaceListRecord> records = Records();
  ASSERT_EQ(records.size(), 3u);
  // Each block is 10 columns by 5 rows, 50 cells, and both are taken from the record without a
  // panel.
  EXPECT_EQ(records[0].count, 4000 - 100);
  EXPECT_EQ(records[1].panel, 3);
  EXPECT_EQ(records[1].count, 50);
  EXPECT_EQ(records[1].base_plate, 0);
  EXPECT_EQ(records[2].panel, 5);
  const auto lines = Report();
  // One message per panel, not one per cell.
  EXPECT_EQ(Messages(lines, 439), 2);
  EXPECT_EQ(CountLines(lines, "/C"), 1) << "panel 3's designation";
  EXPECT_EQ(CountLines(lines, "/E"), 1) << "panel 5's";
}

TEST_F(PlaceList, AnInactivePlaceGetsNoRecordAndAPlaceWithPanelsReportsCellsWithoutOne) {
  // Entry 1 is place 2. With number 0 it is inactive, so its 800 cells in rows 40 to 49 produce no
  // record.
  placeBlock[1].place_number = 0;
  Cells(0, 79, 40, 49, 2, 0);
  // Gives place 3 panels. Its 100 cells with panel 0 are then reported once, and its records are
  // split by panel, hence index 2 twice.
  placeBlock[2].panel_kind = 2;
  Cells(0, 9, 0, 9, 3, 0);
  Cells(10, 19, 0, 9, 3, 4);
  CollectPagePlaces(1);
  const std::vector<PlaceListRecord> records = Records();
  std::vector<int> places;
  for (const auto& r : records) places.push_back(r.place_index);
  EXPECT_EQ(places, (std::vector<int>{0, 2, 2}));
  EXPECT_EQ(records[1].base_plate, 1) << "the cell at 0, 0 is place 3's";
  EXPECT_EQ(Messages(Report(), 438), 1);
}

TEST_F(PlaceList, TheListIsWrittenOnlyAfterTheLastPage) {
  // Replaces the single page set in SetUp. The same grid is collected for both pages, giving one
  // record for each.
  ResetPlaceList(2);
  CollectPagePlaces(1);
  EXPECT_TRUE(Records().empty());
  CollectPagePlaces(2);
  EXPECT_EQ(Records().size(), 2u);
}

}  // namespace
}  // namespace analyratest
