// The scan of the pages chosen for a plan append: what the loaded page uses is marked (places, bus
// wires, strips, each device once) while the open field's current page alone is scanned as it is.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "append_fixture.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "planappend/append_state.h"
#include "planappend/page_scan.h"

namespace schemoratest {
namespace {

using namespace schemora;

class AppendPageScanTest : public AppendFixture {
 protected:
  void SetUp() override {
    AppendFixture::SetUp();
    PlanAppendState& s = PlanAppend();
    s.sourceField = 1;  // the open field, its current page (3) alone
    s.pageSelected[2] = 1;
    s.currentPageOnly = 1;
    s.sourcePlaceCount = 3;
    keptFunction = common::PlanData().strips.function[2];
  }
  void TearDown() override {
    common::PlanData().strips.function[2] = keptFunction;
    AppendFixture::TearDown();
  }
  void Part(int c, int r, int device, int part) {
    Halo(c, r) = 1u | (1u << 17);
    Leir(c, r) = (static_cast<uint32_t>(part) << 1) | (static_cast<uint32_t>(device) << 9);
  }
  uint8_t keptFunction = 0;
};

TEST_F(AppendPageScanTest, TheCurrentPageAloneIsScannedInMemoryAndEachDeviceCountsOnce) {
  Halo(3, 3) = 2u << 2;                         // place 2
  Halo(4, 3) = 9u << 2;                         // a place above the source's count reads as 1
  Kieg(5, 5) = 2u | 16u | (3u << 8);            // bus wire 3
  Kieg(6, 5) = 16u | (4u << 8);                 // no bus-wire cell without bit 1
  Halo(8, 8) = 1u << 16;                        // a terminal of strip entry 2
  Leir(8, 8) = 4u << 3;
  common::PlanData().strips.function[2] = 2;
  Part(10, 10, 7, 1);
  Part(20, 10, 7, 2);
  Part(30, 10, 7, 3);
  Part(40, 10, 9, 1);
  Part(50, 10, 5, 0);  // a symbol without device: counted only for another facility
  ScanSelectedPages(nullptr);
  const PlanAppendState& s = PlanAppend();
  EXPECT_EQ(s.placeUsed[0], 1);
  EXPECT_EQ(s.placeUsed[1], 1);
  EXPECT_EQ(s.placeUsed[8], 0);
  EXPECT_EQ(s.busWireUsed[2], 1);
  EXPECT_EQ(s.busWireUsed[3], 0);
  EXPECT_EQ(s.stripUsed[2], 1);
  EXPECT_EQ(AppendScan().usedDevices, 2);
  EXPECT_EQ(AppendScan().unidentifiedSymbols, 0);
  EXPECT_EQ(Halo(3, 3), 2u << 2) << "the page was neither loaded nor replaced";
  EXPECT_EQ(s.sourceFieldUnit, 0);

  // The same cells of a page of another facility count the symbol without device.
  PlanAppend().otherFacility = 1;
  memset(PlanAppend().busWireUsed, 0, sizeof PlanAppend().busWireUsed);
  AppendScan() = AppendScanCounters();
  ScanPageUsage(nullptr);
  EXPECT_EQ(AppendScan().unidentifiedSymbols, 1);
  EXPECT_EQ(AppendScan().facilitySymbols, 1);
  EXPECT_EQ(PlanAppend().busWireUsed[2], 1);
}

// Field 2 of the project read as another facility's field: devices 5 (a part type without maker),
// 6 (a maker's type) and 7 (typed in the facility's own data) on page 1, device 5 again on page 2.
TEST_F(AppendPageScanTest, AnotherFacilitysDevicesAreCountedOnceAndClassified) {
  const std::string folder = FieldFolder(kAppendSourceField);
  CreateDirectoryA(folder.c_str(), nullptr);
  const short levels[] = {256, 255, 255, 255, 513, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(kSourceFieldUnit, (folder + "\\Mezo.Dat").c_str(), levels), 0);
  ASSERT_GE(DataBaseNameWrite(kSourceFieldUnit, 0, 1, common::kFieldDataSignature), 0);
  const DeviceWorkRecord keptDevice = common::CurrentDevice();
  struct Device {
    int number;
    int16_t subType;
    const char* typeSource;
    int16_t type;
  } kDevices[] = {{5, 3, "", 4}, {6, 0, "Maker", 2}, {7, 0, "", 9}};
  for (const Device& d : kDevices) {
    DeviceWorkRecord& w = common::CurrentDevice();
    memset(&w, 0, sizeof w);
    memset(&common::CurrentParts(), 0, sizeof common::CurrentParts());
    w.subTypeReferences[0] = d.subType;
    strcpy(w.typeSource, d.typeSource);
    w.typeReference = d.type;
    ASSERT_GE(WriteDeviceWorkRecord(kSourceFieldUnit, d.number, 1, 1, 0), 0);
  }
  common::CurrentDevice() = keptDevice;
  const std::vector<std::vector<int>> pages = {{5, 6, 7}, {5}};
  for (size_t n = 0; n < pages.size(); ++n) {
    std::vector<uint32_t> halo(kGridCells, 0), leir(kGridCells, 0), empty(kGridCells, 0);
    for (size_t k = 0; k < pages[n].size(); ++k) {
      halo[10 * kGridColumns + 10 + 10 * k] = 1u | (1u << 17);
      leir[10 * kGridColumns + 10 + 10 * k] = (1u << 1) | (static_cast<uint32_t>(pages[n][k]) << 9);
    }
    const int page = static_cast<int>(n + 1);
    ASSERT_GE(DataBaseSetSegmens(kSourceFieldUnit, kLogicalPageLevel, page, kSegmentTerm), 0);
    const std::pair<int, const std::vector<uint32_t>*> planes[] = {
        {kSegmentHalo, &halo}, {kSegmentKieg, &empty}, {kSegmentLeir, &leir}, {kSegmentWire, &empty}, {kSegmentTerm, &empty}};
    for (const auto& p : planes)
      ASSERT_GE(DataBaseSegmensWrite(kSourceFieldUnit, kLogicalPageLevel, page, p.first, p.second->data(), kPlaneBytes), 0);
    ASSERT_GE(DataBaseNameWrite(kSourceFieldUnit, kLogicalPageLevel, page, kLogicalPageTag), 0);
  }
  DataBaseUnitClose(kSourceFieldUnit);

  PlanAppendState& s = PlanAppend();
  s.otherFacility = 1;
  strcpy(s.sourceFacilityName, ond->system_state->project_name);
  s.sourceField = kAppendSourceField;
  s.currentPageOnly = 0;
  memset(s.pageSelected, 0, sizeof s.pageSelected);
  s.pageSelected[0] = s.pageSelected[1] = 1;
  ScanSelectedPages(nullptr);
  const AppendScanCounters& counters = AppendScan();
  EXPECT_EQ(counters.usedDevices, 3) << "device 5 on two pages counts once";
  EXPECT_EQ(counters.notCopyable, 1);
  EXPECT_EQ(counters.notCopyableTypeExists, 1);
  EXPECT_EQ(counters.losingType, 1);
  EXPECT_EQ(s.sourceFieldUnit, 0);
  EXPECT_EQ(memcmp(&common::CurrentDevice(), &keptDevice, sizeof keptDevice), 0) << "the module's device is back";
}

}  // namespace
}  // namespace schemoratest
