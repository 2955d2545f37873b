// The scan of the pages chosen for a plan append: what the loaded page uses is marked (places, bus
// wires, strips, each device once) while the open field's current page alone is scanned as it is.
#include <string.h>

#include <gtest/gtest.h>

#include "append_fixture.h"
#include "common/project/plan_data_segments.h"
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

}  // namespace
}  // namespace schemoratest
