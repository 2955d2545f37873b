// The host's output tables a device output reads, and the device font of a text record.
#include <string.h>

#include "fixture.h"

namespace {

using dctest::DrawcoreTest;

// Both lookups must answer numbers outside their tables with a fixed fallback instead of failing:
// -1 and 63 give HS_BDIAGONAL as the hatch, and -1 gives PS_SOLID as the pen.
TEST_F(DrawcoreTest, PenAndHatchTablesAnswerEveryNumber) {
  struct Case { int number; int pen; int hatch; };
  const Case kCases[] = {{0, PS_SOLID, HS_HORIZONTAL}, {5, PS_DASHDOTDOT, HS_DIAGCROSS},
                         {63, PS_SOLID, HS_BDIAGONAL}, {-1, PS_SOLID, HS_BDIAGONAL}};
  for (const Case& c : kCases) {
    // The pen is compared only for numbers below the table's length, while the hatch is checked
    // for every case. The first number past the pen table gets its own check after the loop.
    if (c.number < DC_PEN_STYLES) { EXPECT_EQ(GetLineStylePen(c.number), c.pen) << c.number; }
    EXPECT_EQ(GetHatchStyle(c.number), c.hatch) << c.number;
  }
  EXPECT_EQ(GetLineStylePen(DC_PEN_STYLES), PS_SOLID) << "past the table";
}

// The last argument picks the face from the host's font list, so 2 finds the name stored in
// fonts[2].
TEST_F(DrawcoreTest, TheDeviceFontOfATextIsTheSameForTheSameInput) {
  strcpy(host->drawing_size->fonts[2], "Courier New");
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextBold = 1;
  style.TextItalic = 1;
  LOGFONTA a, b;
  TxtPixMeretKiszamolEsBeallit(&a, &style, 40, 24, -90, 2);
  TxtPixMeretKiszamolEsBeallit(&b, &style, 40, 24, -90, 2);
  // Neither structure is initialised here and memcmp covers every byte, so the function must also
  // fill the part of lfFaceName behind the terminating zero.
  EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(a.lfHeight, 40);
  EXPECT_EQ(a.lfWidth, 24);
  // LOGFONT counts escapement in tenths of a degree: -90 + 360 = 270 degrees, hence 2700.
  EXPECT_EQ(a.lfEscapement, 2700) << "-90 degrees normalised";
  EXPECT_EQ(a.lfWeight, FW_BOLD);
  EXPECT_EQ(a.lfItalic, 1);
  EXPECT_STREQ(a.lfFaceName, "Courier New");
  // 359.99 degrees is 3599.9 tenths, which rounds to 3600. That must wrap to 0, so the wrap has to
  // hold after rounding as well as before it.
  TxtPixMeretKiszamolEsBeallit(&a, &style, 40, 24, 359.99, 7);
  EXPECT_EQ(a.lfEscapement, 0) << "3599.9 tenths round to a whole turn";
  EXPECT_STREQ(a.lfFaceName, "Arial") << "an undefined font";
}

}  // namespace

namespace {

// The table is one int16 array in two parts: a start offset for each set and symbol, then the
// command list those offsets point into. An entry's index is set * DC_SYMBOLS_PER_SET + symbol,
// and a negative start means no shape.
TEST_F(DrawcoreTest, TheSymbolShapeTableHoldsTheBuiltInShapesUntilATestReplacesIt) {
  const int16_t* table = GetSymbolShapeTable();
  ASSERT_NE(table, nullptr);
  const int16_t* commands = table + DC_SYMBOL_SHAPE_STARTS;
  EXPECT_EQ(table[0 * DC_SYMBOLS_PER_SET + 1], 0) << "set 0, symbol 1 first in the list";
  EXPECT_EQ(commands[0], DC_SHAPE_CIRCLE);
  EXPECT_EQ(table[5 * DC_SYMBOLS_PER_SET + 36], -1) << "a symbol without a shape";
  // Every built-in shape ends with the end code inside the list.
  for (int entry = 0; entry < DC_SYMBOL_SHAPE_STARTS; ++entry) {
    const int start = table[entry];
    if (start < 0) continue;
    int at = start;
    while (at < DC_SYMBOL_SHAPE_COMMANDS && commands[at] != DC_SHAPE_END) {
      const int code = commands[at];
      // Codes above a polygon or polyline base carry their count in the code itself: base + 3
      // takes 1 + 2 * 3 = 7 places. The filled polygon range is tested first because its codes
      // also exceed the polyline base.
      if (code > DC_SHAPE_FILLED_POLYGON) at += 1 + 2 * (code - DC_SHAPE_FILLED_POLYGON);
      else if (code > DC_SHAPE_POLYLINE) at += 1 + 2 * (code - DC_SHAPE_POLYLINE);
      else if (code == DC_SHAPE_CIRCLE || code == DC_SHAPE_FILLED_CIRCLE) at += 4;
      else if (code == DC_SHAPE_ARC) at += 8;
      else if (code == DC_SHAPE_FILLED_ARC) at += 9;
      else break;
    }
    // This must stop the test before the next line, which would otherwise read behind the command
    // list. An unknown code leaves the loop early and fails on that next line.
    ASSERT_LT(at, DC_SYMBOL_SHAPE_COMMANDS) << "entry " << entry;
    EXPECT_EQ(commands[at], DC_SHAPE_END) << "entry " << entry;
  }
  const int16_t mine[] = {7};
  DrawcoreSetSymbolShapes(mine, 1);
  EXPECT_EQ(GetSymbolShapeTable()[0], 7);
  EXPECT_EQ(GetSymbolShapeTable()[1], 0) << "the rest 0";
  DrawcoreSetSymbolShapes(nullptr, 0);
  EXPECT_EQ(GetSymbolShapeTable()[1], 0) << "set 0, symbol 1 at 0 again";
  // Entry 1 is 0 in both tables, so only entry 0, changing from 7 to -1, proves that the built-in
  // shapes are back.
  EXPECT_EQ(GetSymbolShapeTable()[0], -1);
}

}  // namespace

