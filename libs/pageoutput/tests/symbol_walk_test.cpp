// The walk over a symbol's shape: the commands decoded from the host's shape table, the figures in
// sheet coordinates handed to a sink, the element buffer given back.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/module_fixture.h>

#include "libs/pageoutput/symbol_walk.h"
#include "records/appl_dll_vez_mu.h"

namespace {

using pageoutput::ShapeCommand;

// A shape table of start entries and commands (positions relative to the command list).
class ShapeTable {
 public:
  // One array holds the start entries followed by the command list. An entry of -1 means that the
  // symbol has no shape; the commands start as 0, a code that ends a shape.
  ShapeTable() : words_(DC_SYMBOL_SHAPE_STARTS + DC_SYMBOL_SHAPE_COMMANDS, 0) {
    for (int i = 0; i < DC_SYMBOL_SHAPE_STARTS; ++i) words_[i] = -1;
  }
  // The symbol's commands appended to the list; returns their position.
  int Add(int set, int number, std::vector<int16_t> commands) {
    // The position is relative to the command list, so the first shape added gets 0. Numbers count
    // from 1 within a set: set 2, number 7 uses entry 2 * DC_SYMBOLS_PER_SET + 7.
    const int at = used_;
    words_[set * DC_SYMBOLS_PER_SET + number] = static_cast<int16_t>(at);
    for (int16_t w : commands) words_[DC_SYMBOL_SHAPE_STARTS + used_++] = w;
    return at;
  }
  // Writes a start entry without adding commands, for positions Add would not produce, such as -1
  // or one past the list.
  void Start(int set, int number, int16_t position) { words_[set * DC_SYMBOLS_PER_SET + number] = position; }
  int16_t* data() { return words_.data(); }
  void Install() { DrawcoreSetSymbolShapes(words_.data(), static_cast<int>(words_.size())); }

 private:
  std::vector<int16_t> words_;
  int used_ = 0;
};

// What reached the sink: the figure kind and the element buffer at that moment.
struct Figure {
  char kind;  // 'L' polyline, 'P' filled polygon, 'A' arc, 'F' filled arc
  std::vector<DrawPoint> points;  // polyline points, or the four arc points
  LineStyleData line;
  FillStyleData fill;
  int closing;
};

// The sink's methods take no arguments: the walk places each figure in the host's element buffer
// and then calls the sink. Everything is copied at that moment, because the next figure reuses the
// buffer and the walk restores it at the end.
class RecordingSink : public pageoutput::SymbolShapeSink {
 public:
  std::vector<Figure> figures;
  explicit RecordingSink(DrawingSettingsBlock* s) : s_(s) {}
  void Polyline() override { Points('L'); }
  void FilledPolygon() override { Points('P'); }
  void Arc() override { ArcPoints('A'); }
  void FilledArc() override { ArcPoints('F'); }

