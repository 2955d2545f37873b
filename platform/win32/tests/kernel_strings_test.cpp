/*
 * Checks formatting, comparison, case and code page conversion against exact bytes. Windows-1250
 * is the ANSI code page and 852 the OEM one, so text outside ASCII is written as hex escapes.
 * Conversions are tested in both directions, then for their lengths, errors and replacement
 * characters.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Strings, WsprintfFormats) {
  // Larger than the 1024-byte limit of wsprintfA, so the long string below is cut by that limit
  // and not by the buffer.
  char buf[1100];
  struct Case { std::string got; const char* expected; };
  // The cases share one buffer, so the text is copied out before the next call overwrites it.
  auto f = [&](const char* fmt, auto... args) {
    int n = wsprintfA(buf, fmt, args...);
    EXPECT_EQ(n, static_cast<int>(strlen(buf))) << fmt;
    return std::string(buf);
  };
  // Less obvious results: %hd keeps the low 16 bits, so 65535 prints as -1; %ls turns U+0151 into
  // its 1250 byte, 0xF5; an unknown conversion such as %' prints the character itself.
  const Case kCases[] = {
      {f("%d|%i|%u", -12, 34, 4000000000u), "-12|34|4000000000"},
      {f("%003d", 7), "007"},
      {f("%5d|%-5d|%05d", -42, 42, -42), "  -42|42   |-0042"},
      {f("%x|%X|%#x|%#X|%08lx", 255, 255, 255, 255, 0xBEEFul), "ff|FF|0xff|0XFF|0000beef"},
      {f("%ld|%lu|%hd", -5l, 6ul, 65535), "-5|6|-1"},
      {f("%s|%.3s|%6s|%-6s|", "abc", "abcdef", "ab", "ab"), "abc|abc|    ab|ab    |"},
      {f("%c%c|%3c", 'o', 'k', 'x'), "ok|  x"},
      {f("%ls", u"\x0151"), "\xF5"},
      {f("100%%|%'"), "100%|'"},
      {f("%.3d", 5), "005"},
      {f("%s", static_cast<const char*>(nullptr)), "(null)"},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.got, c.expected);
  std::string longText(2000, 'a');
  EXPECT_EQ(wsprintfA(buf, "%s", longText.c_str()), 1023) << "output stops at 1024 bytes with the zero";
  EXPECT_EQ(strlen(buf), 1023u);
}

TEST(Strings, CopiesComparisonsAndCaseInWindows1250) {
  char buf[16];
  // The count includes the zero, so 5 leaves room for 4 characters.
  EXPECT_STREQ(lstrcpynA(buf, "abcdefgh", 5), "abcd");
  EXPECT_STREQ(lstrcatA(lstrcpyA(buf, "ab"), "cd"), "abcd");
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrcmpiA("\xC1rv\xCDz", "\xE1RV\xEDZ"), 0) << "Árvíz and áRVíZ";
  // Plain byte order would put B, 0x42, before a, 0x61. Here the letter decides first and lower
  // case comes before upper: a, A, b.
  EXPECT_LT(lstrcmpA("a", "B"), 0) << "letters first, case second";
  EXPECT_LT(lstrcmpA("a", "A"), 0);
  EXPECT_GT(lstrcmpA("b", "A"), 0);
  EXPECT_EQ(lstrcmpA("same", "same"), 0);

  char text[] = "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \xBA";  // árvíztűrő tükörfúrógép ş
  CharUpperA(text);
  EXPECT_STREQ(text, "\xC1RV\xCDZT\xDBR\xD5 T\xDCK\xD6RF\xDAR\xD3G\xC9P \xAA");
  CharLowerA(text);
  EXPECT_STREQ(text, "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \xBA");
  // A value that fits in the low word is taken as a character, not an address, and its upper case
  // comes back the same way.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(static_cast<uintptr_t>(0xF5)))), 0xD5u)
      << "one character in the low word";
  char buffer[] = "abc";
  EXPECT_EQ(CharUpperBuffA(buffer, 2), 2u);
  EXPECT_STREQ(buffer, "ABc");
  EXPECT_TRUE(IsCharAlphaA('\xF5'));
  EXPECT_FALSE(IsCharAlphaA('1'));
  // 0xD7 lies among the accented letters of 1250, so a simple range test would take it for one.
  EXPECT_FALSE(IsCharAlphaA('\xD7')) << "the multiplication sign";
  const char* s = "ab";
  EXPECT_EQ(CharNextA(s), s + 1);
  EXPECT_EQ(CharNextA(s + 2), s + 2) << "stays on the terminating zero";
}

TEST(CodePages, RoundTripsThroughUtf16) {
  struct Case { UINT codePage; std::string bytes; std::u16string wide; };
  const Case kCases[] = {
      {CP_1250, "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p", u"árvíztűrő tükörfúrógép"},
      {CP_ACP, "\xE1rv\xEDzt\xFBr\xF5", u"árvíztűrő"},
      {CP_1251, "\xD9\xF3\xEA\xE0", u"Щука"},
      {CP_UTF8, "\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0 \xF0\x9F\x94\x8C", u"Щука \U0001F50C"},
      {CP_852, "\xA0rv\xA1zt\xFBr\x8B", u"árvíztűrő"},
      {CP_1250, "\x81", u"\x0081"},
  };
  for (const Case& c : kCases) {
    WCHAR wide[64];
    // With an explicit length no terminating zero is written, so the result is built from n units.
    int n = MultiByteToWideChar(c.codePage, 0, c.bytes.data(), static_cast<int>(c.bytes.size()), wide, 64);
    EXPECT_EQ(std::u16string(wide, n), c.wide) << c.codePage;
    // A zero buffer size asks for the needed length and writes nothing.
    EXPECT_EQ(MultiByteToWideChar(c.codePage, 0, c.bytes.data(), static_cast<int>(c.bytes.size()), nullptr, 0), n);
    char back[64];
    int m = WideCharToMultiByte(c.codePage, 0, wide, n, back, 64, nullptr, nullptr);
    EXPECT_EQ(std::string(back, m), c.bytes) << c.codePage;
  }
  // This is why the CP_ACP case above expects the same characters as 1250.
  EXPECT_EQ(GetACP(), 1250u);
  EXPECT_EQ(GetOEMCP(), 852u);
}

TEST(CodePages, LengthsErrorsAndReplacements) {
  WCHAR wide[8];
  EXPECT_EQ(MultiByteToWideChar(CP_1250, 0, "abc", -1, wide, 8), 4) << "-1 counts the terminating zero";
  EXPECT_EQ(wide[3], 0);
  // Ten characters and the zero need 11 units, and there is room for 8.
  EXPECT_EQ(MultiByteToWideChar(CP_1250, 0, "abcdefghij", -1, wide, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(MultiByteToWideChar(437, 0, "a", 1, wide, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // These two bytes would decode to a slash, which UTF-8 allows only as one byte. With the flag,
  // bad input is an error; without it, the bad byte below becomes U+FFFD.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xC0\xAF", 2, wide, 8), 0) << "overlong form";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a\xFF" "b", 3, wide, 8), 3);
  EXPECT_EQ(wide[1], 0xFFFD);

  char out[8];
  BOOL usedDefault = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_1250, 0, u"a\x0429", 2, out, 8, "#", &usedDefault), 2);
  EXPECT_EQ(std::string(out, 2), "a#") << "Cyrillic has no place in 1250";
  EXPECT_TRUE(usedDefault);
  const char16_t lone[] = {u'x', 0xD800, u'y'};
  // One byte each for x and y and three for U+FFFD make 5.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, lone, 3, out, 8, nullptr, nullptr), 5);
  EXPECT_EQ(std::string(out, 5), "x\xEF\xBF\xBDy") << "a lone surrogate becomes U+FFFD";
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"x", 1, out, 8, "?", nullptr), 0) << "no default character in UTF-8";
}

}  // namespace
