// The block move (325): a rectangle moved on its page in one step, or to another page with the
// source page saved without it, the equipment inside keeping its device record in step; the
// selection's line style kept in [SingleLineBlockSet]; cancel and the preview's texts.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/base/user_ini.h"
#include "common/base/whole_file.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/singleline/drawing/block_move.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/drawing/page_records.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace linovatest {
namespace {

// Drives the move command with queued clicks and reads the loaded page back as text. Two clicks
// span the rectangle and a third gives the target; the shift is the third point minus the second.
// A test may change the page between the second and third click, which makes it a move across
// pages. The move's state and the device model are globals, so the fixture resets them around the
// tests. Records() sees the loaded page alone, so checking the source page means loading it again.
class BlockMoving : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    linova::BlockMove() = linova::BlockMoveState();
    EnterForCommands();
    // With layer 3 current, a moved record that still reads layer 9 proves that the move keeps the
    // record's own layer.
    host->drawing_size->currentLayer = 3;
  }
  void TearDown() override {
    linova::BlockMove() = linova::BlockMoveState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }

  // The script runs after each click, so a test can change the page or the style before the next
  // one.
  static void Click(double x, double y) {
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }
  static void Line(DrawPoint a, DrawPoint b, int layer = 3) {
    DrawingDataAdress(1);
    const LineStyleData style{0, 1, 1};
    const DrawPoint points[2] = {a, b};
    SetWriteLayer(layer);
    // The write graphic type is a setting that outlasts one record, so it is put to 0 here for a
    // plain line.
    SetWriteGrafikType(0);
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
  }
  // Equipment `device`: a group of graphic type 640000 at the point, one line its member.
  static void Equipment(int device, DrawPoint at) { PlaceTestGroup(linova::kEquipmentGraphicType, device, 0, at); }
  // One text line per record: type, graphic type, layer, then the points. A plain line on layer 3
  // reads "2 0 3 10,10 20,10", and an empty page gives "".
  static std::string Records() { return linova::FormatPageRecords(linova::ReadPageRecords()); }
  // The six bytes copied are "V10.0" with its terminating zero. A failed ASSERT leaves only this
  // helper; the calling test runs on.
  void StoreDevice(int device) {
    common::Devices() = common::DeviceModelState();
    memcpy(common::CurrentDevice().version, "V10.0", 6);
    ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 0, 0), 0);
  }
  // The page by number as the page commands change to it: the current page saved, the other loaded.
  void ChangePage(int page) {
    // Saving comes first because the load replaces the sheet in memory.
    SaveCurrentPlanPage(plan.current_page);
    LoadPlanPage(page);
  }
};

TEST_F(BlockMoving, OnThePageTheBlockMovesInOneStepAndTheCommandGoesOn) {
  Line({10, 10}, {20, 10});
  Line({10, 15}, {20, 15}, 9);
  Line({100, 100}, {120, 100});
  Command(linova::kBlockMoveCommand);
  Click(5, 5);
  Click(30, 30);
  Click(130, 30);
  // The shift is (130,30) - (30,30) = (100,0). The line drawn last is expected first, as the two
  // moved records stand behind it.
  EXPECT_EQ(Records(), "2 0 3 100,100 120,100\n2 0 3 110,10 120,10\n2 0 9 110,15 120,15\n")
      << "moved by (100, 0), each record on its layer; the line outside stays";
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the next block";
  EXPECT_EQ(Is_Undo_Command(1), 1) << "one undo step";
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(BlockMoving, ToAnotherPageTheEquipmentKeepsItsDeviceRecordInStep) {
  StoreDevice(1);
  LoadPlanPage(2);
  Equipment(1, {50, 50});
  Line({40, 40}, {45, 40});
  Command(linova::kBlockMoveCommand);
  Click(30, 30);
  Click(70, 70);
  ChangePage(4);
  // Shift (170,90) - (70,70) = (100,20), so the equipment goes from 50,50 to 150,70 and the line's
  // start from 40,40 to 140,60.
  Click(170, 90);
  EXPECT_EQ(plan.current_page, 4);
  const std::string moved = Records();
  EXPECT_NE(moved.find("248 640000 3 150,70"), std::string::npos) << moved;
  EXPECT_NE(moved.find("2 0 3 140,60 145,60"), std::string::npos) << moved;
  // Reads the stored record into CurrentDevice(), so the checks below see what the store holds.
  ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, 1, 0, 0), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.equipmentPage, 4) << "the page";
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[0], 150);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[1], 70);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[2], 0);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  LoadPlanPage(2);
  EXPECT_EQ(Records(), "") << "page 2 was saved without the block";
}

