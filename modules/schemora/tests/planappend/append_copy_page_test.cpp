// One page of field 2 copied into field 1 as its new last page, as the copy worker copies each
// page, through the control call the stand-in host uses: the page's places, bus wire, terminal,
// device and cable mark go to what the copy made in the open field, and all of it is stored.
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "append_fixture.h"
#include "common/base/memory_blocks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/cell_bits.h"
#include "planappend/append_source.h"
#include "records/logical_grid.h"
#include "schemora/testing.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kCopiedPage = 2;
constexpr int kTargetPages = 3;

class AppendCopyPageTest : public AppendFixture {
 protected:
  void SetUp() override {
    AppendFixture::SetUp();
    // The open field: page count 3 and one place, "+T1".
    common::Pages().pageCount = kTargetPages;
    TargetPlaces({"+T1"});
    ASSERT_GE(SaveSzerhelyRecords(-1), 0);
    common::Devices().codeCount = 0;
    ASSERT_GE(WriteGroupIndexTable(common::kFieldStoreUnit), 0);
    MakeSource();
  }
  void TearDown() override {
    common::MemFree(&common::PlanData().places);
    common::PlanData().placeCount = 0;
    common::Devices().codeCount = common::Devices().groupCount = 0;
    AppendFixture::TearDown();
  }
  // The module's place table as a block of its own with these places of field 1.
  static void TargetPlaces(const std::vector<std::string>& names) {
    common::PlanDataState& plan = common::PlanData();
    plan.places = nullptr;
    ASSERT_TRUE(common::MemLock(&plan.places, static_cast<DWORD>(names.size() + 4) * sizeof(MountingPlaceRecord)));
    for (size_t i = 0; i < names.size(); ++i) {
      plan.places[i].place_number = static_cast<int32_t>(i + 1);
      plan.places[i].field_number = 1;
      snprintf(plan.places[i].designation, sizeof plan.places[i].designation, "%s", names[i].c_str());
    }
    plan.placeCount = static_cast<int>(names.size());
    plan.placeRoom = static_cast<int>(names.size() + 4);
  }
  // Field 2: places "+P1" and "+P2", bus wire "L1" in group "400V", strip entry "X1", device "K1"
  // (number 5), cable 1 from +P1 to +P2 with three cores, and page 2 with a cell of each.
  void MakeSource() {
    const std::string folder = FieldFolder(kAppendSourceField);
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kSourceFieldUnit, (folder + "\\Mezo.Dat").c_str(), levels), 0);
    {
      AppendSourceStore source(kSourceFieldUnit);
      common::PlanDataState& plan = common::PlanData();
      ASSERT_TRUE(common::MemLock(&plan.places, 6 * sizeof(MountingPlaceRecord)));
      for (int i = 0; i < 2; ++i) {
        plan.places[i].place_number = i + 1;
        plan.places[i].field_number = kAppendSourceField;
        snprintf(plan.places[i].designation, sizeof plan.places[i].designation, "+P%i", i + 1);
      }
      plan.placeCount = 2;
      ASSERT_GE(SaveSzerhelyRecords(-1), 0);
      plan.busWires = BusWireTable{};
      strcpy(plan.busWires.version, "V10.0");
      snprintf(plan.busWires.group_names[0], sizeof plan.busWires.group_names[0], "400V");
      plan.busWires.group_order[0] = 1;
      snprintf(plan.busWires.wire_names[0], sizeof plan.busWires.wire_names[0], "L1");
      plan.busWires.wire_group[0] = 1;
      plan.busWires.wire_order[0] = 1;
      ASSERT_GE(SaveBusWireTable(), 0);
      plan.strips = TerminalStripList{};
      strcpy(plan.strips.version, "V10.0");
      plan.strips.order[0] = 1;
      snprintf(plan.strips.names[0], sizeof plan.strips.names[0], "X1");
      ASSERT_GE(SaveTerminalStripList(), 0);
      // The device "K1" in place 1.
      DeviceWorkRecord& w = common::CurrentDevice();
      memset(&common::Devices().work, 0, sizeof w);
      memset(&common::Devices().parts, 0, sizeof common::Devices().parts);
      memset(&common::Devices().boxes, 0, sizeof common::Devices().boxes);
      strcpy(w.designation, "K1");
      strcpy(w.designationCode, "K");
      w.symbolPartCount = 1;
      w.placeNumber = 1;
      common::CurrentParts().parts[0].symbolNumber = 1;
      common::CurrentParts().parts[0].state = 2;
      common::CurrentParts().parts[0].pageNumber = kCopiedPage;
      ASSERT_GE(WriteDeviceWorkRecord(kSourceFieldUnit, 5, 1, 1, 1), 0);
      // Cable 1 of field 2 in the field's cable file.
      common::CableFile() = common::CableFileState();
      LoadPlaceCableTable(kAppendSourceField);
      StoreCable(0, 1, 2, 3, "W1");
      ASSERT_EQ(SavePlaceCableTable(), 2);
      common::CableFile() = common::CableFileState();
      // Page 2: place 1 on the left half, place 2 on the right, and a cell of each kind.
      std::vector<uint32_t> halo(kGridCells, 0), kieg(kGridCells, 0), leir(kGridCells, 0), wire(kGridCells, 0),
          term(kGridCells, 0);
      auto at = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c) halo[at(c, r)] = (c < 40 ? 1u : 2u) << 2;
      kieg[at(10, 30)] = 2u | (1u << 4) | (1u << 8);  // bus wire 1 ("L1")
      halo[at(12, 12)] |= 1u << 16;                   // a terminal of strip entry 0, number 7, both marks
      leir[at(12, 12)] = (2u << 3) | (7u << 8) | 3u;
      halo[at(20, 20)] |= 1u | (1u << 17);            // part 1 of device 5
      leir[at(20, 20)] = (1u << 1) | (5u << 9);
      halo[at(50, 25)] |= 1u | (1u << 17);            // a mark of cable 1, core 2
      leir[at(50, 25)] = 504u;
      wire[at(50, 25)] = (static_cast<uint32_t>(kAppendSourceField) << 25) | (1u << 15) | (2u << 9) | (1u << 2);
      ASSERT_GE(DataBaseSetSegmens(kSourceFieldUnit, kLogicalPageLevel, kCopiedPage, kSegmentTerm), 0);
      const std::pair<int, const std::vector<uint32_t>*> planes[] = {{kSegmentHalo, &halo},
                                                                     {kSegmentKieg, &kieg},
                                                                     {kSegmentLeir, &leir},
                                                                     {kSegmentWire, &wire},
                                                                     {kSegmentTerm, &term}};
      for (const auto& p : planes)
        ASSERT_GE(DataBaseSegmensWrite(kSourceFieldUnit, kLogicalPageLevel, kCopiedPage, p.first, p.second->data(),
                                       kPlaneBytes),
                  0);
      ASSERT_GE(DataBaseNameWrite(kSourceFieldUnit, kLogicalPageLevel, kCopiedPage, kLogicalPageTag), 0);
    }
    DataBaseUnitClose(kSourceFieldUnit);
    settings.current_field = 1;
  }
};

