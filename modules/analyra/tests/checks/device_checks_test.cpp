// The device checks of the check run over the plan's designation groups: the devices without a
// device type with the positions of their used parts.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>
#include <tabulon_testing.h>
#include <drawcore/testing.h>

#include "checks/check_run.h"
#include "common/base/small_routines.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "host/page_host.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "run/analysis_run.h"
#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "connect/link_texts.h"
#include "database_check_fixture.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

class DeviceChecksTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1});
    common::Devices() = common::DeviceModelState();
    common::PageRun().counter = 0;
    common::Stores().pageOffsets.first_page[6] = 1;  // field 7's pages count from 1
  }
  void TearDown() override {
    common::Devices() = common::DeviceModelState();
    DatabaseCheckFixture::TearDown();
  }
  // Device `device` "-K<device>" with its type (below 1: none), `parts` symbol parts of which
  // the first `used` are used, on page 1 in row 5 at columns 10, 20, ..., and box parts used.
  void StoreDevice(int device, int type, int parts, int used, int boxes) {
    DeviceWorkRecord& w = NewDevice(device);
    common::DeviceModelState& s = common::Devices();
    w.typeReference = static_cast<int16_t>(type);
    w.symbolPartCount = static_cast<int16_t>(parts);
    w.terminalPointCount = static_cast<int16_t>(boxes ? 2 * boxes : 0);
    for (int i = 0; i < parts; ++i) {
      DevicePartRecord& p = s.parts.parts[i];
      p.symbolNumber = static_cast<int16_t>(3 + i);
      p.state = i < used ? 2 : 0;
      p.placeNumber = 1;
      p.pageNumber = 1;
      p.column = static_cast<int16_t>(10 + 10 * i);
      p.row = 5;
    }
    for (int q = 0; q < boxes; ++q) {
      DeviceBoxPart& b = s.boxes.boxes[q];
      b.state = 2;
      b.placeNumber = 1;
      b.pageNumber = 2;
      b.column = static_cast<int16_t>(30 + 10 * q);
      b.row = 8;
    }
    StoreCurrentDevice(device);
  }
  std::vector<std::string> Run() {
    ReadGroupIndexTable(common::Stores().fieldUnit);
    analyra::CheckDevicesWithoutType();
    return Report();
  }
};

TEST_F(DeviceChecksTest, ADeviceWithoutTypeIsListedWithEachUsedPartAndBoxPart) {
  StoreDevice(1, -1, 4, 3, 2);
  StoreDevice(2, 7, 2, 2, 0);
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(ond->error_count, 1);
  EXPECT_EQ(CountLines(lines, ":[ 750]:"), 1);
  EXPECT_EQ(CountLines(lines, " - -K1"), 1) << "the device line";
  EXPECT_EQ(CountLines(lines, "-K2"), 0) << "a typed device";
  EXPECT_EQ(CountLines(lines, "   -Szimb\xf3lum: '"), 3) << "the used parts only";
  for (int g = 1; g <= 3; ++g) {
    std::string position = analyra::LinkPosition(7, 1, 10 * g, 5);
    position.erase(position.find_last_not_of(' ') + 1);  // the report keeps no trailing blanks
    char part[40];
    snprintf(part, sizeof part, "(%i.) [%i.] ", g + 2, g);
    EXPECT_EQ(CountLines(lines, std::string(part) + "R\xe9sz. Poz\xed" "ci\xf3 " + position), 1) << part;
  }
  EXPECT_EQ(CountLines(lines, analyra::SearchCentralText(233, "Doboz") + " ["), 2) << "the box parts";
  EXPECT_EQ(common::PageRun().counter, 1) << "one step for the one group";
}

TEST_F(DeviceChecksTest, ACertifiedSymbolIsNamedAsSuchWithItsOwnNumber) {
  StoreDevice(1, 0, 1, 1, 0);
  common::Devices().parts.parts[0].symbolNumber = 2048 + 9;
  StoreCurrentDevice(1);
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, "[Min\xf5s\xedtett szimb\xf3lum] '"), 1);
  EXPECT_EQ(CountLines(lines, "(9.) [1.]"), 1);
}

