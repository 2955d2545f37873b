// The placed parts' upkeep: ordinals renumbered in the cells page by page (only the pages that
// need it visited), the base parts taken off the plan, a part's anchor shifted one cell.
#include <tabulon.h>

#include "devices/device_part_upkeep.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/plan_state_record.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Runs the part upkeep on a device that the fixture stores and checks both places holding a part's
// state: the record and the cells of its page. The cell planes hold one page at a time, so a test
// with two pages saves one before it marks the other and loads a page again to see what was
// stored. The renumbering is also judged by the database calls in the log, which show the pages it
// read and wrote. The tests of the shift and of the unplacing look only at the resulting cells and
// records.
constexpr int kPageLevel = 4;

class DevicePartUpkeep : public DeviceStoreFixture {
 protected:
  void TearDown() override {
    // The log switch outlives a test, so it goes off before the base class tears the store down.
    tabulon::testing::SetCallLogging(false);
    DeviceStoreFixture::TearDown();
  }
  void StartLog() {
    tabulon::testing::SetCallLogging(true);
    // Clearing drops whatever was logged earlier, so the preparation's page traffic is not
    // counted.
    tabulon::testing::ClearCallLog();
  }
  // Page element reads (loads) and writes (saves) of the logical pages, by page.
  std::vector<int> PageCalls(const char* call) {
    // Consecutive calls for the same page collapse into one entry, since a page may take several
    // calls; a later return to it is listed again, as in 3, 1.
    std::vector<int> pages;
    for (const auto& c : tabulon::testing::CallLog())
      if (c.call == call && c.level == kPageLevel && (pages.empty() || pages.back() != c.element))
        pages.push_back(c.element);
    return pages;
  }
  static void ClearPage() {
    // Zeroes the four planes of the loaded page only; a page already saved keeps its stored cells.
    for (sheet::Plane plane : {sheet::Plane::Halo, sheet::Plane::Leir, sheet::Plane::Wire, sheet::Plane::Kieg})
      for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column) sheet::SetCellWord(plane, column, row, 0);
  }
  static int PartAt(int column, int row) {
    int oc = 0, orow = 0, box = 0, device = 0, part = 0;
    // -1 keeps "no symbol area found here" apart from an ordinal.
    if (FindSymbolCellArea(column, row, &oc, &orow, &box, &device, &part, 0) != 0) return -1;
    return part;
  }
  // Part i's cell on its page marked with the ordinal `stored`.
  static void MarkPart(int device, int i, int stored) {
    // Cell and record get the same ordinal, so a wrong one is wrong in both places; the part's
    // page must be the loaded one.
    DevicePartRecord& p = common::CurrentParts().parts[i];
    MarkSymbolCell(device, stored, 1, 0, 0, 0, p.column, p.row);
    p.placedIndex = static_cast<uint8_t>(stored);
  }
};

TEST_F(DevicePartUpkeep, OrdinalsOnTheCurrentPageNeedNoPageLoad) {
  StoreDevice(5, "K", "-K5", 2);
  // The ordinals are swapped, 2 for part 0 and 1 for part 1; the right ordinal is the index plus
  // 1, so both cells must change on the loaded page.
  MarkPart(5, 0, 2);
  MarkPart(5, 1, 1);
  StartLog();
  RenumberDevicePartOrdinals(5);
  EXPECT_TRUE(PageCalls("DataBaseSegmensRead").empty());
  EXPECT_TRUE(PageCalls("DataBaseSegmensWrite").empty());
  EXPECT_EQ(PartAt(10, 5), 1);
  EXPECT_EQ(PartAt(20, 5), 2);
  EXPECT_EQ(common::CurrentParts().parts[0].placedIndex, 1);
}

TEST_F(DevicePartUpkeep, AnotherPageIsVisitedOnlyForAWrongOrdinal) {
  StoreDevice(5, "K", "-K5", 3);
  DevicePartRecord* parts = common::CurrentParts().parts;
  MarkPart(5, 0, 1);
  // Page 1 has to be stored here, because ClearPage wipes the same cells for building page 3.
  ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
  // Part 1 on page 3 with its right ordinal, part 2 on page 3 with a wrong one after a first run.
  ClearPage();
  parts[1].pageNumber = 3, parts[2].pageNumber = 3;
  MarkPart(5, 1, 2);
  MarkPart(5, 2, 3);
  ASSERT_EQ(sheet::SaveLogicalPage(3), sheet::kStoreDone);
  ASSERT_EQ(sheet::LoadLogicalPage(1), sheet::kStoreDone);
  // The renumbering starts from page 1 and must end there; this is checked again after the second
  // run.
  PlanState()->current_page = 1;

  StartLog();
  RenumberDevicePartOrdinals(5);
  EXPECT_TRUE(PageCalls("DataBaseSegmensRead").empty()) << "every ordinal right: page 3 not loaded";

  // Part 2 should have 3, so 1 is wrong and repeats part 0's ordinal. Record and cell are set
  // alike, and the cell can be reached only by loading page 3, marking it and saving it before
  // page 1 comes back.
  parts[2].placedIndex = 1;  // the part stored with a wrong ordinal
  sheet::LoadLogicalPage(3);
  MarkSymbolCell(5, 1, 1, 0, 0, 0, parts[2].column, parts[2].row);
  sheet::SaveLogicalPage(3);
  sheet::LoadLogicalPage(1);
  StartLog();
  RenumberDevicePartOrdinals(5);
  EXPECT_EQ(PageCalls("DataBaseSegmensRead"), (std::vector<int>{3, 1})) << "page 3, then the starting page back";
  const std::vector<int> saves = PageCalls("DataBaseSegmensWrite");
  ASSERT_FALSE(saves.empty());
  // Only the last page written is fixed: page 3 must be saved after its correction, whatever was
  // saved before it.
  EXPECT_EQ(saves.back(), 3);
  EXPECT_EQ(PlanState()->current_page, 1);
  EXPECT_EQ(parts[2].placedIndex, 3);
  // Loading page 3 again shows that the corrected ordinal reached the store and not just the cells
  // in memory.
  sheet::LoadLogicalPage(3);
  EXPECT_EQ(PartAt(parts[2].column, parts[2].row), 3);
}

