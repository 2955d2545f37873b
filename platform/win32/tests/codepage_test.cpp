/*
 * Checks the conversion between UTF-8 and the Windows and DOS code pages, and the upper-casing of
 * Windows-1250 bytes, against byte values written out by hand.
 */
#include "standin/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, RoundTripsOfAccentedTexts) {
  const std::string hu = "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p";  // árvíztűrő tükörfúrógép
  std::string cp1250 = standin::FromUtf8(hu, CP_1250);
  // The 22 characters take 31 bytes in UTF-8, because each of the nine accented letters needs two.
  EXPECT_EQ(cp1250.size(), 22u) << "one byte per letter";
  EXPECT_EQ(static_cast<unsigned char>(cp1250[6]), 0xFB) << "ű";
  EXPECT_EQ(standin::ToUtf8(cp1250, CP_1250), hu);

  const std::string ru = "\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0";  // Щука
  std::string cp1251 = standin::FromUtf8(ru, CP_1251);
  EXPECT_EQ(cp1251, "\xD9\xF3\xEA\xE0");
  EXPECT_EQ(standin::ToUtf8(cp1251, CP_1251), ru);

  EXPECT_EQ(standin::FromUtf8(hu, CP_852).size(), 22u);
  EXPECT_EQ(standin::ToUtf8(standin::FromUtf8(hu, CP_852), CP_852), hu);
}

TEST(CodePage, MissingCharactersAndMalformedInput) {
  EXPECT_EQ(standin::FromUtf8("\xD0\xA9", CP_1250), "?") << "Cyrillic has no place in 1250";
  // The literal is split because a hex escape takes in each hex digit after it, and b is one.
  EXPECT_EQ(standin::FromUtf8("a\xFF" "b", CP_1250), "a?b") << "a stray byte is one unknown character";
}

TEST(CodePage, UpperCaseFoldsHungarianLetters) {
  // Both strings list the same nine letters in the same order, so byte i of one pairs with byte i
  // of the other.
  const std::string lower = standin::FromUtf8("\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xB6\xC5\x91\xC3\xBA\xC3\xBC\xC5\xB1", CP_1250);
  const std::string upper = standin::FromUtf8("\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x96\xC5\x90\xC3\x9A\xC3\x9C\xC5\xB0", CP_1250);
  ASSERT_EQ(lower.size(), upper.size());
  for (size_t i = 0; i < lower.size(); ++i)
    EXPECT_EQ(standin::UpperCp1250(static_cast<unsigned char>(lower[i])), static_cast<unsigned char>(upper[i])) << i;
}

}  // namespace
