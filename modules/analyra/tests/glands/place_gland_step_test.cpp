// Step 22 on a field of two mounting places: the cables of the field's cable table get their
// diameters from the cable store and their glands from the material store, the places' gland
// and material lists are written to the field database, and a second run keeps what the first
// chose.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include <testsupport/sheet_fixture.h>

#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "connect/page_link.h"
#include "devices/devices_per_place.h"
#include "libs/pageconnect/page_connect_record.h"
#include "gland_stores.h"
#include "glands/place_gland_step.h"
#include "glands/place_materials.h"
#include "hubrix_double.h"
#include "libs/analysissettings/gland_selection.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr int kGlandField = 7;
constexpr char kGlandDataFolder[] = "C:\\GlandData\\";

constexpr int GlandStepIp(int first, int second) { return GlandIp(first, second); }

class GlandStepRun : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    hubrix_double::Reset();
    MakeProject(nullptr, 0);
    MakeFieldStore(kGlandField, "FieldData for Brinvexo STROVAN V100L");
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(kGlandField) + "\\Mezo.Dat").c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    host->plan_writable = 1;
    ond->OperationRunFlag = 1;
    GivePlaces(2);
    for (int i = 0; i < 2; ++i) {
      MountingPlaceRecord& p = placeBlock[static_cast<size_t>(i)];
      p.list_element = i + 1;
      p.planned_flag = 1;
      p.field_number = kGlandField;
      snprintf(p.designation, sizeof p.designation, "P%i", i + 1);
    }
    placeBlock[0].protection_class = GlandStepIp(5, 4);
    placeBlock[1].protection_class = GlandStepIp(4, 1);
    CreateDirectoryA("C:\\GlandData", nullptr);
    common::SetDataFolder(kGlandDataFolder);
    CableStore();
    MaterialStore({{11, "PG16", "G-16", 13.0, 16.0, 16.0, 3},
                   {12, "PG11", "G-11", 4.0, 10.0, 11.0, 3},
                   {13, "Cover", "C-1", 0.0, 100.0, 1.0, 1}});
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    analysissettings::GlandSelection().loaded = true;
    analysissettings::GlandSelection().ipLoaded = true;
    analysissettings::GlandSelection().current.settings.ipCompare = 1;
    analysissettings::GlandSelection().current.settings.projectDataSet = 1;
  }
  void TearDown() override {
    DataBaseUnitClose(common::kFieldStoreUnit);
    common::ResetDataFolder();
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    hubrix_double::Reset();
    SheetFixture::TearDown();
  }

  void CableStore() { ASSERT_TRUE(WriteGlandCableStore(kGlandDataFolder, {{6, 16.0}, {7, 9.5}})); }
  void MaterialStore(const std::vector<GlandStoreMaterial>& materials) {
    ASSERT_TRUE(WriteGlandMaterialStore(kGlandDataFolder, materials));
  }

  // Cable index k between the places, of construction `construction`.
  void StoreCable(int k, int from, int to, int construction, const char* name) {
    ASSERT_NE(LoadPlaceCableTable(kGlandField), 0);
    ASSERT_TRUE(WriteGlandTestCable(k, from, to, construction, name));
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }

  // The cabinet of place 2's first placed-device list.
  void StoreCabinet() {
    ASSERT_TRUE(OpenPlaceAparatUnit());
    PlacedDeviceBuffer& list = common::PlacedDevices();
    memset(&list, 0, sizeof list);
    list.count = 1;
    list.items[0].deviceType = 4;
    list.items[0].arrangement = 21;
    snprintf(list.items[0].symbolName, sizeof list.items[0].symbolName, "Box 600");
    snprintf(list.items[0].dataText, sizeof list.items[0].dataText, "B-600");
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(2, 1);
    common::fieldfiles::CloseListUnit(common::fieldfiles::kPlaceAparatUnit);
  }
};

