// Single-byte code pages the system's texts use (Windows-1250, Windows-1251, Windows-1253, code
// page 852)
// and their conversion to and from UTF-8. Tables are built once from iconv.
#pragma once

#include <string>
#include <string_view>

#include "win32/base_types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_852 852
#define CP_1250 1250
#define CP_1251 1251
#define CP_1253 1253
#define CP_UTF8 65001

namespace standin {

// True for the code pages above (CP_ACP means 1250, CP_OEMCP means 852).
ZARVO_EXPORT bool IsKnownCodePage(UINT codePage);
// Converts single-byte text to UTF-8. Bytes without a character map to U+FFFD.
ZARVO_EXPORT std::string ToUtf8(std::string_view text, UINT codePage = CP_1250);
// Converts UTF-8 to single-byte text; characters the code page lacks become '?'.
ZARVO_EXPORT std::string FromUtf8(std::string_view utf8, UINT codePage = CP_1250);
// Unicode code point of one byte in a single-byte code page (0xFFFD when unmapped).
ZARVO_EXPORT char32_t ByteToCodePoint(unsigned char byte, UINT codePage);
// Byte of a code point in a single-byte code page, or -1 when the page lacks it.
ZARVO_EXPORT int CodePointToByte(char32_t cp, UINT codePage);
// Appends one code point as UTF-8.
ZARVO_EXPORT void AppendUtf8(std::string& out, char32_t cp);
// Decodes one UTF-8 sequence at s[i], strictly: overlong forms, surrogates and values past
// U+10FFFF are malformed. A malformed sequence yields U+FFFD, advances by one byte and returns
// false.
ZARVO_EXPORT bool DecodeUtf8(const unsigned char* s, size_t n, size_t& i, char32_t& cp);
// Upper-case form of a Windows-1250 byte: ASCII letters and the accented letters.
ZARVO_EXPORT unsigned char UpperCp1250(unsigned char byte);

}  // namespace standin
