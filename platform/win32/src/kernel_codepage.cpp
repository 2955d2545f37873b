// MultiByteToWideChar and WideCharToMultiByte for Windows-1250, -1251, -1253, code page 852 and
// UTF-8, built on the tables of standin/codepage.h. WCHAR is UTF-16: characters beyond the
// basic plane travel as surrogate pairs.
#include <algorithm>
#include <cstring>
#include <string>

#include "kernel_internal.h"
#include "standin/codepage.h"

namespace {

using standin::AppendUtf8;
using standin::DecodeUtf8;
using standin::kernel::Fail;

// Converts text between byte code pages and UTF-16. Both conversions resolve the default code
// pages to real ones, refuse those that are not supported, and build the whole result in a local
// string before comparing it with the caller's buffer. A buffer that is too short, or a character
// refused by a strict flag, therefore leaves the output buffer untouched. An output length of 0
// asks for the needed length, and failures return 0 with the error set.
UINT Resolve(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP: return CP_1250;
    case CP_OEMCP: return CP_852;
    default: return codePage;
  }
}

// Has to be asked after Resolve, since CP_ACP and the other default values are not listed.
bool Supported(UINT codePage) {
  return codePage == CP_UTF8 || codePage == CP_1250 || codePage == CP_1251 || codePage == CP_1253 || codePage == CP_852;
}

// A byte that its code page leaves undefined travels as the control character of the same value,
// so that every byte survives a round trip, as on Windows.
char32_t CodePointOfByte(unsigned char b, UINT codePage) {
  char32_t cp = standin::ByteToCodePoint(b, codePage);
  // If byte 0x81 has no character in the page, it becomes U+0081, and ByteOfCodePoint turns it
  // back into 0x81.
  return cp == 0xFFFD ? static_cast<char32_t>(b) : cp;
}

int ByteOfCodePoint(char32_t cp, UINT codePage) {
  int b = standin::CodePointToByte(cp, codePage);
  // The byte is taken only if the page leaves it undefined; otherwise it would come out as a
  // different character.
  if (b < 0 && cp >= 0x80 && cp <= 0xFF && standin::ByteToCodePoint(static_cast<unsigned char>(cp), codePage) == 0xFFFD)
    b = static_cast<int>(cp);
  return b;
}

}  // namespace

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
  UINT cp = Resolve(CodePage);
  if (!Supported(cp)) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (!lpMultiByteStr || cbMultiByte == 0 || cchWideChar < 0 || (cchWideChar > 0 && !lpWideCharStr))
    return Fail(ERROR_INVALID_PARAMETER, 0);
  // A negative length means zero-terminated text, and the terminator is converted and counted:
  // "abc" gives 4.
  size_t n = cbMultiByte < 0 ? strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
  const auto* s = reinterpret_cast<const unsigned char*>(lpMultiByteStr);
  std::u16string out;
  out.reserve(n);
  if (cp == CP_UTF8) {
    for (size_t i = 0; i < n;) {
      char32_t c;
      // The loop has no step of its own: DecodeUtf8 moves i forward.
      if (!DecodeUtf8(s, n, i, c) && (dwFlags & MB_ERR_INVALID_CHARS)) return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
      if (c >= 0x10000) {
        // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower ten bits 0x200 give
        // DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
      } else {
        out += static_cast<char16_t>(c);
      }
    }
  } else {
    for (size_t i = 0; i < n; ++i) {
      // The table is asked directly, because CodePointOfByte would hide an undefined byte.
      if ((dwFlags & MB_ERR_INVALID_CHARS) && standin::ByteToCodePoint(s[i], cp) == 0xFFFD)
        return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
      out += static_cast<char16_t>(CodePointOfByte(s[i], cp));
    }
  }
  if (cchWideChar == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(cchWideChar)) return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
  std::copy(out.begin(), out.end(), lpWideCharStr);
  return static_cast<int>(out.size());
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar) {
  UINT cp = Resolve(CodePage);
  if (!Supported(cp)) return Fail(ERROR_INVALID_PARAMETER, 0);
  if (!lpWideCharStr || cchWideChar == 0 || cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr))
    return Fail(ERROR_INVALID_PARAMETER, 0);
  if (cp == CP_UTF8 && (lpDefaultChar || lpUsedDefaultChar)) return Fail(ERROR_INVALID_PARAMETER, 0);
  size_t n = 0;
  if (cchWideChar < 0) {
    while (lpWideCharStr[n]) ++n;
    ++n;  // the terminating zero is converted too
  } else {
    n = static_cast<size_t>(cchWideChar);
  }
  char fallback = lpDefaultChar ? *lpDefaultChar : '?';
  bool usedDefault = false;
  std::string out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    char32_t c = lpWideCharStr[i];
    bool lone = false;
    // The bound on i + 1 keeps the look-ahead inside the input; a high half in the last position
    // counts as lone.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && lpWideCharStr[i + 1] >= 0xDC00 && lpWideCharStr[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (lpWideCharStr[i + 1] - 0xDC00);
      // The low half is used up here, so a pair that the page lacks yields one fallback character,
      // not two.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      lone = true;
    }
    if (cp == CP_UTF8) {
      if (lone) {
        if (dwFlags & WC_ERR_INVALID_CHARS) return Fail(ERROR_NO_UNICODE_TRANSLATION, 0);
        c = 0xFFFD;
      }
      AppendUtf8(out, c);
    } else {
      int b = lone ? -1 : ByteOfCodePoint(c, cp);
      if (b < 0) {
        usedDefault = true;
        out += fallback;
      } else {
        out += static_cast<char>(b);
      }
    }
  }
  // Set before the size checks, so a mere length query reports it too.
  if (lpUsedDefaultChar) *lpUsedDefaultChar = usedDefault ? TRUE : FALSE;
  if (cbMultiByte == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(cbMultiByte)) return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
  memcpy(lpMultiByteStr, out.data(), out.size());
  return static_cast<int>(out.size());
}

// Has to agree with what Resolve makes of CP_ACP.
UINT WINAPI GetACP(void) { return CP_1250; }

// Has to agree with what Resolve makes of CP_OEMCP.
UINT WINAPI GetOEMCP(void) { return CP_852; }