TEST_F(DeviceChecksTest, AStopEndsTheListBeforeTheNextGroup) {
  StoreDevice(1, -1, 1, 1, 0);
  ond->OperationRunFlag = 0;
  EXPECT_EQ(CountLines(Run(), ":[ 750]:"), 0);
}

}  // namespace
}  // namespace analyratest

namespace analyratest {
namespace {

// The grids of the placement tests' pages (grid only: halo and leir), and the pages whose grid
// cannot be read.
struct PlacementTestPages {
  std::map<int, std::pair<std::vector<uint32_t>, std::vector<uint32_t>>> grids;
  std::set<int> unreadable;
  std::vector<int> loads;
};
PlacementTestPages& PlacementPagesOfTest() {
  static PlacementTestPages pages;
  return pages;
}
int PlacementTestLoad(int page) {
  PlacementTestPages& t = PlacementPagesOfTest();
  t.loads.push_back(page);
  LogicalGridPlanes& g = sheet::Planes();
  std::fill(g.halo, g.halo + kGridCells, 0u);
  std::fill(g.leir, g.leir + kGridCells, 0u);
  if (t.unreadable.count(page)) return sheet::kStoreFailed;
  auto found = t.grids.find(page);
  if (found != t.grids.end()) {
    std::copy(found->second.first.begin(), found->second.first.end(), g.halo);
    std::copy(found->second.second.begin(), found->second.second.end(), g.leir);
  }
  return sheet::kStoreDone;
}
int PlacementTestNoPage(int) { return sheet::kStoreFailed; }

class DevicePlacementsTest : public DeviceChecksTest {
 protected:
  void SetUp() override {
    DeviceChecksTest::SetUp();
    PlacementPagesOfTest() = PlacementTestPages();
    analyra::Pages() = {PlacementTestNoPage, PlacementTestLoad, PlacementTestNoPage, PlacementTestNoPage};
    analyra::AnalysisRun() = analyra::AnalysisRunState();
    analyra::AnalysisRun().pageCount = 3;
  }
  void TearDown() override {
    analyra::Pages() = analyra::HostPages();
    analyra::AnalysisRun() = analyra::AnalysisRunState();
    tabulon::testing::FailWrite(Unit(), 0);
    DeviceChecksTest::TearDown();
  }
  static int Unit() { return common::Stores().fieldUnit; }
  // Part `part` (1-based) of the device anchored at the cell of the page.
  static void PlaceOnGrid(int page, int device, int part, int column, int row) {
    auto& grid = PlacementPagesOfTest().grids[page];
    grid.first.resize(kGridCells);
    grid.second.resize(kGridCells);
    grid.first[sheet::CellIndex(column, row)] = 1u | (1u << 17);
    grid.second[sheet::CellIndex(column, row)] = static_cast<uint32_t>((device * 256 + part) * 2);
  }
  // Each part's drawing segment given bytes, as a placed part has them.
  static void GiveDrawings(int device, int parts) {
    const char drawing[16] = "part drawing";
    for (int p = 1; p <= parts; ++p) ASSERT_GE(DataBaseSegmensWrite(Unit(), 3, device, p + 3, drawing, sizeof drawing), 0);
  }
  static int SegmentLength(int device, int segment) {
    int count = 0, sizes[512] = {};
    if (DataBaseGetSegmens(Unit(), 3, device, &count, sizes, 512) < 0 || count < segment) return -1;
    return sizes[segment - 1];
  }
  static bool DeviceExists(int device) {
    int count = 0;
    return DataBaseGetSegmens(Unit(), 3, device, &count, nullptr, 0) >= 0 && count > 0;
  }
  static std::vector<DesignationGroupItem> GroupItems() {
    ReadDeviceGroupItems(Unit(), 1);
    const common::DeviceModelState& s = common::Devices();
    return std::vector<DesignationGroupItem>(s.group, s.group + s.groupCount);
  }
  static bool GroupNames(int device) {
    for (const DesignationGroupItem& i : GroupItems())
      if (i.device == device) return true;
    return false;
  }
  std::vector<std::string> RunPlacements() {
    ReadGroupIndexTable(Unit());
    analyra::CheckDevicePlacements();
    return Report();
  }
};

TEST_F(DevicePlacementsTest, FindingAPartLooksAtItsCellThenAtTheAnchorCellsAndNeverOffTheGrid) {
  struct Case {
    const char* why;
    int column, row;  // where the part is placed on the grid; -1 nowhere
    int anchored;     // the cell is an anchor cell
    int askColumn, askRow;
    int result;
  };
  const Case kCases[] = {
      {"at its cell", 10, 5, 1, 10, 5, 1},
      {"at another anchor cell", 30, 7, 1, 10, 5, 2},
      {"at another cell that is no anchor", 30, 7, 0, 10, 5, -1},
      {"nowhere", -1, -1, 0, 10, 5, -1},
      {"column 80: the next row's first cell is not looked at", 0, 6, 1, 80, 5, -1},
      {"row 50: one past the grid", 10, 49, 1, 10, 50, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    std::fill(planes[0].begin(), planes[0].end(), 0u);
    std::fill(planes[1].begin(), planes[1].end(), 0u);
    if (c.column >= 0) {
      Halo(c.column, c.row) = 1u | (c.anchored ? 1u << 17 : 0u);
      Leir(c.column, c.row) = (4 * 256 + 2) * 2;
    }
    EXPECT_EQ(analyra::FindDevicePartOnPage(c.askRow, c.askColumn, 1, 4), c.result);
  }
}

TEST_F(DevicePlacementsTest, ADeviceWhosePartsAreAllGoneLosesThePositionsAndIsDeleted) {
  StoreDevice(1, 5, 2, 2, 0);
  GiveDrawings(1, 2);
  StoreDevice(2, 5, 1, 1, 0);
  PlaceOnGrid(1, 2, 1, 10, 5);
  const std::vector<std::string> lines = RunPlacements();
  EXPECT_EQ(CountLines(lines, ":[ 645]:"), 2);
  EXPECT_EQ(CountLines(lines, ":[ 646]:"), 1);
  EXPECT_FALSE(DeviceExists(1));
  EXPECT_FALSE(GroupNames(1));
  EXPECT_TRUE(DeviceExists(2)) << "its part is where its record says";
  EXPECT_TRUE(GroupNames(2));
  EXPECT_EQ(PlacementPagesOfTest().loads, (std::vector<int>{1})) << "each page loaded once";
}

TEST_F(DevicePlacementsTest, ALostPartOfAPlacedDeviceHasItsPositionAndDrawingCleared) {
  StoreDevice(1, 5, 2, 2, 0);
  GiveDrawings(1, 2);
  PlaceOnGrid(1, 1, 1, 10, 5);
  const std::vector<std::string> lines = RunPlacements();
  EXPECT_EQ(CountLines(lines, ":[ 645]:"), 1);
  EXPECT_EQ(CountLines(lines, ":[ 646]:"), 0);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  const DevicePartRecord& lost = common::CurrentParts().parts[1];
  EXPECT_EQ(lost.state, 0);
  EXPECT_EQ(lost.pageNumber, 0);
  EXPECT_EQ(lost.column, 0);
  EXPECT_EQ(SegmentLength(1, 5), 0) << "the lost part's drawing";
  EXPECT_GT(SegmentLength(1, 4), 0) << "the placed part's drawing";
}

TEST_F(DevicePlacementsTest, ARecordedColumnOf80IsOffTheGridAndTheDeviceStaysOnASingleLinePage) {
  StoreDevice(1, 5, 1, 1, 0);
  common::Devices().parts.parts[0].column = 80;
  common::Devices().work.singleLineSymbol = 3;
  common::Devices().work.equipmentPage = 2;
  StoreCurrentDevice(1);
  PlaceOnGrid(1, 1, 1, 0, 6);  // the cell a column of 80 would have read
  const std::vector<std::string> lines = RunPlacements();
  EXPECT_EQ(CountLines(lines, ":[ 645]:"), 1);
  EXPECT_EQ(CountLines(lines, ":[ 646]:"), 0);
  EXPECT_TRUE(DeviceExists(1));
}

TEST_F(DevicePlacementsTest, ADevicePlacedThroughItsProtectionControlReferencesStays) {
  struct Case {
    const char* why;
    uint8_t flags;
    int entry;
    int32_t page;
    bool stays;
  };
  const Case kCases[] = {
      {"flag 32 and a referenced page", 32, 11, 4, true},
      {"a referenced page without the flag", 0, 0, 4, false},
      {"the flag without a page", 32, 3, 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Restart();
    StoreDevice(1, 5, 1, 1, 0);
    DeviceWorkRecord& w = common::Devices().work;
    w.value_13776 = c.flags;
    memcpy(w.block_13831 + 28 * c.entry, &c.page, sizeof c.page);
    StoreCurrentDevice(1);
    const std::vector<std::string> lines = RunPlacements();
    EXPECT_EQ(CountLines(lines, ":[ 645]:"), 1) << "its part is gone from the grid";
    EXPECT_EQ(CountLines(lines, ":[ 646]:"), c.stays ? 0 : 1);
    EXPECT_EQ(DeviceExists(1), c.stays);
    EXPECT_EQ(GroupNames(1), c.stays);
  }
}

TEST_F(DevicePlacementsTest, PartsThatAllLieInAnotherPlaceMoveTheDeviceThere) {
  StoreDevice(1, 5, 2, 2, 0);
  for (DevicePartRecord& p : common::Devices().parts.parts) p.placeNumber = 2;
  StoreCurrentDevice(1);
  PlaceOnGrid(1, 1, 1, 10, 5);
  PlaceOnGrid(1, 1, 2, 20, 5);
  const std::vector<std::string> lines = RunPlacements();
  EXPECT_EQ(CountLines(lines, ":[ 640]:"), 2);
  EXPECT_EQ(CountLines(lines, ":[ 450]:"), 1);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 0, 0), 0);
  EXPECT_EQ(common::CurrentDevice().placeNumber, 2);
  const std::vector<DesignationGroupItem> items = GroupItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].place, 2);
}

