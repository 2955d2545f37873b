// The page pass of the optical step on cells laid by hand: the sides of a device's optical
// terminal points, the wire counts and totals of optical terminals, the bus-wire check and the
// terminal's text cut to its field.
#include <gtest/gtest.h>
#include <string.h>

#include <stdio.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/optical_part.h>

#include "../cables/cable_run_setting.h"
#include "../connect/connect_fixture.h"
#include "../potentials/analysis_report.h"
#include "common/fieldfiles/cable_file.h"
#include "common/devices/device_model.h"
#include "common/devices/device_records.h"
#include "common/project/project_store.h"
#include "devices/device_references.h"
#include "common/project/plan_data_segments.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "potentials/connection_walk.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace analyratest {
namespace {

using analyra::CountLines;
using analyra::HasLine;
using analyra::OpenTestReport;

using analyra::Optical;

TEST(OpticalPortSides, BoxPointsTakeTheirSideFromTheStoredOffsets) {
  struct Case {
    int16_t side, position;
    int expected;
    double x;
  } cases[] = {
      {32000, 5, analyra::kSideRight, 40},
      {-1, 5, analyra::kSideLeft, -1},
      {10, 5, analyra::kSideTop, 10},
      {10, -3, analyra::kSideBottom, 10},
      {10, 0, analyra::kSideBottom, 10},
  };
  for (const Case& c : cases) {
    DeviceTerminalPoint p = {};
    p.side = c.side;
    p.position = c.position;
    double x = 0, y = 0;
    EXPECT_EQ(analyra::BoxTerminalPointSide(p, 40, &x, &y), c.expected) << c.side << "/" << c.position;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.position);
  }
}

// A point in a corner of the outline: orientation 0 or 2 tries the bottom and top edges first,
// any other the left and right edges.
TEST(OpticalPortSides, OrientationDecidesWhichEdgesComeFirst) {
  DevicePartRecord r = {};
  const float rect[4] = {0, 0, 10, 20};
  memcpy(r.rect, rect, sizeof rect);
  r.terminalCount = 2;
  r.terminals[0].x = 0;
  r.terminals[0].y = 0.5f;
  r.terminals[1].x = 9.5f;
  r.terminals[1].y = 20;
  struct Case {
    int16_t rotation;
    int first, second;
  } cases[] = {{0, analyra::kSideBottom, analyra::kSideTop},
               {2, analyra::kSideBottom, analyra::kSideTop},
               {1, analyra::kSideLeft, analyra::kSideRight},
               {3, analyra::kSideLeft, analyra::kSideRight}};
  for (const Case& c : cases) {
    r.rotation = c.rotation;
    double x, y;
    EXPECT_EQ(analyra::PartTerminalSide(r, 0, &x, &y), c.first) << c.rotation;
    EXPECT_EQ(analyra::PartTerminalSide(r, 1, &x, &y), c.second) << c.rotation;
  }
  r.terminals[0].x = 5;
  r.terminals[0].y = 10;
  double x, y;
  EXPECT_EQ(analyra::PartTerminalSide(r, 0, &x, &y), analyra::kSideNone);
}

class OpticalTerminalsTest : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    ond->OperationRunFlag = 1;
    hubrix_double::SetResult("IsOpticalJack", 1);
    analyra::ClearOpticalLists();
    const int32_t jack = 1 | (1 << 16);
    memcpy(common::PlanData().strips.optical_jack_codes[0], &jack, sizeof jack);
  }
  void TearDown() override {
    analyra::ClearOpticalLists();
    memset(common::PlanData().strips.optical_jack_codes[0], 0, 12);
    ConnectFixture::TearDown();
  }
  // A two-cell terminal: the first cell and its partner below.
  void PairTerminal(int c, int r, int number) {
    Terminal(c, r, number);
    Terminal(c, r + 1, number);
    Leir(c, r) |= 1u << 30;
    Leir(c, r + 1) |= 1u << 29;
  }
  // n wires leaving the cell to the right, down and down-right, each to a junction of its own.
  void Wires(int c, int r, int n) {
    const int directions[3] = {2, 1, 4};
    for (int i = 0; i < n; ++i) {
      Kieg(c, r) |= static_cast<uint32_t>(directions[i]);
      const int ec = c + (directions[i] & 6 ? 1 : 0), er = r + (directions[i] & 5 ? 1 : 0);
      Halo(ec, er) |= kConnectPoint;
      Leir(ec, er) = 1u << 3;
    }
  }
  void CollectAll(const std::vector<std::pair<int, int>>& cells) {
    for (const auto& cell : cells) analyra::CollectOpticalTerminal(1, cell.first, cell.second);
  }
};

