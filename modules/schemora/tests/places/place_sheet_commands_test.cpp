// The place commands on the sheet played through the host's command chain: an area by two
// corners with its mark, the area's refusals (an edge on a symbol, other places' cells), the
// page's default place, the marks placed, removed and turned, the rubber band's report, and a
// device whose symbol lies in a new area.
#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include "common/project/plan_data_segments.h"
#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "places/panel_change_dialog.h"
#include "places/place_areas.h"
#include "places/place_sheet_commands.h"
#include "libs/places/place_template_file.h"
#include "records/logical_grid.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::PickRow;

class PlaceSheet : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    system.system_messages = 1;
    plan.current_page = 1;
    for (auto& p : planes) p.assign(kAreaColumns * kAreaRows, 0);
    LogicalGridPlanes& g = sheet::Planes();
    kept = g;
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
    // Place A without panels and place B with panels, numbered 1 and 2.
    common::PlanDataState& p = common::PlanData();
    for (int i = 0; i < 2; ++i) {
      FillNewPlace(p.places[i], 1, i + 1, "Nincs elnevezve...");
      p.places[i].designation[0] = static_cast<char>('A' + i);
      p.places[i].list_element = 100 + i;
    }
    p.places[1].panel_kind = 2;
    p.placeCount = 2;
    BuildSzerhelyIndex();
    sheet::Loaded().currentPlaceNumber = 1;
    sheet::Loaded().currentPlacePanel = 0;
    hubrix_double::SetHostRecord(host);
  }
  void TearDown() override {
    sheet::Planes() = kept;
    DeviceStoreFixture::TearDown();
  }
  uint32_t& Halo(int c, int r) { return planes[0][r * kAreaColumns + c]; }
  uint32_t& Leir(int c, int r) { return planes[1][r * kAreaColumns + c]; }
  int Key(int c, int r) { return HaloKey(Halo(c, r), 2); }
  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }
  // A pick: the host's Point item takes one click, the step the next.
  static void Click(int c, int r) {
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreRunScript();
  }
  // The two corners of an area: the first by the Point item, the second by the step.
  static void Corners(int c1, int r1, int c2, int r2) {
    DrawcoreQueueClick(X(c1), Y(r1));
    DrawcoreQueueClick(X(c2), Y(r2));
    DrawcoreRunScript();
  }
  static void Escape() {
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
  // Command 13018 with place B's panel 3 chosen.
  void StartAreaOfB() {
    AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1), PickRow(10207, 2)});
    Command(13018);
  }
  static int Shown(int id) {
    int n = 0;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) n += c.numbers.size() > 2 && c.numbers[2] == id;
    return n;
  }
  std::vector<uint32_t> planes[5];
  LogicalGridPlanes kept{};
};

TEST_F(PlaceSheet, AnAreaFromTheFirstCellStartsAtColumnOneAndTakesItsMark) {
  StartAreaOfB();
  Corners(0, 0, 6, 5);
  Click(3, 3);  // the mark
  Escape();
  EXPECT_EQ(Key(0, 0), 100) << "cell (0, 0) keeps the page default";
  EXPECT_EQ(Key(0, 3), 100);
  for (auto cell : {std::pair<int, int>{1, 0}, {6, 5}, {3, 3}, {1, 5}}) EXPECT_EQ(Key(cell.first, cell.second), 203);
  EXPECT_EQ(Key(7, 3), 100);
  EXPECT_EQ(Halo(1, 2) & 2u, 2u) << "the area's edge is outlined";
  EXPECT_EQ(Halo(3, 3) & 2u, 0u) << "its interior is not";
  EXPECT_EQ(Leir(3, 3) & 0x1FEu, 0x1FCu);
  EXPECT_EQ(Halo(3, 3) & 1u, 1u);
  EXPECT_STREQ(common::PlanData().places[1].panel_names[2], "C") << "the unnamed panel is named";
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(PlaceSheet, AnEdgeOnASymbolIsRefusedAndOtherPlacesAreAskedAbout) {
  // A symbol cell of a device on the right edge.
  Halo(8, 4) = 1u;
  Leir(8, 4) = (5u << 9) | (1u << 1);
  StartAreaOfB();
  Corners(2, 2, 8, 6);
  EXPECT_EQ(Shown(129), 1);
  EXPECT_EQ(Key(4, 4), 100) << "nothing written";
  Escape();

  // Place A's area, then B over half of it: No keeps A's cells.
  for (int r = 10; r <= 14; ++r)
    for (int c = 10; c <= 14; ++c) Halo(c, r) = (1u << 2) | (5u << 10);  // A, panel 5
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  StartAreaOfB();
  drawcore::ClearDisplayList();
  Corners(12, 12, 18, 16);
  // Around the question A's cells were shown: a run per row (rows 12..14), then erased.
  int shown = 0, erased = 0;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::FilledPolygon) ++(d.mask == 2 ? shown : erased);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(erased, 3);
  Escape();
  EXPECT_EQ(Shown(575), 1);
  EXPECT_EQ(Key(13, 13), 105) << "No keeps the other place's cells";
  EXPECT_EQ(Key(17, 15), 203);
}

