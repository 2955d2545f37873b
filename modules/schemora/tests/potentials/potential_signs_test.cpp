// Potential signs: the placement beside the wires of the cell, the composed text, the frame
// outlines, the drawing order with the fill colour slot put back, the placement written back,
// missing and unreadable potentials; and the logical copy of a potential row.
#include <gtest/gtest.h>

#include <drawcore.h>

#include "common/project/project_store.h"
#include "libs/sheet/sheet_drawing.h"
#include <testsupport/potential_fixture.h>
#include "potentials/potential_copy.h"
#include "potentials/potential_signs.h"
#include "records/appl_dll_vez_mu.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;

// A grid step is 5 units and rows count downwards from Y 245: column 30 lies at X 30 * 5 = 150 and
// row 10 at Y 245 - 10 * 5 = 195.
constexpr int kPotentialSignsColumn = 30, kPotentialSignsRow = 10;  // the point (150, 195)

// What the drawing callbacks were asked to draw, in order.
struct Drawn {
  // One record per callback: what is "line", "text" or "fill", and the members that do not apply
  // to that kind stay at zero or empty.
  std::string what;
  int points = 0;
  int colour = 0;  // the line colour, or the fill colour in slot 31 while filling
  std::string text;
  double x = 0, y = 0, angle = 0;
};
// The callbacks are plain functions that receive just a number, so they need a global place to
// record in. Tests that draw more than once clear it between the drawings.
std::vector<Drawn> g_drawn;

// Looks the block up through the module's host on each call. The drawing code puts its parameters
// there before it calls back, so it must be read during the callback.
DrawingSettingsBlock* Block() { return static_cast<ApplDllVezMu*>(common::Module().host)->drawing_settings; }
void OnLine(int) {
  const DrawingSettingsBlock* d = Block();
  // Only the first point is kept beside the count. For an outline the count is what tells the
  // shapes apart.
  g_drawn.push_back({"line", d->elementPointCount, d->elementLineStyle.LineColor, "", d->elementPoints[0].x,
                     d->elementPoints[0].y, 0});
}
void OnText(int) {
  const DrawingSettingsBlock* d = Block();
  // The text is taken by its stated length and not up to a terminator.
  g_drawn.push_back({"text", 0, 0, std::string(d->elementText, static_cast<size_t>(d->elementTextLength)),
                     d->elementTextPoint.x, d->elementTextPoint.y, d->elementTextStyle.TextDirection});
}
void OnFill(int) {
  const DrawingSettingsBlock* d = Block();
  // The brush holds an index, not a colour. It is resolved at the moment of the fill, because slot
  // 31 carries the sign's colour just for that time and is put back afterwards.
  g_drawn.push_back({"fill", d->elementPointCount, d->colourTable[d->elementFillStyle.brush.BrushColor], "", 0, 0, 0});
}