namespace {

// The host's dictionary of two languages: each text's first and second translation, an unknown
// text given back as it is.
TEST_F(DrawcoreTest, TranslationsOfTwoLanguagesAndTheirLinePosition) {
  struct Case { const char* text; int mode; const char* expected; int found; };
  // The literal with \xe9 is split because a hex escape takes in every following hex digit, and
  // "c" is one. Mode 3 selects neither language, so even a known text comes back unchanged with
  // result 0.
  const Case kCases[] = {{"Kapocs", 1, "Terminal", 1},  {"Kapocs", 2, "Klemme", 1},
                         {"L\xe1mpa", 1, "Lamp", 1},     {"L\xe1mpa", 2, "Leuchte", 1},
                         {"Kapocsl\xe9" "c", 1, "Kapocsl\xe9" "c", 0}, {"Kapocs", 3, "Kapocs", 0}};
  for (const Case& c : kCases) {
    char out[DC_TEXT_FIELD];
    // Starting at -1 shows that the length is written even when no translation is found.
    int32_t length = -1;
    EXPECT_EQ(TranslateText(c.text, static_cast<int>(strlen(c.text)), out, &length, c.mode), c.found) << c.text;
    EXPECT_STREQ(out, c.expected) << c.text << " " << c.mode;
    EXPECT_EQ(length, static_cast<int32_t>(strlen(c.expected)));
  }
  char out[DC_TEXT_FIELD];
  int32_t length = 0;
  EXPECT_EQ(TranslateText("Kapocs", 3, out, &length, 1), 0) << "only the first 3 characters: Kap";
  EXPECT_STREQ(out, "Kap");
  DrawcoreAddTranslation("Rel\xe9", "Relay", "Relais");
  // The length counts bytes: \xe9 is a single character, so the text has 4.
  EXPECT_EQ(TranslateText("Rel\xe9", 4, out, &length, 2), 1);
  EXPECT_STREQ(out, "Relais");

  struct Line { int fixed; double angle; double dx, dy; const char* why; };
  const Line kLines[] = {{0, 0, 0, -6, "below a text at 0 degrees: 2 x 3 mm down"},
                         {0, 90, 6, 0, "a text going up: the next line to its right"},
                         {1, 0, 0, -12, "paper millimetres through a drawing scale of 2"}};
  // The scale is set for all three lines, but only the one with fixed = 1 uses it: 2 * 3 * 2 = 12,
  // against 6 for the others.
  host->drawing_settings->scaleY = 2;
  for (const Line& l : kLines) {
    // The point is moved in place, so each case starts from a fresh one.
    DrawPoint p = {10, 20};
    TranslateTranszfom(l.fixed, 3, l.angle, 2, &p);
    EXPECT_NEAR(p.x, 10 + l.dx, 1e-9) << l.why;
    EXPECT_NEAR(p.y, 20 + l.dy, 1e-9) << l.why;
  }
}

TEST_F(DrawcoreTest, TheTranslationSwitchIsTheHostsAndThePatternsAreTheHostsBitmaps) {
  int32_t block[138] = {0};
  host->display_translation_settings = block;
  TranslationSettings t;
  GetTranslationSettings(&t);
  EXPECT_EQ(t.enabled, 0);
  EXPECT_EQ(t.options, DC_TRANSLATE_SHOWN | DC_TRANSLATE_FIRST) << "the defaults";
  block[0] = 1;
  GetTranslationSettings(&t);
  EXPECT_EQ(t.enabled, 1) << "the host's switch";
  // The block is a local array, so the host's pointer to it must be cleared before the test
  // returns.
  host->display_translation_settings = nullptr;

  HBITMAP first = GetPatternBitmap(0);
  ASSERT_NE(first, nullptr);
  // Callers share the handle, so deleting it would leave the next caller with a dead bitmap.
  EXPECT_EQ(GetPatternBitmap(0), first) << "one bitmap per pattern, kept";
  EXPECT_NE(GetPatternBitmap(111), nullptr);
  // Valid pattern numbers run from 0 to 111; a number on either side gives null.
  EXPECT_EQ(GetPatternBitmap(112), nullptr);
  EXPECT_EQ(GetPatternBitmap(-1), nullptr);
  BITMAP info;
  ASSERT_EQ(GetObjectA(GetPatternBitmap(37), sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 8);
  EXPECT_EQ(info.bmBitsPixel, 1);

  EXPECT_GE(GetSpecialLineCount(), 1);
  EXPECT_EQ(GetSpecialLine(GetSpecialLineCount()), nullptr);
  EXPECT_EQ(GetSpecialLine(-1), nullptr);
}

}  // namespace
