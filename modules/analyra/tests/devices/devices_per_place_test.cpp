// Step 12, the devices per mounting place: the lists kept up to date across runs (devices moved,
// left, appended, other modules' values kept), terminal-type devices without position, duplicate
// designations, the old unit brought up, and the arrangement graphic of an item.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include <testsupport/sheet_fixture.h>

#include "../potentials/analysis_report.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_records.h"
#include "common/project/project_store.h"
#include "devices/devices_per_place.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/analysis_texts.h"

namespace analyratest {
namespace {

using namespace analyra;
using common::fieldfiles::kPlaceAparatUnit;

// Runs the per-place collection on a small project with two planned places and checks the lists it
// leaves behind. Devices writes the device records and their designation group to the field store,
// Run collects them, and List reads a place's items back through the shared reader. Calling
// Devices and Run again in one test plays a later run on changed data, with EditItem in between
// standing for another module's changes. The helpers open and close the list unit themselves, so
// it must be closed whenever one of them, or Run, is called.
constexpr int kPlaceTestUnit = common::kFieldStoreUnit;

// A terminalType of 1 marks a terminal-type device, and a deviceType of 0 leaves it without a
// type; 4 is the one type that MakeDeviceData provides.
struct PlaceTestDevice {
  int number;
  int place;
  int panel;
  const char* designation;
  int terminalType = 0;
  int deviceType = 0;
};

// Holds a project, an open field store and an error report, plus the two databases from which an
// item can draw its dimensions. SetUp closes both databases again, so only the store and the
// report stay open for the test.
class DevicesPerPlace : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    MakeProject(nullptr, 0);
    MakeFieldStore(7, "FieldData for Brinvexo STROVAN V100L");
    ASSERT_GE(DataBaseUnitOpen(kPlaceTestUnit, (FieldFolder(7) + "\\Mezo.Dat").c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    host->plan_writable = 1;
    ond->OperationRunFlag = 1;
    GivePlaces(2);
    for (int i = 0; i < 2; ++i) {
      placeBlock[static_cast<size_t>(i)].list_element = i + 1;
      placeBlock[static_cast<size_t>(i)].planned_flag = 1;  // planned
      snprintf(placeBlock[static_cast<size_t>(i)].designation, 17, "P%i", i + 1);
    }
    // A strip index counted from 0; the item and the device record hold it plus one, so 4 shows up
    // as 5.
    settings.default_terminal_strip = 4;
    settings.default_terminal_position = 9999;
    LoadOpeningTexts();
    LoadAnalysisTexts();
    OpenTestReport(settings);
    MakeDeviceData();
    MakeArrangementSymbols();
  }
  void TearDown() override {
    CloseErrorReport();
    common::fieldfiles::CloseListUnit(kPlaceAparatUnit);
    DataBaseUnitClose(kPlaceTestUnit);
    memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
    memset(&common::CurrentBoxes(), 0, sizeof(DeviceBoxTable));
    common::Devices().codeCount = common::Devices().groupCount = 0;
    SheetFixture::TearDown();
  }
  // Reading the report closes it, so a test that runs the collection again must open a new one
  // first.
  std::vector<std::string> Report() { return CloseTestReport(*root); }
  static int Messages(const std::vector<std::string>& lines, int id) {
    char head[16];
    snprintf(head, sizeof head, ":[%4i]:", id);
    return CountLines(lines, head);
  }

  std::string ProjectAll() { return "C:\\Projects\\Proj.All\\"; }
  std::string DataFolder() {
    // install_root is a fixed-size field, so strnlen keeps the read inside it even when no
    // terminating zero is present.
    return std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) + "ZarvoWin32\\Data\\";
  }
  // The project's device database: type 4 with its own arrangement graphic (5000) of 30 x 40 x 50.
  void MakeDeviceData() {
    const short levels[] = {16, 16, 16, 64, 64, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(20, (ProjectAll() + "Keszulek.Msf").c_str(), levels), 0);
    DataBaseNameWrite(20, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3");
    DataBaseSetSegmens(20, 3, 4, 9);
    const int16_t reference[2] = {5000, 0};
    // The length is in bytes, so only the first int16, the reference 5000, is stored. The matching
    // dimensions follow in segment 9 of the same type.
    DataBaseSegmensWrite(20, 3, 4, 6, reference, 2);
    ArrangementRecord r;
    memset(&r, 0, sizeof r);
    r.dimensions[0] = 30;
    r.dimensions[1] = 40;
    r.dimensions[2] = 50;
    r.ipCode = 65;
    DataBaseSegmensWrite(20, 3, 4, 9, &r, sizeof r);
    DataBaseUnitClose(20);
  }
  // The common arrangement symbols: symbol 8 with data, symbol 7 without.
  void MakeArrangementSymbols() {
    // CreateDirectoryA makes one level at a time, so the parent comes first: cutting 6 characters
    // removes "\Data\" and leaves the path ending in ZarvoWin32. The results are ignored, since an
    // existing folder serves just as well.
    CreateDirectoryA(std::string(DataFolder()).substr(0, DataFolder().size() - 6).c_str(), nullptr);
    CreateDirectoryA(DataFolder().c_str(), nullptr);
    const short levels[] = {16, 2048, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(20, (DataFolder() + "Elrendez.Msf").c_str(), levels), 0);
    DataBaseNameWrite(20, 0, 1, common::kArrangementSymbolSignature);
    DataBaseNameWrite(20, 1, 8, "Cabinet 8");
    // Only symbol 8 gets a data segment. Symbol 7 is left out on purpose, as the counterpart whose
    // reference the collection has to drop.
    DataBaseSetSegmens(20, 1, 8, 2);
    ArrangementRecord r;
    memset(&r, 0, sizeof r);
    r.dimensions[0] = 100;
    r.dimensions[1] = 200;
    r.dimensions[2] = 25;
    r.ipCode = 54;
    DataBaseSegmensWrite(20, 1, 8, 2, &r, sizeof r);
    DataBaseUnitClose(20);
  }

  // The field's devices: the records and one designation group holding them all.
  void Devices(const std::vector<PlaceTestDevice>& devices) {
    for (const PlaceTestDevice& d : devices) {
      memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
      memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
      memset(&common::CurrentBoxes(), 0, sizeof(DeviceBoxTable));
      DeviceWorkRecord& w = common::CurrentDevice();
      strcpy(w.designation, d.designation);
      strcpy(w.typeName, "TYPE");
      w.placeNumber = static_cast<int16_t>(d.place);
      w.panelNumber = static_cast<int16_t>(d.panel);
      w.flags[0] = 1;
      w.flags[1] = static_cast<uint8_t>(d.terminalType);
      w.flags[3] = 1;
      w.typeReference = static_cast<int16_t>(d.deviceType);
      // -1 means that the device has no position yet; for a terminal-type device without a panel
      // this is what brings in the project's default.
      w.panelPosition = -1;
      ASSERT_GE(WriteDeviceWorkRecord(kPlaceTestUnit, d.number, 1, 1, 1), 0);
    }
    common::DeviceModelState& m = common::Devices();
    m.codeCount = 1;
    m.codes[0].groupElement = 1;
    strcpy(m.codes[0].code, "K");
    ASSERT_GE(WriteGroupIndexTable(kPlaceTestUnit), 0);
    memset(m.group, 0, sizeof m.group);
    m.groupCount = static_cast<int>(devices.size());
    for (size_t i = 0; i < devices.size(); ++i) {
      m.group[i].device = devices[i].number;
      // Place and panel are held twice, in the device record and in the group item, and both
      // copies are written alike here.
      m.group[i].place = devices[i].place;
      m.group[i].panel = devices[i].panel;
      strcpy(m.group[i].designation, devices[i].designation);
    }
    ASSERT_GE(WriteDeviceGroupItems(kPlaceTestUnit, 1), 0);
    // Emptying the tables in memory leaves the store as the source, so the collection has to load
    // codes and groups itself.
    m.codeCount = m.groupCount = 0;
  }

  // A place's list as the shared reader gives it: the items after item 0.
  std::vector<PlacedDeviceItem> List(int place) {
    EXPECT_EQ(OpenPlaceAparatFile(0), -1);
    LoadPlacedDevices(place, 0, 1);
    const PlacedDeviceBuffer& list = common::PlacedDevices();
    // Item 0 belongs to the place itself and is skipped. The lower bound of 1 keeps the range
    // valid for a count of 0: begin and end are then both items + 1 and the result is empty, while
    // a count of 3 gives items 1 and 2.
    std::vector<PlacedDeviceItem> items(list.items + 1, list.items + std::max<int>(list.count, 1));
    common::fieldfiles::CloseListUnit(kPlaceAparatUnit);
    return items;
  }
  static std::vector<int> Numbers(const std::vector<PlacedDeviceItem>& items) {
    std::vector<int> out;
    for (const PlacedDeviceItem& i : items) out.push_back(i.device);
    return out;
  }
  // Changes one stored item as another module would.
  void EditItem(int place, int device, void (*edit)(PlacedDeviceItem&)) {
    ASSERT_EQ(OpenPlaceAparatFile(0), -1);
    LoadPlacedDevices(place, 0, 1);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    for (int i = 1; i < list.count; ++i)
      if (list.items[i].device == device) edit(list.items[i]);
    // The edit goes straight into the buffer, so the list has to be marked as changed by hand
    // before it is saved.
    common::ListFiles().placedChanged = true;
    SavePlacedDevices(place, 1);
    common::fieldfiles::CloseListUnit(kPlaceAparatUnit);
  }
  int SegmentLength(int place) {
    EXPECT_EQ(OpenPlaceAparatFile(0), -1);
    int count = 0, sizes[4] = {};
    DataBaseGetSegmens(kPlaceAparatUnit, 1, place, &count, sizes, 4);
    common::fieldfiles::CloseListUnit(kPlaceAparatUnit);
    // The raw size of the place's first segment, or -1 when the place has none; this tells a place
    // never written from one that holds only its own item.
    return count >= 1 ? sizes[0] : -1;
  }
  void Run() {
    ond->OperationRunFlag = 1;
    CollectDevicesPerPlace(1);
  }
};

TEST_F(DevicesPerPlace, AMovedDeviceLeavesItsOldListAndIsAppendedToTheNewKeepingTheOthersValues) {
  // Device 2 has an arrangement graphic: the cabinet values belong to an item with one.
  Devices({{1, 1, 0, "-K1"}, {2, 1, 0, "-K2", 0, 4}, {3, 2, 0, "-K3"}});
  Run();
  EXPECT_EQ(Numbers(List(1)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Numbers(List(2)), (std::vector<int>{3}));
  EditItem(1, 2, [](PlacedDeviceItem& i) {
    i.cabinetValue = 17;
    i.cabinetValues[1] = 2.5;
  });
  // The second run sees device 1 in place 2. It must vanish from the first list and join the
  // second at the end, after device 3, although its number is lower.
  Devices({{1, 2, 0, "-K1"}, {2, 1, 0, "-K2", 0, 4}, {3, 2, 0, "-K3"}});
  Run();
  const std::vector<PlacedDeviceItem> first = List(1), second = List(2);
  EXPECT_EQ(Numbers(first), (std::vector<int>{2}));
  EXPECT_EQ(Numbers(second), (std::vector<int>{3, 1}));
  EXPECT_EQ(first[0].cabinetValue, 17) << "another module's value stays";
  EXPECT_EQ(first[0].cabinetValues[1], 2.5);
  EXPECT_EQ(first[0].state, 255);
  EXPECT_STREQ(second[1].designation, "-K1");
  EXPECT_EQ(second[1].terminalPosition, -1);
  EXPECT_EQ(second[1].constructionState, 1);
}

TEST_F(DevicesPerPlace, APlaceWhoseLastDeviceLeftKeepsOnlyItsOwnItem) {
  Devices({{1, 1, 0, "-K1"}});
  Run();
  // A list takes 2147 bytes plus 388 per item, the place's own included: 2923 bytes with one
  // device and 2535 once it has left.
  EXPECT_EQ(SegmentLength(1), 2147 + 2 * 388);
  Devices({{1, 2, 0, "-K1"}});
  Run();
  EXPECT_EQ(SegmentLength(1), 2147 + 388);
  EXPECT_TRUE(List(1).empty());
  EXPECT_EQ(Numbers(List(2)), (std::vector<int>{1}));
}

TEST_F(DevicesPerPlace, ATerminalTypeDeviceWithoutPositionOrPanelGetsTheProjectsDefaultWrittenBack) {
  Devices({{5, 1, 0, "-X5", /*terminalType=*/1}});
  Run();
  const std::vector<PlacedDeviceItem> items = List(1);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].stripOrPanel, 5) << "the default strip index + 1";
  EXPECT_EQ(items[0].terminalPosition, 9999);
  // The default goes to the device record as well as to the item, so the record is read again from
  // the store to see what was really written.
  ASSERT_GE(ReadDeviceWorkRecord(kPlaceTestUnit, 5, 0, 0), 0);
  EXPECT_EQ(common::CurrentDevice().panelByte, 5);
  EXPECT_EQ(common::CurrentDevice().panelPosition, 9999);
}

TEST_F(DevicesPerPlace, TheSameDesignationInTwoPanelsOfAPlaceIsReportedOnlyWithoutGost) {
  // Three devices share a designation, but only 1 and 2 also share a place, which makes one
  // message. Device 3 has the same panel number as device 1 and still does not clash.
  Devices({{1, 1, 1, "-K1"}, {2, 1, 2, "-K1"}, {3, 2, 1, "-K1"}});
  Run();
  EXPECT_EQ(Messages(Report(), 651), 1) << "place 2's -K1 is another place's";
  OpenTestReport(settings);
  // With this bit set in the system flags the same devices give no message 651. The bit is taken
  // back straight after the run.
  host->system_flags |= 0x10000;
  Run();
  host->system_flags &= ~0x10000u;
  EXPECT_EQ(Messages(Report(), 651), 0);
  // Report closed the second report too, so another is opened to leave the test in the state SetUp
  // created, with TearDown closing it.
  OpenTestReport(settings);
}

TEST_F(DevicesPerPlace, AnOldUnitIsBroughtUpSignedAndThenCollected) {
  const short levels[] = {1, 0};
  const std::string path = FieldFolder(7) + "\\PlaceAparat.Inf";
  ASSERT_EQ(DataBaseUnitNewOpen(kPlaceAparatUnit, path.c_str(), levels), 0);
  DataBaseNameWrite(kPlaceAparatUnit, 0, 1, kPlaceAparatOldSignature);
  // The old unit is closed before the run, because the collection opens the same file under the
  // same unit number.
  DataBaseUnitClose(kPlaceAparatUnit);
  Devices({{1, 1, 0, "-K1"}});
  Run();
  ASSERT_GE(DataBaseUnitOpen(kPlaceAparatUnit, path.c_str(), 0), 0);
  char name[64] = {};
  DataBaseNameRead(kPlaceAparatUnit, 0, 1, name, sizeof name);
  DataBaseUnitClose(kPlaceAparatUnit);
  EXPECT_STREQ(name, kPlaceAparatSignature);
  EXPECT_EQ(Numbers(List(1)), (std::vector<int>{1}));
}

TEST_F(DevicesPerPlace, TheTypesArrangementGraphicGivesTheItemItsDimensions) {
  Devices({{1, 1, 0, "-K1", 0, /*deviceType=*/4}});
  Run();
  // Type 4 refers to graphic 5000, so the item takes 30 x 40 x 50 and IP 65 from the type's own
  // data, and referenceFromType records where the reference came from.
  const PlacedDeviceItem item = List(1).at(0);
  EXPECT_EQ(item.arrangement, 5000);
  EXPECT_EQ(item.referenceFromType, 1);
  EXPECT_EQ(item.dimensionsFromGraphic, 1);
  EXPECT_EQ(item.width, 30);
  EXPECT_EQ(item.height, 40);
  EXPECT_EQ(item.depth, 50);
  EXPECT_EQ(item.ipClass, 65);
}

TEST_F(DevicesPerPlace, AChosenSymbolKeepsItsDataAndOneWithoutDataLosesReferenceMakerAndDimensions) {
  Devices({{1, 1, 0, "-K1"}, {2, 1, 0, "-K2"}});
  Run();
  // Neither device has a type, so the reference set here is the only one the next run can work
  // from.
  EditItem(1, 1, [](PlacedDeviceItem& i) { i.arrangement = 8; });
  EditItem(1, 2, [](PlacedDeviceItem& i) {
    i.arrangement = 7;
    // The stale values are planted so that the zeros expected later prove a clearing and not
    // merely fields that were never filled.
    i.width = 11;
    i.dimensionsFromGraphic = 1;
    i.cabinetValue = 3;
  });
  Run();
  const std::vector<PlacedDeviceItem> items = List(1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].arrangement, 8);
  EXPECT_STREQ(items[0].symbolName, "Cabinet 8");
  EXPECT_EQ(items[0].width, 100);
  EXPECT_EQ(items[0].ipClass, 54);
  EXPECT_EQ(items[1].arrangement, 0) << "symbol 7 has no data";
  EXPECT_EQ(items[1].width, 0);
  EXPECT_EQ(items[1].dimensionsFromGraphic, 0);
  EXPECT_EQ(items[1].cabinetValue, 0);
}

TEST_F(DevicesPerPlace, AnUnplannedPlaceIsLeftAsItIs) {
  Devices({{1, 1, 0, "-K1"}});
  placeBlock[0].planned_flag = 0;
  Run();
  // -1 means that no segment exists for the place, so the run has not even written the place's own
  // item.
  EXPECT_EQ(SegmentLength(1), -1);
}

}  // namespace
}  // namespace analyratest