TEST_F(PlaceSheet, MarksArePlacedRemovedTurnedAndRefusedOnAWire) {
  Command(10012);
  Click(30, 30);
  EXPECT_EQ(Leir(30, 30) & 0x1FEu, 0x1FCu);
  Click(30, 30);
  EXPECT_EQ(Leir(30, 30) & 0x1FEu, 0u) << "picked again, the mark goes";
  EXPECT_EQ(Halo(30, 30) & 1u, 0u);
  planes[3][20 * kAreaColumns + 20] = 2u;  // a wire runs right from (20, 20)
  const int beeps = CountLogged("MessageBeep");
  Click(20, 20);
  EXPECT_EQ(CountLogged("MessageBeep"), beeps + 1);
  Click(30, 30);
  Escape();

  Command(10013);
  Click(30, 30);
  EXPECT_EQ((Halo(30, 30) >> 18) & 3u, 1u);
  Click(30, 30);
  EXPECT_EQ((Halo(30, 30) >> 18) & 3u, 0u) << "turned twice: as it was";
  Escape();
}

TEST_F(PlaceSheet, TheMarksStandOutWhileTheStepsPickAndArePlainAfterwards) {
  // Two marks of place A.
  for (int c : {10, 40}) {
    Halo(c, 20) = (1u << 2) | 1u;
    Leir(c, 20) = 0x1FCu;
  }
  // The place signs drawn since the last look: how many highlighted and how many plainly.
  const auto signs = [] {
    std::pair<int, int> n{0, 0};
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == drawcore::DisplayOp::Text && d.text.find('A') != std::string::npos) {
        if (d.mask == 2) ++n.first;
        else if (d.mask == 1) ++n.second;
      }
    drawcore::ClearDisplayList();
    return n;
  };
  for (int command : {10012, 10013}) {
    SCOPED_TRACE(command);
    signs();
    Command(command);
    EXPECT_EQ(signs(), std::make_pair(2, 0)) << "both marks highlighted";
    Click(40, 20);  // removed (10012) or turned (10013)
    signs();
    Escape();
    EXPECT_EQ(signs().first, 0);
    if (command == 10012) {  // the mark put back for the turn
      Command(10012);
      Click(40, 20);
      Escape();
    }
  }
  signs();
  Command(10013);
  signs();
  Escape();
  EXPECT_EQ(signs(), std::make_pair(0, 2)) << "the end of the step draws them plainly again";
}

TEST_F(PlaceSheet, TheRubberBandReportsACallWithNeitherBit) {
  SzerHelyRubber(0);
  const std::vector<std::string> errors = drawcore::RubberErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "030.015");
}

TEST_F(PlaceSheet, TheDefaultPlaceOfThePageMovesEveryDefaultCellAndItsDevices) {
  // Device 3's only part at (10, 5), its origin cell there, at place 1 panel 2 as stored.
  StoreDevice(3, "K", "K1", 1);
  Halo(10, 5) = 1u | (1u << 17);
  Leir(10, 5) = (3u << 9) | (1u << 1);
  // An area of place A panel 0 stays.
  for (int r = 20; r <= 24; ++r)
    for (int c = 20; c <= 24; ++c) Halo(c, r) = (1u << 2) | (7u << 10);
  AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1), PickRow(10207, 0)});
  Command(13017);
  Click(40, 40);  // the mark ends the command
  EXPECT_EQ(Key(0, 0), 201);
  EXPECT_EQ(Key(50, 30), 201);
  EXPECT_EQ(Key(22, 22), 107);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 3, 1, 0), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].placeNumber, 2);
  EXPECT_EQ(common::CurrentParts().parts[0].panelNumber, 1);
  EXPECT_EQ(common::CurrentDevice().placeNumber, 2) << "its only part moved: the device follows";
  EXPECT_EQ(common::CurrentDevice().panelNumber, 1);
}