TEST_F(AppendCopyPageTest, APageOfAnotherFieldBecomesTheOpenFieldsLastPageWithItsItemsMadeThere) {
  ASSERT_EQ(SchemoraAppendCopyPage(kAppendSourceField, kCopiedPage, "Proj"), kTargetPages + 1);
  EXPECT_EQ(settings.current_field, 1) << "the open field is current again";
  // The places: +P1 and +P2 added behind +T1, the cells on them.
  common::PlanDataState& plan = common::PlanData();
  ASSERT_EQ(plan.placeCount, 3);
  EXPECT_STREQ(plan.places[1].designation, "+P1");
  EXPECT_STREQ(plan.places[2].designation, "+P2");
  EXPECT_EQ(plan.places[1].field_number, 1) << "a place of the source field moves into the open field";
  EXPECT_EQ(plan.places[1].carried_v900[0], 0) << "the append mark is cleared before the places are saved";
  EXPECT_EQ((HaloOf(5, 5) >> 2) & 0xFF, 2u);
  EXPECT_EQ((HaloOf(60, 5) >> 2) & 0xFF, 3u);
  // The bus wire made in the open field's first slot, the strip entry, the device, the cable.
  EXPECT_STREQ(plan.busWires.wire_names[0], "L1");
  EXPECT_EQ((KiegOf(10, 30) >> 8) & 0xFF, 1u);
  int entry = -1;
  for (int e = 0; e < kTerminalStrips && entry < 0; ++e)
    if (strcmp(plan.strips.names[e], "X1") == 0) entry = e;
  ASSERT_GE(entry, 0) << "the strip entry is made in the open field";
  EXPECT_EQ((LeirOf(12, 12) >> 3) & 0x1F, static_cast<uint32_t>(entry + 2));
  EXPECT_EQ(LeirOf(12, 12) & 3u, 2u) << "\"SorPrioritas\" 1 takes the priority mark, the fixing stays";
  EXPECT_EQ((LeirOf(12, 12) >> 8) & 0x3FF, 7u) << "a terminal with a mark left keeps its number";
  const int device = CellDevice(20, 20);
  ASSERT_GT(device, 0);
  ASSERT_GE(ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 1), 0);
  EXPECT_STREQ(common::CurrentDevice().designation, "K1");
  EXPECT_EQ(common::CurrentDevice().placeNumber, 2);
  EXPECT_EQ(common::CurrentParts().parts[0].pageNumber, kTargetPages + 1);
  EXPECT_EQ(WireOf(50, 25) >> 25, 1u) << "the mark names the open field";
  EXPECT_EQ((WireOf(50, 25) >> 15) & 0x3FF, 1u);
  common::CableFile() = common::CableFileState();
  ASSERT_EQ(LoadPlaceCableTable(1), 2);
  ASSERT_EQ(ReadCableRecord(0, 2), 2);
  EXPECT_EQ(common::CableFile().table.entries[0].start_place, 2);
  EXPECT_EQ(common::CableFile().table.entries[0].end_place, 3);
  EXPECT_EQ(common::CableFile().record.cores[1].used, 2);
  EXPECT_EQ(common::CableFile().record.cores[1].mark_page, kTargetPages + 1);
  EXPECT_EQ(common::CableFile().record.cores[1].mark_column, 50);
  // All of it stored: the page, the page count and the places read back.
  EXPECT_EQ(common::Pages().pageCount, kTargetPages + 1);
  uint32_t stored[kGridCells];
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(common::kFieldStoreUnit, kLogicalPageLevel, kTargetPages + 1, kSegmentLeir, stored,
                                sizeof stored, &length),
            0);
  EXPECT_EQ((stored[20 * kGridColumns + 20] >> 9) & 0xFFF, static_cast<uint32_t>(device));
  ASSERT_GE(LoadSzerhelyRecords(), 0);
  EXPECT_EQ(common::PlanData().placeCount, 3);
}

}  // namespace
}  // namespace schemoratest