// Replaces the line, text and fill callbacks with recorders, so a test can check what was drawn
// and in which order without a picture. The settings give every part recognisable values, and
// TearDown resets the callbacks before the base fixture closes.
class PotentialSigns : public PotentialFixture {
 protected:
  void SetUp() override {
    PotentialFixture::SetUp();
    g_drawn.clear();
    Callbacks().lineDraw = OnLine;
    Callbacks().textDraw = OnText;
    Callbacks().fillLineDraw = OnFill;
    PotencialSignSettings& s = settings.potencial_sign_settings;
    // Bit 4, the marked fill, is left out here; the test for missing potentials switches it on by
    // itself.
    s.flags = 1 | 2 | 8 | 32 | 64;
    s.sign_text_style.TextHeigth = 3;
    s.sign_text_style.TextWidht = 2;
    // Three different line colours let the recorded lines be told apart: 11 is the frame, 12 the
    // leader and 13 the mark at the point.
    s.frame_line.LineColor = 11;
    s.leader_line.LineColor = 12;
    s.point_mark_line.LineColor = 13;
    s.fill_colour = 0x008080;
    s.marked_fill_colour = 0x808000;
    s.gap = 2;
    s.corner_radius = 1;
    s.horizontal_margin = 0.5;
    s.vertical_margin = 0.5;
    s.point_mark_size = 0.5;
    // The table is indexed by field number less one: entry 2 holds the designation of field 3, the
    // current field, and entry 4 that of field 5.
    strcpy(common::Stores().fieldTable.field_ids[2], "=A3");
    strcpy(common::Stores().fieldTable.field_ids[4], "=B5");
  }
  void TearDown() override {
    ResetDrawingCallbacks(9);
    PotentialFixture::TearDown();
  }
  // Name and prefix go into the SQL text as they are, so they must not contain an apostrophe. The
  // return value is the largest id, the row just added.
  static int Potential(const std::string& name, const std::string& prefix, int prefixCode, int state = 1) {
    Exec("INSERT INTO POT_POTENTIAL (NAME, STATE, PLANTYPE, PREFIX, PREFIX_CODE) VALUES ('" + name + "', " +
         std::to_string(state) + ", 'LOGICAL', '" + prefix + "', " + std::to_string(prefixCode) + ")");
    return static_cast<int>(Int("SELECT MAX(ID) FROM POT_POTENTIAL"));
  }
  // Reduces the recording to its sequence. Lines carry their colour, since three different parts
  // of a sign are lines.
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (const Drawn& d : g_drawn) out.push_back(d.what == "line" ? "line " + std::to_string(d.colour) : d.what);
    return out;
  }
};

TEST_F(PotentialSigns, ThePlacementFollowsTheCodesAndTheWiresAtTheCell) {
  struct Case {
    const char* wire;  // "", "vertical", "horizontal"
    int column, direction, place;
    // The kinds are 1 left, 2 right, 3 above and 4 below the point; the angle belongs to the text.
    int kind;
    double angle;
    const char* why;
  };
  const Case cases[] = {
      {"vertical", 0, 0, 0, 1, 0, "column 0: left, horizontal, whatever the wires"},
      {"", kPotentialSignsColumn, 0, 0, 1, 0, "no wire"},
      {"vertical", kPotentialSignsColumn, 0, 0, 1, 90, "beside a vertical wire, turned"},
      {"vertical", kPotentialSignsColumn, 0, 2, 2, 90, "place bit 2: on the right"},
      {"horizontal", kPotentialSignsColumn, 0, 0, 3, 0, "above a horizontal wire"},
      {"horizontal", kPotentialSignsColumn, 0, 8, 4, 0, "place bit 8: below"},
      {"", kPotentialSignsColumn, 4, 0, 1, 0, "direction 4 alone: horizontal text beside the point"},
      {"", kPotentialSignsColumn, 4, 2, 2, 0, "direction 4, place 2"},
      {"", kPotentialSignsColumn, 8, 0, 3, 90, "direction 8 alone: vertical text above"},
      {"", kPotentialSignsColumn, 8, 8, 4, 90, "direction 8, place 8: below"},
  };
  for (const Case& c : cases) {
    // Wires set for the case before would decide the placement of this one, so the plane is
    // emptied first.
    for (auto& p : planes[3]) p = 0;
    // A wire runs through the point when the cells on both sides of it carry its bit: 1 in this
    // row and the one before for a vertical wire, 2 in this column and the one before for a
    // horizontal one. The comma keeps both settings under the one condition.
    if (std::string(c.wire) == "vertical") Kieg(c.column, kPotentialSignsRow - 1) |= 1, Kieg(c.column, kPotentialSignsRow) |= 1;
    if (std::string(c.wire) == "horizontal") Kieg(c.column - 1, kPotentialSignsRow) |= 2, Kieg(c.column, kPotentialSignsRow) |= 2;
    PotencialSignRecord r = {};
    r.directionCode = static_cast<int16_t>(c.direction);
    r.placeCode = static_cast<int16_t>(c.place);
    int kind = 0;
    // Neither kind 0 nor angle -1 is expected in any case, so an output that was not written shows
    // up.
    double angle = -1;
    DerivePotencialSignPlacement(c.column, kPotentialSignsRow, r, &kind, &angle);
    EXPECT_EQ(kind, c.kind) << c.why;
    EXPECT_EQ(angle, c.angle) << c.why;
  }
}