TEST_F(GlandStepRun, EveryCableEndGetsAGlandAndThePlacesTheirMaterialRows) {
  StoreCable(0, 1, 2, 6, "W1");  // 16.0 mm, between the places
  StoreCable(1, 1, 1, 7, "W2");  // 9.5 mm, both ends at place 1: one entry
  StoreCable(2, 1, 2, 6, "W3");
  StoreCabinet();
  CollectPlaceGlandsAndCabinets();
  ASSERT_EQ(ond->OperationRunFlag, 1);

  const PlaceGlandList one = LoadPlaceGlandList(common::kFieldStoreUnit, 1);
  ASSERT_EQ(one.entries.size(), 3u);
  EXPECT_DOUBLE_EQ(one.entries[0].outerDiameter, 16.0);
  EXPECT_EQ(one.entries[0].material, 11);
  EXPECT_STREQ(one.entries[0].materialName, "PG16");
  EXPECT_STREQ(one.entries[0].articleCode, "G-16");
  EXPECT_STREQ(one.entries[0].otherEndName, "P2");
  EXPECT_DOUBLE_EQ(one.entries[1].outerDiameter, 9.5);
  EXPECT_EQ(one.entries[1].material, 12);
  EXPECT_EQ(one.entries[0].flags & (kGlandReadDiameter | kGlandChooseAgain | kGlandNewCable), 0);

  // Place 1 (IP54 reaches the required IP41): two 16 mm glands in one row, then the 11 mm one.
  const PlaceMaterialList rows = LoadPlaceMaterialList(common::kFieldStoreUnit, 1);
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_EQ(rows.rows[0].material, 11);
  EXPECT_DOUBLE_EQ(rows.rows[0].quantity, 2.0);
  EXPECT_STREQ(rows.rows[0].unit, "db");
  EXPECT_EQ(rows.rows[0].kind, 4);
  EXPECT_EQ(rows.rows[1].material, 12);

  // Place 2: its cabinet first, then its two glands.
  const PlaceMaterialList two = LoadPlaceMaterialList(common::kFieldStoreUnit, 2);
  ASSERT_EQ(two.rows.size(), 2u);
  EXPECT_EQ(two.rows[0].kind, 1);
  EXPECT_STREQ(two.rows[0].name, "Box 600");
  EXPECT_STREQ(two.rows[0].articleCode, "B-600");
  EXPECT_EQ(two.rows[1].material, 11);
  EXPECT_DOUBLE_EQ(two.rows[1].quantity, 2.0);
  int segments = 0;
  DataBaseGetSegmens(common::kFieldStoreUnit, 1, 2, &segments, nullptr, 0);
  EXPECT_GE(segments, 15);
}

TEST_F(GlandStepRun, ASecondRunKeepsTheGlandsAndAChangedCableIsChosenAgain) {
  StoreCable(0, 1, 2, 6, "W1");
  StoreCable(1, 1, 2, 6, "W2");
  CollectPlaceGlandsAndCabinets();
  ASSERT_EQ(LoadPlaceGlandList(common::kFieldStoreUnit, 1).entries.size(), 2u);

  // The second cable becomes a thin one; the material store loses the 16 mm gland's article
  // code, which only a fresh choice would read.
  StoreCable(1, 1, 2, 7, "W2");
  MaterialStore({{11, "PG16", "G-16b", 13.0, 16.0, 16.0, 3}, {12, "PG11", "G-11", 4.0, 10.0, 11.0, 3}});
  CollectPlaceGlandsAndCabinets();
  const PlaceGlandList one = LoadPlaceGlandList(common::kFieldStoreUnit, 1);
  ASSERT_EQ(one.entries.size(), 2u);
  EXPECT_STREQ(one.entries[0].articleCode, "G-16");  // kept
  EXPECT_EQ(one.entries[1].material, 12);            // chosen again
  EXPECT_DOUBLE_EQ(one.entries[1].outerDiameter, 9.5);
}

TEST_F(GlandStepRun, APlaceBelowTheRequiredClassWantsNoGlandRows) {
  placeBlock[1].protection_class = GlandStepIp(5, 4);
  placeBlock[0].protection_class = GlandStepIp(4, 1);
  hubrix_double::SetResult("IPCompare", -1);  // every class falls short of the required one
  analysissettings::GlandSelection().current.settings.ipCompare = 0;
  StoreCable(0, 1, 2, 6, "W1");
  CollectPlaceGlandsAndCabinets();
  // The selection segment was missing: a reset record that wants no glands.
  EXPECT_TRUE(LoadPlaceMaterialList(common::kFieldStoreUnit, 1).rows.empty());
  EXPECT_EQ(LoadPlaceGlandList(common::kFieldStoreUnit, 1).entries.size(), 1u);
}

// Places P1 and P2 of field 7 reach cables of field 2 through field links: P1 the 16 mm cable 1,
// P2 the 9.5 mm cable 2; another link of P1 ends at a far element that is not a cable. Field 2
// holds its places the other way round, so a place found by its position would be the wrong one.
class GlandStepLinks : public GlandStepRun {
 protected:
  void SetUp() override {
    GlandStepRun::SetUp();
    MakeFieldStore(2, "FieldData for Brinvexo STROVAN V100L");
    StorePlaces(kGlandField, {"P1", "P2"});
    StorePlaces(2, {"P2", "P1"});
    settings.current_field = 2;
    StoreCable(0, 2, 1, 6, "L1");  // field 2's P1 to its P2
    StoreCable(1, 1, 2, 7, "L2");
    settings.current_field = kGlandField;
    LoadPlaceCableTable(kGlandField);  // the own field's cable table: made empty
    using pageconnect::MakePageConnectRecord;
    std::vector<pageconnect::PageConnectRecord> own = {MakePageConnectRecord(1, 10, 5, 2, 3, 4, 5),
                                                       MakePageConnectRecord(1, 20, 5, 2, 3, 6, 5),
                                                       MakePageConnectRecord(1, 30, 5, 2, 3, 8, 5)};
    own[0].place_number = 1;
    own[1].place_number = 2;
    own[2].place_number = 1;
    for (auto& r : own) r.kind = 2;
    std::vector<pageconnect::PageConnectRecord> far = {MakePageConnectRecord(3, 4, 5, kGlandField, 1, 10, 5),
                                                       MakePageConnectRecord(3, 6, 5, kGlandField, 1, 20, 5),
                                                       MakePageConnectRecord(3, 8, 5, kGlandField, 1, 30, 5)};
    for (size_t i = 0; i < far.size(); ++i) {
      far[i].kind = i == 2 ? 3 : 1;  // the third a terminal
      far[i].place_field = kGlandField;
      far[i].end_b = static_cast<int16_t>(i + 1);
      far[i].end_c = kGlandField;
    }
    WritePageWire(kGlandField, own);
    WritePageWire(2, far);
    // The places of the current field as the analysis holds them: loaded from its store.
    common::PlanData().places = nullptr;
    ASSERT_EQ(LoadSzerhelyRecords(), 2);
  }
  void TearDown() override {
    FreeSzerhelyRecords();
    ForgetPageLinkRecords(-1);
    GlandStepRun::TearDown();
  }

