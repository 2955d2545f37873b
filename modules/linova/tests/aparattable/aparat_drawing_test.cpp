// The main apparatus table drawn into the paste store: how the rows fall into blocks (a fixed
// count, the automatic count spread over at most 10 blocks), the line that closes a shorter or
// empty block, the values stacked in one column, and a title that widens a one-block table only.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "libs/singleline/aparattable/aparat_drawing.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "equipment/equipment_dialog_fixture.h"

namespace linovatest {
namespace {

struct PasteRecord {
  int type;
  std::vector<DrawPoint> points;
  std::string text;
};

class AparatDrawing : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::ForgetAparatTableSettings();
    linova::AparatRows() = linova::MainAparatRows();
    linova::AparatTables().working = linova::DefaultAparatTableState();
    linova::AparatTables().shownGroup = 0;
    host->drawing_settings->scaleX = host->drawing_settings->scaleY = 1.0;
  }
  void TearDown() override {
    linova::AparatRows() = linova::MainAparatRows();
    linova::ForgetAparatTableSettings();
    EquipmentDialogFixture::TearDown();
  }
  // n rows of group A, device i named "-Q<i>".
  static void Rows(int n) {
    std::vector<linova::MainAparatRow>& rows = linova::AparatRows().rows;
    rows.assign(static_cast<size_t>(n), linova::MainAparatRow());
    for (int i = 0; i < n; ++i) {
      memset(&rows[i], 0, sizeof rows[i]);
      rows[i].device = static_cast<int16_t>(i + 1);
      rows[i].tableGroup = 1;
      snprintf(rows[i].designation, sizeof rows[i].designation, "-Q%i", i + 1);
    }
  }
  static std::vector<PasteRecord> Draw() {
    DrawingDataAdress(0);
    grafik_layers_clear();
    linova::DrawMainAparatTable();
    std::vector<PasteRecord> out;
    DrawingSettingsBlock* s = host_()->drawing_settings;
    DrawingDataAdress(0);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (!record_data_read(type)) continue;
      PasteRecord r{type, {}, {}};
      if (type == DC_REC_LINE) r.points.assign(s->elementPoints, s->elementPoints + s->elementPointCount);
      if (type == DC_REC_TEXT) {
        r.points.push_back(s->elementTextPoint);
        r.text.assign(s->elementText, strnlen(s->elementText, sizeof s->elementText));
      }
      out.push_back(r);
    }
    DrawingDataAdress(1);
    return out;
  }
  static ApplDllVezMu* host_() { return common::Module().host; }
  // Horizontal lines across [x0, x1] at height y.
  static int HorizontalLinesAt(const std::vector<PasteRecord>& drawn, double x0, double x1, double y) {
    int n = 0;
    for (const PasteRecord& r : drawn)
      if (r.type == DC_REC_LINE && r.points.size() == 2 && fabs(r.points[0].y - y) < 1e-9 &&
          fabs(r.points[1].y - y) < 1e-9 && fabs(r.points[0].x - x0) < 1e-9 && fabs(r.points[1].x - x1) < 1e-9)
        ++n;
    return n;
  }
};

