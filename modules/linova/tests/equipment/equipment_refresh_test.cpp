// The refresh run over the single-line pages on a small plan: a device drawn twice, an equipment
// moved by hand, a device whose page shows no drawing of it, a symbol renamed in the store, a
// template to apply again and a plain symbol without a recorded name; what the pages, the device
// records and the report "Refresh" of the field hold after one run and after a second.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/single_line_symbols.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "equipment/equipment_dialog_fixture.h"
#include "libs/singleline/equipment/equipment_refresh.h"
#include "libs/singleline/equipment/label_templates.h"
#include "equipment/stored_devices.h"
#include "libs/singleline/frame/linova_state.h"
#include "frame/page_groups.h"
#include "libs/recordgroups/record_groups.h"
#include "libs/singleline/symbols/symbol_placement.h"
#include "symbols/symbol_stores.h"

namespace linovatest {
namespace {

// An element group of a page as the refresh leaves it.
struct PageGroup {
  int graphicType;
  int device;
  double x, y;
  int members;  // records between head and tail: 1 for the test groups, more once drawn from the store
};

class EquipmentRefresh : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    common::Pages().pageCount = 3;
    linova::LabelTemplates() = linova::LabelTemplateState();
    // Symbol 7 "QF" and 8 "QS2" of the local store, each with its drawing and attribute segments.
    WriteSymbolStore(5, std::string(kProjectFolder) + "Egyvonal.Msf", "SingleSymbolData for Brinvexo STROVAN V8.4",
                     {{7, testsupport::BreakerSymbolImage()}, {8, testsupport::BreakerSymbolImage()}}, true);
    DataBaseNameWrite(5, 1, 7, "QF");
    DataBaseNameWrite(5, 1, 8, "QS2");
    DataBaseUnitClose(5);
  }
  void TearDown() override {
    linova::LabelTemplates() = linova::LabelTemplateState();
    EquipmentDialogFixture::TearDown();
  }

  static DeviceWorkRecord Record(int device) {
    EXPECT_GE(ReadDeviceWorkRecord(Unit(), device, 0, 0), 0);
    return common::CurrentDevice();
  }
  template <typename Change>
  static void ChangeRecord(int device, Change change) {
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), device, 1, 1), 0);
    change(common::CurrentDevice());
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 0, 0), 0);
  }
  // Puts groups on a page: the page loaded, drawn on and stored.
  template <typename Draw>
  void OnPage(int page, Draw draw) {
    LoadPlanPage(page);
    draw();
    SaveCurrentPlanPage(page);
  }
  static std::vector<PageGroup> GroupsOfPage(int page) {
    LoadPlanPage(page);
    DrawingDataAdress(1);
    std::vector<PageGroup> groups;
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (type == DC_REC_GROUP_HEAD && record_data_read(DC_REC_GROUP_HEAD)) {
        double place[3] = {0, 0, 0};
        recordgroups::GetGroupGeometry(nullptr, place);
        groups.push_back({GetGrafikType(), recordgroups::GroupHeadSymbol().device, place[0], place[1], 0});
      } else if (type != DC_REC_GROUP_TAIL && !groups.empty()) {
        ++groups.back().members;
      }
    }
    return groups;
  }
  static const PageGroup* DeviceGroup(const std::vector<PageGroup>& groups, int device) {
    for (const PageGroup& g : groups)
      if (g.graphicType == linova::kEquipmentGraphicType && g.device == device) return &g;
    return nullptr;
  }
  static std::string Report() {
    char path[MAX_PATH] = {0};
    MakeFieldFilePath(linova::kRefreshReportName, ".txt", path);
    std::string text;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<no report at " + std::string(path) + ">";
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    CloseHandle(file);
    return text;
  }
  // The report's lines of one finding code, each with the lines that continue it.
  static std::vector<std::string> Findings(const std::string& report, int code) {
    std::vector<std::string> found;
    char tag[16];
    snprintf(tag, sizeof tag, ":[%4i]: ", code);
    size_t at = 0;
    while ((at = report.find(tag, at)) != std::string::npos) {
      const size_t next = report.find("]: ", report.find('\n', at));
      size_t end = next == std::string::npos ? report.size() : report.rfind('\n', next);
      found.push_back(report.substr(at, end - at));
      at = end;
    }
    return found;
  }

  // The plan: Q1 on page 1 and again on page 2; Q2 recorded at (100, 50) but drawn at (120, 60);
  // Q3 recorded on page 2 where nothing shows it; Q4 recorded with symbol 8 as "QS", which the
  // store now names "QS2"; a plain symbol 7 without a name on page 3.
  struct Plan {
    int q1, q2, q3, q4;
  };
  Plan MakePlan() {
    Plan p{};
    p.q1 = StoreSingleLineDevice(1, 1, 100, 50);
    p.q2 = StoreSingleLineDevice(2, 1, 100, 50);
    p.q3 = StoreSingleLineDevice(3, 2, 40, 40);
    p.q4 = StoreSingleLineDevice(4, 3, 60, 60);
    ChangeRecord(p.q4, [](DeviceWorkRecord& w) {
      w.singleLineSymbol = 8;
      memset(w.symbolName, 0, sizeof w.symbolName);
      memcpy(w.symbolName, "QS", 2);
    });
    OnPage(1, [&] {
      PlaceTestGroup(linova::kEquipmentGraphicType, p.q1, 5, {100, 50});
      PlaceTestGroup(linova::kEquipmentGraphicType, p.q2, 5, {120, 60});
    });
    OnPage(2, [&] { PlaceTestGroup(linova::kEquipmentGraphicType, p.q1, 5, {100, 50}); });
    OnPage(3, [&] {
      PlaceTestGroup(linova::kEquipmentGraphicType, p.q4, 5, {60, 60});
      PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {10, 10}, 7);
    });
    return p;
  }
};