TEST_F(DevicePlacementsTest, PartsInDifferentPlacesAreReportedButDecideNothing) {
  StoreDevice(1, 5, 2, 2, 0);
  common::Devices().parts.parts[0].placeNumber = 2;
  StoreCurrentDevice(1);
  PlaceOnGrid(1, 1, 1, 10, 5);
  PlaceOnGrid(1, 1, 2, 20, 5);
  const std::vector<std::string> lines = RunPlacements();
  EXPECT_EQ(CountLines(lines, ":[ 640]:"), 1);
  EXPECT_EQ(CountLines(lines, ":[ 450]:"), 0);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 0, 0), 0);
  EXPECT_EQ(common::CurrentDevice().placeNumber, 1);
}

TEST_F(DevicePlacementsTest, APartOnAPageWhoseGridCannotBeReadKeepsItsDevice) {
  StoreDevice(1, 5, 1, 1, 0);
  common::Devices().parts.parts[0].pageNumber = 2;
  StoreCurrentDevice(1);
  GiveDrawings(1, 1);
  StoreDevice(2, 5, 1, 1, 0);
  common::Devices().parts.parts[0].pageNumber = 2;
  StoreCurrentDevice(2);
  PlacementPagesOfTest().unreadable.insert(2);
  const std::vector<std::string> lines = RunPlacements();
  EXPECT_EQ(CountLines(lines, ":[3998]:"), 1) << "the page named once";
  EXPECT_EQ(CountLines(lines, "   -2. lap"), 1);
  EXPECT_EQ(CountLines(lines, ":[ 645]:"), 0);
  EXPECT_EQ(CountLines(lines, ":[ 646]:"), 0);
  EXPECT_TRUE(DeviceExists(1));
  EXPECT_TRUE(DeviceExists(2));
  EXPECT_GT(SegmentLength(1, 4), 0);
}