TEST_F(PotentialSigns, TheTextPutsTheDesignationBeforeOrAfterTheName) {
  struct Case {
    int code, field;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, "L1", "no designation"},
      {1, 5, "=B5-L1", "the field's designation before"},
      {3, 5, "=B5-L1", "bit 1 wins over bit 2"},
      {2, 5, "L1-=B5", "after"},
      {1, 0, "=A3-L1", "field 0: the current field"},
      {1, 300, "=A3-L1", "field 300: the current field"},
      {9, 5, "X-L1", "bit 8: the own prefix"},
      {0x109, 5, "X-L1", "only the low byte counts"},
  };
  for (const Case& c : cases) {
    PotencialSignRecord r = {};
    strcpy(r.name, "L1");
    // The own prefix is present in every case but may appear only with bit 8, as in code 9, which
    // is 8 for the own text and 1 for in front.
    strcpy(r.prefix, "X");
    // 0x109 still fits in 16 bits. Its low byte is 9, so the result equals that of code 9.
    r.prefixCode = static_cast<int16_t>(c.code);
    r.prefixField = static_cast<int16_t>(c.field);
    char text[64];
    BuildPotencialSignText(r, text);
    EXPECT_STREQ(text, c.expected) << c.why;
  }
}

TEST_F(PotentialSigns, OutlinesHaveTheirCornerPoints) {
  // The radius is measured against half the sides. With height 5 a radius of 1.5 stays below 2.5
  // and rounds the corners, 3 exceeds it and gives a capsule, and 5 on a width of 8 exceeds both
  // halves and gives a circle. Square corners need 5 points: four corners and the first one again.
  struct Case {
    double radius, width, height;
    int points;
    const char* why;
  };
  const Case cases[] = {
      {1.5, 20, 5, 41, "rounded rectangle, closed"},
      {3, 20, 5, 40, "lying capsule, closed"},
      {5, 8, 5, 37, "a circle closes itself"},
      {0.05, 20, 5, 5, "square corners below 0.1"},
  };
  for (const Case& c : cases) {
    g_drawn.clear();
    // A copy, so the changed flags and sizes do not reach the fixture's settings or the next case.
    PotencialSignSettings s = settings.potencial_sign_settings;
    s.flags = 1 | 8 | 16;
    s.corner_radius = c.radius;
    s.fixed_width = c.width;
    s.fixed_height = c.height;
    PotencialSignRecord r = {};
    strcpy(r.name, "L1");
    DrawPotencialSign(1, 150, 195, r, s, 0, kSignLeft);
    // ASSERT is needed here because the next line reads the second entry, the outline drawn after
    // the text.
    ASSERT_EQ(g_drawn.size(), 2u) << c.why;
    EXPECT_EQ(g_drawn[1].points, c.points) << c.why;
  }
}

TEST_F(PotentialSigns, TheSignIsDrawnFillFirstAndOutlineLast) {
  // Code 9 with prefix X gives the text X-L1, whose four characters the width below is calculated
  // from.
  const int id = Potential("L1", "X", 9);
  Sign(kPotentialSignsColumn, kPotentialSignsRow, id);
  // A value that differs from both fill colours, so the later check can tell a restored slot from
  // one left as it was during the fill.
  Block()->colourTable[31] = 0x123456;
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  // The fill must come first or it would cover the text. Leader and point mark follow, and the
  // frame is drawn last, over the edge of the fill.
  EXPECT_EQ(Order(), (std::vector<std::string>{"fill", "text", "line 12", "line 13", "line 11"}));
  EXPECT_EQ(g_drawn[0].colour, 0x008080) << "the fill colour in slot 31 while filling";
  EXPECT_EQ(Block()->colourTable[31], 0x123456) << "slot 31 put back";
  // The text at the frame's centre, left of the point: 4 characters of width 2 (8) plus the
  // margins make a 9 x 4 frame, whose centre lies 4.5 + 2 left of the point.
  EXPECT_EQ(g_drawn[1].text, "X-L1");
  EXPECT_DOUBLE_EQ(g_drawn[1].x, 150 - 6.5);
  EXPECT_DOUBLE_EQ(g_drawn[1].y, 195);
  EXPECT_EQ(Block()->elementTextStyle.TextPosition, 4);

  // The model off: nothing.
  g_drawn.clear();
  settings.mode_word = 0;
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  EXPECT_TRUE(g_drawn.empty());
}

