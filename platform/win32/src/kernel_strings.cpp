// ANSI string functions (Windows-1250) and wsprintf.
#include <cstring>
#include <string>

#include "kernel_internal.h"
#include "standin/codepage.h"

namespace {

unsigned char Upper(unsigned char c) { return standin::UpperCp1250(c); }

// Lower-case partner of each Windows-1250 byte, the inverse of UpperCp1250.
unsigned char Lower(unsigned char c) {
  static const auto table = [] {
    std::string t(256, '\0');
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char>(b);
    for (int b = 0; b < 256; ++b) {
      unsigned char u = standin::UpperCp1250(static_cast<unsigned char>(b));
      if (u != b) t[u] = static_cast<char>(b);
    }
    return t;
  }();
  return static_cast<unsigned char>(table[c]);
}

// Compares letter by letter ignoring case first; texts equal but for case order lower case
// before upper case, as Windows' word sort does.
int Compare(LPCSTR a, LPCSTR b, bool ignoreCase) {
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
  int caseOrder = 0;
  for (;; ++x, ++y) {
    unsigned char ux = Upper(*x), uy = Upper(*y);
    if (ux != uy) return ux < uy ? -1 : 1;
    if (!*x) break;
    if (!caseOrder && *x != *y) caseOrder = (*x == Lower(*x)) ? -1 : 1;
  }
  return ignoreCase ? 0 : caseOrder;
}

// ---- wsprintf ----
constexpr int kWsprintfLimit = 1024;  // bytes written at most, the terminating zero included

struct Conversion {
  bool left = false, zero = false, alternate = false;
  int width = 0;
  int precision = -1;
  char size = 0;  // 'h', 'l' or 0
};

void Pad(std::string& out, const std::string& body, const Conversion& conv, size_t prefixLength = 0) {
  size_t width = conv.width > 0 ? static_cast<size_t>(conv.width) : 0;
  if (body.size() >= width) {
    out += body;
  } else if (conv.left) {
    out += body;
    out.append(width - body.size(), ' ');
  } else if (conv.zero) {
    out.append(body, 0, prefixLength);
    out.append(width - body.size(), '0');
    out.append(body, prefixLength, std::string::npos);
  } else {
    out.append(width - body.size(), ' ');
    out += body;
  }
}

std::string Digits(unsigned long value, unsigned base, bool upper, int precision) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string d;
  while (value) {
    d.insert(d.begin(), digits[value % base]);
    value /= base;
  }
  if (precision < 0 && d.empty()) d = "0";
  if (precision >= 0 && static_cast<int>(d.size()) < precision) d.insert(0, precision - d.size(), '0');
  return d;
}

std::string Format(LPCSTR format, va_list args) {
  std::string out;
  for (const char* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    Conversion conv;
    for (;; ++p) {
      if (*p == '-') conv.left = true;
      else if (*p == '0') conv.zero = true;
      else if (*p == '#') conv.alternate = true;
      else break;
    }
    while (*p >= '0' && *p <= '9') conv.width = conv.width * 10 + (*p++ - '0');
    if (*p == '.') {
      ++p;
      conv.precision = 0;
      while (*p >= '0' && *p <= '9') conv.precision = conv.precision * 10 + (*p++ - '0');
    }
    if (*p == 'l' || *p == 'h') conv.size = *p++;
    if (conv.left) conv.zero = false;
    char type = *p;
    if (!type) break;
    ++p;
    switch (type) {
      case 'd':
      case 'i': {
        long v = va_arg(args, long);
        if (conv.size == 'h') v = static_cast<short>(v);
        unsigned long magnitude = v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        std::string body = (v < 0 ? "-" : "") + Digits(magnitude, 10, false, conv.precision);
        Pad(out, body, conv, v < 0 ? 1 : 0);
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        unsigned long v = va_arg(args, unsigned long);
        if (conv.size == 'h') v = static_cast<unsigned short>(v);
        std::string prefix = conv.alternate && type != 'u' && v != 0 ? (type == 'x' ? "0x" : "0X") : "";
        Pad(out, prefix + Digits(v, type == 'u' ? 10 : 16, type == 'X', conv.precision), conv, prefix.size());
        break;
      }
      case 'p': {
        void* v = va_arg(args, void*);
        Pad(out, Digits(reinterpret_cast<uintptr_t>(v), 16, true, 8), conv);
        break;
      }
      case 'c':
      case 'C': {
        int v = va_arg(args, int);
        char c = static_cast<char>(v);
        bool wide = (type == 'C') != (conv.size == 'l');
        if (wide) {
          int b = standin::CodePointToByte(static_cast<char32_t>(v & 0xFFFF), CP_1250);
          c = b < 0 ? '?' : static_cast<char>(b);
        }
        conv.zero = false;
        Pad(out, std::string(1, c), conv);
        break;
      }
      case 's':
      case 'S': {
        bool wide = (type == 'S') != (conv.size == 'l');
        std::string body;
        if (wide) {
          const WCHAR* w = va_arg(args, const WCHAR*);
          if (!w) {
            body = "(null)";
          } else {
            for (; *w && (conv.precision < 0 || static_cast<int>(body.size()) < conv.precision); ++w) {
              int b = standin::CodePointToByte(static_cast<char32_t>(*w), CP_1250);
              body += b < 0 ? '?' : static_cast<char>(b);
            }
          }
        } else {
          const char* s = va_arg(args, const char*);
          if (!s) s = "(null)";
          size_t n = strlen(s);
          if (conv.precision >= 0 && n > static_cast<size_t>(conv.precision)) n = static_cast<size_t>(conv.precision);
          body.assign(s, n);
        }
        conv.zero = false;
        Pad(out, body, conv);
        break;
      }
      default:
        // "%%" and any other character after '%' stand for themselves.
        out += type;
        break;
    }
    if (out.size() >= kWsprintfLimit) break;
  }
  if (out.size() > kWsprintfLimit - 1) out.resize(kWsprintfLimit - 1);
  return out;
}

}  // namespace

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  memmove(lpString1, lpString2, strlen(lpString2) + 1);
  return lpString1;
}

LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  if (!lpString1 || !lpString2) return nullptr;
  if (iMaxLength <= 0) return lpString1;
  int i = 0;
  for (; i < iMaxLength - 1 && lpString2[i]; ++i) lpString1[i] = lpString2[i];
  lpString1[i] = 0;
  return lpString1;
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  memmove(lpString1 + strlen(lpString1), lpString2, strlen(lpString2) + 1);
  return lpString1;
}

int WINAPI lstrlenA(LPCSTR lpString) { return lpString ? static_cast<int>(strlen(lpString)) : 0; }

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) { return Compare(lpString1, lpString2, false); }

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) { return Compare(lpString1, lpString2, true); }

int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
  if (!lpOut || !lpFmt) return 0;
  std::string text = Format(lpFmt, arglist);
  memcpy(lpOut, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
  va_list args;
  va_start(args, lpFmt);
  int n = wvsprintfA(lpOut, lpFmt, args);
  va_end(args);
  return n;
}

static LPSTR ChangeCase(LPSTR lpsz, unsigned char (*change)(unsigned char)) {
  if (!lpsz) return nullptr;
  if (IS_INTRESOURCE(lpsz)) {
    // One character in the low word.
    return reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(change(static_cast<unsigned char>(LOWORD(lpsz)))));
  }
  for (char* p = lpsz; *p; ++p) *p = static_cast<char>(change(static_cast<unsigned char>(*p)));
  return lpsz;
}

LPSTR WINAPI CharUpperA(LPSTR lpsz) { return ChangeCase(lpsz, Upper); }

LPSTR WINAPI CharLowerA(LPSTR lpsz) { return ChangeCase(lpsz, Lower); }

DWORD WINAPI CharUpperBuffA(LPSTR lpsz, DWORD cchLength) {
  if (!lpsz) return 0;
  for (DWORD i = 0; i < cchLength; ++i) lpsz[i] = static_cast<char>(Upper(static_cast<unsigned char>(lpsz[i])));
  return cchLength;
}

DWORD WINAPI CharLowerBuffA(LPSTR lpsz, DWORD cchLength) {
  if (!lpsz) return 0;
  for (DWORD i = 0; i < cchLength; ++i) lpsz[i] = static_cast<char>(Lower(static_cast<unsigned char>(lpsz[i])));
  return cchLength;
}

BOOL WINAPI IsCharAlphaA(CHAR ch) {
  unsigned char b = static_cast<unsigned char>(ch);
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return TRUE;
  if (b < 0x80) return FALSE;
  // The letters of Windows-1250 are all in Latin-1 Supplement and Latin Extended-A, plus µ.
  char32_t cp = standin::ByteToCodePoint(b, CP_1250);
  return (cp >= 0xC0 && cp <= 0x17F && cp != 0xD7 && cp != 0xF7) || cp == 0xB5;
}

LPSTR WINAPI CharNextA(LPCSTR lpsz) {
  if (!lpsz) return nullptr;
  return const_cast<LPSTR>(*lpsz ? lpsz + 1 : lpsz);
}