TEST_F(DevicePlacementsTest, AFailedWriteNeverLeavesAGroupItemNamingADeletedDevice) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    Restart();
    StoreDevice(1, 5, 1, 1, 0);
    tabulon::testing::FailWrite(Unit(), k);
    RunPlacements();
    tabulon::testing::FailWrite(Unit(), 0);
    for (const DesignationGroupItem& item : GroupItems())
      if (item.device > 0) { EXPECT_TRUE(DeviceExists(item.device)) << item.device; }
  }
}

}  // namespace
}  // namespace analyratest

namespace analyratest {
namespace {

class DevicePartRepairTest : public DeviceChecksTest {
 protected:
  void SetUp() override {
    DeviceChecksTest::SetUp();
    common::FillDefaultSymbolFrame(&frame);
  }
  // The cells of a part whose frame is the default one (the 3 x 3 cells around its anchor), as a
  // placed part leaves them: the anchor cell with the rotation, the border cells flagged.
  void MarkPart(int device, int part, int column, int row, int rotation) {
    for (int r = row - 1; r <= row + 1; ++r)
      for (int c = column - 1; c <= column + 1; ++c) {
        const bool anchor = c == column && r == row;
        Halo(c, r) = 1u | (static_cast<uint32_t>(rotation) << 18) | (anchor ? 1u << 17 : 0u);
        Leir(c, r) = static_cast<uint32_t>((device * 256 + part) * 2) | (anchor ? 0u : 0x800000u);
      }
  }
  // Device `device` of `parts` parts, part `part` (1-based) recorded at the cell of page 1.
  void StorePart(int device, int parts, int part, int column, int row, int rotation) {
    StoreDevice(device, 5, parts, parts, 0);
    DevicePartRecord& p = common::Devices().parts.parts[part - 1];
    p.column = static_cast<int16_t>(column);
    p.row = static_cast<int16_t>(row);
    p.rotation = static_cast<int16_t>(rotation);
    StoreCurrentDevice(device);
  }
  std::vector<std::string> Repair() {
    analyra::RepairDevicePartsOnPage();
    return Report();
  }
  SymbolFrameRecord frame = {};
};

TEST_F(DevicePartRepairTest, ATurnedPartTakesTheRotationOfItsCell) {
  StorePart(3, 1, 1, 20, 20, 0);
  MarkPart(3, 1, 20, 20, 1);
  const std::vector<std::string> lines = Repair();
  EXPECT_EQ(CountLines(lines, ":[ 643]:"), 1);
  EXPECT_EQ(CountLines(lines, " /(1) ---> Forgat\xe1s \xe9rt\xe9k jav\xedt\xe1sa!"), 1);
  EXPECT_EQ(CountLines(lines, ":[ 647]:"), 0);
  ASSERT_GE(ReadDeviceWorkRecord(common::Stores().fieldUnit, 3, 1, 0), 0);
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_EQ(p.rotation, 1);
  EXPECT_EQ(p.rect[0], frame.frame.left[1]);
  EXPECT_EQ(p.terminals[0].x, frame.connectPoints[0].position[1][0]);
  EXPECT_EQ(p.terminals[0].y, frame.connectPoints[0].position[1][1]);
}

TEST_F(DevicePartRepairTest, APartAsItsRecordSaysIsLeftAlone) {
  StorePart(3, 1, 1, 20, 20, 0);
  MarkPart(3, 1, 20, 20, 0);
  const std::vector<uint32_t> halo = planes[0], leir = planes[1];
  EXPECT_EQ(CountLines(Repair(), ":[ 643]:"), 0);
  EXPECT_EQ(planes[0], halo);
  EXPECT_EQ(planes[1], leir);
}

// Two parts side by side in one row, or one above the other, each marked as a placement marks its
// frame (every 5-unit point of the rectangle, both borders included), the second last. Frames
// whose borders meet share the cells of that border: the repair gives them to the part it repairs
// later (the second, whose anchor comes later in the walk) and reports each with the other part
// and "too close"; frames a column of cells narrower, or further apart, share nothing and the page
// stays as it is. The frames are the default one (three columns) and a pole's frame (one column,
// three rows), read from the symbol store.
TEST_F(DevicePartRepairTest, NeighbouringPartsShareCellsOnlyWhereTheirFramesMeet) {
  struct Case {
    const char* why;
    int halfWidth;  // the frame's columns on each side of the anchor: 1 the default, 0 a pole's
    bool stacked;   // the second part below the first, else right of it
    int pitch;      // the columns (rows) from the first anchor to the second
    int shared;     // the cells of the shared border, reported each way
  };
  const Case kCases[] = {
      {"default frames two columns apart: their common border column", 1, false, 2, 3},
      {"default frames two rows apart: their common border row", 1, true, 2, 3},
      {"default frames three columns apart: side by side, nothing shared", 1, false, 3, 0},
      // The second covers the first's anchor: the page repair does not find the first part (the
      // placements' check reports it lost), and leaves the second as it is.
      {"default frames in neighbouring columns: one over the other's anchor", 1, false, 1, 0},
      {"pole frames two columns apart: a free column between them", 0, false, 2, 0},
      {"pole frames in neighbouring columns: side by side", 0, false, 1, 0},
      {"pole frames two rows apart: their common border cell", 0, true, 2, 1},
  };
  const short levels[] = {1, 16, 4, 0};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Restart();
    std::fill(planes[0].begin(), planes[0].end(), 0u);
    std::fill(planes[1].begin(), planes[1].end(), 0u);
    DeleteFileA("C:\\ZarvoWin32\\Tmp\\Frames.Msf");
    ASSERT_GE(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\ZarvoWin32\\Tmp\\Frames.Msf", levels), 0);
    SymbolFrameRecord pole;
    common::FillDefaultSymbolFrame(&pole);
    for (int v = 0; v < 4; v += 2) {  // upright; the parts are not turned
      pole.frame.left[v] = -5.0f * c.halfWidth;
      pole.frame.right[v] = 5.0f * c.halfWidth;
    }
    const int16_t frameNumber = 2;
    ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 2, frameNumber, 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, frameNumber, 1, &pole, sizeof pole), 0);
    ASSERT_GE(DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, 3, &frameNumber, 1), 0);  // part 1's symbol
    const int anchors[2][2] = {{20, 20}, {c.stacked ? 20 : 20 + c.pitch, c.stacked ? 20 + c.pitch : 20}};
    auto inFrame = [&](int device, int col, int r) {
      const int* a = anchors[device - 1];
      return abs(col - a[0]) <= c.halfWidth && abs(r - a[1]) <= 1;
    };
    for (int device : {1, 2}) {
      const int* a = anchors[device - 1];
      StorePart(device, 1, 1, a[0], a[1], 0);
      for (int r = a[1] - 1; r <= a[1] + 1; ++r)
        for (int col = a[0] - c.halfWidth; col <= a[0] + c.halfWidth; ++col) {
          const bool origin = col == a[0] && r == a[1];
          const bool border = !origin || c.halfWidth == 0;
          Halo(col, r) = 1u | (origin ? 1u << 17 : 0u);
          Leir(col, r) = static_cast<uint32_t>((device * 256 + 1) * 2) | (border ? 0x800000u : 0u);
        }
    }
    const std::vector<uint32_t> halo = planes[0];
    const std::vector<std::string> lines = Repair();
    DataBaseUnitClose(common::kCircuitSymbolUnit);
    EXPECT_EQ(CountLines(lines, ":[ 643]:"), 2 * c.shared);
    EXPECT_EQ(CountLines(lines, "   El\xf5z\xf5 k\xe9sz\xfcl\xe9k Id=2. R\xe9sz:1."), c.shared) << "the first part took them";
    EXPECT_EQ(CountLines(lines, "   El\xf5z\xf5 k\xe9sz\xfcl\xe9k Id=1. R\xe9sz:1."), c.shared) << "the second took them back";
    EXPECT_EQ(CountLines(lines, "     T\xfal k\xf6zel vannak egym\xe1shoz!"), 2 * c.shared);
    for (int r = 18; r <= 24; ++r)
      for (int col = 18; col <= 24; ++col) {
        if (inFrame(2, col, r)) {
          EXPECT_EQ(schemora::CellDevice(col, r), 2) << col << "," << r << ": the part repaired later holds its frame";
        } else if (inFrame(1, col, r)) {
          EXPECT_EQ(schemora::CellDevice(col, r), 1) << col << "," << r;
        }
      }
    if (!c.shared) { EXPECT_EQ(planes[0], halo) << "nothing marked again"; }
  }
}

