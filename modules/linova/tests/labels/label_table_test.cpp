// The label tables (13610 bus-wire label, 13609 location label): how the rows are set out in
// blocks, which rows are listed, the bounds of the settings dialog, and what reaches the system
// state block after OK or Cancel.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <cmath>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <hubrix_double.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "common/project/plan_data_segments.h"
#include "libs/singleline/drawing/page_records.h"
#include "frame/frame_fixture.h"
#include "libs/singleline/labels/label_commands.h"
#include "libs/singleline/labels/label_table.h"
#include "records/system_state_block.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class LabelTables : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->drawingScale = 1.0;
    snprintf(host->drawing_size->unitText, sizeof host->drawing_size->unitText, "mm");
    hubrix_double::SetPlanString(146, "Bus wires");
    hubrix_double::SetPlanString(2, "Places");
    common::PlanDataState& d = common::PlanData();
    memset(&d.busWires, 0, sizeof d.busWires);
    d.orderedGroups = 0;
    d.groupScope = 0;
    savedPlaces = d.places;
    savedPlaceCount = d.placeCount;
  }
  void TearDown() override {
    common::PlanData().places = savedPlaces;
    common::PlanData().placeCount = savedPlaceCount;
    FrameFixture::TearDown();
  }

  // Bus wires 1..n in order, each with its name and, when asked, a text.
  static void MakeBusWires(int n, bool texts) {
    BusWireTable& t = common::PlanData().busWires;
    for (int w = 0; w < n; ++w) {
      t.wire_order[w] = static_cast<uint8_t>(w + 1);
      snprintf(t.wire_names[w], sizeof t.wire_names[w], "L%d", w + 1);
      if (texts) snprintf(t.wire_descriptions[w], sizeof t.wire_descriptions[w], "Phase %d", w + 1);
    }
  }

  void AddPlace(int number, int inUse, const char* designation, const char* name) {
    MountingPlaceRecord p;
    memset(&p, 0, sizeof p);
    p.field_number = 1;
    memcpy(&p.planned_flag, &inUse, sizeof inUse);
    memcpy(&p.place_number, &number, sizeof number);
    snprintf(p.designation, sizeof p.designation, "%s", designation);
    snprintf(p.name, sizeof p.name, "%s", name);
    places.push_back(p);
    common::PlanData().places = places.data();
    common::PlanData().placeCount = static_cast<int>(places.size());
  }

  static std::vector<std::string> PasteTexts() {
    std::vector<std::string> out;
    for (const linova::PageRecord& r : linova::ReadPageRecords(0))
      if (r.type == 5) out.push_back(r.text);
    return out;
  }

  // A click for the point input, and the placement step's at the same place.
  static void Pick(double x, double y) {
    DrawcoreQueueClick(x, y);
    DrawcoreQueueClick(x, y);
    DrawcoreRunScript();
  }

  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }

  std::vector<MountingPlaceRecord> places;
  MountingPlaceRecord* savedPlaces = nullptr;
  int savedPlaceCount = 0;
};

// Rows per block and which block gets which rows: the fixed count gives n / count rounded up, the
// blocks after the last row stay empty; the automatic count keeps one block while the rows fit.
TEST_F(LabelTables, RowsAreSetOutInBlocks) {
  struct Case {
    int autoBlocks, blockCount, rows;
    double room;
    int blocks, perBlock;
    const char* why;
  };
  const Case cases[] = {
      {0, 5, 7, 240, 5, 2, "7 rows in 5 blocks: 2, 2, 2, 1 and one empty block"},
      {0, 2, 7, 240, 2, 4, "7 rows in 2 blocks"},
      {1, 1, 7, 240, 1, 7, "automatic: all rows fit in one block"},
      {1, 1, 7, 12, 3, 3, "automatic: 3 rows fit, so 3 blocks"},
      {1, 1, 40, 12, 5, 8, "automatic: at most 5 blocks, the rows then 40 / 5"},
      {1, 1, 0, 240, 1, 0, "no rows: the header alone"},
      {1, 1, 7, -1e223, 5, 2, "no room at all (a huge header): one row a block, at most 5 blocks"},
      {1, 1, 7, 1e223, 1, 7, "room beyond the int range: all rows in one block"},
      {1, 1, 7, std::nan(""), 5, 2, "room that is no number: one row a block"},
  };
  for (const Case& c : cases) {
    linova::LabelSettings s;
    s.autoBlocks = c.autoBlocks;
    s.blockCount = c.blockCount;
    const linova::LabelBlocks b = linova::ArrangeLabelBlocks(s, c.rows, c.room);
    EXPECT_EQ(b.count, c.blocks) << c.why;
    EXPECT_EQ(b.rows, c.perBlock) << c.why;
  }
}