TEST_F(OpticalTerminalsTest, TerminalTotalsOverItsOccurrences) {
  struct Case {
    const char* what;
    int singleWires;
    int pairWires;
    int messages794;
  } cases[] = {
      {"2 on the single cell, 1 on side A", 2, 1, 0},
      {"1 on the single cell, 1 on side A", 1, 1, 1},
      {"3 on the single cell", 3, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    analyra::ClearOpticalLists();
    for (auto& p : planes) p.assign(p.size(), 0);
    Terminal(10, 10, 5);
    Wires(10, 10, c.singleWires);
    PairTerminal(30, 10, 5);
    Wires(30, 10, c.pairWires);
    OpenTestReport(settings);
    CollectAll({{10, 10}, {30, 10}, {30, 11}});
    const std::vector<std::string> lines = Report();
    EXPECT_EQ(Messages(lines, 794), c.messages794);
    ASSERT_EQ(Optical().terminals.Count(), 1);
    EXPECT_EQ(Optical().terminals[0].slotCount, 3);
    EXPECT_EQ(Optical().terminals[0].slots[1].kind, analyra::kPairFirst);
    EXPECT_EQ(Optical().terminals[0].slots[2].kind, analyra::kPairSecond);
    // A wire to a junction is no cable mark.
    EXPECT_EQ(Messages(lines, 797), c.singleWires + c.pairWires);
  }
}

TEST_F(OpticalTerminalsTest, AFifthOccurrenceIsIgnored) {
  for (int i = 0; i < 6; ++i) Terminal(10 + 2 * i, 10, 5);
  for (int i = 0; i < 6; ++i) analyra::CollectOpticalTerminal(1, 10 + 2 * i, 10);
  ASSERT_EQ(Optical().terminals.Count(), 1);
  EXPECT_EQ(Optical().terminals[0].slotCount, 4);
  EXPECT_EQ(Optical().terminals[0].slots[3].position.column, 16);
}

TEST_F(OpticalTerminalsTest, BusWireOnTheCellOrLeftOfIt) {
  Terminal(10, 10, 1);
  Kieg(10, 10) |= 16;
  Terminal(20, 10, 2);
  Kieg(19, 10) |= 16;
  Terminal(30, 10, 3);
  Kieg(31, 10) |= 16;
  // A terminal of a strip entry without jack is no optical terminal.
  Terminal(40, 10, 4);
  Leir(40, 10) = (3u << 3) | (4u << 8);
  Kieg(40, 10) |= 16;
  CollectAll({{10, 10}, {20, 10}, {30, 10}, {40, 10}});
  EXPECT_EQ(Messages(Report(), 799), 2);
  EXPECT_EQ(Optical().terminals.Count(), 3);
}

// A stopped run ends the page pass at its next cell: nothing more is collected.
TEST_F(OpticalTerminalsTest, AStoppedRunCollectsNothingMore) {
  Terminal(10, 10, 1);
  Terminal(20, 10, 2);
  ond->OperationRunFlag = 0;
  analyra::AnalyzeOpticalPage(1);
  ond->OperationRunFlag = 1;
  EXPECT_EQ(Optical().terminals.Count(), 0);
  analyra::AnalyzeOpticalPage(1);
  EXPECT_EQ(Optical().terminals.Count(), 2);
}

// The terminal's panel is the place area's when it gives one, else the terminal's own cell bits:
// its strip sign and numbering offset name the terminal.
TEST_F(OpticalTerminalsTest, TheTerminalIsNamedWithThePanelOfItsOwnCellBits) {
  struct Case {
    uint32_t areaPanel, ownPanelBits;
    int panel;
    const char* named;
  };
  const Case kCases[] = {
      {0, 0, 1, "-X1:103"},  // no panel in the area: the cell's bits 0 give panel 1
      {0, 1, 2, "-X2:203"},  // the cell's bits 1 give panel 2
      {2, 0, 2, "-X2:203"},  // the area's panel
  };
  GivePlaces(1);
  MountingPlaceRecord& place = placeBlock[0];
  for (int k = 0; k < 2; ++k) {
    snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%i", k + 1);
    place.strip_number_offsets[k] = static_cast<int16_t>(100 * (k + 1));
  }
  for (const Case& c : kCases) {
    analyra::ClearOpticalLists();
    for (auto& p : planes) p.assign(p.size(), 0);
    Terminal(10, 10, 3);
    Halo(10, 10) |= c.areaPanel << 10;
    Leir(10, 10) |= c.ownPanelBits << 18;
    analyra::CollectOpticalTerminal(1, 10, 10);
    ASSERT_EQ(Optical().terminals.Count(), 1) << c.named;
    EXPECT_EQ(Optical().terminals[0].panel, c.panel) << c.named;
    const std::string named(Optical().terminals[0].text);
    EXPECT_NE(named.find(c.named), std::string::npos) << named;
  }
}

TEST_F(OpticalTerminalsTest, TerminalTextIsCutToItsField) {
  GivePlaces(1);
  MountingPlaceRecord& place = placeBlock[0];
  memset(place.designation, 'P', sizeof place.designation);
  memset(place.rail_signs[0], 'S', sizeof place.rail_signs[0]);
  char text[59];
  memset(text, '#', sizeof text);
  const std::string terminal(30, 'T');
  analyra::MakeOpticalTerminalText(1, 1, terminal.c_str(), text);
  const std::string shown(text);
  EXPECT_EQ(shown.size(), 58u);
  EXPECT_NE(shown.find("-" + std::string(16, 'S') + ":"), std::string::npos) << shown;
  EXPECT_EQ(shown.find(std::string(17, 'S')), std::string::npos);
}

// Cable 1 of field 7 with three cores, its mark on a wire from a terminal to a page connection:
// a connection whose target is known moves the core's end there and leaves it open, one whose
// partner is not in the field's list leaves the end at the connection's cell.
class OpticalCoresTest : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    GivePlaces(3);
    for (auto& p : placeBlock) p.field_number = 7;
    GiveCableRunSetting(host, ond, settings, 7);
    settings.cable_type_check_state = 1;
    ASSERT_NE(LoadPlaceCableTable(7), 0);
    CableTableEntry& e = common::CableFile().table.entries[0];
    memset(&e, 0, sizeof e);
    e.start_place = 1;
    e.end_place = 2;
    e.sequence = 1;
    common::FillCableRecordFromDefaults();
    common::CableFile().record.record.core_count = 3;
    ASSERT_EQ(WriteCableRecord(0, 2), 2);
    ASSERT_EQ(SavePlaceCableTable(), 2);
    analyra::ClearOpticalLists();
    Terminal(10, 10, 1);
    Across(10, 30, 10);
    CableMark(20, 10, 1, 1, 2);
    PageConnection(30, 10, 7, 2, 5, 5);
  }
  void TearDown() override {
    analyra::ClearOpticalLists();
    ConnectFixture::TearDown();
  }
  const analyra::OpticalCore& TheCore() {
    analyra::AnalyzeOpticalPage(1);
    EXPECT_EQ(Optical().cores.Count(), 1);
    EXPECT_EQ(Optical().cables.Count(), 1);
    return Optical().cores[0];
  }
};

