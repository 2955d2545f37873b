// The placement of the main apparatus tables on the frame's field store: a group without devices
// loses its table on a rebuild, a table on another page is rebuilt there while the shown page
// stays shown, a move cancelled at its first point gives the table back, and a move that was
// completed keeps the table where it was put.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "libs/singleline/aparattable/aparat_drawing.h"
#include "libs/singleline/aparattable/aparat_placement.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/pages/page_manager.h"
#include "equipment/equipment_dialog_fixture.h"
#include "libs/recordgroups/record_groups.h"

namespace linovatest {
namespace {

struct PlacedTable {
  int group;
  double x, y;
  int countAtPlacement;
};

class AparatPlacement : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::ForgetAparatTableSettings();
    linova::ReadAparatTableSettings();
    linova::AparatRows() = linova::MainAparatRows();
    common::Pages().pageCount = 3;
    host->drawing_settings->scaleX = host->drawing_settings->scaleY = 1.0;
  }
  void TearDown() override {
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    linova::AparatRows() = linova::MainAparatRows();
    linova::ForgetAparatTableSettings();
    EquipmentDialogFixture::TearDown();
  }
  // Rows of the groups given (1-based group per row).
  static void Rows(const std::vector<int>& groups) {
    std::vector<linova::MainAparatRow>& rows = linova::AparatRows().rows;
    rows.assign(groups.size(), linova::MainAparatRow());
    for (size_t i = 0; i < groups.size(); ++i) {
      memset(&rows[i], 0, sizeof rows[i]);
      rows[i].device = static_cast<int16_t>(i + 1);
      rows[i].tableGroup = static_cast<uint8_t>(groups[i]);
      snprintf(rows[i].designation, sizeof rows[i].designation, "-Q%i", static_cast<int>(i + 1));
    }
  }
  // A table of the group placed on the page as the placement places it.
  static void TableOnPage(int page, int group, double x, double y) {
    LoadPlanPage(page);
    linova::SelectTableGroup(group);
    DrawingDataAdress(0);
    grafik_layers_clear();
    const linova::AparatTableLayout l = linova::DrawMainAparatTableOf(group);
    linova::WrapTableGroup(l.width, l.height, group);
    linova::PasteTableGroupAt(x, y, false, 3);
    SaveCurrentPlanPage(page);
  }
  // The tables of the loaded page.
  static std::vector<PlacedTable> Tables() {
    std::vector<PlacedTable> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_GROUP_HEADS, 1); type; type = next_record(DC_WALK_GROUP_HEADS, 1)) {
      if (!record_data_read(DC_REC_GROUP_HEAD)) continue;
      char name[64] = {0}, text2[16] = {0};
      recordgroups::GetGroupTexts(name, text2, nullptr);
      if (strcmp(name, linova::kAparatTableGroupName) != 0) continue;
      double place[3] = {0, 0, 0};
      recordgroups::GetGroupGeometry(nullptr, place);
      linova::MainAparatTableState state{};
      recordgroups::ReadGroupItem(linova::kAparatTableItemName, &state, sizeof state);
      out.push_back({atoi(text2), place[0], place[1], state.countAtPlacement});
    }
    return out;
  }
  // The groups' records as a run finds them, counted from the rows.
  static void Scan() {
    linova::ResetTableGroups();
    linova::RecountTableGroups();
    linova::ScanPlacedTables(nullptr);
    linova::RecountTableGroups();
  }
};

TEST_F(AparatPlacement, ARebuildDrawsTablesAgainWhereTheyStandOrDropsThoseWithoutDevices) {
  Rows({1, 1, 2});
  linova::RecountTableGroups();
  TableOnPage(1, 0, 20, 200);
  TableOnPage(3, 1, 40, 150);
  LoadPlanPage(1);
  // Now A has three devices, B none.
  Rows({1, 1, 1});
  Scan();
  linova::RefreshPlacedTables(2);
  EXPECT_EQ(common::CurrentPlanPage(), 1) << "the shown page stays shown";
  const std::vector<PlacedTable> first = Tables();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].group, 0);
  EXPECT_EQ(first[0].x, 20);
  EXPECT_EQ(first[0].y, 200);
  EXPECT_EQ(first[0].countAtPlacement, 3) << "rebuilt with the group's devices now";
  LoadPlanPage(3);
  EXPECT_TRUE(Tables().empty()) << "B's table on page 3 goes: the group has no devices";
}

TEST_F(AparatPlacement, ATableOnAnotherPageIsRebuiltThere) {
  Rows({1});
  linova::RecountTableGroups();
  TableOnPage(3, 0, 40, 150);
  LoadPlanPage(1);
  Rows({1, 1});
  Scan();
  linova::RefreshPlacedTables(2);
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  EXPECT_TRUE(Tables().empty()) << "nothing drawn on the shown page";
  LoadPlanPage(3);
  const std::vector<PlacedTable> third = Tables();
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].x, 40);
  EXPECT_EQ(third[0].countAtPlacement, 2);
}

// A move deletes the table on the shown page and lets it follow the pointer from its old place: cancelled at the
// first point the old table comes back; placed, it stays where it was put (and is not undone by
// the end of the placement).
TEST_F(AparatPlacement, AMoveCancelledGivesTheTableBackAndACompletedOneKeepsIt) {
  struct Case {
    int mode;
    bool click;
    double x, y;
    const char* why;
  };
  const Case cases[] = {
      {1, false, 20, 200, "mode 1 cancelled at the first point: the old table is back"},
      {4, true, 120, 90, "mode 4 completed: the table stands at the new point"},
      {1, true, 120, 90, "mode 1 completed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Rows({1, 1});
    linova::RecountTableGroups();
    LoadPlanPage(1);
    DrawingDataAdress(1);
    grafik_layers_clear();
    SaveCurrentPlanPage(1);
    TableOnPage(1, 0, 20, 200);
    LoadPlanPage(1);
    Scan();
    linova::AparatTables().shownGroup = 0;
    ASSERT_TRUE(linova::TablePlacementPossible(c.mode, 0));
    linova::RunTablePlacement(c.mode);
    EXPECT_TRUE(Tables().empty()) << "the table follows the pointer";
    DrawPoint start{0, 0};
    GetRubPoint(&start);
    EXPECT_EQ(start.x, 20) << "the pointer starts at the table's old place";
    EXPECT_EQ(start.y, 200);
    if (c.click) DrawcoreQueueClick(c.x, c.y);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
    const std::vector<PlacedTable> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].x, c.x);
    EXPECT_EQ(tables[0].y, c.y);
  }
}

TEST_F(AparatPlacement, OkIsPossibleOnlyWhenTheModeHasSomethingToDo) {
  Rows({1, 2});
  linova::ResetTableGroups();
  linova::RecountTableGroups();
  linova::AparatTables().groups[0].page = 1;  // A placed, B not
  struct Case {
    int mode, current;
    bool possible;
  };
  const Case cases[] = {{0, 0, true}, {2, 0, true}, {3, 0, true}, {4, 0, true}, {4, 1, false},
                        {5, 1, false}, {6, 1, true}, {6, 0, false}, {4, 2, false}};
  for (const Case& c : cases) EXPECT_EQ(linova::TablePlacementPossible(c.mode, c.current), c.possible) << c.mode << " " << c.current;
  linova::AparatTables().groups[0].page = 0;
  linova::AparatTables().groups[1].deviceCount = 0;
  linova::AparatTables().groups[0].deviceCount = 0;
  EXPECT_FALSE(linova::TablePlacementPossible(0, 0)) << "nothing placed and nothing to place";
}

}  // namespace
}  // namespace linovatest