 private:
  void Points(char kind) {
    figures.push_back({kind, {s_->elementPoints, s_->elementPoints + s_->elementPointCount}, s_->elementLineStyle,
                       s_->elementFillStyle, s_->elementArcFillMode});
  }
  void ArcPoints(char kind) {
    // The four arc points are two opposite corners of the bounding box, then the start and the
    // end.
    figures.push_back({kind, {s_->elementArc, s_->elementArc + 4}, s_->elementLineStyle, s_->elementFillStyle,
                       s_->elementArcFillMode});
  }
  DrawingSettingsBlock* s_;
};

class SymbolWalkTest : public testsupport::ModuleFixture {
 protected:
  void TearDown() override {
    // Takes the test's shape table out of Drawcore, so that no later test draws from it.
    DrawcoreSetSymbolShapes(nullptr, 0);
    ModuleFixture::TearDown();
  }
  // A symbol placement in the element buffer: set, number, line style 3, colour 5, width 2,
  // size 10 x 20 mm at (100, 50).
  void PlaceSymbol(int set, int number, double angle = 0) {
    SymbolStyleData style;
    // Zeroed first, so that the style fields not assigned below have a defined value.
    memset(&style, 0, sizeof style);
    style.symbol_set = set;
    style.symbol_number = number;
    style.attributes[0] = 3;
    style.attributes[1] = 5;
    style.attributes[2] = 2;
    style.width = 10;
    style.height = 20;
    const DrawPoint at = {100, 50};
    SetSymbol(&style, &at, 1.0);
    // The angle and the record type are written into the buffer after SetSymbol, completing the
    // placement that DrawSymbolShape reads.
    settings()->elementSymbolAngle = angle;
    settings()->elementType = DC_REC_SYMBOL;
  }
  DrawingSettingsBlock* settings() { return host->drawing_settings; }
};

void ExpectPoint(const DrawPoint& p, double x, double y, const char* why) {
  // Shape units are single precision.
  EXPECT_NEAR(p.x, x, 1e-5) << why;
  EXPECT_NEAR(p.y, y, 1e-5) << why;
}

TEST_F(SymbolWalkTest, CommandsDecodeAndEveryKindOfEndStopsTheShape) {
  ShapeTable t;
  // 20002 is a polyline of 2 points and 21003 a filled polygon of 3, so the count sits in the code
  // itself. 18000, a circle, takes 3 words and 19001, a filled arc, takes 8.
  const int shape = t.Add(0, 1, {20002, 1, 2, 3, 4, 21003, 0, 0, 5, 0, 0, 5, 18000, 7, 8, 9, 19001, 1, 2, 3, 4, 5, 6, 7,
                                 1, 32000});
  int at = pageoutput::SymbolShapeStart(t.data(), 0, 1);
  ASSERT_EQ(at, shape);
  ShapeCommand c;
  struct Step { ShapeCommand::Kind kind; int points; int16_t first; int16_t last; int words; };
  // words is the number of values after the code, two for each point. The values are checked at
  // both ends, so a command read one word too early or too late shows up.
  const Step kSteps[] = {{ShapeCommand::Polyline, 2, 1, 4, 4},
                         {ShapeCommand::FilledPolygon, 3, 0, 5, 6},
                         {ShapeCommand::Circle, 0, 7, 9, 3},
                         {ShapeCommand::FilledArc, 0, 1, 1, 8}};
  for (const Step& step : kSteps) {
    // Each successful call moves at past the code and its values, which is how the loop gets from
    // one command to the next.
    ASSERT_TRUE(pageoutput::NextShapeCommand(t.data(), &at, &c));
    EXPECT_EQ(c.kind, step.kind);
    EXPECT_EQ(c.pointCount, step.points);
    EXPECT_EQ(c.values[0], step.first);
    EXPECT_EQ(c.values[step.words - 1], step.last);
  }
  EXPECT_FALSE(pageoutput::NextShapeCommand(t.data(), &at, &c)) << "32000 ends the shape";

  struct End { std::vector<int16_t> commands; int startAt; const char* why; };
  // The list has 5000 words, 0 to 4999. A polyline code at 4996 needs words 4997 to 5000 and a
  // circle at 4997 needs 4998 to 5000, so both reach one word too far and must be refused before
  // they are read.
  const End kEnds[] = {
      {{17999, 0, 0, 0}, 0, "a code that is no command"},
      {{0}, 0, "code 0"},
      {{20002, 1, 2, 3, 4}, DC_SYMBOL_SHAPE_COMMANDS - 4, "a polyline whose last coordinate would be word 5000"},
      {{18000, 1, 2, 3}, DC_SYMBOL_SHAPE_COMMANDS - 3, "a circle reaching past the list"},
  };
  for (const End& e : kEnds) {
    ShapeTable u;
    std::vector<int16_t> filler(e.startAt, 32000);
    u.Add(0, 2, filler);
    u.Start(0, 2, static_cast<int16_t>(e.startAt));
    int position = e.startAt;
    // Words that would fall behind the list are left out, which keeps the test inside its own
    // array.
    for (size_t i = 0; i < e.commands.size() && e.startAt + i < DC_SYMBOL_SHAPE_COMMANDS; ++i)
      u.data()[DC_SYMBOL_SHAPE_STARTS + e.startAt + i] = e.commands[i];
    EXPECT_FALSE(pageoutput::NextShapeCommand(u.data(), &position, &c)) << e.why;
    // A refused command leaves the position where it was.
    EXPECT_EQ(position, e.startAt) << e.why;
  }
  // A polyline ending on the list's last word is still whole.
  ShapeTable v;
  int16_t* list = v.data() + DC_SYMBOL_SHAPE_STARTS;
  const int16_t last[] = {20002, 1, 2, 3, 4};
  memcpy(list + DC_SYMBOL_SHAPE_COMMANDS - 6, last, sizeof last);
  int position = DC_SYMBOL_SHAPE_COMMANDS - 6;
  EXPECT_TRUE(pageoutput::NextShapeCommand(v.data(), &position, &c));

  struct Start { int set, number; int16_t entry; int expected; const char* why; };
  // The table covers sets 0 to 5 and numbers from 1 up to 36. For the last three rows the answer
  // must be -1 because of the set or number alone, whatever an entry holds.
  const Start kStarts[] = {{0, 3, -1, -1, "a symbol without shape"},
                           {0, 3, 5000, -1, "a position past the list"},
                           {0, 3, 4999, 4999, "the list's last word"},
                           {6, 1, 0, -1, "set 6"},
                           {0, 0, 0, -1, "number 0"},
                           {5, 37, 0, -1, "number 37"}};
  for (const Start& s : kStarts) {
    ShapeTable w;
    // Pairs outside the table are not written, since their index may belong to another symbol:
    // number DC_SYMBOLS_PER_SET + 1 of set 0 has the same entry as number 1 of set 1.
    if (s.set < DC_SYMBOL_SETS && s.number >= 1 && s.number <= DC_SYMBOLS_PER_SET) w.Start(s.set, s.number, s.entry);
    EXPECT_EQ(pageoutput::SymbolShapeStart(w.data(), s.set, s.number), s.expected) << s.why;
  }
}

TEST_F(SymbolWalkTest, FiguresArriveInSheetCoordinatesAndTheBufferIsGivenBack) {
  ShapeTable t;
  // A polyline of two points, a filled triangle, a circle of radius 0.5 units, an arc and a filled
  // arc with closing value 2.
  t.Add(2, 7, {20002, -10000, 0, 10000, 0, 21003, 0, 0, 20000, 0, 0, 20000, 18000, 0, 0, 10000, 19000, 0, 0, 10000,
               10000, 0, -10000, 0, 19001, 0, 0, 10000, 10000, 0, 0, 10000, 2, 32000});
  t.Install();
  PlaceSymbol(2, 7);
  DrawingSettingsBlock* s = settings();
  FillStyleData fill;
  memset(&fill, 0, sizeof fill);
  // Colour 9 differs from the symbol's 5, and the closing value 4 below differs from the 0 and 2
  // in the shape. Both a change during the walk and the restoring afterwards can therefore be
  // seen.
  fill.brush = BrushStyleData{1, 9, 37};
  s->elementFillStyle = fill;
  s->elementArcFillMode = 4;
  // Level 0 means there is no parent, so the symbol's own placement alone decides the coordinates.
  SetTranszform(0, nullptr, nullptr, nullptr);

  RecordingSink sink(s);
  ASSERT_TRUE(pageoutput::DrawSymbolShape(sink, pageoutput::OutsideSymbol::Nothing));
  ASSERT_EQ(sink.figures.size(), 5u);
  const Figure& line = sink.figures[0];
  EXPECT_EQ(line.kind, 'L');
  ASSERT_EQ(line.points.size(), 2u);
  // 20000 units span the full size, so x is 100 - 10000 / 20000 * 10 = 95.
  ExpectPoint(line.points[0], 95, 50, "-10000 units of a 10 mm symbol: 5 mm left of the point");
  ExpectPoint(line.points[1], 105, 50, "");
  EXPECT_EQ(line.line.LineStyle, 3);
  EXPECT_EQ(line.line.LineColor, 5);
  EXPECT_EQ(line.line.LineWidht, 2);
  const Figure& triangle = sink.figures[1];
  EXPECT_EQ(triangle.kind, 'P');
  ASSERT_EQ(triangle.points.size(), 3u);
  // 50 + 20000 / 20000 * 20 = 70; x and y each have their own scale.
  ExpectPoint(triangle.points[2], 100, 70, "y units scale by the 20 mm height");
  EXPECT_EQ(triangle.fill.brush.BrushStyle, 0) << "a solid fill";
  EXPECT_EQ(triangle.fill.brush.BrushColor, 5) << "in the symbol's colour";
  EXPECT_EQ(triangle.fill.brush.BrushType, 37) << "the pattern number kept";
  const Figure& circle = sink.figures[2];
  EXPECT_EQ(circle.kind, 'A');
  // The box of x -+ r X, y -+ r Y (Drawcore keeps a box's corners lowest first).
  ExpectPoint({std::min(circle.points[0].x, circle.points[1].x), std::min(circle.points[0].y, circle.points[1].y)}, 95,
              40, "box corner: x - r X, y - r Y");
  ExpectPoint({std::max(circle.points[0].x, circle.points[1].x), std::max(circle.points[0].y, circle.points[1].y)}, 105,
              60, "box corner: x + r X, y + r Y");
  ExpectPoint(circle.points[2], 105, 50, "a full circle starts and ends at x + r X");
  ExpectPoint(circle.points[3], 105, 50, "");
  // The buffer held 4 before the walk, so the circle must have set its own closing value.
  EXPECT_EQ(circle.closing, 0);
  const Figure& arc = sink.figures[3];
  EXPECT_EQ(arc.kind, 'A');
  // The arc's values 10000, 0 and -10000, 0 are offsets from the insertion point: x = 100 + 5 and
  // 100 - 5.
  ExpectPoint(arc.points[2], 105, 50, "the arc's own start");
  ExpectPoint(arc.points[3], 95, 50, "and end");
  EXPECT_EQ(sink.figures[4].kind, 'F');
  EXPECT_EQ(sink.figures[4].closing, 2) << "the filled arc's ninth value";

  EXPECT_EQ(memcmp(&s->elementFillStyle, &fill, sizeof fill), 0) << "the fill style given back";
  EXPECT_EQ(s->elementArcFillMode, 4) << "and the closing value";
  EXPECT_EQ(s->elementType, DC_REC_SYMBOL);
  EXPECT_EQ(s->transformLevel, 0) << "the symbol's level lowered again";
}

TEST_F(SymbolWalkTest, APlacedSymbolTurnsWithItsAngleAndNestsBelowItsParent) {
  ShapeTable t;
  t.Add(0, 1, {20002, 0, 0, 20000, 0, 32000});
  t.Install();
  // A quarter turn: the placement angles turn clockwise, so the unit x axis points down.
  PlaceSymbol(0, 1, 90);
  SetTranszform(0, nullptr, nullptr, nullptr);
  RecordingSink sink(settings());
  ASSERT_TRUE(pageoutput::DrawSymbolShape(sink, pageoutput::OutsideSymbol::Nothing));
  ASSERT_EQ(sink.figures.size(), 1u);
  ExpectPoint(sink.figures[0].points[0], 100, 50, "the insertion point");
  // 20000 units are the full 10 mm width. Turned a quarter, they go entirely into y: 50 - 10 = 40.
  ExpectPoint(sink.figures[0].points[1], 100, 40, "10 mm along x, turned a quarter clockwise");

  // Inside a parent placed at (10, 20) the symbol lands relative to it.
  const double px = 10, py = 20, pa = 0;
  // Puts a parent without rotation at level 1; the symbol then has to work below that level and
  // leave it in place.
  SetTranszform(1, &px, &py, &pa);
  PlaceSymbol(0, 1);
  sink.figures.clear();
  ASSERT_TRUE(pageoutput::DrawSymbolShape(sink, pageoutput::OutsideSymbol::Nothing));
  // 10 + 100 = 110 and 20 + 50 = 70.
  ExpectPoint(sink.figures[0].points[0], 110, 70, "parent shift plus insertion point");
  // The walk goes back to the level it started from, not to 0, so the parent's remaining parts
  // would still be placed correctly.
  EXPECT_EQ(settings()->transformLevel, 1) << "back at the parent's level";
}

TEST_F(SymbolWalkTest, ASymbolOutsideTheTableDrawsTheFirstOfSetZeroOnlyWhereAsked) {
  ShapeTable t;
  // Only symbol 1 of set 0 has a shape, so any figure in the cases below comes from the
  // substitute.
  t.Add(0, 1, {20002, 0, 0, 10000, 0, 32000});
  t.Install();
  struct Case { int set, number; pageoutput::OutsideSymbol outside; size_t figures; const char* why; };
  // The substitute depends on the set or number being outside the table. Symbol 2 of set 0 lies
  // inside it with an entry of -1, so it draws nothing even where a substitute is allowed.
  const Case kCases[] = {
      {7, 0, pageoutput::OutsideSymbol::FirstOfSetZero, 1u, "symbol 0 of set 7 on the printer: set 0, symbol 1"},
      {0, 37, pageoutput::OutsideSymbol::FirstOfSetZero, 1u, "number 37"},
      {7, 0, pageoutput::OutsideSymbol::Nothing, 0u, "the DXF rule: nothing"},
      {0, 2, pageoutput::OutsideSymbol::FirstOfSetZero, 0u, "a symbol of the table without a shape"},
  };
  for (const Case& c : kCases) {
    PlaceSymbol(c.set, c.number);
    SetTranszform(0, nullptr, nullptr, nullptr);
    RecordingSink sink(settings());
    // The return value tells whether a shape was drawn, so it must agree with the number of
    // figures.
    EXPECT_EQ(pageoutput::DrawSymbolShape(sink, c.outside), c.figures > 0) << c.why;
    EXPECT_EQ(sink.figures.size(), c.figures) << c.why;
    // Holds for the cases that draw nothing as well: an early return must not leave the level
    // raised.
    EXPECT_EQ(settings()->transformLevel, 0) << c.why;
  }
}

}  // namespace
