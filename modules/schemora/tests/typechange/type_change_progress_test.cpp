// The change run under its progress dialog: a run over a device of the field to a type of the
// system's device store writes the device, remembers the pair and writes the setting back; a run
// stopped at once leaves the field store and the memory file untouched; a written device on a
// mounting place gets the target's type in the place's device list.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>

#include <standin/ui_script.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "devicemodify/place_device_dialog.h"
#include "devicemodify/place_device_rows.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page_store.h"
#include "common/masterdata/symbol_records.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "typechange/type_change_images.h"
#include "typechange/type_change_fixture.h"
#include "typechange/type_change_progress.h"
#include "typechange/type_change_store.h"

namespace schemoratest {
namespace {

using namespace schemora;

class TypeChangeProgressTest : public TypeChangeFixture {
 protected:
  void SetUp() override {
    TypeChangeFixture::SetUp();
    ClearTypeChangeSession();
    MakeDeviceStore();
    ASSERT_NO_FATAL_FAILURE(MatchT1Against({4, 3}));
    ASSERT_EQ(TypeChange().outcome, kOutcomeExact);
  }
  void TearDown() override {
    DataBaseUnitClose(15);
    if (placesSet) {
      common::PlanDataState& p = common::PlanData();
      p.places = keptPlaces;
      p.placeCount = keptCount;
    }
    ClearTypeChangeSession();
    common::ResetDataFolder();
    TypeChangeFixture::TearDown();
  }
  // "Keszulek.Msf" of the data folder with type 6, symbols 4 and 3.
  void MakeDeviceStore() {
    common::SetDataFolder("C:\\TypeChangeData\\");
    CreateDirectoryA("C:\\TypeChangeData", nullptr);
    WriteSystemDeviceType(common::DataFolder(), 6, "TYPE-6", {4, 3});
  }
  // The plan holds one mounting place, at list element 1.
  void UseOnePlace() {
    common::PlanDataState& p = common::PlanData();
    keptPlaces = p.places;
    keptCount = p.placeCount;
    placesSet = true;
    memset(&place, 0, sizeof place);
    place.list_element = 1;
    place.place_number = 1;
    strcpy(place.designation, "P1");
    p.places = &place;
    p.placeCount = 1;
  }
  std::string ProjectFolder() {
    const SystemStateBlock* system = common::Module().ond->system_state;
    return std::string(system->projects_folder, strnlen(system->projects_folder, sizeof system->projects_folder)) +
           std::string(system->project_name, strnlen(system->project_name, sizeof system->project_name)) + ".All\\";
  }
  // Device 1 listed on place 1 (with device 9 beside it, both of type 2 and an arrangement 77), the
  // run, and the place's stored list: its items, null when it cannot be read back.
  const PlacedDeviceItem* RunOnOnePlace() {
    if (!placesSet) UseOnePlace();
    const short levels[] = {256, 255, 255, 255, 255, 0};
    const std::string path = FieldFolder(1) + "\\PlaceAparat.Inf";
    if (DataBaseUnitNewOpen(15, path.c_str(), levels) != 0) return nullptr;
    DataBaseNameWrite(15, 0, 1, "PlaceAparats for Brinvexo STROVAN V8.4");
    DataBaseUnitClose(15);
    if (OpenPlaceAparatFile(0) != -1) return nullptr;
    LoadPlacedDevices(1, 0, kPlacedDeviceSegment);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    list.count = 3;
    for (int i : {1, 2}) {
      SetPlacedInt16(list.items[i], placed::kDevice, i == 1 ? 1 : 9);
      SetPlacedInt16(list.items[i], placed::kType, 2);
      SetPlacedInt16(list.items[i], 187, 77);
    }
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(1, kPlacedDeviceSegment);
    DataBaseUnitClose(15);
    for (TypeChangeListEntry& e : TypeChange().list)
      if (e.deviceNumber == 1 && e.subDevice < 0) e.place = 1;
    standin::ui::AnswerNextDialog("DeviceChangeGeneralasBox", 0);
    DeviceChangeGeneralasDlg();
    if (OpenPlaceAparatFile(0) != -1) return nullptr;
    LoadPlacedDevices(1, 0, kPlacedDeviceSegment);
    DataBaseUnitClose(15);
    if (common::PlacedDevices().count != 3) return nullptr;
    return common::PlacedDevices().items;
  }
  void CheckArrangement(int16_t reference, const char* name) {
    ArrangementRecord record = {};
    record.dimensions[0] = 100, record.dimensions[1] = 200, record.dimensions[2] = 50;
    record.ipCode = 54;
    const std::string project = ProjectFolder();
    WriteSystemDeviceType(project, 6, "TYPE-6", {4, 3});
    ASSERT_GE(DataBaseUnitOpen(kSystemDeviceUnit, (project + "Keszulek.Msf").c_str(), 1), 0);
    DataBaseSegmensWrite(kSystemDeviceUnit, 3, 6, 6, &reference, sizeof reference);
    if (reference == 5000) DataBaseSegmensWrite(kSystemDeviceUnit, 3, 6, 9, &record, sizeof record);
    DataBaseUnitClose(kSystemDeviceUnit);
    if (reference != 5000) {
      const short levels[] = {129, 2048, 0};
      const std::string symbols = std::string(common::DataFolder()) + "Elrendez.Msf";
      ASSERT_GE(DataBaseUnitNewOpen(6, symbols.c_str(), levels), 0);
      DataBaseNameWrite(6, 0, 1, "PlaceSymbolData for Brinvexo STROVAN V8.4");
      DataBaseSetSegmens(6, 1, 3, 4);
      DataBaseNameWrite(6, 1, 3, name);
      DataBaseSegmensWrite(6, 1, 3, 2, &record, sizeof record);
      DataBaseUnitClose(6);
    }
    const PlacedDeviceItem* stored = RunOnOnePlace();
    ASSERT_NE(stored, nullptr);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&stored[1]);
    auto number = [&](int offset) {
      double v = 0;
      memcpy(&v, bytes + offset, sizeof v);
      return v;
    };
    int32_t protection = 0;
    memcpy(&protection, bytes + 320, sizeof protection);
    EXPECT_EQ(PlacedInt16(stored[1], 187), reference);
    EXPECT_EQ(bytes[303], 1) << "the reference flag";
    EXPECT_EQ(PlacedText(stored[1], 267, 36), name);
    EXPECT_EQ(bytes[191], 1) << "the record flag";
    EXPECT_EQ(number(304), 100.0);
    EXPECT_EQ(number(312), 200.0);
    EXPECT_EQ(number(192), 50.0);
    EXPECT_EQ(protection, 54);
  }
  MountingPlaceRecord place;
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptCount = 0;
  bool placesSet = false;
  std::string StoreBytes() {
    std::string all;
    for (int segment = 1; segment <= 3; ++segment) {
      static char buffer[700000];
      int length = 0;
      DataBaseSegmensRead(Unit(), DEVICE_LEVEL, 1, segment, buffer, sizeof buffer, &length);
      all.append(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    }
    return all;
  }
};

TEST_F(TypeChangeProgressTest, ARunWritesTheDevicesAndRemembersThePair) {
  standin::ui::AnswerNextDialog("DeviceChangeGeneralasBox", 0);
  DeviceChangeGeneralasDlg();
  EXPECT_FALSE(TypeChangeRunning());
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  EXPECT_EQ(common::CurrentDevice().typeReference, 6);
  EXPECT_STREQ(common::CurrentDevice().typeName, "TYPE-6");
  EXPECT_EQ(common::CurrentParts().parts[0].symbolNumber, 4);
  EXPECT_EQ(common::CurrentParts().parts[0].column, 20);
  const std::string mapping = root->ReadFile("Projects/Proj.All/DeviceTypeChange.Csv");
  ASSERT_GE(mapping.size(), 6u);
  EXPECT_EQ(mapping.substr(mapping.size() - 6), ";6;1\r\n");
  EXPECT_TRUE(TypeChange().list.empty());  // the list is cleared at the end
}

TEST_F(TypeChangeProgressTest, ARunStoppedAtOnceChangesNothing) {
  const std::string before = StoreBytes();
  standin::ui::AnswerNextDialog("DeviceChangeGeneralasBox", 0, {standin::ui::RunCode([](HWND) {
                                  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
                                })});
  common::Module().ond->OperationRunFlag = 0;
  DeviceChangeGeneralasDlg();
  EXPECT_EQ(StoreBytes(), before);
  EXPECT_FALSE(root->Exists("Projects/Proj.All/DeviceTypeChange.Csv"));
}

TEST_F(TypeChangeProgressTest, AWrittenDeviceOnAPlaceGetsTheTargetTypeInThePlaceList) {
  const PlacedDeviceItem* stored = RunOnOnePlace();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(PlacedInt16(stored[1], placed::kType), 6);
  EXPECT_EQ(PlacedText(stored[1], placed::kTypeText, 37), "TYPE-6");
  EXPECT_EQ(PlacedInt16(stored[1], 4), 1) << "the nominal number";
  EXPECT_EQ(PlacedInt16(stored[1], 187), 0) << "no arrangement: the old one cleared";
  EXPECT_EQ(stored[1].referenceFromType, 0);
  EXPECT_EQ(PlacedInt16(stored[2], placed::kType), 2);
  EXPECT_EQ(PlacedInt16(stored[2], 187), 77) << "another device keeps its arrangement";
}

// The project's device store gives type 6 an arrangement reference; its record (the type's own, or
// symbol 3 of the arrangement symbols with its name) brings the sizes and the protection code.
TEST_F(TypeChangeProgressTest, ThePlacedDeviceTakesTheTypesOwnArrangementGraphic) { CheckArrangement(5000, ""); }

TEST_F(TypeChangeProgressTest, ThePlacedDeviceTakesTheArrangementSymbolWithItsName) { CheckArrangement(3, "Cabinet"); }

}  // namespace
}  // namespace schemoratest