// Seven bus wires in five fixed blocks: every name and text drawn once, the fifth block empty but
// as wide as its fixed widths; the title is the plan text.
TEST_F(LabelTables, SevenBusWiresInFiveBlocks) {
  MakeBusWires(7, true);
  linova::LabelSettings s = linova::ReadLabelSettings(linova::LabelKind::BusWires, system);
  s.autoBlocks = 0;
  s.blockCount = 5;
  s.autoWidths = 0;
  s.allEntries = 0;
  const linova::LabelTable table = linova::BusWireLabelRows(s);
  ASSERT_EQ(table.rows.size(), 7u);
  const linova::LabelGeometry g = linova::DrawLabelTable(s, table);
  EXPECT_EQ(g.blocks.count, 5);
  EXPECT_EQ(g.blocks.rows, 2);
  ASSERT_EQ(g.blockWidths.size(), 5u);
  for (double w : g.blockWidths) EXPECT_DOUBLE_EQ(w, 20.0 + 60.0);
  EXPECT_DOUBLE_EQ(g.height, 2 * 4.0 + 5.0);
  const std::vector<std::string> texts = PasteTexts();
  ASSERT_EQ(texts.size(), 1u + 14u);
  EXPECT_EQ(texts[0], "Bus wires") << "the title first";
  EXPECT_EQ(texts[1], "L1");
  EXPECT_EQ(texts[2], "Phase 1");
  EXPECT_EQ(texts.back(), "Phase 7");
}

// A field whose bus wires have no text: with the all-bus-wires setting off the label is the
// header alone, with it on every bus wire is listed.
TEST_F(LabelTables, BusWiresWithoutTextAreListedOnlyWithTheAllSetting) {
  MakeBusWires(3, false);
  linova::LabelSettings s = linova::ReadLabelSettings(linova::LabelKind::BusWires, system);
  s.allEntries = 0;
  linova::LabelTable table = linova::BusWireLabelRows(s);
  EXPECT_TRUE(table.rows.empty());
  const linova::LabelGeometry g = linova::DrawLabelTable(s, table);
  EXPECT_EQ(g.blocks.rows, 0);
  EXPECT_DOUBLE_EQ(g.height, 5.0) << "the header alone";
  EXPECT_EQ(PasteTexts().size(), 1u);
  s.allEntries = 1;
  EXPECT_EQ(linova::BusWireLabelRows(s).rows.size(), 3u);
}

