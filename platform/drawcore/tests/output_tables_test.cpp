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