class PanelChangeRun : public PlaceSheet {
 protected:
  void SetUp() override {
    PlaceSheet::SetUp();
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = 2;
    plan.current_page = 2;
    strcpy(common::PlanData().places[1].panel_names[0], "A");  // place B's panel 1 is named
  }
  void TearDown() override {
    common::Pages().pageCount = keptPages;
    PlaceSheet::TearDown();
  }
  // Page 1: an area of place B panel 1 at columns 10..14, rows 10..14; page 2 empty.
  void SavePages() {
    for (int r = 10; r <= 14; ++r)
      for (int c = 10; c <= 14; ++c) Halo(c, r) = (2u << 2) | (1u << 10);
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
    for (auto& p : planes) p.assign(kAreaColumns * kAreaRows, 0);
    sheet::MarkLogicalPageChanged();
    ASSERT_EQ(sheet::SaveLogicalPage(2), sheet::kStoreDone);
  }
  // The dialog with place B's slot 0 moved onto panel 3, then `button`.
  void MovePanelOneToThree(INT_PTR button) {
    AnswerNextDialog("SzerhelyPanelCsereBox", button,
                     {PickRow(10201, 1), PickRow(10207, 0), standin::ui::ClickOn(31004),
                      standin::ui::RunCode([&](HWND d) {
                        char text[64] = {};
                        GetDlgItemTextA(d, 13107, text, sizeof text);
                        pending = text;
                      })});
    AnswerNextDialog("PanelCsereBox", IDOK, {PickRow(10207, 2)});
    Command(22026);
  }
  int keptPages = 0;
  std::string pending;
};

TEST_F(PanelChangeRun, OkWithNothingPendingClosesWithoutTheQuestion) {
  SavePages();
  AnswerNextDialog("SzerhelyPanelCsereBox", IDOK, {PickRow(10201, 1)});
  Command(22026);
  EXPECT_EQ(Shown(992), 0);
  sheet::LoadLogicalPage(1);
  EXPECT_EQ(HaloPanel(Halo(12, 12)), 1) << "no page touched";
}

TEST_F(PanelChangeRun, APanelMovedOntoAnUnnamedOneRenamesBothAndMovesItsCellsOnEveryPage) {
  SavePages();
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  MovePanelOneToThree(IDOK);
  EXPECT_EQ(pending, "-->Csere........");
  EXPECT_EQ(Shown(992), 1);
  const MountingPlaceRecord& b = common::PlanData().places[1];
  EXPECT_STREQ(b.panel_names[2], "C");
  EXPECT_STREQ(b.panel_names[0], "./A") << "nobody keeps panel 1";
  sheet::LoadLogicalPage(1);
  EXPECT_EQ(HaloPanel(Halo(12, 12)), 3);
  EXPECT_EQ(HaloPanel(Halo(10, 10)), 3);
  EXPECT_EQ(HaloPlace(Halo(12, 12), 2), 2);
}

TEST_F(PanelChangeRun, CancelAtTheQuestionKeepsTheDialogWithItsChange) {
  SavePages();
  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  // OK is pressed inside the script: the dialog stays for its Cancel.
  AnswerNextDialog("SzerhelyPanelCsereBox", IDCANCEL,
                   {PickRow(10201, 1), PickRow(10207, 0), standin::ui::ClickOn(31004), standin::ui::ClickOn(IDOK),
                    standin::ui::RunCode([&](HWND d) {
                      char text[64] = {};
                      GetDlgItemTextA(d, 13107, text, sizeof text);
                      pending = text;
                    })});
  AnswerNextDialog("PanelCsereBox", IDOK, {PickRow(10207, 2)});
  Command(22026);
  EXPECT_EQ(Shown(992), 1);
  EXPECT_EQ(pending, "-->Csere........") << "still pending after Cancel at the question";
  EXPECT_STREQ(common::PlanData().places[1].panel_names[0], "A");
}

TEST_F(PanelChangeRun, AnUnnamedPanelOfAPaneledPlaceCannotBeMoved) {
  AnswerNextDialog("SzerhelyPanelCsereBox", IDCANCEL, {PickRow(10201, 1), PickRow(10207, 4), standin::ui::ClickOn(31004)});
  Command(22026);
  EXPECT_EQ(Shown(993), 1);
}

}  // namespace
}  // namespace schemoratest
