// The main apparatus tables' settings and placed tables on the frame's field store: User.ini
// [AparatTable] kept across a module load, the [AparatTableMod] defaults, the scan that takes only
// whole table items of version "V7.20", a table found on another page than the shown one, the
// switch between common and own settings, and the delete of a placed table.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>

#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "equipment/equipment_dialog_fixture.h"
#include "libs/recordgroups/record_groups.h"

namespace linovatest {
namespace {

class AparatTableState : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::ForgetAparatTableSettings();
  }
  void TearDown() override {
    linova::ForgetAparatTableSettings();
    EquipmentDialogFixture::TearDown();
  }
  // A group on the sheet with one line, the name, text 2 and an item of the bytes given.
  static void PlaceGroup(const char* name, const char* text2, const std::string& item, DrawPoint at) {
    DrawingDataAdress(0);
    grafik_layers_clear();
    const LineStyleData style{0, 1, 1};
    const DrawPoint points[2] = {{0, 0}, {40, -20}};
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
    recordgroups::ResetGroupHead();
    recordgroups::SetGroupTexts(name, text2, nullptr);
    recordgroups::PutGroupItem(linova::kAparatTableItemName, item.data(), static_cast<int>(item.size()));
    const double box[4] = {0, 0, 40, -20}, place[3] = {at.x, at.y, 0};
    recordgroups::SetGroupGeometry(box, place);
    recordgroups::PlaceGroupFromPaste(3);
  }
  static std::string StateBytes(const linova::MainAparatTableState& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
  }
  static int TableHeads() {
    int n = 0;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_GROUP_HEADS, 1); type; type = next_record(DC_WALK_GROUP_HEADS, 1)) {
      char name[64] = {0};
      if (record_data_read(DC_REC_GROUP_HEAD)) recordgroups::GetGroupTexts(name, nullptr, nullptr);
      n += strcmp(name, linova::kAparatTableGroupName) == 0;
    }
    return n;
  }
};

TEST_F(AparatTableState, TheCommonSettingsSurviveAModuleLoadAndTheDialogPointDefaultsTo76And82) {
  linova::ReadAparatTableSettings();
  linova::AparatTablesState& t = linova::AparatTables();
  EXPECT_EQ(t.mod.pointX, 76);
  EXPECT_EQ(t.mod.pointY, 82);
  EXPECT_EQ(t.mod.noTextColour, RGB(255, 220, 166));
  EXPECT_EQ(std::string(t.common.version), "V7.20");
  EXPECT_EQ(t.common.fieldNameMode, 1);
  t.common.fieldNameMode = 2;
  t.common.rowHeight = 4.5;
  linova::WriteAparatTableSettings();
  // A damaged value in the file is clamped when read.
  WriteUserIniInt("AparatTable", "ColumnNumber", 1, 99);
  linova::ForgetAparatTableSettings();
  linova::ReadAparatTableSettings();
  EXPECT_EQ(linova::AparatTables().common.fieldNameMode, 2);
  EXPECT_EQ(linova::AparatTables().common.rowHeight, 4.5);
  EXPECT_EQ(linova::AparatTables().common.columnCount, 10);
  EXPECT_EQ(linova::AparatTables().working.fieldNameMode, 2) << "every run starts from the common settings";
}