// A damaged or foreign state file: the block count is clamped to 1..5, a row height or width of 0
// or less takes its default, a height above 200 mm is 200, for both kinds.
TEST_F(LabelTables, DamagedStoredSettingsAreBroughtIntoTheirBounds) {
  struct Case {
    int16_t count;
    double width, height, header;
    int expectCount;
    double expectWidth, expectHeight, expectHeader;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1, 60, 4, 5},
      {-7, -5, -1, -1, 1, 60, 4, 5},
      {300, 2, 0.5, 0.5, 5, 5, 1, 1},
      {3, 80, 6, 7, 3, 80, 6, 7},
      {3, 80, 1e223, 1e223, 3, 80, 200, 200},
      {3, 80, 200.5, 201, 3, 80, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SystemStateBlock block = system;
    memcpy(&block.bus_label_block_count, &c.count, sizeof c.count);
    memcpy(&block.bus_label_text_width, &c.width, sizeof c.width);
    memcpy(&block.bus_label_row_height, &c.height, sizeof c.height);
    memcpy(&block.location_block_count, &c.count, sizeof c.count);
    memcpy(&block.location_row_height, &c.height, sizeof c.height);
    memcpy(&block.bus_label_header_height, &c.header, sizeof c.header);
    memcpy(&block.location_header_height, &c.header, sizeof c.header);
    const linova::LabelSettings b = linova::ReadLabelSettings(linova::LabelKind::BusWires, block);
    EXPECT_EQ(b.blockCount, c.expectCount);
    EXPECT_DOUBLE_EQ(b.textWidth, c.expectWidth);
    EXPECT_DOUBLE_EQ(b.rowHeight, c.expectHeight);
    EXPECT_DOUBLE_EQ(b.headerHeight, c.expectHeader);
    const linova::LabelSettings l = linova::ReadLabelSettings(linova::LabelKind::Locations, block);
    EXPECT_EQ(l.blockCount, c.expectCount);
    EXPECT_DOUBLE_EQ(l.rowHeight, c.expectHeight);
    EXPECT_DOUBLE_EQ(l.headerHeight, c.expectHeader);
  }
}