  void StorePlaces(int field, const std::vector<const char*>& names) {
    std::vector<MountingPlaceRecord> places(names.size() + 1);
    for (size_t i = 0; i < names.size(); ++i) {
      places[i] = placeBlock[0];
      places[i].list_element = static_cast<int32_t>(i + 1);
      places[i].place_number = static_cast<int32_t>(i + 1);
      snprintf(places[i].designation, sizeof places[i].designation, "%s", names[i]);
    }
    DataBaseUnitClose(common::kFieldStoreUnit);
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(field) + "\\Mezo.Dat").c_str(), 1), 0);
    common::PlanDataState& plan = common::PlanData();
    plan.places = places.data();
    plan.placeCount = static_cast<int>(names.size());
    ASSERT_GE(SaveSzerhelyRecords(0), 0);
    plan.places = placeBlock.data();
    plan.placeCount = 2;
    DataBaseUnitClose(common::kFieldStoreUnit);
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(kGlandField) + "\\Mezo.Dat").c_str(), 1), 0);
  }

  void WritePageWire(int field, const std::vector<pageconnect::PageConnectRecord>& records) {
    char path[MAX_PATH] = {0};
    PageWireFilePath(field, path, sizeof path);
    ASSERT_TRUE(pageconnect::WritePageConnectFile(path, records));
  }
};

TEST_F(GlandStepLinks, EachPlaceGetsOnlyTheCablesOfItsOwnFieldLinks) {
  CollectPlaceGlandsAndCabinets();
  ASSERT_EQ(ond->OperationRunFlag, 1);
  EXPECT_EQ(settings.current_field, kGlandField);
  EXPECT_TRUE(common::Stores().fieldOpen);
  EXPECT_EQ(ond->field_store_writable, 1);
  const PlaceGlandList one = LoadPlaceGlandList(common::kFieldStoreUnit, 1);
  ASSERT_EQ(one.entries.size(), 1u);
  EXPECT_EQ(one.entries[0].sideField, 2);
  EXPECT_EQ(one.entries[0].cableTable, kGlandField);
  EXPECT_EQ(one.entries[0].cableIndex, 0);
  EXPECT_DOUBLE_EQ(one.entries[0].outerDiameter, 16.0);
  EXPECT_EQ(one.entries[0].material, 11);
  EXPECT_STREQ(one.entries[0].name, "L1");
  // Field 2's P1 is its place 2, where L1 starts: the far end is field 2's P2.
  EXPECT_EQ(one.entries[0].otherEndPlace, 1);
  EXPECT_STREQ(one.entries[0].otherEndName, "P2");
  const PlaceGlandList two = LoadPlaceGlandList(common::kFieldStoreUnit, 2);
  ASSERT_EQ(two.entries.size(), 1u);
  EXPECT_EQ(two.entries[0].cableIndex, 1);
  EXPECT_DOUBLE_EQ(two.entries[0].outerDiameter, 9.5);
  EXPECT_EQ(two.entries[0].material, 12);
  // The current field's places are its own again.
  ASSERT_EQ(common::PlanData().placeCount, 2);
  EXPECT_STREQ(common::PlanData().places[0].designation, "P1");
}

TEST_F(GlandStepRun, LinkedCableKeysAreKeptOnceAndAtMost511) {
  std::vector<LinkedCableKey> keys;
  AddLinkedCableKey(keys, 2, 7, 5);
  AddLinkedCableKey(keys, 2, 7, 5);
  AddLinkedCableKey(keys, 2, 8, 5);
  EXPECT_EQ(keys.size(), 2u);
  for (int i = 0; i < 600; ++i) AddLinkedCableKey(keys, 3, 7, i);
  EXPECT_EQ(keys.size(), static_cast<size_t>(kLinkedCableRoom));
}

}  // namespace
}  // namespace analyratest
