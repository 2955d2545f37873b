// Inserting, swapping and deleting single-line pages: the page manager renumbers the pages, and the
// equipment on each page keeps the right page in its device record (the module's page hooks); a
// deleted page's equipment loses its placement. Five pages, equipment Q1..Q5 on pages 1..5.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/drawing/page_records.h"
#include "equipment/stored_devices.h"
#include "frame/frame_fixture.h"
#include "frame/page_groups.h"
#include "libs/devicedialogs/device_work_state.h"

namespace linovatest {
namespace {

class SingleLinePages : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->plan_writable = 1;
    ond->field_store_writable = 1;
    plan.plan_kind = 6;
    for (int page = 1; page <= 5; ++page) {
      DrawingDataAdress(1);
      grafik_layers_clear();
      devices.push_back(StoreSingleLineDevice(page, page, 10.0 * page, 20));
      ASSERT_GT(devices.back(), 0);
      PlaceTestGroup(linova::kEquipmentGraphicType, devices.back(), 5, {10.0 * page, 20});
      SaveCurrentPlanPage(page);
    }
    common::Pages().pageCount = 5;
    SavePlanPageCounts();
  }
  void TearDown() override {
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  void Show(int page) {
    plan.current_page = static_cast<int16_t>(page);
    LoadPlanPage(page);
  }
  // The page in the device record of equipment Q1..Q5 (0 when it has no placement any more).
  int PageOf(int q) {
    if (ReadDeviceWorkRecord(common::Stores().fieldUnit, devices[q - 1], 0, 0) < 0) return 0;
    return common::CurrentDevice().equipmentPage;
  }
  // The device of the equipment group on a page (0: none).
  int DeviceOnPage(int page) {
    LoadPlanPage(page);
    for (const linova::PageRecord& r : linova::ReadPageRecords())
      if (r.graphicType == linova::kEquipmentGraphicType && r.type == DC_REC_GROUP_HEAD) {
        const size_t at = r.text.find(" device ");
        if (at != std::string::npos) return atoi(r.text.c_str() + at + 8);
      }
    return 0;
  }
  bool PageFile(int page) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
  }
  std::vector<int> devices;
};

// Three pages before page 2: pages 2..5 become 5..8 with their equipment, pages 2..4 are empty.
TEST_F(SingleLinePages, InsertedPagesMoveTheFollowingPagesEquipment) {
  Show(2);
  ASSERT_EQ(common::InsertPlanPagesBefore(mainWindow, 3), 1);
  EXPECT_EQ(common::Pages().pageCount, 8);
  const int expected[5] = {1, 5, 6, 7, 8};
  for (int q = 1; q <= 5; ++q) EXPECT_EQ(PageOf(q), expected[q - 1]) << "Q" << q;
  for (int page = 2; page <= 4; ++page) EXPECT_EQ(DeviceOnPage(page), 0) << "page " << page << " is empty";
  EXPECT_EQ(DeviceOnPage(5), devices[1]);
}

// The page limit of 512: with 510 pages three more are refused whole, two are inserted.
TEST_F(SingleLinePages, AtMostTheFreePagesAreInserted) {
  common::Pages().pageCount = 510;
  SavePlanPageCounts();
  Show(5);
  EXPECT_EQ(common::InsertPlanPagesBefore(mainWindow, 3), 0);
  EXPECT_EQ(common::Pages().pageCount, 510);
  EXPECT_EQ(PageOf(5), 5) << "nothing moved";
  Show(5);
  ASSERT_EQ(common::InsertPlanPagesBefore(mainWindow, 2), 1);
  EXPECT_EQ(common::Pages().pageCount, 512);
  EXPECT_EQ(PageOf(5), 7);
  EXPECT_EQ(PageOf(4), 4);
}

// Pages 2 and 4 exchange their contents and their equipment's pages; the scratch page leaves no
// file and the page count stays.
TEST_F(SingleLinePages, SwappedPagesExchangeTheirEquipmentsPages) {
  Show(2);
  ASSERT_EQ(common::MovePlanPageTo(mainWindow, 4), 1);
  EXPECT_EQ(PageOf(2), 4);
  EXPECT_EQ(PageOf(4), 2);
  EXPECT_EQ(PageOf(3), 3);
  EXPECT_EQ(DeviceOnPage(2), devices[3]);
  EXPECT_EQ(DeviceOnPage(4), devices[1]);
  EXPECT_FALSE(PageFile(common::ScratchPage()));
  EXPECT_EQ(common::Pages().pageCount, 5);
}

// Deleting page 1 (the title-block check loads page 2 first): page 1's equipment loses its
// placement, page 2's becomes page 1's; No to message 1200 changes nothing.
TEST_F(SingleLinePages, ADeletedPagesEquipmentIsUnplacedAndTheNextMovesUp) {
  Show(1);
  standin::ui::AnswerNextBox(IDNO);
  EXPECT_EQ(common::DeleteCurrentPlanPage(mainWindow, true), 0);
  EXPECT_EQ(PageOf(1), 1);
  EXPECT_EQ(common::Pages().pageCount, 5);
  Show(1);
  standin::ui::AnswerNextBox(IDYES);
  ASSERT_EQ(common::DeleteCurrentPlanPage(mainWindow, true), 1);
  EXPECT_EQ(PageOf(1), 0) << "page 1's equipment unplaced";
  EXPECT_EQ(PageOf(2), 1);
  EXPECT_EQ(PageOf(5), 4);
  EXPECT_EQ(common::Pages().pageCount, 4);
  EXPECT_EQ(DeviceOnPage(1), devices[1]);
}

}  // namespace
}  // namespace linovatest