// The dialog's bounds: a width typed below 5 becomes 5.00 with a beep, heights stop at 1, the
// block count at 1..5; a changed OK writes the settings (the moved dialog's corner too) with the
// change mark, the label follows the pointer and a pick places it.
TEST_F(LabelTables, TheBusWireDialogKeepsItsBoundsAndOkWritesTheBlock) {
  MakeBusWires(7, true);
  system.change_marker = 255;
  std::string width, height, count;
  int beepsAfterWidth = 0;
  standin::ui::AnswerNextDialog(
      "KorvezetekBelyegBox", IDOK,
      {ClickOn(12015), TypeText(12016, "3"), FocusOn(12024),
       RunCode([&](HWND d) {
         char t[32];
         GetDlgItemTextA(d, 12016, t, sizeof t);
         width = t;
         beepsAfterWidth = Beeps();
       }),
       RunCode([](HWND d) { SetWindowPos(d, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }),
       ClickOn(12010), ClickOn(12012), ClickOn(12012), ClickOn(12012), ClickOn(12012), ClickOn(12012),
       ClickOn(12027), ClickOn(12029), ClickOn(12029), ClickOn(12029), ClickOn(12029), ClickOn(12029), ClickOn(12029),
       ClickOn(12029),
       RunCode([&](HWND d) {
         char t[32];
         GetDlgItemTextA(d, 12027, t, sizeof t);
         height = t;
         GetDlgItemTextA(d, 12011, t, sizeof t);
         count = t;
       })});
  EXPECT_EQ(Command(13610), 0);
  EXPECT_EQ(width, "  5.00mm");
  EXPECT_GE(beepsAfterWidth, 1);
  EXPECT_EQ(height, "  1.00mm") << "4.0 down by 0.5 stops at 1";
  EXPECT_EQ(count, "  5") << "1 up to 5 and no further";
  EXPECT_EQ(system.change_marker, 1);
  EXPECT_EQ(system.bus_label_auto_widths & 0xFFFF, 0);
  EXPECT_DOUBLE_EQ(system.bus_label_text_width, 5.0);
  EXPECT_EQ(system.bus_label_auto_blocks, 0);
  EXPECT_EQ(system.bus_label_block_count, 5);
  EXPECT_DOUBLE_EQ(system.bus_label_row_height, 1.0);
  POINT moved = {300, 200};
  ScreenToClient(mainWindow, &moved);
  EXPECT_EQ(system.bus_label_dialog_x, moved.x) << "the moved dialog's corner in host-client coordinates";
  EXPECT_EQ(system.bus_label_dialog_y, moved.y);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  Pick(50, 60);
  int texts = 0;
  for (const linova::PageRecord& r : linova::ReadPageRecords()) texts += r.type == 5;
  EXPECT_EQ(texts, 15) << "the title and seven names and texts on the sheet";
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "placed once";
}

// Cancel leaves the block as it was, though the dialog was moved and its settings changed.
TEST_F(LabelTables, CancelLeavesTheStoredSettings) {
  system.change_marker = 255;
  const SystemStateBlock before = system;
  standin::ui::AnswerNextDialog("KorvezetekBelyegBox", IDCANCEL,
                                {ClickOn(12010), ClickOn(12012), RunCode([](HWND d) {
                                   SetWindowPos(d, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                                 })});
  EXPECT_EQ(Command(13610), 0);
  EXPECT_EQ(memcmp(&before, &system, sizeof system), 0);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

// Places numbered 1, 2 and 5 list in that order without empty rows; one not in use is left out
// unless all places are asked for, and then drawn in the style of places not in use.
TEST_F(LabelTables, PlacesListInTheirNumbersOrder) {
  AddPlace(5, 1, "P5", "Fifth");
  AddPlace(1, 1, "P1", "First");
  AddPlace(3, 0, "P3", "Spare");
  AddPlace(2, 1, "P2", "Second");
  AddPlace(0, 1, "PX", "Unnumbered");
  linova::LabelSettings s = linova::ReadLabelSettings(linova::LabelKind::Locations, system);
  s.allEntries = 0;
  linova::LabelTable t = linova::LocationLabelRows(s);
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0].text, "First");
  EXPECT_EQ(t.rows[1].text, "Second");
  EXPECT_EQ(t.rows[2].text, "Fifth");
  s.allEntries = 1;
  t = linova::LocationLabelRows(s);
  ASSERT_EQ(t.rows.size(), 4u);
  EXPECT_EQ(t.rows[2].text, "Spare");
  EXPECT_TRUE(t.rows[2].unused);
  s.fieldNames = 0;
  s.textStyle.TextItalic = 1;
  s.nameStyle.TextItalic = 0;
  linova::DrawLabelTable(s, t);
  for (const linova::PageRecord& r : linova::ReadPageRecords(0)) {
    if (r.text != "Spare" && r.text != "Second") continue;
    EXPECT_EQ(r.textStyle.TextItalic, r.text == "Spare" ? 1 : 0) << r.text;
  }
}

// With field names and fixed widths each block is two designation widths and the text width wide.
TEST_F(LabelTables, FieldNamesAddADesignationWidth) {
  AddPlace(1, 1, "P1", "First");
  AddPlace(2, 1, "P2", "Second");
  linova::LabelSettings s = linova::ReadLabelSettings(linova::LabelKind::Locations, system);
  s.autoWidths = 0;
  s.autoBlocks = 0;
  s.blockCount = 2;
  s.fieldNames = 1;
  const linova::LabelGeometry g = linova::DrawLabelTable(s, linova::LocationLabelRows(s));
  ASSERT_EQ(g.blockWidths.size(), 2u);
  EXPECT_DOUBLE_EQ(g.blockWidths[0], 2 * 20.0 + 60.0);
  EXPECT_DOUBLE_EQ(g.width, 2 * (2 * 20.0 + 60.0));
}

TEST_F(LabelTables, TheLocationLabelTitleIsPlanTextTwo) {
  AddPlace(1, 1, "P1", "First");
  standin::ui::AnswerNextDialog("SzerBelyegBox", IDOK);
  EXPECT_EQ(Command(13609), 0);
  Pick(20, 20);
  std::vector<std::string> texts;
  for (const linova::PageRecord& r : linova::ReadPageRecords()) if (r.type == 5) texts.push_back(r.text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "Places");
}

}  // namespace
}  // namespace linovatest