// Only a head "MainAparatTable" with text 2 of 0..25 and a whole item of version "V7.20" is a
// placed table; its values are taken, nothing of any other.
TEST_F(AparatTableState, TheScanTakesOnlyWholeItemsOfTheCurrentVersion) {
  linova::MainAparatTableState good = linova::DefaultAparatTableState();
  snprintf(good.title, sizeof good.title, "Main breakers");
  good.fieldNameMode = 2;
  linova::MainAparatTableState older = good;
  memcpy(older.version, "V7.10", 6);
  older.fieldNameMode = 0;
  struct Case {
    const char* name;
    const char* text2;
    std::string item;
    int taken;
    const char* why;
  };
  const Case cases[] = {
      {linova::kAparatTableGroupName, "3", StateBytes(good), 1, "a whole item of V7.20"},
      {linova::kAparatTableGroupName, "3", StateBytes(good).substr(0, 447), 0, "an item of 447 bytes"},
      {linova::kAparatTableGroupName, "3", StateBytes(good) + "x", 0, "an item of 449 bytes"},
      {linova::kAparatTableGroupName, "3", StateBytes(older), 0, "an item of version V7.10"},
      {linova::kAparatTableGroupName, "26", StateBytes(good), 0, "a group index past Z"},
      {linova::kAparatTableGroupName, "03", StateBytes(good), 0, "an index that is not \"%i\""},
      {"OtherTable", "3", StateBytes(good), 0, "another group's name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DrawingDataAdress(1);
    grafik_layers_clear();
    linova::ResetTableGroups();
    PlaceGroup(c.name, c.text2, c.item, {50, 150});
    EXPECT_EQ(linova::ScanPlacedTablesOnSheet(4), c.taken);
    const linova::TableGroupRecord& g = linova::AparatTables().groups[3];
    if (c.taken) {
      EXPECT_EQ(g.page, 4);
      EXPECT_EQ(g.position[0], 50);
      EXPECT_EQ(g.position[1], 150);
      EXPECT_EQ(g.state.fieldNameMode, 2);
      EXPECT_STREQ(linova::AparatTables().names[3], "Main breakers");
      EXPECT_NE(g.head, nullptr);
    } else {
      EXPECT_EQ(g.page, 0);
      EXPECT_EQ(g.state.fieldNameMode, 0) << "nothing of the item copied";
    }
  }
}

// A table wrapped and pasted on page 3 while page 1 is shown is found there; page 1 stays shown.
TEST_F(AparatTableState, ATableOnAnotherPageIsFoundWithItsPageAndTheShownPageStays) {
  common::Pages().pageCount = 3;
  linova::ReadAparatTableSettings();
  linova::ResetTableGroups();
  linova::AparatTables().groups[0].deviceCount = 3;
  LoadPlanPage(3);
  DrawingDataAdress(0);
  grafik_layers_clear();
  const LineStyleData style{0, 1, 1};
  const DrawPoint points[2] = {{0, 0}, {60, -30}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
  linova::WrapTableGroup(60, -30, 0);
  linova::PasteTableGroupAt(200, 150, false, 5);
  SaveCurrentPlanPage(3);
  LoadPlanPage(1);
  linova::ResetTableGroups();
  EXPECT_EQ(linova::ScanPlacedTables(nullptr), 1);
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  const linova::TableGroupRecord& a = linova::AparatTables().groups[0];
  EXPECT_EQ(a.page, 3);
  EXPECT_EQ(a.position[0], 200);
  EXPECT_EQ(a.position[1], 150);
  EXPECT_EQ(a.layer, 5);
  EXPECT_EQ(a.size[0], 60);
  EXPECT_EQ(a.size[1], 30);
  EXPECT_EQ(a.state.countAtPlacement, 3) << "the count at placement at +6";
  EXPECT_EQ(a.head, nullptr) << "the head of another page's load is not kept";

  LoadPlanPage(3);
  EXPECT_EQ(TableHeads(), 1);
  EXPECT_TRUE(linova::DeleteTableGroup(DC_WALK_ALL, false, 0));
  EXPECT_EQ(TableHeads(), 0);
  EXPECT_FALSE(linova::DeleteTableGroup(DC_WALK_ALL, false, 0)) << "nothing left to delete";
}

// A group with own settings keeps them while the user switches to the common ones and back.
TEST_F(AparatTableState, SwitchingToTheCommonSettingsAndBackRestoresTheGroupsOwn) {
  linova::ReadAparatTableSettings();
  linova::AparatTablesState& t = linova::AparatTables();
  linova::ResetTableGroups();
  snprintf(t.names[2], sizeof t.names[2], "Feeders");
  t.groups[2].ownSettings = 1;
  linova::SelectTableGroup(2);
  EXPECT_EQ(t.workingOwner, 2);
  EXPECT_STREQ(t.working.title, "Feeders");
  t.working.rowHeight = 9;
  t.groups[2].ownSettings = 0;
  linova::SelectTableGroup(2);
  EXPECT_EQ(t.workingOwner, -1);
  EXPECT_EQ(t.working.rowHeight, t.common.rowHeight) << "the common settings";
  t.groups[2].ownSettings = 1;
  linova::SelectTableGroup(2);
  EXPECT_EQ(t.working.rowHeight, 9) << "the group's own again";
}

}  // namespace
}  // namespace linovatest