TEST_F(DevicePartRepairTest, ACellOfAPartTheDeviceDoesNotHaveIsClearedFromTheGrid) {
  StorePart(5, 10, 1, 10, 10, 0);
  MarkPart(5, 1, 10, 10, 0);
  MarkPart(5, 12, 30, 30, 0);
  const std::vector<std::string> lines = Repair();
  EXPECT_EQ(CountLines(lines, ":[ 647]:"), 1);
  EXPECT_EQ(CountLines(lines, Text(434)), 1);
  for (int r = 29; r <= 31; ++r)
    for (int c = 29; c <= 31; ++c) {
      EXPECT_EQ(Leir(c, r), 0u) << c << "," << r;
      EXPECT_EQ(Halo(c, r) & (1u | 0xFu << 16), 0u) << c << "," << r;
    }
  EXPECT_EQ(schemora::CellDevice(10, 10), 5) << "the part the device has";
}

// What the repair shows while the page display is on: a marker at every cell a part takes (none at
// cells it already holds), and the outline of a part taken off the grid; with the display off,
// nothing.
TEST_F(DevicePartRepairTest, WithThePageDisplayOnTheTakenCellsAreMarkedAndARemovedPartOutlined) {
  struct Case {
    const char* why;
    bool display;
    bool overlap;  // else a cell of part 12 of a 10-part device
    int markers, outlines;
  };
  const Case kCases[] = {
      // three cells taken by each part, one of them a connection point of the part's frame
      {"overlapping frames", true, true, 3 + 1 + 3 + 1, 0},
      {"a part the device does not have", true, false, 0, 1},
      {"the display off", false, true, 0, 0},
      {"the display off, a removed part", false, false, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    Restart();
    std::fill(planes[0].begin(), planes[0].end(), 0u);
    std::fill(planes[1].begin(), planes[1].end(), 0u);
    if (c.overlap) {
      StorePart(1, 1, 1, 20, 20, 0);
      StorePart(2, 1, 1, 20, 22, 0);
      MarkPart(1, 1, 20, 20, 0);
      MarkPart(2, 1, 20, 22, 0);
    } else {
      StorePart(5, 10, 1, 10, 10, 0);
      MarkPart(5, 1, 10, 10, 0);
      MarkPart(5, 12, 30, 30, 0);
    }
    analyra::AnalysisRun().displayActive = c.display;
    drawcore::ClearDisplayList();
    Repair();
    analyra::AnalysisRun().displayActive = false;
    int markers = 0, outlines = 0;
    for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
      if (item.op == drawcore::DisplayOp::Symbol) {
        ASSERT_EQ(item.points.size(), 1u);
        int column = 0, row = 0;
        PointToPageGridCell(item.points[0].x, item.points[0].y, &column, &row);
        EXPECT_EQ(row, 21) << "only the overlap's cells change hands";
        ++markers;
      }
      if (item.op == drawcore::DisplayOp::FilledPolygon) {
        ++outlines;
        ASSERT_EQ(item.points.size(), 4u);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        PageGridCellToPoint(29, 29, &x1, &y1);
        PageGridCellToPoint(31, 31, &x2, &y2);
        EXPECT_EQ(item.points[0].x, x1);
        EXPECT_EQ(item.points[0].y, y1);
        EXPECT_EQ(item.points[2].x, x2);
        EXPECT_EQ(item.points[2].y, y2);
      }
    }
    EXPECT_EQ(markers, c.markers);
    EXPECT_EQ(outlines, c.outlines);
  }
}

TEST_F(DevicePartRepairTest, APageConnectionWithATargetPageButNoFieldGetsTheCurrentField) {
  Halo(40, 10) = 1u;
  Leir(40, 10) = 506;
  Wire(40, 10) = 3u << 7;
  Halo(40, 12) = 1u;
  Leir(40, 12) = 506;  // no target page: left as it is
  const std::vector<std::string> lines = Repair();
  EXPECT_EQ(Wire(40, 10), (3u << 7) | 7u) << "field 7, the current one";
  EXPECT_EQ(Kieg(40, 10) >> 31, 0u);
  EXPECT_EQ(Wire(40, 12), 0u);
  EXPECT_EQ(ond->error_count, 0) << "no line";
}

}  // namespace
}  // namespace analyratest