TEST_F(AparatDrawing, TheRowsFallIntoBlocksByTheCountOrTheRoom) {
  struct Case {
    int rows, autoColumns, count;
    double room;
    int blocks, perBlock;
    std::vector<int> held;
    const char* why;
  };
  const Case cases[] = {
      {25, 0, 4, 0, 4, 7, {7, 7, 7, 4}, "a fixed count of 4"},
      {5, 0, 4, 0, 4, 2, {2, 2, 1, 0}, "the fourth block stays empty"},
      {300, 1, 0, 20 * 3.5, 10, 30, std::vector<int>(10, 30), "room for 20: spread over 10 blocks of 30"},
      {15, 1, 0, 20 * 3.5, 1, 15, {15}, "rows that fit: one block"},
      {45, 1, 0, 20 * 3.5, 3, 20, {20, 20, 5}, "three blocks of the room's rows"},
      {0, 1, 0, 20 * 3.5, 1, 0, {0}, "an empty group: one block, no rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    linova::MainAparatTableState s = linova::DefaultAparatTableState();
    s.autoColumns = c.autoColumns;
    s.columnCount = c.count;
    s.valuesOneColumn = 0;
    linova::AparatTableLayout l;
    l.rowHeight = s.rowHeight;
    linova::SplitAparatBlocks(s, c.rows, c.room, &l);
    EXPECT_EQ(l.blocks, c.blocks);
    EXPECT_EQ(l.perBlock, c.perBlock);
    std::vector<int> held;
    for (int k = 0; k < l.blocks; ++k) held.push_back(l.last[k] - l.first[k] + 1);
    EXPECT_EQ(held, c.held);
  }
}

// A block with fewer rows than the others is closed by a separator line under its last row; an
// empty one at the foot of the header.
TEST_F(AparatDrawing, AShorterBlockIsClosedUnderItsLastRow) {
  linova::MainAparatTableState& s = linova::AparatTables().working;
  s.autoColumns = 0;
  s.autoWidths = 0;
  s.valuesOneColumn = 0;
  struct Case {
    int rows, lastHeld;
    const char* why;
  };
  for (const Case& c : {Case{25, 4, "25 rows in 4 blocks: the last holds 4"}, Case{5, 0, "5 rows: the last is empty"}}) {
    SCOPED_TRACE(c.why);
    s.columnCount = 4;
    Rows(c.rows);
    const std::vector<PasteRecord> drawn = Draw();
    const linova::AparatTableLayout& l = linova::LastAparatTableLayout();
    ASSERT_EQ(l.blocks, 4);
    double x0 = 0;
    for (int k = 0; k < 3; ++k) x0 += l.widths[k].block;
    const double hh = s.headerHeight, r = s.rowHeight;
    EXPECT_EQ(HorizontalLinesAt(drawn, x0, x0 + l.widths[3].block, -hh - c.lastHeld * r), 1);
    EXPECT_EQ(l.widths[3].block, l.widths[0].block) << "fixed widths: the last block as wide as the others";
    EXPECT_DOUBLE_EQ(l.height, -(l.perBlock * r + hh));
  }
}

// Values in one column: the rows are three times as high and the three lines of a device whose
// type has all three attribute texts sit at y_mid + e, y_mid and y_mid - e.
TEST_F(AparatDrawing, ValuesInOneColumnAreStackedAroundTheRowsMiddle) {
  linova::MainAparatTableState& s = linova::AparatTables().working;
  s.valuesOneColumn = 1;
  Rows(1);
  linova::MainAparatRow& row = linova::AparatRows().rows[0];
  const char* attributes[3] = {"In", "Pol", "Icu"};
  const char* values[3] = {"16A", "3P", "6kA"};
  for (int i = 0; i < 3; ++i) {
    strcpy(row.attributes[i], attributes[i]);
    strcpy(row.nominal[i], values[i]);
  }
  const std::vector<PasteRecord> drawn = Draw();
  const double r = 3 * s.rowHeight, e = 0.85 * s.rowHeight, yMid = -s.headerHeight - r / 2;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(values[i]);
    const PasteRecord* text = nullptr;
    for (const PasteRecord& d : drawn)
      if (d.type == DC_REC_TEXT && d.text == values[i]) text = &d;
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->points[0].y, yMid + e - i * e, 1e-9);
  }
  EXPECT_DOUBLE_EQ(linova::LastAparatTableLayout().rowHeight, 3 * s.rowHeight);
}

// The title's width (and half the header height) widens a table of one block, not one of two.
TEST_F(AparatDrawing, AWideTitleWidensATableOfOneBlockOnly) {
  linova::MainAparatTableState& s = linova::AparatTables().working;
  s.autoColumns = 0;
  s.autoWidths = 0;
  // Only the designation and the type: 20 + 30 mm a block.
  s.placeShown = s.nameShown = s.textShown = s.valuesShown = 0;
  s.typeWidth = 30;
  snprintf(s.title, sizeof s.title, "%s", std::string(60, 'W').c_str());
  const double titleWidth = TxtBefHosszUserKiszamol(s.title, &s.headerText) + s.headerHeight * 0.5;
  Rows(4);
  struct Case {
    int count;
    bool widened;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.count);
    s.columnCount = c.count;
    Draw();
    const linova::AparatTableLayout& l = linova::LastAparatTableLayout();
    linova::MainAparatTableState untitled = s;
    untitled.title[0] = 0;
    const double columns = linova::LayoutMainAparatTable(untitled, linova::AparatRows().rows, {}, 1.0, 100).widths[0].block;
    ASSERT_GT(titleWidth, c.count * columns) << "the title is wider than the table's columns";
    if (c.widened)
      EXPECT_DOUBLE_EQ(l.width, titleWidth);
    else
      EXPECT_DOUBLE_EQ(l.width, 2 * columns);
  }
}

// A table larger than the paste store takes is not passed over: the drawing says it was cut.
TEST_F(AparatDrawing, ATableThePasteStoreCannotHoldIsSaidToBeCut) {
  linova::MainAparatTableState& s = linova::AparatTables().working;
  s.autoColumns = 0;
  s.columnCount = 10;
  struct Case {
    int rows;
    bool cut;
  };
  for (const Case& c : {Case{10, false}, Case{4090, true}}) {
    SCOPED_TRACE(c.rows);
    Rows(c.rows);
    for (linova::MainAparatRow& r : linova::AparatRows().rows) snprintf(r.type, sizeof r.type, "B16 type text");
    Draw();
    EXPECT_EQ(linova::LastAparatTableLayout().cut, c.cut);
    if (c.cut) { EXPECT_NE(drawcore::CurrentMessageLine().find("4090"), std::string::npos) << drawcore::CurrentMessageLine(); }
  }
}

}  // namespace
}  // namespace linovatest