TEST_F(DevicePartUpkeep, AShiftMovesTheAnchorByTurnAndStaysOnTheGrid) {
  struct Case {
    // The shift gives the direction and the turn rotates it: 0x10 moves the column from 40 to 41
    // at turn 0, but the row from 20 to 19 at turn 1.
    int shift, turn, column, row, toColumn, toRow;
    const char* why;
  } cases[] = {
      {0x10, 0, 40, 20, 41, 20, "right at turn 0"},  {0x10, 1, 40, 20, 40, 19, "up at turn 1"},
      {0x20, 2, 40, 20, 41, 20, "0x20 at turn 2"},   {0x40, 3, 40, 20, 39, 20, "0x40 at turn 3"},
      {0x80, 0, 40, 20, 40, 19, "any other shift"},  {0x10, 0, 79, 20, 79, 20, "column 79 stays"},
      {0x80, 0, 40, 0, 40, 0, "row 0 stays"},        {0x0f, 0, 40, 20, 40, 20, "15 or less: nothing"},
  };
  for (const Case& c : cases) {
    ClearPage();
    DevicePartRecord& p = common::CurrentParts().parts[0];
    p.state = 2, p.column = static_cast<int16_t>(c.column), p.row = static_cast<int16_t>(c.row);
    p.rotation = static_cast<int16_t>(c.turn), p.value_2517 = static_cast<uint8_t>(c.shift);
    // This bit marks the old anchor cell; it has to travel with the part to the new cell.
    sheet::SetCellBits(sheet::Plane::Halo, c.column, c.row, 0x20000, 0x20000);
    // Starting from -1 proves that the 2 expected below was set by the shift.
    host->logical_page_state = -1;
    ShiftDevicePartCell(0);
    EXPECT_EQ(p.column, c.toColumn) << c.why;
    EXPECT_EQ(p.row, c.toRow) << c.why;
    if (c.shift <= 15) {
      // A value of 15 or less is no shift request: it stays in the record, and the page state is
      // not looked at.
      EXPECT_EQ(p.value_2517, c.shift) << c.why;
      continue;
    }
    // A shift is used up even when the grid's edge holds the part in place, so it cannot be
    // applied twice.
    EXPECT_EQ(p.value_2517, 0) << c.why;
    EXPECT_EQ(host->logical_page_state, 2) << c.why;
    EXPECT_EQ(sheet::CellWord(sheet::Plane::Halo, c.toColumn, c.toRow) & 0x20000, 0x20000u) << c.why;
    // At the edge the old and the new cell are the same one, which must keep its bit.
    if (c.toColumn != c.column || c.toRow != c.row) {
      EXPECT_EQ(sheet::CellWord(sheet::Plane::Halo, c.column, c.row) & 0x20000, 0u) << c.why;
    }
  }
}

TEST_F(DevicePartUpkeep, UnplacingTheBasePartsKeepsATypedDevicesRecords) {
  StoreDevice(5, "K", "-K5", 2);
  // The stored type reference is 12 here and -1 in the second half; that decides whether the part
  // records survive the unplacing.
  UnplaceBaseDeviceParts(5);
  const DevicePartRecord& p = common::CurrentParts().parts[1];
  EXPECT_EQ(p.state, 0);
  // The fixture gives part i the symbol 3 + i, so part 1 has 4.
  EXPECT_EQ(p.symbolNumber, 4) << "the symbol stays";
  EXPECT_STREQ(p.connectionList, "part 2");
  EXPECT_FALSE(ElementExists(5)) << "nothing in use: deleted";

  StoreDevice(6, "K", "-K6", 2, false);
  common::CurrentDevice().equipmentPlanKind = 0;
  UnplaceBaseDeviceParts(6);
  EXPECT_EQ(common::CurrentParts().parts[1].symbolNumber, 0) << "an untyped device loses the records";
}

}  // namespace
}  // namespace schemoratest