TEST_F(OpticalCoresTest, AKnownTargetMovesTheEndAndLeavesItOpen) {
  PageWire(7, {Element(2, 5, 5, 7, 1, 30, 10), Element(1, 30, 10, 7, 2, 5, 5)});
  const analyra::OpticalCore& core = TheCore();
  EXPECT_EQ(core.core, 1);
  const analyra::OpticalPosition& moved = core.start.page == 2 ? core.start : core.end;
  const analyra::OpticalPosition& other = core.start.page == 2 ? core.end : core.start;
  EXPECT_EQ(moved.page, 2);
  EXPECT_EQ(moved.column, 5);
  EXPECT_EQ(moved.row, 5);
  EXPECT_EQ(moved.field, 6);
  EXPECT_EQ(core.startOpen + core.endOpen, 1);
  EXPECT_EQ(other.column, 10);
  EXPECT_EQ(other.page, 1);
}

TEST_F(OpticalCoresTest, AnUnknownTargetLeavesTheEndAtTheConnection) {
  const analyra::OpticalCore& core = TheCore();
  EXPECT_EQ(core.startOpen + core.endOpen, 0);
  const analyra::OpticalPosition& at = core.start.column == 30 ? core.start : core.end;
  EXPECT_EQ(at.column, 30);
  EXPECT_EQ(at.row, 10);
  EXPECT_EQ(at.page, 1);
}

TEST_F(OpticalCoresTest, AMarkWithoutCoreOrWithoutRecordGivesNothing) {
  CableMark(20, 10, 1, 1, 0);
  analyra::AnalyzeOpticalPage(1);
  CableMark(20, 10, 9, 1, 1);
  analyra::AnalyzeOpticalPage(1);
  EXPECT_EQ(Optical().cores.Count(), 0);
}