TEST_F(PotentialSigns, MissingAndUnreadablePotentialsAreDrawnAsSuch) {
  settings.potencial_sign_settings.flags = 4;  // the marked fill only
  // No potential has id 999. The load reports state -1, in which all bits are set, bit 8 included,
  // so the marked colour is used without a special case.
  Sign(kPotentialSignsColumn, kPotentialSignsRow, 999);
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  ASSERT_EQ(Order(), (std::vector<std::string>{"fill", "text"}));
  EXPECT_EQ(g_drawn[0].colour, 0x808000) << "state -1 has bit 8: the marked fill";
  EXPECT_EQ(g_drawn[1].text, "-Not found-");

  g_drawn.clear();
  Term(kPotentialSignsColumn, kPotentialSignsRow) = 0;
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  EXPECT_EQ(g_drawn.back().text, "???");
  g_drawn.clear();
  DrawCellPotencialAlongWire(1, kPotentialSignsColumn, kPotentialSignsRow);
  EXPECT_TRUE(g_drawn.empty()) << "no id: nothing along the wire";

  // An unreadable row: "-Error-" and the box, until the user answers 2.
  Term(kPotentialSignsColumn, kPotentialSignsRow) = 5;
  Exec("DROP TABLE POT_POTENTIAL");
  // The answer 2 to the first box silences the later ones, so the second drawing of the same sign
  // fails without asking again.
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  g_drawn.clear();
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  EXPECT_EQ(g_drawn.back().text, "-Error-");
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  // Comparing the whole list checks the number too: two failed drawings, one box. It names the id
  // and the point of the cell.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "STROVAN System Error!\nCan not load Potencial! [LOG:000]: Id=5. {X=150.0, Y=195.0}"});
  // Without an owner the two report lines are written all the same.
  PotencialSignRecord r;
  // A failed read returns 1 and leaves state -2, distinct from the -1 of a row that does not
  // exist.
  EXPECT_EQ(LoadPotencialSignData(5, &r, nullptr, kPotentialSignsColumn, kPotentialSignsRow, false), 1);
  EXPECT_EQ(r.state, -2);
}

