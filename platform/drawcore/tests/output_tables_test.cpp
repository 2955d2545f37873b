// The host's output tables a device output reads, and the device font of a text record.
#include <string.h>

#include "fixture.h"

namespace {

using dctest::DrawcoreTest;

TEST_F(DrawcoreTest, PenAndHatchTablesAnswerEveryNumber) {
  struct Case { int number; int pen; int hatch; };
  const Case kCases[] = {{0, PS_SOLID, HS_HORIZONTAL}, {5, PS_DASHDOTDOT, HS_DIAGCROSS},
                         {63, PS_SOLID, HS_BDIAGONAL}, {-1, PS_SOLID, HS_BDIAGONAL}};
  for (const Case& c : kCases) {
    if (c.number < DC_PEN_STYLES) EXPECT_EQ(GetLineStylePen(c.number), c.pen) << c.number;
    EXPECT_EQ(GetHatchStyle(c.number), c.hatch) << c.number;
  }
  EXPECT_EQ(GetLineStylePen(DC_PEN_STYLES), PS_SOLID) << "past the table";
}

TEST_F(DrawcoreTest, TheDeviceFontOfATextIsTheSameForTheSameInput) {
  strcpy(host->drawing_size->fonts[2], "Courier New");
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextBold = 1;
  style.TextItalic = 1;
  LOGFONTA a, b;
  TxtPixMeretKiszamolEsBeallit(&a, &style, 40, 24, -90, 2);
  TxtPixMeretKiszamolEsBeallit(&b, &style, 40, 24, -90, 2);
  EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(a.lfHeight, 40);
  EXPECT_EQ(a.lfWidth, 24);
  EXPECT_EQ(a.lfEscapement, 2700) << "-90 degrees normalised";
  EXPECT_EQ(a.lfWeight, FW_BOLD);
  EXPECT_EQ(a.lfItalic, 1);
  EXPECT_STREQ(a.lfFaceName, "Courier New");
  TxtPixMeretKiszamolEsBeallit(&a, &style, 40, 24, 359.99, 7);
  EXPECT_EQ(a.lfEscapement, 0) << "3599.9 tenths round to a whole turn";
  EXPECT_STREQ(a.lfFaceName, "Arial") << "an undefined font";
}

}  // namespace

namespace {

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
      if (code > DC_SHAPE_FILLED_POLYGON) at += 1 + 2 * (code - DC_SHAPE_FILLED_POLYGON);
      else if (code > DC_SHAPE_POLYLINE) at += 1 + 2 * (code - DC_SHAPE_POLYLINE);
      else if (code == DC_SHAPE_CIRCLE || code == DC_SHAPE_FILLED_CIRCLE) at += 4;
      else if (code == DC_SHAPE_ARC) at += 8;
      else if (code == DC_SHAPE_FILLED_ARC) at += 9;
      else break;
    }
    ASSERT_LT(at, DC_SYMBOL_SHAPE_COMMANDS) << "entry " << entry;
    EXPECT_EQ(commands[at], DC_SHAPE_END) << "entry " << entry;
  }
  const int16_t mine[] = {7};
  DrawcoreSetSymbolShapes(mine, 1);
  EXPECT_EQ(GetSymbolShapeTable()[0], 7);
  EXPECT_EQ(GetSymbolShapeTable()[1], 0) << "the rest 0";
  DrawcoreSetSymbolShapes(nullptr, 0);
  EXPECT_EQ(GetSymbolShapeTable()[1], 0) << "set 0, symbol 1 at 0 again";
  EXPECT_EQ(GetSymbolShapeTable()[0], -1);
}

}  // namespace