// What the step draws on the sheet while the analysis display switch is on, recorded.
std::vector<std::string>& OpticalDrawn() {
  static std::vector<std::string> drawn;
  return drawn;
}
void OpticalDrawnAs(const char* what, int a, int b, int c = 0) {
  char line[64];
  snprintf(line, sizeof line, "%s %i %i %i", what, a, b, c);
  OpticalDrawn().push_back(line);
}

// Cable 1's mark between the terminal and the page connection, with the terminal on an optical
// strip, and device 3's optical part at (50, 20) with one port on a connection point (50, 18) and
// one on none (50, 22).
class OpticalDisplayTest : public OpticalCoresTest {
 protected:
  void SetUp() override {
    OpticalCoresTest::SetUp();
    hubrix_double::SetResult("IsOpticalJack", 1);
    const int32_t jack = 1 | (1 << 16);
    memcpy(common::PlanData().strips.optical_jack_codes[0], &jack, sizeof jack);
    MakeFieldStore(7, "FieldData for Brinvexo STROVAN V100L");
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(7) + "\\Mezo.Dat").c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
    memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    strcpy(common::CurrentDevice().designation, "U9");
    common::CurrentDevice().symbolPartCount = 1;
    const float rect[4] = {-5, -10, 5, 10};
    testsupport::SetOpticalPart(common::CurrentParts().parts[0], rect, {{"1", 0, 10, false}, {"2", 0, -10, false}}, jack);
    ASSERT_GE(WriteDeviceWorkRecord(common::kFieldStoreUnit, 3, 1, 1, 1), 0);
    Halo(50, 20) |= kSymbol | kOrigin;
    Leir(50, 20) = (1u << 1) | (3u << 9);
    Halo(50, 18) |= kSymbol | kConnectPoint;
    Leir(50, 18) = Leir(50, 20);
    OpticalDrawn().clear();
    analyra::Drawings().cableMark = [](int mode, int c, int r) { OpticalDrawnAs("mark", c, r, mode); };
    analyra::Drawings().wireRun = [](int c, int r, int d) { OpticalDrawnAs("run", c, r, d); };
    analyra::Drawings().cellSymbol = [](int c, int r) { OpticalDrawnAs("symbol", c, r); };
    analyra::Drawings().connectPoint = [](int mode, int c, int r) { OpticalDrawnAs("point", c, r, mode); };
    analyra::DeviceReferenceDrawings().errorMarker = [](double x, double y) {
      OpticalDrawnAs("marker", static_cast<int>(x), static_cast<int>(y));
    };
  }
  void TearDown() override {
    analyra::Drawings() = analyra::PassDrawings();
    analyra::DeviceReferenceDrawings() = analyra::DeviceReferenceDrawingHooks();
    analyra::AnalysisDisplaySwitch() = false;
    memset(common::PlanData().strips.optical_jack_codes[0], 0, 12);
    memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
    memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    DataBaseUnitClose(common::kFieldStoreUnit);
    OpticalCoresTest::TearDown();
  }
  bool Drawn(const std::string& what) const {
    for (const std::string& d : OpticalDrawn())
      if (d == what) return true;
    return false;
  }
};

TEST_F(OpticalDisplayTest, TheElementsTakenAreDrawnWhileTheSwitchIsOn) {
  analyra::AnalyzeOpticalPage(1);
  EXPECT_TRUE(OpticalDrawn().empty()) << OpticalDrawn().front();
  ASSERT_EQ(Optical().ports.Count(), 2);
  analyra::ClearOpticalLists();

  analyra::AnalysisDisplaySwitch() = true;
  analyra::AnalyzeOpticalPage(1);
  const struct {
    const char* drawn;
    const char* what;
  } cases[] = {
      {"mark 20 10 1", "the cable mark, highlighted"},
      {"run 20 10 2", "the mark's run in its first direction"},
      {"run 30 10 -2", "the page connection's wire"},
      {"point 10 10 1", "the optical terminal's connection point"},
      {"symbol 50 20 0", "the device's part"},
      {"marker 250 135 0", "the port on no connection point"},
  };
  for (const auto& c : cases) EXPECT_TRUE(Drawn(c.drawn)) << c.what << ": " << c.drawn;
  EXPECT_EQ(Messages(Report(), 650), 2) << "one for each pass";
}

}  // namespace
}  // namespace analyratest