TEST_F(PotentialSigns, AnAutomaticPlacementIsWrittenBackOnce) {
  const int id = Potential("L1", "", 0);
  Sign(kPotentialSignsColumn, kPotentialSignsRow, id);
  // A vertical wire through the point gives the automatic placement something to follow, since the
  // new potential has neither a direction nor a place code.
  Kieg(kPotentialSignsColumn, kPotentialSignsRow - 1) |= 1;
  Kieg(kPotentialSignsColumn, kPotentialSignsRow) |= 1;
  sqlite3* db = common::SqlSlot(0).handle;
  // The counter covers all rows changed on this connection so far, so the difference shows how
  // many rows the drawing wrote.
  const int before = sqlite3_total_changes(db);
  DrawCellPotencialAlongWire(1, kPotentialSignsColumn, kPotentialSignsRow);
  EXPECT_EQ(sqlite3_total_changes(db), before + 1) << "one UPDATE";
  EXPECT_EQ(Text("SELECT DIRECTION_CODE || '|' || PLACE_CODE FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), "6|1");
  // The second drawing finds the stored 6 and 1 in agreement with the wire. Without that
  // comparison every repaint would write to the project.
  DrawCellPotencialAlongWire(1, kPotentialSignsColumn, kPotentialSignsRow);
  EXPECT_EQ(sqlite3_total_changes(db), before + 1) << "nothing changed: no UPDATE";
  // The sign now follows its stored placement: turned, left of the wire.
  g_drawn.clear();
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  ASSERT_FALSE(g_drawn.empty());
  // Entry 1 is the text, behind the fill, and 90 is its turn beside the vertical wire.
  EXPECT_EQ(g_drawn[1].angle, 90);
}

TEST_F(PotentialSigns, ASignCostsOneQuery) {
  const int id = Potential("L1", "", 0);
  Sign(kPotentialSignsColumn, kPotentialSignsRow, id);
  // The log starts after the insert and ends right after the drawing, so just the statements of
  // the drawing are counted. A sheet with many signs multiplies this number.
  StartStatementLog();
  DrawCellPotencialSign(1, kPotentialSignsColumn, kPotentialSignsRow);
  StopStatementLog();
  EXPECT_EQ(statementLog.size(), 1u);
}

class PotentialCopy : public PotentialFixture {};

TEST_F(PotentialCopy, ACopyIsTheSourceAtItsNewPlace) {
  // The source lies at field 9, page 9 and 50/50, values that neither copy may keep, while net,
  // prefix and direction must come through unchanged.
  Exec("INSERT INTO POT_POTENTIAL (ID, NAME, STATE, PLANTYPE, POS_FIELD, POS_PAGE, POS_X, POS_Y, POT_EQUAL_ID, NUMBER,"
       " PREFIX, PREFIX_CODE, DIRECTION_CODE) VALUES (12, 'L7', 1, 'LOGICAL', 9, 9, 50, 50, 4, 7, 'X', 9, 6)");
  const int renamed = CopyPotencialRow(mainWindow, 0, 0, 12, 3, 1);
  ASSERT_GT(renamed, 12);
  const std::string cols = "SELECT NAME || '|' || NUMBER || '|' || POS_FIELD || '|' || POS_PAGE || '|' || POS_X || "
                           "'|' || POS_Y || '|' || POT_EQUAL_ID || PREFIX || PREFIX_CODE || DIRECTION_CODE || PLANTYPE "
                           "FROM POT_POTENTIAL WHERE ID=";
  EXPECT_EQ(Text(cols + std::to_string(renamed)), "C-?\?|0|3|3|0.0|245.0|4X96LOGICAL");
  // With 0 the copy keeps L7 and its number. Column 2 gives X 2 * 5 = 10 and row 49 gives Y 245 -
  // 49 * 5 = 0.
  const int kept = CopyPotencialRow(mainWindow, 2, 49, 12, 4, 0);
  EXPECT_EQ(Text(cols + std::to_string(kept)), "L7|7|3|4|10.0|0.0|4X96LOGICAL");
  // A source that does not exist gives 0 without a box, unlike a table that cannot be read.
  EXPECT_EQ(CopyPotencialRow(mainWindow, 0, 0, 500, 3, 1), 0);
  EXPECT_TRUE(BoxTexts().empty());
  const int rows = Count("POT_POTENTIAL");
  settings.mode_word = 0;
  EXPECT_EQ(CopyPotencialRow(mainWindow, 0, 0, 12, 3, 1), 0) << "the model off";
  // With the model off the 0 must also mean that no row was added, so the count is compared with
  // the one taken before.
  EXPECT_EQ(Count("POT_POTENTIAL"), rows);
}

TEST_F(PotentialCopy, AfterOneCancelledBoxFailuresAreSilent) {
  Exec("DROP TABLE POT_POTENTIAL");
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  EXPECT_EQ(CopyPotencialRow(mainWindow, 0, 0, 12, 3, 1), 0);
  // The same failure again. The cancelled box of the first call holds for this one too, so the
  // list below contains a single message.
  EXPECT_EQ(CopyPotencialRow(mainWindow, 0, 0, 12, 3, 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "STROVAN System Error!\nCan not load Potencial! [Logical Copy:000]: Id=12. {X=0.0, Y=245.0}"});
  // Without an owner window the failing copy still returns 0.
  EXPECT_EQ(CopyPotencialRow(nullptr, 0, 0, 12, 3, 1), 0);
}

}  // namespace