TEST_F(EquipmentRefresh, ThePagesAndRecordsComeIntoStepAndEveryFindingIsReported) {
  const Plan p = MakePlan();
  LoadPlanPage(1);
  linova::RefreshSingleLineEquipment(nullptr);
  const std::string report = Report();
  SCOPED_TRACE(report);

  const std::vector<PageGroup> page1 = GroupsOfPage(1), page2 = GroupsOfPage(2), page3 = GroupsOfPage(3);
  struct Case {
    bool holds;
    const char* why;
  };
  const DeviceWorkRecord q2 = Record(p.q2);
  // The shared unplace rule deletes a device that is placed nowhere else.
  const bool q3Unplaced = ReadDeviceWorkRecord(Unit(), p.q3, 0, 0) < 0 ||
                          (common::CurrentDevice().singleLineSymbol == 0 && common::CurrentDevice().equipmentPage <= 0);
  const PageGroup* q1OnPage1 = DeviceGroup(page1, p.q1);
  const PageGroup* q4OnPage3 = DeviceGroup(page3, p.q4);
  const Case cases[] = {
      {q1OnPage1 && q1OnPage1->members > 1, "Q1's first drawing (page order) stays, drawn anew from the store"},
      {DeviceGroup(page2, p.q1) == nullptr, "Q1's second drawing on page 2 is deleted"},
      {Findings(report, 306).size() == 1, "and reported once as 306"},
      {Findings(report, 307).size() == 1, "Q2 moved by hand: 307"},
      {q2.equipmentPage == 1 && q2.equipmentPlacement[0] == 120 && q2.equipmentPlacement[1] == 60,
       "Q2's record takes the drawing's position"},
      {Findings(report, 312).size() == 1, "Q3 drawn on no page: 312"},
      {q3Unplaced, "and unplaced"},
      {Findings(report, 304).size() == 1, "Q4's symbol renamed in the store: 304"},
      {q4OnPage3 && q4OnPage3->members == 1, "and its drawing stays as it was (not drawn anew)"},
      {Findings(report, 301).empty() && Findings(report, 305).empty(), "nothing else about the equipment"},
      {Findings(report, 310).size() == 1, "the plain symbol without a name: 310"},
      {page3.size() == 2 && page3.back().graphicType == linova::kPlainSymbolGraphicType && page3.back().members > 1,
       "and drawn anew from the store (behind the equipment, which stayed)"},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.why;

  // The findings read in the module's own texts (the common resources hold others under the same
  // numbers).
  char own[256] = {0};
  ASSERT_GT(LoadStringA(linova::Resources(), 306, own, sizeof own), 0);
  ASSERT_EQ(Findings(report, 306).size(), 1u);
  EXPECT_NE(Findings(report, 306)[0].find(own), std::string::npos);

  // Both positions of the move, each with a locator line of this module (code 3) in field 1.
  ASSERT_EQ(Findings(report, 307).size(), 1u);
  const std::string moved = Findings(report, 307)[0];
  EXPECT_NE(moved.find("[X=100.00, Y=50.00 Fi=0.00]"), std::string::npos) << moved;
  EXPECT_NE(moved.find("[X=120.00, Y=60.00 Fi=0.00]"), std::string::npos) << moved;
  EXPECT_NE(moved.find(";3;1;0;1;"), std::string::npos) << "the locator of module 3, field 1, page 1: " << moved;
}

TEST_F(EquipmentRefresh, ASecondRunFindsOnlyWhatTheFirstLeftAsItWas) {
  const Plan p = MakePlan();
  LoadPlanPage(1);
  linova::RefreshSingleLineEquipment(nullptr);
  linova::RefreshSingleLineEquipment(nullptr);
  const std::string report = Report();
  SCOPED_TRACE(report);
  EXPECT_TRUE(Findings(report, 306).empty()) << "the duplicate is gone";
  EXPECT_TRUE(Findings(report, 307).empty()) << "the moved equipment's record matches now";
  EXPECT_TRUE(Findings(report, 312).empty()) << "the unplaced device is no longer placed";
  EXPECT_EQ(Findings(report, 304).size(), 1u) << "the renamed symbol is reported until it is chosen again";
  EXPECT_TRUE(Findings(report, 310).empty()) << "the plain symbol took the store's name";
  const DeviceWorkRecord q2 = Record(p.q2);
  EXPECT_EQ(q2.equipmentPlacement[0], 120);
  EXPECT_EQ(DeviceGroup(GroupsOfPage(1), p.q1) != nullptr, true) << "Q1 still drawn on page 1";
}

TEST_F(EquipmentRefresh, ThePageShownBeforeIsShownAgainAndAPlanWithoutPagesOnlyGetsItsReport) {
  common::Pages().pageCount = 0;
  LoadPlanPage(2);
  linova::RefreshSingleLineEquipment(nullptr);
  const std::string report = Report();
  EXPECT_EQ(report.find("<no report"), std::string::npos) << report;
  for (int code = 301; code <= 313; ++code) EXPECT_TRUE(Findings(report, code).empty()) << code;
  EXPECT_EQ(common::CurrentPlanPage(), 2);
}

// The record's template number decides: a template within the table is applied when the record's
// label differs from it (313); a number above the template count, or above 26, means none.
TEST_F(EquipmentRefresh, ATemplateIsAppliedAgainOnlyWhenItsNumberNamesOne) {
  linova::LabelTemplateTable& t = linova::LabelTemplates().working;
  t.count = 1;
  t.current = -1;
  t.items[0].offsetX = 4.5;
  t.items[0].offsetY = -2;
  t.items[0].textBlock[16] = 3;
  struct Case {
    uint8_t number;
    double offsetX;
    size_t findings;
    const char* why;
  };
  const Case cases[] = {
      {1, 4.5, 1, "template A differs from the record: applied, 313"},
      {2, 0, 0, "template 2 above the count of 1: none"},
      {200, 0, 0, "a damaged number above 26: none"},
      {0, 0, 0, "no template"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    common::Pages().pageCount = 1;
    LoadPlanPage(1);
    grafik_layers_clear();
    SaveCurrentPlanPage(1);
    const int q = StoreSingleLineDevice(1, 1, 30, 30);
    ChangeRecord(q, [&c](DeviceWorkRecord& w) { w.labelTemplate = c.number; });
    OnPage(1, [q] { PlaceTestGroup(linova::kEquipmentGraphicType, q, 5, {30, 30}); });
    linova::RefreshSingleLineEquipment(nullptr);
    const DeviceWorkRecord w = Record(q);
    EXPECT_EQ(w.equipmentPlacement[3], c.offsetX);
    EXPECT_EQ(Findings(Report(), 313).size(), c.findings);
    if (c.findings) { EXPECT_NE(Findings(Report(), 313)[0].find("[A]"), std::string::npos) << Report(); }
  }
}

// The seen map indexes only device numbers 1..4090; any other number is never met.
TEST(RefreshSeenDevicesMap, OnlyNumbersWithinTheStoreAreEverMet) {
  std::unique_ptr<linova::RefreshSeenDevices> seen(new linova::RefreshSeenDevices());
  seen->Clear();
  for (int device : {-5, 0, 4091, 70000}) {
    seen->Mark(device);
    EXPECT_FALSE(seen->Seen(device)) << device;
  }
  for (int device : {1, 4090}) {
    EXPECT_FALSE(seen->Seen(device)) << device;
    seen->Mark(device);
    EXPECT_TRUE(seen->Seen(device)) << device;
  }
}

}  // namespace
}  // namespace linovatest