TEST_F(BlockMoving, ATargetPageThatDoesNotLoadLeavesTheBlockOnItsSourcePage) {
  LoadPlanPage(2);
  Line({10, 10}, {20, 10});
  SaveCurrentPlanPage(2);
  char target[MAX_PATH] = {0};
  MakePlanPageFilePath(4, target);
  ASSERT_TRUE(common::WriteFileWhole(target, "no sheet", 8));
  Command(linova::kBlockMoveCommand);
  Click(5, 5);
  Click(30, 30);
  // Only the page number is set; ChangePage would load the damaged file here, before the move
  // itself meets it.
  plan.current_page = 4;  // the user went on to page 4 (its file is damaged)
  Click(130, 30);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(plan.current_page, 2);
  EXPECT_EQ(Records(), "2 0 3 10,10 20,10\n") << "back at its place";
  // Going by way of page 3 makes page 2 come from its file, not from the sheet left in memory.
  LoadPlanPage(3);
  LoadPlanPage(2);
  EXPECT_EQ(Records(), "2 0 3 10,10 20,10\n") << "and saved so";
  const std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
  // back() on an empty vector is undefined, hence the ASSERT.
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().text.find("could not be loaded"), std::string::npos) << log.back().text;
}

TEST_F(BlockMoving, ACancelAfterTheSelectionBringsTheSourcePageBackAndMovesNothing) {
  LoadPlanPage(2);
  Line({10, 10}, {20, 10});
  SaveCurrentPlanPage(2);
  Command(linova::kBlockMoveCommand);
  Click(5, 5);
  Click(30, 30);
  ChangePage(3);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  // The user stood on page 3 at the cancel, so both the page number and the sheet have to return
  // to page 2.
  EXPECT_EQ(plan.current_page, 2);
  EXPECT_EQ(Records(), "2 0 3 10,10 20,10\n");
}

TEST_F(BlockMoving, AStyleChangedDuringTheSelectionIsKeptForTheNextMove) {
  Command(linova::kBlockMoveCommand);
  EXPECT_EQ(host->drawing_settings->currentLineStyle.LineStyle, 1) << "the block's default style";
  EXPECT_EQ(host->drawing_settings->currentLineStyle.LineWidht, 4);
  Click(5, 5);
  host->drawing_settings->currentLineStyle = {2, 5, 3};
  Click(30, 30);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  // Neither the start values nor the defaults equal 2, 5, 3, so a match can come only from the
  // stored setting.
  LineStyleData read{0, 0, 0}, defaults{1, 0, 4};
  ReadLineStyleSettings("SingleLineBlockSet", &read, &defaults);
  EXPECT_EQ(read.LineStyle, 2);
  EXPECT_EQ(read.LineColor, 5);
  EXPECT_EQ(read.LineWidht, 3);
}

TEST_F(BlockMoving, AMoveAcrossPageOneLoadsTheOtherTitleBlock) {
  struct Case {
    int from, to;
    bool loads;
  };
  const Case kCases[] = {{1, 2, true}, {2, 1, true}, {2, 3, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    LoadPlanPage(c.from);
    Line({10, 10}, {20, 10});
    Command(linova::kBlockMoveCommand);
    Click(5, 5);
    Click(30, 30);
    ChangePage(c.to);
    // Cleared after the page change, so that only a load made by the target click can set it
    // again.
    common::Emblem().loaded = false;
    // The same point as the second corner gives a shift of zero; only the page differs.
    Click(30, 30);
    EXPECT_EQ(common::Emblem().loaded, c.loads);
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
}

TEST_F(BlockMoving, TheTitleBlockSwitchesOnlyAcrossPageOneAndThePreviewNamesBothPages) {
  struct Case {
    int from, to;
    bool switches;
  };
  // A switch needs exactly one of the two pages to be page 1: 1 to 2 switches, 1 to 1 and 2 to 3
  // do not.
  const Case kCases[] = {{1, 2, true}, {2, 1, true}, {2, 3, false}, {3, 3, false}, {1, 1, false}};
  for (const Case& c : kCases) EXPECT_EQ(linova::CrossesFirstPage(c.from, c.to), c.switches) << c.from << c.to;
  char text[96];
  linova::BlockMovedText(2, 4, text, sizeof text);
  // The accented letters are single bytes. A hex escape swallows every hex digit after it; here t
  // and l follow, which end it.
  EXPECT_STREQ(text, "A blokk \xe1thelyezve a 2. lapr\xf3l a 4. lapra!!!");
}

}  // namespace
}  // namespace linovatest
